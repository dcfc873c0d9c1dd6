#pragma once

namespace shell {

// Every line the toolkit writes on standard error starts "tovrel: ", as the
// game's own do, so that a player can tell whose it is: that the X server
// went away, say. Call first thing in main().
void prefix_toolkit_messages();

} // namespace shell
