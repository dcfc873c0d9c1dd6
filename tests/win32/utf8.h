#pragma once

#include <string>
#include <string_view>
#include <windows.h>

// A control's text in UTF-8, as a failure message prints it readably: a
// wide string prints as its code points in hexadecimal.
inline std::string utf8(std::wstring_view text) {
    const int size = static_cast<int>(text.size());
    const int length = WideCharToMultiByte(CP_UTF8, 0, text.data(), size, nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), size, bytes.data(), length, nullptr, nullptr);
    return bytes;
}
