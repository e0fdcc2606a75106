// A new user's first period: the first start makes a company with the delivered standard chart in
// euros, and the voucher entry window books VAT on it at every rate the chart offers.

#include "aloitus_kehys.h"

#include "app/MuvikForm.h"
#include "app/aloitus.h"
#include "accounts/TiliForm.h"
#include "accounts/tiliasennus.h"
#include "session/sovellustoiminto.h"
#include "core/tiedostot.h"
#include "forms/ikkunat.h"
#include "forms/runkoyhteydet.h"
#include "help/ohjeikkuna.h"
#include "help/ohjeikkuna_muotoilu.h"
#include "help/ohjetiedostot.h"
#include "database/tietokanta.h"
#include "forms/ikkunaavaajat.h"
#include "forms/kontrollikoukut.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"
#include "platform/ui/FormRegistry.h"
#include "vouchers/KirjausForm.h"
#include "vouchers/tositeasennus.h"

#include <QAbstractButton>
#include <QFile>

namespace zelvo::test {

namespace {

// One saved entry row: account, euros, VAT code and rate.
struct Vienti {
    QString tilinro;
    double euro;
    int alvKoodi;
    double alvProsentti;
    bool operator==(const Vienti&) const = default;
};

void PrintTo(const Vienti& v, std::ostream* os)
{
    *os << v.tilinro.toStdString() << " " << v.euro << " koodi " << v.alvKoodi << " alv " << v.alvProsentti;
}

class EnsimmäinenKausi : public Ohjelmakansio {
protected:
    void SetUp() override
    {
        Ohjelmakansio::SetUp();
        ASSERT_TRUE(QFile::copy(QStringLiteral(ZELVO_PERUSTILIKARTTA), polku(QStringLiteral("Tyhjä_Perustilikartta.mdb"))));
    }
    // The first start in an empty program folder: the question of the new database answered Yes.
    void ensimmäinenKäynnistys()
    {
        ui.answers = {ui::MessageResult::Yes};
        Main();
        ASSERT_TRUE(ui::forms().instance<MuvikForm>().Aloitettu());
        ASSERT_TRUE(ui.shown.value(0).text.contains(QStringLiteral("ei löydy, luodaanko tietokanta?")));
        ui.shown.clear();
    }
    QVariant arvo(const QString& sql)
    {
        auto rs = Tietokanta->openRecordset(sql, jet::RecordsetType::Dynaset);
        return rs && rs->hasCurrentRecord() ? rs->value(0).value_or(QVariant()) : QVariant();
    }
    QList<Vienti> viennit(int tositenumero)
    {
        QList<Vienti> tulos;
        auto rs = Tietokanta->openRecordset(QStringLiteral("Select Tilinro, CDbl(Vienti_euro), Alv_koodi, Alv_prosentti from Vienti "
                                                           "where Tositenumero=%1 order by Yksilöinti")
                                                .arg(tositenumero),
                                            jet::RecordsetType::Dynaset);
        for (; rs && rs->hasCurrentRecord(); rs->moveNext()) {
            auto v = [&](int i) { return rs->value(i).value_or(QVariant()); };
            tulos << Vienti{v(0).toString(), v(1).toDouble(), v(2).toInt(), std::round(v(3).toDouble() * 100) / 100};
        }
        return tulos;
    }
    KirjausForm& kirjausruutu()
    {
        LomakeKehysAsenna();
        SovellusToimintoAsenna();
        TositteetAsenna();
        EXPECT_TRUE(IkkunaAvaa(QStringLiteral("KirjausForm.KirjausAloita")));
        return ui::forms().instance<KirjausForm>();
    }
    // A row typed into the window: the account, then the euros, then Ok.
    void rivi(KirjausForm& f, const QString& tilinro, const QString& euro)
    {
        f.TietoKenttä(2).setText(tilinro);
        f.TietoKenttä(14).setText(euro);
        static_cast<QAbstractButton*>(f.control(QStringLiteral("Ok"))->widget())->click();
    }
};

TEST_F(EnsimmäinenKausi, FirstStartMakesTheStandardChartCompanyInEuros)
{
    ensimmäinenKäynnistys();
    EXPECT_EQ(arvo(QStringLiteral("Select Tilin_nimi from Tilit where Tilinro='3000'")).toString(),
              QStringLiteral("Myynti 25,5 %"));
    EXPECT_EQ(arvo(QStringLiteral("Select Alv_prosentit from Tilit where Tilinro='3000'")).toString(), QStringLiteral("25.5"));
    EXPECT_NE(arvo(QStringLiteral("Select Euro_käytössä from Parametrit")).toInt(), 0);
    EXPECT_EQ(arvo(QStringLiteral("Select Mk_käytössä from Parametrit")).toInt(), 0);
    EXPECT_NE(arvo(QStringLiteral("Select Käsittelyvaluutta from Parametrit")).toInt(), 0);
}

// The rates of the delivered chart's sales and purchase accounts, and a gross amount whose VAT
// part is the rate itself: 100,00 + p % of it.
struct Tilinalv {
    const char* tilinro;
    const char* prosentti;  // as the account lists it
    double arvo;
    const char* vastatili;  // the VAT account of the rate
    bool myynti;
};
const Tilinalv ChartinAlvTilit[] = {
    {"3000", "25.5", 25.5, "2934", true}, {"3010", "24", 24, "2931", true}, {"3020", "14", 14, "2932", true},
    {"3030", "10", 10, "2933", true},     {"3040", "23", 23, "2935", true}, {"3050", "13", 13, "2936", true},
    {"3060", "9", 9, "2937", true},       {"4000", "25.5", 25.5, "1763", false}, {"4010", "24", 24, "1763", false},
    {"4020", "14", 14, "1763", false},    {"4030", "10", 10, "1763", false},
};

TEST_F(EnsimmäinenKausi, VoucherWindowBooksTheRateOfEveryVatAccountOfTheDeliveredChart)
{
    ensimmäinenKäynnistys();
    ASSERT_TRUE(Tietokanta->execute(QStringLiteral(
        "Update Parametrit set Tilikauden_alkupvm=#1/1/2026#, Tilikauden_loppupvm=#12/31/2026#, Viimeinen_tositenro=0")));
    KirjausForm& f = kirjausruutu();
    ASSERT_TRUE(f.Visible());
    ui::Control& alv = *f.control(QStringLiteral("AlvProsenttiCombo"));

    // Gross accounts (codes 20 and 30): the row keeps the gross amount with the account's code and
    // rate; the VAT calculation splits it.
    int numero = 0;
    for (const Tilinalv& t : ChartinAlvTilit) {
        SCOPED_TRACE(t.tilinro);
        const double brutto = 100 + t.arvo;
        const QString summa = QString::number(t.myynti ? -brutto : brutto, 'f', 2).replace(u'.', u',');
        const QString vasta = QString::number(t.myynti ? brutto : -brutto, 'f', 2).replace(u'.', u',');
        f.TietoKenttä(1).setText(QStringLiteral("150126"));
        rivi(f, QStringLiteral("1910"), vasta);
        f.TietoKenttä(2).setText(QString::fromLatin1(t.tilinro));
        EXPECT_EQ(alv.Text(), QString::fromLatin1(t.prosentti)) << "the account's rate stands in the VAT box";
        EXPECT_EQ(alv.ListCount(), 1);
        rivi(f, QString::fromLatin1(t.tilinro), summa);
        ++numero;
        const int koodi = t.myynti ? 20 : 30;
        EXPECT_EQ(viennit(numero), (QList<Vienti>{{QStringLiteral("1910"), t.myynti ? brutto : -brutto, 0, 0},
                                                  {QString::fromLatin1(t.tilinro), t.myynti ? -brutto : brutto, koodi, t.arvo}}));
    }

    // The same accounts booked net (codes 21 and 31): the window splits the gross amount into the
    // net row with its code and rate and the VAT row on the rate's VAT account.
    ASSERT_TRUE(Tietokanta->execute(QStringLiteral("Update Tilit set Alv_koodi=21 where Alv_koodi=20")));
    ASSERT_TRUE(Tietokanta->execute(QStringLiteral("Update Tilit set Alv_koodi=31 where Alv_koodi=30")));
    for (const Tilinalv& t : ChartinAlvTilit) {
        SCOPED_TRACE(t.tilinro);
        const double brutto = 100 + t.arvo;
        const double merkki = t.myynti ? -1 : 1;
        f.TietoKenttä(1).setText(QStringLiteral("160126"));
        rivi(f, QStringLiteral("1910"), QString::number(-merkki * brutto, 'f', 2).replace(u'.', u','));
        rivi(f, QString::fromLatin1(t.tilinro), QString::number(merkki * brutto, 'f', 2).replace(u'.', u','));
        ++numero;
        EXPECT_EQ(viennit(numero), (QList<Vienti>{{QStringLiteral("1910"), -merkki * brutto, 0, 0},
                                                  {QString::fromLatin1(t.tilinro), merkki * 100, t.myynti ? 21 : 31, t.arvo},
                                                  {QString::fromLatin1(t.vastatili), merkki * t.arvo, t.myynti ? 50 : 60, t.arvo}}));
    }
    EXPECT_TRUE(f.Tila.rivit.isEmpty());
    EXPECT_TRUE(ui.shown.isEmpty()) << ui.lastText().toStdString();
}

// F1 and the popup's "Kentän ohje" in the voucher and account windows show the field's own help
// from the delivered help files.
TEST_F(EnsimmäinenKausi, F1AndFieldHelpShowTheFieldsHelpInTheVoucherAndAccountWindows)
{
    for (const char* nimi : {"ZelvoKp.Ohj", "ZelvoKpM.Ohj", "ZelvoKpK.Ohj", "ZelvoKpV.Ohj"})
        ASSERT_TRUE(QFile::copy(QStringLiteral(ZELVO_OHJEKANSIO "/") + QString::fromLatin1(nimi),
                                polku(QString::fromLatin1(nimi))));
    TiedostotSuljeKaikki();
    OhjetiedostotAvattu = 0;
    OhjetiedostoPuuttuu = {};
    OhjetiedostoAvattu = {};
    OhjetiedostoNumero = {};
    OhjeNäytäKäynnissä = 0;
    RuutujenSulkeminenKäynnissä = 0;
    ensimmäinenKäynnistys();
    OhjeAsenna();
    const auto ohjeikkunoita = [this] { return int(ui.modalsRun.count(QStringLiteral("OhjePerusForm"))); };

    KirjausForm& f = kirjausruutu();
    int16_t näppäin = 112;  // F1
    int16_t vaihto = 0;
    static_cast<ui::Form&>(f).onKeyDown(f.TietoKenttä(2), näppäin, vaihto);
    EXPECT_EQ(näppäin, 0);
    EXPECT_EQ(ohjeikkunoita(), 1);
    EXPECT_TRUE(OhjeTeksti.contains(QStringLiteral("tilin hakukoodilla"))) << OhjeTeksti.toStdString();
    runkoKoukut().kenttäOhje(f, &f.TietoKenttä(1));
    EXPECT_EQ(ohjeikkunoita(), 2);
    EXPECT_TRUE(OhjeTeksti.contains(QStringLiteral("p.k.vvvv"))) << OhjeTeksti.toStdString();
    runkoKoukut().kenttäOhje(f, f.control(QStringLiteral("Ok")));
    EXPECT_TRUE(OhjeTeksti.contains(QStringLiteral("Kirjaus päiväkirjaan"))) << "the window's own help for the button";

    TilitAsenna();
    ASSERT_TRUE(IkkunaAvaa(QStringLiteral("TiliForm.FormAloitus")));
    TiliForm& tilit = ui::forms().instance<TiliForm>();
    näppäin = 112;
    static_cast<ui::Form&>(tilit).onKeyDown(*tilit.control(QStringLiteral("AlvMääritysCombo")), näppäin, vaihto);
    EXPECT_EQ(ohjeikkunoita(), 4);
    EXPECT_TRUE(OhjeTeksti.contains(QStringLiteral("Verollinen myynti"))) << OhjeTeksti.toStdString();

    // A window with no help of its own says so instead of doing nothing.
    ui.shown.clear();
    runkoKoukut().kenttäOhje(ui::forms().instance<MuvikForm>(), nullptr);
    EXPECT_EQ(ui.lastText(), QStringLiteral("Kentän ohjetietoa ei ole saatavilla"));
}

}  // namespace

}  // namespace zelvo::test
