#include "platform/ui/MenuItem.h"

#include "platform/ui/Form.h"

#include <QAction>
#include <QMenu>

#include <algorithm>

namespace zelvo::ui {

MenuItem::MenuItem(Form& form, const QString& name, int index, MenuItem* parent)
    : form_(form), name_(name), index_(index), parent_(parent)
{
}

MenuItem::~MenuItem() = default;

void MenuItem::setCaption(const QString& caption)
{
    caption_ = caption;
    apply();
}

void MenuItem::setVisible(bool visible)
{
    visible_ = visible;
    apply();
    if (!parent_)
        form_.menusChanged();
}

void MenuItem::setEnabled(bool enabled)
{
    enabled_ = enabled;
    apply();
}

void MenuItem::setChecked(bool checked)
{
    checked_ = checked;
    apply();
}

void MenuItem::setShortcut(const QKeySequence& shortcut)
{
    shortcut_ = shortcut;
    apply();
}

void MenuItem::trigger()
{
    for (const MenuItem* item = this; item; item = item->parent_) {
        if (!item->visible_ || !item->enabled_)
            return;
    }
    form_.onMenuClick(*this);
}

void MenuItem::insertItem(MenuItem& item, MenuItem* after)
{
    auto place = items_.end();
    if (after) {
        place = std::find(items_.begin(), items_.end(), after);
        if (place != items_.end())
            ++place;
    }
    items_.insert(place, &item);
}

void MenuItem::removeItem(MenuItem& item) { std::erase(items_, &item); }

void MenuItem::apply()
{
    if (!action_)
        return;
    action_->setText(caption_);
    action_->setSeparator(caption_ == QLatin1String("-"));
    action_->setVisible(visible_);
    action_->setEnabled(enabled_);
    // A submenu follows its window's enabled state, and hands it to its head: a head disabled
    // here stays disabled when the window is enabled again.
    if (submenu_)
        submenu_->setEnabled(enabled_);
    action_->setCheckable(checked_);
    action_->setChecked(checked_);
    action_->setShortcut(shortcut_);
}

}  // namespace zelvo::ui
