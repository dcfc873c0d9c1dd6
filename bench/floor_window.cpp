// The toolkit floor: a bare Qt window of the game's shape and place, with
// nothing in it, to measure the game's start-up, memory and idling against.
//   --label   adds the result label alone, in the game's face, size and place:
//             what drawing Chinese text costs by itself
#include "layout/layout.h"
#include "ui/fonts.h"
#include "ui/text.h"
#include "ui/twips.h"

#include <QApplication>
#include <QLabel>
#include <QRegion>
#include <QWidget>
#include <cstring>

int main(int argc, char* argv[]) {
    QApplication app{argc, argv};
    const int twips_per_pixel = ui::screen_twips_per_pixel();
    QWidget window;
    window.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    const QRect place = ui::pixels_of(layout::kWindow, twips_per_pixel);
    window.setFixedSize(place.size());
    window.move(place.topLeft());
    window.setMask(QRegion{window.rect(), QRegion::Ellipse});
    const bool with_label = argc > 1 && std::strcmp(argv[1], "--label") == 0;
    if (with_label) {
        auto* label = new QLabel{ui::text_of(layout::kResultCaption), &window};
        label->setFont(ui::regular_script_font(layout::kResultPointSize));
        label->setGeometry(ui::pixels_of(layout::kResultLabel, twips_per_pixel));
    }
    window.show();
    // As the game does: the faces looked for between the show and the first paint.
    if (with_label)
        ui::install_font_substitutes();
    return QApplication::exec();
}
