// The switch window to the standard chart, offscreen: its refusals, the old accounts it lists, the
// target check's colours, a target dropped from the template's list, and the conversion it runs.

#include "Tilikanta.h"

#include "accounts/TilikartanVaihto.h"
#include "accounts/siirtomaaritys.h"
#include "accounts/tilikartanmuunnos.h"
#include "database/avaus_palvelut.h"
#include "database/tietokanta.h"
#include "platform/grid/DataGrid.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/Control.h"
#include "platform/ui/FormRegistry.h"

#include <QCoreApplication>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <gtest/gtest.h>

namespace zelvo {
namespace {

using test::Aineistovienti;
using test::Yritysaineisto;

void Kirjaukset(Yritysaineisto& yritys)
{
    yritys.lisääTosite(QString(), 1, QDate(2011, 3, 1), QStringLiteral("Myynti"),
                       {{QStringLiteral("1910"), 100}, {QStringLiteral("3000"), -100}});
}

class TilikartanVaihtoTest : public ::testing::Test {
protected:
    explicit TilikartanVaihtoTest(std::function<void(Yritysaineisto&)> aineisto = Kirjaukset)
        : kanta(test::Tilikanta::Asetukset{false, false, std::move(aineisto)})
    {
        EXPECT_TRUE(QFile::copy(QStringLiteral(ZELVO_PERUSTILIKARTTA), QDir::current().filePath(PerustilikarttaMalliNimi)));
        KopioiAutoVarmistukseenKoukku = [](const QString&, const QString&, int16_t) -> int16_t { return 0; };
    }
    ~TilikartanVaihtoTest() override { KopioiAutoVarmistukseenKoukku = nullptr; }

    // Starts the switch with a Yes to its question; the window when it was shown.
    TilikartanVaihto* aloita()
    {
        kanta.ui.answers.push_back(ui::MessageResult::Yes);
        TilikartanVaihto::Aloitus();
        auto* ikkuna = static_cast<TilikartanVaihto*>(ui::forms().loadedForm(TilikartanVaihtoNimi));
        return ikkuna && ikkuna->window()->isVisible() ? ikkuna : nullptr;
    }
    static QString solu(TilikartanVaihto& ikkuna, int rivi, int sarake)
    {
        return ikkuna.ruudukko().TextMatrix(rivi, sarake);
    }
    static int rivi(TilikartanVaihto& ikkuna, const QString& tilinro)
    {
        for (int r = 1; r < ikkuna.ruudukko().rowCount(); ++r)
            if (solu(ikkuna, r, TilikartanVaihto::VanhaNro) == tilinro)
                return r;
        return -1;
    }
    static void kirjoitaKohde(TilikartanVaihto& ikkuna, int r, const QString& kohde)
    {
        // As the cell editor commits an edit: the cell's text changes.
        ikkuna.ruudukko().setTextMatrix(r, TilikartanVaihto::Kohde, kohde);
    }

    test::Tilikanta kanta;
};

TEST_F(TilikartanVaihtoTest, RefusedOnTheStandardChartWithoutTheTemplateAndOnNo)
{
    kanta.ui.answers.push_back(ui::MessageResult::No);
    TilikartanVaihto::Aloitus();
    EXPECT_EQ(kanta.viestit().size(), 1);
    EXPECT_EQ(ui::forms().loadedForm(TilikartanVaihtoNimi), nullptr);

    kanta.sql(QStringLiteral("Update Parametrit set Perustilikartta=1"));
    EXPECT_EQ(aloita(), nullptr);
    EXPECT_TRUE(kanta.viestit().join(u'\n').contains(QStringLiteral("Käytössä on jo perustilikartta, ei voi vaihtaa uudestaan")));

    kanta.sql(QStringLiteral("Update Parametrit set Perustilikartta=0"));
    QFile::remove(QDir::current().filePath(PerustilikarttaMalliNimi));
    EXPECT_EQ(aloita(), nullptr);
    EXPECT_TRUE(kanta.viestit().join(u'\n').contains(QStringLiteral("Ei löydy perustilikartan määritystä")));
}

class TilikartanVaihtoIlmanSummiaTest : public TilikartanVaihtoTest {
protected:
    TilikartanVaihtoIlmanSummiaTest() : TilikartanVaihtoTest(nullptr) {}
};

TEST_F(TilikartanVaihtoIlmanSummiaTest, NothingWithSumsWarnsAndAMarkOpeningBalanceAloneIsNotListed)
{
    kanta.sql(QStringLiteral("Update Tilit set Alkusaldo_mk=500 where Tilinro='1910'"));
    EXPECT_EQ(aloita(), nullptr);
    EXPECT_TRUE(kanta.viestit().join(u'\n').contains(QStringLiteral("Yhdelläkään tilillä ei ole summia")));
}

TEST_F(TilikartanVaihtoTest, AnOldChartThatCannotBeReadShowsItsNumberedErrorBox)
{
    kanta.sql(QStringLiteral("Drop table Vertailusummat"));
    EXPECT_EQ(aloita(), nullptr);
    const QString viestit = kanta.viestit().join(u'\n');
    EXPECT_TRUE(viestit.contains(QStringLiteral("Virhe tietojen siirto-ohjelmassa, virhekohta=1040"))) << viestit.toStdString();
    EXPECT_FALSE(viestit.contains(QStringLiteral("Yhdelläkään tilillä ei ole summia")));
}

TEST_F(TilikartanVaihtoTest, ListsTheAccountsWithSumsAndChecksTheTargetsOfTheMappingFile)
{
    kanta.sql(QStringLiteral("Update Tilit set Alkusaldo_mk=500 where Tilinro='2870'"));
    kanta.sql(QStringLiteral("Update Tilit set Edellinen_vuosi_euro=20 where Tilinro='6800'"));
    QFile määritys(QDir::current().filePath(SiirtomääritysNimi));
    ASSERT_TRUE(määritys.open(QIODevice::WriteOnly));
    määritys.write(" 1910, 1910\r\n 3000, 30001\r\n 6800, 100_1\r\n\r\n");
    määritys.close();

    TilikartanVaihto* ikkuna = aloita();
    ASSERT_NE(ikkuna, nullptr) << kanta.viestit().join(u'\n').toStdString();
    ASSERT_EQ(ikkuna->ruudukko().rowCount(), 4) << "1910, 3000 and 6800; 2870 has a mark opening balance only";
    EXPECT_EQ(solu(*ikkuna, 0, TilikartanVaihto::Kohde), QStringLiteral("Mihin siirretään"));
    const int pankki = rivi(*ikkuna, QStringLiteral("1910"));
    const int myynti = rivi(*ikkuna, QStringLiteral("3000"));
    const int kulut = rivi(*ikkuna, QStringLiteral("6800"));
    ASSERT_GT(pankki, 0);
    EXPECT_EQ(solu(*ikkuna, pankki, TilikartanVaihto::Vuosisaldo).trimmed(), QStringLiteral("100,00"));

    // A posting account of the template keeps the normal colour, a missing one is green, and a
    // heading is warned about and emptied (blue).
    auto väri = [&](int r) { return ikkuna->ruudukko().cellBackColor(r, TilikartanVaihto::Kohde); };
    EXPECT_FALSE(väri(pankki).isValid());
    EXPECT_EQ(väri(myynti), QColor(0, 255, 0));
    EXPECT_EQ(solu(*ikkuna, kulut, TilikartanVaihto::Kohde), QString());
    EXPECT_EQ(väri(kulut), QColor(0, 0, 255));
    EXPECT_TRUE(kanta.viestit().join(u'\n').contains(QStringLiteral("Otsikkotilille 100_1 ei voi siirtää")));

    // Typed: a heading again, then a posting account.
    kirjoitaKohde(*ikkuna, kulut, QStringLiteral("100_2"));
    EXPECT_TRUE(kanta.viestit().join(u'\n').contains(QStringLiteral("Otsikkotilille 100_2 ei voi siirtää")));
    EXPECT_EQ(solu(*ikkuna, kulut, TilikartanVaihto::Kohde), QString());
    kirjoitaKohde(*ikkuna, kulut, QStringLiteral("6800"));
    EXPECT_FALSE(väri(kulut).isValid());

    // A key typed into the target column's editor takes the account-number filter (capitals).
    ui::Control& taulukko = *ikkuna->control(QStringLiteral("flex"));
    ikkuna->ruudukko().setCurrentCell(kulut, TilikartanVaihto::Kohde);
    ASSERT_TRUE(ikkuna->ruudukko().openCellEditor());
    int16_t merkki = 'x';
    static_cast<ui::Form&>(*ikkuna).onKeyPress(taulukko, merkki);
    EXPECT_EQ(merkki, int16_t('X'));
}

TEST_F(TilikartanVaihtoTest, ATemplateAccountDroppedOnTheListBecomesTheTargetAndTheSwitchRuns)
{
    TilikartanVaihto* ikkuna = aloita();
    ASSERT_NE(ikkuna, nullptr);
    const int myynti = rivi(*ikkuna, QStringLiteral("3000"));
    ikkuna->ruudukko().setCurrentCell(myynti, TilikartanVaihto::VanhaNro);

    grid::DataGrid& lista = ikkuna->uusiTilikartta();
    int kohderivi = -1;
    for (int r = 0; r < lista.model()->rowCount() && kohderivi < 0; ++r)
        if (lista.cellText(r, 0) == QStringLiteral("3000"))
            kohderivi = r;
    ASSERT_GE(kohderivi, 0);
    lista.scrollTo(lista.model()->index(kohderivi, 0));
    QMimeData tiedot;
    tiedot.setData(QStringLiteral("application/x-zelvo-tilinvaihto"), QByteArray("1"));
    const QPoint kohta = lista.visualRect(lista.model()->index(kohderivi, 0)).center();
    // The drag enters the list (which makes it the drop target), then drops on the row.
    QDragEnterEvent tulo(kohta, Qt::CopyAction, &tiedot, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(lista.viewport(), &tulo);
    ASSERT_TRUE(tulo.isAccepted());
    QDropEvent pudotus(QPointF(kohta), Qt::CopyAction, &tiedot, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(lista.viewport(), &pudotus);
    EXPECT_EQ(solu(*ikkuna, myynti, TilikartanVaihto::Kohde), QStringLiteral("3000"));
    EXPECT_FALSE(ikkuna->ruudukko().cellBackColor(myynti, TilikartanVaihto::Kohde).isValid());

    // The conversion refuses the row still without a target; with it, it runs and closes the window.
    ikkuna->TeeSiirto_Click();
    EXPECT_TRUE(kanta.viestit().join(u'\n').contains(QStringLiteral("Kaikille tileille ei ole määritelty siirtotiliä")));
    kirjoitaKohde(*ikkuna, rivi(*ikkuna, QStringLiteral("1910")), QStringLiteral("1910"));
    ikkuna->TeeSiirto_Click();
    EXPECT_EQ(ui::forms().loadedForm(TilikartanVaihtoNimi), nullptr);
    const QStringList viestit = kanta.viestit();
    ASSERT_FALSE(viestit.isEmpty());
    EXPECT_EQ(viestit.last(), TilikartanVaihtoValmis);
    EXPECT_EQ(kanta.arvo(QStringLiteral("3000"), QStringLiteral("Vuosisaldo_euro")).toDouble(), -100);
    EXPECT_TRUE(QFile::exists(QDir::current().filePath(SiirtomääritysNimi)));
}

}  // namespace
}  // namespace zelvo
