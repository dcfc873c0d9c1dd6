// Stays up for the length of a test run with a hidden window of its own:
// while it runs, wine's desktop process stays up between the game's starts,
// which back to back without it now and then hang. Ended with the prefix's
// wineserver. Says "up" once its window stands.
#include <cstdio>
#include <windows.h>

int main() {
    CreateWindowExW(0, L"STATIC", L"keep wine up", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
    std::puts("up");
    std::fflush(stdout);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0)
        DispatchMessageW(&message);
    return 0;
}
