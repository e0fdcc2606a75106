// The whole filing run of the 2011 forms on the company: the records in their order with their
// closing lines, one line end at the end of the file, and the year's result of the books in the
// equity of form 6B.

#include "Lomakevaihetesti.h"

#include "tax/verolomakeparametrit.h"
#include "tax/verolomaketulostus.h"

#include "core/tiedostot.h"
#include "platform/print/PrintDocument.h"
#include "printing/taulukkotulostus.h"
#include "printing/tulostustyo.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace zelvo::test {
namespace {

// Runs the 2011 forms on a test company and reads back the text file the run leaves in the start
// folder. The fixture adds an address, a contact name and bank and trade settings to what the base
// class sets up. The test posts two vouchers, ties form fields to accounts through settings such
// as T:3000, opens the printer and starts the run, in that order. It then compares the file with
// the amounts that follow from the two vouchers.
class Verolomakkeet2011Tyvi : public Lomakevaihetesti {
protected:
    // Every value of form 6B's page 1 filled and valid.
    void aineisto() override
    {
        Lomakevaihetesti::aineisto();
        sql(QStringLiteral("UPDATE Parametrit SET Katuosoite='Katu 1', Pnro='00100 Helsinki', Yhteyshlö='Maija Meikäläinen'"));
        // The row was changed with plain SQL, so the parameters are read again before the run
        // needs them.
        parametritLue();
        asetukset([](Verolomakeparametrit& p) {
            p.aseta(VerolomakkeetOsio, QStringLiteral("ToimialaKoodina"), QStringLiteral("62010"));
            p.aseta(VerolomakkeetOsio, QStringLiteral("ToimialaTekstinä"), QStringLiteral("Ohjelmistot"));
            p.aseta(VerolomakkeetOsio, QStringLiteral("TilinumeroIban"), QStringLiteral("FI2112345600000785"));
            p.aseta(VerolomakkeetOsio, QStringLiteral("BIC"), QStringLiteral("NDEAFIHH"));
        });
    }
};

TEST_F(Verolomakkeet2011Tyvi, TheFilingFileHoldsTheFourRecordsInOrderWithTheYearsResult)
{
    yritys.lisääTosite(QStringLiteral("M"), 1, QDate(2011, 5, 10), QStringLiteral("Myynti"),
                       {{QStringLiteral("3000"), -1000}, {QStringLiteral("1910"), 1000}});
    // Income is posted negative and cost positive, and each voucher sums to zero. Account 1910
    // ends at 1000 - 301 = 699, which is also the year's result.
    yritys.lisääTosite(QStringLiteral("M"), 2, QDate(2011, 6, 10), QStringLiteral("Edustus"),
                       {{QStringLiteral("6800"), 301}, {QStringLiteral("1910"), -301}});
    const QString vuosi = VerolomakevuodenOsio(2011);
    asetukset([&](Verolomakeparametrit& p) {
        p.aseta(vuosi, QStringLiteral("TilintarkastusSuoritettu"), QStringLiteral("3"));
        p.aseta(VerolomakkeetOsio, QStringLiteral("VeroilmoituksenAllekirjoittajanNimi"), QStringLiteral("Maija Meikäläinen"));
        p.aseta(VerolomakkeetOsio, QStringLiteral("VeroilmoituksenAllekirjoittajanAsema"), QStringLiteral("toimitusjohtaja"));
        // Account 3000 holds -1000 in the books, but field 330 is expected as 1000, so the sign
        // turns on the way to the form.
        p.aseta(TuloverolaskelmaOsio, QStringLiteral("330"), QStringLiteral("T:3000"));
        p.aseta(TuloverolaskelmaOsio, QStringLiteral("368"), QStringLiteral("T:6800"));
        p.aseta(VarallisuuslaskelmaOsio, QStringLiteral("427"), QStringLiteral("T:1910"));
        p.aseta(Verolomake62Osio, QStringLiteral("871"), QStringLiteral("S:0"));
    });
    QString otsikko = QStringLiteral("Verolomakkeet"), alatunniste;
    ASSERT_EQ(VsPrinterAloita(otsikko, alatunniste, 0, 0, 0), 0);
    QString pyyntö = QStringLiteral("{Tulostus=[Kokonaan=\"-1\"]}");
    Verolomakkeet2011Tulosta(9, pyyntö);

    // The summary says what kept the file from being written.
    QStringList yhteenveto;
    for (const print::FlowBlock& lohko : TulostusPinta().document()->flow())
        if (const auto* taulukko = std::get_if<print::FlowTable>(&lohko))
            for (const print::FlowRow& rivi : taulukko->rows)
                for (const auto& solu : rivi.cells)
                    yhteenveto << solu.text;
    QFile tiedosto(QDir(Käynnistyshakemisto).filePath(QStringLiteral("tyvi.txt")));
    ASSERT_TRUE(tiedosto.open(QIODevice::ReadOnly)) << yhteenveto.join(u'|').toStdString();
    // Latin-1 gives one character for each byte, so the line ends and the commas can be compared
    // exactly.
    const QString teksti = QString::fromLatin1(tiedosto.readAll());
    EXPECT_TRUE(teksti.endsWith(QStringLiteral("999:4\r\n")) && !teksti.endsWith(QStringLiteral("\r\n\r\n")));
    QStringList kehys;
    for (const QString& rivi : teksti.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
        if (rivi.startsWith(QStringLiteral("000:")) || rivi.startsWith(QStringLiteral("999:")))
            kehys << rivi;
    // Only the opening and closing lines are kept, so this fixes the order and number of the
    // records whatever fields stand between them. The number after 999: runs through the file from
    // 1 to 4.
    EXPECT_EQ(kehys, (QStringList{QStringLiteral("000:VSY06B11"), QStringLiteral("999:1"), QStringLiteral("000:VSY07311"),
                                  QStringLiteral("999:2"), QStringLiteral("000:VSY08A11"), QStringLiteral("999:3"),
                                  QStringLiteral("000:VSY06211"), QStringLiteral("999:4")}));
    // The income and costs of the books; the year's result goes into the equity as the run took it.
    for (const char* rivi : {"\r\n330:1000\r\n", "\r\n354:1000\r\n", "\r\n368:301\r\n369:150,5\r\n397:150,5\r\n",
                             "\r\n500:849,5\r\n", "\r\n427:699\r\n", "\r\n435:699\r\n", "\r\n573:699\r\n",
                             "\r\n177:3\r\n179:2\r\n", "\r\n871:0\r\n"})
        EXPECT_TRUE(teksti.contains(QString::fromLatin1(rivi))) << rivi << '\n' << teksti.toStdString();
}

}  // namespace
}  // namespace zelvo::test
