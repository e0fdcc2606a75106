// Printing through a print form on the fixture company, the pages saved as PDF.

#include "Pdfteksti.h"
#include "ScriptedUiServices.h"
#include "Yritysaineisto.h"
#include "core/odotusruutu.h"
#include "core/palautus.h"
#include "core/tiedostot.h"
#include "designer/lomakemaaritys.h"
#include "designer/lomaketulostus.h"
#include "forms/kyselyform.h"
#include "platform/ui/FormRegistry.h"
#include "printing/TulRajausform.h"
#include "printing/tulostusrajaus.h"
#include "printing/tulostustyo.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace zelvo::test {
namespace {

class FormPrintTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        edellinen = QDir::currentPath();
        yritys.ohjelmalleAvaa();
        Käynnistyshakemisto = QDir::currentPath();
        TulostustiedostoNimi = QDir::current().filePath(QStringLiteral("lomake.pdf"));
    }
    void TearDown() override
    {
        TulostustiedostoNimi.clear();
        RajausruudunTila = 0;
        yritys.ohjelmaltaSulje();
        QDir::setCurrent(edellinen);
    }
    static void kirjoita(const QString& teksti)
    {
        QFile tiedosto(QStringLiteral("TESTI.LOM"));
        ASSERT_TRUE(tiedosto.open(QIODevice::WriteOnly));
        tiedosto.write(teksti.toLatin1());
    }
    // The text of the PDF printed, pages separated by form feeds; empty when there is none.
    static QString pdfTeksti()
    {
        if (!QFile::exists(TulostustiedostoNimi))
            return QString();
        return PdfTeksti(TulostustiedostoNimi).value_or(QString());
    }
    // What the user does in the selection dialog once it shows, then Ok.
    void dialogissa(std::function<void(TulRajausform&)> toimi)
    {
        auto* ajastin = new QTimer(&ajastimet);
        QObject::connect(ajastin, &QTimer::timeout, ajastin, [this, ajastin, toimi] {
            ui::Form* d = ui::forms().peek(TulRajausformNimi);
            if (RajausruudunTila != 1 || !d || !d->isLoaded())
                return;
            ajastin->stop();
            ui.activateWindowOf(*d->window());
            toimi(static_cast<TulRajausform&>(*d));
            // The file device asks for the file: the one of the test.
            ui.fileAnswers.push_back(ui::FileDialogResult{TulostustiedostoNimi, 1});
            d->control(QStringLiteral("Ok"))->Click();
            // Ok refused (its own message shown): the dialog is cancelled so that the run ends.
            if (RajausruudunTila == 1)
                d->control(QStringLiteral("Peruutus"))->Click();
        });
        ajastin->start(5);
    }

    QObject ajastimet;
    ScriptedUiServices ui;
    Yritysaineisto yritys;
    QString edellinen;
};

TEST_F(FormPrintTest, BookkeepingFormPrintsTheCompanyRecordOnOnePage)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    kirjoita(QStringLiteral("LOMAKETYYPPI=Kirjanpito\r\n"
                            "Parametrit={Parametrit=[Tulostuslaite=\"2\"][Tulostusehto=\"1=0\"]}\r\n"
                            "1,10,10,10,100,Parametrit.Yrityksen_nimi\r\n"
                            "5,30,10,10,100,Vakioteksti\r\n"
                            "5,-5,10,10,100,Ei näy\r\n"));
    LomakeTulosta(QStringLiteral("TESTI.LOM"));
    const QString teksti = pdfTeksti();
    EXPECT_TRUE(teksti.contains(QStringLiteral("Testiyritys Oy"))) << teksti.toStdString();
    EXPECT_TRUE(teksti.contains(QStringLiteral("Vakioteksti")));
    EXPECT_FALSE(teksti.contains(QStringLiteral("Ei näy")));
    EXPECT_EQ(teksti.count(QLatin1Char('\f')), 1);
    EXPECT_EQ(ViimeisinSqlKysely, QStringLiteral("Select * from parametrit"));
}

TEST_F(FormPrintTest, ThreeRecordsChosenInTheDialogGiveThreePages)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    kirjoita(QStringLiteral("LOMAKETYYPPI=Laskutus\r\n"
                            "Parametrit={Parametrit=[Taulu=\"Tilit\"][Tulostuskentät=\",,Tilinro,Tyyppi\"]"
                            "[Tulostuslaite=\"2\"]}\r\n"
                            "5,10,10,10,100,Sivu\r\n"));
    // The answers as the dialog keeps them: a text row quoted, a number row a number.
    dialogissa([](TulRajausform&) {
        RajausArvo1[0] = QStringLiteral("'1700'");
        RajausArvo2[0] = QStringLiteral("'1910'");
        RajausArvo1[1] = QStringLiteral("-1");
        RajausArvo2[1] = QStringLiteral("-1");
        RajausLippu1[0] = RajausLippu2[0] = RajausLippu1[1] = RajausLippu2[1] = -1;
    });
    LomakeTulosta(QStringLiteral("TESTI.LOM"));
    EXPECT_EQ(ViimeisinSqlKysely.toStdString(),
              "Select * From Tilit where Tilinro>='1700' and Tilinro<='1910' and Tyyppi>=-1 and Tyyppi<=-1")
        << ui.lastText().toStdString();
    EXPECT_EQ(OdotusTeksti, QStringLiteral("Tulostus käynnissä"));
    const QString teksti = pdfTeksti();
    EXPECT_EQ(teksti.count(QStringLiteral("Sivu")), 3) << teksti.toStdString();
    EXPECT_EQ(teksti.count(QLatin1Char('\f')), 3);
}

TEST_F(FormPrintTest, PrintedMarkConditionByThePrintMode)
{
    struct Tapaus {
        const char* tapa;
        const char* ehto;
    };
    // "Molemmat" selects as "&Tulostus" does: the records not yet printed.
    for (const Tapaus& t : {Tapaus{"0", " where Tyyppi=-1"}, {"1", " where Tyyppi=1"}, {"2", " where Tyyppi=-1"}}) {
        kirjoita(QStringLiteral("LOMAKETYYPPI=Laskutus\r\n"
                                "Parametrit={Parametrit=[Taulu=\"Tilit\"][EiTulRajausta=\"1\"][Tulostustapakysymys=\"1\"]"
                                "[Päivityskenttä=\"Tyyppi\"][PäivitysArvo=\"1\"][PäivitysVanhaarvo=\"-1\"]"
                                "[Tulostustapa=\"")
                 + QString::fromLatin1(t.tapa) + QStringLiteral("\"][Tulostuslaite=\"2\"]}\r\n5,10,10,10,100,Sivu\r\n"));
        LomakeTulosta(QStringLiteral("TESTI.LOM"));
        EXPECT_EQ(ViimeisinSqlKysely, QStringLiteral("Select * From Tilit") + QString::fromLatin1(t.ehto)) << t.tapa;
    }
}

TEST_F(FormPrintTest, ThirtyOneSelectionFieldsStopAtPlace40)
{
    QStringList kentät;
    for (int i = 0; i < 31; ++i)
        kentät.append(QStringLiteral("Tilinro"));
    kirjoita(QStringLiteral("LOMAKETYYPPI=Kirjanpito\r\nParametrit={Parametrit=[Tulostuskentät=\"") + kentät.join(',')
             + QStringLiteral("\"]}\r\n"));
    LomakeTulosta(QStringLiteral("TESTI.LOM"));
    EXPECT_TRUE(ui.lastText().contains(QStringLiteral("Virhe lomakkeen tulostuksessa, virhekohta:  40")))
        << ui.lastText().toStdString();
    EXPECT_FALSE(TulostusPinta().documentOpen());
}

TEST(FormFieldPlaceTest, PlaceByTextAndTheRowSpacing)
{
    LomakeKentät = {LomakeKenttä{LajiKenttä, 10, 25, 5, 40, QStringLiteral("Asiakas.Nimi"), {}, {}},
                    LomakeKenttä{LajiRivikenttä, -1, 20, 7, 30, QStringLiteral("Rivit.Määrä"), {}, {}}};
    EXPECT_EQ(LomakeKenttäPaikka(QStringLiteral("asiakas.nimi"), QStringLiteral("x")), QStringLiteral(" 25"));
    EXPECT_EQ(LomakeKenttäPaikka(QStringLiteral("Asiakas.Nimi"), QStringLiteral("LEVEYS")), QStringLiteral(" 40"));
    EXPECT_EQ(LomakeKenttäPaikka(QStringLiteral("Puuttuu"), QStringLiteral("X")), QString());
    EXPECT_EQ(LomakeKenttäPaikka(QStringLiteral("riviväli"), QString()), QStringLiteral(" 7"));
    LomakeKentät.removeLast();
    EXPECT_EQ(LomakeKenttäPaikka(QStringLiteral("RIVIVÄLI"), QString()), QStringLiteral(" 5"));
    LomakeKentät.clear();
}

}  // namespace
}  // namespace zelvo::test
