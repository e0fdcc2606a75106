/*
 * Prepares the shared company for the specification, key-figure and margin reports and reads
 * accounts back afterwards. A derived test fills the chart with tilikartta and sets the statement
 * positions with paikat; both write to the database, where the reports look for them. The preview
 * hook and the positions in memory are global, so TearDown puts them back.
 */
#include "Erittelytesti.h"

#include "session/tilihaut.h"
#include "core/luvut.h"
#include "core/parametriteksti.h"
#include "database/taulut.h"
#include "database/taulut_kentat.h"
#include "database/tietokanta.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"
#include "printing/tulostustyo.h"

namespace zelvo::test {

void Erittelytesti::SetUp()
{
    Raporttitesti::SetUp();
    TulostusEsikatseluAvaa = [this] { ++esikatselut; };
}

void Erittelytesti::TearDown()
{
    // The hook captures this fixture, so it is cleared while the object still lives; emptying
    // VoitonPaikat keeps these positions out of the next test.
    TulostusEsikatseluAvaa = nullptr;
    VoitonPaikat = {};
    Raporttitesti::TearDown();
}

void Erittelytesti::tilikartta(const QList<Testitili>& tilit)
{
    sql(QStringLiteral("DELETE FROM Tilit"));
    for (const Testitili& t : tilit) {
        const QString tilinro = QString::fromUtf8(t.tilinro);
        auto rivi = Tietokanta->openRecordset(QStringLiteral("Tilit"), jet::RecordsetType::Table);
        // ASSERT leaves only this helper, so after a failed row the calling test runs on with a
        // partial chart.
        ASSERT_TRUE(rivi && rivi->addNew());
        const QList<std::pair<QString, QVariant>> arvot{
            {QStringLiteral("Tilinro"), tilinro},
            {QStringLiteral("Tilin_nimi"), QString::fromUtf8(t.nimi)},
            {QStringLiteral("Tyyppi"), t.tyyppi},
            {QStringLiteral("Tilinrolajittelu"), TilinroLajitteluNumerosta(tilinro)},
            {QStringLiteral("Tase_erittely"), t.erittely},
            {QStringLiteral("Saldoreskontratili"), 0},
            {QStringLiteral("Laskennallinen_tili"), t.laskennallinen},
            {QStringLiteral("Alkusaldo_euro"), t.alkusaldo},
            {QStringLiteral("Vuosisaldo_euro"), t.saldo},
            {QStringLiteral("Alkusaldo_mk"), t.alkusaldo},
            {QStringLiteral("Vuosisaldo_mk"), t.saldo},
            {QStringLiteral("Tunnuslukumääritys"), QString::fromUtf8(t.tunnusluvut)}};
        for (const auto& [kenttä, arvo] : arvot)
            ASSERT_TRUE(rivi->setValue(kenttä, arvo)) << kenttä.toStdString();
        ASSERT_TRUE(rivi->update()) << t.tilinro;
    }
}

void Erittelytesti::paikat(double voitto, double vastaavaa, double vastattavaa, double liikevaihto, double liikevoitto)
{
    QString muistio = KenttäArvo(KenttäLue(ParametritNro, QStringLiteral("ParametriMemo"))).toString();
    QString arvo = LukuTekstinä(voitto);
    // Each call changes muistio in place, so the one UPDATE below stores both settings.
    ParametriKäsittele(QStringLiteral("Parametrit"), QStringLiteral("VoitonPaikkaTaseessa"), arvo, muistio, QStringLiteral("{Aseta}"));
    arvo = QStringList{LukuTekstinä(vastaavaa), LukuTekstinä(vastattavaa), LukuTekstinä(liikevaihto), LukuTekstinä(liikevoitto),
                       QStringLiteral("8990"), QStringLiteral("8990")}
               .join(u'/');
    ParametriKäsittele(QStringLiteral("Parametrit"), QStringLiteral("ViimeinenTilit"), arvo, muistio, QStringLiteral("{Aseta}"));
    // Quotes are doubled because the memo stands inside an SQL literal; the two reads after it
    // bring the stored positions into memory.
    sql(QStringLiteral("UPDATE Parametrit SET ParametriMemo='%1'").arg(muistio.replace(u'\'', QStringLiteral("''"))));
    parametritLue();
    ViimeinenTilitLue();
}

QVariant Erittelytesti::tilinKenttä(const QString& tilinro, const QString& kenttä)
{
    auto rivi = Tietokanta->openRecordset(QStringLiteral("Select * from Tilit where Tilinro=?"), {tilinro});
    EXPECT_TRUE(rivi && !rivi->eof()) << tilinro.toStdString();
    // A missing account has already failed the test above; the empty value only lets the caller go
    // on, where toInt reads it as 0.
    if (!rivi || rivi->eof())
        return {};
    return rivi->value(kenttä).value_or(QVariant());
}

}  // namespace zelvo::test
