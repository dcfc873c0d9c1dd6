#pragma once

#include <windows.h>

namespace win32 {

// A memory context the size of `area`, copied onto `target` when it goes: a
// control painted into it shows at once, without flicker.
class PaintBuffer {
public:
    PaintBuffer(HDC target, const RECT& area)
        : m_target{target}, m_area{area}, m_dc{CreateCompatibleDC(target)},
          m_bitmap{CreateCompatibleBitmap(target, area.right - area.left, area.bottom - area.top)},
          m_old{SelectObject(m_dc, m_bitmap)} {}
    ~PaintBuffer() {
        BitBlt(m_target, m_area.left, m_area.top, m_area.right - m_area.left, m_area.bottom - m_area.top,
               m_dc, 0, 0, SRCCOPY);
        SelectObject(m_dc, m_old);
        DeleteObject(m_bitmap);
        DeleteDC(m_dc);
    }
    PaintBuffer(const PaintBuffer&) = delete;
    PaintBuffer& operator=(const PaintBuffer&) = delete;
    HDC dc() const { return m_dc; }

private:
    HDC m_target;
    RECT m_area;
    HDC m_dc;
    HBITMAP m_bitmap;
    HGDIOBJ m_old;
};

} // namespace win32
