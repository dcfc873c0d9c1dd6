/*
 * Builds the tree of nodes a screen reader walks over the game window. Qt asks the installed
 * factory for a node when one is first needed for a widget, and the factory picks it by class
 * name. The window's node puts a single board node, with no widget behind it, where the cells
 * stand among its children. The board reaches its cells through the window, and a cell reaches the
 * board through the window's node, so both directions have to agree. Game state is not copied
 * here: status, reasons and availability are read from the widgets at each request.
 */
#include "ui/accessibility.h"

#include "layout/texts.h"
#include "ui/announcer.h"
#include "ui/board_cell.h"
#include "ui/game_window.h"
#include "ui/picture_button.h"
#include "ui/text.h"

#include <QAccessibleWidget>
#include <QLocale>

namespace ui {

namespace {

// The cast is unchecked: the widget's top-level window has to be a GameWindow.
GameWindow* window_of(const QWidget* widget) {
    return static_cast<GameWindow*>(widget->window());
}

// The nine cells as one grid of three rows and three columns, which tools read
// through its table interface. Its role is a panel's, not a table's: a screen
// reader reads a whole row of a table on every move up or down, and a player
// would hear three cells for the one they moved to. Each cell's name holds its
// place. Not a widget of its own: the cells stay children of the window, where
// the layout puts them.
class BoardAccessible final : public QAccessibleInterface, public QAccessibleTableInterface {
public:
    // The parent is the window's node, which deletes the board in its own destructor, so the
    // pointer stays good for the board's whole life.
    BoardAccessible(GameWindow* window, QAccessibleInterface* parent) : m_window{window}, m_parent{parent} {}

    bool isValid() const override { return true; }
    // With no object to find the board by, it has to be registered by hand and reached by its id.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_parent->window(); }
    QAccessibleInterface* parent() const override { return m_parent; }
    QAccessibleInterface* child(int index) const override {
        return index >= 0 && index < 9 ? cell(index) : nullptr;
    }
    int childCount() const override { return 9; }
    // Matches by the widget behind the node, so any node whose object is not one of the nine cells
    // gives -1. The child is dereferenced and must not be null.
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (int index = 0; index < 9; ++index) {
            if (child->object() == m_window->cells()[static_cast<std::size_t>(index)])
                return index;
        }
        return -1;
    }
    // The point is in screen coordinates, as the cells' rectangles are. A point in a gap between
    // cells belongs to no cell and gives null, though it may lie inside the board's own rectangle.
    QAccessibleInterface* childAt(int x, int y) const override {
        for (int index = 0; index < 9; ++index) {
            if (cell(index)->rect().contains(x, y))
                return cell(index);
        }
        return nullptr;
    }
    QAccessibleInterface* focusChild() const override {
        for (int index = 0; index < 9; ++index) {
            if (m_window->cells()[static_cast<std::size_t>(index)]->hasFocus())
                return cell(index);
        }
        return nullptr;
    }
    // Where the game stands, whose turn it is and the person's mark: read on demand.
    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name)
            return text_of(layout::kBoardName);
        if (kind == QAccessible::Description)
            return m_window->board_status();
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        // Starts as a null rectangle, which a union ignores; the result therefore spans the cells
        // alone and is not stretched to the screen's origin.
        QRect united;
        for (int index = 0; index < 9; ++index)
            united |= cell(index)->rect();
        return united;
    }
    QAccessible::Role role() const override { return QAccessible::Pane; }
    QAccessible::State state() const override { return {}; }
    void* interface_cast(QAccessible::InterfaceType type) override {
        // The table interface is a second base at its own address, and the caller casts the void
        // pointer straight back to it. The cast to that base must come first; a bare "this" would
        // point at the wrong part of the object.
        return type == QAccessible::TableInterface ? static_cast<QAccessibleTableInterface*>(this) : nullptr;
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override {
        // Cells are numbered row by row: row 1, column 2 is 3 * 1 + 2 = cell 5. The bounds are
        // checked on both numbers, since row 0, column 3 would otherwise pass for cell 3.
        return row >= 0 && row < 3 && column >= 0 && column < 3 ? cell(3 * row + column) : nullptr;
    }
    // The board has no notion of selection: counts are zero, lists are empty, and requests to
    // select or unselect are refused with false.
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QString columnDescription(int) const override { return {}; }
    QString rowDescription(int) const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return 3; }
    int rowCount() const override { return 3; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    // Qt makes the node on the first request and hands out the same one afterwards; it stays Qt's,
    // so callers must not delete it. The index is not checked here: callers pass 0 to 8.
    QAccessibleInterface* cell(int index) const {
        return QAccessible::queryAccessibleInterface(m_window->cells()[static_cast<std::size_t>(index)]);
    }

    GameWindow* m_window;
    QAccessibleInterface* m_parent;
};

// The window with the board in the cells' place among its children.
class WindowAccessible final : public QAccessibleWidget {
public:
    // The board gets "this" while the window's node is still being built, which works because its
    // constructor just stores the pointer. Registering hands the board to Qt, and the id is what
    // is kept.
    explicit WindowAccessible(GameWindow* window)
        : QAccessibleWidget{window, QAccessible::Window}, m_board{QAccessible::registerAccessibleInterface(
                                                              new BoardAccessible{window, this})} {}
    // Qt drops a widget's node when the widget dies, but the board has no widget, so it must be
    // deleted here or it would outlive the window it points to.
    ~WindowAccessible() override { QAccessible::deleteAccessibleInterface(m_board); }

    QAccessibleInterface* board() const { return QAccessible::accessibleInterface(m_board); }

    // Counts the list with the board folded in, not the base's: nine cells and four other widgets
    // would make 5 children, not 13.
    int childCount() const override { return static_cast<int>(children().size()); }
    QAccessibleInterface* child(int index) const override {
        const auto all = children();
        return index >= 0 && index < all.size() ? all[index] : nullptr;
    }
    // A cell gives -1 here, as it is the board's child and not the window's. The const_cast is for
    // the list's element type alone; nothing is changed.
    int indexOfChild(const QAccessibleInterface* child) const override {
        return static_cast<int>(children().indexOf(const_cast<QAccessibleInterface*>(child)));
    }
    // A point over a cell answers with the board, because a cell is not a direct child in this
    // tree. The caller goes on from there with the board's own childAt.
    QAccessibleInterface* childAt(int x, int y) const override {
        QAccessibleInterface* found = QAccessibleWidget::childAt(x, y);
        return found && is_cell(found) ? board() : found;
    }

private:
    // A node without an object, such as the board, casts to null and so does not count as a cell.
    static bool is_cell(const QAccessibleInterface* child) {
        return qobject_cast<const BoardCell*>(child->object()) != nullptr;
    }

    // The first cell met puts the board in the list and the later ones find it already there:
    // label, cell 0 to cell 8, button becomes label, board, button. The calls must name
    // QAccessibleWidget: the overrides of childCount and child call this method, and unqualified
    // calls would recurse without end.
    QList<QAccessibleInterface*> children() const {
        QList<QAccessibleInterface*> all;
        for (int index = 0; index < QAccessibleWidget::childCount(); ++index) {
            QAccessibleInterface* child = QAccessibleWidget::child(index);
            if (!is_cell(child))
                all << child;
            else if (!all.contains(board()))
                all << board();
        }
        return all;
    }

    QAccessible::Id m_board;
};

// A cell of the board's table: named by its place and mark, pressed by its
// Press action, unavailable while a press would not be played, and saying
// why. Nothing inside it: cell 0's oval outline is only a picture.
class CellAccessible final : public QAccessibleWidget, public QAccessibleTableCellInterface {
public:
    explicit CellAccessible(BoardCell* cell) : QAccessibleWidget{cell, QAccessible::Cell} {}

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        // Replaces the base's answer: what counts is whether a press would be played, not whether
        // the widget is enabled.
        state.disabled = !cell()->is_playable();
        return state;
    }

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Description)
            return cell()->reason();
        return QAccessibleWidget::text(kind);
    }

    // The widget's own parent is the window. Without this override a reader going up from a cell
    // would skip the board that lists it as a child.
    QAccessibleInterface* parent() const override { return table(); }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QStringList actionNames() const override { return {pressAction(), setFocusAction()}; }
    // Press goes through the cell's own click; taking the focus is left to the base.
    void doAction(const QString& action) override {
        if (action == pressAction())
            cell()->click();
        else
            QAccessibleWidget::doAction(action);
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableCellInterface)
            return static_cast<QAccessibleTableCellInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    // The inverse of the board's cellAt: cell 5 is column 5 % 3 = 2, row 5 / 3 = 1.
    int columnIndex() const override { return index() % 3; }
    int rowIndex() const override { return index() / 3; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override {
        // The unchecked cast relies on the factory below having made the window's node.
        return static_cast<WindowAccessible*>(QAccessible::queryAccessibleInterface(window_of(cell())))
            ->board();
    }

private:
    BoardCell* cell() const { return static_cast<BoardCell*>(widget()); }
    int index() const {
        const auto& cells = window_of(cell())->cells();
        // A cell missing from the window's list would come out as the list's length, so each
        // BoardCell has to be one of the window's cells.
        return static_cast<int>(std::find(cells.begin(), cells.end(), cell()) - cells.begin());
    }
};

// A button: unavailable, it still takes the focus, and its Press does nothing.
class ButtonAccessible final : public QAccessibleWidget {
public:
    explicit ButtonAccessible(PictureButton* button) : QAccessibleWidget{button, QAccessible::Button} {}

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        // Availability is the button's own state, set apart from Qt's enabled flag, which the base
        // would report.
        state.disabled = !button()->is_available();
        state.pressed = button()->isDown();
        return state;
    }

    QStringList actionNames() const override {
        return QStringList{pressAction()} << QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (action == pressAction())
            button()->press();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    PictureButton* button() const { return static_cast<PictureButton*>(widget()); }
};

// The announcer: a status bar, never on screen, holding what was last said.
class AnnouncerAccessible final : public QAccessibleWidget {
public:
    explicit AnnouncerAccessible(Announcer* announcer)
        : QAccessibleWidget{announcer, QAccessible::StatusBar} {}

    // The children are the announcements still kept, not widgets. Indexes shift: when the oldest
    // is dropped, what was child 1 becomes child 0.
    int childCount() const override { return static_cast<int>(announcer()->announcements().size()); }
    QAccessibleInterface* child(int index) const override {
        const auto all = announcer()->announcements();
        return index >= 0 && index < all.size() ? all[index] : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return static_cast<int>(
            announcer()->announcements().indexOf(const_cast<QAccessibleInterface*>(child)));
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

private:
    Announcer* announcer() const { return static_cast<Announcer*>(widget()); }
};

// Compares with the full name from the meta-object, namespace included, which is the form Qt
// passes to the factory.
template <typename Widget>
bool is(const QString& class_name) {
    return class_name == QLatin1String(Widget::staticMetaObject.className());
}

} // namespace

// Must run before anything asks for the window's nodes: Qt keeps the first node made for an
// object, so one made without this factory would stay, and the cast in CellAccessible::table would
// then be wrong.
void install_accessibility() {
    // Every text is Chinese: a screen reader that asks the application for its
    // language hears so, whatever the locale the game runs in.
    QLocale::setDefault(QLocale{QLocale::Chinese, QLocale::China});
    QAccessible::installFactory([](const QString& class_name, QObject* object) -> QAccessibleInterface* {
        // Qt also asks about objects that are not widgets, and the cast below would be invalid for
        // them.
        if (!object->isWidgetType())
            return nullptr;
        auto* widget = static_cast<QWidget*>(object);
        if (is<BoardCell>(class_name))
            return new CellAccessible{static_cast<BoardCell*>(widget)};
        if (is<PictureButton>(class_name))
            return new ButtonAccessible{static_cast<PictureButton*>(widget)};
        if (is<GameWindow>(class_name))
            return new WindowAccessible{static_cast<GameWindow*>(widget)};
        if (is<Announcer>(class_name))
            return new AnnouncerAccessible{static_cast<Announcer*>(widget)};
        // Null leaves the object to Qt, which goes on to the base class's name and its own
        // factories, so other widgets keep their standard nodes.
        return nullptr;
    });
}

} // namespace ui
