// The floors for the game's start-up on Windows: a bare Win32 window of the
// game's place, size and oval, shown as soon as it is made; with the argument
// "label", with one label in a Chinese regular-script face of the system's,
// as the first text written is what starts up the system's fonts.
#include "layout/layout.h"
#include "layout/twips.h"

#include <string_view>
#include <windows.h>

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR arguments, int) {
    WNDCLASSEXW window_class{};
    window_class.cbSize = sizeof(window_class);
    window_class.lpfnWndProc = [](HWND window, UINT message, WPARAM wparam, LPARAM lparam) -> LRESULT {
        if (message == WM_DESTROY)
            PostQuitMessage(0);
        return DefWindowProcW(window, message, wparam, lparam);
    };
    window_class.hInstance = instance;
    window_class.hbrBackground = CreateSolidBrush(RGB(255, 255, 128));
    window_class.lpszClassName = L"Tovrel.Floor";
    RegisterClassExW(&window_class);
    const auto pixels = [](int twips) { return layout::twips_to_pixels(twips, 15); };
    const layout::Box box = layout::kWindow;
    HWND window = CreateWindowExW(WS_EX_TOOLWINDOW, L"Tovrel.Floor", L"Floor", WS_POPUP, pixels(box.left),
                                  pixels(box.top), pixels(box.width), pixels(box.height), nullptr, nullptr,
                                  instance, nullptr);
    SetWindowRgn(window, CreateEllipticRgn(0, 0, pixels(box.width), pixels(box.height)), TRUE);
    if (std::wstring_view{arguments} == L"label") {
        const layout::Box at = layout::kResultLabel;
        HWND label = CreateWindowExW(0, L"STATIC", L"胜负", WS_CHILD | WS_VISIBLE | SS_CENTER,
                                     pixels(at.left), pixels(at.top), pixels(at.width), pixels(at.height),
                                     window, nullptr, instance, nullptr);
        HFONT face = CreateFontW(-21, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, GB2312_CHARSET, OUT_TT_PRECIS, 0,
                                 ANTIALIASED_QUALITY, 0, L"AR PL UKai CN");
        SendMessageW(label, WM_SETFONT, reinterpret_cast<WPARAM>(face), FALSE);
    }
    ShowWindow(window, SW_SHOW);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0)
        DispatchMessageW(&message);
    return 0;
}
