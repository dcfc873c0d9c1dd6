// The game as the desktop tests run it when the lot must not be left to
// chance: its draws are TOVREL_TEST_DRAWS, values from 0 to 1 apart from 1,
// separated by commas, drawn in turn and then again from the first.
#include "app/random_source.h"

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace app {

namespace {

class ScriptedDraws final : public game::RandomSource {
public:
    explicit ScriptedDraws(const char* script) {
        std::istringstream values{script != nullptr ? script : ""};
        for (std::string value; std::getline(values, value, ',');)
            m_values.push_back(std::stod(value));
        if (m_values.empty())
            m_values.push_back(0.0);
    }

    double next() override {
        const double value = m_values[m_next];
        m_next = (m_next + 1) % m_values.size();
        return value;
    }

private:
    std::vector<double> m_values;
    std::size_t m_next{0};
};

} // namespace

game::RandomSource& random_source() {
    static ScriptedDraws draws{std::getenv("TOVREL_TEST_DRAWS")};
    return draws;
}

} // namespace app
