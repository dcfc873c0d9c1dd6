// Reads the running game's windows as a screen reader or the system would,
// for the desktop tests under wine, where no accessibility interface answers:
//   probe window     the window and each control: identifier, class, place,
//                    state, region and window text, one line each
//   probe hit X Y    which control a point of the screen falls on, and its
//                    answer to the hit test there
//   probe tooltip    the text of the game's tooltip while one shows
//   probe annotations
//                    each control's annotations, as the stand-in for the
//                    annotation services keeps them (annotation_recorder):
//                    identifier, state, live setting and description
//   probe close      asks the game's window to close
//   probe hold-name  holds the name of the game's single-copy mutex, as any
//                    program of the session may, until its input ends
//   probe events MS  prints "ready", then for MS milliseconds, or until the
//                    game's window goes, each event the game raises for a
//                    screen reader: its number in hex, the control's
//                    identifier and its text
// Texts are UTF-8; a missing window is exit status 2.
#include "annotation_recorder.h"
#include "win32/controls.h"
#include "win32/single_copy.h"

#include <algorithm>
#include <commctrl.h>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <windows.h>

namespace {

std::string utf8(const std::wstring& text) {
    const int length = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), nullptr,
                                           0, nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), bytes.data(), length,
                        nullptr, nullptr);
    return bytes;
}

std::string text_of(HWND window) {
    wchar_t text[256]{};
    SendMessageW(window, WM_GETTEXT, 256, reinterpret_cast<LPARAM>(text));
    return utf8(text);
}

std::string region_of(HWND window) {
    HRGN region = CreateRectRgn(0, 0, 0, 0);
    std::string answer = "none";
    if (GetWindowRgn(window, region) != ERROR) {
        RECT box{};
        GetRgnBox(region, &box);
        answer = std::to_string(box.left) + "," + std::to_string(box.top) + "," + std::to_string(box.right) +
                 "," + std::to_string(box.bottom);
    }
    DeleteObject(region);
    return answer;
}

void print_window(HWND window, int id) {
    RECT place{};
    GetWindowRect(window, &place);
    wchar_t window_class[64]{};
    GetClassNameW(window, window_class, 64);
    std::printf("%s %d %s %ld %ld %ld %ld enabled=%d visible=%d region=%s text=%s\n",
                id == 0 ? "window" : "control", id, utf8(window_class).c_str(), place.left, place.top,
                place.right, place.bottom, IsWindowEnabled(window) ? 1 : 0, IsWindowVisible(window) ? 1 : 0,
                region_of(window).c_str(), text_of(window).c_str());
}

BOOL CALLBACK print_control(HWND control, LPARAM) {
    print_window(control, GetDlgCtrlID(control));
    return TRUE;
}

int describe(HWND game) {
    print_window(game, 0);
    const LONG_PTR extended = GetWindowLongPtrW(game, GWL_EXSTYLE);
    const LONG_PTR style = GetWindowLongPtrW(game, GWL_STYLE);
    GUITHREADINFO thread{};
    thread.cbSize = sizeof(thread);
    GetGUIThreadInfo(GetWindowThreadProcessId(game, nullptr), &thread);
    std::printf("styles toolwindow=%d popup=%d caption=%d focus=%d foreground=%d\n",
                (extended & WS_EX_TOOLWINDOW) != 0 ? 1 : 0, (style & WS_POPUP) != 0 ? 1 : 0,
                (style & WS_CAPTION) == WS_CAPTION ? 1 : 0,
                thread.hwndFocus != nullptr ? GetDlgCtrlID(thread.hwndFocus) : -1,
                GetForegroundWindow() == game ? 1 : 0);
    EnumChildWindows(game, print_control, 0);
    return 0;
}

// The control under a point as the system finds it: the frontmost child
// whose rectangle and region hold the point and that does not answer
// "transparent", else the window itself.
int hit(HWND game, int x, int y) {
    const LPARAM point = MAKELPARAM(x, y);
    for (HWND child = GetWindow(game, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        RECT place{};
        GetWindowRect(child, &place);
        if (!IsWindowVisible(child) || x < place.left || y < place.top || x >= place.right ||
            y >= place.bottom)
            continue;
        HRGN region = CreateRectRgn(0, 0, 0, 0);
        const bool outside =
            GetWindowRgn(child, region) != ERROR && !PtInRegion(region, x - place.left, y - place.top);
        DeleteObject(region);
        if (outside)
            continue;
        const LRESULT answer = SendMessageW(child, WM_NCHITTEST, 0, point);
        if (answer == HTTRANSPARENT)
            continue;
        std::printf("hit %d %lld\n", GetDlgCtrlID(child), static_cast<long long>(answer));
        return 0;
    }
    std::printf("hit 0 %lld\n", static_cast<long long>(SendMessageW(game, WM_NCHITTEST, 0, point)));
    return 0;
}

int tooltip(HWND game) {
    DWORD game_process = 0;
    GetWindowThreadProcessId(game, &game_process);
    for (HWND tip = FindWindowExW(nullptr, nullptr, TOOLTIPS_CLASSW, nullptr); tip != nullptr;
         tip = FindWindowExW(nullptr, tip, TOOLTIPS_CLASSW, nullptr)) {
        DWORD process = 0;
        GetWindowThreadProcessId(tip, &process);
        if (process != game_process || !IsWindowVisible(tip))
            continue;
        // A tooltip answers WM_GETTEXT with the tip it shows; its own
        // messages would pass a pointer the game's process cannot read.
        std::printf("tooltip %s\n", text_of(tip).c_str());
        return 0;
    }
    std::printf("tooltip none\n");
    return 0;
}

int hold_name() {
    HANDLE held = CreateMutexW(nullptr, FALSE, win32::kOneCopyName);
    if (held == nullptr)
        return 1;
    std::puts("held");
    std::fflush(stdout);
    while (std::getchar() != EOF) {
    }
    CloseHandle(held);
    return 0;
}

// A kept number, or "none".
std::string kept_number(HWND control, const wchar_t* name) {
    const auto kept = reinterpret_cast<INT_PTR>(GetPropW(control, name));
    return kept == 0 ? "none" : std::to_string(kept - 1);
}

BOOL CALLBACK print_annotations(HWND control, LPARAM) {
    wchar_t description[256]{};
    const auto atom =
        static_cast<ATOM>(reinterpret_cast<INT_PTR>(GetPropW(control, annotation_recorder::kDescription)));
    if (atom != 0)
        GlobalGetAtomNameW(atom, description, 256);
    std::printf("annotation %d state=%s live=%s description=%s\n", GetDlgCtrlID(control),
                kept_number(control, annotation_recorder::kState).c_str(),
                kept_number(control, annotation_recorder::kLiveSetting).c_str(), utf8(description).c_str());
    return TRUE;
}

// Events reach a hook outside the game's process as messages to this thread.
void CALLBACK print_event(HWINEVENTHOOK, DWORD event, HWND window, LONG, LONG, DWORD, DWORD) {
    std::printf("event 0x%04lx %d text=%s\n", static_cast<unsigned long>(event),
                window != nullptr ? GetDlgCtrlID(window) : -1,
                window != nullptr ? text_of(window).c_str() : "");
    std::fflush(stdout);
}

int events(HWND game, int milliseconds) {
    DWORD game_process = 0;
    GetWindowThreadProcessId(game, &game_process);
    HWINEVENTHOOK hook =
        SetWinEventHook(EVENT_MIN, EVENT_MAX, nullptr, print_event, game_process, 0, WINEVENT_OUTOFCONTEXT);
    if (hook == nullptr) {
        std::fputs("probe: no hook for the game's events\n", stderr);
        return 1;
    }
    std::puts("ready");
    std::fflush(stdout);
    const ULONGLONG end = GetTickCount64() + static_cast<ULONGLONG>(milliseconds);
    for (ULONGLONG now = GetTickCount64(); now < end && IsWindow(game); now = GetTickCount64()) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(std::min<ULONGLONG>(end - now, 100)),
                                  QS_ALLINPUT);
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageW(&message);
    }
    UnhookWinEvent(hook);
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc > 1 && std::string{argv[1]} == "hold-name")
        return hold_name();
    HWND game = FindWindowW(win32::controls::kWindowClass, nullptr);
    if (game == nullptr) {
        std::fputs("probe: the game's window is not there\n", stderr);
        return 2;
    }
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "window")
        return describe(game);
    if (command == "hit" && argc == 4)
        return hit(game, std::atoi(argv[2]), std::atoi(argv[3]));
    if (command == "tooltip")
        return tooltip(game);
    if (command == "annotations") {
        EnumChildWindows(game, print_annotations, 0);
        return 0;
    }
    if (command == "events" && argc == 3)
        return events(game, std::atoi(argv[2]));
    if (command == "close") {
        PostMessageW(game, WM_CLOSE, 0, 0);
        return 0;
    }
    std::fputs("usage: probe window | hit X Y | tooltip | events MS | annotations | close | hold-name\n",
               stderr);
    return 64;
}
