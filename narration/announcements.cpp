#include "narration/announcements.h"

#include "layout/spoken.h"

namespace narration {

void Announcements::say(std::string_view text) {
    m_pending.emplace_back(text);
    ask_to_announce();
}

void Announcements::say_now(std::string_view text) {
    m_voice.say(text);
}

void Announcements::say_first(std::string_view text) {
    m_pending.emplace_front(text);
    ask_to_announce();
}

void Announcements::hold() {
    m_held = true;
}

void Announcements::release() {
    m_held = false;
    if (!m_pending.empty())
        ask_to_announce();
}

// One call back for everything said within an event.
void Announcements::ask_to_announce() {
    if (m_held || m_asked)
        return;
    m_asked = true;
    m_voice.announce_later();
}

void Announcements::announce() {
    m_asked = false;
    if (m_held || m_pending.empty())
        return;
    std::string sentence;
    for (const std::string& part : m_pending) {
        if (!sentence.empty())
            sentence += layout::spoken::kThen;
        sentence += part;
    }
    m_pending.clear();
    m_voice.say(sentence);
}

} // namespace narration
