#include "platform/ui/TabControl.h"

#include <QStackedWidget>

namespace zelvo::ui {

TabControl::TabControl(QWidget* parent) : QTabWidget(parent) {}

void TabControl::adoptPage(QWidget* page, const QString& caption)
{
    addTab(page, caption);
}

bool TabControl::revealPageOf(QWidget* widget)
{
    if (!widget)
        return false;
    // Walk outwards: a page is a direct child of a tab control's stack.
    for (QWidget* child = widget; child && child->parentWidget(); child = child->parentWidget()) {
        auto* stack = qobject_cast<QStackedWidget*>(child->parentWidget());
        if (!stack)
            continue;
        if (auto* tabs = qobject_cast<TabControl*>(stack->parentWidget())) {
            const int page = tabs->indexOf(child);
            if (page >= 0 && tabs->currentIndex() != page)
                tabs->setCurrentIndex(page);
        }
    }
    return widget->isVisible();
}

}  // namespace zelvo::ui
