#pragma once
// Cell editing shared by the data grid and the flex grid. A grid edits only while its "allow
// update" switch is on (read-only grids such as the lookup window's never start an editor); the
// editor is a line edit whose text and selection the key filter reads and writes, and a key typed
// on a cell that is not being edited opens the editor with that key as its text.

#include <QModelIndex>
#include <QString>
#include <functional>

class QAbstractItemView;
class QKeyEvent;
class QLineEdit;
class QWidget;

namespace zelvo::grid {

class CellEditing {
public:
    // The grid's cell editing, when the widget is one of the program's grids.
    static CellEditing* of(QWidget* widget);

    bool AllowUpdate() const { return allowUpdate_; }
    void setAllowUpdate(bool on);
    // The open cell editor, nullptr when no cell is being edited.
    QLineEdit* cellEditor() const;
    bool EditActive() const { return cellEditor() != nullptr; }
    // The cell editor, opened on the current cell when none is open; nullptr when it may not open.
    QLineEdit* openCellEditor();
    // The text of the current cell as shown.
    QString currentCellText() const;

protected:
    // Writes an edited text into a cell; the default sets the model's edit role.
    using Commit = std::function<void(const QModelIndex& index, const QString& text)>;
    CellEditing(QAbstractItemView& view, Commit commit = {});
    virtual ~CellEditing() = default;

    // Whether an editor may open on the cell: updates allowed, and the cell editable.
    bool mayEdit(const QModelIndex& index) const;
    // What a grid adds to that: cells it never edits.
    virtual bool cellEditable(const QModelIndex&) const { return true; }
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
};

}  // namespace zelvo::grid
