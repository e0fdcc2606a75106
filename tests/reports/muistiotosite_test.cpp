// The memo voucher of one voucher, opened as the popups of voucher entry and the journal browser
// open it: the header, the entries with their colours, the total row, and a voucher not found.

#include "Kirjatesti.h"

#include "core/odotusruutu.h"
#include "forms/ikkunaavaajat.h"
#include "platform/print/Colour.h"
#include "platform/print/PrintDocument.h"
#include "printing/tulostustyo.h"
#include "reports/raportit.h"

namespace zelvo {
namespace {

// Prints vouchers to the preview and checks them as lines of text. tulosta opens
// MuistiotositeTulosta with a voucher id and an entry id, of which the tests set one and leave the
// other 0. It counts finished jobs through TulostusEsikatseluValmis, then flattens the tables of
// the document on TulostusPinta into strings and keeps the text of page 1 in otsikko. A test
// therefore reads otsikko after its own call of tulosta.
class Muistiotosite : public test::Kirjatesti {
protected:
    void TearDown() override
    {
        // The callback is global, so it is removed before the base class tears down; otherwise it
        // would still be set when the next test starts.
        TulostusEsikatseluValmis = nullptr;
        Kirjatesti::TearDown();
    }
    qint64 tosite(const QString& laji, double numero)
    {
        // coalesce turns a Null type into an empty text, so an empty laji finds vouchers without a
        // type. When no row matches, both value(0) calls fall back to defaults and the id is 0.
        return yritys.rivit(QString("SELECT Yksilöinti FROM Tosite WHERE coalesce(Tositelaji,'')='%1' AND Tositenumero=%2").arg(laji).arg(numero))
            .value(0)
            .value(0)
            .toLongLong();
    }
    // The rows of the printed tables as cells after the offset cell; a red cell marked "(p)", a
    // green one "(v)".
    QStringList tulosta(qint64 tositeId, qint64 vientiId)
    {
        int valmiit = 0;
        TulostusEsikatseluValmis = [&valmiit](std::shared_ptr<const print::PrintDocument>) { ++valmiit; };
        EXPECT_TRUE(IkkunaAvaa("MuistiotositeTulosta", {QString::number(tositeId), QString::number(vientiId)}));
        QStringList rivit;
        // Without a finished job there is no document of this call to read. The empty list is how
        // the test of a missing voucher sees that nothing was printed; otsikko keeps its former
        // text.
        if (valmiit != 1)
            return rivit;
        const auto dokumentti = TulostusPinta().document();
        otsikko = dokumentti->pageTexts(1).join('\n');
        for (const print::FlowBlock& lohko : dokumentti->flow()) {
            const auto* taulukko = std::get_if<print::FlowTable>(&lohko);
            if (!taulukko)
                continue;
            for (const print::FlowRow& rivi : taulukko->rows) {
                QStringList solut;
                for (size_t i = 1; i < rivi.cells.size(); ++i) {
                    const print::FlowCell& solu = rivi.cells[i];
                    const QColor väri = print::toQColor(solu.colour);
                    // Red and green are told apart by the larger component, so the exact shade may
                    // change without breaking the tests.
                    const QString merkki = solu.colour == print::Black ? QString() : väri.red() > väri.green() ? "(p)" : "(v)";
                    solut << (dokumentti->font(solu.font).bold ? "*" : "") + merkki + solu.text;
                }
                rivit << solut.join('|');
            }
        }
        return rivit;
    }
    QString otsikko;
};

TEST_F(Muistiotosite, TheVoucherWithItsEntriesColoursAndTotal)
{
    const QStringList rivit = tulosta(tosite("M", 1), 0);
    // The total row adds up its columns: debit 124,00 and credit -100,00 - 24,00 = -124,00.
    EXPECT_EQ(rivit, (QStringList{"*Tositelaji:|*M", "*Tositenro:|*1", "*Tositepvm:|*10.01.2011", "*Tositeselitys:|*Myynti tammikuu", " |",
                                  "*Tilinro|*Tilin nimi|*Alv-prosentti|*(v)Debet|*(p)Kredit|*Vientiselitys",
                                  "1700|Myyntisaamiset||*(v)124,00||Lasku 1", "3000|Myynti|24||*(p)-100,00|Myynti",
                                  "2939|Alv-velka|||*(p)-24,00|", " |||||", "|*Yhteensä 3 vientiä:||*(v)124,00|*(p)-124,00|"}))
        << rivit.join('\n').toStdString();
    EXPECT_TRUE(otsikko.contains("Muistiotosite  tositelajin M tositteesta 1")) << otsikko.toStdString();
    EXPECT_EQ(RunkoTila::OdotusAuki, 0);
}

TEST_F(Muistiotosite, AnEntryPrintsItsWholeVoucherAndAVoucherWithoutTypeHasNone)
{
    // The id of the entry is passed with voucher id 0, so the voucher has to be found through its
    // entry.
    const qint64 vienti = yritys.rivit("SELECT Yksilöinti FROM Vienti WHERE Tositenumero=4").value(0).value(0).toLongLong();
    sql("update Parametrit set Kustannuspaikat_käytössä=-1, Määräkäsittely_käytössä=-1");
    sql("update Vienti set Kustannuspaikka='K2', Määrä=0 where Tositenumero=4");
    parametritLue();
    const QStringList rivit = tulosta(0, vienti);
    EXPECT_TRUE(otsikko.contains("Muistiotosite tositteesta 4")) << otsikko.toStdString();
    EXPECT_EQ(rivit.value(0), "*Tositelaji:|*");
    EXPECT_EQ(rivit.value(5), "*Tilinro|*Tilin nimi|*Alv-prosentti|*(v)Debet|*(p)Kredit|*Kust. paikka|*Määrä|*Vientiselitys");
    // A zero amount is a debit; the quantity 0 prints as 0.
    EXPECT_EQ(rivit.value(6), "6800|Toimistokulut||*(v)0,00||K2| 0|Nollavienti");
    // The total row ends with two more empty cells than in the plain layout, one for each added
    // column.
    EXPECT_EQ(rivit.last(), "|*Yhteensä 1 vientiä:||*(v)0,00|*(p)0,00|||");
}

TEST_F(Muistiotosite, AVoucherNotFoundStartsNoJob)
{
    for (const auto& [tositeId, vientiId] : {std::pair<qint64, qint64>{999999, 0}, {0, 999999}}) {
        // Earlier messages are dropped on each pass, so the list must hold exactly the one message
        // of this run.
        ui.shown.clear();
        EXPECT_TRUE(tulosta(tositeId, vientiId).isEmpty());
        EXPECT_EQ(viestit(), QStringList{"Tositetta ei löydy"});
        EXPECT_EQ(RunkoTila::OdotusAuki, 0);
    }
}

}  // namespace
}  // namespace zelvo
