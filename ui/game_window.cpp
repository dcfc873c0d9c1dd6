#include "ui/game_window.h"

#include "ui/announcer.h"
#include "ui/artwork.h"
#include "ui/board_cell.h"
#include "ui/colour.h"
#include "ui/column_label.h"
#include "ui/fonts.h"
#include "ui/oval_outline.h"
#include "ui/picture_button.h"
#include "ui/reader_interrupt.h"
#include "ui/text.h"
#include "ui/twips.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>
#include <QShortcut>
#include <QTimer>

namespace ui {

GameWindow::GameWindow(int twips_per_pixel) : m_twips_per_pixel{twips_per_pixel} {
    setObjectName(text_of(layout::names::kWindow));
    setWindowTitle(text_of(layout::kTitle));
    // Resting the pointer on a button shows its tooltip even while another
    // program has the focus: the window has no taskbar button to come back by.
    setAttribute(Qt::WA_AlwaysShowToolTips);
    setFixedSize(pixels(layout::kWindow).size());
    move(pixels(layout::kWindow).topLeft());

    // Children made later stand in front: the labels, then the cells, then the
    // buttons. The background picture is the window's own painting, behind all.
    build_labels();
    build_cells();
    build_buttons();
    build_timers();
    build_shortcuts();
    m_announcer = new Announcer{this};

    // The focus chain: the cells by index, then the quit button, then start;
    // the Tab key stops at one cell of the nine.
    for (int cell = 0; cell + 1 < 9; ++cell)
        setTabOrder(m_cells[cell], m_cells[cell + 1]);
    setTabOrder(m_cells[8], m_quit_button);
    setTabOrder(m_quit_button, m_new_game_button);
    make_tab_stop(0);
    m_cells[0]->setFocus();
    m_narration.describe_cells();
    connect(qApp, &QApplication::focusChanged, this, &GameWindow::focus_moved);
}

QRect GameWindow::pixels(const layout::Box& box) const {
    return pixels_of(box, m_twips_per_pixel);
}

void GameWindow::build_cells() {
    for (int index = 0; index < 9; ++index) {
        auto* cell = new BoardCell{index, m_twips_per_pixel, to_qcolor(layout::kCellColour), this};
        cell->setGeometry(pixels(layout::cell_box(index)));
        connect(cell, &BoardCell::clicked, this, &GameWindow::cell_clicked);
        connect(cell, &BoardCell::step_requested, this, &GameWindow::step_focus);
        connect(cell, &BoardCell::focused, this, &GameWindow::make_tab_stop);
        connect(cell, &BoardCell::refused, this, [this](int index) { m_narration.cell_pressed(index); });
        m_cells[index] = cell;
    }
    // The oval sits in cell 0's inner area and mostly outside it: only a short
    // arc in the cell's lower-right corner shows, over any mark.
    auto* outline = new OvalOutline{to_qcolor(layout::kOutlineColour), layout::kOutlinePixels, m_cells[0]};
    m_outline = outline;
    outline->setObjectName(text_of(layout::names::kOutline));
    outline->setGeometry(
        pixels(layout::kOutline).translated(layout::kCellBorderPixels, layout::kCellBorderPixels));
    // Cut to that inner area: the arc never paints over the cell's sunken edge.
    const QRect inner = m_cells[0]->rect().adjusted(layout::kCellBorderPixels, layout::kCellBorderPixels,
                                                    -layout::kCellBorderPixels, -layout::kCellBorderPixels);
    outline->setMask(QRegion{inner.translated(-outline->pos())});
}

void GameWindow::build_labels() {
    const auto place_label = [this](QLabel* label, std::string_view name, const layout::Box& box,
                                    layout::BgrColour colour, double point_size) {
        label->setObjectName(text_of(name));
        label->setGeometry(pixels(box));
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        label->setFont(regular_script_font(point_size));
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        set_text_colour(*label, colour);
        return label;
    };
    // One character wide, so the lot's texts stand one character to a line.
    m_lot_label = place_label(new ColumnLabel{text_of(layout::kLotCaption), this}, layout::names::kLotLabel,
                              layout::kLotLabel, layout::kLotColour, layout::kLotPointSize);
    m_result_label =
        place_label(new QLabel{text_of(layout::kResultCaption), this}, layout::names::kResultLabel,
                    layout::kResultLabel, layout::kResultColour, layout::kResultPointSize);
    m_result_label->setWordWrap(true);
}

void GameWindow::build_buttons() {
    const auto make_button = [this](std::string_view name, const layout::Box& box,
                                    std::string_view picture_text, std::string_view tool_tip) {
        auto* button = new PictureButton{text_of(picture_text), to_qcolor(layout::kButtonFace), this};
        button->setObjectName(text_of(name));
        button->setGeometry(pixels(box));
        button->setToolTip(text_of(tool_tip));
        return button;
    };
    m_quit_button = make_button(layout::names::kQuitButton, layout::kQuitButton, layout::kQuitPicture,
                                layout::kQuitToolTip);
    m_new_game_button = make_button(layout::names::kNewGameButton, layout::kNewGameButton,
                                    layout::kNewGamePicture, layout::kNewGameToolTip);
    connect(m_new_game_button, &QAbstractButton::clicked, this, &GameWindow::new_game_pressed);
    connect(m_new_game_button, &PictureButton::refused, this, [this] { m_narration.new_game_refused(); });
    connect(m_quit_button, &QAbstractButton::clicked, this, &QWidget::close);
}

void GameWindow::build_timers() {
    m_lot_timer = new QTimer{this};
    m_lot_timer->setObjectName(text_of(layout::names::kLotTimer));
    m_lot_timer->setInterval(layout::kLotTickMs);
    connect(m_lot_timer, &QTimer::timeout, this, &GameWindow::lot_tick);

    m_blink_timer = new QTimer{this};
    m_blink_timer->setObjectName(text_of(layout::names::kBlinkTimer));
    m_blink_timer->setInterval(layout::kBlinkTickMs);
    connect(m_blink_timer, &QTimer::timeout, this, &GameWindow::blink_tick);
}

void GameWindow::build_shortcuts() {
    for (const QKeySequence& keys : {QKeySequence{Qt::Key_F2}, QKeySequence{QKeySequence::New}}) {
        auto* shortcut = new QShortcut{keys, this};
        connect(shortcut, &QShortcut::activated, this, &GameWindow::press_new_game_by_key);
    }
}

// F3: where the game stands, said as the key comes up: a screen reader
// silences itself as a key goes down, and would cut off what was said then.
// No desktop takes F3 alone, nor Orca outside its learn mode; it stands
// beside F2, the new game.
void GameWindow::keyReleaseEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F3 && !event->isAutoRepeat()) {
        m_narration.tell_where_the_game_stands();
        event->accept();
        return;
    }
    QWidget::keyReleaseEvent(event);
}

// The focus come to the board from a button: whose turn it is, once the
// event is done, so that a screen reader reads the focused cell first.
void GameWindow::focus_moved(QWidget* from, QWidget* to) {
    const auto is_cell = [](QWidget* widget) { return qobject_cast<BoardCell*>(widget) != nullptr; };
    if (from && to && is_cell(to) && !is_cell(from) && from->window() == this)
        QTimer::singleShot(0, this, [this] { m_narration.board_entered(); });
}

void GameWindow::press_new_game_by_key() {
    if (m_new_game_button->is_available())
        m_new_game_button->press();
    else
        m_narration.new_game_refused();
}

void GameWindow::step_focus(int cell, int columns, int rows) {
    if (const std::optional<int> next = m_narration.step_focus(cell, columns, rows))
        m_cells[*next]->setFocus(Qt::TabFocusReason);
}

void GameWindow::say(std::string_view sentence) {
    if (auto* cell = qobject_cast<BoardCell*>(focusWidget()); cell != nullptr && cell->hasFocus())
        interrupt_the_reader(QAccessible::queryAccessibleInterface(cell));
    m_announcer->say(text_of(sentence));
}

void GameWindow::describe_cell(int cell, std::string_view why_not_playable) {
    m_cells[cell]->set_reason(text_of(why_not_playable));
}

// Once the event at hand is done.
void GameWindow::announce_later() {
    QTimer::singleShot(0, this, [this] { m_narration.announce(); });
}

void GameWindow::make_tab_stop(int cell) {
    for (int index = 0; index < 9; ++index)
        m_cells[index]->setFocusPolicy(index == cell ? Qt::StrongFocus : Qt::ClickFocus);
}

QString GameWindow::board_status() const {
    return text_of(m_narration.board_status());
}

std::array<QWidget*, 2> GameWindow::oval_buttons() const {
    return {m_new_game_button, m_quit_button};
}

void GameWindow::paintEvent(QPaintEvent*) {
    // The icon shows nowhere on the window itself: it is painted once the
    // first frame is up, for the desktop's task switchers.
    if (!m_icon_set) {
        m_icon_set = true;
        QTimer::singleShot(0, this, [this] { setWindowIcon(artwork::make_icon()); });
    }
    QPainter painter{this};
    painter.setRenderHint(QPainter::Antialiasing);
    // The background picture's disc reaches past the oval all round: within
    // the oval nothing beneath the disc ever shows, so the window's own colour
    // goes unpainted and the picture needs no oval clip. Its grey corners fall
    // outside the oval, where the desktop cuts the window away.
    artwork::paint_background_picture(painter, QRectF{pixels(layout::kBackground)});
    // Where the desktop cuts a window by its alpha rather than by a shape
    // (layout/oval_edge.h), everything outside the oval is wiped out, with a
    // soft edge.
    if (testAttribute(Qt::WA_TranslucentBackground)) {
        QPainterPath outside;
        outside.addRect(QRectF{rect()});
        outside.addEllipse(QRectF{rect()});
        painter.setCompositionMode(QPainter::CompositionMode_Clear);
        painter.fillPath(outside, Qt::black);
    }
}

} // namespace ui
