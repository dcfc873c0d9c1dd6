#pragma once

#include <windows.h>

struct IAccPropServices;

namespace win32 {

// What a screen reader reads of a cell beyond its name: while a click on it
// would not be played, unavailable, with a word why. The cells are standard
// buttons named by their window texts, for which Windows' own accessibility
// answers; this only annotates their state and description. Where the
// system offers no annotations (wine has none) it does nothing.
class ClosedCells {
public:
    ClosedCells();
    ~ClosedCells();
    ClosedCells(const ClosedCells&) = delete;
    ClosedCells& operator=(const ClosedCells&) = delete;

    void mark(HWND cell, bool closed);

private:
    bool m_com{false};
    IAccPropServices* m_services{nullptr};
};

} // namespace win32
