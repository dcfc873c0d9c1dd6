#include "ui/game_window.h"

#include "ui/artwork.h"
#include "ui/colour.h"
#include "ui/fonts.h"
#include "ui/oval_outline.h"
#include "ui/picture_box.h"
#include "ui/picture_button.h"
#include "ui/text.h"
#include "ui/twips.h"
#include "ui/window_shape.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QTimer>
#include <QWindow>

namespace ui {

GameWindow::GameWindow(int twips_per_pixel) : m_twips_per_pixel{twips_per_pixel} {
    setObjectName(QStringLiteral("Game"));
    setWindowTitle(text_of(layout::kTitle));
    setWindowIcon(artwork::make_icon());
    setFixedSize(pixels(layout::kGame).size());
    move(pixels(layout::kGame).topLeft());

    // Children made later stand in front: the labels, then the cells, then the
    // buttons. The background picture is the window's own painting, behind all.
    build_labels();
    build_cells();
    build_buttons();
    build_timers();

    // The tab order: the cells by index, then the quit button, then start.
    for (int cell = 0; cell + 1 < 9; ++cell)
        setTabOrder(m_picture1[cell], m_picture1[cell + 1]);
    setTabOrder(m_picture1[8], m_command2);
    setTabOrder(m_command2, m_command1);
    m_picture1[0]->setFocus();
}

QRect GameWindow::pixels(const layout::Box& box) const {
    return QRect{twips_to_pixels(box.left, m_twips_per_pixel), twips_to_pixels(box.top, m_twips_per_pixel),
                 twips_to_pixels(box.width, m_twips_per_pixel),
                 twips_to_pixels(box.height, m_twips_per_pixel)};
}

void GameWindow::build_cells() {
    for (int index = 0; index < 9; ++index) {
        auto* cell = new PictureBox{index, m_twips_per_pixel, to_qcolor(layout::kCellBackColor), this};
        cell->setGeometry(pixels(layout::cell_box(index)));
        connect(cell, &PictureBox::click, this, &GameWindow::picture1_click);
        m_picture1[index] = cell;
    }
    // The oval sits in cell 0's inner area and mostly outside it: only a short
    // arc in the cell's lower-right corner shows, over any mark.
    auto* shape4 =
        new OvalOutline{to_qcolor(layout::kShape4BorderColor), layout::kShape4BorderPixels, m_picture1[0]};
    shape4->setObjectName(QStringLiteral("Shape4"));
    shape4->setGeometry(
        pixels(layout::kShape4).translated(layout::kCellBorderPixels, layout::kCellBorderPixels));
}

void GameWindow::build_labels() {
    const auto make_label = [this](const char* name, const layout::Box& box, std::string_view caption,
                                   game::BgrColour colour, double point_size) {
        auto* label = new QLabel{text_of(caption), this};
        label->setObjectName(QString::fromLatin1(name));
        label->setGeometry(pixels(box));
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        label->setWordWrap(true);
        label->setFont(regular_script_font(point_size));
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        set_fore_color(*label, colour);
        return label;
    };
    // One character wide, so the lot's texts stand one character to a line.
    m_label1 = make_label("Label1", layout::kLabel1, layout::kLabel1Caption, layout::kLabel1ForeColor,
                          layout::kLabel1PointSize);
    m_label2 = make_label("Label2", layout::kLabel2, layout::kLabel2Caption, layout::kLabel2ForeColor,
                          layout::kLabel2PointSize);
}

void GameWindow::build_buttons() {
    const auto make_button = [this](const char* name, const layout::Box& box, std::string_view picture_text,
                                    std::string_view tool_tip) {
        auto* button = new PictureButton{text_of(picture_text), to_qcolor(layout::kButtonFace), this};
        button->setObjectName(QString::fromLatin1(name));
        button->setGeometry(pixels(box));
        button->setToolTip(text_of(tool_tip));
        return button;
    };
    m_command2 = make_button("Command2", layout::kCommand2, layout::kCommand2Name, layout::kCommand2ToolTip);
    m_command1 = make_button("Command1", layout::kCommand1, layout::kCommand1Name, layout::kCommand1ToolTip);
    connect(m_command1, &QAbstractButton::clicked, this, &GameWindow::command1_click);
    connect(m_command2, &QAbstractButton::clicked, this, &QWidget::close);
}

void GameWindow::build_timers() {
    m_timer1 = new QTimer{this};
    m_timer1->setObjectName(QStringLiteral("Timer1"));
    m_timer1->setInterval(layout::kTimer1IntervalMs);
    connect(m_timer1, &QTimer::timeout, this, &GameWindow::timer1_timer);
    m_timer1->start();

    m_timer2 = new QTimer{this};
    m_timer2->setObjectName(QStringLiteral("Timer2"));
    m_timer2->setInterval(layout::kTimer2IntervalMs);
    connect(m_timer2, &QTimer::timeout, this, &GameWindow::timer2_timer);
}

void GameWindow::cut_to_ovals() {
    cut_to_oval(*this);
    cut_to_oval(*m_command1);
    cut_to_oval(*m_command2);
    // The window's own cut is in device pixels; a screen of another density
    // needs it cut anew.
    if (QWindow* handle = windowHandle())
        connect(handle, &QWindow::screenChanged, this, [this] { cut_to_oval(*this); });
    // A Wayland compositor takes a top-level mask for input only; there the
    // corners outside the oval are left transparent instead.
    if (QGuiApplication::platformName() == QLatin1String("wayland"))
        setAttribute(Qt::WA_TranslucentBackground);
}

void GameWindow::paintEvent(QPaintEvent*) {
    QPainter painter{this};
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath oval;
    oval.addEllipse(QRectF{rect()});
    painter.setClipPath(oval);
    painter.fillRect(rect(), to_qcolor(layout::kGameBackColor));
    artwork::paint_background_picture(painter, QRectF{pixels(layout::kImage4)});
}

} // namespace ui
