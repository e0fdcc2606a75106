// The frame of the report procedures with a small report of its own: the empty result, the
// repeated heading, the entry kinds, the column factor, a missing record and a cancel.

#include "Raporttitesti.h"

#include "core/odotusruutu.h"
#include "core/viestit.h"
#include "database/taulut_kentat.h"
#include "database/tietokanta.h"
#include "forms/selausnappaimet_pyynto.h"
#include "platform/jet/Recordset.h"
#include "printing/sivutapahtumat.h"
#include "reports/raporttikehys.h"

namespace zelvo {
namespace {

// What the small report saw: the fitted formats, the entry-kind condition.
struct Näkymä {
    QStringList muodot;
    QString vienninTyypit;
};
// File-level, because the report body has no other way to hand its values to the test that called
// it.
Näkymä näkymä;

// The entries of the selection, one line each with a heading when the report is a print of its
// own, and a total of the lines handled.
void KokeiluTulosta(QString& pyyntö)
{
    const Raportinkuvaus kuvaus{"Kokeilun tulostus", "kokeilun tulostuksessa", "Virhe kokeilun tulostuksessa"};
    // RaporttiSuorita wraps the body with the progress and the error messages. The three texts of
    // kuvaus name the report in them: the second ends the missing-record message, the third marks
    // a run-time error.
    RaporttiSuorita(pyyntö, kuvaus, [](Raporttiajo& ajo) {
        näkymä.vienninTyypit = ajo.vienninTyypit();
        // The request's own condition is appended straight after the entry-kind condition, so it
        // has to begin with " and", as in " viennin_tyyppi=0  and Vienti_euro>100000".
        auto rivit = ajo.kysely("select Yksilöinti as VientiYksilöinti, Vienti_euro from Vienti where" + näkymä.vienninTyypit
                                + ajo.toiminto("TulEhto") + " order by Yksilöinti");
        // Tested before any format or heading is made, so an empty result leaves no row and no
        // repeated heading behind.
        if (rivit->eof()) {
            VIESTI(QStringLiteral("Ei tulostettavia kokeilutietoja"));
            return;
        }
        // The order matters: this first, too wide format fixes the factor that the narrow one
        // below is scaled by.
        const QString leveä = ajo.muoto("|20000|>20000;");
        const QString kapea = ajo.muoto("|1000|>1000;");
        näkymä.muodot = {leveä, kapea};
        ajo.sarakeotsikko(kapea, "|Vienti|Euroa;", ajo.kokonaan());
        int lkm = 0;
        for (; !rivit->eof(); rivit->moveNext()) {
            const qint64 vienti = qint64(ArvoLukuna(Raporttiajo::sarake(*rivit, "VientiYksilöinti")));
            // When the entry is not found the body ends here, so neither this row nor the total is
            // printed.
            ajo.vientiHae(vienti);
            ajo.tulosta(kapea + "|" + QString::number(vienti) + "|" + KenttäArvo(Raporttiajo::sarake(*rivit, "Vienti_euro")).toString().trimmed() + ";");
            ++lkm;
            // Asked only after the row is printed and counted. A cancel set before the start
            // therefore still gives one row, and leaving the loop rather than the body keeps the
            // total, here 1.
            if (ajo.keskeytetty())
                break;
        }
        ajo.tulosta(kapea + "|Yhteensä|" + QString::number(lkm) + ";", true);
    });
}

class Raporttikehys : public test::Raporttitesti {
protected:
    void aineisto() override
    {
        yritys.lisääMyyntilasku(1, QDate(2011, 2, 1), 100);
        // With kind 0 on each entry, the default condition viennin_tyyppi=0 selects all of them.
        sql("update Vienti set Viennin_tyyppi=0");
        näkymä = {};
    }
    void TearDown() override
    {
        // The cancel flag is global, so a value left at -1 would cut short the reports of later
        // tests.
        OdotusKeskeytetty = 0;
        Raporttitesti::TearDown();
    }
    static QString kokonaan(const QString& ehto)
    {
        QString teksti = pyyntö("", ehto, "");
        ToimintopyyntöAseta(teksti, "Tulostus", "Kokonaan", "-1");
        return teksti;
    }
};

TEST_F(Raporttikehys, AnEmptyResultGivesItsMessageAloneAndClosesTheProgress)
{
    EXPECT_TRUE(tulosta(KokeiluTulosta, kokonaan(" and Vienti_euro>100000")).isEmpty());
    EXPECT_EQ(viestit(), QStringList{"Ei tulostettavia kokeilutietoja"});
    EXPECT_TRUE(ToistuvaOtsikkotaulukko.isEmpty());
    EXPECT_EQ(RunkoTila::OdotusAuki, 0);
}

TEST_F(Raporttikehys, OnlyAPrintOfItsOwnRepeatsItsHeading)
{
    tulosta(KokeiluTulosta, kokonaan(""));
    ASSERT_EQ(näkymä.muodot.size(), 2);
    EXPECT_EQ(toistuvaOtsikko, näkymä.muodot[1] + "|Vienti|Euroa;");
    // The qualified name is needed because the new variable already hides the inherited function
    // of the same name.
    QString pyyntö = Raporttitesti::pyyntö("", "", "");
    QString tyhjä = pyyntö;
    const QList<Tulosrivi> rivit = tulosta(KokeiluTulosta, pyyntö);
    // The heading, the three entries of the one invoice and the total. Here the heading is an
    // ordinary bold row, not a repeated one.
    ASSERT_EQ(rivit.size(), 1 + 3 + 1);
    EXPECT_EQ(rivit[0], (Tulosrivi{"Vienti|Euroa", true}));
    EXPECT_EQ(rivit[4], (Tulosrivi{"Yhteensä|3", true}));
    EXPECT_FALSE(rivit[1].lihava);
    EXPECT_EQ(pyyntö, tyhjä) << "the request is read, never written";
    EXPECT_TRUE(toistuvaOtsikko.isEmpty());
}

TEST_F(Raporttikehys, WithoutAChoiceOfEntriesOnlyThisYearsAreRead)
{
    QString pyyntö = Raporttitesti::pyyntö("", "", "");
    ToimintopyyntöAseta(pyyntö, "Tulostus", "VienninTyypit", " viennin_tyyppi in (0,1) ");
    tulosta(KokeiluTulosta, pyyntö);
    EXPECT_EQ(näkymä.vienninTyypit, " viennin_tyyppi=0 ");
    // Only with MitkäViennit set does the VienninTyypit condition given above take effect; until
    // then it is ignored.
    ToimintopyyntöAseta(pyyntö, "Tulostus", "MitkäViennit", " 3");
    tulosta(KokeiluTulosta, pyyntö);
    EXPECT_EQ(näkymä.vienninTyypit, " viennin_tyyppi in (0,1) ");
}

TEST_F(Raporttikehys, TheFirstFittingSetsTheFactorOfEveryLaterFormat)
{
    tulosta(KokeiluTulosta, pyyntö("", "", ""));
    ASSERT_EQ(näkymä.muodot.size(), 2);
    // Without its closing semicolon "|20000|>20000;" splits into an empty part, "20000" and
    // ">20000", hence three parts with the widths at 1 and 2.
    const QStringList leveä = näkymä.muodot[0].chopped(1).split('|');
    const QStringList kapea = näkymä.muodot[1].chopped(1).split('|');
    ASSERT_EQ(leveä.size(), 3);
    ASSERT_EQ(kapea.size(), 3);
    const double kerroin = leveä[1].toDouble() / 20000;
    EXPECT_LT(kerroin, 1);
    // The narrow format would fit as it is, yet it is scaled by the same factor.
    EXPECT_NEAR(kapea[1].toDouble(), 1000 * kerroin, 1);
    // The alignment mark survives the scaling, and equal widths stay equal after rounding.
    EXPECT_EQ(kapea[2], ">" + QString::number(kapea[1].toInt()));
}

TEST_F(Raporttikehys, AMissingRecordStopsWithoutTotalsAndACancelKeepsThem)
{
    auto ensimmäinen = yritys.rivit("select min(Yksilöinti), max(Yksilöinti) from Vienti");
    // Two of the three entries remain, so the cancelled run below, with its total of 1, differs
    // from a full one.
    sql(QStringLiteral("delete from Vienti where Yksilöinti=%1").arg(ensimmäinen[0][1].toLongLong()));
    // The deleted entry is still in the report's query when the report seeks it.
    QString pyyntö = Raporttitesti::pyyntö("", "", "");
    QList<Tulosrivi> rivit = tulosta(
        [](QString& p) {
            const Raportinkuvaus kuvaus{"Kokeilu", "kokeilun tulostuksessa", "Virhe kokeilun tulostuksessa"};
            RaporttiSuorita(p, kuvaus, [](Raporttiajo& ajo) {
                ajo.tulosta(ajo.muoto("|1000;") + "|alku;");
                // No entry has this number: the "alku" row stays and the bold total after it is
                // never reached.
                ajo.vientiHae(999999);
                ajo.tulosta(ajo.muoto("|1000;") + "|Yhteensä;", true);
            });
        },
        pyyntö);
    EXPECT_EQ(rivit.size(), 1);
    EXPECT_EQ(viestit(), QStringList{"Vientiä ei löydy kokeilun tulostuksessa"});
    EXPECT_EQ(RunkoTila::OdotusAuki, 0);

    OdotusKeskeytetty = -1;
    rivit = tulosta(KokeiluTulosta, pyyntö);
    ASSERT_EQ(rivit.size(), 1 + 1 + 1);
    EXPECT_EQ(rivit[2].solut, "Yhteensä|1");
}

TEST_F(Raporttikehys, ARunTimeErrorShowsTheReportsPlace)
{
    tulosta(
        [](QString& p) {
            RaporttiSuorita(p, {"Kokeilu", "kokeilun tulostuksessa", "Virhe kokeilun tulostuksessa"}, [](Raporttiajo& ajo) {
                auto rivit = ajo.kysely("select Eikenttää from Vienti");
                // The query does not select this column, so the body fails with a run-time error,
                // which must give exactly one message and still close the progress.
                Raporttiajo::sarake(*rivit, "Puuttuu");
            });
        },
        pyyntö("", "", ""));
    ASSERT_EQ(viestit().size(), 1);
    EXPECT_TRUE(viestit()[0].contains("Virhe kokeilun tulostuksessa")) << viestit()[0].toStdString();
    EXPECT_EQ(RunkoTila::OdotusAuki, 0);
}

}  // namespace
}  // namespace zelvo
