#pragma once

namespace shell {

// Some launchers start programs with standard input, output or error closed.
// The next file the program opens would then take that number, and the first
// warning would be written into it: a display connection or the lock file.
// Opens each closed one on /dev/null. Call first thing in main().
void open_closed_standard_streams();

// A standard stream on a pipe that nobody reads any more would end the game
// by SIGPIPE the first time it says anything; the line is lost instead.
void ignore_broken_pipes();

} // namespace shell
