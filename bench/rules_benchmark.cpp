// The cost of one event of the rules, with a window that does nothing.
#include "game/game.h"
#include "game/screen.h"

#include <benchmark/benchmark.h>
#include <chrono>

namespace {

class NullScreen final : public game::Screen {
public:
    void draw_circle(int) override {}
    void draw_cross(int) override {}
    void erase_cell(int) override {}
    void show_cell(int, bool) override {}
    void show_lot_text(std::string_view) override {}
    void show_result(std::string_view) override {}
    void set_result_drawn() override {}
    void enable_new_game(bool) override {}
    void set_board_open(bool) override {}
    void start_lot() override {}
    void stop_lot() override {}
    void start_blink() override {}
    void stop_blink() override {}
    void tell_first_mover(game::Side, game::Mark) override {}
    void tell_move(int, game::Mark, game::Side) override {}
    void tell_winning_line(const game::Line&) override {}
};

// Always the lot of six: the person moves first.
class FixedRandom final : public game::RandomSource {
public:
    // Six is even, so computer_moves_first() is false. A corner draw would be fixed too: 2 * int(4
    // * 0.25) = 2.
    double next() override { return 0.25; }
};

// The order of the members matters: the constructor of rules keeps references to screen and random
// and already calls the screen, so both must be declared before it.
struct Fixture {
    void start_person_first() {
        rules.new_game_pressed();
        // No timer runs behind NullScreen, so the lot is ticked by hand until it ends.
        while (rules.lot_running())
            rules.lot_tick();
    }
    NullScreen screen;
    FixedRandom random;
    game::Game rules{screen, random};
};

template <typename Setup, typename Event>
void time_event(benchmark::State& state, Setup setup, Event event) {
    // One fixture serves all iterations, so setup has to bring the game back to the state the
    // event needs.
    Fixture fixture;
    for (auto _ : state) {
        // Setup runs before every event but outside the timed span.
        setup(fixture);
        const auto start = std::chrono::steady_clock::now();
        event(fixture);
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(elapsed.count());
    }
}

// The person's first move and the computer's answer.
void click_answered_by_computer(benchmark::State& state) {
    // Cell 0 leaves the centre free, so the computer's answer is cell 4 and draws no random
    // number.
    time_event(
        state, [](Fixture& f) { f.start_person_first(); }, [](Fixture& f) { f.rules.cell_clicked(0); });
}

// A tick of the lot while it runs.
void lot_tick(benchmark::State& state) {
    time_event(
        state, [](Fixture& f) { f.rules.new_game_pressed(); }, [](Fixture& f) { f.rules.lot_tick(); });
}

// Manual time makes the library count what SetIterationTime reports; its own clock would include
// the setup.
BENCHMARK(click_answered_by_computer)->UseManualTime();
BENCHMARK(lot_tick)->UseManualTime();

} // namespace

BENCHMARK_MAIN();
