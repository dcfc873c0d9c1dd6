/*
 * Queues parts of speech as the game changes and joins them into one sentence when the front end
 * calls back. Adding a part or lifting the hold asks the voice for that call, with one request
 * outstanding at most. Direct answers pass by both the queue and the hold.
 */
#include "narration/announcements.h"

#include "layout/spoken.h"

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

// The lot's outcome and the result first, then each move of the person's
// after the computer's reply to it, then the line and the key.
void Announcements::announce() {
    // Cleared before the early return: a call that arrives during a hold leaves the parts queued,
    // and release() can then ask again.
    m_asked = false;
    if (m_held || m_pending.empty())
        return;
    std::vector<const Part*> order;
    for (const News first : {News::lot, News::result}) {
        for (const Part& part : m_pending) {
            if (part.news == first)
                order.push_back(&part);
        }
    }
    std::vector<const Part*> moves;
    for (const Part& part : m_pending) {
        if (part.news == News::reply || part.news == News::echo)
            moves.push_back(&part);
    }
    // An echo directly followed by a reply swaps with it, and the extra step skips the reply
    // already taken: echo A, reply B, echo C is said as B, A, C.
    for (std::size_t index = 0; index < moves.size(); ++index) {
        const bool answered = moves[index]->news == News::echo && index + 1 < moves.size() &&
                              moves[index + 1]->news == News::reply;
        if (answered)
            order.push_back(moves[index + 1]);
        order.push_back(moves[index]);
        index += answered ? 1 : 0;
    }
    for (const Part& part : m_pending) {
        if (part.news == News::rest)
            order.push_back(&part);
    }
    std::string sentence;
    for (const Part* part : order) {
        if (!sentence.empty())
            sentence += layout::spoken::then_after(sentence);
        sentence += part->text;
    }
    // The pointers in order lead into m_pending, so the sentence must be complete before this.
    m_pending.clear();
    m_voice.say(sentence);
}

} // namespace narration
