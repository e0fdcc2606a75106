// The VAT postings browse: the run list, the run's entries, the reprint's presets and the deletion
// of a run's automatic VAT voucher.

#include "Paivakirjatesti.h"

#include "core/parametriteksti.h"
#include "forms/kyselyform.h"
#include "journal/alvselaus.h"

#include "journal/tallennustilasto.h"
#include "journal/vientisummayhteenveto.h"

#include <QTest>
#include <sqlite3.h>

namespace zelvo {
namespace {

using ui::MessageResult;

class AlvSelausTesti : public Päiväkirja {
protected:
    // Runs 1 to 3, one a month: a sale processed by the run, and the run's automatic voucher (VAT
    // codes 81 and 85) of 10 × the month on 2939 and 1910. Run 3 posted over two vouchers.
    void kolmeAjoa()
    {
        for (int kk = 1; kk <= 3; ++kk) {
            const long myynti = yritys.lisääTosite(QStringLiteral("M"), kk, QDate(2011, kk, 10), QStringLiteral("Myynti"),
                                                   {{QStringLiteral("1910"), 124}, {QStringLiteral("3000"), -100, 20, 24},
                                                    {QStringLiteral("2939"), -24}});
            yritys.alvKäsitelty(myynti, kk);
            automaattinen(kk, 100 + kk, QDate(2011, kk, 28), 10.0 * kk);
        }
        automaattinen(3, 110, QDate(2011, 3, 28), 1.5);
        // Mark amounts beside the euros, in the balances too.
        sql(QStringLiteral("Update Vienti set Vienti_mk=Vienti_euro*6 where Alv_koodi>=80"));
        sql(QStringLiteral("Update Tilit set Vuosisaldo_mk=1000"));
    }
    long automaattinen(int ajo, double numero, const QDate& pvm, double euro, bool seuraavaVuosi = false)
    {
        return yritys.lisääAlvTosite(ajo, numero, pvm,
                                     {{QStringLiteral("2939"), euro, 81, 0, QStringLiteral("Alv-velka")},
                                      {QStringLiteral("1910"), -euro, 85, 0, QStringLiteral("Maksettava alv")}},
                                     seuraavaVuosi);
    }
    double saldo(const char* tilinro, const char* valuutta)
    {
        const auto r = yritys.rivit(QStringLiteral("select Vuosisaldo_%1 from Tilit where Tilinro='%2'")
                                        .arg(QString::fromUtf8(valuutta), QString::fromUtf8(tilinro)));
        return r.value(0).value(0).toDouble();
    }
    int luku(const QString& sqlite) { return yritys.rivit(sqlite).value(0).value(0).toInt(); }
    AlvSelaus& avaaAlv()
    {
        EXPECT_TRUE(IkkunaAvaa(QStringLiteral("AlvSelaus.Aloitus")));
        return ui::forms().instance<AlvSelaus>();
    }
    static QStringList rivit(AlvSelaus& f)
    {
        ui::Control& lista = *f.control(QStringLiteral("TaulukkoonCombo"));
        QStringList tekstit;
        for (int i = 0; i < lista.ListCount(); ++i)
            tekstit << lista.List(i);
        return tekstit;
    }
};

TEST_F(AlvSelausTesti, ListsEveryRunAndShowsTheNewestWithItsEntries)
{
    kolmeAjoa();
    AlvSelaus& f = avaaAlv();
    ASSERT_TRUE(f.isLoaded());
    EXPECT_EQ(f.Caption(), QStringLiteral("Alv-tapahtumien selaus"));
    EXPECT_EQ(rivit(f), (QStringList{QStringLiteral("1: 2011 Tammikuu : 10.01.2011 .. 28.01.2011, vientilkm=5"),
                                     QStringLiteral("2: 2011 Helmikuu : 10.02.2011 .. 28.02.2011, vientilkm=5"),
                                     QStringLiteral("3: 2011 Maaliskuu : 10.03.2011 .. 28.03.2011, vientilkm=7")}));
    EXPECT_EQ(f.ajo(), 3);
    EXPECT_EQ(f.vientilaji(), 1);
    const grid::FlexGrid& g = f.FlexKontrolli();
    EXPECT_EQ(g.Rows(), 8);
    EXPECT_EQ(näkyvät(g), (QStringList{"Tositenumero", "Pvm", "Tilinro", "Alv_koodi", "Alv_prosentti", "Vientiselitys"}));
    EXPECT_TRUE(g.isColumnHidden(sarake(g, QStringLiteral("Viennin_tyyppi"))));
    EXPECT_TRUE(ViimeisinSqlKysely.contains(QStringLiteral("where alv_käsitelty=3 order by Pvm,Yksilöinti")));

    // Another line shows its run; with the currencies and voucher types in use their columns join.
    kytkimet(-1);
    f.control(QStringLiteral("TaulukkoonCombo"))->setListIndex(0);
    EXPECT_EQ(f.ajo(), 1);
    EXPECT_EQ(g.Rows(), 6);
    EXPECT_EQ(näkyvät(g), (QStringList{"Tositelaji", "Tositenumero", "Pvm", "Tilinro", "Vienti_mk", "Vienti_euro", "Alv_koodi",
                                        "Alv_prosentti", "Vientiselitys"}));
}

TEST_F(AlvSelausTesti, TheReprintHandsTheRunsPresetsToThePeriodicReturn)
{
    kolmeAjoa();
    automaattinen(4, 201, QDate(2012, 1, 31), 5, true);
    QString annettu;
    PyyntörutiiniRekisteröi(QStringLiteral("KausiveroilmoitusTulosta"), [&](QString& teksti, const QStringList&) { annettu = teksti; });
    AlvSelaus& f = avaaAlv();
    const auto arvo = [&](const char* osio, const char* avain) {
        QString a;
        QString lähde = annettu;
        ParametriKäsittele(QString::fromUtf8(osio), QString::fromUtf8(avain), a, lähde, QStringLiteral("{Arvo}"));
        return a;
    };
    struct Tapaus {
        int rivi;
        bool tositelajit;
        const char* ehto;
        const char* lajit;
        const char* kuukausi;
        const char* yksiKuukausi;
    };
    // The next-year run prints the next year's entries; the first date comes from the column after
    // the voucher type when types are in use.
    for (const Tapaus& t : {Tapaus{3, false, " and Alv_käsitelty=4", "2", "2012 Tammikuu", "201201"},
                            Tapaus{1, true, " and Alv_käsitelty=2", "1", "2011 Helmikuu", "201102"}}) {
        kytkin("Tositelajit_käytössä", t.tositelajit ? -1 : 0);
        f.control(QStringLiteral("TaulukkoonCombo"))->setListIndex(t.rivi);
        annettu.clear();
        f.TulostaAlvLaskelma_Click();
        EXPECT_EQ(arvo("Toiminto", "TulEhto0"), QString::fromUtf8(t.ehto));
        EXPECT_EQ(arvo("Tulostus", "MitkäViennit"), QString::fromUtf8(t.lajit));
        EXPECT_EQ(arvo("Tulostusvalinnat", "Aikavalintateksti0"), QString::fromUtf8(t.kuukausi));
        EXPECT_EQ(arvo("Tulostusvalinnat", "Yksikuukausi0"), QString::fromUtf8(t.yksiKuukausi));
        EXPECT_EQ(arvo("Lisämääritys", "EiHuomautustekstiäRuutuun"), QStringLiteral("-1"));
        EXPECT_EQ(arvo("Tulostus", "Vientitaulu"), QStringLiteral("Vienti"));
        EXPECT_EQ(arvo("Tulostusvalinnat", "AlvIlmoitetaan"), QStringLiteral("1"));
        EXPECT_EQ(arvo("Tulostusvalinnat", "Uusintatulostus"), QStringLiteral("1"));
    }
}

TEST_F(AlvSelausTesti, DeletingARunRemovesEveryVoucherOfItsPostingAndReversesTheBalances)
{
    kolmeAjoa();
    const int tositteita = luku(QStringLiteral("select count(*) from Tosite"));
    const double velkaEuro = saldo("2939", "euro"), pankkiEuro = saldo("1910", "euro");
    AlvSelaus& f = avaaAlv();
    ui.shown.clear();
    ui.answers = {MessageResult::Yes};
    f.PoistaAlvTosite_Click();

    const QStringList näytetyt = viestit();
    EXPECT_EQ(näytetyt.value(0), QStringLiteral("Poistetaanko ruudussa oleva automaattinen alv-kirjaus?"));
    EXPECT_TRUE(näytetyt.contains(QStringLiteral("Poistettiin alv-automaattikirjaus")));
    // Both vouchers of run 3's posting went, with their entries; the others stay.
    EXPECT_EQ(luku(QStringLiteral("select count(*) from Tosite")), tositteita - 2);
    EXPECT_EQ(luku(QStringLiteral("select count(*) from Tosite where Tositenumero in (103, 110)")), 0);
    EXPECT_EQ(luku(QStringLiteral("select count(*) from Vienti where Alv_koodi>=80")), 4);
    // 10 × 3 + 1.5 left each account, in euros and in marks (six times as much).
    EXPECT_DOUBLE_EQ(saldo("2939", "euro"), velkaEuro - 31.5);
    EXPECT_DOUBLE_EQ(saldo("1910", "euro"), pankkiEuro + 31.5);
    EXPECT_DOUBLE_EQ(saldo("2939", "mk"), 1000 - 189);
    EXPECT_DOUBLE_EQ(saldo("1910", "mk"), 1000 + 189);
    // The sale of March is free for the next run.
    EXPECT_EQ(luku(QStringLiteral("select count(*) from Vienti where Tositenumero=3 and Alv_käsitelty is null")), 3);
    EXPECT_EQ(luku(QStringLiteral("select count(*) from Vienti where Alv_käsitelty=3")), 0);
    EXPECT_EQ(rivit(f).size(), 2);
    EXPECT_EQ(f.ajo(), 2);

    // Declined: nothing changes.
    ui.answers = {MessageResult::No};
    f.PoistaAlvTosite_Click();
    EXPECT_EQ(f.c(QStringLiteral("Huomautusteksti")).Caption(), QStringLiteral("Ei poisteta"));
    EXPECT_EQ(rivit(f).size(), 2);
}

TEST_F(AlvSelausTesti, DeletingARunTakesItsVouchersWholeAlsoTheEntriesCodedBelow80)
{
    // A sale of 100,00 + 24,00 VAT processed by run 1, and the run's settlement voucher: the VAT
    // debt 24,00 off 2939 (code 81) paid from the bank, whose entry has no VAT code.
    yritys.alvKäsitelty(yritys.lisääTosite(QStringLiteral("M"), 1, QDate(2011, 1, 10), QStringLiteral("Myynti"),
                                           {{QStringLiteral("1910"), 124}, {QStringLiteral("3000"), -100, 20, 24},
                                            {QStringLiteral("2939"), -24}}),
                        1);
    yritys.lisääAlvTosite(1, 101, QDate(2011, 2, 12),
                          {{QStringLiteral("2939"), 24, 81, 0, QStringLiteral("Alv-velka")},
                           {QStringLiteral("1910"), -24, 0, 0, QStringLiteral("Maksettu alv")}});
    ASSERT_DOUBLE_EQ(saldo("1910", "euro"), 100);
    ASSERT_DOUBLE_EQ(saldo("2939", "euro"), 0);
    AlvSelaus& f = avaaAlv();
    ui.answers = {MessageResult::Yes};
    f.PoistaAlvTosite_Click();
    // Only the sale is left, with the balances it gave.
    EXPECT_EQ(luku(QStringLiteral("select count(*) from Tosite")), 1);
    EXPECT_EQ(luku(QStringLiteral("select count(*) from Vienti")), 3);
    EXPECT_EQ(luku(QStringLiteral("select count(*) from Vienti where Tositteen_yksilöinti not in (select Yksilöinti from Tosite)")), 0);
    EXPECT_DOUBLE_EQ(saldo("1910", "euro"), 124);
    EXPECT_DOUBLE_EQ(saldo("2939", "euro"), -24);
    EXPECT_DOUBLE_EQ(saldo("3000", "euro"), -100);
    EXPECT_EQ(luku(QStringLiteral("select count(*) from Vienti where Alv_käsitelty is not null")), 0);
}

TEST_F(AlvSelausTesti, DeletingTheOnlyRunClosesTheWindowAndNextYearRunsChangeNoBalance)
{
    yritys.alvKäsitelty(yritys.lisääTosite(QStringLiteral("M"), 1, QDate(2011, 12, 10), QStringLiteral("Myynti"),
                                           {{QStringLiteral("1910"), 124}, {QStringLiteral("3000"), -100, 20, 24},
                                            {QStringLiteral("2939"), -24}}),
                        1);
    automaattinen(1, 101, QDate(2012, 1, 31), 24, true);
    const double velka = saldo("2939", "euro"), pankki = saldo("1910", "euro");
    AlvSelaus& f = avaaAlv();
    EXPECT_EQ(f.vientilaji(), 1);  // the first entry is the current year's sale
    ui.shown.clear();
    ui.answers = {MessageResult::Yes};
    f.PoistaAlvTosite_Click();
    EXPECT_DOUBLE_EQ(saldo("2939", "euro"), velka);
    EXPECT_DOUBLE_EQ(saldo("1910", "euro"), pankki);
    EXPECT_EQ(luku(QStringLiteral("select count(*) from Vienti where Alv_koodi>=80")), 0);
    EXPECT_EQ(viestit().mid(1), (QStringList{QStringLiteral("Poistettiin alv-automaattikirjaus"),
                                             QStringLiteral("Yhtään alv-automaattikirjausta ei ole tehty => ei voi selata")}));
    EXPECT_FALSE(f.isLoaded());

    // With no run at all the window does not open.
    EXPECT_TRUE(IkkunaAvaa(QStringLiteral("AlvSelaus.Aloitus")));
    EXPECT_FALSE(f.isLoaded());
}

TEST_F(AlvSelausTesti, EntriesAlreadyGoneOrAMissingAccountStillClearTheMarks)
{
    kolmeAjoa();
    // Run 2's posting was deleted in the journal browser; run 3's names an account that is gone.
    sql(QStringLiteral("Delete from Vienti where Alv_käsitelty=2 and Alv_koodi>=80"));
    sql(QStringLiteral("Update Vienti set Tilinro='9999' where Alv_käsitelty=3 and Alv_koodi=85"));
    const double velka = saldo("2939", "euro");
    AlvSelaus& f = avaaAlv();
    ui.shown.clear();
    ui.answers = {MessageResult::Yes};
    f.PoistaAlvTosite_Click();
    EXPECT_EQ(viestit(), (QStringList{QStringLiteral("Poistetaanko ruudussa oleva automaattinen alv-kirjaus?"),
                                      QStringLiteral("Tiliä 9999 ei ole"), QStringLiteral("Alv-automaattitiliöinti ei löydä tilinumeroa:9999"),
                                      QStringLiteral("Tiliä 9999 ei ole"), QStringLiteral("Alv-automaattitiliöinti ei löydä tilinumeroa:9999"),
                                      QStringLiteral("Poistettiin alv-automaattikirjaus")}));
    EXPECT_DOUBLE_EQ(saldo("2939", "euro"), velka - 31.5);
    EXPECT_EQ(luku(QStringLiteral("select count(*) from Vienti where Tilinro='9999'")), 0);

    ui.answers = {MessageResult::Yes};
    f.PoistaAlvTosite_Click();
    const QStringList näytetyt = viestit();
    EXPECT_TRUE(näytetyt.value(1).startsWith(QStringLiteral("Automaattista alv-tositetta ei löydy")));
    EXPECT_EQ(luku(QStringLiteral("select count(*) from Vienti where Alv_käsitelty=2")), 0);
    EXPECT_EQ(rivit(f).size(), 1);
}

TEST_F(AlvSelausTesti, AFailureMidwayLeavesEverythingAsItWas)
{
    kolmeAjoa();
    const auto kaikki = [&] {
        QString t;
        for (const char* taulu : {"Tosite", "Vienti", "Tilit"})
            for (const QVariantList& rivi : yritys.rivit(QStringLiteral("select * from %1 order by rowid").arg(QString::fromLatin1(taulu))))
                for (const QVariant& a : rivi)
                    t += a.toString() + u'|';
        return t;
    };
    const QString ennen = kaikki();
    AlvSelaus& f = avaaAlv();
    // The second entry deleted is refused.
    ASSERT_EQ(sqlite3_exec(Tietokanta->handle(),
                           "create temp table poistot (n integer); insert into poistot values (0);"
                           "create temp trigger vika before delete on Vienti begin update poistot set n = n + 1;"
                           " select raise(abort, 'testin keskeytys') where (select n from poistot) = 2; end;",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    ui.answers = {MessageResult::Yes};
    f.PoistaAlvTosite_Click();
    EXPECT_EQ(kaikki(), ennen);
    EXPECT_EQ(rivit(f).size(), 3);
}

// A press on the grid of each of the three windows, with either button: a data row becomes current;
// on the headings, the statistics' totals row or below the last row the current row stays where it
// was, a double click there too. The right button offers the menu wherever it is pressed over a column.
TEST_F(AlvSelausTesti, OnlyAPressOnADataRowMovesTheCurrentRow)
{
    kolmeAjoa();
    yritys.lisääAikaseuranta(2, QDateTime(QDate(2011, 4, 5), QTime(9, 0)), QDateTime(QDate(2011, 4, 5), QTime(9, 5)), 1, 4);
    yritys.lisääAikaseuranta(2, QDateTime(QDate(2011, 4, 6), QTime(8, 0)), QDateTime(QDate(2011, 4, 6), QTime(8, 2)), 1, 2);
    QList<Selausikkunakehys*> ikkunat{&avaaAlv()};
    ASSERT_TRUE(IkkunaAvaa(QStringLiteral("YhteenvetoVientisummista.Aloitus")));
    ikkunat << &ui::forms().instance<YhteenvetoVientisummista>();
    ASSERT_TRUE(IkkunaAvaa(QStringLiteral("Tallennustilastoform.Aloitus")));
    ikkunat << &ui::forms().instance<Tallennustilastoform>();
    for (Selausikkunakehys* ikkuna : ikkunat) {
        grid::FlexGrid& g = ikkuna->FlexKontrolli();
        const QString nimi = ikkuna->Name();
        ASSERT_GE(g.Rows(), 4) << nimi.toStdString();
        const int viimeinen = g.Rows() - 1;
        const QRect alin = g.cellRect(viimeinen, 1);
        QList<QPoint> ohiTietojen{g.cellRect(0, 1).center(), QPoint(alin.center().x(), alin.bottom() + 10)};
        if (g.isSubtotalRow(viimeinen))
            ohiTietojen << alin.center();
        EXPECT_EQ(g.isSubtotalRow(viimeinen), nimi == QStringLiteral("Tallennustilastoform"));
        ASSERT_TRUE(g.viewport()->rect().contains(ohiTietojen[1])) << nimi.toStdString();
        for (Qt::MouseButton painike : {Qt::LeftButton, Qt::RightButton}) {
            for (const QPoint& kohta : ohiTietojen) {
                g.setCurrentCell(2, 1);
                const qsizetype valikot = ui.popupMenusShown.size();
                QTest::mouseClick(g.viewport(), painike, {}, kohta);
                EXPECT_EQ(g.currentRow(), 2) << nimi.toStdString() << " " << kohta.y();
                EXPECT_EQ(ui.popupMenusShown.size(), valikot + (painike == Qt::RightButton ? 1 : 0)) << nimi.toStdString();
                if (painike == Qt::LeftButton) {
                    QTest::mouseDClick(g.viewport(), painike, {}, kohta);
                    EXPECT_EQ(g.currentRow(), 2) << nimi.toStdString() << " double click at " << kohta.y();
                }
            }
            g.setCurrentCell(2, 1);
            QTest::mouseClick(g.viewport(), painike, {}, g.cellRect(1, 2).center());
            EXPECT_EQ(g.currentRow(), 1) << nimi.toStdString();
            if (painike == Qt::RightButton) {
                EXPECT_EQ(ikkuna->HiirenRivi, 1) << nimi.toStdString();
            }
        }
    }
}

TEST(Selausikkunakehys, EachWindowKeepsItsPlaceInItsOwnSlot)
{
    EXPECT_EQ(Tallennustilastoform().WinParamNro, 183);
    EXPECT_EQ(AlvSelaus().WinParamNro, 186);
    EXPECT_EQ(YhteenvetoVientisummista().WinParamNro, 200);
}

}  // namespace
}  // namespace zelvo
