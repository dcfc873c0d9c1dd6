#pragma once

#include <string>
#include <string_view>

namespace win32 {

// The game's texts are UTF-8; Windows takes UTF-16.
std::wstring wide(std::string_view utf8);

} // namespace win32
