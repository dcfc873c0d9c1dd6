#pragma once

#include "narration/voice.h"

#include <deque>
#include <string>
#include <string_view>

namespace narration {

// What a screen reader should hear as the game changes, away from the focus.
// What happens within one event is said as one sentence, in the order it
// happened, once the front end calls back (announce) after the event. While
// the lot runs nothing is said; its outcome, once told, comes first, before
// whatever the person played meanwhile.
class Announcements {
public:
    explicit Announcements(Voice& voice) : m_voice{voice} {}

    void say(std::string_view text);
    // An answer to a key or a press, said at once, even while the lot runs.
    void say_now(std::string_view text);
    // Said before everything still waiting.
    void say_first(std::string_view text);
    // Nothing is said from hold() to release().
    void hold();
    void release();
    // The front end's call back: says what waits, as one sentence.
    void announce();

private:
    void ask_to_announce();

    Voice& m_voice;
    std::deque<std::string> m_pending;
    bool m_held{false};
    bool m_asked{false};
};

} // namespace narration
