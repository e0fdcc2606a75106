#pragma once
// Cell editing shared by the data grid and the flex grid. A grid edits only while its "allow
// update" switch is on (read-only grids such as the lookup window's never start an editor); the
// editor is a line edit whose text and selection the key filter reads and writes, and a key typed
// on a cell that is not being edited opens the editor with that key as its text. The grid's one
// delegate both draws and edits every cell: a column shown in a format of its own says so with
// setColumnDisplay, and a grid that draws its cells in a way of its own or gives an editor a
// button does so in the hooks below, never with a delegate of its own (whose editor the key filter
// would not see).

#include <QModelIndex>
#include <QString>
#include <functional>
#include <map>

class QAbstractItemView;
class QKeyEvent;
class QLineEdit;
class QPainter;
class QStyleOptionViewItem;
class QWidget;

namespace zelvo::grid {

// The text a cell shows for its value; its editor still gets the value's own text.
using CellDisplay = std::function<QString(const QVariant& value)>;

class CellEditing {
public:
    // The grid's cell editing, when the widget is one of the program's grids.
    static CellEditing* of(QWidget* widget);

    bool AllowUpdate() const { return allowUpdate_; }
    void setAllowUpdate(bool on);
    // The open cell editor, nullptr when no cell is being edited.
    QLineEdit* cellEditor() const;
    bool EditActive() const { return cellEditor() != nullptr; }
    // Writes a pending cell edit into its cell and closes the editor, as Enter in the editor does;
    // false when no cell is being edited.
    bool Update();
    // The cell editor, opened on the current cell when none is open; nullptr when it may not open.
    QLineEdit* openCellEditor();
    // The text of the current cell as shown.
    QString currentCellText() const;
    // The cells of the column show their values so.
    void setColumnDisplay(int column, CellDisplay display);
    // The text the cell shows (in its column's display, when it has one).
    QString shownText(const QModelIndex& index) const;

protected:
    // Writes an edited text into a cell; the default sets the model's edit role.
    using Commit = std::function<void(const QModelIndex& index, const QString& text)>;
    CellEditing(QAbstractItemView& view, Commit commit = {});
    virtual ~CellEditing() = default;

    // Whether an editor may open on the cell: updates allowed, and the cell editable.
    bool mayEdit(const QModelIndex& index) const;
    // What a grid adds to that: cells it never edits.
    virtual bool cellEditable(const QModelIndex&) const { return true; }
    // What a grid adds to the drawing of a cell (its text already in its column's display).
    virtual void decorateCell(QStyleOptionViewItem&, const QModelIndex&) const {}
    // What a grid draws over a cell once its text is drawn (a picture, a line).
    virtual void paintOverCell(QPainter&, const QStyleOptionViewItem&, const QModelIndex&) const {}
    // The click of a "..." button beside the cell's editor; empty for an editor without one.
    virtual std::function<void()> editorButton(const QModelIndex&) const { return {}; }
    // The edit mask of the cell's editor (EditMask.h); empty lets anything be typed.
    virtual QString editMask(const QModelIndex&) const { return {}; }
    // A printable key on a cell not being edited opens its editor with the key as the text; true
    // when the key was used so.
    bool typeIntoNewEditor(const QKeyEvent& event);

private:
    class Delegate;
    QAbstractItemView& view_;
    Delegate* delegate_;
    bool allowUpdate_ = false;
    std::map<int, CellDisplay> displays_;
};

}  // namespace zelvo::grid
