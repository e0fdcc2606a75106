// The browse query from its parts, and the saved definitions' text.

#include "browse/selauskysely.h"
#include "browse/selausmaaritykset.h"
#include "core/valitysmuuttujat.h"

#include <QDate>

#include <gtest/gtest.h>

namespace zelvo::test {
namespace {

// One row of the query table. The five strings of osat stand in the order columns, table, join
// condition, sort, filter; lajittelunTaulu goes in as the second argument and qualifies the sort
// field when it isn't empty.
struct KyselyTapaus {
    const char* nimi;
    SelausKyselynOsat osat;
    QString lajittelunTaulu;
    QString odotettu;
};

TEST(SelausKysely, PartsMakeTheSelect)
{
    // The value date is a global in ddMMyy form. Fixing it makes the row with arvoPVM predictable:
    // 150311 must come out as DateValue('15/03/2011').
    TänäänPvm = QStringLiteral("150311");
    // When a row has both a filter and a join condition, the filter comes first in the where
    // clause and the join follows after "and". With only one of them, no "and" is written.
    const QList<KyselyTapaus> tapaukset{
        {"table only", {"*", "Tilit", "", "", ""}, "", "Select * from Tilit"},
        {"sort and filter", {"Tilinro,Tilin_nimi", "Tilit", "", "Tilinro", "Tilinro>='3000'"}, "",
         "Select Tilinro,Tilin_nimi from Tilit where Tilinro>='3000' order by Tilinro"},
        {"join without filter", {"*", "Tosite, Vienti", "Tosite.Yksilöinti=Vienti.Tositteen_yksilöinti", "", ""}, "",
         "Select * from Tosite, Vienti where Tosite.Yksilöinti=Vienti.Tositteen_yksilöinti"},
        {"join after a filter, sort field named by the join",
         {"*", "Tosite, Vienti", "Tosite.Yksilöinti=Vienti.Tositteen_yksilöinti", "Yksilöinti", "Pvm>1"}, "Tosite",
         "Select * from Tosite, Vienti where Pvm>1 and Tosite.Yksilöinti=Vienti.Tositteen_yksilöinti order by Tosite.Yksilöinti"},
        {"joined sorts", {"*", "Vienti", "", "Tilinro,Pvm", ""}, "", "Select * from Vienti order by Tilinro,Pvm"},
        {"value date in any case", {"*", "Vienti", "", "", "Pvm<=arvoPVM"}, "",
         "Select * from Vienti where Pvm<=DateValue('15/03/2011')"},
        {"complete select kept as it is", {"ignored", "SELECT * FROM Vienti WHERE Pvm<ArvoPvm", "", "Tilinro", "Alv_koodi=20"}, "",
         "SELECT * FROM Vienti WHERE Pvm<ArvoPvm  where Alv_koodi=20 order by Tilinro"},
    };
    for (const KyselyTapaus& t : tapaukset)
        EXPECT_EQ(SelausKyselyMuodosta(t.osat, t.lajittelunTaulu).kysely, t.odotettu) << t.nimi;

    // These two dates pin the century boundary for two-digit years: 30 becomes 1930, while 29
    // becomes 2029.
    EXPECT_EQ(ArvopäiväVuosisadalla(QStringLiteral("010130")), QStringLiteral("01/01/1930"));
    EXPECT_EQ(ArvopäiväVuosisadalla(QStringLiteral("311229")), QStringLiteral("31/12/2029"));
    // Both "AND" and "and" turn into "ja" for display; LIKE and the quoted pattern stay as they
    // are.
    EXPECT_EQ(FiltteriNäytölle(QStringLiteral("A>=1 AND A<=2 and B LIKE \"*x*\"")),
              QStringLiteral("A>=1 ja A<=2 ja B LIKE \"*x*\""));
}

TEST(SelausKysely, AnEmptyValueDateBecomesTodayAndIsKept)
{
    TänäänPvm.clear();
    // The result is dropped because only the side effect on TänäänPvm is checked here.
    SelausKyselyMuodosta({"*", "Vienti", "", "", "Pvm=ArvoPvm"}, QString());
    EXPECT_EQ(TänäänPvm, QDate::currentDate().toString(QStringLiteral("ddMMyy")));
    // The global outlives the test, so today's date is not left behind for the next one.
    TänäänPvm.clear();
}

TEST(Selausmaaritys, TheFilterIsTheRestAndMissingPartsAreEmpty)
{
    // Only the first three "|" separate parts. The fourth is inside the quoted pattern and must
    // stay in the filter, otherwise "b*" would be lost.
    const Selausmääritys m = Selausmääritys::luettu(QStringLiteral("Nimi|A,B|A|Selite LIKE \"*a|b*\""));
    EXPECT_EQ(m.nimi, QStringLiteral("Nimi"));
    EXPECT_EQ(m.kentät, QStringLiteral("A,B"));
    EXPECT_EQ(m.lajittelu, QStringLiteral("A"));
    EXPECT_EQ(m.filtteri, QStringLiteral("Selite LIKE \"*a|b*\""));
    EXPECT_EQ(m.teksti(), QStringLiteral("Nimi|A,B|A|Selite LIKE \"*a|b*\""));
    const Selausmääritys pelkkä = Selausmääritys::luettu(QStringLiteral("Vain nimi"));
    EXPECT_EQ(pelkkä.nimi, QStringLiteral("Vain nimi"));
    EXPECT_TRUE(pelkkä.kentät.isEmpty() && pelkkä.lajittelu.isEmpty() && pelkkä.filtteri.isEmpty());
}

TEST(Selausmaaritys, DeletingRenumbersAndTheDefaultFollows)
{
    struct Tapaus {
        int oletus;
        int poistettava;
        QString odotettuOletus;  // the stored key, empty when removed
    };
    // With A, B and C stored as 1 to 3: deleting the default 2 removes it, deleting 1 moves
    // default 3 down to 2, and deleting 3 leaves default 1 alone.
    for (const Tapaus& t : {Tapaus{2, 2, ""}, Tapaus{3, 1, "2"}, Tapaus{1, 3, "1"}}) {
        SelausmääritysVarasto varasto(QStringLiteral("Selaa Tilit"));
        for (const char* nimi : {"A", "B", "C"})
            varasto.lisää({nimi, "Tilinro", "", ""});
        varasto.asetaOletus(t.oletus);
        varasto.poista(t.poistettava);
        EXPECT_EQ(varasto.määrä(), 2);
        QStringList jäljellä;
        // Reads one number past the two that remain, so the freed last number must give an empty
        // text rather than a stale copy of C.
        for (int i = 1; i <= 3; ++i)
            jäljellä << varasto.määritysteksti(i);
        QStringList odotettu{"A|Tilinro||", "B|Tilinro||", "C|Tilinro||"};
        odotettu.removeAt(t.poistettava - 1);
        odotettu << QString();
        EXPECT_EQ(jäljellä, odotettu) << t.poistettava;
        // An empty expected key converts to 0, which is also what oletus() gives when no default
        // is stored.
        EXPECT_EQ(varasto.oletus(), t.odotettuOletus.toInt()) << t.oletus << " " << t.poistettava;
        // Since 0 alone can't tell a removed key from a stored zero, the text itself is searched
        // for the key.
        EXPECT_EQ(varasto.teksti().contains(QStringLiteral("Oletusarvo")), !t.odotettuOletus.isEmpty());
    }
}

}  // namespace
}  // namespace zelvo::test
