// The designer's editors of the selected field, adding fields and the commands for many fields.

#include "Suunnittelija.h"
#include "core/kysymykset.h"
#include "core/optiolista.h"
#include "core/valitysmuuttujat.h"
#include "forms/kysymysruutu.h"
#include "forms/popupvalikko.h"
#include "forms/varivalinta.h"
#include "forms/yleisdialogi.h"
#include "platform/ui/KehysTila.h"

#include <QFontDatabase>

namespace zelvo::test {
namespace {

// Three fields: a data field, a row field and the row area.
const char* const Kolme = "LOMAKETYYPPI=Laskutus\r\n"
                          "1,10,20,5,40,Tilit.Tilinro\r\n"
                          "4,-1,20,5,30,Rivit.Nimike\r\n"
                          "6,100,10,30,150,\r\n";

class DesignerEditorsTest : public Suunnittelija {
protected:
    void SetUp() override
    {
        Suunnittelija::SetUp();
        KysymysruutuAsenna();
        YleisdialogiAsenna();
        VärivalintaFormAsenna();
        kirjoita(QStringLiteral("KOLME.LOM"), QString::fromUtf8(Kolme));
        avaa(QStringLiteral("KOLME.LOM"));
        ASSERT_TRUE(lomake->isLoaded());
    }
    QString optiot(int kenttä) const { return LomakeKentät[kenttä].optiot; }
    // The answer typed into the next question box.
    void vastaa(const QString& teksti)
    {
        ui.modalActions.push_back([teksti](QWidget&) {
            ui::Form* ruutu = ui::forms().instance(KysymysruutuNimi);
            ruutu->control(QStringLiteral("KysymysruutuTieto"))->setText(teksti);
            ruutu->control(QStringLiteral("Ok"))->Click();
        });
    }
    // The choice made in the next one-of-n question (from 1).
    void valitseKysymyksessä(int valinta)
    {
        ui.modalActions.push_back([valinta](QWidget&) {
            ui::Form* ruutu = ui::forms().instance(YleisFormNimi);
            ruutu->control(QStringLiteral("ValintaNappi"), valinta - 1)->setValue(-1);
            ruutu->control(QStringLiteral("Ok"))->Click();
        });
    }
    void klikkaa(const QString& nimi, int indeksi, bool päällä)
    {
        c(nimi, indeksi).setValue(päällä ? 1 : 0);
        lomake->onClick(c(nimi, indeksi));
    }
};

TEST_F(DesignerEditorsTest, FontSizeEmphasisBorderAndSizesGoIntoTheOptions)
{
    valitse(0);
    // A scalable font offers every size from 2 to 40.
    ui::Control& nimet = c(QStringLiteral("FontinNimi"));
    for (int i = 0; i < nimet.ListCount(); ++i)
        if (QFontDatabase::isSmoothlyScalable(nimet.List(i))) {
            nimet.setListIndex(i);
            break;
        }
    ui::Control& koot = c(QStringLiteral("FontinKoko"));
    // A field without a size shows 10.
    EXPECT_EQ(koot.List(koot.ListIndex()).trimmed(), QStringLiteral("10"));
    EXPECT_EQ(koot.ListCount(), 39);
    koot.setListIndex(koot.ListIndex() + 2);
    EXPECT_EQ(OptioArvo(QStringLiteral("Fonttikoko"), optiot(0)), QStringLiteral("12"));
    EXPECT_EQ(kohde(0).fontti.pointSizeF(), 12);
    koot.setListIndex(koot.ListIndex() - 2);
    EXPECT_FALSE(optiot(0).contains(QStringLiteral("FONTTIKOKO"), Qt::CaseInsensitive));

    klikkaa(QStringLiteral("TekstinKorostukset"), 0, true);
    EXPECT_TRUE(optiot(0).contains(QStringLiteral("LEVEÄ=Tosi")));
    EXPECT_EQ(OptioArvo(QStringLiteral("Leveä"), optiot(0)), QStringLiteral("Tosi"));
    EXPECT_TRUE(kohde(0).fontti.bold());
    klikkaa(QStringLiteral("TekstinKorostukset"), 0, false);
    EXPECT_FALSE(optiot(0).contains(QStringLiteral("LEVEÄ")));
    klikkaa(QStringLiteral("TekstinKorostukset"), 4, true);
    EXPECT_TRUE(optiot(0).contains(QStringLiteral("REUNAT=1")));
    EXPECT_EQ(kohde(0).reunat, 1);

    // 12 mm wide: 12 × 56.7 = 680.4, whole units.
    kirjoitaRuutuun(QStringLiteral("Leveys"), QStringLiteral("12"));
    EXPECT_EQ(kohde(0).paikka.width(), 680);
    EXPECT_EQ(LomakeKentät[0].leveys, 12);
    kirjoitaRuutuun(QStringLiteral("Korkeus"), QStringLiteral("7"));
    EXPECT_EQ(kohde(0).paikka.height(), 397);

    // The height box takes no more than the room left below the field.
    int16_t merkki = '5';
    lomake->onKeyPress(c(QStringLiteral("Korkeus")), merkki);
    EXPECT_DOUBLE_EQ(KenttäMaksimi, (16384 - kohde(0).paikka.top()) / 56.7);
}

TEST_F(DesignerEditorsTest, TitleTotalValueAndFormatCheck)
{
    valitse(1);
    kirjoitaRuutuun(QStringLiteral("KentänOtsikko"), QStringLiteral("  Summa "));
    EXPECT_TRUE(optiot(1).contains(QStringLiteral("OTSIKKO=\"Summa\"")));
    // A quote or a backslash would break the option list, an apostrophe the file's line: such a
    // title is refused and the stored one stays.
    for (const char* kielletty : {"Kpl'n hinta", "Tuote\\malli", "Sanoi \"hei\""}) {
        ui.shown.clear();
        kirjoitaRuutuun(QStringLiteral("KentänOtsikko"), QString::fromUtf8(kielletty));
        EXPECT_EQ(ui.lastText(),
                  QStringLiteral("Kentän otsikossa ei voi olla heittomerkkiä ('), lainausmerkkiä (\") eikä kenoviivaa (\\)"))
            << kielletty;
        EXPECT_EQ(optiot(1), QStringLiteral("OTSIKKO=\"Summa\"")) << kielletty;
    }
    kirjoitaRuutuun(QStringLiteral("KentänOtsikko"), QString());
    EXPECT_FALSE(optiot(1).contains(QStringLiteral("OTSIKKO")));
    c(QStringLiteral("SarakeYhteensä"), 0).Click();
    EXPECT_TRUE(optiot(1).contains(QStringLiteral("SARAKEYHTEENSÄ=true")));
    c(QStringLiteral("SarakeYhteensä"), 1).Click();
    EXPECT_FALSE(optiot(1).contains(QStringLiteral("SARAKEYHTEENSÄ")));

    struct Tapaus {
        const char* kirjoitettu;
        const char* näkyy;
        const char* optio;  // the stored option's entry, empty for none
    };
    const Tapaus muodot[] = {{"mk", "MK", "MUOTO=\"MK\""}, {"0.00", "0.00", "MUOTO=\"0.00\""}, {"", "", ""}};
    // A backslash, a quote or an apostrophe cannot stand in the quoted option: such a format is
    // refused as one that cannot print, and the field's options stay as they were.
    for (const char* kielletty : {"0.00\\ €", "0.00 \"€\"", "0.00 'e'"}) {
        const QString ennen = optiot(1);
        kirjoitaRuutuun(QStringLiteral("Tulostusmuoto"), QString::fromUtf8(kielletty));
        EXPECT_EQ(optiot(1), ennen) << kielletty;
        EXPECT_EQ(c(QStringLiteral("Huomautusteksti")).Caption(),
                  QStringLiteral("Virheellinen tulostusmuoto: '") + QString::fromUtf8(kielletty) + QLatin1Char('\''))
            << kielletty;
        EXPECT_EQ(c(QStringLiteral("Tulostusmuoto")).Text(), QString()) << kielletty;
    }
    for (const Tapaus& t : muodot) {
        kirjoitaRuutuun(QStringLiteral("Tulostusmuoto"), QString::fromUtf8(t.kirjoitettu));
        EXPECT_EQ(c(QStringLiteral("Tulostusmuoto")).Text(), QString::fromUtf8(t.näkyy)) << t.kirjoitettu;
        if (*t.optio)
            EXPECT_TRUE(optiot(1).contains(QString::fromUtf8(t.optio))) << optiot(1).toStdString();
        else
            EXPECT_FALSE(optiot(1).contains(QStringLiteral("MUOTO"))) << optiot(1).toStdString();
    }

    valitse(0);
    kirjoitaRuutuun(QStringLiteral("KentänArvo"), QStringLiteral(" Tilit.Tilin_nimi "));
    EXPECT_EQ(LomakeKentät[0].teksti, QStringLiteral("Tilit.Tilin_nimi"));
    EXPECT_EQ(kohde(0).teksti, QStringLiteral("Tilit.Tilin_nimi"));
    EXPECT_EQ(c(QStringLiteral("KenttaCombo")).List(0), QStringLiteral("  0 Tilit.Tilin_nimi"));
    // An apostrophe would start a comment in the file: the text is refused.
    kirjoitaRuutuun(QStringLiteral("KentänArvo"), QStringLiteral("O'Brien"));
    EXPECT_EQ(LomakeKentät[0].teksti, QStringLiteral("Tilit.Tilin_nimi"));
    EXPECT_EQ(ui.lastText(), QStringLiteral("Kentän arvossa ei voi olla heittomerkkiä (')"));
    // So is a text that no quoting gets through the file whole.
    kirjoitaRuutuun(QStringLiteral("KentänArvo"), QStringLiteral("\"Lainattu\""));
    EXPECT_EQ(LomakeKentät[0].teksti, QStringLiteral("Tilit.Tilin_nimi"));
    EXPECT_EQ(c(QStringLiteral("KentänArvo")).Text(), QStringLiteral("Tilit.Tilin_nimi"));
    EXPECT_EQ(ui.lastText(), QStringLiteral("Kentän arvo ei säily määritystiedostossa sellaisenaan: siinä on "
                                            "lainausmerkkejä tai merkkejä, joita tiedostoon ei voi kirjoittaa"));
    kirjoitaRuutuun(QStringLiteral("KentänArvo"), QStringLiteral("Sanoi \"hei\", heti [1/2"));
    EXPECT_EQ(LomakeKentät[0].teksti, QStringLiteral("Sanoi \"hei\", heti [1/2"));
}

TEST_F(DesignerEditorsTest, ColourBoxesStoreTheChosenColour)
{
    valitse(0);
    const auto valitseVäri = [&](int laatikko, int väri) {
        ui.modalActions.push_back([väri](QWidget&) {
            ui::Form* valinta = ui::forms().instance(VärivalintaFormNimi);
            valinta->onClick(*valinta->control(QStringLiteral("Värilaatikko"), väri));
        });
        lomake->onClick(c(QStringLiteral("Väriruutu"), laatikko));
    };
    valitseVäri(0, 12);  // red text
    EXPECT_EQ(OptioArvo(QStringLiteral("MerkinVäri"), optiot(0)), QStringLiteral("255"));
    EXPECT_EQ(kohde(0).merkinVäri, QColor(Qt::red));
    valitseVäri(0, 0);  // black removes the key
    EXPECT_FALSE(optiot(0).contains(QStringLiteral("MERKINVÄRI")));
    valitseVäri(1, 0);  // a black background is stored
    EXPECT_EQ(OptioArvo(QStringLiteral("TaustanVäri"), optiot(0)), QStringLiteral("0"));
    valitseVäri(1, 15);
    EXPECT_FALSE(optiot(0).contains(QStringLiteral("TAUSTANVÄRI")));
}

TEST_F(DesignerEditorsTest, DeletingTheFirstOfThreeMovesTheOthersDown)
{
    ui.answers.push_back(ui::MessageResult::No);
    valitse(0);
    c(QStringLiteral("KentanPoisto")).Click();
    EXPECT_EQ(ui.shown.last().text.left(47), QStringLiteral("Poistetaanko käsiteltävä kenttä (Tilit.Tilinro)"));
    EXPECT_EQ(LomakeKentät.size(), 3);

    ui.answers.push_back(ui::MessageResult::Yes);
    valitse(0);
    c(QStringLiteral("KentanPoisto")).Click();
    ASSERT_EQ(LomakeKentät.size(), 2);
    EXPECT_EQ(LomakeKentät[0].laji, LajiRivikenttä);
    EXPECT_EQ(LomakeKentät[1].laji, LajiRivialue);
    EXPECT_EQ(kohde(0).teksti, QStringLiteral("Rivit.Nimike"));
    EXPECT_EQ(lomake->arkki().rivialue, lomake->KenttäKohdeHae(1));
    ui::Control& lista = c(QStringLiteral("KenttaCombo"));
    ASSERT_EQ(lista.ListCount(), 2);
    EXPECT_EQ(lista.List(0), QStringLiteral("  0 Rivit.Nimike"));
    EXPECT_EQ(lista.List(1), QStringLiteral("  1 "));
}

TEST_F(DesignerEditorsTest, AddingEachKindAndRefusingASecondAreaOrBackground)
{
    // The button asks the kind; a new data field lands at 100, 500 units and snaps to whole mm.
    struct Tapaus {
        int16_t valinta;
        int16_t laji;
        const char* teksti;
    };
    const Tapaus lajit[] = {{1, LajiKenttä, "Uusi tietuekenttä"},
                            {2, LajiKuva, ""},
                            {3, LajiTaustakuva, ""},
                            {4, LajiRivikenttä, "Uusi rivikenttä"},
                            {5, LajiVakioteksti, "Uusi tekstikenttä"}};
    for (const Tapaus& t : lajit) {
        valitseKysymyksessä(t.valinta);
        const int ennen = LomakeKenttäLkm();
        c(QStringLiteral("UusiKentta")).Click();
        ASSERT_EQ(LomakeKenttäLkm(), ennen + 1) << t.valinta;
        EXPECT_EQ(LomakeKentät.last().laji, t.laji);
        EXPECT_EQ(LomakeKentät.last().teksti, QString::fromUtf8(t.teksti));
        EXPECT_EQ(c(QStringLiteral("KenttaCombo")).List(ennen + 1),
                  QStringLiteral("%1 ").arg(ennen + 1, 3) + QString::fromUtf8(t.teksti));
    }
    EXPECT_EQ(kohde(3).paikka.topLeft(), QPointF(113, 510.3));
    EXPECT_EQ(LomakeKentät[3].xkoord, 2);
    // The row field goes onto the row area, 10 units below its top.
    EXPECT_EQ(kohde(6).paikka.top(), kohde(2).paikka.top() + 10);
    EXPECT_EQ(LomakeKentät[6].ykoord, -1);
    EXPECT_EQ(lomake->KenttäKohdeHae(5), TulostusForm::ArkkiKohde);

    ui.shown.clear();
    for (const int16_t toinen : {int16_t(3), int16_t(6)}) {
        valitseKysymyksessä(toinen);
        c(QStringLiteral("UusiKentta")).Click();
    }
    EXPECT_EQ(LomakeKenttäLkm(), 7);
    ASSERT_EQ(ui.shown.size(), 2);
    EXPECT_EQ(ui.shown[0].text, QStringLiteral("Lomakkeelle on jo määritelty taustakuva,\r\nei voi määritellä toista taustakuvaa"));
    EXPECT_EQ(ui.shown[1].text, QStringLiteral("Lomakkeelle on jo määritelty rivialue,\r\nei voi määritellä toista rivialuetta"));
}

// A line moved against the sheet's edge moves as far as both its ends can: it keeps its length.
TEST_F(DesignerEditorsTest, MovedLineKeepsItsLengthAtTheSheetsEdge)
{
    kirjoita(QStringLiteral("VIIVA.LOM"),
             QStringLiteral("LOMAKETYYPPI=Laskutus\r\n7,150,10,150,200,Viiva\r\n5,20,30,0,0,Teksti\r\n"));
    lomake->Unload();
    avaa(QStringLiteral("VIIVA.LOM"));
    ASSERT_TRUE(lomake->isLoaded());
    struct Tapaus {
        const char* vastaus;
        int alku;  // the line's start and end x, the text's left, mm (the sheet is 210 mm wide)
        int loppu;
        int teksti;
    };
    const Tapaus siirrot[] = {{"-20", 0, 190, 10}, {"20", 20, 210, 30}, {"-5", 15, 205, 25}};
    for (const Tapaus& t : siirrot) {
        vastaa(QString::fromLatin1(t.vastaus));
        PopupKomento = QStringLiteral("Siirrä kaikkia kenttiä vaakatasossa");
        lomake->PopupToimintoSuorita();
        EXPECT_EQ(std::tuple(LomakeKentät[0].xkoord, LomakeKentät[0].leveys), std::tuple(t.alku, t.loppu)) << t.vastaus;
        EXPECT_EQ(std::tuple(LomakeKentät[0].ykoord, LomakeKentät[0].korkeus), std::tuple(150, 150)) << t.vastaus;
        EXPECT_EQ(LomakeKentät[1].xkoord, t.teksti) << t.vastaus;
    }
}

// A definition without fields opens empty, and every command for fields leaves it so.
TEST_F(DesignerEditorsTest, ADefinitionWithoutFieldsTakesEveryCommand)
{
    kirjoita(QStringLiteral("TYHJA.LOM"), QStringLiteral("LOMAKETYYPPI=Kirjanpito\r\n"));
    lomake->Unload();
    avaa(QStringLiteral("TYHJA.LOM"));
    ASSERT_TRUE(lomake->isLoaded());
    EXPECT_EQ(c(QStringLiteral("KenttaCombo")).ListCount(), 0);
    vastaa(QStringLiteral("5"));
    for (const char* komento : {"Siirrä kaikkia kenttiä pystytasossa", "Käs.kentän arvot uuden oletusarvoksi",
                                "Lisää tietokenttä", "Lisää kenttä kaavaan (Nimi)"}) {
        PopupKomento = QString::fromUtf8(komento);
        lomake->PopupToimintoSuorita();
    }
    ui.answers.push_back(ui::MessageResult::Yes);
    c(QStringLiteral("KentanPoisto")).Click();
    for (const char* ruutu : {"KentänArvo", "KentänOtsikko", "Korkeus", "Leveys", "Tulostusmuoto"})
        kirjoitaRuutuun(QString::fromUtf8(ruutu), QStringLiteral("12"));
    EXPECT_EQ(LomakeKenttäLkm(), -1);
    c(QStringLiteral("Ok")).Click();
    EXPECT_FALSE(lomake->isLoaded());
    EXPECT_EQ(lue(QStringLiteral("TYHJA.LOM")).left(24), QStringLiteral("LOMAKETYYPPI=Kirjanpito\r"));
}

// "Below" means at or below the last point pressed on the sheet: the row area moves and takes its
// row fields along; the data field above the point stays.
TEST_F(DesignerEditorsTest, MovingTheFieldsBelowThePressedPoint)
{
    lomake->arkki().painallus(QPointF(11000, 3000), 2);
    EXPECT_EQ(lomake->KlikkausY(), 3000);
    vastaa(QStringLiteral("5"));
    PopupKomento = QStringLiteral("Siirrä alapuolella olevia pystytasossa");
    lomake->PopupToimintoSuorita();
    EXPECT_EQ(ui.lastText(), QStringLiteral("Siirrettiin kenttiä 5 mm"));
    EXPECT_EQ(LomakeKentät[0].ykoord, 10);
    EXPECT_EQ(LomakeKentät[2].ykoord, 105);
    EXPECT_DOUBLE_EQ(kohde(2).paikka.top(), 105 * 56.7);
    EXPECT_EQ(LomakeKentät[1].ykoord, -1);
    EXPECT_DOUBLE_EQ(kohde(1).paikka.top(), std::nearbyint(105 * 56.7));
}

TEST_F(DesignerEditorsTest, PopupMovesDefaultsAndFontsForAll)
{
    const auto komento = [&](const QString& teksti) {
        PopupKomento = teksti;
        lomake->PopupToimintoSuorita();
    };
    // Every field but the row field moves 3 mm up; fields stay on the sheet.
    vastaa(QStringLiteral("-3"));
    komento(QStringLiteral("Siirrä kaikkia kenttiä pystytasossa"));
    EXPECT_EQ(ui.lastText(), QStringLiteral("Siirrettiin kenttiä-3 mm"));
    EXPECT_EQ(LomakeKentät[0].ykoord, 7);
    EXPECT_EQ(LomakeKentät[2].ykoord, 97);
    EXPECT_EQ(LomakeKentät[1].ykoord, -1);
    EXPECT_DOUBLE_EQ(kohde(0).paikka.top(), 7 * 56.7);
    ui.shown.clear();
    for (const char* vastaus : {"0", "21", "-25"}) {
        vastaa(QString::fromLatin1(vastaus));
        komento(QStringLiteral("Siirrä kaikkia kenttiä vaakatasossa"));
    }
    EXPECT_TRUE(ui.shown.isEmpty());
    EXPECT_EQ(LomakeKentät[0].xkoord, 20);
    vastaa(QStringLiteral("-20"));
    komento(QStringLiteral("Siirrä kaikkia kenttiä vaakatasossa"));
    EXPECT_EQ(LomakeKentät[0].xkoord, 0);

    // Nothing is added before the defaults are taken; then a data field like the selected one.
    lomake->PopUpValinnatAseta(4000, 6000);
    komento(QStringLiteral("Lisää tietokenttä"));
    EXPECT_EQ(LomakeKenttäLkm(), 2);
    valitse(0);
    komento(QStringLiteral("Käs.kentän arvot uuden oletusarvoksi"));
    komento(QStringLiteral("Lisää tietokenttä"));
    ASSERT_EQ(LomakeKenttäLkm(), 3);
    EXPECT_EQ(LomakeKentät[3].laji, LajiKenttä);
    EXPECT_EQ(LomakeKentät[3].teksti, QStringLiteral("Tilit.Tilinro"));
    EXPECT_EQ(LomakeKentät[3].leveys, 40);

    c(QStringLiteral("AlvTekstimääritys")).setText(QStringLiteral("vanha"));
    komento(QStringLiteral("Alv-oletusmääritys"));
    EXPECT_EQ(c(QStringLiteral("AlvTekstimääritys")).Text(), QString());
    EXPECT_EQ(PopupValittu, 0);
}

}  // namespace
}  // namespace zelvo::test
