#pragma once

#include <QString>

namespace shell {

// The user's private folder for the single-copy claim: a real folder of this
// user's that nobody else may enter, the same one whatever path leads to it.
// In this order: $XDG_RUNTIME_DIR, when absolute; the session's own
// /run/user/UID, which only the system makes, so that a start without the
// variable (su, ssh, cron) finds the copy a desktop started; the temporary
// folder's runtime-USER, as Qt makes it; and where another user has taken that
// name first, a folder in the user's own cache, where nobody else may write.
// Empty when none of them will do.
QString private_runtime_directory();

// Once the lock has found its folder, every later asker gets the same one
// in silence.
void keep_runtime_directory(const QString& directory);

} // namespace shell
