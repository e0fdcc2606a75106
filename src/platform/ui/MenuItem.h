#pragma once
// A menu item of a form: an entry of the form's menu bar, of a submenu, or of a hidden menu that
// the form pops up at the pointer. Items keep their name and control-array index; an item with
// items under it is a submenu head. A click (or the opening of a head) reaches Form::onMenuClick.

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QPointer>
#include <QString>

#include <vector>

namespace zelvo::ui {

class Form;
class FormMenus;

class MenuItem {
public:
    MenuItem(Form& form, const QString& name, int index, MenuItem* parent);
    ~MenuItem();
    MenuItem(const MenuItem&) = delete;
    MenuItem& operator=(const MenuItem&) = delete;

    Form& form() const { return form_; }
    const QString& Name() const { return name_; }
    int Index() const { return index_; }
    MenuItem* parent() const { return parent_; }
    const std::vector<MenuItem*>& items() const { return items_; }
    bool isHead() const { return !items_.empty(); }
    QString Tag;

    QString Caption() const { return caption_; }
    void setCaption(const QString& caption);
    bool Visible() const { return visible_; }
    void setVisible(bool visible);
    bool Enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool Checked() const { return checked_; }
    void setChecked(bool checked);
    QKeySequence Shortcut() const { return shortcut_; }
    void setShortcut(const QKeySequence& shortcut);

    // Acts as the user's click: nothing when the item or one above it is hidden or disabled.
    void trigger();

    // The Qt action that shows the item; a head's action carries its submenu.
    QAction* action() const { return action_; }
    QMenu* submenu() const { return submenu_; }

private:
    friend class FormMenus;
    // Puts `item` under this one, after `after` (at the end when nullptr).
    void insertItem(MenuItem& item, MenuItem* after);
    void removeItem(MenuItem& item);
    void apply();

    Form& form_;
    QString name_;
    int index_;
    MenuItem* parent_;
    std::vector<MenuItem*> items_;
    QString caption_;
    bool visible_ = true;
    bool enabled_ = true;
    bool checked_ = false;
    QKeySequence shortcut_;
    QPointer<QAction> action_;
    QPointer<QMenu> submenu_;
};

}  // namespace zelvo::ui
