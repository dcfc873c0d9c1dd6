#pragma once

namespace shell {

// Some launchers start programs with standard input, output or error closed.
// The next file the program opens would then take that number, and the first
// warning would be written into it: a display connection or the lock file.
// Opens each closed one on /dev/null. Call first thing in main().
void open_closed_standard_streams();

} // namespace shell
