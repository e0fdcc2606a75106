#pragma once
// Test forms for the notice-line routines and their users: a form with a notice label along its
// bottom and a text box, and one without a label. Shown and activated for real (offscreen).

#include "platform/ui/Form.h"
#include "platform/ui/FormRegistry.h"

#include <QApplication>

namespace zelvo::test {

class NoticeForm : public ui::Form {
public:
    explicit NoticeForm(const QString& name, bool withLabel = true) : Form(name), withLabel_(withLabel)
    {
        hookUse = {false, false, false, false};
    }

    ui::Control* notice() const { return control("Huomautusteksti"); }
    ui::Control* field() const { return control("Kentta"); }

protected:
    void build() override
    {
        window()->resize(400, 200);  // 6000 × 3000 twips inside
        addControl(ui::ControlKind::TextBox, "Kentta").Move(150, 150, 3000, 300);
        if (withLabel_)
            addControl(ui::ControlKind::Label, "Huomautusteksti").Move(0, 2700, 6000, 255);
    }

private:
    bool withLabel_;
};

inline void activate(ui::Form& form)
{
    form.Show();
    QApplication::setActiveWindow(form.window());
    for (int pass = 0; pass < 100 && !form.window()->isActiveWindow(); ++pass)
        QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

}  // namespace zelvo::test
