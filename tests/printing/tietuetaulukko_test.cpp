// The records of a grid printed as a table: the fields and columns taken, the cell forms, the bold
// heading, the totals, a cancel and an empty recordset; on the page model and in the PDF.

#include "Vientiaineisto.h"

#include "database/parametrivarasto.h"
#include "platform/grid/DataGrid.h"
#include "platform/jet/Recordset.h"
#include "platform/print/PdfOutput.h"
#include "platform/ui/Form.h"
#include "core/odotusruutu.h"
#include "printing/tietuetaulukko.h"
#include "printing/tulostustyo.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

namespace zelvo::test {

namespace {

// Twelve fields with the key first, two more than the printing takes. Positions 0 to 9 end at D,
// so E and F are left out, and without the key nine columns remain.
const QString KaksitoistaKenttää = QStringLiteral(
    "select Yksilöinti, Asiakas, Vienti_mk, Vienti_euro, Pvm, Osuus, 1 as A, 2 as B, 3 as C, 4 as D, 5 as E, 6 as F "
    "from Myynnit order by Yksilöinti");

// Prints a query through a real grid and form and reads the result back from the page model. The
// tests get nothing from TaulukkoTulosta itself; the document is fetched from the shared
// TulostusPinta() afterwards.
class Tietuetaulukko : public Vientiaineisto {
protected:
    // Prints the query through a grid whose column k is 1050 + 150 k twips wide (whole pixels), captioned "S<k>".
    std::shared_ptr<const print::PrintDocument> tulosta(const QString& sql, const QString& parametrit = QString())
    {
        // The grid gets a bare pointer to the recordset, so the fixture has to own it; a local
        // variable would be gone while the grid is still bound to it.
        tietue = kysely(sql);
        taulukko.bind(tietue.get());
        for (int k = 0; k < tietue->fieldCount(); ++k) {
            taulukko.setColumnWidthTwips(k, 1050 + 150 * k);
            taulukko.setColumnCaption(k, QStringLiteral("S%1").arg(k));
        }
        ikkuna.setCaption(QStringLiteral("Myynnit"));
        TaulukkoTulosta(ikkuna, taulukko, parametrit);
        return TulostusPinta().document();
    }

    // The tables of the document as printed, in order.
    static std::vector<print::FlowTable> taulukot(const print::PrintDocument& dokumentti)
    {
        // The heading, the records and the totals are separate tables, so index 0 is the heading
        // and index n is record n. The tables are copied, which lets a test drop the document and
        // keep the vector.
        std::vector<print::FlowTable> tulos;
        for (const print::FlowBlock& osa : dokumentti.flow())
            if (const auto* t = std::get_if<print::FlowTable>(&osa))
                tulos.push_back(*t);
        return tulos;
    }
    static QStringList solut(const print::FlowRow& rivi)
    {
        QStringList tekstit;
        for (const print::FlowCell& solu : rivi.cells)
            tekstit << solu.text;
        return tekstit;
    }

    // Declared before the grid that is bound to it: members are destroyed in reverse order, so the
    // grid goes first.
    std::unique_ptr<jet::Recordset> tietue;
    grid::DataGrid taulukko;
    ui::Form ikkuna{QStringLiteral("SqlKysely")};
};

TEST_F(Tietuetaulukko, ThePrintedFieldsTakeTheirOwnGridColumnsAndTheirForms)
{
    const auto dokumentti = tulosta(KaksitoistaKenttää);
    const auto osat = taulukot(*dokumentti);
    ASSERT_EQ(osat.size(), 4u);  // the heading and three records
    // Positions 0 to 9 less the key field: nine columns, widths 1.5 times their own grid column's.
    const print::FlowTable& otsikko = osat[0];
    EXPECT_EQ(solut(otsikko.rows[0]), (QStringList{"S1", "S2", "S3", "S4", "S5", "S6", "S7", "S8", "S9"}));
    ASSERT_EQ(otsikko.columns.size(), 9u);
    // The first printed column is field 1: 1050 + 150 = 1200 twips, times 1.5 is 1800. The last is
    // field 9: 1050 + 1350 = 2400, which gives 3600. Widths taken by printed position would be
    // 1575 and 3375 instead.
    EXPECT_EQ(otsikko.columns[0].width, 1800);
    EXPECT_EQ(otsikko.columns[8].width, 3600);
    EXPECT_EQ(otsikko.columns[0].alignment, print::CellAlignment::Left);
    for (size_t s = 1; s < 9; ++s)
        EXPECT_EQ(otsikko.columns[s].alignment, print::CellAlignment::Right) << s;
    EXPECT_TRUE(dokumentti->font(otsikko.rows[0].cells[0].font).bold);
    EXPECT_FALSE(dokumentti->font(osat[1].rows[0].cells[0].font).bold);

    // Amounts come with a decimal comma and two decimals, plain numbers with a leading space and a
    // decimal point.
    EXPECT_EQ(solut(osat[1].rows[0]),
              (QStringList{"Mäki\tOy", "594,57", "100,00", "15.03.2011", " 0.25", " 1", " 2", " 3", " 4"}));
    EXPECT_EQ(solut(osat[2].rows[0]).mid(1, 4), (QStringList{"0,00", "1 234,50", "01.12.2011", " 12"}));
    EXPECT_EQ(solut(osat[3].rows[0]).mid(3, 2), (QStringList{"", ""}));  // a Null date and number
}

TEST_F(Tietuetaulukko, OnlyEurosLeavesTheMarkAmountOut)
{
    VainEuroKäytössä = -1;
    const auto osat = taulukot(*tulosta(KaksitoistaKenttää));
    ASSERT_FALSE(osat.empty());
    // Only S2 is gone and the later captions keep their numbers, so a skipped field does not shift
    // the columns after it.
    EXPECT_EQ(solut(osat[0].rows[0]), (QStringList{"S1", "S3", "S4", "S5", "S6", "S7", "S8", "S9"}));
}

TEST_F(Tietuetaulukko, ListedFieldsGetTheirTotalsUnderTheTable)
{
    const auto osat = taulukot(*tulosta(QStringLiteral("select Asiakas, Vienti_euro, Osuus from Myynnit"),
                                        QStringLiteral("{Yhteissummat=[Kentät=\"Vienti_euro,Asiakas\"]}")));
    ASSERT_EQ(osat.size(), 5u);
    ASSERT_EQ(osat[4].rows.size(), 2u);
    // The totals stand in column order, not in the order of the list. Asiakas is text and sums to
    // 0,00, and Osuus is not listed, so its cells stay empty.
    EXPECT_EQ(solut(osat[4].rows[0]), (QStringList{"----------", "----------", ""}));
    EXPECT_EQ(solut(osat[4].rows[1]), (QStringList{"0,00", "1 329,50", ""}));
}

TEST_F(Tietuetaulukko, ACancelShowsTheRowsSoFarAndAnEmptyResultWarns)
{
    auto& pinta = TulostusPinta();
    // The surface is shared and already has a handler, so it is kept, called from the wrapper and
    // put back after the print. The wrapper refers to locals of this test and must not outlive it.
    const auto tapahtuma = pinta.beforeTableCell;
    pinta.beforeTableCell = [&](print::TableCellEvent& solu) {
        if (solu.text == QStringLiteral("Harju"))
            OdotusKeskeytetty = -1;
        tapahtuma(solu);
    };
    const auto osat = taulukot(*tulosta(QStringLiteral("select Asiakas from Myynnit order by Yksilöinti")));
    pinta.beforeTableCell = tapahtuma;
    // The heading, the first record and Harju: the row in which the cancel comes is still printed,
    // and the third record is not.
    ASSERT_EQ(osat.size(), 3u);
    EXPECT_EQ(solut(osat[2].rows[0]), QStringList{"Harju"});
    // The print clears the cancel flag itself, so the next one does not start as cancelled.
    EXPECT_EQ(OdotusKeskeytetty, 0);

    // Counted here so that boxes shown by the cancelled print do not disturb the check of the
    // empty one.
    const int laatikoita = int(ui.shown.size());
    tulosta(QStringLiteral("select Asiakas from Myynnit where Yksilöinti = 0"));
    ASSERT_EQ(ui.shown.size(), laatikoita + 1);
    EXPECT_EQ(ui.lastText(), QStringLiteral("Ei tulostettavia tietoja"));
}

TEST_F(Tietuetaulukko, ThePdfOfThePrintReadsBack)
{
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    const auto dokumentti = tulosta(QStringLiteral("select Asiakas, Vienti_euro from Myynnit order by Yksilöinti"));
    const QString pdf = kansio.filePath(QStringLiteral("Taulukko.pdf"));
    ASSERT_TRUE(print::writePdf(*dokumentti, pdf, print::PdfInfo{}));
    QProcess ohjelma;
    ohjelma.start(pdftotext, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    // This also fails when the program could not be started at all, so no separate check of the
    // start is needed.
    ASSERT_TRUE(ohjelma.waitForFinished(30000));
    const QString teksti = QString::fromUtf8(ohjelma.readAllStandardOutput());
    EXPECT_TRUE(teksti.contains(QStringLiteral("Myynnit"))) << teksti.toStdString();
    // The layout mode fills the gap between columns with a varying number of spaces, hence the
    // patterns with " +".
    EXPECT_TRUE(teksti.contains(QRegularExpression(QStringLiteral("S0 +S1")))) << teksti.toStdString();
    EXPECT_TRUE(teksti.contains(QRegularExpression(QStringLiteral("Harju +1 234,50")))) << teksti.toStdString();
}

}  // namespace

}  // namespace zelvo::test
