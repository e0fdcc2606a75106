// The VAT settlement voucher: its listing, and the posting after the print with the voucher, its
// entries, the year balances, the counter and the stamps, all of it or nothing.

#include "Kirjoitusvirhe.h"
#include "Alvlaskelmatesti.h"

#include "tax/alvtosite.h"

#include "database/tietokanta.h"
#include "platform/jet/Database.h"

#include <sqlite3.h>

namespace zelvo {
namespace {

using namespace test;

// The entries of March 2011 that a VAT calculation of the month adds up.
QString maaliskuunViennit()
{
    AlvValinta valinta;
    valinta.tulEhto = Maaliskuu;
    return valinta.vientiehto();
}

Currency e(const char* summa) { return *Currency::fromText(QString::fromLatin1(summa)); }

// The rows that the listing and the posting below work on, outside a report run.
AlvTilitysrivit omatRivit;
bool listausKirjattavissa = false;
void listaus(QString& pyyntö)
{
    RaporttiSuorita(pyyntö, {QStringLiteral("Alv"), QStringLiteral("alv-tulostuksessa"), QStringLiteral("Virhe alv-tulostuksessa")},
                    [](Raporttiajo& ajo) { listausKirjattavissa = AlvTilitysTulosta(ajo, omatRivit, Raporttiajo::valuutanPääte(), 600); });
}

class Alvtosite : public Alvlaskelmatesti {
protected:
    void TearDown() override
    {
        omatRivit = AlvTilitysrivit();
        Alvlaskelmatesti::TearDown();
    }
    // One column of the posted settlement entries (VAT code 80 or above), in the order posted.
    QStringList viennit(const QString& lauseke)
    {
        QStringList tulos;
        for (const QVariantList& rivi : yritys.rivit("SELECT " + lauseke + " FROM Vienti WHERE Alv_koodi >= 80 ORDER BY Yksilöinti"))
            tulos << rivi.value(0).toString();
        return tulos;
    }
    QString arvo(const QString& sql) { return yritys.rivit(sql).value(0).value(0).toString(); }
    // The tables that a posting writes, as text.
    QString taulut()
    {
        QString teksti;
        for (const char* taulu : {"Tosite", "Vienti", "Tilit", "Parametrit"})
            for (const QVariantList& rivi : yritys.rivit(QStringLiteral("select * from %1 order by rowid").arg(QString::fromLatin1(taulu))))
                for (const QVariant& arvo : rivi)
                    teksti += arvo.toString() + u'|';
        return teksti;
    }
    QString saldo(const char* tilit) { return arvo(QStringLiteral("SELECT round(sum(Vuosisaldo_euro), 2) FROM Tilit WHERE Tilinro IN (%1)").arg(QString::fromLatin1(tilit))); }
};

TEST_F(Alvtosite, MarchIsPostedAsOneVoucherWithItsBalancesCounterAndStamps)
{
    asetus(QStringLiteral("Alv_automaattikirjauksen_tositelaji"), QStringLiteral("A"));
    const QString bruttoEnnen = saldo("'3200'");
    ui.answers.push_back(ui::MessageResult::Yes);
    aja();
    ASSERT_TRUE(viimeisin.kirjattu);
    EXPECT_EQ(viestit(), (QStringList{"Tehdäänkö alv-automaattikirjaus?", "Alv-automaattikirjaus tehty: tosite A 1, 28.3.2011, 23 vientiä"}));
    EXPECT_EQ(ui.shown.at(ui.shown.size() - 2).defaultButton, 1) << "No is the default";

    EXPECT_EQ(arvo("SELECT count(*) FROM Tosite WHERE Tositeselitys LIKE 'Alv-automaattikirjaus%'"), "1");
    EXPECT_EQ(arvo("SELECT printf('%s|%d|%s|%s|%s', Tositelaji, Tositenumero, date(Pvm - 25569 + 2440587.5), Tositeselitys, "
                   "Tositeselitys_rtf) FROM Tosite WHERE Tositeselitys LIKE 'Alv-automaattikirjaus%'"),
              "A|1|2011-03-28|Alv-automaattikirjaus Maaliskuu 2011|Alv-automaattikirjaus Maaliskuu 2011");
    const QString yksilöinti = arvo("SELECT Yksilöinti FROM Tosite WHERE Tositeselitys LIKE 'Alv-automaattikirjaus%'");

    // One entry per settlement row, in the rows' order, all of the voucher and the run.
    QStringList odotetut;
    for (const AlvTilitysrivi& r : viimeisin.kertymät.tilitys.rivit())
        odotetut << QStringLiteral("%1|%2|%3|%4|%5|%6")
                        .arg(r.tilinro, r.kustannuspaikka, QString::number(r.summa.toDouble(), 'f', 2), r.teksti)
                        .arg(r.alvKoodi)
                        .arg(r.alvProsentti);
    EXPECT_EQ(viennit("printf('%s|%s|%.2f|%s|%d|%g', Tilinro, Kustannuspaikka, Vienti_euro, Vientiselitys, Alv_koodi, Alv_prosentti)"),
              odotetut);
    const QStringList kiinteät = viennit(
        "printf('%s|%d|%d|%s|%s|%d|%s|%d|%d|%d|%d|%d|%d|%d', Tositelaji, Tositenumero, Viennin_tyyppi, date(Pvm - 25569 + 2440587.5), "
        "Laskentakohde, Määrä, Saldoreskontra_asnro, Saldoreskontratila, Täsmäytetty, Tarkastettava, Kirjausvaluutta, Alv_käsitelty, "
        "Tositteen_yksilöinti, Vientiselitys_rtf = Vientiselitys)");
    EXPECT_EQ(kiinteät.size(), odotetut.size());
    EXPECT_EQ(QSet<QString>(kiinteät.begin(), kiinteät.end()), QSet<QString>{"A|1|0|2011-03-28||0|0|0|0|0|0|1|" + yksilöinti + "|1"});
    // The marks are the euros converted, each rounded to cents; both columns balance.
    EXPECT_EQ(viennit("Vienti_mk").first(), "-713.49");
    EXPECT_EQ(arvo("SELECT printf('%.2f/%.2f', abs(sum(Vienti_mk)), abs(sum(Vienti_euro))) FROM Vienti WHERE Alv_koodi >= 80"), "0.00/0.00");

    // The net VAT accounts are cleared, the gross sales lose their tax, and the VAT debt account
    // with the counter accounts holds the month's payable before the earlier month's tax.
    EXPECT_EQ(saldo("'2950','1760'").toDouble(), 0);
    EXPECT_DOUBLE_EQ(saldo("'3200'").toDouble(), bruttoEnnen.toDouble() + 1065);
    EXPECT_DOUBLE_EQ(saldo("'2939','2931','2932','2933','2934','1761'").toDouble(),
              -(viimeisin.valvonta.kenttä(208) + viimeisin.valvonta.kenttä(207)).toDouble());
    EXPECT_EQ(arvo("SELECT printf('%d', Viimeinen_tositenro) FROM Parametrit"), "1");

    // Every entry of the month with a settled code carries the run number; the others none.
    EXPECT_EQ(arvo("SELECT count(*) FROM Vienti WHERE Alv_koodi IN (10,11,20,21,30,31,32,43,44,50,60) AND Alv_käsitelty = 1"), "22");
    EXPECT_EQ(arvo("SELECT group_concat(DISTINCT Alv_koodi) FROM (SELECT Alv_koodi FROM Vienti WHERE Alv_koodi < 80 AND "
                   "coalesce(Alv_käsitelty, 0) = 0 ORDER BY Alv_koodi)"),
              "0,12,13,20,33,34,40,45,46,47,70,72,73,74");
    EXPECT_EQ(arvo("SELECT Alv_käsitelty FROM Vienti WHERE Alv_koodi = 20 AND Pvm >= 40634"), "") << "April stays open";

    // A second run of the month: the warning, the whole report with its listing, no question.
    ui.shown.clear();
    const QStringList rivit = aja();
    EXPECT_EQ(viestit(), (QStringList{"Osasta/kaikista nyt käsiteltävistä vienneistä on jo alv-automaattikirjaus tehty, joten tässä ajossa ei "
                                      "alv-automaattikirjausta voi tehdä"}));
    EXPECT_TRUE(rivit.contains("*TILIÖINTI (ohjelman laatima tosite suoritetusta alv-automaattikirjauksesta)"));
    EXPECT_EQ(arvo("SELECT count(*) FROM Tosite WHERE Tositeselitys LIKE 'Alv-automaattikirjaus%'"), "1");
}

TEST_F(Alvtosite, ASelectionOfOneCostCentreStampsOnlyTheEntriesItAddedUp)
{
    // March's K1 entries: gross sales of -1220,00 at 22 %, -1255,00 at 25,5 % and -620,00 at 24 %,
    // and gross purchases of 124,00 at 24 %.
    ui.answers.push_back(ui::MessageResult::Yes);
    aja(pyyntö(Maaliskuu + QStringLiteral(" and Vienti.Kustannuspaikka='K1'"), QStringLiteral("1"), QStringLiteral("201103"),
               QStringLiteral("kustannuspaikka K1; Maaliskuu 2011")));
    ASSERT_TRUE(viimeisin.kirjattu);
    // Tax: 1220 - 1220/1,22 = 220,00; 1255 - 1255/1,255 = 255,00; 620 - 620/1,24 = 120,00; 124 - 124/1,24 = 24,00.
    EXPECT_EQ(arvo("SELECT printf('%.2f', sum(Vienti_euro)) FROM Vienti WHERE Alv_koodi = 83"), "-571.00");
    EXPECT_EQ(arvo("SELECT group_concat(Tilinro || ' ' || Kustannuspaikka || ' ' || printf('%.2f', Vienti_euro), '; ') FROM "
                   "(SELECT * FROM Vienti WHERE Alv_koodi < 80 AND Alv_käsitelty = 1 ORDER BY Tilinro, Vienti_euro)"),
              "3200 K1 -1255.00; 3200 K1 -1220.00; 3200 K1 -620.00; 4200 K1 124.00");
    EXPECT_EQ(arvo("SELECT count(*) FROM Vienti WHERE Alv_koodi < 80 AND coalesce(Alv_käsitelty, 0) <> 0 AND coalesce(Kustannuspaikka, '') <> 'K1'"), "0");
    // The other cost centres of March can still be settled.
    ui.shown.clear();
    ui.answers.push_back(ui::MessageResult::Yes);
    aja(pyyntö(Maaliskuu + QStringLiteral(" and Vienti.Kustannuspaikka='K2'"), QStringLiteral("1"), QStringLiteral("201103"),
               QStringLiteral("kustannuspaikka K2; Maaliskuu 2011")));
    EXPECT_TRUE(viimeisin.kirjattu);
    EXPECT_EQ(viestit(), (QStringList{"Tehdäänkö alv-automaattikirjaus?", "Alv-automaattikirjaus tehty: tosite 2, 28.3.2011, 4 vientiä"}));
}

TEST_F(Alvtosite, MarksAmountsVoucherTypesAndTheNextFiscalYear)
{
    tyhjennä();
    sql("UPDATE Parametrit SET Käsittelyvaluutta=0");
    parametritLue();
    tosite(QDate(2011, 5, 10), {{"2950", -220, 50, 22}, {"1760", 50, 60, 22}});
    tosite(QDate(2011, 5, 20), {{"1910", 0}});
    sql("UPDATE Vienti SET Vienti_mk=Vienti_euro");
    ui.answers.push_back(ui::MessageResult::Yes);
    aja(kuukaudelle(5));
    ASSERT_TRUE(viimeisin.kirjattu);
    EXPECT_EQ(viennit("printf('%s %.2f %.2f %s %g', Tilinro, Vienti_mk, Vienti_euro, Vientiselitys, Alv_prosentti)"),
              (QStringList{"2939 -170.00 -28.59 Maksettava alv 22", "2950 220.00 37.00 Nettomyynnin alv-velan nollaus 22",
                           "1760 -50.00 -8.41 Netto-ostojen alv-saamisen nollaus 22"}));
    // No voucher type: the empty type and its own numbers; the voucher is dated with the last
    // entry of the month, whatever its code.
    EXPECT_EQ(arvo("SELECT printf('%s/%d/%s', Tositelaji, Tositenumero, date(Pvm - 25569 + 2440587.5)) FROM Tosite WHERE Tositeselitys LIKE 'Alv-autom%'"),
              "/1/2011-05-20");
    EXPECT_EQ(saldo("'2939'").toDouble(), -28.59);

    // The next fiscal year: its entries, its numbers of the type, and no year balance moves.
    sql("UPDATE Parametrit SET Käsittelyvaluutta=1");
    parametritLue();
    asetus(QStringLiteral("Alv_automaattikirjauksen_tositelaji"), QStringLiteral("A"));
    tosite(QDate(2012, 2, 10), {{"2950", -24, 50, 24}});
    tosite(QDate(2011, 2, 10), {{"1910", 0}});
    sql("UPDATE Vienti SET Viennin_tyyppi=1 WHERE Pvm >= 40909");
    sql("UPDATE Vienti SET Tositelaji='A', Tositenumero=7 WHERE Pvm >= 40909");
    sql("UPDATE Vienti SET Tositelaji='A', Tositenumero=30 WHERE Pvm < 40600");
    const QString tilitEnnen = yritys.rivit("SELECT group_concat(Vuosisaldo_euro) FROM Tilit").value(0).value(0).toString();
    ui.answers.push_back(ui::MessageResult::Yes);
    aja(pyyntö(" and (Format(Vienti.pvm,'yyyymm')='201202')", "2", "201202", "Helmikuu 2012"));
    ASSERT_TRUE(viimeisin.kirjattu);
    EXPECT_EQ(viennit("printf('%d %s%d', Viennin_tyyppi, Tositelaji, Tositenumero)").mid(3), (QStringList{"1 A8", "1 A8"}));
    EXPECT_EQ(yritys.rivit("SELECT group_concat(Vuosisaldo_euro) FROM Tilit").value(0).value(0).toString(), tilitEnnen);
    EXPECT_EQ(arvo("SELECT printf('%d', Alv_käsitelty) FROM Vienti WHERE Alv_koodi = 50 AND Pvm >= 40909"), "2");
}

// An entry without a year kind (read in from outside) is of the current year: its voucher A 1
// keeps its number, and the settlement voucher takes the next free one.
TEST_F(Alvtosite, TheVoucherTakesANumberNoVoucherOfItsTypeHas)
{
    asetus(QStringLiteral("Alv_automaattikirjauksen_tositelaji"), QStringLiteral("A"));
    tosite(QDate(2011, 4, 20), {{"1910", 0}});
    sql("UPDATE Vienti SET Tositelaji='A', Tositenumero=1, Viennin_tyyppi=NULL WHERE Pvm = 40653");
    ui.answers.push_back(ui::MessageResult::Yes);
    aja();
    ASSERT_TRUE(viimeisin.kirjattu);
    EXPECT_EQ(viestit().value(1), QStringLiteral("Alv-automaattikirjaus tehty: tosite A 2, 28.3.2011, 23 vientiä"));
    EXPECT_EQ(arvo("SELECT group_concat(DISTINCT printf('%d', Tositenumero)) FROM Vienti WHERE Tositelaji='A'"), "1,2");
}

TEST_F(Alvtosite, TheLastConvertedAmountMakesTheColumnBalance)
{
    sql("UPDATE Parametrit SET Käsittelyvaluutta=0");
    parametritLue();
    const std::pair<const char*, const char*> rivit[] = {{"2939", "3"}, {"2950", "-1"}, {"1760", "-1"}, {"3200", "-1"}};
    for (const auto& [tili, mk] : rivit)
        omatRivit.lisää({QString::fromLatin1(tili), QString(), e(mk), QStringLiteral("Rivi"), 85, 0});
    ui.answers.push_back(ui::MessageResult::Yes);
    ASSERT_TRUE(AlvAutomaattikirjausTee({&omatRivit, true, false, alv::kausi(QStringLiteral("201103")), QStringLiteral("Maaliskuu"),
                                         maaliskuunViennit()}));
    EXPECT_EQ(viennit("printf('%.2f=%.2f', Vienti_mk, Vienti_euro)"), (QStringList{"3.00=0.50", "-1.00=-0.17", "-1.00=-0.17", "-1.00=-0.16"}));
}

TEST_F(Alvtosite, NoQuestionWithoutTwoRowsOrWithAMissingAccount)
{
    const auto tee = [] {
        return AlvAutomaattikirjausTee({&omatRivit, false, false, alv::kausi(QStringLiteral("201103")), QStringLiteral("Maaliskuu"),
                                        maaliskuunViennit()});
    };
    omatRivit.lisää({QStringLiteral("2939"), QString(), e("5"), QStringLiteral("Rivi"), 85, 0});
    EXPECT_FALSE(tee());
    EXPECT_TRUE(viestit().isEmpty());
    // An account gone between the listing and the answer: nothing is written around it.
    omatRivit.lisää({QStringLiteral("9999"), QString(), e("-5"), QStringLiteral("Rivi"), 81, 0});
    const QString ennen = taulut();
    ui.answers.push_back(ui::MessageResult::Yes);
    EXPECT_FALSE(tee());
    EXPECT_EQ(viestit(), (QStringList{"Tehdäänkö alv-automaattikirjaus?", "Tiliä 9999 ei ole", "Alv-automaattitiliöinti"}));
    EXPECT_EQ(taulut(), ennen);
}

TEST_F(Alvtosite, TheListingNamesTheAccountsAndRefusesTheMissingOrZeroOnes)
{
    struct Tapaus {
        const char* tili;
        const char* kp;
        double kanta;
        const char* summa;
        QString rivi;
        bool kirjattavissa;
        QStringList viestit;
    };
    const QList<Tapaus> tapaukset{
        {"2939", "K1", 8.5, "-12.5", "2939 Alv-velka, kp: K1| 8.5||" + raha(-12.5) + "|Rivi", true, {}},
        {"2950", "", 0, "12.5", "2950 Alv-velka, nettomyynnit||" + raha(12.5) + "||Rivi", true, {}},
        {"0", "", 24, "1", "0 | 24|" + raha(1) + "||Rivi", false, {}},
        {"abc", "", 24, "1", "abc | 24|" + raha(1) + "||Rivi", false, {}},
        {"9999", "", 24, "1", "9999 | 24|" + raha(1) + "||Rivi", false,
         {"Tiliä 9999 ei ole", "Tiliä 9999 ei löydy arvonlisäverolaskelman tiliöinnin tulostuksessa"}},
    };
    for (const Tapaus& t : tapaukset) {
        omatRivit = AlvTilitysrivit();
        omatRivit.lisää({QString::fromLatin1(t.tili), QString::fromLatin1(t.kp), e(t.summa), QStringLiteral("Rivi"), 85, t.kanta});
        ui.shown.clear();
        const QStringList rivit = ilmanTäytettä(tulostaTekstinä(listaus, QString()));
        ASSERT_EQ(rivit.size(), 6) << t.tili;
        EXPECT_EQ(rivit[2], "*Tili|Alv-%|Debet euro|Kredit euro|Vientiselitys");
        EXPECT_EQ(rivit[3], t.rivi) << t.tili;
        EXPECT_EQ(listausKirjattavissa, t.kirjattavissa) << t.tili;
        EXPECT_EQ(viestit(), t.viestit) << t.tili;
    }
    EXPECT_EQ(ilmanTäytettä(tulostaTekstinä(listaus, QString())).mid(4),
              (QStringList{"||" + QString(15, u'-') + "|" + QString(15, u'-'), "||" + raha(1) + "|" + raha(0)}));
}

TEST_F(Alvtosite, AFailureAtAnyWriteLeavesTheBooksAsTheyWere)
{
    sqlite3* db = Tietokanta->handle();
    test::Kirjoitusvirhe virhe(db);
    const QString ennen = taulut();
    int epäonnistuneet = 0;
    for (int raja = 1; raja < 200; ++raja) {
        virhe.epäonnistuu(raja);
        ui.shown.clear();
        ui.answers.push_back(ui::MessageResult::Yes);
        aja();
        if (viimeisin.kirjattu)
            break;
        ++epäonnistuneet;
        EXPECT_EQ(taulut(), ennen) << "write " << raja;
        ASSERT_FALSE(viestit().isEmpty());
        EXPECT_TRUE(viestit().last().contains("Virhe arvonlisäverolaskelman tulostuksessa")) << viestit().last().toStdString();
    }
    // The header, 23 entries, 10 balances, the counter and the 22 stamps: each failed once.
    EXPECT_EQ(epäonnistuneet, 1 + 23 + 10 + 1 + 22);
    EXPECT_TRUE(viimeisin.kirjattu);
}

}  // namespace
}  // namespace zelvo
