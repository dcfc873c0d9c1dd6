#include "narration/announcements.h"

#include "layout/spoken.h"

#include <algorithm>

namespace narration {

void Announcements::say(std::string_view text, News news) {
    m_pending.push_back({news, std::string{text}});
    ask_to_announce();
}

void Announcements::say_now(std::string_view text) {
    m_voice.say(text);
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
    std::stable_sort(m_pending.begin(), m_pending.end(),
                     [](const Part& a, const Part& b) { return a.news < b.news; });
    std::string sentence;
    for (const Part& part : m_pending) {
        if (!sentence.empty())
            sentence += layout::spoken::then_after(sentence);
        sentence += part.text;
    }
    m_pending.clear();
    m_voice.say(sentence);
}

} // namespace narration
