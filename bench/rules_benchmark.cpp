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
    bool cell_visible(int) const override { return true; }
    void set_cell_visible(int, bool) override {}
    void set_label1_caption(std::string_view) override {}
    void set_label2_caption(std::string_view) override {}
    void set_label2_fore_color(game::BgrColour) override {}
    void set_command1_enabled(bool) override {}
    void set_timer2_enabled(bool) override {}
};

// Always the lot of six: the person moves first.
class FixedRandom final : public game::RandomSource {
public:
    double next() override { return 0.25; }
};

struct Fixture {
    Fixture() { rules.set_start_values(); }
    void start_person_first() {
        rules.command1_click();
        while (rules.form_tag() == "1")
            rules.timer1_timer();
    }
    NullScreen screen;
    FixedRandom random;
    game::Game rules{screen, random};
};

template <typename Setup, typename Event>
void time_event(benchmark::State& state, Setup setup, Event event) {
    Fixture fixture;
    for (auto _ : state) {
        setup(fixture);
        const auto start = std::chrono::steady_clock::now();
        event(fixture);
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(elapsed.count());
    }
}

// The person's first move and the computer's answer.
void click_answered_by_computer(benchmark::State& state) {
    time_event(
        state, [](Fixture& f) { f.start_person_first(); }, [](Fixture& f) { f.rules.picture1_click(0); });
}

// A tick of the lot while it runs.
void lot_tick(benchmark::State& state) {
    time_event(
        state, [](Fixture& f) { f.rules.command1_click(); }, [](Fixture& f) { f.rules.timer1_timer(); });
}

// A tick with no lot running: what the 20 ms timer costs between games.
void idle_tick(benchmark::State& state) {
    Fixture fixture;
    for (auto _ : state)
        fixture.rules.timer1_timer();
}

BENCHMARK(click_answered_by_computer)->UseManualTime();
BENCHMARK(lot_tick)->UseManualTime();
BENCHMARK(idle_tick);

} // namespace

BENCHMARK_MAIN();
