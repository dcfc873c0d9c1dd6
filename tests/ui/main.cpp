#include "ui/fonts.h"

#include <QApplication>
#include <gtest/gtest.h>

// The window's tests draw off screen: they need no display.
int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app{argc, argv};
    ui::install_font_substitutes();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
