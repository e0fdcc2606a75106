#include "platform/ui/ComboLineClick.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QMouseEvent>

namespace zelvo::ui {

namespace {

// Watches the list's viewport: a press and release of the left button on one line choose it. A
// release without its press in the list (the press that opened the list) is left to Qt.
class LineClick : public QObject {
public:
    explicit LineClick(QComboBox& combo) : QObject(&combo), combo_(combo) {}

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonRelease)
            return false;
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton)
            return false;
        const QModelIndex line = combo_.view()->indexAt(mouse->position().toPoint());
        if (event->type() == QEvent::MouseButtonPress) {
            pressed_ = line;
            return false;
        }
        const bool chosen = line.isValid() && line == pressed_ && (line.flags() & Qt::ItemIsEnabled);
        pressed_ = QPersistentModelIndex();
        if (!chosen)
            return false;
        combo_.hidePopup();
        combo_.setCurrentIndex(line.row());
        emit combo_.activated(line.row());
        return true;
    }

private:
    QComboBox& combo_;
    QPersistentModelIndex pressed_;
};

}  // namespace

void takeClickedLinesAtOnce(QComboBox& combo)
{
    combo.view()->viewport()->installEventFilter(new LineClick(combo));
}

}  // namespace zelvo::ui
