// The delivered official statements on a company made from the delivered standard chart with a
// year of balances on every posting account: each posting account printed once by its statement,
// the two sides of the balance sheet equal, and the own income statement's result the engine's.

#include "ScriptedUiServices.h"
#include "session/tilihaut.h"
#include "core/luvut_perusmuoto.h"
#include "core/tiedostot.h"
#include "database/avaus.h"
#include "database/tietokanta.h"
#include "forms/selausnappaimet_pyynto.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"
#include "reports/omalaskelma.h"
#include "reports/tilinpaatoslaskelma.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>

namespace zelvo {
namespace {

// Runs the delivered definition files against a temporary company and compares their lines with
// the chart itself. SetUp copies the chart and the three files, opens the database and lets
// vuosiTee write balances that add up to zero, noting each posting account in kirjaustilit. The
// tests then compute statements through rivit and compare the printed account numbers with
// kirjaustilitVälillä, or the last sums with each other. VoitonPaikat supplies the two limits that
// divide the accounts among the three statements.
const QString Tuloslaskelma = QStringLiteral("Virallinen tuloslaskelma.mää");
const QString Vastaavaa = QStringLiteral("Virallinen vastaavaa.mää");
const QString Vastattavaa = QStringLiteral("Virallinen vastattavaa.mää");

class ToimitetutLaskelmat : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The folder and the file names are set before anything is opened, and the copies are made
        // first, because opening the database needs the file in place and vuosiTee writes through
        // the open Tietokanta.
        QDir::setCurrent(kansio.path());
        Käynnistyshakemisto = kansio.path();
        Tietokantatiedosto = kansio.filePath(QStringLiteral("Zelvo.mdb"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(ZELVO_PERUSTILIKARTTA), Tietokantatiedosto));
        for (const QString& nimi : {Tuloslaskelma, Vastaavaa, Vastattavaa})
            ASSERT_TRUE(QFile::copy(QStringLiteral(ZELVO_OMATLASKELMAT_KANSIO) + u'/' + nimi, kansio.filePath(nimi)));
        ASSERT_TRUE(TietokantaJaTaulutAvaa());
        ViimeinenTilitLue();
        vuosiTee();
    }
    // The database is closed here because the temporary folder is removed later, when the members
    // of the fixture are destroyed.
    void TearDown() override { TietokantaObjektiSulje(); }

    // Every posting account gets a year balance of its own, the bank account the one that
    // balances the books.
    void vuosiTee()
    {
        auto tilit = Tietokanta->openRecordset(
            QStringLiteral("Select Tilinro, Tilinrolajittelu from Tilit where Tyyppi=-1 order by Tilinrolajittelu"),
            jet::RecordsetType::Dynaset);
        ASSERT_TRUE(tilit);
        // The sum is kept in whole cents, so no rounding builds up over the accounts and the bank
        // account can balance it exactly.
        qint64 sentit = 0;
        int i = 0;
        for (; tilit->hasCurrentRecord(); tilit->moveNext(), ++i) {
            const QString tilinro = tilit->value(0).value_or(QVariant()).toString();
            const double lajittelu = tilit->value(1).value_or(QVariant()).toDouble();
            // The bank account is noted before it is skipped, since the statements must print it
            // too.
            kirjaustilit.append({tilinro, lajittelu});
            if (tilinro == QStringLiteral("1910"))
                continue;
            // Gives each account a different amount from -1000.00 to 1000.02 that is the same on
            // each run. For i = 0 it is -100000 cents, for i = 1 it is 7919 - 100000 = -92081
            // cents, or -920.81. The amounts repeat only after 200003 accounts, because 7919 and
            // 200003 have no common factor.
            const qint64 summa = (qint64(i) * 7919 % 200003) - 100000;
            sentit += summa;
            ASSERT_TRUE(Tietokanta->execute(
                QStringLiteral("UPDATE Tilit SET Vuosisaldo_euro=%1 WHERE Tilinro='%2'").arg(double(summa) / 100, 0, 'f', 2).arg(tilinro)));
        }
        // The bank gets the opposite of the sum of the others, so the whole chart adds up to 0.
        ASSERT_TRUE(Tietokanta->execute(
            QStringLiteral("UPDATE Tilit SET Vuosisaldo_euro=%1 WHERE Tilinro='1910'").arg(double(-sentit) / 100, 0, 'f', 2)));
    }

    static QString pyyntö(const QString& nimi)
    {
        QString teksti;
        ToimintopyyntöAseta(teksti, QStringLiteral("Tulostusvalinnat"), QStringLiteral("Aikavalintalkm"), QStringLiteral("1"));
        ToimintopyyntöAseta(teksti, QStringLiteral("Tulostusmääritys"), QStringLiteral("SqlSaldovalinnat0"),
                            QStringLiteral("Vuosisaldo_euro"));
        ToimintopyyntöAseta(teksti, QStringLiteral("Tulostusvalinta"), QStringLiteral("Valintalistavalinta"), nimi);
        // Keeps headings whose sum is zero, together with their sum lines.
        ToimintopyyntöAseta(teksti, QStringLiteral("Tulostusvalinta"), QStringLiteral("Nollaryhmät"), QStringLiteral("1"));
        ToimintopyyntöAseta(teksti, QStringLiteral("Tulostusvalinta"), QStringLiteral("Nollatilit"), QStringLiteral("1"));
        return teksti;
    }
    // The lines of a statement computed only, each split into its fields.
    static QList<QStringList> rivit(QString pyyntö, int laji = 3)
    {
        // Kind 3 is the statement of a definition file; other kinds go to the built-in statement.
        // Both are called in mode 3, which leaves the lines in the request.
        if (laji == 3)
            OmaLaskelmaTulosta(pyyntö, 3);
        else
            TuloslaskelmaTaseTulosta(pyyntö, int16_t(laji), 3);
        QList<QStringList> tulos;
        for (const QString& rivi : pyyntö.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
            tulos << rivi.split(u'\t');
        return tulos;
    }
    static QStringList tilitRiveiltä(const QList<QStringList>& rivit)
    {
        QStringList tilit;
        for (const QStringList& rivi : rivit) {
            // An account line without a number, such as the period's result, is no posting account
            // and is passed over.
            if (rivi[0] == u"T" && !rivi[1].isEmpty())
                tilit << rivi[1];
        }
        // Sorting makes the comparison independent of the order in the statement. Duplicates are
        // kept, so an account printed twice makes the lists differ.
        std::sort(tilit.begin(), tilit.end());
        return tilit;
    }
    QStringList kirjaustilitVälillä(double yli, double enintään) const
    {
        QStringList tilit;
        for (const auto& [tilinro, lajittelu] : kirjaustilit) {
            // The lower limit is outside and the upper one inside, so ranges that meet at a limit
            // neither share an account nor lose one.
            if (lajittelu > yli && lajittelu <= enintään)
                tilit << tilinro;
        }
        std::sort(tilit.begin(), tilit.end());
        return tilit;
    }
    // The amount of the last line of the kind.
    static QString viimeinen(const QList<QStringList>& rivit, const QString& laji)
    {
        // The search runs backwards because a statement can have several sums of one kind, and the
        // last is the final one.
        for (qsizetype i = rivit.size() - 1; i >= 0; --i) {
            if (rivit[i][0] == laji)
                return rivit[i].value(3);
        }
        ADD_FAILURE() << "no line of kind " << laji.toStdString();
        return {};
    }

    QTemporaryDir kansio;
    test::ScriptedUiServices ui;
    QList<std::pair<QString, double>> kirjaustilit;
};

TEST_F(ToimitetutLaskelmat, EachStatementPrintsEveryPostingAccountOfItsPartOnce)
{
    // Keeps the comparisons below from passing on an empty or nearly empty chart.
    ASSERT_GT(kirjaustilit.size(), 100);
    EXPECT_EQ(tilitRiveiltä(rivit(pyyntö(Vastaavaa))), kirjaustilitVälillä(-1e9, VoitonPaikat[1]));
    EXPECT_EQ(tilitRiveiltä(rivit(pyyntö(Vastattavaa))), kirjaustilitVälillä(VoitonPaikat[1], VoitonPaikat[2]));
    EXPECT_EQ(tilitRiveiltä(rivit(pyyntö(Tuloslaskelma))), kirjaustilitVälillä(VoitonPaikat[2], 1e9));
    EXPECT_TRUE(ui.shown.isEmpty());
}

TEST_F(ToimitetutLaskelmat, TheBalanceSheetBalancesAndTheResultIsTheEnginesToTheCent)
{
    const QString vastaavaa = viimeinen(rivit(pyyntö(Vastaavaa)), QStringLiteral("10"));
    // Rules out that the two sides agree merely because both are zero.
    EXPECT_NE(LukuAlusta(vastaavaa), 0);
    EXPECT_EQ(vastaavaa, viimeinen(rivit(pyyntö(Vastattavaa)), QStringLiteral("10")));

    QString tuloslaskelma;
    ToimintopyyntöAseta(tuloslaskelma, QStringLiteral("Tulostusvalinnat"), QStringLiteral("Aikavalintalkm"), QStringLiteral("1"));
    ToimintopyyntöAseta(tuloslaskelma, QStringLiteral("Tulostusmääritys"), QStringLiteral("SqlSaldovalinnat0"),
                        QStringLiteral("Vuosisaldo_euro"));
    // This request names no definition file, and kind 0 sends it to the built-in income statement,
    // whose result is read from its last line of kind -1.
    const QString moottorilta = viimeinen(rivit(tuloslaskelma, 0), QStringLiteral("-1"));
    EXPECT_NE(LukuAlusta(moottorilta), 0);
    EXPECT_EQ(viimeinen(rivit(pyyntö(Tuloslaskelma)), QStringLiteral("10")), moottorilta);
}

}  // namespace
}  // namespace zelvo
