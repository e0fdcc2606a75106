// The choice list on its own window and grid: sorting and the preselected row, the rows of a CR LF
// list, columns, searching, added entries, the result entries and the ways it is cancelled.

#include "Kehys.h"

#include "core/ikkunapaikat.h"
#include "core/kysymykset.h"
#include "core/valitysmuuttujat.h"
#include "forms/valintalista.h"
#include "forms/valintalista_malli.h"
#include "forms/valintalista_tulos.h"
#include "platform/grid/DataGrid.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/KehysTila.h"
#include "platform/ui/KeySender.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

using namespace zelvo;

namespace {

class Valintalista : public test::Kehys {
protected:
    void SetUp() override
    {
        Kehys::SetUp();
        aiempi = QDir::currentPath();
        QDir::setCurrent(kansio.path());
        ValintalistaAsenna();
    }
    void TearDown() override
    {
        Kehys::TearDown();
        IkkunapaikatSulje();
        QDir::setCurrent(aiempi);
    }

    static ValintalistaForm& ikkuna() { return *dynamic_cast<ValintalistaForm*>(ui::forms().instance(ValintalistaFormNimi)); }
    static ui::Control& osa(const QString& nimi) { return *ikkuna().control(nimi); }
    static grid::DataGrid& ruudukko() { return *osa("Selausruutu").widgetAs<grid::DataGrid>(); }
    // The grid's rows as shown, cells joined by "|".
    static QStringList näkyvät()
    {
        QStringList rivit;
        for (int r = 0; r < ruudukko().model()->rowCount(); ++r) {
            QStringList solut;
            for (int c = 0; c < ruudukko().model()->columnCount(); ++c)
                solut << ruudukko().cellText(r, c);
            rivit << solut.join(u'|');
        }
        return rivit;
    }

    // What the user does in the window, with the window active; a window left open is closed
    // from its frame.
    void sitten(std::function<void()> toimi)
    {
        ui.modalActions.push_back([toimi](QWidget& w) {
            QApplication::setActiveWindow(&w);
            (void)QTest::qWaitForWindowActive(&w, 1000);
            QApplication::processEvents();
            toimi();
        });
    }

    int32_t suorita(int32_t& valinta, QString& lista, QString& optiot, const QString& otsikko = QString())
    {
        QString sarakeotsikko = otsikko;
        return ikkuna().ValintalistaSuorita("Mikä?", sarakeotsikko, valinta, lista, optiot);
    }

    QTemporaryDir kansio;
    QString aiempi;
};

TEST_F(Valintalista, SortingKeepsThePreselectedRowAndGivesTheListBackSorted)
{
    QStringList näytetyt;
    int nykyinen = -1;
    QString otsikko;
    sitten([&] {
        näytetyt = näkyvät();
        nykyinen = ruudukko().row();
        otsikko = ruudukko().columnCaption(0);
        osa("Ok").Click();
    });
    int32_t valinta = 1;
    QString lista = "beta\r\nAlpha";
    QString optiot;
    EXPECT_EQ(suorita(valinta, lista, optiot), 2);
    EXPECT_EQ(näytetyt, QStringList({"Alpha", "beta"}));
    EXPECT_EQ(nykyinen, 1);
    EXPECT_EQ(otsikko, "Valintalista");
    EXPECT_EQ(lista, "Alpha\r\nbeta\r\n");
    EXPECT_EQ(valinta, 2);
    EXPECT_EQ(optiot, "[ValitutArvot=beta]");
    EXPECT_EQ(KysymysPeruttu, 0);
    EXPECT_EQ(ikkuna().Caption(), "Valintalista");

    // A row that stands twice, in any case, preselects its first copy.
    sitten([&] {
        nykyinen = ruudukko().row();
        osa("Ok").Click();
    });
    valinta = 3;
    lista = "b\r\nA\r\na";
    optiot.clear();
    EXPECT_EQ(suorita(valinta, lista, optiot), 1);
    EXPECT_EQ(nykyinen, 0);
}

TEST_F(Valintalista, TheCallersOrderIsKeptAndAChoiceOutsideTheRowsShowsTheFirst)
{
    struct Tapaus {
        QString optiot;
        int32_t valinta;
        int nykyinen;
    };
    for (const Tapaus& t : {Tapaus{"[EiLajitella=-1]", 2, 1}, Tapaus{"[EiLajitella=1]", 0, 0},
                            Tapaus{"[EiLajitella=1]", -4, 0}, Tapaus{"[EiLajitella=1]", 9, 0}}) {
        QStringList näytetyt;
        int nykyinen = -1;
        sitten([&] {
            näytetyt = näkyvät();
            nykyinen = ruudukko().row();
            osa("Ok").Click();
        });
        int32_t valinta = t.valinta;
        QString lista = "b\r\na\r\nc";
        QString optiot = t.optiot;
        EXPECT_EQ(suorita(valinta, lista, optiot), t.nykyinen + 1) << qPrintable(t.optiot) << t.valinta;
        EXPECT_EQ(näytetyt, QStringList({"b", "a", "c"}));
        EXPECT_EQ(nykyinen, t.nykyinen) << t.valinta;
        EXPECT_EQ(lista, "b\r\na\r\nc");
    }
}

TEST_F(Valintalista, RowsOfACrLfList)
{
    struct Tapaus {
        QString lista;
        QStringList rivit;
    };
    for (const Tapaus& t : {Tapaus{"a\r\n\r\nb", {"a", "", "b"}}, Tapaus{"a\r\nb\r\n", {"a", "b"}}}) {
        QStringList näytetyt;
        sitten([&] {
            näytetyt = näkyvät();
            osa("Ok").Click();
        });
        int32_t valinta = 1;
        QString lista = t.lista;
        QString optiot = "[EiLajitella=1]";
        suorita(valinta, lista, optiot);
        EXPECT_EQ(näytetyt, t.rivit);
    }
    // An empty list without entries to ask shows nothing.
    int32_t valinta = 1;
    QString lista;
    QString optiot = "[EiLajitella=1]";
    EXPECT_EQ(suorita(valinta, lista, optiot), 0);
    EXPECT_EQ(valinta, -1);
    EXPECT_EQ(KysymysPeruttu, 0);
    EXPECT_TRUE(ui.modalsRun.size() == 2);
    EXPECT_EQ(optiot, "[EiLajitella=1]");
}

TEST_F(Valintalista, ColumnsComeFromTheTabsAndTheWholeRowIsReturned)
{
    QStringList näytetyt;
    QStringList otsikot;
    QList<int> leveydet;
    sitten([&] {
        näytetyt = näkyvät();
        for (int c = 0; c < 3; ++c) {
            otsikot << ruudukko().columnCaption(c);
            leveydet << ruudukko().columnWidthTwips(c);
        }
        osa("Ok").Click();
    });
    int32_t valinta = 1;
    QString lista = "1000\tKassa";
    QString optiot = "[Sarakemäärä=3]";
    suorita(valinta, lista, optiot, "Tili\tNimi");
    EXPECT_EQ(näytetyt, QStringList({"1000|Kassa|"}));
    EXPECT_EQ(otsikot, QStringList({"Tili", "Nimi", ""}));
    EXPECT_EQ(leveydet.mid(0, 2), QList<int>({1500, 1500}));
    EXPECT_GE(leveydet[2], 1500);  // the last column fills the rest of the grid
    EXPECT_EQ(optiot, "[ValitutArvot=1000\tKassa]");

    // One column shows the whole row, Tabs included, 4000 twips wide.
    EXPECT_EQ(ValintalistaMalli::solu("1000\tKassa", 0, 1), "1000\tKassa");
    EXPECT_EQ(ValintalistaMalli::solu("1000\tKassa", 1, 1), "");
    EXPECT_EQ(ValintalistaMalli::solu("a", 2, 3), "");
}

TEST_F(Valintalista, TypedLettersFindTheFirstRowHoldingThemEnterDoesNothingAndEscCancels)
{
    int löydetty = -1;
    bool aukiEnterinJälkeen = false;
    bool fokusTekstissä = false;
    QString otsikko;
    sitten([&] {
        otsikko = osa("LisättäväTietoTeksti").Caption();
        osa("LisättäväTieto").SetFocus();
        ui::sendKeys("ALP");
        QApplication::processEvents();
        löydetty = ruudukko().row();
        fokusTekstissä = osa("LisättäväTieto").widget()->hasFocus();
        ui::sendKeys("~");
        QApplication::processEvents();
        aukiEnterinJälkeen = ikkuna().Visible();
        ui::sendKeys("{ESC}");
        QApplication::processEvents();
    });
    int32_t valinta = 1;
    QString lista = "Kassa\r\nPankki\r\nKalpea\r\nalpi";
    QString optiot = "[EiLajitella=1]";
    EXPECT_EQ(suorita(valinta, lista, optiot), 0);
    EXPECT_EQ(löydetty, 2);  // "Kalpea" holds it in the middle
    EXPECT_TRUE(fokusTekstissä);
    EXPECT_TRUE(aukiEnterinJälkeen);
    EXPECT_EQ(KysymysPeruttu, -1);
    EXPECT_EQ(optiot, "[EiLajitella=1]");
    EXPECT_EQ(otsikko, "Etsittävä tieto:");
}

TEST_F(Valintalista, AskedEntriesEnableOkWhenAllAreTypedAndComeBackWithEveryRow)
{
    bool okEnnen = true;
    bool okJälkeen = false;
    QString laskuriAlussa;
    QString laskuriLopussa;
    QString otsikko;
    sitten([&] {
        okEnnen = osa("Ok").Enabled();
        laskuriAlussa = osa("MonivalintaLabel").Caption();
        otsikko = osa("LisättäväTietoTeksti").Caption();
        osa("LisättäväTieto").SetFocus();
        ui::sendKeys("  uusi a/b ~");
        QApplication::processEvents();
        ui::sendKeys("~");  // an empty entry too
        QApplication::processEvents();
        okJälkeen = osa("Ok").Enabled();
        laskuriLopussa = osa("MonivalintaLabel").Caption();
        EXPECT_FALSE(osa("LisättäväTieto").Enabled());
        EXPECT_EQ(ruudukko().row(), 3);
        osa("Ok").Click();
    });
    int32_t valinta = 1;
    QString lista = "eka\r\ntoka";
    QString optiot = "[EiLajitella=1][KYSYUUSI=2]";
    EXPECT_EQ(suorita(valinta, lista, optiot), 4);
    EXPECT_FALSE(okEnnen);
    EXPECT_TRUE(okJälkeen);
    EXPECT_EQ(otsikko, "Lisättävä tieto:");
    EXPECT_EQ(laskuriAlussa, "Lisättävä: 2 (2)");
    EXPECT_EQ(laskuriLopussa, "Lisättävä: 0 (2)");
    // "/" joins the values, so an entry cannot hold one.
    EXPECT_EQ(optiot, "[ValitutPaikat=3/4][ValitutArvot=uusi ab/][KaikkiArvot=eka/toka/uusi ab/]");
}

TEST_F(Valintalista, MultipleChoiceMarksTheCurrentRowWhenNothingIsMarked)
{
    QString laskuri;
    sitten([&] {
        laskuri = osa("MonivalintaLabel").Caption();
        ruudukko().setBookmarkRow(1);
        osa("Ok").Click();
    });
    int32_t valinta = 1;
    QString lista = "a\r\nb\r\nc";
    QString optiot = "[EiLajitella=1][MoniValinta=1][MoniValintaMaxLkm=2]";
    EXPECT_EQ(suorita(valinta, lista, optiot), 2);
    EXPECT_EQ(laskuri, "Valittuja: 0 (2)");
    EXPECT_EQ(optiot, "[ValittuLkm=1][ValitutPaikat=2][ValitutArvot=b]");

    const QStringList rivit{"a", "b", "c"};
    const QVector<bool> merkit{true, false, true};
    EXPECT_EQ(ValintalistaTulos({rivit, merkit, 1, true, false}), "[ValittuLkm=2][ValitutPaikat=1/3][ValitutArvot=a/c]");
}

TEST_F(Valintalista, AFrameCloseIsACancelAndADoubleClickAcceptsEvenWithOkDisabled)
{
    sitten([] {});  // closed from its frame
    int32_t valinta = 2;
    QString lista = "a\r\nb";
    QString optiot = "[EiLajitella=1]";
    EXPECT_EQ(suorita(valinta, lista, optiot), 0);
    EXPECT_EQ(KysymysPeruttu, -1);
    EXPECT_EQ(valinta, 2);
    EXPECT_EQ(optiot, "[EiLajitella=1]");

    sitten([] {
        ruudukko().setBookmarkRow(0);
        QWidget* alue = ruudukko().viewport();
        QTest::mouseDClick(alue, Qt::LeftButton, Qt::NoModifier, ruudukko().visualRect(ruudukko().model()->index(0, 0)).center());
        QApplication::processEvents();
    });
    optiot = "[EiLajitella=1][KYSYUUSI=1]";
    EXPECT_EQ(suorita(valinta, lista, optiot), 1);
    EXPECT_EQ(KysymysPeruttu, 0);
    EXPECT_EQ(optiot, "[ValitutPaikat=][ValitutArvot=][KaikkiArvot=a/b]");
}

TEST_F(Valintalista, CtrlEnterPressesOkAndTheQuestionRoutineUsesTheWindow)
{
    sitten([] {
        ruudukko().setBookmarkRow(1);
        osa("LisättäväTieto").SetFocus();
        ui::sendKeys("^~");
        QApplication::processEvents();
    });
    int32_t valinta = 1;
    QString lista = "b\r\na";
    EXPECT_EQ(ValintalistaKysy(valinta, "Mikä?", lista), 2);
    EXPECT_EQ(valinta, 2);
    EXPECT_EQ(KysymysPeruttu, 0);
    EXPECT_EQ(lista, "a\r\nb\r\n");
    EXPECT_EQ(ui.modalsRun, QStringList({ValintalistaFormNimi}));
}

TEST_F(Valintalista, InTheGridEnterAndCtrlEnterAcceptTheRowAndTabLeavesTheGrid)
{
    struct Tapaus {
        Qt::KeyboardModifiers vaihto;
        bool käyttöliittymänKautta;  // typed by the program, as Ctrl+Enter is in a form's own keys
    };
    for (const Tapaus& tapaus : {Tapaus{Qt::NoModifier, false}, Tapaus{Qt::ControlModifier, false},
                                 Tapaus{Qt::ControlModifier, true}}) {
        sitten([tapaus] {
            ruudukko().setFocus();
            ruudukko().setBookmarkRow(1);
            if (tapaus.käyttöliittymänKautta)
                ui::sendKeys("^~");
            else
                QTest::keyClick(&ruudukko(), Qt::Key_Return, tapaus.vaihto);
            QApplication::processEvents();
        });
        int32_t valinta = 1;
        QString lista = "a\r\nb\r\nc";
        QString optiot = "[EiLajitella=1]";
        EXPECT_EQ(suorita(valinta, lista, optiot), 2) << int(tapaus.vaihto) << tapaus.käyttöliittymänKautta;
        EXPECT_EQ(KysymysPeruttu, 0);
    }

    bool lähti = false;
    int rivi = -1;
    sitten([&lähti, &rivi] {
        ruudukko().setFocus();
        ruudukko().setBookmarkRow(0);
        QTest::keyClick(&ruudukko(), Qt::Key_Tab);
        QApplication::processEvents();
        lähti = !ruudukko().hasFocus();
        rivi = ruudukko().row();
    });
    int32_t valinta = 1;
    QString lista = "a\r\nb";
    QString optiot = "[EiLajitella=1]";
    suorita(valinta, lista, optiot);
    EXPECT_TRUE(lähti);
    EXPECT_EQ(rivi, 0);
}

TEST_F(Valintalista, ItemTextsShowWholeAndTheColumnFillsTheGrid)
{
    const QString pitkä = "Kp001 Rakennus- ja remonttipalvelu Virtanen & Pojat Oy, Kangasala";
    int leveys = 0;
    int tarve = 0;
    int ruudukonLeveys = 0;
    sitten([&] {
        ruudukonLeveys = ruudukko().viewport()->width();
        leveys = ruudukko().columnWidth(0);
        tarve = ruudukko().fontMetrics().horizontalAdvance(pitkä);
    });
    int32_t valinta = 1;
    QString lista = "Kp002 Oy\r\n" + pitkä;
    QString optiot;
    suorita(valinta, lista, optiot);
    EXPECT_GT(leveys, tarve);
    EXPECT_GE(leveys, ruudukonLeveys);
}

TEST_F(Valintalista, ATwoLineQuestionWrapsWholeAndTheGridGivesUpTheRoom)
{
    const QString kysymys = "Valitse tilikausi, jonka tiedot siirretään uuteen yritykseen.\r\n"
                            "Siirron jälkeen tietoja ei voi palauttaa.";
    QRect kysymysAla;
    QRect ruudukonAla;
    QSize tarve;
    sitten([&] {
        auto* label = osa("Otsikko").widgetAs<QLabel>();
        kysymysAla = label->geometry();
        ruudukonAla = ruudukko().geometry();
        tarve = label->fontMetrics().boundingRect(QRect(0, 0, label->width(), 10000), Qt::TextWordWrap, kysymys).size();
    });
    int32_t valinta = 1;
    QString lista = "2025\r\n2026";
    QString optiot;
    QString sarakeotsikko;
    ikkuna().ValintalistaSuorita(kysymys, sarakeotsikko, valinta, lista, optiot);
    EXPECT_GE(tarve.height(), 2 * QFontMetrics(QApplication::font()).height());
    EXPECT_GE(kysymysAla.height(), tarve.height());
    EXPECT_LE(kysymysAla.bottom(), ruudukonAla.top());
    EXPECT_GT(ruudukonAla.height(), 100);
}

}  // namespace
