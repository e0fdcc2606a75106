#pragma once
// The parameter-window tests that start from the main menu: a window with the main menus over the
// company, closed after the test, and its items found by their captions.

#include "Parametri_ikkunatesti.h"
#include "Valikkoikkuna.h"

#include "platform/ui/MenuItem.h"

#include <gtest/gtest.h>

namespace zelvo::test {

class ParametriValikkotesti : public ParametriIkkunatesti {
protected:
    void TearDown() override
    {
        if (valikko.isLoaded())
            valikko.Unload();
        ParametriIkkunatesti::TearDown();
    }
    // The menu item of the caption; a test failure when there is none.
    ui::MenuItem* kohta(const QString& otsikko) const
    {
        for (ui::MenuItem* m : valikko.menus()) {
            if (m->Caption() == otsikko)
                return m;
        }
        ADD_FAILURE() << "no menu item " << otsikko.toStdString();
        return nullptr;
    }

    // Loaded by the test's set-up once the company is ready.
    Valikkoikkuna valikko;
};

}  // namespace zelvo::test
