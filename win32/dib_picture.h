#pragma once

#include <cstdint>
#include <windows.h>

namespace win32 {

// A 32-bit picture in memory, rows top down, selected into a memory context
// of its own: what GDI draws there is read back a pixel at a time.
class DibPicture {
public:
    DibPicture(int width, int height) : m_width{width}, m_dc{CreateCompatibleDC(nullptr)} {
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof(info.bmiHeader);
        info.bmiHeader.biWidth = width;
        info.bmiHeader.biHeight = -height;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        void* bits = nullptr;
        m_bitmap = CreateDIBSection(m_dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        m_bits = static_cast<const std::uint32_t*>(bits);
        m_old = SelectObject(m_dc, m_bitmap);
    }
    ~DibPicture() {
        SelectObject(m_dc, m_old);
        DeleteObject(m_bitmap);
        DeleteDC(m_dc);
    }
    DibPicture(const DibPicture&) = delete;
    DibPicture& operator=(const DibPicture&) = delete;

    HDC dc() const { return m_dc; }
    // 0x00RRGGBB, once GDI has finished drawing (GdiFlush).
    std::uint32_t pixel(int x, int y) const { return m_bits[y * m_width + x]; }

private:
    int m_width;
    HDC m_dc;
    HBITMAP m_bitmap{};
    const std::uint32_t* m_bits{};
    HGDIOBJ m_old{};
};

} // namespace win32
