/*
 * Converts UTF-8 to UTF-16, measuring first and then writing.
 */
#include "win32/text.h"

#include <windows.h>

namespace win32 {

std::wstring wide(std::string_view utf8) {
    // With the size passed, no terminator is counted; empty text gives 0.
    const int length =
        MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring text(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), text.data(), length);
    return text;
}

} // namespace win32
