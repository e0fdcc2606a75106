#pragma once
// The menus of one loaded form: its menu bar (shown while one of its top items is visible, above
// the form's client area) and the items under it, in their design order.

#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>
#include <vector>

class QMenuBar;
class QWidget;

namespace zelvo::ui {

class CanvasBox;
class Form;
class MenuItem;

class FormMenus {
public:
    FormMenus(Form& form, CanvasBox& window);
    ~FormMenus();
    FormMenus(const FormMenus&) = delete;
    FormMenus& operator=(const FormMenus&) = delete;

    // A new item at the end of its parent's items (of the menu bar when parent is nullptr).
    MenuItem& add(const QString& name, int index, const QString& caption, MenuItem* parent);
    MenuItem* find(const QString& name, int index) const;
    std::vector<MenuItem*> items() const;
    // Element `index` of an array, a copy of element 0 placed after the array's last element.
    MenuItem* loadElement(const QString& name, int index);
    void unloadElement(const QString& name, int index);
    int ubound(const QString& name) const;

    // Pops the head's items up at the pointer; returns once the user chose or dismissed.
    void popup(MenuItem& head);

    // The window was resized, or an item's visibility changed: the bar follows.
    void layoutBar();

private:
    friend class MenuItem;
    void place(MenuItem& item, MenuItem* after);
    void clicked(MenuItem& item);

    Form& form_;
    QPointer<CanvasBox> window_;
    QPointer<QMenuBar> bar_;
    std::vector<std::unique_ptr<MenuItem>> items_;
    // Connections of the items' actions end with this object.
    QObject connections_;
};

}  // namespace zelvo::ui
