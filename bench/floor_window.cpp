// The toolkit floor: a bare Qt window of the game's shape, with nothing in it,
// to measure the game's start-up, memory and idling against. Two variants
// show what the game's needs cost by themselves:
//   --timer   an empty 20 ms timer, as the game's lot timer ticks all the time
//   --label   one label in the game's Chinese regular-script face
#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QRegion>
#include <QTimer>
#include <QWidget>
#include <cstring>

int main(int argc, char* argv[]) {
    QApplication app{argc, argv};
    QWidget window;
    window.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    window.setFixedSize(299, 218);
    window.move(185, 145);
    window.setMask(QRegion{window.rect(), QRegion::Ellipse});
    const bool with_timer = argc > 1 && std::strcmp(argv[1], "--timer") == 0;
    const bool with_label = argc > 1 && std::strcmp(argv[1], "--label") == 0;
    QTimer timer;
    if (with_timer) {
        timer.setInterval(20);
        QObject::connect(&timer, &QTimer::timeout, [] {});
        timer.start();
    }
    if (with_label) {
        auto* label = new QLabel{QStringLiteral("胜负"), &window};
        label->setFont(QFont{QStringLiteral("AR PL UKai CN"), 16, QFont::Bold});
        label->setGeometry(104, 24, 97, 25);
    }
    window.show();
    return QApplication::exec();
}
