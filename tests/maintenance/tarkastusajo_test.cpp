// The checking run on the test company: what each step repairs, the report it prints, its errors,
// and the run at the opening of an old database.

#include "yllapito_kehys.h"

#include "database/avaus_palvelut.h"
#include "database/paivitys.h"
#include "database/tietokanta.h"
#include "maintenance/tarkastusajo.h"
#include "maintenance/yllapitoasennus.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"
#include "platform/print/PrintDocument.h"
#include "printing/tulostustyo.h"

#include <QRegularExpression>

namespace zelvo::test {
namespace {

const QString Valmis = QStringLiteral("Tarkastusajo suoritettu, ei ollut virheitä/ongelmallisia/korjattavia.");
const QString Keskeytetty = QStringLiteral("Tarkastusajossa tuli virhe ja se keskeytettiin");

class Tarkastus : public Yllapitokanta {
protected:
    void SetUp() override
    {
        Yllapitokanta::SetUp();
        // The test company is made clean of what the run repairs in every company.
        sql(QStringLiteral("UPDATE Tilit SET Laskennallinen_tili=0 WHERE Laskennallinen_tili IS NULL"));
    }

    // Runs the check; the report's text, every item of every page joined by single blanks, or empty
    // when the run printed nothing.
    QString aja()
    {
        const auto ennen = TulostusPinta().document();
        Tarkastusajo();
        const auto dokumentti = TulostusPinta().document();
        if (!dokumentti || dokumentti == ennen)
            return QString();
        QStringList tekstit;
        for (int sivu = 1; sivu <= dokumentti->pageCount(); ++sivu)
            tekstit << dokumentti->pageTexts(sivu);
        return tekstit.join(u' ').simplified();
    }

    // The sections as the report shows them: their rows one after another.
    static QString osiot(const QList<QStringList>& osiot)
    {
        QStringList rivit;
        for (const QStringList& osio : osiot)
            rivit << osio;
        return rivit.join(u' ').simplified();
    }

    void vienti(const QString& kentät, const QString& arvot)
    {
        sql(QStringLiteral("INSERT INTO Vienti (") + kentät + QStringLiteral(") VALUES (") + arvot + u')');
    }

    void tosite(long yksilöinti, double numero, const QString& pvm)
    {
        sql(QStringLiteral("INSERT INTO Tosite (Yksilöinti, Tositelaji, Tositenumero, Pvm) VALUES (%1, 'M', %2, #%3#)")
                .arg(yksilöinti)
                .arg(numero)
                .arg(pvm));
    }

    QString teksti(const QString& sqliteSql) { return arvo(sqliteSql).toString(); }

    // A date through the engine (the file keeps day numbers).
    static QDate päivä(const QString& jetSql)
    {
        auto rivi = Tietokanta->openRecordset(jetSql, jet::RecordsetType::Dynaset);
        if (!rivi || !rivi->hasCurrentRecord())
            return QDate();
        return rivi->value(0).value_or(QVariant()).toDateTime().date();
    }
};

TEST_F(Tarkastus, ACleanCompanyGivesTheCompletionMessageAndNoReport)
{
    yritys.lisääTosite(QStringLiteral("M"), 1, QDate(2011, 3, 1), QStringLiteral("Myynti"),
                       {{QStringLiteral("1910"), 100}, {QStringLiteral("3000"), -100}});
    sql(QStringLiteral("UPDATE Vienti SET Saldoreskontratila=0 WHERE Saldoreskontratila IS NULL"));
    EXPECT_EQ(aja(), QString());
    EXPECT_EQ(ui.lastText(), Valmis);
}

// Steps 1 to 9 on one company with a defect for each, and the voucher numbered 0 that three steps
// hand on to each other.
TEST_F(Tarkastus, VoucherDateAndAmountStepsRepairAndReport)
{
    const long hyvä = yritys.lisääTosite(QStringLiteral("M"), 5, QDate(2011, 3, 1), QStringLiteral("Myynti"),
                                         {{QStringLiteral("1910"), 100}, {QStringLiteral("3000"), -100}});
    sql(QStringLiteral("UPDATE Vienti SET Saldoreskontratila=0"));
    // Step 1: a voucher without entries; step 8 and 9: a voucher numbered 0 whose entries are 0.
    tosite(900, 7, QStringLiteral("3/2/2011"));
    tosite(901, 0, QStringLiteral("3/3/2011"));
    vienti(QStringLiteral("Tositteen_yksilöinti, Tositelaji, Tositenumero, Pvm, Tilinro, Vienti_euro, Vienti_mk, Saldoreskontratila, Viennin_tyyppi"),
           QStringLiteral("901, 'M', 0, #3/3/2011#, '1910', 5, 0, 0, 0"));
    vienti(QStringLiteral("Tositteen_yksilöinti, Tositelaji, Tositenumero, Pvm, Tilinro, Vienti_euro, Vienti_mk, Saldoreskontratila, Viennin_tyyppi"),
           QStringLiteral("901, 'M', 0, #3/3/2011#, '3000', -5, 0, 0, 0"));
    // Step 2: an earlier year's table with two entries without an account.
    sql(QStringLiteral("select * into Vienti_20101231 from Vienti where Tositenumero=5"));
    sql(QStringLiteral("UPDATE Vienti_20101231 SET Tilinro=Null"));
    // Steps 3 to 5: dates before 1930; the day before 1930 moves, the first day of 1930 stays.
    sql(QStringLiteral("UPDATE Parametrit SET Tilikauden_alkupvm=#1/1/1905#, Suurin_pvm=Null"));
    sql(QStringLiteral("UPDATE Tosite SET Pvm=#12/31/1929# WHERE Yksilöinti=%1").arg(hyvä));
    sql(QStringLiteral("UPDATE Vienti SET Pvm=#1/1/1930# WHERE Tositteen_yksilöinti=%1 AND Tilinro='1910'").arg(hyvä));
    sql(QStringLiteral("UPDATE Vienti SET Pvm=#6/15/1911# WHERE Tositteen_yksilöinti=%1 AND Tilinro='3000'").arg(hyvä));
    // Step 6: part-cent euros from the invoicing (12.3456 is rounded, 12.34 not selected); step 7:
    // 100 marks and no euros (0.05 marks is not selected).
    const QString kentät = QStringLiteral("Tositteen_yksilöinti, Tositelaji, Tositenumero, Pvm, Tilinro, Vienti_euro, Vienti_mk, "
                                          "ViiteTaulu, Saldoreskontratila, Viennin_tyyppi");
    vienti(kentät, QStringLiteral("%1, 'M', 5, #3/1/2011#, '1910', 12.3456, 0, 'LaskujenTilierittely', 0, 0").arg(hyvä));
    vienti(kentät, QStringLiteral("%1, 'M', 5, #3/1/2011#, '3000', -12.34, 0, 'LaskujenTilierittely', 0, 0").arg(hyvä));
    vienti(kentät, QStringLiteral("%1, 'M', 5, #3/1/2011#, '1910', 0, 100, '', 0, 0").arg(hyvä));
    vienti(kentät, QStringLiteral("%1, 'M', 5, #3/1/2011#, '3000', 0, 0.05, '', 0, 0").arg(hyvä));

    const QString raportti = aja();

    EXPECT_TRUE(raportti.contains(osiot({
                  {QStringLiteral("Tosite-taulun tositteet, joilla ei ole vientejä"), QStringLiteral(" 0, 7"),
                   QStringLiteral("Ohjelma poisti tositteet.")},
                  {QStringLiteral("Poistettiin 2 vientiä vientitaulusta Vienti_20101231, joiden tilinro/pvm oli tyhjä (NULL)")},
                  {QStringLiteral("Pvm-virhe. Kenttä: Tilikauden_alkupvm, pvm: 1.1.1905, korjattu pvm: 1.1.2005")},
                  {QStringLiteral("Tositteissa (Tosite-taulu) oli virheellisiä pvm (vuosisata 1900) yhteensä 1 kpl. Päivämäärät korjattu.")},
                  {QStringLiteral("Vienneissä (Vienti-taulu) oli virheellisiä pvm (vuosisata 1900) yhteensä 1 kpl. Päivämäärät korjattu.")},
                  {QStringLiteral("Laskutuksesta siirretyissä vienneissä oli 1 kpl pyöristysvirheitä (sentin kymmenes- tai "
                                  "sadasosissa). Viennit on nyt pyöristetty sentin tarkkuuteen")},
                  {QStringLiteral("Viennit, joiden euro-summat oli nollia (mk-summat ok)."),
                   QStringLiteral("Tos 5 nyt 100,00 mk, korjattu euro 16,82 euro")},
                  {QStringLiteral("Viennit, joiden tosinumero oli nolla(?) => muutettu tositenumeroksi 9999"),
                   QStringLiteral("pvm 030311 tili 1910, pvm 030311 tili 3000")},
                  {QStringLiteral("Viennit, joilla ei tositetta"), QStringLiteral(" 99999"),
                   QStringLiteral("Ohjelma teki uudet tiedot Tosite-tauluun.")},
              })))
        << raportti.toStdString();

    EXPECT_EQ(lukumäärä(QStringLiteral("Tosite"), QStringLiteral("Yksilöinti=900")), 0);
    EXPECT_EQ(lukumäärä(QStringLiteral("Vienti_20101231")), 0);
    EXPECT_EQ(päivä(QStringLiteral("select Tilikauden_alkupvm from Parametrit")), QDate(2005, 1, 1));
    EXPECT_EQ(päivä(QStringLiteral("select Suurin_pvm from Parametrit")), QDate());
    EXPECT_EQ(päivä(QStringLiteral("select Pvm from Tosite where Yksilöinti=%1").arg(hyvä)), QDate(2029, 12, 31));
    EXPECT_EQ(päivä(QStringLiteral("select min(Pvm) from Vienti where Tositteen_yksilöinti=%1").arg(hyvä)), QDate(1930, 1, 1));
    EXPECT_EQ(lukumäärä(QStringLiteral("Vienti"), QStringLiteral("Tositteen_yksilöinti=%1 and Tilinro='3000' and Vienti_euro=-100").arg(hyvä)), 1);
    EXPECT_EQ(päivä(QStringLiteral("select Pvm from Vienti where Tositteen_yksilöinti=%1 and Vienti_euro=-100").arg(hyvä)), QDate(2011, 6, 15));
    // Step 9 made the voucher again with the identity its entries point to, numbered 99999.
    EXPECT_EQ(teksti(QStringLiteral("select Tositenumero || ' ' || Tositelaji || ' ' || Aika_sek from Tosite where Yksilöinti=901")),
              QStringLiteral("99999.0 M 0"));
    EXPECT_EQ(lukumäärä(QStringLiteral("Vienti"), QStringLiteral("Tositenumero=99999")), 2);
    EXPECT_EQ(lukumäärä(QStringLiteral("Vienti"), QStringLiteral("Vienti_euro=12.35")), 1);
    EXPECT_EQ(lukumäärä(QStringLiteral("Vienti"), QStringLiteral("Vienti_euro=-12.34")), 1);
    EXPECT_EQ(lukumäärä(QStringLiteral("Vienti"), QStringLiteral("Vienti_mk=100 and Vienti_euro=16.82")), 1);
    EXPECT_EQ(lukumäärä(QStringLiteral("Vienti"), QStringLiteral("Vienti_mk=0.05 and Vienti_euro=0")), 1);
}

// Steps 10 to 18 on the balance-ledger and VAT data of the entries.
TEST_F(Tarkastus, LedgerStepsRepairAndReport)
{
    const long hyvä = yritys.lisääTosite(QStringLiteral("M"), 5, QDate(2011, 3, 1), QStringLiteral("Myynti"),
                                         {{QStringLiteral("1910"), 100}, {QStringLiteral("3000"), -100}});
    sql(QStringLiteral("UPDATE Vienti SET Saldoreskontratila=0"));
    const QString kentät = QStringLiteral("Tositteen_yksilöinti, Tositelaji, Tositenumero, Pvm, Tilinro, Vienti_mk, Vienti_euro, "
                                          "Viennin_tyyppi, Vientiselitys, Saldoreskontra_asnro, Saldoreskontratyyppi, Saldoreskontratila, "
                                          "Saldoreskontratos_yksilöinti, Saldoreskontra_suoritettu_mk, Saldoreskontra_suoritettu_euro, Alv_koodi");
    const auto lisää = [&](const QString& arvot) { vienti(kentät, QString::number(hyvä) + QStringLiteral(", 'M', ") + arvot); };
    lisää(QStringLiteral("6, #3/1/2011#, '6800', 0, 0, 0, 'a|b||c', '', 0, 0, 0, 0, 0, 0"));          // 10
    lisää(QStringLiteral("-2, #3/1/2011#, '2870', 0, -50, 0, '', 'T1', 0, Null, Null, 0, 0, 0"));     // 11: made an open item
    lisää(QStringLiteral("-3, #3/1/2011#, '6800', 0, -60, 8, '', 'X', 0, Null, Null, 0, 0, 0"));      // 11 leaves it, 14 deletes it
    // A current-year voucher numbered below zero (a transfer file may number so) is no carried-over entry.
    lisää(QStringLiteral("-5, #3/2/2011#, '1910', 0, 250, 0, 'Siirretty', '', 0, 0, 0, 0, 0, 0"));
    lisää(QStringLiteral("8, #3/1/2011#, '1700', -100, -16.82, 0, '', 'A1', 1, 1, 0, 100, 0, 0"));    // 12: paid
    lisää(QStringLiteral("8, #3/1/2011#, '1700', -100, -16.82, 0, '', 'A1', 1, 1, 0, 99.99, 0, 0"));  // 12: open
    lisää(QStringLiteral("9, #3/1/2011#, '6800', 0, 0, 0, '', '', 0, Null, 0, 0, 0, 0"));             // 13
    lisää(QStringLiteral("10, #3/1/2011#, '2870', -50, -8.41, 0, '', 'T1', 2, 2, 5, 50, 0, 0"));      // 16
    lisää(QStringLiteral("-4, #3/1/2011#, '2870', 0, -70, 8, '', 'T1', 2, 1, 5, 0, 0, 0"));           // 17
    lisää(QStringLiteral("11, #3/1/2011#, '4000', 0, 0, 0, '', '', 0, 0, 0, 0, 0, 2"));               // 18
    sql(QStringLiteral("UPDATE Vienti SET Tositteen_yksilöinti=77 WHERE Tositenumero=-4"));

    const QString raportti = aja();

    EXPECT_TRUE(raportti.contains(osiot({
        {QStringLiteral("Vientiselitykset, joista poistettu ylimääräinen pystyviiva"), QStringLiteral(" 6")},
        {QStringLiteral("Ed.vuoden normaaliviennit, muutetaan viennin saldoreskontravienneiksi"), QStringLiteral("-2"),
         QStringLiteral("Yhteensä 2 vientiä."), QStringLiteral("-2"),
         QStringLiteral("Virheelliset tilit (ei saldoreskontramääritystä):, 6800")},
        {QStringLiteral("Korjattu saldoreskontraviennit, joiden yksilöintiä/tilaa ei ollut määritelty"),
         QStringLiteral("tos 8 tili 1700, tos 8 tili 1700")},
        {QStringLiteral("Viennit, joiden saldoreskontratila oli tyhjä(null) => muutettu 0:ksi"), QStringLiteral("tos 9 tili 6800")},
        {QStringLiteral("poistettu ne ed. vuoden viennit, jotka vuodenvaihdeajo oli virheellisesti jättänyt"),
         QStringLiteral("tos -3 tili 6800")},
        // The invoice that step 12 found paid has no euro paid sum: its signs disagree too.
        {QStringLiteral("saldoreskontravienneistä seuraavat 2 oli loppuunsuoritettu, mutta suoritussumma (toisella valuutalla) "
                        "väärän merkkinen"),
         QStringLiteral("tili 1700 tos 8, tili 2870 tos 10")},
        // The entry that step 11 made an open item still points to a voucher as well.
        {QStringLiteral("Ed. vuosien avoimista saldoreskontravienneistä poistettiin 2 virheellistä viitettä Tosite-tauluun")},
        {QStringLiteral("Päivitetään alv-koodit (siirretty 1.8-versiosta)"), QStringLiteral(" 11"),
         QStringLiteral("Yhteensä 1 vientiä päivitetty.")},
    })))
        << raportti.toStdString();

    EXPECT_EQ(teksti(QStringLiteral("select Vientiselitys from Vienti where Tositenumero=6")), QStringLiteral("abc"));
    EXPECT_EQ(teksti(QStringLiteral("select Viennin_tyyppi || Saldoreskontratyyppi || Saldoreskontratila || "
                                    "(Saldoreskontratos_yksilöinti = Yksilöinti) from Vienti where Tositenumero=-2")),
              QStringLiteral("8211"));
    EXPECT_EQ(lukumäärä(QStringLiteral("Vienti"), QStringLiteral("Tositenumero=-3")), 0);
    EXPECT_EQ(lukumäärä(QStringLiteral("Vienti"), QStringLiteral("Tositenumero=-5 and Vienti_euro=250 and Viennin_tyyppi=0")), 1);
    EXPECT_EQ(teksti(QStringLiteral("select group_concat(Saldoreskontratila) from (select Saldoreskontratila from Vienti "
                                    "where Tositenumero=8 order by Saldoreskontra_suoritettu_mk desc)")),
              QStringLiteral("2,1"));
    EXPECT_EQ(teksti(QStringLiteral("select Saldoreskontratila from Vienti where Tositenumero=9")), QStringLiteral("0"));
    EXPECT_EQ(lukumäärä(QStringLiteral("Vienti"),
                        QStringLiteral("Tositenumero=10 and Saldoreskontra_suoritettu_mk=50 and Saldoreskontra_suoritettu_euro=8.41")),
              1);
    EXPECT_EQ(teksti(QStringLiteral("select Tositteen_yksilöinti from Vienti where Tositenumero=-4")), QStringLiteral("0"));
    EXPECT_EQ(teksti(QStringLiteral("select Alv_koodi from Vienti where Tositenumero=11")), QStringLiteral("20"));
}

// Steps 26 to 30 on the chart of accounts.
TEST_F(Tarkastus, AccountStepsRepairAndReport)
{
    const long hyvä = yritys.lisääTosite(QStringLiteral("M"), 5, QDate(2011, 3, 1), QStringLiteral("Myynti"),
                                         {{QStringLiteral("1910"), 100}, {QStringLiteral("3000"), -100}});
    sql(QStringLiteral("UPDATE Vienti SET Saldoreskontratila=0"));
    const auto tili = [&](const QString& arvot) {
        sql(QStringLiteral("INSERT INTO Tilit (Tilinro, Tyyppi, Tilinrolajittelu, Alkusaldo_mk, Vuosisaldo_mk, Alkusaldo_euro, "
                           "Vuosisaldo_euro, Laskennallinen_tili, Alv_koodi) VALUES (")
            + arvot + u')');
    };
    tili(QStringLiteral("'ABC', -1, -5, 0, 0, 0, 0, 0, 0"));   // 26: deleted
    tili(QStringLiteral("'100_', -1, 100, 0, 0, 0, 0, 0, 0"));  // 26: keyed again, to 100 again
    tili(QStringLiteral("'0', -1, 20000, 0, 0, 0, 0, 0, 0"));   // 26: kept, it has an entry
    tili(QStringLiteral("'6801', -1, 6801, Null, Null, 5, 5, 0, 0"));  // 27: the empty mark fields only
    vienti(QStringLiteral("Tositteen_yksilöinti, Tositelaji, Tositenumero, Pvm, Tilinro, Vienti_mk, Vienti_euro, Viennin_tyyppi, "
                          "Saldoreskontratila"),
           QStringLiteral("%1, 'M', 5, #3/1/2011#, '0', 0, 0, 0, 0").arg(hyvä));
    sql(QStringLiteral("UPDATE Tilit SET Vuosisaldo_mk=3 WHERE Tilinro='2000'"));             // 28
    sql(QStringLiteral("UPDATE Tilit SET Laskennallinen_tili=Null WHERE Tilinro='6800'"));     // 29
    // 30: a difference that vanishes at the cent is none; one of a cent is corrected.
    sql(QStringLiteral("UPDATE Tilit SET Vuosisaldo_euro=0.004 WHERE Tilinro='4010'"));
    sql(QStringLiteral("UPDATE Tilit SET Vuosisaldo_euro=0.01 WHERE Tilinro='4150'"));
    // Entries of the next year and carried-over items are not the year's.
    vienti(QStringLiteral("Tositteen_yksilöinti, Tositelaji, Tositenumero, Pvm, Tilinro, Vienti_mk, Vienti_euro, Viennin_tyyppi, "
                          "Saldoreskontratila"),
           QStringLiteral("%1, 'M', 5, #3/1/2011#, '6800', 0, 7, 1, 0").arg(hyvä));

    const QString raportti = aja();

    EXPECT_TRUE(raportti.contains(osiot({
        {QStringLiteral("Otsikkotilit, joiden lajittelupaikka oli virheellinen (korjattu 6.0q-versiossa)"),
         QStringLiteral("tili 'ABC' poistettu, 100_, tili '0' jätettiin poistamatta, tilillä on vientejä")},
        {QStringLiteral("Tilit, joiden alkusaldokenttä oli tyhjä, muutettiin nollaksi"), QStringLiteral("6801")},
        {QStringLiteral("Otsikkotilit, joilla oli saldoa (muutettiin tavallisiksi tiliksi)"), QStringLiteral("2000")},
        {QStringLiteral("Tilit, joiden Laskennallinen_tili -kentän arvo oli tyhjä muutettiin arvoksi 0"), QStringLiteral("6800")},
        {QStringLiteral("Tilit, joiden Alkusaldo+Viennit<>Loppusaldo"),
         QStringLiteral("Tili 4150, alkusaldo: 0,00 euro, viennit: 0,00 euro, vuosisaldo: 0,01 euro, KORJATTU alkusaldo: 0,00 "
                        "euro, vuosisaldo: 0,00 euro.")},
    })))
        << raportti.toStdString();

    EXPECT_EQ(lukumäärä(QStringLiteral("Tilit"), QStringLiteral("Tilinro='ABC'")), 0);
    EXPECT_EQ(lukumäärä(QStringLiteral("Tilit"), QStringLiteral("Tilinro='0'")), 1);
    EXPECT_EQ(lukumäärä(QStringLiteral("Tilit"), QStringLiteral("Tilinro='100_' and Tilinrolajittelu=100")), 1);
    EXPECT_EQ(lukumäärä(QStringLiteral("Tilit"), QStringLiteral("Tilinro='6801' and Alkusaldo_mk=0 and Vuosisaldo_mk=0 and "
                                                                "Alkusaldo_euro=5 and Vuosisaldo_euro=5")),
              1);
    EXPECT_EQ(teksti(QStringLiteral("select Tyyppi from Tilit where Tilinro='2000'")), QStringLiteral("-1"));
    EXPECT_EQ(teksti(QStringLiteral("select Laskennallinen_tili from Tilit where Tilinro='6800'")), QStringLiteral("0"));
    EXPECT_EQ(lukumäärä(QStringLiteral("Tilit"), QStringLiteral("Tilinro='4010' and Vuosisaldo_euro=0.004")), 1);
    EXPECT_EQ(lukumäärä(QStringLiteral("Tilit"), QStringLiteral("Tilinro='4150' and Vuosisaldo_euro=0")), 1);
    EXPECT_FALSE(raportti.contains(QStringLiteral("Tili 6800,")));
}

// Step 20: a voucher out by a cent either way is listed, a balanced one is not; a voucher whose
// entries hold no euro amount is listed instead of stopping the run.
TEST_F(Tarkastus, UnbalancedVouchersAreListedToTheCent)
{
    yritys.lisääTosite(QStringLiteral("M"), 20, QDate(2011, 3, 1), QStringLiteral("Tasan"),
                       {{QStringLiteral("1910"), 100}, {QStringLiteral("3000"), -100}});
    const QString kentät = QStringLiteral("Tositteen_yksilöinti, Tositelaji, Tositenumero, Pvm, Tilinro, Vienti_mk, Vienti_euro, "
                                          "Viennin_tyyppi, Saldoreskontratila");
    tosite(921, 21, QStringLiteral("3/1/2011"));
    tosite(922, 22, QStringLiteral("3/1/2011"));
    tosite(923, 23, QStringLiteral("3/1/2011"));
    vienti(kentät, QStringLiteral("921, 'M', 21, #3/1/2011#, '1910', 0, 10.01, 0, 0"));
    vienti(kentät, QStringLiteral("921, 'M', 21, #3/1/2011#, '3000', 0, -10, 0, 0"));
    vienti(kentät, QStringLiteral("922, 'M', 22, #3/1/2011#, '1910', 0, 9.99, 0, 0"));
    vienti(kentät, QStringLiteral("922, 'M', 22, #3/1/2011#, '3000', 0, -10, 0, 0"));
    vienti(kentät, QStringLiteral("923, 'M', 23, #3/1/2011#, '1910', 0, Null, 0, 0"));
    sql(QStringLiteral("UPDATE Vienti SET Saldoreskontratila=0"));

    const QString raportti = aja();

    EXPECT_TRUE(raportti.contains(osiot({{QStringLiteral("Tositteet, jotka eivät mene tasan (debet<>kredit)"),
                                         QStringLiteral("Toslaji M tosite 21, Toslaji M tosite 22, Toslaji M tosite 23")}})))
        << raportti.toStdString();
    EXPECT_FALSE(raportti.contains(QStringLiteral("tosite 20")));
    EXPECT_FALSE(ui.lastText() == Keskeytetty);
}

// An error in a step names its place and leaves that step's rows as they were; the sections
// printed before it stay in the preview, and without any the stop message follows.
TEST_F(Tarkastus, AnErrorNamesItsPlaceAndLeavesItsStepUndone)
{
    const long hyvä = yritys.lisääTosite(QStringLiteral("M"), 5, QDate(2011, 3, 1), QStringLiteral("Myynti"),
                                         {{QStringLiteral("1910"), 100}, {QStringLiteral("3000"), -100}});
    sql(QStringLiteral("UPDATE Vienti SET Saldoreskontratila=0"));
    const QString kentät = QStringLiteral("Tositteen_yksilöinti, Tositelaji, Tositenumero, Pvm, Tilinro, Vienti_mk, Vienti_euro, "
                                          "Viennin_tyyppi, Saldoreskontratila, Vientiselitys, Alv_koodi");
    vienti(kentät, QStringLiteral("%1, 'M', 5, #3/1/2011#, '4000', 0, 0, 0, 0, 'x|y', 2").arg(hyvä));
    vienti(kentät, QStringLiteral("%1, 'M', 5, #3/1/2011#, '4000', 0, 0, 0, 0, '', 3").arg(hyvä));
    raaka(QStringLiteral("UPDATE Vienti SET Laskentakohde='A' || char(0) WHERE Alv_koodi=3"));
    raaka(QStringLiteral("CREATE TRIGGER alv_estetty BEFORE UPDATE OF Alv_koodi ON Vienti WHEN new.Alv_koodi=30 "
                         "BEGIN SELECT RAISE(ABORT, 'estetty'); END"));

    const QString raportti = aja();

    EXPECT_TRUE(näytetty(QStringLiteral("VIRHE")));
    bool kohta = false;
    for (const ui::MessageRequest& laatikko : ui.shown)
        kohta = kohta || laatikko.text.contains(QStringLiteral("Virhekohta:Virhe tarkastusajossa, virhekohta= 4002"));
    EXPECT_TRUE(kohta);
    EXPECT_TRUE(raportti.contains(QStringLiteral("Vientiselitykset, joista poistettu ylimääräinen pystyviiva 5"))) << raportti.toStdString();
    EXPECT_FALSE(raportti.contains(QStringLiteral("alv-koodit")));
    EXPECT_NE(ui.lastText(), Keskeytetty);
    EXPECT_NE(ui.lastText(), Valmis);
    // The step that failed changed nothing, the one before it kept its repair, and the last
    // statement of the run did not run.
    EXPECT_EQ(teksti(QStringLiteral("select group_concat(Alv_koodi) from Vienti where Tilinro='4000'")), QStringLiteral("2,3"));
    EXPECT_EQ(teksti(QStringLiteral("select Vientiselitys from Vienti where Alv_koodi=2")), QStringLiteral("xy"));
    EXPECT_EQ(lukumäärä(QStringLiteral("Vienti"), QStringLiteral("instr(Laskentakohde, char(0)) > 0")), 1);

    // Without a section before it, the stop message ends the run.
    ui.shown.clear();
    raaka(QStringLiteral("DROP TRIGGER alv_estetty"));
    tosite(930, 30, QStringLiteral("3/1/2011"));
    raaka(QStringLiteral("CREATE TRIGGER tosite_estetty BEFORE DELETE ON Tosite BEGIN SELECT RAISE(ABORT, 'estetty'); END"));
    EXPECT_EQ(aja(), QString());
    kohta = false;
    for (const ui::MessageRequest& laatikko : ui.shown)
        kohta = kohta || laatikko.text.contains(QStringLiteral("virhekohta= 202"));
    EXPECT_TRUE(kohta);
    EXPECT_EQ(ui.lastText(), Keskeytetty);
    EXPECT_EQ(lukumäärä(QStringLiteral("Tosite"), QStringLiteral("Yksilöinti=930")), 1);
}

TEST_F(Tarkastus, TheOpeningOfADatabaseOlderThan110RunsTheCheckOnce)
{
    YllapitoAsenna();
    yritys.lisääTosite(QStringLiteral("M"), 5, QDate(2011, 3, 1), QStringLiteral("Myynti"),
                       {{QStringLiteral("1910"), 100}, {QStringLiteral("3000"), -100}});
    sql(QStringLiteral("UPDATE Vienti SET Vientiselitys='a|b', Saldoreskontratila=0"));
    // The upgrade records the version its repairs start from.
    const struct {
        const char* versio;
        qlonglong korjattuja;
    } tapaukset[] = {{"1.10", 0}, {"1.09", 2}};
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(t.versio);
        ASSERT_TRUE(KorjauksetVersiostaAseta(QString::fromLatin1(t.versio)));
        TietokantaKorjauksetAvattaessa();
        EXPECT_EQ(lukumäärä(QStringLiteral("Vienti"), QStringLiteral("Vientiselitys='ab'")), t.korjattuja);
        EXPECT_TRUE(KorjauksetVersiosta().isEmpty());
    }
    TarkastusajoKoukku = nullptr;
}

}  // namespace
}  // namespace zelvo::test
