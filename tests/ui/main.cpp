#include "ui/accessibility.h"
#include "ui/fonts.h"

#include <QApplication>
#include <gtest/gtest.h>

// The window's tests draw off screen: they need no display.
int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app{argc, argv};
    ui::install_font_substitutes();
    // What a screen reader finds is the game's own, as when it runs.
    ui::install_accessibility();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
