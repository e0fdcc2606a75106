#pragma once
// The backup windows' tests: the company of VarmistusTesti, the program's end recorded instead of
// ending the test, and the windows forgotten after each test.

#include "VarmistusTesti.h"

#include "database/lopetus.h"
#include "platform/ui/Form.h"
#include "platform/ui/FormRegistry.h"

#include <QList>

namespace zelvo::test {

class IkkunaTesti : public VarmistusTesti {
protected:
    void SetUp() override
    {
        VarmistusTesti::SetUp();
        OhjelmanPäättymisKoukku = [this](const OhjelmanPäättyminen& p) { päättymiset.append(p); };
    }
    void TearDown() override
    {
        ui::forms().reset();
        OhjelmanPäättymisKoukku = nullptr;
        VarmistusTesti::TearDown();
    }
    // What the user does in the next modal window, given the form.
    template <typename F, typename Toimi>
    void ikkunassa(F& form, Toimi toimi)
    {
        ui.modalActions.push_back([&form, toimi](QWidget&) mutable { toimi(form); });
    }
    QStringList tekstit() const
    {
        QStringList kaikki;
        for (const auto& viesti : ui.shown)
            kaikki += viesti.text;
        return kaikki;
    }

    QList<OhjelmanPäättyminen> päättymiset;
};

}  // namespace zelvo::test
