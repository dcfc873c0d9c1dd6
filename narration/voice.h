#pragma once

#include <string_view>

namespace narration {

// What a front end does with what the narration decides: it speaks, it tells
// a screen reader about a cell, and it calls back once the event at hand is
// done (Narration::announce), by its own timer or message.
class Voice {
public:
    // Said at once: the front end hands the sentence to a screen reader.
    virtual void say(std::string_view sentence) = 0;
    // Why the cell cannot be played now, or nothing while it can.
    virtual void describe_cell(int cell, std::string_view why_not_playable) = 0;
    virtual void announce_later() = 0;

protected:
    ~Voice() = default;
};

} // namespace narration
