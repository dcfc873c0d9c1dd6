#pragma once

#include <optional>
#include <windows.h>

struct IAccPropServer;
struct IAccPropServices;

namespace win32 {

// The control's accessible state as Windows computes it, "focused" and the
// rest, with "unavailable" added; nothing where Windows computes none.
std::optional<LONG> unavailable_state_of(HWND control);

// What serves that state as the annotation of a closed or taken cell, asked
// as a screen reader reads it (on Windows: wine keeps no annotations). A
// fixed state would drop "focused", and a screen reader that reads a control
// by its state would then say nothing of the cell it is on. `services` reads
// the annotated control out of what it asks about. The caller releases it.
IAccPropServer* make_unavailable_state(IAccPropServices& services);

} // namespace win32
