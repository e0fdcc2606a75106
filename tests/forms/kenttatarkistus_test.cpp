// The field check on leaving a field, and the spin buttons of date and number fields.

#include "Kehys.h"

#include "core/valitysmuuttujat.h"
#include "forms/kenttakuvaus.h"
#include "forms/kenttatarkistus.h"
#include "forms/ruutunappain.h"

using namespace zelvo;

namespace {

class Tarkistus : public test::Kehys {
protected:
    // Leaves the field holding the text, as the window's LostFocus handler checks it.
    int16_t tarkista(int16_t tyyppi, const QString& teksti, double minimi = 0, double maksimi = 0)
    {
        c("Teksti").setText(teksti);
        KenttäKontrolli = &c("Teksti");
        KenttäTyyppi = tyyppi;
        KenttäMinimi = minimi;
        KenttäMaksimi = maksimi;
        KenttäTeksti = teksti;
        VirheTeksti.clear();
        KenttäTarkista();
        return VirheLippu;
    }
};

TEST_F(Tarkistus, NumberOutOfRangeIsErasedInTheFieldWithoutKeys)
{
    EXPECT_EQ(tarkista(KenttäLukuväli, "120", 1, 100), 1);
    EXPECT_EQ(VirheTeksti, "Kentän arvon täytyy olla välillä 1 ..  100");
    EXPECT_EQ(c("Teksti").Text(), "");
    EXPECT_EQ(NäppäinOhitaKerran, 0) << "no key is left to skip: the next typed key is filtered";
    EXPECT_EQ(tarkista(KenttäLukuväli, "", 1, 100), 0);
    EXPECT_EQ(tarkista(KenttäLukuväli, "50", 1, 100), 0);
}

TEST_F(Tarkistus, DatesAreCompletedFromTheEntryTextAndTheLastDate)
{
    struct Tapaus {
        const char* nimi;
        QString tullessa;
        QString viimeisin;
        QString teksti;
        int16_t nollaKielletty;
        int16_t virhe;
        QString tulos;
        QString ilmoitus;
    } tapaukset[] = {
        {"päivä 15", "010599", "", "15", 0, 0, "150599", ""},
        {"yksi numero", "010599", "", "2", 0, 0, "020599", ""},
        {"kuukausi edellisestä", "", "311298", "1505", 0, 0, "150598", ""},
        {"ei lähdettä", "", "", "15", 0, 1, "15", "VIRHEELLINEN PÄIVÄMÄÄRÄ (muoto ppkkvv tai p.k.vvvv)"},
        {"viisi numeroa", "010599", "", "15059", 0, 1, "15059", "VIRHEELLINEN PÄIVÄMÄÄRÄ (muoto ppkkvv tai p.k.vvvv)"},
        {"mahdoton", "", "", "310299", 0, 1, "310299", "VIRHEELLINEN PÄIVÄMÄÄRÄ (muoto ppkkvv tai p.k.vvvv)"},
        {"tyhjä on nollapäivä", "", "", "", 0, 0, "", ""},
        {"nollapäivä kielletty", "", "", "000000", -1, 1, "000000", "Nollapvm ei sallittu"},
        {"tyhjä täydennetään kun nolla kielletty", "010599", "", "", -1, 0, "010599", ""},
        {"nelinumeroinen vuosi", "010599", "", "01012026", 0, 0, "010126", ""},
        {"nelinumeroinen 1900-luku", "", "", "31121999", 0, 0, "311299", ""},
        {"pisteillä ja nelinumeroisella vuodella", "", "", "1.1.2026", 0, 0, "010126", ""},
        {"pisteillä ja kaksinumeroisella vuodella", "", "", "5.3.27", 0, 0, "050327", ""},
        {"pisteillä ilman vuotta", "010599", "", "5.3.", 0, 0, "050399", ""},
        {"pisteillä mahdoton", "", "", "31.2.2026", 0, 1, "310226", "VIRHEELLINEN PÄIVÄMÄÄRÄ (muoto ppkkvv tai p.k.vvvv)"},
        {"vuosi jota kaksi numeroa ei kerro", "", "", "01012035", 0, 1, "01012035", "VIRHEELLINEN PÄIVÄMÄÄRÄ (muoto ppkkvv tai p.k.vvvv)"},
        {"mahdoton nelinumeroisella vuodella", "", "", "30022026", 0, 1, "300226", "VIRHEELLINEN PÄIVÄMÄÄRÄ (muoto ppkkvv tai p.k.vvvv)"},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        KenttäTekstiTullessa = t.tullessa;
        ViimeisinPvmTeksti = t.viimeisin;
        NollapvmKielletty = t.nollaKielletty;
        EXPECT_EQ(tarkista(KenttäPvm, t.teksti), t.virhe);
        EXPECT_EQ(c("Teksti").Text(), t.tulos);
        EXPECT_EQ(VirheTeksti, t.ilmoitus);
        EXPECT_EQ(NollapvmKielletty, 0);
    }
}

TEST_F(Tarkistus, Times)
{
    EXPECT_EQ(tarkista(KenttäKellonaika, "24:60"), 0);
    EXPECT_EQ(tarkista(KenttäKellonaika, "25:00"), 1);
    EXPECT_EQ(VirheTeksti, "Virheellinen kelloaika (anna muodossa hh:mm)");
    EXPECT_EQ(tarkista(KenttäKellonaika, "12.30"), 1);
    EXPECT_EQ(tarkista(KenttäKellonaika, "9:30"), 1);
    EXPECT_EQ(VirheTeksti, "") << "a time of the wrong length fails without a notice";
}

TEST_F(Tarkistus, LeavingForACancelButtonIsNeverRefused)
{
    näytäJaKohdista(form(), "Peruutus");
    ASSERT_EQ(form().ActiveControl(), &c("Peruutus"));
    EXPECT_EQ(tarkista(KenttäLukuväli, "120", 1, 100), 0);
    EXPECT_EQ(c("Teksti").Text(), "120");
}

// Moves the spin button as its arrow would (up lowers the value) and lets the handler run.
void nuoli(ui::Control& palkki, bool ylös) { palkki.setValue(ylös ? 9 : 11); }

TEST_F(Tarkistus, DateSpinButton)
{
    ui::Control& palkki = *form().control("ScrollausBar", 0);
    ui::Control& kenttä = c("Teksti");
    kenttä.setText("280299");
    nuoli(palkki, true);
    PvmRullaa(kenttä, palkki);
    EXPECT_EQ(kenttä.Text(), "010399");
    EXPECT_EQ(palkki.Value(), 10);
    nuoli(palkki, false);
    PvmRullaa(kenttä, palkki);
    EXPECT_EQ(kenttä.Text(), "280299");

    kenttä.setText("");
    PvmRullaa(kenttä, palkki);
    EXPECT_EQ(kenttä.Text(), "");
    kenttä.setText("000000");
    PvmRullaa(kenttä, palkki);
    EXPECT_EQ(VirheTeksti, "Päivämäärä virheellinen ==> ei voi scrollata");
}

TEST_F(Tarkistus, NumberSpinButtonStopsAtTheMaximumAndClampsToTheMinimum)
{
    ui::Control& palkki = *form().control("ScrollausBar", 0);
    ui::Control& kenttä = c("Teksti");
    double askel = 1;
    kenttä.setText("10");
    nuoli(palkki, true);
    LukuRullaa(form(), 0, kenttä, 0, 10, askel);
    EXPECT_EQ(kenttä.Text(), "10");
    EXPECT_EQ(VirheTeksti, "Maksimiarvo on 10");
    EXPECT_EQ(palkki.Value(), 10);

    kenttä.setText("0");
    nuoli(palkki, false);
    LukuRullaa(form(), 0, kenttä, 0, 10, askel);
    EXPECT_EQ(kenttä.Text(), "0");
    EXPECT_EQ(VirheTeksti, "Minimiarvo on 0");

    kenttä.setText("0");
    nuoli(palkki, false);
    LukuRullaa(form(), 0, kenttä, 0, 0, askel);
    EXPECT_EQ(kenttä.Text(), "-1") << "limits 0 and 0 step freely";
    nuoli(palkki, true);
    LukuRullaa(form(), 0, kenttä, 0, 0, askel);
    EXPECT_EQ(kenttä.Text(), "0");
}

}  // namespace
