#pragma once

class QString;

namespace shell {

// A second start's side of the channel: asks the copy that runs with the lock
// in `directory` to bring its window forward. Waits only a moment for a copy
// that is still starting; a missing, stale or busy channel is given up on,
// and the start ends as it would have anyway.
void ask_running_copy_to_come_forward(const QString& directory);

} // namespace shell
