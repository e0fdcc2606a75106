#pragma once
// All forms of the program: the default instance of each form, found by name; extra instances;
// the Forms collection (loaded forms in load order, hidden ones too); the active form; and
// whether a modal window is open.

#include "platform/ui/Form.h"

#include <QList>
#include <QMap>

#include <functional>
#include <map>
#include <memory>
#include <typeindex>

namespace zelvo::ui {

class FormRegistry {
public:
    using Factory = std::function<std::unique_ptr<Form>()>;

    // Tells how to make the default instance of a form that is referred to by name. A later
    // registration replaces an earlier one (the form framework replaces plain fallbacks).
    void registerForm(const QString& name, Factory factory);
    bool isRegistered(const QString& name) const;

    // The default instance of a form type, made on first use (not loaded).
    template <typename T>
    T& instance()
    {
        auto known = typeNames_.find(std::type_index(typeid(T)));
        if (known != typeNames_.end()) {
            if (Form* existing = peek(known->second))
                return static_cast<T&>(*existing);
        }
        auto made = std::make_unique<T>();
        T& form = *made;
        typeNames_[std::type_index(typeid(T))] = form.Name();
        adoptDefault(std::move(made));
        return form;
    }
    // The default instance of a named form, made by its registered factory on first use;
    // nullptr when the name is unknown. Loads nothing.
    Form* instance(const QString& name);
    // The default instance of a named form when it exists; never makes or loads one.
    Form* peek(const QString& name) const;
    // An extra instance of a form type, kept until released.
    template <typename T, typename... Args>
    T& create(Args&&... args)
    {
        auto made = std::make_unique<T>(std::forward<Args>(args)...);
        T& form = *made;
        extras_.push_back(std::move(made));
        return form;
    }
    // Unloads and forgets an extra instance.
    void release(Form& form);

    // Loaded forms in load order.
    const QList<Form*>& loaded() const { return loaded_; }
    // A loaded form whose name is that (any case); nullptr when none is loaded.
    Form* loadedForm(const QString& name) const;
    Form* active() const { return active_; }
    bool modalWindowOpen() const { return modalDepth_ > 0; }

    // Called by the forms themselves.
    void formLoaded(Form& form);
    void formUnloaded(Form& form);
    void formActivated(Form& form);
    // A form hidden by code stops being the active one (its Deactivate runs).
    void formHidden(Form& form);
    void formDestroyed(Form& form);
    // The form's window is hiding or going: when it held the keys (or no window does), the
    // visible form that was active most recently before it takes them, as a desktop gives them
    // on from a closed window.
    void handKeysOn(const Form& leaving, const QWidget* window);
    void modalStarted() { ++modalDepth_; }
    void modalEnded() { --modalDepth_; }

    // Unloads every form and forgets every instance (for tests and shutdown).
    void reset();

private:
    void adoptDefault(std::unique_ptr<Form> form);

    // Declared first so that they outlive the forms, which leave the collection as they go.
    QList<Form*> loaded_;
    Form* active_ = nullptr;
    QList<Form*> activations_;  // loaded forms, the most recently activated last
    int modalDepth_ = 0;
    QMap<QString, Factory> factories_;  // keys in upper case
    std::map<std::type_index, QString> typeNames_;
    std::vector<std::unique_ptr<Form>> defaults_;
    std::vector<std::unique_ptr<Form>> extras_;
};

FormRegistry& forms();

}  // namespace zelvo::ui
