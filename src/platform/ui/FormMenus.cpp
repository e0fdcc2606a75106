/*
 * Builds a form's menus from Qt actions and keeps its own list of items beside them. A new item,
 * designed or loaded as an array element, joins items_ and then goes through place, which makes
 * its action and hangs it in the bar or in its parent's submenu. Choosing an action or opening a
 * submenu comes back through clicked to the form. Adding or unloading a top item ends in
 * layoutBar, which sizes the bar and tells the form its height.
 */
#include "platform/ui/FormMenus.h"

#include "platform/ui/CanvasBox.h"
#include "platform/ui/Form.h"
#include "platform/ui/MenuItem.h"
#include "platform/ui/UiServices.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QMenuBar>

#include <algorithm>

namespace zelvo::ui {

namespace {

bool sameItem(const MenuItem& item, const QString& name, int index)
{
    return item.Index() == index && item.Name().compare(name, Qt::CaseInsensitive) == 0;
}

}  // namespace

FormMenus::FormMenus(Form& form, CanvasBox& window) : form_(form), window_(&window) {}

// Defined here because the header only forward-declares MenuItem, and unique_ptr needs the
// complete type to delete it.
FormMenus::~FormMenus() = default;

MenuItem& FormMenus::add(const QString& name, int index, const QString& caption, MenuItem* parent)
{
    items_.push_back(std::make_unique<MenuItem>(form_, name, index, parent));
    MenuItem& item = *items_.back();
    item.caption_ = caption;
    place(item, nullptr);
    return item;
}

// A parent must have been placed before its children, since its action takes the submenu. A null
// `after` appends the item.
void FormMenus::place(MenuItem& item, MenuItem* after)
{
    if (!window_)
        return;
    QWidget* host = nullptr;
    if (MenuItem* parent = item.parent_) {
        if (!parent->submenu_) {
            parent->submenu_ = new QMenu(window_);
            parent->action_->setMenu(parent->submenu_.data());
            // Opening a submenu is the click of its head.
            QObject::connect(parent->submenu_.data(), &QMenu::aboutToShow, &connections_,
                             [this, parent] { clicked(*parent); });
            parent->apply();
        }
        parent->insertItem(item, after);
        host = parent->submenu_;
    } else {
        if (!bar_) {
            bar_ = new QMenuBar(window_);
            bar_->setNativeMenuBar(false);
        }
        host = bar_;
    }
    item.action_ = new QAction(window_);
    // The lambda keeps a reference to the item; it stays valid while items_ grows because the
    // vector holds pointers to separately allocated items.
    QObject::connect(item.action_.data(), &QAction::triggered, &connections_, [this, &item] { clicked(item); });
    // Qt inserts before an action, so the one following `after` is looked up. With actions A, B, C
    // and `after` at A, this becomes B; with `after` at C it stays null and Qt appends.
    QAction* before = nullptr;
    if (after && after->action_) {
        const QList<QAction*> actions = host->actions();
        const qsizetype at = actions.indexOf(after->action_.data());
        if (at >= 0 && at + 1 < actions.size())
            before = actions[at + 1];
    }
    host->insertAction(before, item.action_);
    item.apply();
    if (!item.parent_)
        layoutBar();
}

void FormMenus::clicked(MenuItem& item) { form_.onMenuClick(item); }

MenuItem* FormMenus::find(const QString& name, int index) const
{
    for (const auto& item : items_) {
        if (sameItem(*item, name, index))
            return item.get();
    }
    return nullptr;
}

std::vector<MenuItem*> FormMenus::items() const
{
    std::vector<MenuItem*> all;
    for (const auto& item : items_)
        all.push_back(item.get());
    return all;
}

// An element that exists already is returned unchanged; without an element 0 to copy, the result
// is null.
MenuItem* FormMenus::loadElement(const QString& name, int index)
{
    if (MenuItem* existing = find(name, index))
        return existing;
    MenuItem* first = find(name, 0);
    if (!first)
        return nullptr;
    // The new element goes after the array's last element among its siblings.
    MenuItem* last = first;
    const std::vector<MenuItem*>* siblings = nullptr;
    std::vector<MenuItem*> topItems;
    if (first->parent_) {
        siblings = &first->parent_->items_;
    } else {
        for (const auto& item : items_) {
            if (!item->parent_)
                topItems.push_back(item.get());
        }
        siblings = &topItems;
    }
    // Last means latest in the list, not highest index: a top-level array that loads 5 and then 2
    // stands as 0, 5, 2.
    for (MenuItem* sibling : *siblings) {
        if (sibling->Name().compare(name, Qt::CaseInsensitive) == 0)
            last = sibling;
    }
    items_.push_back(std::make_unique<MenuItem>(form_, first->Name(), index, first->parent_));
    MenuItem& element = *items_.back();
    element.caption_ = first->caption_;
    element.enabled_ = first->enabled_;
    element.visible_ = first->visible_;
    element.Tag = first->Tag;
    place(element, last);
    return &element;
}

void FormMenus::unloadElement(const QString& name, int index)
{
    if (index == 0)
        return;  // element 0 is part of the design
    auto found = std::find_if(items_.begin(), items_.end(),
                              [&](const std::unique_ptr<MenuItem>& item) { return sameItem(*item, name, index); });
    if (found == items_.end() || (*found)->isHead())
        return;
    MenuItem& item = **found;
    if (item.parent_)
        item.parent_->removeItem(item);
    // The action goes first, since its handler refers to the item that the erase destroys.
    delete item.action_.data();
    // Read before the erase, after which item dangles.
    const bool top = !item.parent_;
    items_.erase(found);
    if (top)
        layoutBar();
}

// Gives -1 when no item has the name. Gaps don't matter: indexes 0, 2 and 5 give 5.
int FormMenus::ubound(const QString& name) const
{
    int highest = -1;
    for (const auto& item : items_) {
        if (item->Name().compare(name, Qt::CaseInsensitive) == 0)
            highest = std::max(highest, item->Index());
    }
    return highest;
}

void FormMenus::popup(MenuItem& head)
{
    if (!head.submenu_)
        return;
    uiServices().runPopupMenu(*head.submenu_, QCursor::pos());
}

// With no visible top item the bar is hidden and the form gets 0 as its client top. Until a first
// top item has made the bar, the form is told nothing.
void FormMenus::layoutBar()
{
    if (!window_ || !bar_)
        return;
    const bool shown = std::any_of(items_.begin(), items_.end(),
                                   [](const std::unique_ptr<MenuItem>& item) { return !item->parent_ && item->visible_; });
    bar_->setVisible(shown);
    const int height = shown ? bar_->sizeHint().height() : 0;
    bar_->setGeometry(0, 0, window_->width(), height);
    form_.clientTopChanged(height);
}

}  // namespace zelvo::ui
