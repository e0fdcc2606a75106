// The balance-ledger lists printed from the print menu through the delivered definitions, the
// list engine's selection dialog and the dispatcher into a PDF file, on a few invoices worked out
// by hand:
//
// 1700 Myyntisaamiset, A1 Asiakas Oy
//   M1 10.01.2011 invoice 1 240,55; paid 500,25 on 01.02. (M2) and 240,30 on 15.03. (M3):
//      paid -740,55, open 500,00
//   M4 20.02.2011 invoice 310,10; paid in full on 10.03. (M5): open 0,00
//   M6 05.03.2011 credit note -124,05 without payments: open -124,05
//   A1: invoices 1 426,60, paid -1 050,65, open 375,95 (500,00 + 0,00 - 124,05)
// 1700 Myyntisaamiset, A2 Konserniasiakas Oy
//   M7 01.04.2011 invoice 62,00 without payments: open 62,00
// 2870 Ostovelat, T1 Toimittaja Oy
//   O1 20.03.2011 invoice -620,40; paid 300,20 on 01.04. (O2): open -320,20
// All: invoices 868,20, paid -750,45, open 117,75.
// Open ones only (invoice M4 left out): A1 invoices 1 116,50, paid -740,55, open 375,95;
//   all invoices 558,10, paid -440,35, open 117,75.

#include "Valikkotulostus.h"

#include "forms/selausnappaimet_pyynto.h"
#include "platform/ui/Control.h"
#include "platform/ui/Form.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MenuItem.h"
#include "printing/TulRajausform.h"
#include "printing/tulostusrajaus.h"
#include "lists/tktulostus.h"
#include "printing/tulostustyo.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace zelvo {
namespace {

class Reskontralistat : public test::Valikkotulostus {
protected:
    void TearDown() override
    {
        TulostusEsiasetukset.clear();
        Valikkotulostus::TearDown();
    }
    void kirjaukset() override
    {
        const QString M = "M", O = "O";
        const auto myynti = [&](double numero, const QDate& pvm, double summa, const QString& asnro) {
            const long tosite = yritys.lisääTosite(M, numero, pvm, "Myyntilasku " + QString::number(numero),
                                                   {{"1700", summa, 0, 0, "Lasku " + QString::number(numero)},
                                                    {"3000", -summa, 0, 0, "Myynti"}});
            return yritys.reskontraMerkitse(tosite, "1700", 1, asnro);
        };
        const long m1 = myynti(1, {2011, 1, 10}, 1240.55, "A1");
        yritys.lisääSuoritus(m1, M, 2, {2011, 2, 1}, 500.25, "Osamaksu 1");
        yritys.lisääSuoritus(m1, M, 3, {2011, 3, 15}, 240.30, "Osamaksu 2");
        const long m4 = myynti(4, {2011, 2, 20}, 310.10, "A1");
        yritys.lisääSuoritus(m4, M, 5, {2011, 3, 10}, 310.10, "Maksettu");
        myynti(6, {2011, 3, 5}, -124.05, "A1");
        myynti(7, {2011, 4, 1}, 62.00, "A2");
        const long o1 = yritys.lisääTosite(O, 1, {2011, 3, 20}, "Ostolasku 1",
                                           {{"4000", 620.40, 0, 0, "Osto"}, {"2870", -620.40, 0, 0, "Tavarat"}});
        const long osto = yritys.reskontraMerkitse(o1, "2870", 2, "T1");
        yritys.lisääSuoritus(osto, O, 2, {2011, 4, 1}, -300.20, "Osamaksu ostosta");
        sql("update Vienti set Viennin_tyyppi=0");
    }

    // The list of the balance-ledger menu's item with the texts typed into the rows of the
    // selection dialog (box, row, text); the PDF's rows from the first account heading on, their
    // blanks simplified.
    struct Syöte {
        const char* laatikko;
        int rivi;
        QString teksti;
    };
    std::optional<QStringList> tulosta(int kohta, const QList<Syöte>& syötteet)
    {
        const QString pdf = QDir(yritys.kansio()).filePath("Reskontra" + QString::number(kohta) + syötteet.value(0).teksti + ".pdf");
        ui.fileAnswers.push_back(ui::FileDialogResult{pdf, 1});
        valitsija.disconnect();
        valitsija.setInterval(0);
        QObject::connect(&valitsija, &QTimer::timeout, [this, syötteet] {
            ui::Form* rajaus = ui::forms().peek(TulRajausformNimi);
            if (RajausruudunTila != 1 || !rajaus || !rajaus->isLoaded() || !rajaus->Visible())
                return;
            valitsija.stop();
            ui.activateWindowOf(*rajaus->window());
            QApplication::processEvents();
            for (const Syöte& syöte : syötteet) {
                ui::Control& laatikko = *rajaus->control(syöte.laatikko, syöte.rivi);
                laatikko.SetFocus();
                laatikko.setText(syöte.teksti);
                rajaus->control("TulostusOtsikko")->SetFocus();
                QApplication::processEvents();
            }
            rajaus->control("Tulostusvalinta", 2)->Click();
            rajaus->control("Ok")->Click();
        });
        valitsija.start();
        if (syötteet.isEmpty())
            TulostustiedostoNimi = pdf;
        ikkuna->menu("Tulostukset3", kohta)->trigger();
        valitsija.stop();
        EXPECT_TRUE(QFile::exists(pdf)) << viestit().join(" / ").toStdString();
        const std::optional<QString> teksti = test::PdfTeksti(pdf);
        if (!teksti)
            return std::nullopt;
        QStringList rivit;
        for (const QString& rivi : teksti->split(QRegularExpression("[\n\f]"))) {
            if ((!rivit.isEmpty() || rivi.trimmed().startsWith("1700")) && !rivi.trimmed().isEmpty())
                rivit << rivi.simplified();
        }
        return rivit;
    }
    // The list by invoice with the answer to its question "Vain avoimet laskut K/E".
    std::optional<QStringList> laskuittain(const QString& vastaus) { return tulosta(2, {{"TulMista", 3, vastaus}}); }
};

TEST_F(Reskontralistat, TheListByInvoiceShowsEachInvoicesOpenAmountAndTheTotals)
{
    // The question left empty, then answered K and E.
    const std::optional<QStringList> kaikki = laskuittain("");
    if (!kaikki)
        GTEST_SKIP() << "pdftotext is not installed";
    const QStringList odotetut{
        "1700 Myyntisaamiset",
        "A1 Asiakas Oy",
        "10.01.2011 1 1 240,55 -740,55 500,00 Myyntilasku 1, Lasku 1",
        "01.02.2011 2 -500,25 Osamaksu 1",
        "15.03.2011 3 -240,30 Osamaksu 2",
        "20.02.2011 4 310,10 -310,10 0,00 Myyntilasku 4, Lasku 4",
        "10.03.2011 5 -310,10 Maksettu",
        "05.03.2011 6 -124,05 0,00 -124,05 Myyntilasku 6, Lasku 6",
        "Yht 1 426,60 -1 050,65 375,95",
        "A2 Konserniasiakas Oy",
        "01.04.2011 7 62,00 0,00 62,00 Myyntilasku 7, Lasku 7",
        "Yht 62,00 0,00 62,00",
        "2870 Ostovelat",
        "T1 Toimittaja Oy",
        "20.03.2011 1 -620,40 300,20 -320,20 Ostolasku 1, Tavarat",
        "01.04.2011 2 300,20 Osamaksu ostosta",
        "Yht -620,40 300,20 -320,20",
        "Yhteensä 868,20 -750,45 117,75"};
    EXPECT_EQ(*kaikki, odotetut);

    const std::optional<QStringList> avoimet = laskuittain("K");
    ASSERT_TRUE(avoimet);
    QStringList odotetutAvoimet = odotetut;
    odotetutAvoimet.remove(5, 2);
    odotetutAvoimet[6] = "Yht 1 116,50 -740,55 375,95";
    odotetutAvoimet.last() = "Yhteensä 558,10 -440,35 117,75";
    EXPECT_EQ(*avoimet, odotetutAvoimet);
    EXPECT_EQ(laskuittain("E"), odotetut);
}

// The print by period for March 2011: A1 opens at 1 240,55 - 500,25 + 310,10 = 1 050,40 (its last
// entry before March on 20.02.); in March the credit note -124,05 and the payments -310,10 and
// -240,30: period -674,45, closing 375,95. A2 has nothing up to March. T1 opens at 0,00 and gets the
// invoice -620,40. All: opening 1 050,40, invoices -744,45, payments -550,40, period -1 294,85,
// closing -244,45.
TEST_F(Reskontralistat, ThePrintByPeriodCarriesTheOpeningBalanceIntoTheMonth)
{
    // The period as a caller presets it, the dialog left out.
    ToimintopyyntöAseta(TulostusEsiasetukset, "Tulostus", "TulostuskriteeritAuto", "Vienti.Pvm\r\n010311\r\n310311");
    ToimintopyyntöAseta(TulostusEsiasetukset, "Tulostus", "Tulostusvalinta", "2");
    ToimintopyyntöAseta(TulostusEsiasetukset, "Tulostus", "EiTulRajausformShow", "1");
    const std::optional<QStringList> maaliskuu = tulosta(1, {});
    if (!maaliskuu)
        GTEST_SKIP() << "pdftotext is not installed";
    // With a period the rows follow the invoice they belong to: M3 pays M1, M5 pays M4, then M6.
    EXPECT_EQ(*maaliskuu, (QStringList{"1700 Myyntisaamiset", "A1 Asiakas Oy", "20.02.2011 1 050,40 Alkusaldo",
                                       "15.03.2011 M 3 -240,30 Osamaksu 2", "10.03.2011 M 5 -310,10 Maksettu",
                                       "05.03.2011 M 6 -124,05 Myyntilasku 6, Lasku 6", "-124,05 -550,40 -674,45 375,95",
                                       "2870 Ostovelat", "T1 Toimittaja Oy", "20.03.2011 O 1 0,00 -620,40 Ostolasku 1, Tavarat",
                                       "-620,40 0,00 -620,40 -620,40", "Yhteensä 1 050,40 -744,45 -550,40 -1 294,85 -244,45"}));
}

}  // namespace
}  // namespace zelvo
