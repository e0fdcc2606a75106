/*
 * Adds text editing to an item view through a delegate that it installs there. The delegate
 * creates the line edit, remembers it while it is open, and passes its text on to the commit
 * function or else to the model; CellEditing opens, reads and closes that same editor from code.
 * Whether a cell may be edited is decided by the grid's update switch, the model's flags and
 * cellEditable() together. What a cell shows can differ from the model's text, which is what the
 * editor starts from.
 */
#include "platform/grid/CellEditing.h"

#include "platform/grid/EditMask.h"

#include <QAbstractItemView>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QToolButton>

namespace zelvo::grid {

// Edits every cell as text in a line edit, and remembers the editor it opened; draws the cells of
// a column with a display of its own in that display, with what the grid adds to the drawing.
class CellEditing::Delegate : public QStyledItemDelegate {
public:
    Delegate(QObject* parent, const CellEditing& owner, Commit commit)
        : QStyledItemDelegate(parent), owner_(owner), commit_(std::move(commit))
    {
    }

    QLineEdit* editor() const { return editor_; }

    // Runs the same preparation as drawing does, so the result includes the column's display and
    // whatever decorateCell() changes in the text.
    QString shownText(const QModelIndex& index) const
    {
        QStyleOptionViewItem option;
        initStyleOption(&option, index);
        return option.text;
    }

    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        // The order matters: the base class fills in the model's text and style, the column's
        // display then replaces the text, and the grid's decoration comes last and sees both.
        QStyledItemDelegate::initStyleOption(option, index);
        if (const auto display = owner_.displays_.find(index.column()); display != owner_.displays_.end())
            option->text = display->second(index.data(Qt::DisplayRole));
        owner_.decorateCell(*option, index);
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // The base class prepares its own copy of the option through initStyleOption(), so
        // paintOverCell() gets the option as the view passed it, and draws on top of the finished
        // cell.
        QStyledItemDelegate::paint(painter, option, index);
        owner_.paintOverCell(*painter, option, index);
    }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override
    {
        auto* editor = new QLineEdit(parent);
        editor->setFrame(false);
        editor->setValidator(editMaskValidator(owner_.editMask(index), editor));
        editor_ = editor;
        // The button lies inside the line at its right end, so that the keys still go to the line.
        if (const std::function<void()> button = owner_.editorButton(index)) {
            auto* ellipsis = new QToolButton(editor);
            ellipsis->setText(QStringLiteral("..."));
            ellipsis->setFocusPolicy(Qt::NoFocus);
            ellipsis->setCursor(Qt::ArrowCursor);
            auto* layout = new QHBoxLayout(editor);
            layout->setContentsMargins(0, 0, 0, 0);
            layout->addStretch();
            layout->addWidget(ellipsis);
            // Keeps a long text from running under the button.
            editor->setTextMargins(0, 0, ellipsis->sizeHint().width(), 0);
            connect(ellipsis, &QToolButton::clicked, editor, button);
        }
        return editor;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        // Takes the model's text, not the column's display, so that committing an unchanged editor
        // does not write the formatted text back.
        if (auto* line = qobject_cast<QLineEdit*>(editor))
            line->setText(index.data(Qt::DisplayRole).toString());
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        auto* line = qobject_cast<QLineEdit*>(editor);
        if (!line)
            return;
        // With a commit function the model is not written here; storing the text is then up to
        // that function.
        if (commit_)
            commit_(index, line->text());
        else
            model->setData(index, line->text(), Qt::EditRole);
    }
    void destroyEditor(QWidget* editor, const QModelIndex& index) const override
    {
        // The base class deletes the editor only later, from the event loop. Clearing the pointer
        // now makes editor() report at once that none is open. An editor opened in the meantime is
        // left alone.
        if (editor == editor_)
            editor_ = nullptr;
        QStyledItemDelegate::destroyEditor(editor, index);
    }

private:
    const CellEditing& owner_;
    Commit commit_;
    mutable QPointer<QLineEdit> editor_;
};

// The view must already be constructed, since it is called here. It becomes the delegate's parent
// and deletes it, as setItemDelegate() takes no ownership. The delegate only stores the reference
// to this object, which is still under construction.
CellEditing::CellEditing(QAbstractItemView& view, Commit commit)
    : view_(view), delegate_(new Delegate(&view, *this, std::move(commit)))
{
    view_.setItemDelegate(delegate_);
    setAllowUpdate(false);
}

CellEditing* CellEditing::of(QWidget* widget) { return dynamic_cast<CellEditing*>(widget); }

void CellEditing::setAllowUpdate(bool on)
{
    allowUpdate_ = on;
    view_.setEditTriggers(on ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                             : QAbstractItemView::NoEditTriggers);
}

QLineEdit* CellEditing::cellEditor() const
{
    return delegate_->editor();
}

bool CellEditing::Update()
{
    QLineEdit* editor = cellEditor();
    if (!editor)
        return false;
    // The commit must come first, because closing gives up the editor that holds the text. The
    // view answers these signals by calling setModelData() and then destroyEditor(). False means
    // that no editor was open.
    emit delegate_->commitData(editor);
    emit delegate_->closeEditor(editor, QAbstractItemDelegate::NoHint);
    return true;
}

QString CellEditing::currentCellText() const
{
    if (QLineEdit* editor = cellEditor())
        return editor->text();
    return view_.currentIndex().data(Qt::DisplayRole).toString();
}

QLineEdit* CellEditing::openCellEditor()
{
    // The view's edit() opens an editor whatever the edit triggers say, so mayEdit() has to be
    // asked here.
    if (!EditActive() && mayEdit(view_.currentIndex()))
        view_.edit(view_.currentIndex());
    return cellEditor();
}

void CellEditing::setColumnDisplay(int column, CellDisplay display)
{
    // An empty function removes the column's display, and the cells show the model's text again.
    if (display)
        displays_[column] = std::move(display);
    else
        displays_.erase(column);
    view_.viewport()->update();
}

QString CellEditing::shownText(const QModelIndex& index) const
{
    return delegate_->shownText(index);
}

bool CellEditing::mayEdit(const QModelIndex& index) const
{
    return allowUpdate_ && index.isValid() && index.flags().testFlag(Qt::ItemIsEditable) && cellEditable(index);
}

bool CellEditing::typeIntoNewEditor(const QKeyEvent& event)
{
    const QString text = event.text();
    // Enter, Tab and Escape bring no printable character and Ctrl+C is a command, so such keys are
    // left to the caller, as is any key while an editor is open.
    if (!allowUpdate_ || EditActive() || text.isEmpty() || !text.at(0).isPrint()
        || (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return false;
    QLineEdit* editor = openCellEditor();
    if (!editor)
        return false;
    // Through the editor's mask: a key it refuses leaves the cell's text as it was.
    editor->selectAll();
    // insert() replaces the selected old text and is checked by the validator, which setText()
    // would bypass. The key counts as used even when it was refused, and the editor stays open.
    editor->insert(text);
    return true;
}

}  // namespace zelvo::grid
