#include "ink.h"
#include "window_fixture.h"

namespace {

struct Shift {
    int right;
    int down;
};

// Whether the middle of `pressed` shows the middle of `released` moved by a shift in logical pixels.
bool shows_moved(const Picture& pressed, const Picture& released, QRect middle, Shift shift) {
    const int dx = released.device(shift.right);
    const int dy = released.device(shift.down);
    for (int y = released.device(middle.top()); y < released.device(middle.bottom()); ++y) {
        for (int x = released.device(middle.left()); x < released.device(middle.right()); ++x) {
            if (pressed.at(x + dx, y + dy) != released.at(x, y))
                return false;
        }
    }
    return true;
}

using Buttons = WindowTest;

// Held down, a button's picture sinks a pixel down and a pixel to the right,
// as a pressed button does; the face around it stays.
TEST_F(Buttons, AHeldDownPictureSinksDownAndRight) {
    for (const char* name : {"Command1", "Command2"}) {
        ui::PictureButton* held = button(name);
        const Picture released{held->grab().toImage()};
        held->setDown(true);
        const Picture pressed{held->grab().toImage()};
        held->setDown(false);
        // The middle half, well inside the oval and clear of the focus mark.
        const QRect middle = held->rect().adjusted(held->width() / 4, held->height() / 4, -held->width() / 4,
                                                   -held->height() / 4);
        for (const Shift shift : {Shift{0, 0}, Shift{1, 0}, Shift{0, 1}})
            EXPECT_FALSE(shows_moved(pressed, released, middle, shift))
                << name << " moved by " << shift.right << ", " << shift.down;
        EXPECT_TRUE(shows_moved(pressed, released, middle, {1, 1})) << name;
    }
}

} // namespace
