/*
 * Puts a company database and the program's installed windows under a test, then takes them apart
 * again with the database last. Set-up opens the company before it installs the features and
 * clears the switches, because the switches are rows written to that database. A test adds
 * vouchers and settings by SQL, opens the journal through the window openers and works on the
 * instance held by the form registry. Message boxes go to the scripted services, where answers are
 * queued beforehand and the texts collected afterwards.
 */
#pragma once
// The journal browser's tests on the test company: the company opened as the program opens it,
// the browser's features installed, and helpers to reach the window's controls and grid.

#include "Fokusvahti.h"
#include "Kenttakuvaus.h"
#include "ScriptedUiServices.h"
#include "Yritysaineisto.h"

#include "session/sovellustoiminto.h"
#include "core/optiolista.h"
#include "database/kaava.h"
#include "database/parametrivarasto.h"
#include "database/tietokanta.h"
#include "forms/ikkunaavaajat.h"
#include "forms/kontrollikoukut.h"
#include "journal/PaivakirjanSelaus.h"
#include "journal/paivakirjaasennus.h"
#include "platform/grid/FlexGrid.h"
#include "platform/jet/Database.h"
#include "platform/ui/FormRegistry.h"
#include "vouchers/tositeasennus.h"

#include <gtest/gtest.h>

namespace zelvo {

class Päiväkirja : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::KenttäkuvausAlkutilaan();
        test::FokusvahtiAlkutilaan();
        yritys.ohjelmalleAvaa();
        LomakeKehysAsenna();
        SovellusToimintoAsenna();
        TositteetAsenna();
        PäiväkirjaAsenna();
        // Option values are read as formulas in the program, against the tables open then.
        OptioKaavatKäyttöön();
        kytkimet(0);
    }
    void TearDown() override
    {
        // The formula hook is a global and would keep its value into the next test. Forms are
        // dropped before the company closes, so a window being unloaded still has its tables.
        OptioKaavaLaske = nullptr;
        ui::forms().reset();
        yritys.ohjelmaltaSulje();
    }
    void sql(const QString& lause) { EXPECT_TRUE(Tietokanta->execute(lause)) << lause.toStdString(); }
    void kytkimet(int arvo)
    {
        // QString::arg fills every %1 with the same number, so one argument sets all ten switches.
        // With no where clause the update reaches all rows.
        sql(QStringLiteral("Update Parametrit set Tositelajit_käytössä=%1, Mk_käytössä=%1, Euro_käytössä=%1, "
                           "Kustannuspaikat_käytössä=%1, Laskentakohteet_käytössä=%1, Projektit_käytössä=%1, "
                           "Saldoreskontra_käytössä=%1, Tositteiden_täsmäytysmerkintä_käytössä=%1, "
                           "Vientien_tarkastusmerkki_käytössä=%1, Määräkäsittely_käytössä=%1")
                .arg(arvo));
    }
    void kytkin(const char* nimi, int arvo) { sql(QStringLiteral("Update Parametrit set %1=%2").arg(QString::fromUtf8(nimi)).arg(arvo)); }
    void asetus(const QString& osio, const QString& avain, const QString& arvo)
    {
        QString a = arvo;
        EXPECT_TRUE(ParametritMemoAseta(QStringLiteral("Parametrimemo"), osio, avain, a));
    }
    // Two vouchers: a cash sale (1910, 3000 with VAT, 2939) and an expense (6800, 1910).
    void kaksiTositetta()
    {
        // Each voucher sums to zero, 124 - 100 - 24 and 50 - 50, which the balance tests start
        // from.
        yritys.lisääTosite(QStringLiteral("M"), 1, QDate(2011, 1, 15), QStringLiteral("Käteismyynti"),
                           {{QStringLiteral("1910"), 124}, {QStringLiteral("3000"), -100, 20, 24}, {QStringLiteral("2939"), -24}});
        yritys.lisääTosite(QStringLiteral("M"), 2, QDate(2011, 2, 20), QStringLiteral("Kulut"),
                           {{QStringLiteral("6800"), 50, 0, 0, QStringLiteral("Paperi")}, {QStringLiteral("1910"), -50}});
    }
    PäiväkirjanSelaus& avaa()
    {
        EXPECT_TRUE(IkkunaAvaa(QStringLiteral("PäiväkirjanSelaus.Aloitus")));
        return ui::forms().instance<PäiväkirjanSelaus>();
    }
    ui::Control& c(PäiväkirjanSelaus& f, const char* nimi, int indeksi = ui::NoIndex)
    {
        return *f.control(QString::fromUtf8(nimi), indeksi);
    }
    // The headings of the columns shown.
    static QStringList näkyvät(const grid::FlexGrid& g)
    {
        QStringList otsikot;
        for (int s = 1; s < g.Cols(); ++s)
            if (!g.isColumnHidden(s))
                otsikot << g.TextMatrix(0, s);
        return otsikot;
    }
    static int sarake(const grid::FlexGrid& g, const QString& nimi)
    {
        for (int s = 0; s < g.Cols(); ++s)
            if (g.TextMatrix(0, s).compare(nimi, Qt::CaseInsensitive) == 0)
                return s;
        return -1;
    }
    // The grid row of the entry on the account, -1 when not listed.
    static int rivi(const grid::FlexGrid& g, const QString& tilinro)
    {
        // The first match wins: with the two vouchers above, 1910 occurs twice and only the upper
        // row is found.
        const int s = sarake(g, QStringLiteral("Tilinro"));
        for (int r = 1; r < g.Rows(); ++r)
            if (!g.isSubtotalRow(r) && g.TextMatrix(r, s) == tilinro)
                return r;
        return -1;
    }
    QStringList viestit()
    {
        QStringList tekstit;
        for (const ui::MessageRequest& r : ui.shown)
            tekstit << r.text;
        // Emptied so that the next call returns only what was shown after this one.
        ui.shown.clear();
        return tekstit;
    }
    // Calling through the Form base checks access against Form's declaration, not the derived
    // window's.
    static void jätä(PäiväkirjanSelaus& f, int kenttä) { static_cast<ui::Form&>(f).onLostFocus(f.Syöttökenttä(kenttä)); }

    test::ScriptedUiServices ui;
    test::Yritysaineisto yritys;
};

}  // namespace zelvo
