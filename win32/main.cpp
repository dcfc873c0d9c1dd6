// Tovrel on Windows: start-up and the end of the program.
#include "game/game.h"
#include "game/seeded_random.h"
#include "win32/common_controls.h"
#include "win32/dpi.h"
#include "win32/game_window.h"
#include "win32/single_copy.h"

#include <optional>
#include <windows.h>

namespace {

// An error is said where it can be read: on the standard error stream when
// there is one, else in a message box.
void report(const std::wstring& problem) {
    HANDLE error_stream = GetStdHandle(STD_ERROR_HANDLE);
    if (error_stream != nullptr && error_stream != INVALID_HANDLE_VALUE) {
        const std::wstring line = L"tovrel: " + problem + L"\n";
        const int length = WideCharToMultiByte(CP_UTF8, 0, line.c_str(), static_cast<int>(line.size()),
                                               nullptr, 0, nullptr, nullptr);
        std::string utf8(static_cast<std::size_t>(length), '\0');
        WideCharToMultiByte(CP_UTF8, 0, line.c_str(), static_cast<int>(line.size()), utf8.data(), length,
                            nullptr, nullptr);
        DWORD written = 0;
        if (WriteFile(error_stream, utf8.data(), static_cast<DWORD>(utf8.size()), &written, nullptr))
            return;
    }
    const win32::CommonControlsLook look;
    MessageBoxW(nullptr, problem.c_str(), L"Tovrel", MB_OK | MB_ICONERROR);
}

// Passes on every message that waits, and says whether the program goes on.
bool dispatch_waiting(MSG& message) {
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT)
            return false;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return true;
}

} // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    // One copy at a time, decided before anything shows.
    win32::SingleCopy copy;
    switch (copy.acquire()) {
    case win32::SingleCopy::Outcome::first:
        break;
    case win32::SingleCopy::Outcome::already_running:
        if (win32::bring_running_copy_forward())
            return 0;
        report(std::wstring{L"another program holds "} + win32::kOneCopyName +
               L", and no game window is open");
        return 1;
    case win32::SingleCopy::Outcome::failed:
        report(copy.error());
        return 1;
    }

    game::SeededRandom random;
    random.randomize();
    std::optional<game::Game> rules;
    win32::GameWindow window{win32::system_dpi(),
                             {[&rules] { rules->new_game_pressed(); },
                              [&rules](int cell) { rules->cell_clicked(cell); },
                              [&rules] { rules->lot_tick(); }, [&rules] { rules->blink_tick(); }}};
    if (window.handle() == nullptr) {
        report(L"cannot make the game's window");
        return 1;
    }
    // The window goes by the density of the screen it stands on.
    if (const int dpi = win32::window_dpi(window.handle()); dpi != win32::system_dpi())
        window.lay_out(dpi);
    rules.emplace(window, random);

    window.show();
    // Once no message waits, the first frame is painted and on the screen;
    // what it did not need comes after it.
    MSG message{};
    if (dispatch_waiting(message)) {
        window.add_tool_tips();
        while (GetMessageW(&message, nullptr, 0, 0) > 0) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    return static_cast<int>(message.wParam);
}
