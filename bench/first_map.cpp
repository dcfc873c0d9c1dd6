// Starts a program and measures what a player waits for: the milliseconds
// from its start to its first window mapped on the X display, and to the first
// time that window's pixels on the screen equal its final picture (the one
// that then stands unchanged for a second). Prints
//   PROCESS-ID MAP-MS FRAME-MS PICTURES
// where PICTURES counts the pictures the window showed from its first paint
// to the final one, the final one included: 1 when it comes whole at once.
// Pictures are read about every half millisecond, so a stage shorter than
// that can pass unseen. The program is left running.
//   first_map PROGRAM [ARGUMENTS...]
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>
#include <xcb/xcb.h>

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kSettled = std::chrono::seconds{1};
constexpr auto kBetweenReadings = std::chrono::microseconds{500};

double milliseconds_between(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>{to - from}.count();
}

struct Rectangle {
    std::int16_t x{0};
    std::int16_t y{0};
    std::uint16_t width{0};
    std::uint16_t height{0};
};

// The window's rectangle on the screen, cut to the screen.
Rectangle on_screen(xcb_connection_t* connection, const xcb_screen_t& screen, xcb_window_t window) {
    const std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> geometry{
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr), &std::free};
    const std::unique_ptr<xcb_translate_coordinates_reply_t, decltype(&std::free)> place{
        xcb_translate_coordinates_reply(
            connection, xcb_translate_coordinates(connection, window, screen.root, 0, 0), nullptr),
        &std::free};
    if (!geometry || !place)
        return {};
    const int left = std::max<int>(place->dst_x, 0);
    const int top = std::max<int>(place->dst_y, 0);
    const int right = std::min<int>(place->dst_x + geometry->width, screen.width_in_pixels);
    const int bottom = std::min<int>(place->dst_y + geometry->height, screen.height_in_pixels);
    if (right <= left || bottom <= top)
        return {};
    return {static_cast<std::int16_t>(left), static_cast<std::int16_t>(top),
            static_cast<std::uint16_t>(right - left), static_cast<std::uint16_t>(bottom - top)};
}

using Picture = std::vector<std::uint8_t>;

// What the screen shows in the rectangle, as the server sends it.
Picture read_screen(xcb_connection_t* connection, xcb_window_t root, const Rectangle& at) {
    const std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)> image{
        xcb_get_image_reply(connection,
                            xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, root, at.x, at.y, at.width,
                                          at.height, 0x00FFFFFF),
                            nullptr),
        &std::free};
    if (!image)
        return {};
    const std::uint8_t* bytes = xcb_get_image_data(image.get());
    return {bytes, bytes + xcb_get_image_data_length(image.get())};
}

// Whether any pixel is other than the bare screen's black, which a window
// shows until it first paints.
bool painted(const Picture& picture) {
    return std::any_of(picture.begin(), picture.end(), [](std::uint8_t byte) { return byte != 0; });
}

struct Change {
    Clock::time_point at;
    Picture picture;
};

// Reads the window's pixels until they have stood still for kSettled; a
// reading costs a comparison unless the picture has changed.
std::vector<Change> watch_pictures(xcb_connection_t* connection, xcb_window_t root, const Rectangle& at) {
    std::vector<Change> changes;
    for (;;) {
        Picture picture = read_screen(connection, root, at);
        const auto now = Clock::now();
        if (changes.empty() || picture != changes.back().picture)
            changes.push_back({now, std::move(picture)});
        else if (now - changes.back().at >= kSettled)
            return changes;
        std::this_thread::sleep_for(kBetweenReadings);
    }
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::fputs("usage: first_map PROGRAM [ARGUMENTS...]\n", stderr);
        return 2;
    }
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection) != 0) {
        std::fputs("first_map: cannot reach the X display\n", stderr);
        return 1;
    }
    const xcb_screen_t& screen = *xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, screen.root, XCB_CW_EVENT_MASK, &mask);
    // A round trip, so the server has our mask before the program starts.
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));

    const auto start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        // The program outlives us; our output is for the caller alone.
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        execvp(argv[1], argv + 1);
        _exit(127);
    }
    xcb_window_t window{XCB_NONE};
    while (xcb_generic_event_t* event = xcb_wait_for_event(connection)) {
        if ((event->response_type & 0x7F) == XCB_MAP_NOTIFY)
            window = reinterpret_cast<xcb_map_notify_event_t*>(event)->window;
        std::free(event);
        if (window != XCB_NONE)
            break;
    }
    if (window == XCB_NONE)
        return 1;
    const auto mapped = Clock::now();
    const std::vector<Change> changes =
        watch_pictures(connection, screen.root, on_screen(connection, screen, window));
    const auto first_painted = std::find_if(changes.begin(), changes.end(),
                                            [](const Change& change) { return painted(change.picture); });
    const auto complete = std::find_if(changes.begin(), changes.end(), [&](const Change& change) {
        return change.picture == changes.back().picture;
    });
    std::printf("%d %.2f %.2f %d\n", static_cast<int>(child), milliseconds_between(start, mapped),
                milliseconds_between(start, complete->at),
                static_cast<int>(std::distance(first_painted, changes.end())));
    return 0;
}
