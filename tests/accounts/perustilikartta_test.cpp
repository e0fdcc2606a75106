// The delivered standard chart Tyhjä_Perustilikartta.mdb, opened as a new company made from it.

#include "ScriptedUiServices.h"
#include "accounts/TiliForm.h"
#include "accounts/tiliasennus.h"
#include "session/sovellustoiminto.h"
#include "forms/kontrollikoukut.h"
#include "platform/ui/Control.h"
#include "platform/ui/FormRegistry.h"
#include "session/tilihaut.h"
#include "core/parametriteksti.h"
#include "core/tiedostot.h"
#include "database/avaus.h"
#include "database/paivitys.h"
#include "database/parametrivarasto.h"
#include "database/taulut.h"
#include "database/tietokanta.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"
#include "tax/alvkannat.h"

#include <QDate>
#include <QDir>
#include <QHash>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace zelvo {
namespace {

// One row of Tilit as SetUp reads it. An empty database value becomes 0 or an empty list. The
// tests treat tyyppi -1 as a posting account, and 8 and 9 as totals.
struct Tilirivi {
    QString tilinro;
    int tyyppi = 0;
    // Held in single precision, so the expected keys below are cast to float before they are
    // compared.
    float lajittelu = 0;
    int alvKoodi = 0;
    QStringList vastatilit;
    QStringList verokoodit;
    QStringList ryhmät;
    int taseErittely = 0;
};

// Each test works on its own copy of the chart in a temporary folder. SetUp opens it and loads the
// accounts into tilit, which the tests then examine without further queries, while settings are
// read from the database when asked for.
class PerustilikarttaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The working directory, the start directory and the database path are pointed at the
        // temporary folder before anything is opened, so relative file names land there too.
        QDir::setCurrent(kansio.path());
        Käynnistyshakemisto = kansio.path();
        Tietokantatiedosto = kansio.filePath(QStringLiteral("Zelvo.mdb"));
        // A failed ASSERT in SetUp keeps googletest from running the test's body, so no test goes
        // on without its database.
        ASSERT_TRUE(QFile::copy(QStringLiteral(ZELVO_PERUSTILIKARTTA), Tietokantatiedosto));
        ASSERT_TRUE(TietokantaJaTaulutAvaa());
        // The columns are fetched by position below: their order here must match the indexes 0 to
        // 7 used to fill Tilirivi.
        auto tietue = Tietokanta->openRecordset(
            QStringLiteral("Select Tilinro, Tyyppi, Tilinrolajittelu, Alv_koodi, Alv_autom_vastatilit, Verolomakekoodi, "
                           "Tunnuslukumääritys, Tase_erittely from Tilit order by Tilinrolajittelu"),
            jet::RecordsetType::Dynaset);
        ASSERT_TRUE(tietue);
        auto teksti = [&](int i) { return tietue->value(i).value_or(QVariant()).toString(); };
        // Skipping empty parts makes an empty text an empty list, not a list with one empty item.
        // Blanks are not trimmed, so "101, 112" would give " 112" and fail a search for "112".
        auto lista = [&](int i) { return teksti(i).split(u',', Qt::SkipEmptyParts); };
        for (; tietue->hasCurrentRecord(); tietue->moveNext())
            tilit << Tilirivi{teksti(0),     teksti(1).toInt(), teksti(2).toFloat(), teksti(3).toInt(),
                              lista(4),      lista(5),          lista(6),           teksti(7).toInt()};
    }
    // Runs before the members are destroyed, so the database is closed by the time kansio removes
    // its folder.
    void TearDown() override { TietokantaObjektiSulje(); }

    // Reads one column of Parametrit anew on each call. The name goes into the SQL text in
    // brackets, since a column name cannot be bound as a value. A missing value gives an empty
    // string, and a switch comes back as "true" or "false".
    QString parametri(const QString& kenttä)
    {
        auto tietue = Tietokanta->openRecordset(QStringLiteral("Select [%1] from Parametrit").arg(kenttä),
                                                jet::RecordsetType::Dynaset);
        return tietue->value(0).value_or(QVariant()).toString();
    }
    // Takes one key of a section from the text kept in the ParametriMemo column. The work is done
    // on a local copy, so the database row is left alone. The tests take an empty result to mean
    // that the key has no value.
    QString muistio(const QString& osio, const QString& avain)
    {
        QString varasto = parametri(QStringLiteral("ParametriMemo"));
        QString arvo;
        ParametriKäsittele(osio, avain, arvo, varasto, QStringLiteral("{Arvo}"));
        return arvo;
    }
    // A number missing from the chart and a number whose row is of another type both give false,
    // so a setting that names no account fails the checks built on this.
    bool kirjaustili(const QString& tilinro) const
    {
        return std::any_of(tilit.begin(), tilit.end(), [&](const Tilirivi& t) { return t.tilinro == tilinro && t.tyyppi == -1; });
    }
    // The section of a sort key by ViimeinenTilit: 0 assets … 6 after the result before taxes.
    static int osio(double avain)
    {
        // The borders are inclusive upper ends, and the index of the first one not below the key
        // is the section: 1999 gives 0, 2000 gives 1, and 9800 passes them all and gives 6. They
        // repeat the ViimeinenTilit value that another test expects, so the two must change
        // together.
        const QList<double> rajat{1999, 2999, 3599, 8999, 9699, 9799};
        return int(std::find_if(rajat.begin(), rajat.end(), [&](double raja) { return avain <= raja; }) - rajat.begin());
    }

    test::ScriptedUiServices ui;
    QTemporaryDir kansio;
    // In ascending order of the sort key, as the query returns them. The key test and the stepping
    // test both depend on that order.
    QList<Tilirivi> tilit;
};

TEST_F(PerustilikarttaTest, OpensWithoutAnUpgradeAndHoldsOnlyTheChart)
{
    QString komennot, uusiVersio, ominaisuudet;
    // Fills its three arguments. An empty command text is what shows that the chart is already at
    // the current structure.
    ParametritJaVersiopäivitys(komennot, uusiVersio, ominaisuudet);
    EXPECT_TRUE(komennot.isEmpty());
    EXPECT_EQ(parametri(QStringLiteral("Versionro")), QStringLiteral("1.16"));
    // Guards the other tests as well: their loops over tilit would pass without checking anything
    // if the list were empty.
    EXPECT_GT(tilit.size(), 150);
    for (const QString& taulu : {QStringLiteral("Tosite"), QStringLiteral("Vienti"), QStringLiteral("Tositelaji"),
                                 QStringLiteral("Saldoreskontra"), QStringLiteral("Kustannuspaikka")}) {
        auto rivit = Tietokanta->openRecordset(QStringLiteral("Select Count(*) from [%1]").arg(taulu),
                                               jet::RecordsetType::Dynaset);
        EXPECT_EQ(rivit->value(0).value_or(QVariant()).toInt(), 0) << taulu.toStdString();
    }
    // In SQL an empty balance compared with 0 is not true, so accounts without a balance are not
    // counted, just like those at zero.
    auto saldot = Tietokanta->openRecordset(
        QStringLiteral("Select Count(*) from Tilit where Vuosisaldo_euro<>0 or Alkusaldo_euro<>0"), jet::RecordsetType::Dynaset);
    EXPECT_EQ(saldot->value(0).value_or(QVariant()).toInt(), 0);
}

TEST_F(PerustilikarttaTest, TheParametersOfTheStandardChart)
{
    EXPECT_EQ(parametri(QStringLiteral("Perustilikartta")).toInt(), 1);
    EXPECT_EQ(parametri(QStringLiteral("Tilinron_pituus")).toInt(), 5);
    EXPECT_EQ(parametri(QStringLiteral("Tilikartan_tyyppi")).toInt(), 0);
    EXPECT_EQ(parametri(QStringLiteral("Käsittelyvaluutta")).toInt(), 1);
    EXPECT_EQ(parametri(QStringLiteral("Euro_käytössä")), QStringLiteral("true"));
    EXPECT_EQ(parametri(QStringLiteral("Mk_käytössä")), QStringLiteral("false"));
    // Six borders, each followed by a slash, the last one included. They are the ones osio uses.
    EXPECT_EQ(muistio(QStringLiteral("Parametrit"), QStringLiteral("ViimeinenTilit")),
              QStringLiteral("1999/2999/3599/8999/9699/9799/"));
    EXPECT_EQ(muistio(QStringLiteral("Parametrit"), QStringLiteral("VoitonPaikkaTaseessa")), QStringLiteral("2375"));
    EXPECT_EQ(muistio(QStringLiteral("Parametrit"), QStringLiteral("EdVuodenVoittovaratTili")), QStringLiteral("2251"));
    EXPECT_TRUE(muistio(QStringLiteral("Parametrit"), QStringLiteral("TalletettuVersiolla")).isEmpty());
    QStringList määritetytTilit;
    // The definitions are parted by tabs and their fields by commas: field 0 is the percentage and
    // field 1 an account, which must be a posting account of this chart.
    for (const QString& rivi : parametri(QStringLiteral("Alv_määritykset")).split(u'\t', Qt::SkipEmptyParts)) {
        määritetytTilit << rivi.section(u',', 1, 1);
        EXPECT_TRUE(kirjaustili(rivi.section(u',', 1, 1))) << rivi.toStdString();
    }
    QStringList prosentit;
    for (const QString& rivi : parametri(QStringLiteral("Alv_määritykset")).split(u'\t', Qt::SkipEmptyParts))
        prosentit << rivi.section(u',', 0, 0);
    // Lists are compared item by item, so the order of the percentages is fixed here as well as
    // their selection.
    EXPECT_EQ(prosentit, (QStringList{"25.5", "13.5", "24", "14", "10", "23", "13", "9"}));
    for (const QString& avain : {QStringLiteral("Alv_siirtovelkatili"), QStringLiteral("Alv_pyöristystili")})
        EXPECT_TRUE(kirjaustili(muistio(QStringLiteral("Alv"), avain))) << avain.toStdString();
    EXPECT_FALSE(muistio(QStringLiteral("Alv"), QStringLiteral("Näytetään_kirjausruudussa")).isEmpty());
    EXPECT_TRUE(kirjaustili(muistio(QStringLiteral("Parametrit"), QStringLiteral("EdVuodenVoittovaratTili"))));
}

TEST_F(PerustilikarttaTest, SortKeysAreTheStandardChartsAndTheSectionsAgreeWithViimeinenTilit)
{
    // A global that outlives the test, so it is put back to 0 at the end. The loop uses EXPECT and
    // not ASSERT: a failing account is reported and the reset is still reached.
    Perustilikartta = 1;
    const QSet<QString> jätetytPois{QStringLiteral("199_9"), QStringLiteral("299_9"), QStringLiteral("899_9"),
                                    QStringLiteral("969_9"), QStringLiteral("979_9"), QStringLiteral("999_9"),
                                    QStringLiteral("2371"),  QStringLiteral("2375"),  QStringLiteral("9998"),
                                    QStringLiteral("9999")};
    for (int i = 0; i < tilit.size(); ++i) {
        const Tilirivi& t = tilit[i];
        SCOPED_TRACE(t.tilinro.toStdString());
        EXPECT_FALSE(jätetytPois.contains(t.tilinro));
        // Checked by its beginning, so any code after the underscore is ruled out, where the set
        // above names whole numbers.
        EXPECT_FALSE(t.tilinro.startsWith(QStringLiteral("359_")));
        if (t.tyyppi == 8 || t.tyyppi == 9) {
            // A total sits after the accounts of its number: n × 10 + 9.00 and the code.
            const double n = t.tilinro.left(3).toDouble();
            // For a number beginning 108 and type 8 the key is 1080 + 9 + 0.008 = 1089.008: after
            // account 1089 and before 1090. With type 9 it is 1089.009, so the two kinds of total
            // on the same number keep a fixed order.
            EXPECT_FLOAT_EQ(t.lajittelu, float(n * 10 + 9 + t.tyyppi / 1000.0));
        } else {
            // Rows of other types are held to the program's own calculation, so keys stored in the
            // chart and keys worked out for new accounts fall into one order.
            EXPECT_FLOAT_EQ(t.lajittelu, float(TilinroLajitteluLaske(t.tilinro, QString::number(t.tyyppi))));
        }
        if (i > 0) {
            // The rows already come sorted by this key, so what the strict comparison catches is
            // two rows sharing one key, whose order would then be undefined.
            EXPECT_LT(tilit[i - 1].lajittelu, t.lajittelu);
        }
        // A posting account's key is its number; its number's first digits name its section.
        if (t.tyyppi == -1) {
            const int nro = t.tilinro.toInt();
            // The same borders written from the number's side: 3599 is in section 2 and 3600 in
            // section 3, 9699 in section 4 and 9700 in section 5. A key that strayed from its
            // number would land in another section than this gives.
            const int odotettu = nro < 2000 ? 0 : nro < 3000 ? 1 : nro < 3600 ? 2 : nro < 9000 ? 3 : nro < 9700 ? 4 : nro < 9800 ? 5 : 6;
            EXPECT_EQ(osio(t.lajittelu), odotettu);
        }
    }
    Perustilikartta = 0;
}

TEST_F(PerustilikarttaTest, TheAccountsCodesAndGroupsTheReportsRelyOn)
{
    for (const char* tilinro : {"1081", "1089", "1121", "1125", "1131", "1201", "2251", "2451", "2453", "2461",
                                "2471", "2481", "2493"})
        EXPECT_TRUE(kirjaustili(QString::fromLatin1(tilinro))) << tilinro;

    // Every code of the default tax-form rules on a posting account of its kind (by section).
    const QList<std::pair<QList<int>, QStringList>> koodit{
        {{2}, {"101"}},
        {{3}, {"112", "114", "110", "122", "128", "130", "141", "151", "156", "161", "177", "584", "581", "178", "273"}},
        {{4}, {"290", "288", "292", "300", "302", "583", "296", "574"}},
        {{6}, {"383"}},
        {{0}, {"414", "417", "422", "423", "428", "432", "434", "436", "451", "452", "454", "456", "457", "481", "482",
               "483", "484", "487", "495", "555", "551"}},
        {{1}, {"711", "712", "715", "720", "722", "723", "727", "735", "751", "752", "755", "760", "762", "763", "767",
               "775", "603"}},
    };
    for (const auto& [osiot, lista] : koodit) {
        for (const QString& koodi : lista) {
            // The section list is captured under a name of its own because a lambda cannot
            // portably capture a structured binding by default before C++20.
            const bool löytyi = std::any_of(tilit.begin(), tilit.end(), [&, &osiot = osiot](const Tilirivi& t) {
                // One and the same account has to meet the three conditions. The code is compared
                // as a whole list item, so "101" is not found in "1010".
                return t.tyyppi == -1 && t.verokoodit.contains(koodi) && osiot.contains(osio(t.lajittelu));
            });
            EXPECT_TRUE(löytyi) << koodi.toStdString();
        }
    }
    for (const int ryhmä : {1, 2, 3, 6, 7, 8, 9, 10, 11, 15, 16, 17, 18}) {
        const bool löytyi = std::any_of(tilit.begin(), tilit.end(), [&](const Tilirivi& t) {
            // The group number is turned into text because ryhmät holds the items as they stood in
            // the database.
            return t.tyyppi == -1 && t.ryhmät.contains(QString::number(ryhmä));
        });
        EXPECT_TRUE(löytyi) << ryhmä;
    }
    int alvTilejä = 0;
    for (const Tilirivi& t : tilit) {
        SCOPED_TRACE(t.tilinro.toStdString());
        alvTilejä += t.alvKoodi > 0 ? 1 : 0;
        // An account without contra accounts passes, but one that names any must name posting
        // accounts that exist.
        for (const QString& vastatili : t.vastatilit)
            EXPECT_TRUE(kirjaustili(vastatili)) << vastatili.toStdString();
        // Keys below 3000 are the first two sections of osio. An empty Tase_erittely was read as
        // 0, so it fails here like a plain 0.
        if (t.tyyppi == -1 && t.lajittelu < 3000) {
            EXPECT_GE(t.taseErittely, 1);
        }
    }
    // Keeps the chart from passing with its VAT codes missing, since the loop above does not
    // demand a code of any single account.
    EXPECT_GT(alvTilejä, 10);
}

TEST_F(PerustilikarttaTest, EveryRateInForceThisYearHasItsSalesAndPurchaseAccountAndItsDefault)
{
    // The rates of every set of the program's rate table in force on some day of this year.
    const int vuosi = QDate::currentDate().year();
    QSet<QString> kannat;
    const std::vector<Alvkantasarja>& sarjat = Alvkantasarjat();
    for (size_t i = 0; i < sarjat.size(); ++i) {
        // A set lasts until the day before the next one begins, and the last one has no end,
        // written as the end of year 9999. This relies on the sets being in order of their first
        // day.
        const QDate loppu = i + 1 < sarjat.size() ? sarjat[i + 1].alkaen.addDays(-1) : QDate(9999, 12, 31);
        // A set is kept if it touches the year at all. Were a new set to begin on 1 July, the old
        // one would end on 30 June of the same year and the rates of both would be required. An
        // invalid first day means no lower limit.
        if ((sarjat[i].alkaen.isValid() && sarjat[i].alkaen.year() > vuosi) || loppu.year() < vuosi)
            continue;
        for (double kanta : sarjat[i].kannat)
            kannat << QString::number(kanta);
    }
    // With no rates the final loop would check nothing and pass.
    ASSERT_FALSE(kannat.isEmpty());
    QSet<QString> määritetyt;
    for (const QString& rivi : parametri(QStringLiteral("Alv_määritykset")).split(u'\t', Qt::SkipEmptyParts))
        määritetyt << rivi.section(u',', 0, 0);
    auto prosentit = Tietokanta->openRecordset(
        QStringLiteral("Select Alv_koodi, Alv_prosentit from Tilit where Tyyppi=-1 and Alv_koodi in (20, 30)"), jet::RecordsetType::Dynaset);
    QSet<QString> myynnit;
    QSet<QString> ostot;
    for (; prosentit->hasCurrentRecord(); prosentit->moveNext()) {
        // The lists of the accounts with one code are merged into one set, so a rate needs to
        // stand on at least one sales account (20) and one purchase account (30), not on each of
        // them.
        const QStringList lista = prosentit->value(1).value_or(QVariant()).toString().split(u',', Qt::SkipEmptyParts);
        (prosentit->value(0).value_or(QVariant()).toInt() == 20 ? myynnit : ostot) += QSet<QString>(lista.begin(), lista.end());
    }
    for (const QString& kanta : kannat) {
        EXPECT_TRUE(määritetyt.contains(kanta)) << kanta.toStdString();
        EXPECT_TRUE(myynnit.contains(kanta)) << kanta.toStdString();
        EXPECT_TRUE(ostot.contains(kanta)) << kanta.toStdString();
    }
}

TEST_F(PerustilikarttaTest, EuAndReverseChargePurchasesNameTheirVatPairOnAccountsOfThePairsCodes)
{
    // This local hides the fixture's list of the same name inside the test. kirjaustili still
    // searches the fixture's list.
    auto tilit = Tietokanta->openRecordset(
        QStringLiteral("Select Tilinro, Alv_koodi, Parametrit from Tilit where Alv_koodi in (32, 33, 34, 72)"), jet::RecordsetType::Dynaset);
    QSet<int> koodit;
    // Maps a purchase account's code to the codes its liability and receivable accounts must have:
    // an account with code 32 must name one with code 43 and one with code 44. The query lets
    // through just these four keys, so the lookup always finds an entry.
    const QHash<int, std::pair<int, int>> parit{{32, {43, 44}}, {33, {46, 47}}, {34, {50, 60}}, {72, {73, 74}}};
    for (; tilit->hasCurrentRecord(); tilit->moveNext()) {
        const QString tilinro = tilit->value(0).value_or(QVariant()).toString();
        const int koodi = tilit->value(1).value_or(QVariant()).toInt();
        koodit << koodi;
        QString varasto = tilit->value(2).value_or(QVariant()).toString();
        for (const auto& [avain, parinKoodi] : {std::pair{QStringLiteral("Yhteisöhankintojen_alv_velkatili"), parit[koodi].first},
                                                std::pair{QStringLiteral("Yhteisöhankintojen_alv_saaminentili"), parit[koodi].second}}) {
            // Declared inside the loop, so a key that is missing leaves it empty and cannot pass
            // on the account found for the key before.
            QString pari;
            ParametriKäsittele(QStringLiteral("Alv"), avain, pari, varasto, QStringLiteral("{Arvo}"));
            EXPECT_TRUE(kirjaustili(pari)) << tilinro.toStdString() << " " << avain.toStdString();
            auto parinTili = Tietokanta->openRecordset(QStringLiteral("Select Alv_koodi from Tilit where Tilinro=?"), {pari});
            // An account that is not found counts as -1, which is none of the codes in the table,
            // so it fails the comparison without a read past the end of the recordset.
            EXPECT_EQ(parinTili && parinTili->hasCurrentRecord() ? parinTili->value(0).value_or(QVariant()).toInt() : -1, parinKoodi)
                << tilinro.toStdString() << " " << pari.toStdString();
        }
    }
    // Each code that makes a pair has a purchase account ready, reverse charge from outside the EU too.
    EXPECT_EQ(koodit, (QSet<int>{32, 33, 34, 72}));
}

TEST_F(PerustilikarttaTest, ANewCompanyFromTheTemplateStepsThroughItsChartInTheAccountWindow)
{
    // The order matters: the parameters are loaded and the database marked open before the
    // window's parts are installed, and the window is fetched after that.
    TaulupaikanTietue(ParametritNro)->moveFirst();
    ParametritMuistiin();
    TietokantaAuki = -1;
    LomakeKehysAsenna();
    SovellusToimintoAsenna();
    TilitAsenna();
    TiliForm& ikkuna = TiliIkkuna();
    ikkuna.FormAloitus();
    // The number is put into the field first, and the search then works from what the field holds.
    ikkuna.TietoKenttä(0).setText(QStringLiteral("1000"));
    ikkuna.TiliRuutuTilinhaku();
    // The starting place in the sorted list. The chart has to hold account 1000 and at least
    // eleven accounts after it, since the loop reads twelve places from here.
    const int alku = int(std::find_if(tilit.begin(), tilit.end(), [](const Tilirivi& t) { return t.tilinro == u"1000"; })
                         - tilit.begin());
    for (int i = alku; i < alku + 12; ++i) {
        // Checked before the key is pressed, so the first round confirms that the search itself
        // found 1000. The twelfth press moves on once more, and that account is covered by the
        // name check after the loop.
        EXPECT_EQ(ikkuna.TietoKenttä(0).Text(), tilit[i].tilinro);
        // Set anew in each round, so nothing a key handler writes into it carries over to the next
        // press.
        int16_t näppäin = 115;  // F4: the next account
        int16_t vaihto = 0;
        static_cast<ui::Form&>(ikkuna).onKeyDown(ikkuna.TietoKenttä(0), näppäin, vaihto);
    }
    EXPECT_EQ(ikkuna.TietoKenttä(1).Text().trimmed().isEmpty(), false);
    // The windows go before TearDown closes the database they read from, and the open flag is
    // cleared because it is global and would reach the next test.
    ui::forms().reset();
    TietokantaAuki = 0;
}

}  // namespace
}  // namespace zelvo
