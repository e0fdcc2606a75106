// Selection conditions turned into SQL on the test company: the value lists, ranges and patterns
// as exact texts, values that cannot change the statement, and the bound form's rows.

#include "Raporttitesti.h"

#include "database/parametrivarasto.h"
#include "database/tietokanta.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"
#include "reports/valintaehto.h"

namespace zelvo {
namespace {

using Valintaehto = test::Raporttitesti;

// Returns only the condition text that ValintaehtoSqlksi writes to its second argument; the
// statement it returns is tested separately. The arguments are taken by value, so the call works
// on variables of its own.
QString ehtoKirjaimin(const QString& valinta, int16_t like = 0, QString etuliite = {}, QString jälkiliite = {})
{
    // A start value that no condition can equal tells a condition set to empty from one that was
    // never written.
    QString ehto = QStringLiteral("ennallaan");
    ValintaehtoSqlksi(valinta, ehto, like, etuliite, jälkiliite);
    return ehto;
}

TEST_F(Valintaehto, ListsAndRangesBecomeTheirConditions)
{
    struct Tapaus {
        QString valinta, ehto;
    };
    // The spacing and parentheses depend on the form. A single value or range gets one pair and a
    // leading space, while a comma list gets an outer pair and a trailing space as well. Single
    // values are gathered into one "in" list ahead of the ranges, so 1000,1700..1999,3000 gives in
    // ('1000','3000') first. An open end drops the upper limit, and an empty item between commas
    // becomes ''. In -10--5 the middle "-" separates the limits and the other two are signs.
    const QList<Tapaus> tapaukset{
        {"Vienti.Tilinro(1000..1999)", " (Vienti.Tilinro>='1000' and Vienti.Tilinro<='1999')"},
        {"Vienti.Tilinro(1000-1999)", " (Vienti.Tilinro>='1000' and Vienti.Tilinro<='1999')"},
        {"Vienti.Tilinro(1000...1999)", " (Vienti.Tilinro>='1000' and Vienti.Tilinro<='1999')"},
        {"Vienti.Tilinro(1000 < 1999)", " (Vienti.Tilinro>='1000' and Vienti.Tilinro<='1999')"},
        // With ".." in the text a "-" stays part of the value.
        {"Vienti.Tilinro(1000-1999,2500..2600)",
         " ((Vienti.Tilinro in ('1000-1999')) or (Vienti.Tilinro>='2500' and Vienti.Tilinro<='2600')) "},
        {"Vienti.Tilinro(1000<)", " (Vienti.Tilinro>='1000')"},
        {"Vienti.Tilinro(1000..)", " (Vienti.Tilinro>='1000')"},
        {"Vienti.Tilinro(1000)", " (Vienti.Tilinro in ('1000'))"},
        {"Vienti.Tilinro( 1000 , 3000 )", " ((Vienti.Tilinro in ('1000','3000'))) "},
        {"Vienti.Tilinro(1000,1700..1999,3000)",
         " ((Vienti.Tilinro in ('1000','3000')) or (Vienti.Tilinro>='1700' and Vienti.Tilinro<='1999')) "},
        {"Vienti.Tositenumero(1,5..9)", " ((Vienti.Tositenumero in (1)) or (Vienti.Tositenumero>=5 and Vienti.Tositenumero<=9)) "},
        {"Vienti.Tilinro(1000,,3000)", " ((Vienti.Tilinro in ('1000','','3000'))) "},
        {"Vienti.Tilinro", ""},
        // Values are literals: a quote is doubled, a number is written as a number, a leading "-"
        // is a sign.
        {"Vienti.Vientiselitys(O'Brien)", " (Vienti.Vientiselitys in ('O''Brien'))"},
        {"Vienti.Vientiselitys(x' or 'a'='a)", " (Vienti.Vientiselitys in ('x'' or ''a''=''a'))"},
        {"Vienti.Tositenumero(1 or 1=1)", " (Vienti.Tositenumero in (1))"},
        {"Vienti.Tositenumero(-5)", " (Vienti.Tositenumero in (-5))"},
        {"Vienti.Tositenumero(-10--5)", " (Vienti.Tositenumero>=-10 and Vienti.Tositenumero<=-5)"},
        {"Vienti.Tositenumero(-5,3)", " ((Vienti.Tositenumero in (-5,3))) "},
    };
    for (const Tapaus& t : tapaukset)
        EXPECT_EQ(ehtoKirjaimin(t.valinta), t.ehto) << t.valinta.toStdString();
}

TEST_F(Valintaehto, TheResultNamesTheTableAndAMissingFieldLeavesTheCondition)
{
    QString ehto = "ennallaan", e, j;
    int16_t like = 0;
    EXPECT_EQ(ValintaehtoSqlksi("Vienti.Tilinro(1000)", ehto, like, e, j),
              "Select sum(<valintaehto>) from Vienti where  (Vienti.Tilinro in ('1000'))");
    // Without parentheses there is nothing to compare, so the statement ends at "where " and the
    // caller has to add a condition or drop the word.
    EXPECT_EQ(ValintaehtoSqlksi("Vienti.Tilinro", ehto, like, e, j), "Select sum(<valintaehto>) from Vienti where ");
    // The calls above have written to the variable, so the marker is put back before testing that
    // a failure leaves it alone.
    ehto = "ennallaan";
    EXPECT_EQ(ValintaehtoSqlksi("Vienti.Eikenttää(1)", ehto, like, e, j), "");
    EXPECT_EQ(ValintaehtoSqlksi("Eitaulua.Tilinro(1)", ehto, like, e, j), "");
    // An unknown field or table shows only in the empty return value. A caller that looks at the
    // condition alone would go on with its old text.
    EXPECT_EQ(ehto, "ennallaan");
}

TEST_F(Valintaehto, CodeFieldsCompareAsNumbersOnlyWhenTheSettingAsks)
{
    // Without the setting the code is compared as text, where '10' sorts between '1' and '5'.
    EXPECT_EQ(ehtoKirjaimin("Vienti.Kustannuspaikka(1..5)"),
              " (Vienti.Kustannuspaikka>='1' and Vienti.Kustannuspaikka<='5')");
    QString päällä = "1";
    // The setting is stored in the company's parameters and applies to the calls after this line,
    // so the test cannot go on if storing it fails.
    ASSERT_TRUE(ParametritMemoAseta("ParametriMemo", "Tulostus", "TulrajauksetNumeroitaJosNumeroita", päällä));
    EXPECT_EQ(ehtoKirjaimin("Vienti.Kustannuspaikka(1..5)"),
              " (Val(Vienti.Kustannuspaikka)>=1 and Val(Vienti.Kustannuspaikka)<=5)");
    // The field name as written decides; a value read before the switch keeps its quotes.
    EXPECT_EQ(ehtoKirjaimin("vienti.kustannuspaikka(1..5)"),
              " (vienti.kustannuspaikka>='1' and vienti.kustannuspaikka<='5')");
    // The two ranges of one list are treated differently: A..C is compared as text and 1..5
    // through Val.
    EXPECT_EQ(ehtoKirjaimin("Vienti.Kustannuspaikka(A..C,1..5)"),
              " ((Vienti.Kustannuspaikka>='A' and Vienti.Kustannuspaikka<='C') or "
              "(Val(Vienti.Kustannuspaikka)>=1 and Val(Vienti.Kustannuspaikka)<=5)) ");
}

TEST_F(Valintaehto, ThePatternFormFindsACodeInsideTheList)
{
    // The field and the searched code are both wrapped in commas, so only a whole item of the list
    // matches: ',301,302,' contains ',301,' but ',3011,' does not.
    EXPECT_EQ(ehtoKirjaimin("Tilit.Verolomakekoodi(301)", -1, ",", ","), " ','+Tilit.Verolomakekoodi+',' like '*,301,*'");
    // Several codes each get a like of their own joined with "or", and parentheses hold them
    // together when further conditions are added.
    EXPECT_EQ(ehtoKirjaimin("Tilit.Verolomakekoodi(301,302)", -1, ",", ","),
              " (','+Tilit.Verolomakekoodi+',' like '*,301,*' or ','+Tilit.Verolomakekoodi+',' like '*,302,*') ");
    // A typed pattern character matches only itself.
    EXPECT_EQ(ehtoKirjaimin("Tilit.Verolomakekoodi(3*)", -1, ",", ","), " ','+Tilit.Verolomakekoodi+',' like '*,3[*],*'");
}

TEST_F(Valintaehto, TheBoundFormSelectsTheSameRows)
{
    // The three accounts tell whole codes from partial ones. The selection 301 should find 3000
    // and 4000 but not 6800, whose code only begins with the same digits, and 302,3011 should find
    // 3000 and 6800.
    sql("update Tilit set Verolomakekoodi='301,302' where Tilinro='3000'");
    sql("update Tilit set Verolomakekoodi='301' where Tilinro='4000'");
    sql("update Tilit set Verolomakekoodi='3011' where Tilinro='6800'");
    struct Tapaus {
        QString valinta;
        int16_t like;
    };
    // The selections cover a list with a quote in it, ranges, a negative number, an open end and
    // the pattern form. Each is run once with literals and once with bound values.
    for (const Tapaus& t : {Tapaus{"Tilit.Tilinro(1000..1999,3000,O'Brien)", 0}, Tapaus{"Tilit.Tilinro(1000-2000)", 0},
                            Tapaus{"Tilit.Tyyppi(-1)", 0}, Tapaus{"Tilit.Tilinrolajittelu(1700..2870,4000<)", 0},
                            Tapaus{"Tilit.Verolomakekoodi(301)", -1}, Tapaus{"Tilit.Verolomakekoodi(302,3011)", -1}}) {
        // Only the pattern rows wrap the field in commas; the others pass empty texts.
        QString etuliite = t.like ? "," : "", jälkiliite = etuliite, kirjaimin, sidottuna;
        QVariantList arvot;
        int16_t like = t.like;
        const QString lause = ValintaehtoSqlksi(t.valinta, kirjaimin, like, etuliite, jälkiliite);
        ValintaehtoSqlksiSidottuna(t.valinta, sidottuna, arvot, like, etuliite, jälkiliite);
        // An empty statement means that the field was not found, and the comparison below would
        // then say nothing about the selection.
        ASSERT_FALSE(lause.isEmpty()) << t.valinta.toStdString();
        // Quotes in the bound text would mean that a value was written into it. The pattern form
        // is let through because the commas around the field are quoted literals themselves.
        EXPECT_FALSE(sidottuna.contains(u'\'') && t.like == 0) << sidottuna.toStdString();
        auto rivit = [](const QString& sql, const QVariantList& arvot) {
            // A statement without values is opened without a parameter list, so one helper serves
            // both forms.
            auto tulos = arvot.isEmpty() ? Tietokanta->openRecordset(sql) : Tietokanta->openRecordset(sql, arvot);
            QStringList tilit;
            for (; tulos && !tulos->eof(); tulos->moveNext())
                tilit << tulos->value(0)->toString();
            EXPECT_TRUE(tulos) << sql.toStdString();
            return tilit;
        };
        const QString alku = "select Tilinro from Tilit where";
        const QStringList odotetut = rivit(alku + kirjaimin + " order by Tilinro", {});
        // Two empty lists would be equal too, so the literal form has to find at least one account
        // before the comparison proves anything.
        EXPECT_FALSE(odotetut.isEmpty()) << t.valinta.toStdString();
        EXPECT_EQ(rivit(alku + sidottuna + " order by Tilinro", arvot), odotetut) << t.valinta.toStdString();
    }
}

}  // namespace
}  // namespace zelvo
