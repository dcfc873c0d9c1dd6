#pragma once

class QString;

namespace shell {

// Qt takes $XDG_RUNTIME_DIR as it finds it, a relative path too, which names
// another folder for each folder the game is started from: one copy per
// working folder. Such a value counts as unset, as the XDG base directory
// rules say, and Qt uses its own private folder. Call before anything asks
// for the runtime folder.
void forget_relative_runtime_directory();

// Without a usable $XDG_RUNTIME_DIR Qt says it falls back each time it is
// asked for the folder; once the lock has found it, every later asker gets
// the same folder in silence.
void keep_runtime_directory(const QString& directory);

} // namespace shell
