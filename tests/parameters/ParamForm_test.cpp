// The parameters dialog offscreen: opening, change tracking and closing, the option rules, the
// tabs, the password, the account-number length check and what a save changes in the program.

#include "Parametrikanta.h"

#include "app/aloitus.h"
#include "session/pikanappaimet.h"
#include "session/salasana.h"
#include "core/huomautus.h"
#include "core/tiedostot.h"
#include "database/parametrivarasto.h"
#include "forms/ikkunat.h"
#include "parameters/ParamForm.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/KehysTila.h"
#include "platform/ui/MenuItem.h"
#include "platform/ui/TabControl.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace zelvo {
namespace {

using test::Kirjoita;
using test::Napsauta;
using test::Parametrikanta;
using ui::MessageResult;

// isHidden() is true only for a widget hidden itself, so a control on a tab page that is not
// current still counts as shown. isVisible() would also depend on the parents.
bool Näkyy(ui::Control& k)
{
    return !k.widget()->isHidden();
}

// A maintenance window holding unsaved changes: its Talleta button is enabled.
class Muutettu : public ui::Form {
public:
    Muutettu() : ui::Form(QStringLiteral("MuutettuIkkuna")) {}

protected:
    void build() override { addControl(ui::ControlKind::CommandButton, QStringLiteral("Talleta")).setEnabled(true); }
    // The close question is left to MuutosHylätäänkö, which gets cancel by reference and can stop
    // the unload; an answer of No keeps this window loaded.
    void onQueryUnload(int16_t& cancel, ui::UnloadMode mode) override { MuutosHylätäänkö(*this, cancel, int16_t(mode)); }
};

TEST(ParamForm, OpeningIsRefusedWhileAnotherWindowKeepsItsChanges)
{
    Parametrikanta kanta;
    Muutettu& toinen = ui::forms().create<Muutettu>();
    toinen.Show();
    // The answer must be queued before avaa, because the question about the other window comes
    // while the dialog is being opened.
    kanta.ui.answers.push_back(MessageResult::No);
    bool avattu = false;
    kanta.avaa([&](ParamForm&) { avattu = true; });
    EXPECT_FALSE(avattu);
    EXPECT_FALSE(ParamIkkuna().isLoaded());
    EXPECT_TRUE(toinen.isLoaded());
    // The action given to avaa did not run. It refers to avattu, which is destroyed before kanta,
    // so it must not stay queued.
    kanta.ui.modalActions.clear();
}

TEST(ParamForm, OpenAndCloseAsksNothingATypedCharacterAsksBeforeDiscarding)
{
    Parametrikanta kanta;
    kanta.avaa([](ParamForm& f) {
        EXPECT_EQ(f.Caption().left(10), QStringLiteral("Parametrit"));
        EXPECT_FALSE(f.c(QStringLiteral("Ok")).Enabled());
        // The global follows the dialog: -1 while it is open and 0 after it has closed, checked
        // below once avaa has returned.
        EXPECT_EQ(ParametriruutuAuki, -1);
        EXPECT_EQ(LaskinKohde.get(), &f.c(QStringLiteral("Ok")));  // Ctrl+Enter presses Ok
        // Shown only: the chart type is not chosen here, and the tax return print switch is stored nowhere.
        EXPECT_FALSE(f.c(QStringLiteral("TilikartanTyyppiOption"), 0).widget()->isEnabled());
        EXPECT_FALSE(f.ValintaCheck(27).Enabled());
        f.c(QStringLiteral("Peruuta")).Click();
        EXPECT_FALSE(f.isLoaded());
    });
    EXPECT_TRUE(kanta.viestit().isEmpty());
    EXPECT_EQ(ParametriruutuAuki, 0);

    kanta.avaa([&](ParamForm& f) {
        Kirjoita(f, 0, QStringLiteral("Oy Testi Ab"));
        EXPECT_TRUE(f.c(QStringLiteral("Ok")).Enabled());
        // Each answer is queued just before the click that uses it: No keeps the dialog with its
        // text, Yes closes it and drops the edit.
        kanta.ui.answers.push_back(MessageResult::No);
        f.c(QStringLiteral("Peruuta")).Click();
        EXPECT_TRUE(f.isLoaded());
        EXPECT_EQ(f.Syöttökenttä(0).Text(), QStringLiteral("Oy Testi Ab"));
        kanta.ui.answers.push_back(MessageResult::Yes);
        f.c(QStringLiteral("Peruuta")).Click();
        EXPECT_FALSE(f.isLoaded());
    });
    // viestit() hands over the messages gathered so far and empties the list, so the two here are
    // the two questions of this second opening.
    EXPECT_EQ(kanta.viestit().size(), 2);
    EXPECT_NE(kanta.kenttä(QStringLiteral("Yrityksen_nimi")).toString(), QStringLiteral("Oy Testi Ab"));
}

TEST(ParamForm, OneCurrencyStaysInUse)
{
    Parametrikanta kanta;
    // Only the euro is in use and it is also the default. Index 0 is the mark and index 1 the
    // euro, both in ValintaCheck and in Oletusvaluutta.
    kanta.sql(QStringLiteral("Update Parametrit set Mk_käytössä=False, Euro_käytössä=True, Käsittelyvaluutta=1"));
    kanta.avaa([](ParamForm& f) {
        ui::Control& mk = f.c(QStringLiteral("Oletusvaluutta"), 0);
        ui::Control& euro = f.c(QStringLiteral("Oletusvaluutta"), 1);
        EXPECT_FALSE(mk.Enabled());
        EXPECT_NE(euro.Value(), 0);
        // The click clears the euro, which would leave no currency. The dialog ticks the mark
        // instead, moves the default to it, enables its option and disables the euro's.
        Napsauta(f, QStringLiteral("ValintaCheck"), 1);
        EXPECT_NE(f.ValintaCheck(0).Value(), 0);
        EXPECT_EQ(f.ValintaCheck(1).Value(), 0);
        EXPECT_NE(mk.Value(), 0);
        EXPECT_TRUE(mk.Enabled());
        EXPECT_FALSE(euro.Enabled());
        EXPECT_EQ(f.c(QStringLiteral("Huomautusteksti")).Caption(), QStringLiteral("Mk tai euro täytyy olla käytössä"));
        EXPECT_TRUE(f.c(QStringLiteral("Ok")).Enabled());
        // An enabled Ok is the sign of unsaved changes. Disabling it lets the dialog close without
        // the discard question, for which no answer is queued here; other tests end the same way.
        f.c(QStringLiteral("Ok")).setEnabled(false);
    });
}

TEST(ParamForm, OptionRulesForVatPercentagesPrintedTimeAndUpdatingWindows)
{
    Parametrikanta kanta;
    // The memo value 1 loads as box 18 ticked and box 19 clear. Both ticked would be stored as 2.
    kanta.sql(QStringLiteral("Update Parametrit set ParPäivRuudutAutom=False, "
                             "Parametrimemo='{Tulostus=[TulostuksiinKuluvaPäiväJaKlo=\"1\"]}'"));
    kanta.avaa([](ParamForm& f) {
        // The loaded values set the dependent controls as a click would.
        EXPECT_FALSE(f.ParamCheck(5).Enabled());
        EXPECT_NE(f.ValintaCheck(18).Value(), 0);
        EXPECT_EQ(f.ValintaCheck(19).Value(), 0);
        EXPECT_TRUE(f.ValintaCheck(19).Enabled());
        // Box 5 depends on box 0: it was disabled while the stored value was False and becomes
        // available with the tick.
        Napsauta(f, QStringLiteral("ParamCheck"), 0);
        EXPECT_TRUE(f.ParamCheck(5).Enabled());

        // Turning 9 on forces 11 on and locks it. Turning 9 off again only unlocks 11; the tick
        // stays, so the earlier state of 11 is not restored.
        Napsauta(f, QStringLiteral("ValintaCheck"), 9);
        EXPECT_NE(f.ValintaCheck(11).Value(), 0);
        EXPECT_FALSE(f.ValintaCheck(11).Enabled());
        Napsauta(f, QStringLiteral("ValintaCheck"), 9);
        EXPECT_NE(f.ValintaCheck(11).Value(), 0);
        EXPECT_TRUE(f.ValintaCheck(11).Enabled());

        // Box 19 is ticked first so that clearing 18 has something to undo: 19 must end up both
        // cleared and disabled.
        Napsauta(f, QStringLiteral("ValintaCheck"), 19);
        Napsauta(f, QStringLiteral("ValintaCheck"), 18);
        EXPECT_EQ(f.ValintaCheck(19).Value(), 0);
        EXPECT_FALSE(f.ValintaCheck(19).Enabled());
        f.c(QStringLiteral("Ok")).setEnabled(false);
    });
}

TEST(ParamForm, NextYearInAdvanceProposesTheNextFiscalYear)
{
    Parametrikanta kanta;
    kanta.avaa([](ParamForm& f) {
        EXPECT_FALSE(f.Syöttökenttä(31).Enabled());
        // The end date has to be in place before the box is ticked, because the proposal is
        // counted from it: 311226 gives a next year from 010127 to 311227.
        Kirjoita(f, 8, QStringLiteral("311226"));
        Napsauta(f, QStringLiteral("ValintaCheck"), 22);
        EXPECT_TRUE(f.Syöttökenttä(31).Enabled());
        EXPECT_EQ(f.Syöttökenttä(31).Text(), QStringLiteral("010127"));
        EXPECT_EQ(f.Syöttökenttä(32).Text(), QStringLiteral("311227"));
        // A second click withdraws the proposal: both dates are emptied and the end date field is
        // disabled again.
        Napsauta(f, QStringLiteral("ValintaCheck"), 22);
        EXPECT_TRUE(f.Syöttökenttä(31).Text().isEmpty());
        EXPECT_TRUE(f.Syöttökenttä(32).Text().isEmpty());
        EXPECT_FALSE(f.Syöttökenttä(32).Enabled());
        f.c(QStringLiteral("Ok")).setEnabled(false);
    });
}

TEST(ParamForm, StatementsBookTabPutsDefaultsWhileTheCoverPageIsMissing)
{
    Parametrikanta kanta;
    // A stored version of 14d keeps the opening itself from putting the statements book defaults,
    // so what follows comes from entering the tab.
    kanta.sql(QStringLiteral("Update Parametrit set Parametrimemo='{Parametrit=[TalletettuVersiolla=\"14d\"]}'"));
    kanta.avaa([&](ParamForm& f) {
        // Entering tab 7 runs the check. With no cover page given, it tells the user, ticks box
        // 26, fills the empty text in field 48 and leaves Ok enabled, since the defaults are
        // unsaved changes.
        f.SSTab1().setTab(7);
        EXPECT_TRUE(kanta.viestit().join(u' ').contains(QStringLiteral("Koska tasekirjan kansilehden")));
        EXPECT_TRUE(f.c(QStringLiteral("Ok")).Enabled());
        EXPECT_NE(f.ValintaCheck(26).Value(), 0);
        EXPECT_TRUE(f.Syöttökenttä(48).Text().startsWith(QStringLiteral("Edellä esitetty tilinpäätös")));
        EXPECT_TRUE(f.Syöttökenttä(38).Text().isEmpty());  // no default file: the field stays

        // An empty file is enough, as the dialog is only expected to put its path in field 38. The
        // name and the folder must match the ones the dialog looks for.
        const QString kansilehti = QDir(Käynnistyshakemisto).filePath(QStringLiteral("Tasekirjan kansilehti.rtf"));
        QFile tiedosto(kansilehti);
        ASSERT_TRUE(tiedosto.open(QIODevice::WriteOnly));
        tiedosto.close();
        // A text of the user's own must survive the next visit to the tab; only field 38, still
        // empty, is to be filled then.
        Kirjoita(f, 48, QStringLiteral("Oma merkintä"));
        // The rule runs when the tab is entered, so the test leaves tab 7 and comes back to run it
        // again.
        f.SSTab1().setTab(0);
        f.SSTab1().setTab(7);
        EXPECT_EQ(f.Syöttökenttä(38).Text(), kansilehti);
        EXPECT_EQ(f.Syöttökenttä(48).Text(), QStringLiteral("Oma merkintä"));
        // The messages so far are thrown away so that the check below sees only those of the last
        // tab change. The cover page is now given, so none may come.
        kanta.viestit();
        f.SSTab1().setTab(0);
        f.SSTab1().setTab(7);
        EXPECT_TRUE(kanta.viestit().isEmpty());
        f.c(QStringLiteral("Ok")).setEnabled(false);
    });
}

TEST(ParamForm, PasswordIsStoredAsASaltedHashAtOnceAndStaysAfterPeruuta)
{
    Parametrikanta kanta;
    kanta.avaa([&](ParamForm& f) {
        // The password is asked for twice, and both answers must be queued before the click. They
        // differ only in case and are accepted as the same.
        kanta.vastaa(QStringLiteral("Salainen"));
        kanta.vastaa(QStringLiteral("salainen"));
        f.c(QStringLiteral("SalasananSyöttö")).Click();
        // The password goes to the database from its own button, not through Ok, so it does not
        // count as an unsaved change and Peruuta neither asks nor takes it back.
        EXPECT_FALSE(f.c(QStringLiteral("Ok")).Enabled());
        f.c(QStringLiteral("Peruuta")).Click();
    });
    // The column gets only the value SalasanaMuistiossa. The checks that follow see that the memo
    // does not hold the typed word in any case, and that SalasanaLue() returns something a third
    // spelling still matches.
    EXPECT_EQ(kanta.kenttä(QStringLiteral("Salasana")).toString(), SalasanaMuistiossa);
    EXPECT_FALSE(kanta.memo().contains(QStringLiteral("salainen"), Qt::CaseInsensitive));
    EXPECT_TRUE(SalasanaTäsmää(SalasanaLue(), QStringLiteral("SALAINEN")));
}

TEST(ParamForm, LastAccountRowsFollowTheChartType)
{
    for (int tyyppi : {1, 2}) {
        // Each chart type gets a fixture of its own, so the second round does not start from the
        // first one's settings.
        Parametrikanta kanta;
        kanta.sql(QStringLiteral("Update Parametrit set Tilikartan_tyyppi=%1").arg(tyyppi));
        kanta.avaa([tyyppi](ParamForm& f) {
            for (int rivi : {14, 15, 20})
                EXPECT_TRUE(Näkyy(f.Syöttökenttä(rivi))) << tyyppi << " " << rivi;
            // Rows 16 and 18 belong to chart type 2 only, row 17 is hidden for both types, and the
            // rows in the loop above are shown for both.
            EXPECT_EQ(Näkyy(f.Syöttökenttä(16)), tyyppi == 2);
            EXPECT_FALSE(Näkyy(f.Syöttökenttä(17)));
            EXPECT_EQ(Näkyy(f.Syöttökenttä(18)), tyyppi == 2);
            if (tyyppi == 2) {
                EXPECT_EQ(f.c(QStringLiteral("Label"), 16).Caption(), QStringLiteral("Viimeinen KÄYTTÖKATE/HOITOKATE"));
            }
        });
    }
}

TEST(ParamForm, ShorterAccountNumbersAreRefusedWhileLongerOnesExist)
{
    Parametrikanta kanta;
    // The buttons stand for lengths from four up: index 0 is 4, index 1 is 5 and index 2 is 6. The
    // account 19100 added next has five digits, so 4 is too short and 5 just enough.
    kanta.sql(QStringLiteral("Update Parametrit set Tilinron_pituus=6"));
    kanta.sql(QStringLiteral("Insert into Tilit (Tilinro, Tilin_nimi, Tyyppi) values ('19100', 'Pankki 2', -1)"));
    kanta.avaa([&](ParamForm& f) {
        EXPECT_NE(f.c(QStringLiteral("TilinronPituusNappi"), 2).Value(), 0);
        Napsauta(f, QStringLiteral("TilinronPituusNappi"), 0);
        f.c(QStringLiteral("Ok")).Click();
        EXPECT_TRUE(f.isLoaded());
        EXPECT_EQ(kanta.ui.lastText(),
                  QStringLiteral("Tilinumeron pituutta ei muuttaa arvoon 4, koska käytössä on tilejä, joiden tilinumero on pitempi"));
        // The refusal puts the selection back to the stored length, index 2, but leaves Ok
        // enabled, so another length can be chosen and saved at once.
        EXPECT_NE(f.c(QStringLiteral("TilinronPituusNappi"), 2).Value(), 0);
        EXPECT_TRUE(f.c(QStringLiteral("Ok")).Enabled());
        Napsauta(f, QStringLiteral("TilinronPituusNappi"), 1);  // no account is longer than five
        f.c(QStringLiteral("Ok")).Click();
        EXPECT_FALSE(f.isLoaded());
    });
    EXPECT_EQ(kanta.kenttä(QStringLiteral("Tilinron_pituus")).toInt(), 5);
}

// The company's fiscal year is 1.1.2011-31.12.2011; Ok refuses each impossible year and keeps it.
TEST(ParamForm, OkRefusesAFiscalYearWithMissingImpossibleOrInvertedDates)
{
    // Dates are typed as ddmmyy: alku and loppu go to fields 7 and 8, the next year's dates to 31
    // and 32. viesti is the whole text expected, written there as d.m.yyyy.
    struct Tapaus {
        const char* alku;
        const char* loppu;
        const char* seuraavaAlku;  // nullptr: no next year in advance
        const char* seuraavaLoppu;
        const char* viesti;
        int kenttä;
    };
    // An empty string is a missing date and 310211 is the 31st of February. With a year ending
    // 31.12.2011 the next must start on 1.1.2012, so both 010611, which overlaps, and 030112,
    // which leaves a gap, are refused with the same message.
    const Tapaus tapaukset[] = {
        {"010111", "311210", nullptr, nullptr, "Tilikauden päättymispvm 31.12.2010 on ennen avauspvm:ää 1.1.2011", 8},
        {"", "311211", nullptr, nullptr, "Tilikauden avauspvm puuttuu", 7},
        {"310211", "311211", nullptr, nullptr, "Virheellinen tilikauden avauspvm: 310211", 7},
        {"010111", "", nullptr, nullptr, "Tilikauden päättymispvm puuttuu", 8},
        {"010111", "311211", "010611", "310512",
         "Seuraava tilikausi alkaa tilikauden päättymistä seuraavana päivänä 1.1.2012", 31},
        {"010111", "311211", "030112", "311212",
         "Seuraava tilikausi alkaa tilikauden päättymistä seuraavana päivänä 1.1.2012", 31},
        {"010111", "311211", "010112", "", "Seuraavan tilikauden päättymispvm puuttuu", 32},
        {"010111", "311211", "010112", "311211", "Seuraavan tilikauden päättymispvm 31.12.2011 on ennen avauspvm:ää 1.1.2012", 32},
    };
    for (const Tapaus& t : tapaukset) {
        Parametrikanta kanta;
        // The memo is kept for comparison because the next year's dates are stored there, not in
        // fields of their own.
        const QString ennen = kanta.memo();
        kanta.avaa([&](ParamForm& f) {
            Kirjoita(f, 7, QString::fromLatin1(t.alku));
            Kirjoita(f, 8, QString::fromLatin1(t.loppu));
            if (t.seuraavaAlku) {
                // Ticking the box enables the next year's fields and fills in a proposal, so it
                // must come before the typing, which replaces the proposal with the case's dates.
                Napsauta(f, QStringLiteral("ValintaCheck"), 22);
                Kirjoita(f, 31, QString::fromLatin1(t.seuraavaAlku));
                Kirjoita(f, 32, QString::fromLatin1(t.seuraavaLoppu));
            }
            // Messages from the typing are dropped, so the list compared below holds only what Ok
            // says: exactly one message for each case.
            kanta.viestit();
            f.c(QStringLiteral("Ok")).Click();
            EXPECT_TRUE(f.isLoaded()) << t.viesti;
            EXPECT_EQ(kanta.viestit(), QStringList{QString::fromUtf8(t.viesti)});
            EXPECT_TRUE(f.c(QStringLiteral("Ok")).Enabled()) << "the edits stay to be put right";
            f.c(QStringLiteral("Ok")).setEnabled(false);
        });
        // A refused save must write nothing: both date fields and the whole memo are compared with
        // what they were before the dialog opened.
        EXPECT_EQ(kanta.kenttä(QStringLiteral("Tilikauden_alkupvm")).toDate(), QDate(2011, 1, 1)) << t.viesti;
        EXPECT_EQ(kanta.kenttä(QStringLiteral("Tilikauden_loppupvm")).toDate(), QDate(2011, 12, 31)) << t.viesti;
        EXPECT_EQ(kanta.memo(), ennen) << t.viesti;
    }
    // A next year starting the day after this one ends is stored.
    Parametrikanta kanta;
    kanta.talleta([](ParamForm& f) {
        Napsauta(f, QStringLiteral("ValintaCheck"), 22);
        Kirjoita(f, 31, QStringLiteral("010112"));
        Kirjoita(f, 32, QStringLiteral("311212"));
    });
    EXPECT_TRUE(kanta.memo().contains(QStringLiteral("SeuraavanTilikaudenAlkupvm=\"010112\"")));
}

// The main window's menus and an open voucher entry window, as the save finds them.
class Päävalikot : public ui::Form {
public:
    Päävalikot() : ui::Form(PääikkunaNimi) {}

protected:
    void build() override
    {
        ui::MenuItem& kirjaus = addMenu(QStringLiteral("Kirjaus"), ui::NoIndex, QStringLiteral("Kirjaus"));
        // Items 0 and 1 start visible, 2 and 3 hidden. The save must show item 2 and leave item 3
        // alone, so a save that showed them all would fail too.
        for (int i = 0; i < 4; ++i)
            addMenu(QStringLiteral("KirjausAlaValikko"), i, QStringLiteral("K%1").arg(i), &kirjaus).setVisible(i < 2);
        ui::MenuItem& tulosteet = addMenu(QStringLiteral("Tulostukset"), ui::NoIndex, QStringLiteral("Tulostukset"));
        for (int i = 0; i < 4; ++i)
            addMenu(QStringLiteral("Tulostukset3"), i, QStringLiteral("T%1").arg(i), &tulosteet);
    }
};

// An empty window is enough: the save is expected to find it by its form name, KirjausForm.
class Kirjausikkuna : public ui::Form {
public:
    Kirjausikkuna() : ui::Form(QStringLiteral("KirjausForm")) {}
};

TEST(ParamForm, SaveUpdatesTheMenusAndClosesTheVoucherEntryWindow)
{
    Parametrikanta kanta;
    Päävalikot& pää = ui::forms().create<Päävalikot>();
    pää.Load();
    // The save reaches the menus through this global, so it must point to the loaded window before
    // the dialog is saved.
    Pääikkuna = &pää;
    Kirjausikkuna& kirjaus = ui::forms().create<Kirjausikkuna>();
    kanta.talleta([&](ParamForm& f) {
        kirjaus.Load();  // kept open over the dialog
        Kirjoita(f, 26, QStringLiteral("/srv/ostot"));
        f.ValintaCheck(29).setValue(1);
        f.ParamCheck(10).setValue(1);
    });
    EXPECT_TRUE(pää.menu(QStringLiteral("KirjausAlaValikko"), 2)->Visible());
    EXPECT_FALSE(pää.menu(QStringLiteral("KirjausAlaValikko"), 3)->Visible());
    EXPECT_FALSE(pää.menu(QStringLiteral("Tulostukset3"), 3)->Enabled());
    EXPECT_EQ(ForminOtsikkoonYrityksenNimi, 1);
    EXPECT_FALSE(kirjaus.isLoaded());
    // The global still points to this test's window; it is cleared so that later tests do not
    // touch that window through it.
    Pääikkuna = nullptr;
}

TEST(ParamForm, NewUserSetsNameFiscalYearAndEurosAndSeesThemAgain)
{
    Parametrikanta kanta;
    kanta.talleta([](ParamForm& f) {
        Kirjoita(f, 0, QStringLiteral("Kahvila Kuppi Oy"));
        Kirjoita(f, 7, QStringLiteral("010126"));
        Kirjoita(f, 8, QStringLiteral("311226"));
        // A click toggles the box, so it is made only when the euro is off. The euro must be in
        // use before the next click, as its option is disabled otherwise.
        if (f.ValintaCheck(1).Value() == 0)
            Napsauta(f, QStringLiteral("ValintaCheck"), 1);
        Napsauta(f, QStringLiteral("Oletusvaluutta"), 1);
    });
    EXPECT_EQ(kanta.kenttä(QStringLiteral("Tilikauden_alkupvm")).toDate(), QDate(2026, 1, 1));
    EXPECT_EQ(kanta.kenttä(QStringLiteral("Tilikauden_loppupvm")).toDate(), QDate(2026, 12, 31));
    // A second opening fills the dialog from the stored record, which shows that the values come
    // back in the form they were typed.
    kanta.avaa([](ParamForm& f) {
        EXPECT_EQ(f.Syöttökenttä(0).Text(), QStringLiteral("Kahvila Kuppi Oy"));
        EXPECT_EQ(f.Syöttökenttä(7).Text(), QStringLiteral("010126"));
        EXPECT_EQ(f.Syöttökenttä(8).Text(), QStringLiteral("311226"));
        EXPECT_NE(f.ValintaCheck(1).Value(), 0);
        EXPECT_NE(f.c(QStringLiteral("Oletusvaluutta"), 1).Value(), 0);
    });
}

}  // namespace
}  // namespace zelvo
