#pragma once

#include <QString>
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

// Once the application exists: why the platform it runs on shows the game on
// no screen a player sits at (offscreen, minimal, or vnc, which would serve it
// to anyone on the network), in one line; empty on any other.
QString unseen_platform();

} // namespace shell
