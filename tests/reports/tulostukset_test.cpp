// The five lists of the print menu on the test company's year, printed into PDF files through the
// delivered definitions, the list engine and the dispatcher, read back with pdftotext.

#include "Valikkotulostus.h"

#include "core/luvut.h"
#include "forms/kyselyform.h"
#include "forms/nappaimet.h"
#include "forms/selausnappaimet_pyynto.h"
#include "lists/tktulostus.h"
#include "platform/print/PrintDocument.h"
#include "platform/ui/Control.h"
#include "platform/ui/Form.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MenuItem.h"
#include "printing/TulRajausform.h"
#include "printing/tulostusrajaus.h"
#include "printing/tulostustyo.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTimer>

namespace zelvo {
namespace {

class Tulostukset : public test::Valikkotulostus {
protected:
    void TearDown() override
    {
        TulostusEsiasetukset.clear();
        Valikkotulostus::TearDown();
    }

    // Prints the menu item into a PDF file without the selection dialog, with the selection
    // values given as field, from and to; the text of the file by pdftotext, or nothing when the
    // tool is missing.
    std::optional<QString> tulostaPdfEhdoin(const QString& valikko, int kohta, const QString& kriteerit)
    {
        const QString pdf = QDir(yritys.kansio()).filePath(valikko + QString::number(kohta) + ".pdf");
        TulostusEsiasetukset.clear();
        ToimintopyyntöAseta(TulostusEsiasetukset, "Tulostus", "TulostuskriteeritAuto", kriteerit);
        ToimintopyyntöAseta(TulostusEsiasetukset, "Tulostus", "Tulostusvalinta", "2");
        ToimintopyyntöAseta(TulostusEsiasetukset, "Tulostus", "EiTulRajausformShow", "1");
        TulostustiedostoNimi = pdf;
        ikkuna->menu(valikko, kohta)->trigger();
        EXPECT_TRUE(QFile::exists(pdf)) << valikko.toStdString() << " " << kohta << ": " << viestit().join(" / ").toStdString();
        return test::PdfTeksti(pdf);
    }
    QString summa(const QString& ehto)
    {
        return RahaTekstiksi(yritys.rivit("SELECT coalesce(sum(Vienti_euro), 0) FROM Vienti WHERE " + ehto).value(0).value(0).toDouble());
    }

};

TEST_F(Tulostukset, TheChartOfAccountsAndTheAccountsWithoutACode)
{
    const std::optional<QString> tililuettelo = tulostaPdfEhdoin("Tulostukset2", 0, "");
    if (!tililuettelo)
        GTEST_SKIP() << "pdftotext is not installed";
    EXPECT_TRUE(tililuettelo->contains("Tililuettelo"));
    EXPECT_EQ(rivi(*tililuettelo, "3000"), (QStringList{"3000", "Myynti", "20", "24", "2939", "301,302"}));
    EXPECT_FALSE(rivi(*tililuettelo, "1003").isEmpty());

    const std::optional<QString> koodittomat = tulostaPdfEhdoin("Verolomakkeet", 10, "");
    ASSERT_TRUE(koodittomat);
    EXPECT_EQ(rivi(*koodittomat, "1910"), (QStringList{"1910", "Pankkitili", summa("Tilinro='1910'")}));
    EXPECT_TRUE(rivi(*koodittomat, "3000").isEmpty()) << "an account with a code";
    EXPECT_TRUE(rivi(*koodittomat, "1000").isEmpty()) << "a heading";
}

TEST_F(Tulostukset, TheTaxFormCodesWithinTheTypedRange)
{
    const std::optional<QString> teksti = tulostaPdfEhdoin("Verolomakkeet", 11, "Verolomakekoodit\r\n300\r\n340");
    if (!teksti)
        GTEST_SKIP() << "pdftotext is not installed";
    EXPECT_FALSE(teksti->contains("<tyhjä>")) << "a lower limit leaves out the accounts without a code";
    EXPECT_FALSE(rivi(*teksti, "301").isEmpty());
    EXPECT_FALSE(rivi(*teksti, "340").isEmpty());
    EXPECT_TRUE(rivi(*teksti, "341").isEmpty());
    EXPECT_EQ(rivi(*teksti, "3010"), (QStringList{"3010", "Myynti, veroton osuus", "301", summa("Tilinro='3010'")}));
}

TEST_F(Tulostukset, TheBalanceLedgerByPeriodAddsUpToTheEntries)
{
    const std::optional<QString> teksti = tulostaPdfEhdoin("Tulostukset3", 1, "Vienti.Pvm\r\n010411\r\n300911");
    if (!teksti)
        GTEST_SKIP() << "pdftotext is not installed";
    const QString ledger = "Saldoreskontratyyppi in (1,2,3,4)";
    const QString ennen = ledger + " AND Pvm < julianday('2011-04-01') - 2415018.5";
    const QString aikana = " AND Pvm >= julianday('2011-04-01') - 2415018.5 AND Pvm < julianday('2011-10-01') - 2415018.5";
    EXPECT_EQ(rivi(*teksti, "Yhteensä"),
              (QStringList{"Yhteensä", summa(ennen), summa("Saldoreskontratyyppi in (1,2)" + aikana),
                           summa("Saldoreskontratyyppi in (3,4)" + aikana), summa(ledger + aikana),
                           summa("(" + ennen + ") OR (" + ledger + aikana + ")")}));
    EXPECT_TRUE(teksti->contains("Myyntilasku 6, Lasku 6"));
    EXPECT_TRUE(teksti->contains("A2 Konserniasiakas Oy"));
}

TEST_F(Tulostukset, TheOpenInvoicesAddUpToTheKeptSums)
{
    const std::optional<QString> teksti = tulostaPdfEhdoin("Tulostukset3", 2, "KYSYMYS\r\nK\r\n");
    if (!teksti)
        GTEST_SKIP() << "pdftotext is not installed";
    EXPECT_FALSE(teksti->contains("Myyntilasku 1, Lasku 1")) << "a paid invoice";
    const QString avoimet = "Saldoreskontratyyppi in (1,2) AND round(Vienti_euro + coalesce(Saldoreskontra_suoritettu_euro, 0), 2) <> 0";
    const QList<QVariantList> summat = yritys.rivit("SELECT sum(Vienti_euro), sum(coalesce(Saldoreskontra_suoritettu_euro, 0)) FROM Vienti WHERE " + avoimet);
    ASSERT_EQ(summat.size(), 1);
    const double laskut = summat[0][0].toDouble(), suoritukset = summat[0][1].toDouble();
    EXPECT_EQ(rivi(*teksti, "Yhteensä"),
              (QStringList{"Yhteensä", RahaTekstiksi(laskut), RahaTekstiksi(suoritukset), RahaTekstiksi(laskut + suoritukset)}));
}

// The list by invoice opens its selection window and prints without an error box on the way.
TEST_F(Tulostukset, TheInvoiceListOpensWithoutAnErrorBox)
{
    const QString pdf = QDir(yritys.kansio()).filePath("Laskuittain.pdf");
    ui.fileAnswers.push_back(ui::FileDialogResult{pdf, 1});
    valitsija.disconnect();
    valitsija.setInterval(0);
    QObject::connect(&valitsija, &QTimer::timeout, [this] {
        ui::Form* rajaus = ui::forms().peek(TulRajausformNimi);
        if (RajausruudunTila != 1 || !rajaus || !rajaus->isLoaded() || !rajaus->Visible())
            return;
        valitsija.stop();
        rajaus->control("Tulostusvalinta", 2)->Click();
        rajaus->control("Ok")->Click();
    });
    valitsija.start();
    ikkuna->menu("Tulostukset3", 2)->trigger();
    valitsija.stop();
    ASSERT_TRUE(QFile::exists(pdf)) << viestit().join(" / ").toStdString();
    const std::optional<QString> teksti = test::PdfTeksti(pdf);
    for (const QString& viesti : viestit())
        EXPECT_FALSE(viesti.contains("Virhenro")) << viesti.toStdString();
    if (!teksti)
        GTEST_SKIP() << "pdftotext is not installed";
    EXPECT_TRUE(teksti->contains("Saldoreskontralista laskuittain")) << teksti->toStdString();
}

// A row's text and its sum definition in the own statement editor, opened from the menu, take
// 100 typed characters each.
TEST_F(Tulostukset, TheOwnStatementRowFieldsTakeAHundredTypedCharacters)
{
    ikkuna->menu("Selausvalinnat", 40)->trigger();
    ui::Form* editori = ui::forms().peek("TulostusmääritysForm");
    ASSERT_TRUE(editori && editori->isLoaded()) << viestit().join(" / ").toStdString();
    const QString sata(100, u'a');
    for (const char* nimi : {"Nimitys", "Tilit"}) {
        ui::Control& kenttä = *editori->control(QString::fromUtf8(nimi));
        kenttä.setText(QString());
        kenttä.SetFocus();
        TekstiNäppäile(kenttä, sata + u'b');
        EXPECT_EQ(kenttä.Text(), sata) << nimi;
    }
    editori->Unload();
}

TEST_F(Tulostukset, TheJournalAndTheLedgerOfTheYearGoToThePreviewAndBalance)
{
    // The rows of the preview's tables whose first cell after the offset starts so.
    const auto tulosta = [this](int kohta, const QString& alku) {
        TulostusEsiasetukset.clear();
        ToimintopyyntöAseta(TulostusEsiasetukset, "Tulostus", "TulostuskriteeritAuto", "");
        ToimintopyyntöAseta(TulostusEsiasetukset, "Tulostus", "EiTulRajausformShow", "1");
        ikkuna->menu("Tulostukset1", kohta)->trigger();
        QList<QStringList> rivit;
        for (const print::FlowBlock& lohko : TulostusPinta().document()->flow())
            if (const auto* taulukko = std::get_if<print::FlowTable>(&lohko))
                for (const print::FlowRow& rivi : taulukko->rows) {
                    QStringList solut;
                    for (size_t i = 1; i < rivi.cells.size(); ++i)
                        solut << rivi.cells[i].text;
                    if (solut.value(0).startsWith(alku))
                        rivit << solut;
                }
        return rivit;
    };
    const QList<QStringList> päiväkirja = tulosta(0, "Yhteensä ");
    ASSERT_EQ(päiväkirja.size(), 1) << viestit().join(" / ").toStdString();
    const QStringList& summat = päiväkirja[0];
    EXPECT_EQ(summat[1], summat[2].mid(1)) << "debits equal credits";
    EXPECT_TRUE(ViimeisinSqlKysely.contains("order by Vienti.Tositelaji,")) << ViimeisinSqlKysely.toStdString();
    // The selection window's default period is the last month with entries, for both prints.
    const QList<QStringList> pääkirja = tulosta(1, "Viennit");
    ASSERT_FALSE(pääkirja.isEmpty());
    EXPECT_EQ(pääkirja.last().mid(1, 2), summat.mid(1, 2));
}

// Accounts typed in the selection window narrow the journal and the general ledger; their headings
// say so beside the period. April holds sales invoice 6: 1700 debit 2 480,00, 3000 credit.
TEST_F(Tulostukset, TheJournalAndTheLedgerNarrowedToAnAccountNameItInTheirHeading)
{
    tilivalinta = "1700";
    for (int kohta : {0, 1}) {
        const std::optional<QString> teksti = tulostaPdf("Tulostukset1", kohta, "2011 Huhtikuu");
        if (!teksti)
            GTEST_SKIP() << "pdftotext is missing";
        EXPECT_TRUE(teksti->contains("2011 Huhtikuu, tilit 1700")) << kohta << ": " << teksti->toStdString();
        EXPECT_TRUE(teksti->contains("2 480,00")) << kohta;
        EXPECT_FALSE(teksti->contains("3000")) << kohta << ": " << teksti->toStdString();
    }
    // Without accounts the heading is the period alone.
    tilivalinta.clear();
    const std::optional<QString> kaikki = tulostaPdf("Tulostukset1", 0, "2011 Huhtikuu");
    ASSERT_TRUE(kaikki);
    EXPECT_FALSE(kaikki->contains("tilit")) << kaikki->toStdString();
    EXPECT_TRUE(kaikki->contains("3000"));
}

class PääkirjanAlkusaldorivi : public test::Valikkotulostus {
protected:
    // The words of the text's first line that holds the part, split at two or more blanks.
    static QStringList rivinSanat(const QString& teksti, const QString& osa)
    {
        for (const QString& r : teksti.split(u'\n'))
            if (r.contains(osa))
                return r.trimmed().split(QRegularExpression(QStringLiteral(" {2,}")));
        return {};
    }
};

// 1910 has no opening balance; its entries before May are 31.1. -125,40, 1.2. +1 240,00,
// 30.3. +100,00 and 30.4. -2 100,00: together -885,40, the latest of them on 30.4.2011 (the earliest
// is 31.1., the latest debit 30.3.). May adds 2.5. +1 000,00 and 20.5. +500,00: 114,60, then 614,60.
TEST_F(PääkirjanAlkusaldorivi, TheOpeningRowOfMayIsDatedByTheLatestEntryBeforeMay)
{
    tilivalinta = QStringLiteral("1910");
    valinnat = rasti(QStringLiteral("TulostaKumuloituSaldoKysymysCheck"));
    const std::optional<QString> teksti = tulostaPdf(QStringLiteral("Tulostukset1"), 1, QStringLiteral("2011 Toukokuu"));
    if (!teksti)
        GTEST_SKIP() << "pdftotext is not installed";
    EXPECT_EQ(rivinSanat(*teksti, QStringLiteral("Alkusaldo:")),
              (QStringList{QStringLiteral("M"), QStringLiteral("30.04.2011"), QStringLiteral("Alkusaldo:"), QStringLiteral("-885,40")}))
        << teksti->toStdString();
    EXPECT_EQ(rivinSanat(*teksti, QStringLiteral("02.05.2011")).last(), QStringLiteral("114,60")) << teksti->toStdString();
    EXPECT_EQ(rivinSanat(*teksti, QStringLiteral("20.05.2011")).last(), QStringLiteral("614,60"));
}

}  // namespace
}  // namespace zelvo
