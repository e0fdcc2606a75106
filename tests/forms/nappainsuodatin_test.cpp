// The key filter: every kind of field, its limits and conveniences, typed key by key.

#include "Kehys.h"

#include "core/asetustiedosto.h"
#include "core/vakiotaulut.h"
#include "forms/kenttakuvaus.h"
#include "forms/nappaimet.h"
#include "forms/runkoyhteydet.h"
#include "forms/tekstikontrolli.h"
#include "platform/ui/KehysTila.h"

using namespace zelvo;

namespace {

struct Kuvaus {
    int16_t tyyppi = 0;
    int16_t pituus = 10;
    QString sallitut;
    double minimi = 0;
    double maksimi = 0;
    double lukuarvo = 0;
    int16_t isot = 0;
};

Kuvaus K(int16_t tyyppi, int16_t pituus, const QString& sallitut = QString(), double minimi = 0, double maksimi = 0,
         double lukuarvo = 0, int16_t isot = 0)
{
    return {tyyppi, pituus, sallitut, minimi, maksimi, lukuarvo, isot};
}

class Suodatin : public test::Kehys {
protected:
    void kuvaus(const Kuvaus& k)
    {
        form().kuvausAseta = [k] {
            KenttäTyyppi = k.tyyppi;
            KenttäPituus = k.pituus;
            KenttäSallitutMerkit = k.sallitut;
            KenttäMinimi = k.minimi;
            KenttäMaksimi = k.maksimi;
            KenttäLukuarvo = k.lukuarvo;
            KenttäIsotKirjaimet = k.isot;
        };
    }
    // Types the characters into the control as the window layer does: the character reaches the
    // control only when the filter left a code.
    int16_t näppäile(ui::Control& kontrolli, const QString& merkit)
    {
        int16_t koodi = 0;
        for (QChar merkki : merkit) {
            koodi = int16_t(merkki.unicode());
            form().onKeyPress(kontrolli, koodi);
            if (koodi != 0)
                TekstiLisää(kontrolli, QString(QChar(char16_t(koodi))));
        }
        return koodi;
    }
    void alku(ui::Control& kontrolli, const QString& teksti)
    {
        kontrolli.setText(teksti);
        kontrolli.setSelStart(int32_t(teksti.size()));
        VirheTeksti.clear();
    }
};

struct Tapaus {
    const char* nimi;
    Kuvaus kuvaus;
    QString alku;
    QString näppäimet;
    QString tulos;
    QString ilmoitus;  // the notice of the last refused key, empty when none
};

const QString Numerot_ = QStringLiteral("0123456789");

const Tapaus tapaukset[] = {
    {"pituus 0 ei ota mitään", K(0, 0), "", "a", "", "Kenttään yritettiin syöttää liikaa merkkejä (max 0 merkkiä)"},
    {"pituus täynnä", K(0, 3), "abc", "d", "abc", "Kenttään yritettiin syöttää liikaa merkkejä (max 3 merkkiä)"},
    {"pituus 30001 on 99999", K(0, 30001), QString(30005, u'x'), "y", QString(30005, u'x') + "y", ""},
    {"pituus -1 rajaton", K(0, -1), QString(200, u'x'), "y", QString(200, u'x') + "y", ""},
    {"puolipiste tekstissä", K(0, 10), "", "a;", "a", "Kentässä ei saa olla syöttämääsi merkkiä (;)"},
    {"puolipiste päivämäärässä", K(3, 6), "", "1;", "1",
     "Päivämääräkentässä saa olla vain numeroita ja pisteitä\r\n(muoto ppkkvv tai p.k.vvvv)"},
    {"vain sallitut", K(0, 10, "ABC"), "", "ab d", "ab", "Kentässä saa olla vain seuraavia merkkejä:ABC"},
    {"isot kirjaimet", K(0, 10, "", 0, 0, 0, 1), "", "abö", "ABÖ", ""},
    {"pilkku ja piste desimaalierottimeksi", K(1, 10), "", "1.5", "1,5", ""},
    {"miinus eteen", K(1, 10), "123", "-", "-123", ""},
    {"lukuväli askel alas", K(2, 10, "", 0, 10), "5", "-", "4", ""},
    {"lukuväli askel ylös", K(2, 10, "", 0, 10), "5", "+", "6", ""},
    {"lukuväli alle minimin", K(2, 10, "", 0, 10), "0", "-", "0", "Liian pieni arvo"},
    {"lukuväli yli maksimin", K(2, 10, "", 0, 10), "10", "+", "10", "Liian suuri arvo"},
    {"tositenumeron desimaalit", K(2, 10, Numerot_ + ",", 0, 99999999, 99), "", "12,345", "12,34",
     "Kentän desimaaliarvo saa olla max. 99"},
    {"väli 10..100 ensimmäinen numero", K(2, 10, "", 10, 100), "", "5", "5", ""},
    {"väli 10..100 nolla", K(2, 10, "", 10, 100), "", "0", "0", ""},
    {"väli 10..100 neljäs numero", K(2, 10, "", 10, 100), "", "1000", "100",
     "Kentän arvo täytyy olla välillä 10 .. 100"},
    {"kellonaika askel", K(5, 5), "12:30", "+", "13", ""},
    {"kellonaika vain numerot", K(5, 5), "", "1a", "1", "Kentässä saa olla vain seuraavia merkkejä:0123456789:"},
    {"päivämäärä nelinumeroisella vuodella", K(3, 6), "", "01012026", "01012026", ""},
    {"päivämäärä pisteillä", K(3, 6), "", "01.01.2026", "01.01.2026", ""},
    {"päivämäärässä pisteineen enintään kymmenen merkkiä", K(3, 6), "01.01.2026", "1", "01.01.2026",
     "Kenttään yritettiin syöttää liikaa merkkejä (max 10 merkkiä)"},
    {"toinen desimaalipilkku", K(1, 14), "627,5", "5,0", "627,550", "Kentässä on jo desimaalipilkku"},
    {"päivämäärässä enintään kahdeksan numeroa", K(3, 6), "01012026", "1", "01012026",
     "Kenttään yritettiin syöttää liikaa merkkejä (max 8 merkkiä)"},
    {"päivä eteenpäin", K(3, 6), "310199", "+", "010299", ""},
    {"päivä taaksepäin", K(3, 6), "010299", "-", "310199", ""},
    {"lyhyt päivämäärä ei muutu", K(3, 6), "3101", "+", "3101", ""},
    {"suodattamaton", K(4, 0), "", ";x", ";x", ""},
};

TEST_F(Suodatin, EveryKindOfField)
{
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        kuvaus(t.kuvaus);
        alku(c("Teksti"), t.alku);
        näppäile(c("Teksti"), t.näppäimet);
        EXPECT_EQ(c("Teksti").Text(), t.tulos);
        EXPECT_EQ(VirheTeksti, t.ilmoitus);
    }
}

TEST_F(Suodatin, RefusedKeyBeepsAndSwallowsAndTheDescriptionIsCleared)
{
    kuvaus(K(1, 10));
    alku(c("Teksti"), "");
    EXPECT_EQ(näppäile(c("Teksti"), "x"), 0);
    EXPECT_EQ(ui.beeps, 1);
    EXPECT_EQ(KenttäTyyppi, 0);
    EXPECT_EQ(KenttäPituus, 0);
    EXPECT_EQ(KenttäPituusEdellinen, 10);
}

TEST_F(Suodatin, SecondMinusGivesTheMessageBoxAndTheCaretStaysAtTheEnd)
{
    kuvaus(K(1, 10));
    alku(c("Teksti"), "123");
    näppäile(c("Teksti"), "-");
    EXPECT_EQ(c("Teksti").SelStart(), 4);
    näppäile(c("Teksti"), "-");
    EXPECT_EQ(c("Teksti").Text(), "-123");
    EXPECT_EQ(ui.lastText(), "Kentässä on jo miinusmerkki");
    EXPECT_EQ(ui.beeps, 0);
}

TEST_F(Suodatin, SemicolonPassesOnceWhenAllowed)
{
    kuvaus(K(0, 10));
    alku(c("Teksti"), "");
    NäppäinSuodatinErotin = 1;
    näppäile(c("Teksti"), ";;");
    EXPECT_EQ(c("Teksti").Text(), ";");
}

TEST_F(Suodatin, EnterTabCtrlBackspaceAndCtrlZ)
{
    kuvaus(K(0, 10));
    MerkkiKoodi2 = 1;
    alku(c("Teksti"), "abc");
    EXPECT_EQ(näppäile(c("Teksti"), "\r"), 0) << "Enter moves to the next field";
    MerkkiKoodi2 = 0;
    EXPECT_EQ(näppäile(c("Teksti"), "\r"), 13) << "with the option off Enter reaches the control";
    MerkkiKoodi2 = 1;
    alku(c("Moni"), "abc");
    EXPECT_EQ(näppäile(c("Moni"), "\r"), 13) << "a multi-line box takes Enter as a character";
    näppäile(c("Teksti"), QString(QChar(127)));
    EXPECT_EQ(c("Teksti").Text(), "");
    form().kuvausAseta = [] { KenttäTyyppi = 1; };
    EXPECT_EQ(näppäile(c("Teksti"), QString(QChar(26))), 26);
    EXPECT_EQ(KenttäTyyppi, 1) << "Ctrl+Z leaves the description as it was";
    for (char16_t ctrl : {u'\x01', u'\x03'}) {
        VirheTeksti.clear();
        EXPECT_EQ(näppäile(c("Teksti"), QString(QChar(ctrl))), ctrl) << "Ctrl+A and Ctrl+C reach a number field";
        EXPECT_TRUE(VirheTeksti.isEmpty());
    }
}

TEST_F(Suodatin, CapsLockCorrectionOfTheFirstTwoLetters)
{
    uint8_t caps = 1;
    CapsLockLue = [&] { return caps; };
    CapsLockAseta = [&](uint8_t tavu) { caps = tavu; };
    kuvaus(K(0, 10));
    alku(c("Teksti"), "h");
    näppäile(c("Teksti"), "E");
    EXPECT_EQ(c("Teksti").Text(), "He");
    EXPECT_EQ(c("Teksti").SelStart(), 2);
    EXPECT_EQ(caps, 0);

    alku(c("Teksti"), "hE");
    näppäile(c("Teksti"), "L");
    EXPECT_EQ(c("Teksti").Text(), "hEL") << "only a two-letter text is corrected";

    EiNäppäinstatuksenTarkastusta = 1;
    caps = 1;
    alku(c("Teksti"), "h");
    näppäile(c("Teksti"), "E");
    EXPECT_EQ(c("Teksti").Text(), "hE");
    EXPECT_EQ(caps, 1);
}

TEST_F(Suodatin, ShortcutsSeeEveryKeyButTypedText)
{
    QList<int16_t> nähdyt;
    runkoKoukut().pikavalinta = [&](int16_t& koodi) {
        nähdyt << koodi;
        if (koodi == 11)
            koodi = 0;
    };
    kuvaus(K(0, 10));
    alku(c("Teksti"), "");
    EXPECT_EQ(näppäile(c("Teksti"), QString(QChar(11))), 0);
    TekstiNäppäile(c("Teksti"), "ab");
    EXPECT_EQ(nähdyt, QList<int16_t>({11}));
    EXPECT_EQ(c("Teksti").Text(), "ab");
}

TEST_F(Suodatin, PastedTextIsTypedAsCharactersNeverAsKeyCommands)
{
    kuvaus(K(0, 30));
    alku(c("Teksti"), "");
    TekstiNäppäile(c("Teksti"), "a~b{TAB}(c)+%\r\nd");
    EXPECT_EQ(c("Teksti").Text(), "a~b{TAB}(c)+%d");

    kuvaus(K(1, 10));
    alku(c("Teksti"), "");
    TekstiNäppäile(c("Teksti"), "1x2");
    EXPECT_EQ(c("Teksti").Text(), "12");
    EXPECT_EQ(VirheTeksti.left(38), "Kentässä saa olla vain seuraavia merkk");
}

TEST_F(Suodatin, CtrlVPastesThroughTheFilter)
{
    kuvaus(K(0, 5));
    alku(c("Teksti"), "");
    ui.clipboard[zelvo::ui::ClipboardFormat::Text] = "abcdefg";
    EXPECT_EQ(näppäile(c("Teksti"), QString(QChar(22))), 0);
    EXPECT_EQ(c("Teksti").Text(), "abcde");
}

TEST_F(Suodatin, SwallowAfterAHandledKeyDownAndOnePassUnfiltered)
{
    kuvaus(K(1, 10));
    alku(c("Teksti"), "");
    NäppäinSuodatinPois = -1;
    EXPECT_EQ(näppäile(c("Teksti"), "1"), 0);
    NäppäinSuodatinPois = 0;
    NäppäinOhitaKerran = 1;
    EXPECT_EQ(näppäile(c("Teksti"), "x"), 'x');
    EXPECT_EQ(NäppäinOhitaKerran, 0);
    EXPECT_EQ(näppäile(c("Teksti"), "y"), 0);
}

}  // namespace
