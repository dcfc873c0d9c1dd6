#pragma once

#include <QtGlobal>

namespace shell {

// While it lives, a platform that cannot start (no display, or one that
// refuses us) ends the program with one line on standard error and exit
// status 1, where Qt would abort and dump core. Wrap the application's
// construction in it; the messages Qt gave meanwhile are passed on at its end.
class DisplayCheck {
public:
    DisplayCheck();
    ~DisplayCheck();
    DisplayCheck(const DisplayCheck&) = delete;
    DisplayCheck& operator=(const DisplayCheck&) = delete;

private:
    QtMessageHandler m_previous;
};

} // namespace shell
