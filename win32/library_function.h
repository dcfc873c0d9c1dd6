#pragma once

#include <string>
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

// One of the system's own libraries, from the system's folder: never a
// file of the same name that lies beside the program.
inline HMODULE load_system_library(const wchar_t* name) {
    std::wstring folder(MAX_PATH, L'\0');
    const UINT length = GetSystemDirectoryW(folder.data(), MAX_PATH);
    if (length == 0 || length >= MAX_PATH)
        return nullptr;
    folder.resize(length);
    return LoadLibraryW((folder + L"\\" + name).c_str());
}

} // namespace win32
