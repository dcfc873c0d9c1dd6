#pragma once

#include <string>
#include <windows.h>

namespace win32 {

// The regular-script face the labels and pictures are written in: Windows'
// own Kai face where it has one, else the subset of AR PL UKai the program
// carries, "Tovrel Kai".
const std::wstring& regular_script_face();

// Bold, in simplified Chinese, smoothed the same on Windows and under wine.
// The caller deletes the font.
HFONT make_font(int pixel_height);

// A label's font at `points` on a screen of `dpi` dots per inch.
HFONT make_label_font(double points, int dpi);

} // namespace win32
