// The generic browse window on the company's tables: opening and re-use, the splits and column
// formats, the sort and filter lists, the keys, the linked fields and the right-click commands.

#include "selaus_kehys.h"

#include "core/luvut.h"
#include "core/valitysmuuttujat.h"
#include "database/parametrivarasto.h"
#include "database/selaus.h"
#include "database/taulut_tietueet.h"
#include "database/tietokanta.h"
#include "platform/jet/Database.h"
#include "forms/kytketytkentat.h"
#include "forms/popupvalikko.h"
#include "forms/runkoyhteydet.h"
#include "forms/ruudukot_koukut.h"
#include "forms/selausnappaimet.h"
#include "forms/ruutunappain.h"
#include "forms/selausnappaimet_pyynto.h"
#include "platform/jet/Recordset.h"
#include "platform/ui/Control.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/Twips.h"

#include <QHeaderView>
#include <QApplication>
#include <QTableView>
#include <QTest>

namespace zelvo::test {
namespace {

using SelausForm2Testi = SelausKehys;

ui::Control& lista(SelausForm2& ikkuna, const char* nimi)
{
    return *ikkuna.control(QString::fromUtf8(nimi));
}

void valitse(SelausForm2& ikkuna, const char* listanNimi, const QString& teksti)
{
    ui::Control& l = lista(ikkuna, listanNimi);
    for (int i = 0; i < l.ListCount(); ++i)
        if (l.List(i) == teksti) {
            l.setListIndex(i);
            return;
        }
    ADD_FAILURE() << "no entry " << teksti.toStdString();
}

QStringList entries(ui::Control& l)
{
    QStringList kaikki;
    for (int i = 0; i < l.ListCount(); ++i)
        kaikki << l.List(i);
    return kaikki;
}

TEST_F(SelausForm2Testi, OpensOnceByIdentityAndAnIdenticalTextOnlyBringsItForward)
{
    SelausForm2* tilit = avaa(tilimääritys());
    ASSERT_TRUE(tilit);
    EXPECT_TRUE(tilit->Visible());
    EXPECT_EQ(tilit->Caption(), QStringLiteral("Tilit"));
    EXPECT_EQ(tilit->Kyselyteksti(), QStringLiteral("Select Tilinro,Tilin_nimi,Vuosisaldo_euro from Tilit order by Tilinro"));
    EXPECT_EQ(tilit->tulos()->recordCount(), Yritysaineisto::Tilit().size());

    // The user's own sort stays when the same text comes again.
    valitse(*tilit, "LajitteluCombo", QStringLiteral("Tilin_nimi"));
    EXPECT_TRUE(tilit->Kyselyteksti().endsWith(QStringLiteral("order by Tilin_nimi")));
    tilit->Hide();
    EXPECT_EQ(avaa(tilimääritys()), tilit);
    EXPECT_TRUE(tilit->Visible());
    EXPECT_TRUE(tilit->Kyselyteksti().endsWith(QStringLiteral("order by Tilin_nimi")));
    EXPECT_EQ(selausikkunoita(), 1);

    // Another text of the same identity queries again with its sort, filter and fields.
    EXPECT_EQ(avaa(tilimääritys({{"Filtteri", "Tilinro>='3000'"}})), tilit);
    EXPECT_EQ(tilit->Kyselyteksti(),
              QStringLiteral("Select Tilinro,Tilin_nimi,Vuosisaldo_euro from Tilit where Tilinro>='3000' order by Tilinro"));
    EXPECT_EQ(huomautus(*tilit), QStringLiteral("Taulussa ") + QString::number(tilit->tulos()->recordCount()) + QStringLiteral(" kpl rivejä"));
    EXPECT_EQ(lista(*tilit, "Filtteriarvot").Caption(), QStringLiteral("Tilinro>='3000'"));

    // Another identity opens a second window.
    SelausForm2* viennit = avaa(määritys({{"Kentät", "*"}, {"Taulut", "Vienti"}, {"Yksilöintinimi", "Selaa Vienti"}}));
    ASSERT_TRUE(viennit);
    EXPECT_NE(viennit, tilit);
    EXPECT_EQ(viennit->Caption(), QStringLiteral("Selaa Vienti"));
    EXPECT_EQ(selausikkunoita(), 2);

    // A closed window's instance serves the next opening.
    viennit->Unload();
    EXPECT_EQ(avaa(määritys({{"Kentät", "*"}, {"Taulut", "Tosite"}, {"Yksilöintinimi", "Selaa Tosite"}})), viennit);
}

TEST_F(SelausForm2Testi, LockedSplitAndColumnFormats)
{
    VainEuroKäytössä = -1;
    SelausForm2* tilit = avaa(tilimääritys({{"Kentät", "*"}}));
    ASSERT_TRUE(tilit);
    SelausRuudukko& r = *tilit->ruudukko();
    jet::Recordset& tulos = *tilit->tulos();
    const int numero = tulos.fieldIndex("Tilinro");
    const int nimi = tulos.fieldIndex("Tilin_nimi");
    const int euro = tulos.fieldIndex("Vuosisaldo_euro");
    const int mk = tulos.fieldIndex("Vuosisaldo_mk");
    const int luokitus = tulos.fieldIndex("Luokitus");  // text of size 10
    const int raportti = tulos.fieldIndex("Alv_prosentit");  // text of size 20

    ASSERT_EQ(r.jakoja(), 2);
    EXPECT_FALSE(r.piilossa(0, numero));
    EXPECT_TRUE(r.piilossa(1, numero));
    EXPECT_TRUE(r.piilossa(0, nimi));
    EXPECT_FALSE(r.piilossa(1, nimi));
    EXPECT_TRUE(r.piilossa(0, mk) && r.piilossa(1, mk));

    EXPECT_EQ(r.sarakemuoto(euro), RahaMuoto + QStringLiteral(" euro"));
    EXPECT_TRUE(r.oikealle(euro));
    EXPECT_EQ(r.columnCaption(euro), QStringLiteral("Vuosisaldo euro"));
    const auto näytöllä = [](int twips) { return ui::pixelsToTwips(ui::twipsToPixels(twips)); };
    EXPECT_EQ(r.leveys(1, nimi), näytöllä(3250));
    EXPECT_EQ(r.leveys(1, raportti), näytöllä(2080));
    EXPECT_EQ(r.leveys(1, luokitus), ui::pixelsToTwips(r.horizontalHeader()->defaultSectionSize()));

    const QStringList lajittelut = entries(lista(*tilit, "LajitteluCombo"));
    const QStringList filtterit = entries(lista(*tilit, "FiltteriCombo"));
    EXPECT_EQ(lajittelut.front(), QStringLiteral("Ei"));
    EXPECT_EQ(lista(*tilit, "LajitteluCombo").List(lista(*tilit, "LajitteluCombo").ListIndex()), QStringLiteral("Tilinro"));
    EXPECT_FALSE(lajittelut.contains("Vuosisaldo_mk") || filtterit.contains("Vuosisaldo_mk"));
    EXPECT_FALSE(lajittelut.contains("Huomautusteksti"));  // a memo is not sorted by
    EXPECT_TRUE(filtterit.contains("Huomautusteksti"));

    // Formats off: bare values until they are switched on again.
    komento(*tilit, "Ei muotoiluja");
    EXPECT_TRUE(tilit->ruudukko()->sarakemuoto(euro).isEmpty());
    EXPECT_EQ(tilit->ruudukko()->columnCaption(euro), QStringLiteral("Vuosisaldo_euro"));
    komento(*tilit, "Sarakemuotoilut käytössä");
    EXPECT_EQ(tilit->ruudukko()->sarakemuoto(euro), RahaMuoto + QStringLiteral(" euro"));
}

TEST_F(SelausForm2Testi, AnAccountBrowseStylesHeadingRowsInItsFirstTwoColumns)
{
    const QString kentät = QStringLiteral("Tilinro,Tilin_nimi,Vuosisaldo_euro,Tyyppi");
    SelausForm2* tilit = avaa(tilimääritys({{"Kentät", kentät}, {"LukittavatSarakkeet", ""}, {"FetchToimintonro", "1"}}));
    ASSERT_TRUE(tilit);
    const SelausRuudukko& r = *tilit->ruudukko();
    ASSERT_EQ(r.model()->index(0, 0).data().toString(), QStringLiteral("1000"));  // VASTAAVAA, a heading
    ASSERT_EQ(r.model()->index(1, 0).data().toString(), QStringLiteral("1700"));  // a posting account

    const std::optional<grid::CellStyle> numero = r.soluTyyli(0, 0);
    ASSERT_TRUE(numero && numero->foreColor);
    EXPECT_EQ(*numero->foreColor, r.palette().color(QPalette::Base)) << "the heading's number is not seen";
    const std::optional<grid::CellStyle> nimi = r.soluTyyli(0, 1);
    ASSERT_TRUE(nimi);
    EXPECT_EQ(nimi->bold, std::optional<bool>(true));
    EXPECT_FALSE(nimi->foreColor);
    const std::optional<grid::CellStyle> kirjaus = r.soluTyyli(1, 1);
    ASSERT_TRUE(kirjaus);
    EXPECT_FALSE(kirjaus->bold || kirjaus->foreColor || kirjaus->backColor) << "posting rows keep their style";
    EXPECT_FALSE(r.soluTyyli(0, 2)) << "only the first two columns ask their style";

    // A re-query gives fresh columns, styled again; a browse without the number styles nothing.
    valitse(*tilit, "LajitteluCombo", QStringLiteral("Tilin_nimi"));
    EXPECT_TRUE(r.soluTyyli(0, 1));
    SelausForm2* muu = avaa(tilimääritys({{"Kentät", kentät}, {"Yksilöintinimi", "Tilit ilman tyyliä"}}));
    ASSERT_TRUE(muu);
    EXPECT_FALSE(muu->ruudukko()->soluTyyli(0, 1));
}

TEST_F(SelausForm2Testi, BothSplitsScrollTogetherAndThePointerFindsTheRowUnderIt)
{
    SelausForm2* tilit = avaa(tilimääritys());
    ASSERT_TRUE(tilit);
    SelausRuudukko& r = *tilit->ruudukko();
    ASSERT_EQ(r.jakoja(), 2);
    r.resize(r.width(), 120);  // a few rows at a time
    QApplication::processEvents();
    const int rivejä = r.model()->rowCount();
    ASSERT_GT(rivejä, r.QTableView::model()->rowCount()) << "more accounts than the grid shows at once";

    QTest::keyClick(&r, Qt::Key_End, Qt::ControlModifier);
    const QString viimeinen = r.cellText(rivejä - 1, 0);
    EXPECT_EQ(r.row(), rivejä - 1);
    EXPECT_EQ(tilit->tulos()->value(QStringLiteral("Tilinro")).value_or(QVariant()).toString(), viimeinen);
    const int ylin = r.firstShownRow();
    ASSERT_GT(ylin, 0);
    // The locked split shows the numbers of the rows beside it.
    QTableView& lukittu = *r.näkymä(0);
    EXPECT_EQ(lukittu.model()->index(0, 0).data(), r.model()->index(ylin, 0).data());
    EXPECT_EQ(lukittu.visualRect(lukittu.model()->index(0, 0)).top(), r.visualRect(r.viewIndex(ylin, 1)).top());

    const QPoint kohta = r.viewport()->mapTo(&r, r.visualRect(r.viewIndex(ylin + 1, 1)).center());
    EXPECT_EQ(r.riviKohdassa(kohta), ylin + 1);
    // A click in the locked split makes its row current.
    QTest::mouseClick(lukittu.viewport(), Qt::LeftButton, {}, lukittu.visualRect(lukittu.model()->index(1, 0)).center());
    EXPECT_EQ(r.row(), ylin + 1);
}

TEST_F(SelausForm2Testi, SortListSortsJoinsWithShiftAndForgetsOnEi)
{
    SelausForm2* tilit = avaa(tilimääritys({{"Kentät", "Tilinro,Tilin_nimi,Tyyppi,Tilinro & 'x' as Laskettu"},
                                            {"LukittavatSarakkeet", ""}}));
    ASSERT_TRUE(tilit);
    valitse(*tilit, "LajitteluCombo", "Tilin_nimi");
    EXPECT_TRUE(tilit->Kyselyteksti().endsWith(" order by Tilin_nimi"));
    ViimeisinVaihtotila = 1;
    valitse(*tilit, "LajitteluCombo", "Tyyppi");
    ViimeisinVaihtotila = 0;
    EXPECT_TRUE(tilit->Kyselyteksti().endsWith(" order by Tilin_nimi,Tyyppi"));
    EXPECT_EQ(lista(*tilit, "LajittelukentätLabel").Caption(), QStringLiteral("Tilin_nimi,Tyyppi"));

    const QString ennen = tilit->Kyselyteksti();
    valitse(*tilit, "LajitteluCombo", "Ei");
    EXPECT_TRUE(tilit->Lajittelu.isEmpty());
    EXPECT_EQ(tilit->Kyselyteksti(), ennen) << "no query";

    valitse(*tilit, "LajitteluCombo", "Laskettu");
    EXPECT_EQ(ui.lastText(), QStringLiteral("Valitun sarakkeen mukaan ei voida lajitella"));
    EXPECT_EQ(lista(*tilit, "LajitteluCombo").ListIndex(), 0);
    EXPECT_TRUE(tilit->Lajittelu.isEmpty());
}

TEST_F(SelausForm2Testi, AFilterThatFindsNothingIsDroppedAndShiftJoinsFilters)
{
    SelausForm2* tilit = avaa(tilimääritys());
    ASSERT_TRUE(tilit);
    const qint64 kaikki = tilit->tulos()->recordCount();
    suodatinVastaa("9999");
    valitse(*tilit, "FiltteriCombo", "Tilinro");
    ASSERT_FALSE(ui.shown.isEmpty());
    EXPECT_TRUE(ui.lastText().startsWith(QStringLiteral("Ei löytynyt yhtään ehtoa täyttävää.\r\nEhto:  where Tilinro>=")))
        << ui.lastText().toStdString();
    EXPECT_EQ(lista(*tilit, "FiltteriCombo").ListIndex(), 0);
    EXPECT_TRUE(tilit->Filtteri.isEmpty());
    EXPECT_EQ(tilit->tulos()->recordCount(), kaikki);

    suodatinVastaa("3000");
    valitse(*tilit, "FiltteriCombo", "Tilinro");
    const QString ensimmäinen = tilit->Filtteri;
    ASSERT_FALSE(ensimmäinen.isEmpty());
    ViimeisinVaihtotila = 1;
    suodatinVastaa("-99999");
    valitse(*tilit, "FiltteriCombo", "Vuosisaldo_euro");
    ViimeisinVaihtotila = 0;
    EXPECT_TRUE(tilit->Filtteri.startsWith(ensimmäinen + QStringLiteral(" and Vuosisaldo_euro>=")))
        << tilit->Filtteri.toStdString();
    EXPECT_TRUE(lista(*tilit, "Filtteriarvot").Caption().contains(QStringLiteral(" ja Vuosisaldo_euro>=")));
}

TEST_F(SelausForm2Testi, EnterReturnsTheRowIntoLinkedFieldsAndEscCloses)
{
    ui::Control& kenttä = kutsujanTeksti();
    SelausForm2* tilit = avaa(tilimääritys());
    ASSERT_TRUE(tilit);
    SelausRuudukko& r = *tilit->ruudukko();
    r.setBookmarkRow(2);
    const QString kolmas = tilit->tulos()->value("Tilinro")->toString();
    QTest::keyClick(&r, Qt::Key_Return);
    EXPECT_EQ(kenttä.Text(), kolmas);
    EXPECT_FALSE(tilit->Visible());
    EXPECT_TRUE(tilit->isLoaded()) << "hidden, kept";

    // The calling field's value moves the grid (from the first re-query on, and at every change).
    avaa(tilimääritys());
    QString kuudes = QString::fromUtf8(Yritysaineisto::Tilit()[5].tilinro);
    KytketytKentätPäivitä(&kutsuja(), "Tilit", "Tilinro", kuudes, QStringLiteral("{Paluu=[Ok=\"-1\"]}"));
    EXPECT_EQ(tilit->tulos()->value("Tilinro")->toString(), QString::fromUtf8(Yritysaineisto::Tilit()[5].tilinro));
    EXPECT_EQ(r.row(), 5);

    QTest::keyClick(&r, Qt::Key_Escape);
    EXPECT_FALSE(tilit->isLoaded());
    EXPECT_EQ(kenttä.Text(), QString::fromUtf8(Yritysaineisto::Tilit()[5].tilinro));
}

TEST_F(SelausForm2Testi, ColumnCommandsRemoveRestoreAndPickColumns)
{
    SelausForm2* tilit = avaa(tilimääritys({{"LukittavatSarakkeet", ""}}));
    ASSERT_TRUE(tilit);
    tilit->HiirenSarake = 1;
    komento(*tilit, "Poista sarake");
    tilit->HiirenSarake = 2;
    komento(*tilit, "Poista sarake");
    EXPECT_EQ(tilit->PoistetutSarakkeet, QStringLiteral(",Tilin_nimi,Vuosisaldo_euro"));
    tilit->SqlKäsittele(0);
    EXPECT_TRUE(tilit->ruudukko()->piilossa(0, 1) && tilit->ruudukko()->piilossa(0, 2));
    komento(*tilit, "Palauta poistetut sarakkeet");
    EXPECT_FALSE(tilit->ruudukko()->piilossa(0, 1) || tilit->ruudukko()->piilossa(0, 2));

    tilit->HiirenSarake = 1;
    komento(*tilit, "Valitse sarake");
    tilit->HiirenSarake = 0;
    komento(*tilit, "Valitse sarake");
    komento(*tilit, "Näytä valitut sarakkeet");
    EXPECT_EQ(ui.lastText(), QStringLiteral("Valitut sarakkeet:\r\nTilin_nimi,Tilinro"));
    tilit->HiirenSarake = 1;
    komento(*tilit, "Poista sarake valituista");
    EXPECT_EQ(tilit->ValitutSarakkeet, QStringLiteral(",Tilinro"));

    // Sort by the column under the mouse (place 1 of the list), filter where the list lacks it.
    tilit->HiirenSarake = 1;
    komento(*tilit, "Lajittele", 1);
    EXPECT_TRUE(tilit->Kyselyteksti().endsWith(" order by Tilin_nimi"));
}

TEST_F(SelausForm2Testi, RemovingAPickedColumnTakesThatColumnNotOneWhoseNameItBegins)
{
    SelausForm2* tilit = avaa(tilimääritys({{"Kentät", "Tilin_nimi as Tilinro_nimi,Tilinro"}, {"LukittavatSarakkeet", ""}}));
    ASSERT_TRUE(tilit);
    tilit->HiirenSarake = 0;
    komento(*tilit, "Valitse sarake");
    tilit->HiirenSarake = 1;
    komento(*tilit, "Valitse sarake");
    ASSERT_EQ(tilit->ValitutSarakkeet, QStringLiteral(",Tilinro_nimi,Tilinro"));
    komento(*tilit, "Poista sarake valituista");
    EXPECT_EQ(tilit->ValitutSarakkeet, QStringLiteral(",Tilinro_nimi"));
    komento(*tilit, "Poista sarake valituista");
    EXPECT_EQ(tilit->ValitutSarakkeet, QStringLiteral(",Tilinro_nimi")) << "Tilinro is no longer picked";
}

TEST_F(SelausForm2Testi, FilterAndSearchByPlaceAndTheMemoView)
{
    ASSERT_TRUE(Tietokanta->execute("UPDATE Tilit SET Huomautusteksti = 'Muistiin' WHERE Tilinro = '1000'"));
    SelausForm2* tilit = avaa(tilimääritys({{"Kentät", "Tilinro,Huomautusteksti,Vuosisaldo_mk"}, {"LukittavatSarakkeet", ""}}));
    ASSERT_TRUE(tilit);

    // Place 2 asks the filter of the column; a column the list lacks only gets the notice.
    suodatinVastaa("1910");
    tilit->HiirenSarake = 0;
    komento(*tilit, "Filtteri", 2);
    EXPECT_TRUE(tilit->Filtteri.startsWith(QStringLiteral("Tilinro>=")));
    VainEuroKäytössä = -1;
    tilit->TeePerusmääritykset(0);
    tilit->HiirenSarake = 2;
    komento(*tilit, "Filtteri", 2);
    EXPECT_EQ(huomautus(*tilit), QStringLiteral("Filtterisaraketta ei ole"));
    VainEuroKäytössä = 0;

    // Place 3 hands F7 to the grid, whose search asks what to look for.
    ui.activateWindowOf(*tilit->ruudukko());
    vastaa(std::nullopt);
    const qsizetype kysytty = ui.modalsRun.size();
    komento(*tilit, "Etsi", 3);
    QApplication::processEvents();
    EXPECT_EQ(ui.modalsRun.size(), kysytty + 1);

    // The memo opens as plain text in the rich-text window.
    tilit->Filtteri.clear();
    tilit->SqlKäsittele(0);
    tilit->ruudukko()->setBookmarkRow(0);
    QString näytetty;
    ui.modalActions.push_back([&](QWidget& ikkuna) {
        if (ui::Form* rtf = ui::forms().loadedForm(ikkuna.objectName()))
            for (ui::Control* c : rtf->controls())
                if (c->kind() == ui::ControlKind::RichTextBox)
                    näytetty += c->Text();
        ikkuna.close();
    });
    tilit->HiirenSarake = 1;
    komento(*tilit, "Näytä memo-kentän arvo");
    EXPECT_TRUE(näytetty.contains(QStringLiteral("Muistiin"))) << näytetty.toStdString();
}

TEST_F(SelausForm2Testi, RightClickListAndTheDispatchersOwnCommand)
{
    QStringList pyynnöt;
    SovellusToimintoKoukku = [&](QString& pyyntö) -> int16_t {
        const QString laji = ToimintopyyntöArvo(pyyntö, "Toiminto", "Perustoiminto");
        pyynnöt << laji + QLatin1Char(':') + ToimintopyyntöArvo(pyyntö, "Toiminto", "PopUpToimintoTeksti");
        if (laji == u"PopUpValinnat" && ToimintopyyntöArvo(pyyntö, "Selausruutu", "Kenttä") == u"Tilinro") {
            const QString arvo = ToimintopyyntöArvo(pyyntö, "Selausruutu", "AlkionArvo");
            ToimintopyyntöAseta(pyyntö, "Paluuarvo", "PopUpKomennot", "/Pääkirjaselaus tilistä " + arvo);
            return -1;
        }
        return 0;
    };
    SelausForm2* tilit = avaa(tilimääritys({{"LukittavatSarakkeet", ""}}));
    ASSERT_TRUE(tilit);
    SelausRuudukko& r = *tilit->ruudukko();
    const QString ensimmäinen = QString::fromUtf8(Yritysaineisto::Tilit()[0].tilinro);
    const QRect solu = r.visualRect(r.viewIndex(0, 0));
    const QPoint kohta = r.viewport()->mapTo(&r, solu.center());
    popup.valinnat = {"Pääkirjaselaus tilistä " + ensimmäinen};
    tilit->onMouseDown(*tilit->control("Selausruutu"), 2, 0, ui::pixelsToTwips(kohta.x()), ui::pixelsToTwips(kohta.y()));
    ASSERT_FALSE(popup.näytetyt.isEmpty());
    const QStringList valikko = popup.näytetyt.back();
    for (const char* odotettu : {"Lajittele", "Filtteri", "Etsi", "Poista sarake", "Valitse sarake", "Tulosta",
                                 "Siirrä tiedot Exceliin", "Ei muotoiluja", "Selausmääritys oletukseksi"})
        EXPECT_TRUE(valikko.contains(QString::fromUtf8(odotettu))) << odotettu;
    EXPECT_FALSE(valikko.contains("Näytä memo-kentän arvo")) << "never on column 0";
    EXPECT_FALSE(valikko.contains("Selausmäärityksen poisto"));
    EXPECT_TRUE(pyynnöt.contains("PopUp:Pääkirjaselaus tilistä " + ensimmäinen)) << pyynnöt.join(' ').toStdString();
    EXPECT_EQ(PopupValittu, 0);
    EXPECT_TRUE(PopupKomento.isEmpty());

    // Outside the columns no menu is shown.
    const int menut = popup.näytetyt.size();
    EXPECT_EQ(tilit->onMouseDown(*tilit->control("Selausruutu"), 2, 0, 5, 5), 0);
    EXPECT_EQ(popup.näytetyt.size(), menut);
}

// On an account-number cell of the locked column the window's list, the dispatcher's commands and the
// grid's own two items pass the menu's sixteen places; a right-click there still offers the grid's XML
// save, which writes the rows.
TEST_F(SelausForm2Testi, ALongRightClickListStillSavesTheGridAsXml)
{
    const RunkoKoukut koukut = runkoKoukut();
    const auto pikaselaus = PikaselausKoukku;
    RuudukkoKoukutAsenna();
    SovellusToimintoKoukku = [](QString& pyyntö) -> int16_t {
        if (ToimintopyyntöArvo(pyyntö, "Toiminto", "Perustoiminto") != u"PopUpValinnat")
            return 0;
        const QString tili = ToimintopyyntöArvo(pyyntö, "Selausruutu", "AlkionArvo");
        ToimintopyyntöAseta(pyyntö, "Paluuarvo", "PopUpKomennot",
                            "/Pääkirjaselaus tilistä " + tili + "/Pääkirjatulostus tilistä " + tili + "/Tilin tiedot " + tili
                                + "/Tilin viennit " + tili);
        return -1;
    };
    SelausForm2* tilit = avaa(tilimääritys());
    ASSERT_TRUE(tilit);
    auto* lukittu = tilit->ruudukko()->findChild<QTableView*>(QStringLiteral("LukittuJako"));
    ASSERT_TRUE(lukittu) << "the account number is a locked column";
    const QRect solu = lukittu->visualRect(lukittu->model()->index(0, 0));
    ASSERT_FALSE(solu.isEmpty());
    const QString xml = QStringLiteral("Tallenna taulukon tiedot xml-tiedostoon");
    ui.fileAnswers.push_back(ui::FileDialogResult{kansio.filePath(QStringLiteral("tilit.xml")), 1});
    popup.valinnat = {xml};
    QTest::mouseClick(lukittu->viewport(), Qt::RightButton, {}, solu.center());
    QApplication::processEvents();
    runkoKoukut() = koukut;
    PikaselausKoukku = pikaselaus;
    ASSERT_FALSE(popup.näytetyt.isEmpty());
    EXPECT_GT(popup.näytetyt.back().size(), PopupOmiaEnintään);
    EXPECT_EQ(popup.näytetyt.back().back(), xml);
    const QByteArray kirjoitettu = tiedosto(QStringLiteral("tilit.xml"));
    EXPECT_TRUE(kirjoitettu.contains("<Tilinro>" + QByteArray(Yritysaineisto::Tilit()[0].tilinro) + "</Tilinro>"))
        << kirjoitettu.toStdString();
}

TEST_F(SelausForm2Testi, RowsAreSavedAsHtmlWithTheLockedColumnInItsPlace)
{
    SelausForm2* tilit = avaa(tilimääritys());
    ASSERT_TRUE(tilit);
    ASSERT_EQ(tilit->ruudukko()->jakoja(), 2);
    tiedostoksi(QStringLiteral("Tiedot HTML-muodossa.HTM"));
    komento(*tilit, QStringLiteral("Tallenna HTML-muodossa"));
    const QString html = QString::fromUtf8(tiedosto(QStringLiteral("Tiedot HTML-muodossa.HTM")));
    EXPECT_EQ(html.count(QStringLiteral("<th>")), 3);
    for (const Yritysaineisto::Tili& tili : Yritysaineisto::Tilit()) {
        const QString rivi = QStringLiteral("<tr><td>") + QString::fromUtf8(tili.tilinro) + QStringLiteral("</td><td>")
                             + QString(QString::fromUtf8(tili.nimi)).toHtmlEscaped() + QStringLiteral("</td>");
        EXPECT_TRUE(html.contains(rivi)) << rivi.toStdString();
    }
    EXPECT_EQ(ui.lastText(), QStringLiteral("Tallennettu taulukon tiedot HTML-muodossa tiedostoon ") +
                                 kansio.filePath(QStringLiteral("Tiedot HTML-muodossa.HTM")));
}

TEST_F(SelausForm2Testi, AFailingQueryShowsItsStepAndTextAndDropsTheFilter)
{
    SelausForm2* tilit = avaa(tilimääritys());
    ASSERT_TRUE(tilit);
    const qint64 kaikki = tilit->tulos()->recordCount();
    avaa(tilimääritys({{"Filtteri", "Tuntematon=1"}}));
    const auto virhe = std::find_if(ui.shown.begin(), ui.shown.end(),
                                    [](const ui::MessageRequest& m) { return m.text.contains("Virhe kyselyssä"); });
    ASSERT_NE(virhe, ui.shown.end());
    EXPECT_TRUE(virhe->text.contains(QStringLiteral(
        "Virhe kyselyssä, virhekohta= 42\r\nSql-kysely=\r\nSelect Tilinro,Tilin_nimi,Vuosisaldo_euro from Tilit where Tuntematon=1 order by Tilinro")))
        << virhe->text.toStdString();
    EXPECT_TRUE(tilit->Filtteri.isEmpty());
    EXPECT_EQ(tilit->tulos()->recordCount(), kaikki);
}

TEST_F(SelausForm2Testi, SavingATableRequeriesItsVisibleBrowse)
{
    SelausForm2* tilit = avaa(tilimääritys({{"LukittavatSarakkeet", ""}}));
    ASSERT_TRUE(tilit);
    const qint64 ennen = tilit->tulos()->recordCount();
    ASSERT_TRUE(Tietokanta->execute("INSERT INTO Tilit (Tilinro, Tilin_nimi, Tyyppi) VALUES ('9990', 'Uusi', -1)"));
    SelausIkkunatPäivitä(QStringLiteral("Tilit"));
    EXPECT_EQ(tilit->tulos()->recordCount(), ennen + 1);
    tilit->Hide();
    SelausIkkunatPäivitä(QStringLiteral("Tilit"));
    EXPECT_FALSE(tilit->isLoaded()) << "a hidden browse is closed";
}

}  // namespace
}  // namespace zelvo::test
