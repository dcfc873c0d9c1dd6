#pragma once

namespace game {

// The one sequence that both the first-player lot and the computer's opening
// corner draw from.
class RandomSource {
public:
    // A value r with 0 <= r < 1, uniformly distributed.
    virtual double next() = 0;

protected:
    ~RandomSource() = default;
};

} // namespace game
