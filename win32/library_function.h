#pragma once

#include <windows.h>

namespace win32 {

// A function of a library, found as the program runs: for what newer
// Windows add, and for the libraries the program loads only once it needs
// them. Null where the library or the function is missing.
template <typename Function>
Function library_function(HMODULE library, const char* name) {
    const FARPROC found = library != nullptr ? GetProcAddress(library, name) : nullptr;
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(found));
}

} // namespace win32
