#pragma once

#include <windows.h>

// The window's controls by their identifiers, which a test reads back as a
// screen reader would: each control's window text is what it is called.
namespace win32::controls {

// The window's class, by which a second start finds the running window.
inline constexpr const wchar_t* kWindowClass = L"Tovrel.Game";
// What a second start asks the running window by: come forward.
inline constexpr const wchar_t* kComeForwardMessage = L"Tovrel.ComeForward";

inline constexpr int kNewGameButton = 1; // Command1
inline constexpr int kQuitButton = 2;    // Command2
inline constexpr int kLotLabel = 11;     // Label1
inline constexpr int kResultLabel = 12;  // Label2
inline constexpr int kAnnouncer = 13;    // the latest sentence for a screen reader
inline constexpr int kFirstCell = 100;   // Picture1(0) to Picture1(8): 100 to 108

constexpr int cell_id(int cell) {
    return kFirstCell + cell;
}

// The window's two timers: the lot's and the blink's.
inline constexpr UINT_PTR kLotTimer = 1;   // Timer1
inline constexpr UINT_PTR kBlinkTimer = 2; // Timer2

} // namespace win32::controls
