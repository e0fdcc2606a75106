#pragma once
// What the tests that walk every window of the menus share: the company with every switch that
// adds fields to the windows, and the fields a user can type into.

#include "aloitus_kehys.h"

#include "forms/tekstikontrolli.h"
#include "platform/ui/Control.h"
#include "platform/ui/Form.h"

#include <QWidget>

namespace zelvo::test {

// A text control shown and usable as the user sees it: inside a hidden or disabled frame it is
// neither.
inline bool kirjoitettava(const ui::Control& kontrolli)
{
    const QWidget* kenttä = kontrolli.widget();
    return OnkoTekstikontrolli(&kontrolli) && kenttä->isVisibleTo(kontrolli.form().window()) && kenttä->isEnabled()
           && !kenttä->property("readOnly").toBool();
}

class Kaikkiikkunat : public Ohjelmakansio {
protected:
    // The company file, written without the program's defaults: the account-number length is the
    // one a company gets when the program creates it (without it no account field takes a key), and
    // every switch that adds fields to the windows is on.
    void yritysKaikinKentin()
    {
        yritysLuo(QStringLiteral("Zelvo.mdb"), QStringLiteral("Testi Oy"),
                  {{QStringLiteral("Tilinron_pituus"), 4},
                   {QStringLiteral("Tositelajit_käytössä"), true},
                   {QStringLiteral("Saldoreskontra_käytössä"), true},
                   {QStringLiteral("Kustannuspaikat_käytössä"), true},
                   {QStringLiteral("Laskentakohteet_käytössä"), true},
                   {QStringLiteral("Projektit_käytössä"), true}});
    }
};

}  // namespace zelvo::test
