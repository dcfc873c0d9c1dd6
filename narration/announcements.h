#pragma once

#include "narration/voice.h"

#include <string>
#include <string_view>
#include <vector>

namespace narration {

// What a part of a sentence tells, in the order a player needs it: what they
// do not know yet comes first, before the next key cuts the sentence off.
enum class News {
    lot,    // who moves first and the person's mark
    result, // the game's end
    reply,  // the computer's move
    echo,   // the person's own move
    rest,   // the winning line, the key for the next game
};

// What a screen reader should hear as the game changes, away from the focus.
// What happens within one event is said as one sentence, the news first (the
// computer's reply before the person's move it answers),
// once the front end calls back (announce) after the event. While the lot
// runs nothing is said; its outcome, once told, comes first, before whatever
// the person played meanwhile.
class Announcements {
public:
    explicit Announcements(Voice& voice) : m_voice{voice} {}

    void say(std::string_view text, News news);
    // An answer to a key or a press, said at once, even while the lot runs.
    void say_now(std::string_view text);
    // Nothing is said from hold() to release().
    void hold();
    void release();
    // The front end's call back: says what waits, as one sentence.
    void announce();

private:
    struct Part {
        News news;
        std::string text;
    };

    void ask_to_announce();

    Voice& m_voice;
    std::vector<Part> m_pending;
    bool m_held{false};
    bool m_asked{false};
};

} // namespace narration
