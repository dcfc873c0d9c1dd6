/*
 * Gives each test a fresh, shown GameWindow and finds its cells, labels, buttons and timers by
 * object name and type.
 */
#pragma once

#include "printers.h"
#include "ui/board_cell.h"
#include "ui/game_window.h"
#include "ui/picture_button.h"

#include <QLabel>
#include <QTimer>
#include <gtest/gtest.h>

// The window as the game shows it, at 15 twips to the pixel.
class WindowTest : public ::testing::Test {
protected:
    // A derived fixture that overrides this has to call it, or its window stays hidden.
    void SetUp() override { window.show(); }

    // Cell 4 is looked up as "Picture1_4". Like the other finders, this gives null when no child
    // has that name and type.
    ui::BoardCell* cell(int index) const {
        return window.findChild<ui::BoardCell*>(QStringLiteral("Picture1_%1").arg(index));
    }
    QLabel* label(const char* name) const { return window.findChild<QLabel*>(QString::fromLatin1(name)); }
    ui::PictureButton* button(const char* name) const {
        return window.findChild<ui::PictureButton*>(QString::fromLatin1(name));
    }
    QTimer* timer(const char* name) const { return window.findChild<QTimer*>(QString::fromLatin1(name)); }

    ui::GameWindow window{15};
};
