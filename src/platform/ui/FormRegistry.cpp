/*
 * Makes default form instances on first request and tracks which forms are loaded, in what order
 * they were activated and which one is active. Changes of the active form are turned into calls of
 * the forms' activate and deactivate handlers. The tracking lists hold plain pointers, so a form
 * has to be reported as unloaded or destroyed before it goes away.
 */
#include "platform/ui/FormRegistry.h"

#include <QApplication>
#include <QWidget>

namespace zelvo::ui {

FormRegistry& forms()
{
    static FormRegistry registry;
    return registry;
}

void FormRegistry::registerForm(const QString& name, Factory factory) { factories_[name.toUpper()] = std::move(factory); }

bool FormRegistry::isRegistered(const QString& name) const { return factories_.contains(name.toUpper()); }

// peek compares the form's own Name(), so a factory has to make a form named as it was registered;
// otherwise the next call would make another one.
Form* FormRegistry::instance(const QString& name)
{
    if (Form* existing = peek(name))
        return existing;
    auto factory = factories_.find(name.toUpper());
    if (factory == factories_.end())
        return nullptr;
    std::unique_ptr<Form> made = (*factory)();
    Form* form = made.get();
    adoptDefault(std::move(made));
    return form;
}

Form* FormRegistry::peek(const QString& name) const
{
    for (const auto& form : defaults_) {
        if (form->Name().compare(name, Qt::CaseInsensitive) == 0)
            return form.get();
    }
    return nullptr;
}

// Only a form held in extras_ is destroyed here; a default instance is unloaded but kept.
void FormRegistry::release(Form& form)
{
    form.Unload();
    std::erase_if(extras_, [&](const std::unique_ptr<Form>& extra) { return extra.get() == &form; });
}

Form* FormRegistry::loadedForm(const QString& name) const
{
    for (Form* form : loaded_) {
        if (form->Name().compare(name, Qt::CaseInsensitive) == 0)
            return form;
    }
    return nullptr;
}

void FormRegistry::formLoaded(Form& form)
{
    if (!loaded_.contains(&form))
        loaded_.append(&form);
}

void FormRegistry::formUnloaded(Form& form)
{
    loaded_.removeAll(&form);
    activations_.removeAll(&form);
    if (active_ == &form)
        active_ = nullptr;
}

void FormRegistry::formActivated(Form& form)
{
    activations_.removeAll(&form);
    activations_.append(&form);
    if (active_ == &form)
        return;
    Form* previous = active_;
    active_ = &form;
    if (previous && previous->isLoaded())
        previous->onDeactivate();
    // The deactivate handler may have activated or unloaded forms. If active_ has moved on, this
    // form gets no onActivate, and testing the address first avoids touching a form that is gone.
    if (active_ == &form && form.isLoaded())
        form.onActivate();
}

void FormRegistry::formHidden(Form& form)
{
    if (active_ != &form)
        return;
    // Cleared first, so the handler already finds no active form.
    active_ = nullptr;
    form.onDeactivate();
}

void FormRegistry::handKeysOn(const Form& leaving, const QWidget* window)
{
    const QWidget* holder = QApplication::activeWindow();
    if (holder && holder != window)
        return;
    // The latest activation is tried first: with A, B, C in the list and C leaving, B comes first,
    // then A if B has no visible window.
    for (auto form = activations_.crbegin(); form != activations_.crend(); ++form) {
        QWidget* next = (*form)->window();
        if (*form != &leaving && next && next != window && next->isVisible()) {
            next->activateWindow();
            return;
        }
    }
}

void FormRegistry::formDestroyed(Form& form)
{
    formUnloaded(form);
}

void FormRegistry::reset()
{
    // Loops over a copy, because formUnloaded removes entries from loaded_.
    const QList<Form*> open = loaded_;
    for (Form* form : open)
        form->Unload(UnloadMode::AppQuit);
    loaded_.clear();
    active_ = nullptr;
    modalDepth_ = 0;
    extras_.clear();
    defaults_.clear();
    typeNames_.clear();
    // The unloaded windows go now, not at some later turn of an event loop.
    if (QCoreApplication::instance())
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void FormRegistry::adoptDefault(std::unique_ptr<Form> form) { defaults_.push_back(std::move(form)); }

}  // namespace zelvo::ui
