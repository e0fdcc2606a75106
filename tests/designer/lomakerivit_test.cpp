// The rows of a print form's row area with their column total, the options read as the program
// reads them (as formulas).

#include "ScriptedUiServices.h"
#include "Yritysaineisto.h"
#include "core/optiolista.h"
#include "core/palautus.h"
#include "core/tiedostot.h"
#include "database/kaava.h"
#include "designer/lomaketulostus.h"
#include "printing/tulostusrajaus.h"
#include "printing/tulostustyo.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace zelvo::test {
namespace {

// Options such as SarakeYhteensä=true are evaluated here as formulas, and the printed texts are
// then read from the finished document rather than from a PDF.
class RowAreaTotalTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        edellinen = QDir::currentPath();
        yritys.ohjelmalleAvaa();
        // Read after the company is opened, so that the start folder is the one current at that
        // point. The folder to return to was taken before it.
        Käynnistyshakemisto = QDir::currentPath();
        TulostustiedostoNimi = QDir::current().filePath(QStringLiteral("rivit.pdf"));
        OptioKaavatKäyttöön();
    }
    void TearDown() override
    {
        // OptioKaavaLaske is a global hook, so it would stay in force for the tests that run after
        // this one.
        OptioKaavaLaske = nullptr;  // the other designer tests read options as written
        TulostustiedostoNimi.clear();
        RajausruudunTila = 0;
        yritys.ohjelmaltaSulje();
        QDir::setCurrent(edellinen);
    }
    // The bank account's page: its entries are the rows, the amount column with the total option.
    QStringList tulostetut(const QString& summaoptio)
    {
        // The definition is written again for each call, differing only in the option at the end
        // of the amount column's line.
        QFile tiedosto(QStringLiteral("RIVIT.LOM"));
        EXPECT_TRUE(tiedosto.open(QIODevice::WriteOnly));
        tiedosto.write(("LOMAKETYYPPI=Laskutus\r\n"
                        "Parametrit={Parametrit=[Taulu=\"Tilit\"][Tulostusehto=\"Tilinro=1910\"][EiTulRajausta=\"1\"]"
                        "[Tulostuslaite=\"2\"][Rivitaulu=\"Vienti\"][Rivilinkki=\"Tilinro\"]}\r\n"
                        "6,50,20,80,170,Rivialue\r\n"
                        "4,-1,80,5,40,Vienti.Vienti_euro,Otsikko=Euroa;Muoto=MK;" +
                        summaoptio + "\r\n"
                        "4,-1,20,5,50,Vienti.Vientiselitys,Otsikko=Selite\r\n")
                           .toLatin1());
        tiedosto.close();
        LomakeTulosta(QStringLiteral("RIVIT.LOM"));
        QStringList tekstit;
        if (!TulostusPinta().document())
            return tekstit;
        // A page holds items of several kinds in a variant. Only the text items are gathered, page
        // by page, so captions, row texts and amounts end up in one list.
        for (const print::Page& sivu : TulostusPinta().document()->pages())
            for (const print::PageItem& osa : sivu.items)
                if (const auto* teksti = std::get_if<print::TextItem>(&osa))
                    tekstit << teksti->text;
        return tekstit;
    }

    ScriptedUiServices ui;
    Yritysaineisto yritys;
    QString edellinen;
};

TEST_F(RowAreaTotalTest, ColumnTotalIsPrintedForTheValueTheDesignerStoresAndForANumber)
{
    // By hand: 125,00 + 75,50 - 20,25 = 180,25.
    yritys.lisääTosite(QStringLiteral("M"), 1, QDate(2011, 3, 1), QStringLiteral("Eka"),
                       {{QStringLiteral("1910"), 125, 0, 0, QStringLiteral("Myynti A")}, {QStringLiteral("3000"), -125}});
    yritys.lisääTosite(QStringLiteral("M"), 2, QDate(2011, 3, 2), QStringLiteral("Toka"),
                       {{QStringLiteral("1910"), 75.5, 0, 0, QStringLiteral("Myynti B")}, {QStringLiteral("3000"), -75.5}});
    yritys.lisääTosite(QStringLiteral("M"), 3, QDate(2011, 3, 3), QStringLiteral("Kolmas"),
                       {{QStringLiteral("1910"), -20.25, 0, 0, QStringLiteral("Hyvitys")}, {QStringLiteral("3000"), 20.25}});
    // The option has to work both as the word true and as the number 1, so the same form is
    // printed once with each.
    for (const char* optio : {"SarakeYhteensä=true", "SarakeYhteensä=1"}) {
        const QStringList tekstit = tulostetut(QString::fromUtf8(optio));
        // The last row's amount is checked first: if it is there and the total is not, the rows
        // printed and the fault lies in the total.
        EXPECT_TRUE(tekstit.contains(QStringLiteral("-20,25"))) << tekstit.join(u'|').toStdString();
        EXPECT_TRUE(tekstit.contains(QStringLiteral("180,25"))) << optio << ": " << tekstit.join(u'|').toStdString();
    }
    // With another option in the same place the sum 180,25 must be gone, which shows that it came
    // from the option and not from a row.
    EXPECT_FALSE(tulostetut(QStringLiteral("Leveä=0")).contains(QStringLiteral("180,25")))
        << "a column without the option has no total";
}

}  // namespace
}  // namespace zelvo::test
