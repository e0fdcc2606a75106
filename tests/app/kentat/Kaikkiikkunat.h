#pragma once
// What the tests that walk every window of the menus share: the company with every switch that
// adds fields to the windows, and the fields a user can type into.

#include "aloitus_kehys.h"

#include "app/aloitus.h"
#include "app/ohjelma.h"
#include "forms/tekstikontrolli.h"
#include "platform/jet/Database.h"
#include "platform/ui/Control.h"
#include "platform/ui/Form.h"

#include <QApplication>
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
    // every switch that adds fields to the windows is on; further settings as given.
    void yritysKaikinKentin(const QVariantMap& asetukset = {})
    {
        QVariantMap kentät = {{QStringLiteral("Tilinron_pituus"), 4},
                              {QStringLiteral("Tositelajit_käytössä"), true},
                              {QStringLiteral("Saldoreskontra_käytössä"), true},
                              {QStringLiteral("Kustannuspaikat_käytössä"), true},
                              {QStringLiteral("Laskentakohteet_käytössä"), true},
                              {QStringLiteral("Projektit_käytössä"), true}};
        kentät.insert(asetukset);
        yritysLuo(QStringLiteral("Zelvo.mdb"), QStringLiteral("Testi Oy"), kentät);
    }
    // The whole program started on that company, its main window up; the accounts, as the values
    // of a row of Tilit ("('1910', 'Pankki', -1, 1910)"), are in the books from the start.
    void ohjelmaKäyntiin(const QStringList& tilit = {}, const QVariantMap& asetukset = {})
    {
        yritysKaikinKentin(asetukset);
        if (!tilit.isEmpty()) {
            auto kanta = jet::Database::open(polku(QStringLiteral("Zelvo.mdb")));
            ASSERT_TRUE(kanta);
            for (const QString& tili : tilit)
                ASSERT_TRUE(kanta->execute(
                    QStringLiteral("Insert into Tilit (Tilinro, Tilin_nimi, Tyyppi, Tilinrolajittelu) values ") + tili));
            kanta->close();
        }
        OhjelmaAsenna();
        Main();
        QApplication::processEvents();
        ASSERT_FALSE(päättyi());
    }
};

}  // namespace zelvo::test
