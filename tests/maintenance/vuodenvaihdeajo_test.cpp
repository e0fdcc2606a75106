// The year-end run on the test company: the copies of the closed year, the balances carried over,
// the result booked, the next period opened, open items and next-period entries kept; refusals;
// a failure at any step leaving the books as they were; and a run killed part-way in a child
// process leaving the file whole, as before the run or as after it.

#include "maintenance/vuodenvaihdeajo.h"
#include "maintenance/tarkastusajo.h"

#include "Lapsiprosessi.h"
#include "yllapito_kehys.h"

#include "session/tilihaut.h"
#include "core/parametriteksti.h"
#include "core/tiedostot.h"
#include "database/avaus.h"
#include "database/lopetus.h"
#include "database/parametrivarasto.h"
#include "database/taulut.h"
#include "database/taulut_kentat.h"
#include "database/taulut_tietueet.h"
#include "database/tietokanta.h"
#include "forms/kontrollikoukut.h"
#include "forms/kysymysruutu.h"
#include "platform/jet/Database.h"
#include "platform/ui/Form.h"
#include "platform/ui/FormRegistry.h"
#include "platform/print/PrintDocument.h"
#include "printing/tulostustyo.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <cstdio>

namespace zelvo::test {
namespace {

QString JetPvm(const QDate& pvm)
{
    return pvm.toString(QStringLiteral("'#'M/d/yyyy'#'"));
}

// The statement positions of the test company's chart.
void VoitonPaikatAseta()
{
    VoitonPaikat = {};
    VoitonPaikat[1] = 1999;
    VoitonPaikat[2] = 2939;  // the VAT debt is the last balance-sheet account
    VoitonPaikat[3] = 3999;
}

class Vuodenvaihde : public Yllapitokanta {
protected:
    void SetUp() override
    {
        Yllapitokanta::SetUp();
        sql(QStringLiteral("insert into Tilit (Tilinro, Tilin_nimi, Tyyppi, Tilinrolajittelu, Alkusaldo_euro, "
                           "Vuosisaldo_euro, Alkusaldo_mk, Vuosisaldo_mk) values ('2250', 'Edellisten tilikausien "
                           "voitto', -1, 2250, 0, 0, 0, 0)"));
        VoitonPaikatAseta();
        QString tili = QStringLiteral("2250");
        ASSERT_TRUE(ParametritMemoAseta(QStringLiteral("Parametrimemo"), QStringLiteral("Parametrit"),
                                        QStringLiteral("EdVuodenVoittovaratTili"), tili));
        kausi(QDate(2023, 5, 1), QDate(2024, 4, 30), 1);
    }

    void kausi(const QDate& alku, const QDate& loppu, int valuutta)
    {
        sql(QStringLiteral("update Parametrit set Tilikauden_alkupvm=%1, Tilikauden_loppupvm=%2, Käsittelyvaluutta=%3, "
                           "Tilikartan_tyyppi=0")
                .arg(JetPvm(alku), JetPvm(loppu))
                .arg(valuutta));
    }

    // A year's bookkeeping: an open sales invoice whose voucher has a long description, an
    // expense paid from the bank, and a voucher booked for the next period.
    void kirjanpito(const QDate& alku, double myynti, double kulu)
    {
        const long lasku = yritys.lisääMyyntilasku(1, alku.addDays(10), myynti);
        sql(QStringLiteral("update Tosite set Tositeselitys='%1' where Yksilöinti=%2")
                .arg(QString(60, u'x'))
                .arg(lasku));
        sql(QStringLiteral("update Vienti set Vientiselitys='Lasku 1' where Tositteen_yksilöinti=%1 and Tilinro='1700'")
                .arg(lasku));
        yritys.lisääTosite(QStringLiteral("M"), 2, alku.addDays(20), QStringLiteral("Kulut"),
                           {{QStringLiteral("6800"), kulu}, {QStringLiteral("1910"), -kulu}});
        seuraavanKaudenTosite(alku.addYears(1).addDays(14));
        // The year's VAT periods are settled.
        sql(QStringLiteral("update Vienti set Alv_käsitelty=1 where Alv_koodi>0 and Alv_koodi<80"));
    }

    void seuraavanKaudenTosite(const QDate& pvm)
    {
        sql(QStringLiteral("insert into Tosite (Tositelaji, Tositenumero, Pvm, Tositeselitys) values ('M', 5, %1, 'Seuraava')")
                .arg(JetPvm(pvm)));
        const qlonglong tosite = arvo(QStringLiteral("select max(Yksilöinti) from Tosite")).toLongLong();
        for (const auto& [tili, euro] : {std::pair{"6800", 50.0}, std::pair{"1910", -50.0}})
            sql(QStringLiteral("insert into Vienti (Tositelaji, Tositenumero, Pvm, Tilinro, Vienti_euro, Vienti_mk, "
                               "Viennin_tyyppi, Saldoreskontratila, Tositteen_yksilöinti) values ('M', 5, %1, '%2', %3, 0, 1, 0, %4)")
                    .arg(JetPvm(pvm), QLatin1String(tili))
                    .arg(euro)
                    .arg(tosite));
    }

    double saldo(const QString& kenttä, const QString& tili)
    {
        return arvo(QStringLiteral("select %1 from Tilit where Tilinro='%2'").arg(kenttä, tili)).toDouble();
    }
    QString muistio(const QString& osio, const QString& avain)
    {
        QString memo = arvo(QStringLiteral("select ParametriMemo from Parametrit")).toString();
        QString arvo;
        ParametriKäsittele(osio, avain, arvo, memo, QStringLiteral("{Arvo}"));
        return arvo;
    }
    QDate parametriPvm(const QString& kenttä)
    {
        TauluEnsimmäinen(ParametritNro);
        return KenttäLue(ParametritNro, kenttä).toDateTime().date();
    }
    void aja()
    {
        ui.answers.push_back(ui::MessageResult::Yes);
        Vuodenvaihdeajo();
    }
};

struct Kausi {
    QDate alku, loppu, uusiAlku, uusiLoppu;
    double myynti, kulu;
    double tulosEuro, tulosMk;  // booked on the retained earnings
};

class VuodenvaihdeKaudet : public Vuodenvaihde, public ::testing::WithParamInterface<Kausi> {};

TEST_P(VuodenvaihdeKaudet, ClosesTheYearKeepsItsCopiesAndOpensTheNext)
{
    const Kausi k = GetParam();
    kausi(k.alku, k.loppu, 1);
    kirjanpito(k.alku, k.myynti, k.kulu);
    const QString d = k.loppu.toString(QStringLiteral("yyyyMMdd"));
    const double pankki = saldo(QStringLiteral("Vuosisaldo_euro"), QStringLiteral("1910"));
    const double alv = saldo(QStringLiteral("Vuosisaldo_euro"), QStringLiteral("2939"));
    const double myynti = saldo(QStringLiteral("Vuosisaldo_euro"), QStringLiteral("3000"));
    const qlonglong vientejä = lukumäärä(QStringLiteral("Vienti"));
    ASSERT_TRUE(TaulutKerää());

    aja();

    ASSERT_TRUE(ohjelmaLoppui()) << ui.lastText().toStdString();
    avaaUudestaan();
    // The copies, with the indexes of their tables; the next-period entries are not copied.
    for (const QString& taulu : {QStringLiteral("Tilit"), QStringLiteral("Tosite"), QStringLiteral("Vienti")}) {
        const jet::TableSchema* kopio = Tietokanta->table(taulu + u'_' + d);
        ASSERT_TRUE(kopio) << taulu.toStdString();
        EXPECT_EQ(kopio->indexes.size(), Tietokanta->table(taulu)->indexes.size()) << taulu.toStdString();
    }
    EXPECT_EQ(lukumäärä(QStringLiteral("Vienti_") + d), vientejä - 2);
    EXPECT_EQ(arvo(QStringLiteral("select Vuosisaldo_euro from Tilit_%1 where Tilinro='3000'").arg(d)).toDouble(), myynti);

    // Balance sheet carried over (the boundary account too), income statement zeroed.
    EXPECT_DOUBLE_EQ(saldo(QStringLiteral("Alkusaldo_euro"), QStringLiteral("2939")), alv);
    EXPECT_DOUBLE_EQ(saldo(QStringLiteral("Edellinen_vuosi_euro"), QStringLiteral("2939")), alv);
    EXPECT_DOUBLE_EQ(saldo(QStringLiteral("Alkusaldo_euro"), QStringLiteral("1910")), pankki);
    EXPECT_DOUBLE_EQ(saldo(QStringLiteral("Vuosisaldo_euro"), QStringLiteral("1910")), pankki - 50);
    EXPECT_DOUBLE_EQ(saldo(QStringLiteral("Vuosisaldo_euro"), QStringLiteral("3000")), 0);
    EXPECT_DOUBLE_EQ(saldo(QStringLiteral("Alkusaldo_euro"), QStringLiteral("3000")), 0);
    EXPECT_DOUBLE_EQ(saldo(QStringLiteral("Edellinen_vuosi_euro"), QStringLiteral("3000")), myynti);
    EXPECT_DOUBLE_EQ(saldo(QStringLiteral("Vuosisaldo_euro"), QStringLiteral("6800")), 50);  // the next-period entry
    // The result to the cent in both currencies.
    for (const char* kenttä : {"Vuosisaldo", "Alkusaldo"}) {
        EXPECT_DOUBLE_EQ(saldo(QLatin1String(kenttä) + QStringLiteral("_euro"), QStringLiteral("2250")), k.tulosEuro);
        EXPECT_DOUBLE_EQ(saldo(QLatin1String(kenttä) + QStringLiteral("_mk"), QStringLiteral("2250")), k.tulosMk);
    }

    // The new period, its counters from the next-period voucher, the closed period in the memo.
    EXPECT_EQ(parametriPvm(QStringLiteral("Tilikauden_alkupvm")), k.uusiAlku);
    EXPECT_EQ(parametriPvm(QStringLiteral("Tilikauden_loppupvm")), k.uusiLoppu);
    EXPECT_EQ(parametriPvm(QStringLiteral("Suurin_pvm")), k.alku.addYears(1).addDays(14));
    EXPECT_EQ(arvo(QStringLiteral("select Suurin_tositenro from Parametrit")).toInt(), 5);
    EXPECT_EQ(arvo(QStringLiteral("select Viimeinen_tositenro from Parametrit")).toInt(), 5);
    EXPECT_EQ(arvo(QStringLiteral("select Ed_Vuoden_Tietojen_taulu from Parametrit")).toString(), d);
    EXPECT_EQ(muistio(QStringLiteral("EdellinenVuosi"), QStringLiteral("EdellisenTilikaudenAlkupvm")),
              k.alku.toString(QStringLiteral("ddMMyy")));
    EXPECT_EQ(muistio(QStringLiteral("EdellinenVuosi"), QStringLiteral("EdellisenTilikaudenLoppupvm")),
              k.loppu.toString(QStringLiteral("ddMMyy")));
    EXPECT_EQ(muistio(QStringLiteral("Kirjaukset"), QStringLiteral("SeuraavanTilikaudenKirjauksetSallittu")), QStringLiteral("0"));

    // The open item carried over, the next-period entries ordinary, only their voucher left.
    const QList<QVariantList> erä = yritys.rivit(QStringLiteral(
        "select Viennin_tyyppi, Tositenumero, Vientiselitys, Vientiselitys_rtf, Tositteen_yksilöinti from Vienti "
        "where Saldoreskontratila=1"));
    ASSERT_EQ(erä.size(), 1);
    const QString koko = QStringLiteral("Lasku 1, ") + QString(60, u'x');
    EXPECT_EQ(erä[0][0].toInt(), 8);
    EXPECT_EQ(erä[0][1].toInt(), -1);
    EXPECT_EQ(erä[0][2].toString(), koko.left(65));
    EXPECT_EQ(erä[0][3].toString(), koko);
    EXPECT_EQ(erä[0][4].toInt(), 0);
    EXPECT_EQ(lukumäärä(QStringLiteral("Vienti")), 3);
    EXPECT_EQ(lukumäärä(QStringLiteral("Vienti"), QStringLiteral("Viennin_tyyppi=0")), 2);
    EXPECT_EQ(lukumäärä(QStringLiteral("Tosite")), 1);
    EXPECT_TRUE(näytetty(QStringLiteral("Vuodenvaihdeajo suoritettu.\r\nSeuraavalle tilikaudelle kirjatut 2 kpl")));
    EXPECT_EQ(arvo(QStringLiteral("pragma integrity_check")).toString(), QStringLiteral("ok"));
}

INSTANTIATE_TEST_SUITE_P(
    Kaudet, VuodenvaihdeKaudet,
    ::testing::Values(
        // A profit lowers the retained earnings; a loss raises them.
        Kausi{QDate(2023, 5, 1), QDate(2024, 4, 30), QDate(2024, 5, 1), QDate(2025, 4, 30), 1000, 300.55, -699.45, -4158.74},
        Kausi{QDate(2024, 1, 1), QDate(2024, 12, 31), QDate(2025, 1, 1), QDate(2025, 12, 31), 100, 350.10, 250.10, 1487.03}));

// A year whose VAT periods were never settled is not closed without a warning, and the question
// names the result as profit or loss without the booking's sign.
TEST_F(Vuodenvaihde, UnsettledVatIsWarnedOfAndTheProfitIsNamedWithoutItsSign)
{
    kirjanpito(QDate(2023, 5, 1), 1000, 300.55);
    sql(QStringLiteral("update Vienti set Alv_käsitelty=null"));
    const QString ennen = sisältö();
    ui.shown.clear();
    ui.answers.push_back(ui::MessageResult::No);
    Vuodenvaihdeajo();
    EXPECT_FALSE(ohjelmaLoppui());
    const auto tekstit = [this] {
        QStringList t;
        for (const ui::MessageRequest& laatikko : ui.shown)
            t << laatikko.text;
        return t;
    };
    // Answered No: the run is not made and nothing else is asked.
    ASSERT_EQ(tekstit().size(), 2) << tekstit().join(u'|').toStdString();
    EXPECT_TRUE(tekstit()[0].startsWith(QStringLiteral("Tilikaudella on 1 alv-vientiä, joiden alv-kautta ei ole tilitetty")))
        << tekstit()[0].toStdString();
    EXPECT_EQ(tekstit()[1], QStringLiteral("Vuodevaihdeajoa ei suoritettu"));
    EXPECT_EQ(sisältö(), ennen);

    sql(QStringLiteral("update Vienti set Alv_käsitelty=1 where Alv_koodi>0"));
    ui.shown.clear();
    ui.answers.push_back(ui::MessageResult::No);
    Vuodenvaihdeajo();
    EXPECT_FALSE(ohjelmaLoppui());
    ASSERT_FALSE(tekstit().isEmpty());
    EXPECT_TRUE(tekstit()[0].startsWith(QStringLiteral("Vuodenvaihdeajo siirtää"))) << tekstit()[0].toStdString();
    EXPECT_TRUE(tekstit()[0].contains(QStringLiteral("Tilikauden voitto 699,45 euro kirjataan tilille 2250"))) << tekstit()[0].toStdString();
    // The closed year's balance-sheet specifications read the open year's entries only.
    EXPECT_TRUE(tekstit()[0].endsWith(QStringLiteral(". Tulosta tase-erittelyt ennen vuodenvaihdeajoa: päättyneen tilikauden "
                                                     "erittelyjä ei voi tulostaa ajon jälkeen. Suoritetaanko vuodenvaihdeajo?")))
        << tekstit()[0].toStdString();
}

// Only VAT that no settlement has covered is warned of: not the reverse-charge entries that a
// settlement never marks, nor the entries of a settlement typed by hand on the VAT debt account.
TEST_F(Vuodenvaihde, TheVatWarningCountsOnlyEntriesNoSettlementCovered)
{
    kirjanpito(QDate(2023, 5, 1), 1000, 300.55);
    QString velkatili = QStringLiteral("2939");
    ASSERT_TRUE(ParametritMemoAseta(QStringLiteral("Parametrimemo"), QStringLiteral("Alv"), QStringLiteral("Alv_Siirtovelkatili"),
                                    velkatili));
    const QString M = QStringLiteral("M");
    yritys.lisääTosite(M, 10, QDate(2023, 6, 5), QStringLiteral("Rakennuspalvelun osto"),
                       {{QStringLiteral("6800"), 100, 72, 24}, {QStringLiteral("6800"), 24, 74, 24},
                        {QStringLiteral("6800"), -24, 73, 24}, {QStringLiteral("1910"), -100}});
    yritys.lisääTosite(M, 11, QDate(2023, 6, 30), QStringLiteral("Alv-tilitys"),
                       {{QStringLiteral("6800"), 24, 43, 24}, {QStringLiteral("1910"), -24, 44, 24},
                        {QStringLiteral("2939"), 10}, {QStringLiteral("1910"), -10}});
    const auto ensimmäinen = [this] {
        ui.shown.clear();
        ui.answers = {ui::MessageResult::No};
        Vuodenvaihdeajo();
        return ui.shown.isEmpty() ? QString() : ui.shown.first().text;
    };
    EXPECT_TRUE(ensimmäinen().startsWith(QStringLiteral("Vuodenvaihdeajo siirtää")));

    yritys.lisääTosite(M, 12, QDate(2023, 7, 1), QStringLiteral("Myynti"),
                       {{QStringLiteral("1910"), 124}, {QStringLiteral("3000"), -100, 20, 24}, {QStringLiteral("2939"), -24}});
    EXPECT_TRUE(ensimmäinen().startsWith(QStringLiteral("Tilikaudella on 1 alv-vientiä, joiden alv-kautta ei ole tilitetty")));
}

// A window whose user keeps its unsaved work refuses to close while the work is there.
class Keskeneräinen : public ui::Form {
public:
    Keskeneräinen() : Form(QStringLiteral("Keskeneräinen")) { hookUse = {false, false, false, false}; }
    void onQueryUnload(int16_t& cancel, ui::UnloadMode) override { cancel = kesken ? -1 : 0; }
    bool kesken = true;
};

TEST_F(Vuodenvaihde, AWindowKeepingUnsavedWorkStopsTheRunBeforeTheBooksChange)
{
    kirjanpito(QDate(2023, 5, 1), 1000, 300.55);
    sql(QStringLiteral("update Vienti set Alv_käsitelty=1 where Alv_koodi>0"));
    const QString ennen = sisältö();
    Keskeneräinen& ikkuna = ui::forms().create<Keskeneräinen>();
    ikkuna.Show();
    aja();
    EXPECT_TRUE(ikkuna.isLoaded());
    EXPECT_FALSE(ohjelmaLoppui());
    EXPECT_EQ(ui.lastText(), QStringLiteral("Vuodevaihdeajoa ei suoritettu"));
    EXPECT_EQ(sisältö(), ennen);
    ikkuna.kesken = false;
    EXPECT_TRUE(ikkuna.Unload());
}

TEST_F(Vuodenvaihde, MarksAreBookedUnroundedAndTheirEurosToTheCent)
{
    kausi(QDate(2024, 1, 1), QDate(2024, 12, 31), 0);
    sql(QStringLiteral("update Tilit set Vuosisaldo_mk=1234.5678 where Tilinro='6800'"));
    ASSERT_TRUE(TaulutKerää());
    aja();
    ASSERT_TRUE(ohjelmaLoppui()) << ui.lastText().toStdString();
    avaaUudestaan();
    EXPECT_DOUBLE_EQ(saldo(QStringLiteral("Vuosisaldo_mk"), QStringLiteral("2250")), 1234.5678);
    EXPECT_DOUBLE_EQ(saldo(QStringLiteral("Alkusaldo_euro"), QStringLiteral("2250")), 207.64);
    // Without next-period entries the counters start from zero and the new period's first day.
    EXPECT_EQ(arvo(QStringLiteral("select Suurin_tositenro from Parametrit")).toInt(), 0);
    EXPECT_EQ(parametriPvm(QStringLiteral("Suurin_pvm")), QDate(2025, 1, 1));
    EXPECT_EQ(ui.shown.at(ui.shown.size() - 2).text, QStringLiteral("Vuodenvaihdeajo suoritettu."));
}

TEST_F(Vuodenvaihde, ASecondRunForThePeriodIsRefusedWithTheTimeOfTheFirst)
{
    sql(QStringLiteral("select * into Tilit_20240430 from Tilit"));
    ASSERT_TRUE(TaulutKerää());
    const QString ennen = sisältö();
    aja();
    EXPECT_FALSE(ohjelmaLoppui());
    ASSERT_FALSE(ui.shown.isEmpty());
    EXPECT_TRUE(ui.lastText().startsWith(QStringLiteral("Vuodenvaihdeajo on jo tehty")));
    EXPECT_TRUE(ui.lastText().contains(QStringLiteral(" Tilikauden päättymispvm: 30.04.2024, vuodenvaihdeajo tehty ")
                                       + QDate::currentDate().toString(QStringLiteral("d.M.yyyy"))))
        << ui.lastText().toStdString();
    EXPECT_EQ(sisältö(), ennen);
}

// The checking run counts a carried item's link to a voucher as an error: the closed year's
// vouchers go, so no carried item keeps one.
TEST_F(Vuodenvaihde, AnOpenItemWithoutItsVoucherOrItsVoucherTextKeepsItsOwnTextAndNoLink)
{
    const long ilmanSelitystä = yritys.lisääMyyntilasku(1, QDate(2023, 6, 1), 100);
    const long poistettu = yritys.lisääMyyntilasku(2, QDate(2023, 6, 2), 200);
    sql(QStringLiteral("update Tosite set Tositeselitys=Null where Yksilöinti=%1").arg(ilmanSelitystä));
    sql(QStringLiteral("update Vienti set Vientiselitys='Oma', Vientiselitys_rtf='Oma rtf' where Saldoreskontratila=1"));
    raaka(QStringLiteral("delete from Tosite where Yksilöinti=%1").arg(poistettu));
    sql(QStringLiteral("update Vienti set Alv_käsitelty=1 where Alv_koodi>0 and Alv_koodi<80"));
    ASSERT_TRUE(TaulutKerää());
    const int piippauksia = ui.beeps;

    aja();

    ASSERT_TRUE(ohjelmaLoppui()) << ui.lastText().toStdString();
    avaaUudestaan();
    const QList<QVariantList> erät = yritys.rivit(QStringLiteral(
        "select Tositenumero, Vientiselitys, Vientiselitys_rtf, Tositteen_yksilöinti, Viennin_tyyppi from Vienti "
        "where Saldoreskontratila=1 order by Tositenumero desc"));
    ASSERT_EQ(erät.size(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(erät[i][0].toInt(), -(i + 1));
        EXPECT_EQ(erät[i][1].toString(), QStringLiteral("Oma"));
        EXPECT_EQ(erät[i][2].toString(), QStringLiteral("Oma rtf"));
        EXPECT_EQ(erät[i][3].toLongLong(), 0);
        EXPECT_EQ(erät[i][4].toInt(), 8);
    }
    // The missing voucher is signalled once.
    EXPECT_EQ(ui.beeps - piippauksia, 1);
}

// The entries kept are exactly the open items and the next-period entries, whatever their states
// hold (Null included), each with its own number and its other fields as they were; the numbers
// go on above the kept ones. Of the vouchers only the one owning next-period entries stays, as it
// was: not the open items' voucher, nor one without entries.
TEST_F(Vuodenvaihde, KeepsExactlyTheOpenItemsAndNextPeriodEntriesWithTheirNumbers)
{
    struct Tila {
        const char* reskontratila;
        const char* tyyppi;
        bool jää;
    };
    const Tila tilat[] = {
        {"Null", "Null", false}, {"0", "0", false},   {"2", "Null", false}, {"Null", "8", false}, {"2", "8", false},
        {"1", "Null", true},     {"1", "0", true},    {"1", "8", true},     {"Null", "1", true},  {"0", "1", true},
        {"2", "1", true},        {"1", "1", true},
    };
    raaka(QStringLiteral("delete from Vienti"));
    // The vouchers of the next-period entries, of the other kept entries and of the removed ones.
    QStringList tositteet;
    for (int i = 0; i < 3; ++i) {
        raaka(QStringLiteral("insert into Tosite (Tositelaji, Tositenumero, Pvm, Tositeselitys, Tositekuva, Luontipvm, "
                             "Aika_sek) values ('M', 7, 45000.5, 'Tosite', 'kuva.png', 45001.25, 3)"));
        tositteet << arvo(QStringLiteral("select max(Yksilöinti) from Tosite")).toString();
    }
    const QString tositteenRivi = QStringLiteral("select * from Tosite where Yksilöinti=%1").arg(tositteet[0]);
    const QList<QVariantList> tositeEnnen = yritys.rivit(tositteenRivi);
    QStringList jäävät;
    for (const Tila& tila : tilat) {
        const QString& tosite = tositteet[QLatin1String(tila.tyyppi) == u"1" ? 0 : tila.jää ? 1 : 2];
        raaka(QStringLiteral("insert into Vienti (Tositelaji, Tositenumero, Pvm, Tilinro, Vienti_euro, Vienti_mk, "
                             "Saldoreskontratila, Viennin_tyyppi, Kustannuspaikka, Alv_koodi, Alv_prosentti, Määrä, "
                             "Täsmäytetty, Parametrit, Saldoreskontratos_yksilöinti, Luontipvm, Tositteen_yksilöinti) "
                             "values ('M', 7, 45000.5, '6800', 1.25, 7.43, %1, %2, 'K1', 0, 25.5, 2.5, -1, 'a\r\nb', 12, "
                             "45001.25, %3)")
                  .arg(QLatin1String(tila.reskontratila), QLatin1String(tila.tyyppi), tosite));
        if (tila.jää)
            jäävät << arvo(QStringLiteral("select max(Yksilöinti) from Vienti")).toString();
    }
    // Every field but those the run itself changes.
    const QString kentät = arvo(QStringLiteral("select group_concat('\"'||name||'\"') from pragma_table_info('Vienti') where "
                                               "name not in ('Viennin_tyyppi', 'Tositenumero', 'Vientiselitys', "
                                               "'Vientiselitys_rtf', 'Tositteen_yksilöinti')")).toString();
    const QString rivitEnnen = QStringLiteral("select %1 from Vienti where Yksilöinti in (%2) order by Yksilöinti")
                                   .arg(kentät, jäävät.join(u','));
    const QList<QVariantList> ennen = yritys.rivit(rivitEnnen);
    ASSERT_EQ(ennen.size(), 7);
    const qlonglong suurin = arvo(QStringLiteral("select max(Yksilöinti) from Vienti")).toLongLong();
    ASSERT_TRUE(TaulutKerää());

    aja();

    ASSERT_TRUE(ohjelmaLoppui()) << ui.lastText().toStdString();
    avaaUudestaan();
    EXPECT_EQ(lukumäärä(QStringLiteral("Vienti")), 7);
    EXPECT_EQ(yritys.rivit(QStringLiteral("select %1 from Vienti order by Yksilöinti").arg(kentät)), ennen);
    sql(QStringLiteral("insert into Vienti (Tositelaji, Tositenumero, Tilinro) values ('M', 1, '6800')"));
    EXPECT_GT(arvo(QStringLiteral("select max(Yksilöinti) from Vienti")).toLongLong(), suurin);
    EXPECT_EQ(lukumäärä(QStringLiteral("Tosite")), 1);
    EXPECT_EQ(yritys.rivit(tositteenRivi), tositeEnnen);
    EXPECT_EQ(arvo(QStringLiteral("pragma integrity_check")).toString(), QStringLiteral("ok"));
}

// Sound books, an open invoice with a voucher text and one without: right after the year-end the
// checking run has nothing to repair.
TEST_F(Vuodenvaihde, TheCheckingRunFindsNothingToRepairRightAfterTheYearEnd)
{
    sql(QStringLiteral("UPDATE Tilit SET Laskennallinen_tili=0 WHERE Laskennallinen_tili IS NULL"));
    kirjanpito(QDate(2023, 5, 1), 1000, 300.55);
    const long ilmanSelitystä = yritys.lisääMyyntilasku(3, QDate(2023, 6, 1), 100);
    sql(QStringLiteral("update Tosite set Tositeselitys='' where Yksilöinti=%1").arg(ilmanSelitystä));
    sql(QStringLiteral("update Vienti set Alv_käsitelty=1 where Alv_koodi>0 and Alv_koodi<80"));
    sql(QStringLiteral("update Vienti set Saldoreskontratila=0 where Saldoreskontratila is null"));
    ASSERT_TRUE(TaulutKerää());

    aja();

    ASSERT_TRUE(ohjelmaLoppui()) << ui.lastText().toStdString();
    avaaUudestaan();
    EXPECT_EQ(lukumäärä(QStringLiteral("Vienti"), QStringLiteral("Saldoreskontratila=1 and Viennin_tyyppi=8")), 2);
    const auto ennen = TulostusPinta().document();
    Tarkastusajo();
    const auto raportti = TulostusPinta().document();
    QStringList tekstit;
    for (int sivu = 1; raportti && raportti != ennen && sivu <= raportti->pageCount(); ++sivu)
        tekstit << raportti->pageTexts(sivu);
    EXPECT_TRUE(tekstit.isEmpty()) << tekstit.join(u' ').simplified().toStdString();
    EXPECT_EQ(ui.lastText(), QStringLiteral("Tarkastusajo suoritettu, ei ollut virheitä/ongelmallisia/korjattavia."));
}

struct Kieltäytyminen {
    const char* valmistelu;  // engine SQL, or empty
    int voitonPaikka1;
    const char* tili;
    const char* viesti;
};

class VuodenvaihdeKielletään : public Vuodenvaihde, public ::testing::WithParamInterface<Kieltäytyminen> {};

TEST_P(VuodenvaihdeKielletään, RefusesBeforeAnyChange)
{
    const Kieltäytyminen k = GetParam();
    if (*k.valmistelu)
        sql(QString::fromUtf8(k.valmistelu));
    VoitonPaikat[1] = k.voitonPaikka1;
    QString tili = QString::fromUtf8(k.tili);
    ASSERT_TRUE(ParametritMemoAseta(QStringLiteral("Parametrimemo"), QStringLiteral("Parametrit"),
                                    QStringLiteral("EdVuodenVoittovaratTili"), tili));
    const QString ennen = sisältö();
    ui.answers.push_back(ui::MessageResult::No);
    Vuodenvaihdeajo();
    EXPECT_FALSE(ohjelmaLoppui());
    EXPECT_TRUE(näytetty(QString::fromUtf8(k.viesti))) << ui.lastText().toStdString();
    EXPECT_EQ(sisältö(), ennen);
}

INSTANTIATE_TEST_SUITE_P(
    Tapaukset, VuodenvaihdeKielletään,
    ::testing::Values(
        Kieltäytyminen{"delete * from Tilit", 1999, "2250", "Yhtään tiliä ei ole avattu"},
        Kieltäytyminen{"", 0, "2250", "Parametreissa ei kateryhmien tilejä ole määritelty"},
        Kieltäytyminen{"", 1999, "", "Parametreissa ei ole määritelty tilit 'Voittovarat'-tiliä"},
        Kieltäytyminen{"", 1999, "9999", "Parametreissa 'Voittovarat'-tiliksi määriteltyä tiliä ei löydy."},
        Kieltäytyminen{"", 1999, "1000", "Parametreissa 'Voittovarat'-tiliksi määritelty tili 1000 on otsikkotili"},
        // The question answered No.
        Kieltäytyminen{"", 1999, "2250", "Vuodevaihdeajoa ei suoritettu"}));

// A failure injected at a step: the trigger (or the table in the way) makes that statement fail.
struct Virhekohta {
    const char* askel;
    const char* sqlite;
};

class VuodenvaihdeVirhe : public Vuodenvaihde, public ::testing::WithParamInterface<Virhekohta> {};

TEST_P(VuodenvaihdeVirhe, AFailureRollsEverythingBackAndTellsWhy)
{
    kirjanpito(QDate(2023, 5, 1), 1000, 300.55);
    ASSERT_TRUE(TaulutKerää());
    raaka(QString::fromUtf8(GetParam().sqlite));
    const QString ennen = sisältö();
    const QStringList taulut = Tietokanta->tableNames();

    aja();

    EXPECT_FALSE(ohjelmaLoppui());
    EXPECT_TRUE(näytetty(QStringLiteral("Vuodenvaihdeajo ei onnistunut, joten kirjanpidon tiedot jätettiin ennalleen: ")))
        << GetParam().askel << ": " << ui.lastText().toStdString();
    EXPECT_FALSE(ui.lastText().contains(QStringLiteral("on jo tehty")));
    EXPECT_EQ(Tietokanta->tableNames(), taulut);
    EXPECT_EQ(sisältö(), ennen) << GetParam().askel;
    EXPECT_EQ(arvo(QStringLiteral("pragma integrity_check")).toString(), QStringLiteral("ok"));
    // The program goes on with its tables open.
    EXPECT_GE(TaulunroNimelläKaikista(QStringLiteral("Vienti")), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Askeleet, VuodenvaihdeVirhe,
    ::testing::Values(
        Virhekohta{"9 Tilit copy", "create table \"Tilit_20240430\" (x)"},
        Virhekohta{"10 Tosite copy", "create table \"Tosite_20240430\" (x)"},
        Virhekohta{"10 Vienti copy", "create table \"Vienti_20240430\" (x)"},
        Virhekohta{"11 balances", "create trigger t before update on Tilit begin select raise(abort, 'saldot'); end"},
        Virhekohta{"12 result", "create trigger t before update on Tilit when old.Tilinro='2250' and "
                                "new.Vuosisaldo_euro<>old.Vuosisaldo_euro begin select raise(abort, 'tulos'); end"},
        Virhekohta{"13 new period", "create trigger t before update on Parametrit begin select raise(abort, 'kausi'); end"},
        Virhekohta{"14 entries", "create trigger t before delete on Vienti begin select raise(abort, 'viennit'); end"},
        Virhekohta{"15 open items", "create trigger t before update on Vienti when new.Viennin_tyyppi=8 begin "
                                    "select raise(abort, 'erät'); end"},
        Virhekohta{"16 vouchers", "create trigger t before delete on Tosite begin select raise(abort, 'tositteet'); end"},
        Virhekohta{"17 next period", "create trigger t before update on Vienti when old.Viennin_tyyppi=1 begin "
                                     "select raise(abort, 'seuraava'); end"},
        Virhekohta{"18 counters", "create trigger t before update on Parametrit when new.Suurin_tositenro<>0 begin "
                                  "select raise(abort, 'laskurit'); end"}));

// The posting accounts whose euro year balance is not their opening balance plus the year's entries.
constexpr const char* VääriäVuosisaldoja =
    "select count(*) from Tilit where Tyyppi=-1 and abs(coalesce(Vuosisaldo_euro,0) - coalesce(Alkusaldo_euro,0) - "
    "coalesce((select sum(Vienti_euro) from Vienti v where v.Tilinro=Tilit.Tilinro and coalesce(v.Viennin_tyyppi,0)=0),0)) "
    ">= 0.005";

const char* const LapsenKansio = "ZELVO_VUODENVAIHDE_KANSIO";
const char* const AjoAlkaa = "vuodenvaihdeajo alkaa";

// The child's side of the kill test, run only when the test below starts this program on a copy
// of its company: the year-end run as the program makes it, answered Yes.
TEST(VuodenvaihdeLapsi, DISABLED_AjaaKansionYrityksenVuodenvaihteen)
{
    const QString kansio = qEnvironmentVariable(LapsenKansio);
    ASSERT_FALSE(kansio.isEmpty());
    ScriptedUiServices ui;
    ui.answers.push_back(ui::MessageResult::Yes);
    LomakeKehysAsenna();
    KysymysruutuAsenna();
    OhjelmanPäättymisKoukku = [](const OhjelmanPäättyminen&) {};
    QDir::setCurrent(kansio);
    Käynnistyshakemisto = kansio;
    Tietokantatiedosto = QDir(kansio).filePath(QStringLiteral("Zelvo.mdb"));
    ASSERT_TRUE(TietokantaJaTaulutAvaa());
    TietokantaAuki = -1;
    VoitonPaikatAseta();
    ASSERT_TRUE(TaulutKerää());
    std::printf("%s\n", AjoAlkaa);
    std::fflush(stdout);
    Vuodenvaihdeajo();
}

class VuodenvaihdeKeskeytys : public Vuodenvaihde {
protected:
    // Runs the year-end in a child process on a copy of the company in `kansio`; with `tappoHetki`
    // the child is killed that many milliseconds after the run began. The milliseconds from the
    // start of the run to the end of the child.
    qint64 lapsiAja(const QString& kansio, std::optional<int> tappoHetki)
    {
        return LapsiAja({QStringLiteral("VuodenvaihdeLapsi.*"), {{QString::fromLatin1(LapsenKansio), kansio}}, AjoAlkaa, tappoHetki});
    }

    // Opens the company of the folder as the program does (a killed run's journal is rolled back).
    void avaa(const QString& kansio)
    {
        TietokantaObjektiSulje();
        Tietokantatiedosto = QDir(kansio).filePath(QStringLiteral("Zelvo.mdb"));
        ASSERT_TRUE(TietokantaJaTaulutAvaa());
    }
};

TEST_F(VuodenvaihdeKeskeytys, AKilledRunLeavesTheBooksAsBeforeOrAsAfter)
{
    // A few thousand copies of the year's entries, so that the run lasts long enough to be hit
    // in each of its steps; the year balances follow them.
    kirjanpito(QDate(2023, 5, 1), 1000, 300.55);
    const QString sarakkeet = arvo(QStringLiteral("select group_concat('\"'||name||'\"') from pragma_table_info('Vienti') "
                                                  "where pk=0 and name<>'Yksilöinti'")).toString();
    raaka(QStringLiteral("with recursive n(i) as (select 1 union all select i+1 from n where i<3000) insert into Vienti (%1) "
                         "select %1 from Vienti, n where coalesce(Viennin_tyyppi,0)<>1").arg(sarakkeet));
    raaka(QStringLiteral("update Tilit set Vuosisaldo_euro=coalesce(Alkusaldo_euro,0)+coalesce((select sum(Vienti_euro) from "
                         "Vienti v where v.Tilinro=Tilit.Tilinro and coalesce(v.Viennin_tyyppi,0)=0),0) where Tyyppi=-1"));
    ASSERT_EQ(arvo(QString::fromLatin1(VääriäVuosisaldoja)).toInt(), 0);
    const QString ennen = sisältö();
    TietokantaObjektiSulje();

    const auto kopio = [&](QTemporaryDir& kansio) {
        EXPECT_TRUE(QFile::copy(yritys.polku(), QDir(kansio.path()).filePath(QStringLiteral("Zelvo.mdb"))));
        return kansio.path();
    };
    // One whole run first: how long a run lasts, and what a finished one leaves.
    QTemporaryDir valmis;
    const qint64 kesto = lapsiAja(kopio(valmis), std::nullopt);
    avaa(valmis.path());
    ASSERT_TRUE(Tietokanta->table(QStringLiteral("Tilit_20240430")));
    const qlonglong vientejäJälkeen = lukumäärä(QStringLiteral("Vienti"));
    const QString uusiKausi = arvo(QStringLiteral("select Tilikauden_alkupvm from Parametrit")).toString();

    int ennallaan = 0;
    for (int kierros = 0; kierros < 8; ++kierros) {
        const int hetki = int(QRandomGenerator::global()->bounded(qMax<qint64>(kesto, 1)));
        SCOPED_TRACE(QStringLiteral("killed %1 ms into a run of %2 ms").arg(hetki).arg(kesto).toStdString());
        QTemporaryDir kansio;
        lapsiAja(kopio(kansio), hetki);
        avaa(kansio.path());
        EXPECT_EQ(arvo(QStringLiteral("pragma integrity_check")).toString(), QStringLiteral("ok"));
        EXPECT_EQ(arvo(QString::fromLatin1(VääriäVuosisaldoja)).toInt(), 0);
        if (!Tietokanta->table(QStringLiteral("Tilit_20240430"))) {
            ++ennallaan;
            EXPECT_EQ(sisältö(), ennen);
            continue;
        }
        for (const QString& taulu : {QStringLiteral("Tosite_20240430"), QStringLiteral("Vienti_20240430")})
            EXPECT_TRUE(Tietokanta->table(taulu)) << taulu.toStdString();
        EXPECT_EQ(lukumäärä(QStringLiteral("Vienti")), vientejäJälkeen);
        EXPECT_EQ(arvo(QStringLiteral("select Tilikauden_alkupvm from Parametrit")).toString(), uusiKausi);
    }
    RecordProperty("runs_left_as_before", ennallaan);
}

}  // namespace
}  // namespace zelvo::test
