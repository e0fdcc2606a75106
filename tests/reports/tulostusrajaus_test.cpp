// The selection run: the window's answers as the report's request keys, and each column's value
// expression run over the accounts of the company.

#include "Tulrajausaineisto.h"

#include "database/tietokanta.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"
#include "platform/ui/FormRegistry.h"
#include "printing/tulostusrajaus.h"
#include "reports/KpTulRajausForm.h"
#include "reports/raporttikehys.h"
#include "reports/tulostusrajaussuoritus.h"

#include <QTimer>

namespace zelvo {
namespace {

// These four names are the section argument of arvo and ToimintopyyntöAseta. The first test also
// reads a section called "Tulostusvalinta", which is separate from Tulostusvalinnat, so the ending
// of the name decides which value comes back.
const QString Toiminto = QStringLiteral("Toiminto");
const QString Tulostus = QStringLiteral("Tulostus");
const QString Määritys = QStringLiteral("Tulostusmääritys");
const QString Valinnat = QStringLiteral("Tulostusvalinnat");

// A test types rows into the window's state, lets aja turn them into a request, and then either
// compares the request's texts or hands them to summat, which runs them against the test company.
// The text checks pin the SQL as written. The sums show that the database accepts it and picks the
// right entries.
class Tulostusrajaus : public test::Tulrajausaineisto {
protected:
    // The request after an accepted window whose period rows hold the texts.
    QString aja(const QStringList& rivit, const QString& tilit = QString())
    {
        // Rows past the end of the list keep whatever avaa() gave them, so a test that needs an
        // empty first row has to pass an empty text for it.
        KpTulRajausTila tila = avaa();
        for (int i = 0; i < rivit.size(); ++i)
            tila.aikavalintaArvotAseta(i, rivit[i]);
        // Assigned even when no accounts are given, so the default argument means an empty account
        // selection.
        tila.tilivalinta = tilit;
        // The results go into a copy of the state's parameters. The refusal tests depend on the
        // same arrangement when they compare the request with tila.RajausParametrit afterwards.
        QString pyyntö = tila.RajausParametrit;
        QString virheellinen;
        // An ASSERT cannot be used in a function that returns a value, so a refused row is
        // reported here with its text and the request is returned all the same.
        EXPECT_TRUE(TulostusrajausTulosKirjoita(pyyntö, tila, virheellinen)) << virheellinen.toStdString();
        return pyyntö;
    }
    // The columns' values per account, as a report's query over Tilit reads them: "tilinro=sum"
    // of every account with a value other than zero.
    QStringList summat(const QString& pyyntö, int sarake)
    {
        QString valinnat;
        // The columns before the wanted one are selected too, because a formula column refers to
        // them by their aliases: the expression of column 2 may read Summa0 and Summa1, which must
        // then exist in the same query.
        for (int i = 0; i <= sarake; ++i) {
            const QString lauseke = arvo(pyyntö, Määritys, QStringLiteral("SqlSaldovalinnat%1").arg(i));
            // A column without an expression is selected as null. That keeps the statement valid
            // and keeps column n at position n + 1, after Tilinro.
            valinnat += QStringLiteral(",%1 as Summa%2").arg(lauseke.isEmpty() ? QStringLiteral("null") : lauseke).arg(i);
        }
        // The expected lists are compared element by element, so the order of the accounts has to
        // be fixed.
        auto rivit = Tietokanta->openRecordset(QStringLiteral("Select Tilinro") + valinnat + QStringLiteral(" from Tilit order by Tilinro"));
        EXPECT_TRUE(rivit) << valinnat.toStdString();
        QStringList tulos;
        for (; rivit && !rivit->eof(); rivit->moveNext()) {
            const QVariant summa = rivit->value(sarake + 1).value_or(QVariant());
            // Zero is tested before the value is rounded to two decimals. A sum that misses zero
            // by less than half a cent is therefore listed as 0.00 and fails the comparison
            // instead of disappearing.
            if (!summa.isNull() && ArvoLukuna(summa) != 0)
                tulos << rivit->value(0)->toString() + u'=' + QString::number(ArvoLukuna(summa), 'f', 2);
        }
        return tulos;
    }
};

TEST_F(Tulostusrajaus, TheDefaultsGiveTheEntryKindsAndTheCorrelatedSumOfTheRange)
{
    KpTulRajausTila tila = avaa();
    tila.aikavalintaValitse(0, 0);  // Pvm-rajaus
    // The range that the choice fills in is the basis of the texts and sums below, so the test
    // stops here if it differs.
    ASSERT_EQ(tila.rivit[0].arvot, "Pvm 010111..150611");
    QString pyyntö = tila.RajausParametrit, virheellinen;
    ASSERT_TRUE(TulostusrajausTulosKirjoita(pyyntö, tila, virheellinen));

    // The values are compared with their spaces: the kind condition has one at both ends, and some
    // numbers have one in front while others have none.
    EXPECT_EQ(arvo(pyyntö, Tulostus, "VienninTyypit"), " Viennin_tyyppi = 0 ");
    EXPECT_EQ(arvo(pyyntö, Tulostus, "MitkäViennit"), " 1");
    EXPECT_EQ(arvo(pyyntö, Tulostus, "Tulostuslaite"), "0");
    EXPECT_EQ(arvo(pyyntö, Tulostus, "Tulostusvalinta"), " 0");
    EXPECT_EQ(arvo(pyyntö, Tulostus, "Otsikko"), "Pääkirja");
    EXPECT_EQ(arvo(pyyntö, Valinnat, "Aikavalintalkm"), " 1");
    EXPECT_EQ(arvo(pyyntö, Valinnat, "Aikavalintateksti0"), "Pvm 010111..150611 ");
    EXPECT_EQ(arvo(pyyntö, Valinnat, "YksiAikavalintakausi"), "-1");
    // The condition is read back from the request and used to build the expected expression below,
    // so the test does not repeat how a date is written in SQL.
    const QString ehto = arvo(pyyntö, Toiminto, "TulEhto0");
    EXPECT_TRUE(ehto.startsWith(" and (")) << ehto.toStdString();
    // The condition begins with " and", so it can follow the account link directly. The link names
    // tilit.tilinro of the outer query, which is what gives each account a sum of its own.
    EXPECT_EQ(arvo(pyyntö, Määritys, "SqlSaldovalinnat0"),
              "(select sum(Vienti.vienti_euro) from Vienti where  Viennin_tyyppi = 0  and Vienti.tilinro=tilit.tilinro " + ehto + ")");
    // The entries of 30.25 on 1910 and 4000 are missing because they fall after 15 June; the row
    // for the whole of June in the next test includes them.
    EXPECT_EQ(summat(pyyntö, 0), (QStringList{"1910=150.00", "3000=-150.00"}));
    // The single period makes the cumulative balance: the entries up to the period's end.
    EXPECT_FALSE(arvo(pyyntö, Valinnat, "AikavalintaaPienemmät0").isEmpty());
    // Only the beginning is compared. The nz around the sum matters for an account without
    // entries: a null sum would otherwise make the whole balance null, opening balance included.
    EXPECT_TRUE(arvo(pyyntö, Valinnat, "KumulatiivinenSaldo0").startsWith("Alkusaldo_euro+val(format(100*nz((select sum("));
    EXPECT_EQ(arvo(pyyntö, "Tulostusvalinta", "MkVaiEuro"), "1");
    EXPECT_EQ(arvo(pyyntö, "Tulostusvalinta", "EiLaskennallisetTilit"), "0");

    // Both entry kinds, and none: a run with no kind still sums the current year's entries.
    tila.ruutuAseta(Valintaruutu::Vientityypit1, 1);
    pyyntö = tila.RajausParametrit;
    ASSERT_TRUE(TulostusrajausTulosKirjoita(pyyntö, tila, virheellinen));
    // The two kinds are joined with "or" inside parentheses, since the account link and the date
    // condition follow with "and", which binds tighter.
    EXPECT_EQ(arvo(pyyntö, Tulostus, "VienninTyypit"), " ( Viennin_tyyppi = 0  or  Viennin_tyyppi = 1) ");
    // The number adds up the ticked boxes: 1 with the first alone, 3 with both and 0 with neither.
    EXPECT_EQ(arvo(pyyntö, Tulostus, "MitkäViennit"), " 3");
    tila.ruutuAseta(Valintaruutu::Vientityypit0, 0);
    tila.ruutuAseta(Valintaruutu::Vientityypit1, 0);
    pyyntö = tila.RajausParametrit;
    ASSERT_TRUE(TulostusrajausTulosKirjoita(pyyntö, tila, virheellinen));
    EXPECT_EQ(arvo(pyyntö, Tulostus, "VienninTyypit"), "");
    EXPECT_EQ(arvo(pyyntö, Tulostus, "MitkäViennit"), " 0");
    EXPECT_EQ(summat(pyyntö, 0), (QStringList{"1910=150.00", "3000=-150.00"}));
}

TEST_F(Tulostusrajaus, EachKindOfRowSumsItsEntriesToTheCent)
{
    // One case is the text of the first row with its parts separated by semicolons, the account
    // selection, and the accounts expected to have a sum.
    struct Tapaus {
        QString rivi, tilit;
        QStringList summat;
    };
    // The cases check one another. On 1910 the June debits of 50.00 and the credit of 30.25 give
    // the 19.75 of the plain June row, and the year's 119.75 is the 150.00 up to 15 June less the
    // same 30.25. Cost centre 200 holds 50.00 of the 150.00 that the range 100-200 finds on 3000.
    const QList<Tapaus> tapaukset{
        {"2011 Kesäkuu", "", {"1910=19.75", "3000=-50.00", "4000=30.25"}},
        {"2011 Kesäkuu;debet-summat", "", {"1910=50.00", "4000=30.25"}},
        {"kredit-summat;Pvm 010111..311211", "", {"1910=-30.25", "3000=-150.00"}},
        {"Pvm 010111..311211;kustannuspaikka 100-200", "", {"3000=-150.00"}},
        {"kustannuspaikka 200", "", {"3000=-50.00"}},
        {"vientiselitys o'brien", "", {"1910=-30.25", "4000=30.25"}},
        {"vientiselitys *bri?n", "", {"1910=-30.25", "4000=30.25"}},
        {"tositenumero 2", "", {"1910=50.00", "3000=-50.00"}},
        // The account selection reaches a row that begins with a dimension part.
        {"tositenumero 2", "3000", {"3000=-50.00"}},
        {"Pvm 010111..311211", "1910,4000", {"1910=119.75", "4000=30.25"}},
        {"Vuosisaldo_euro", "", {"1910=119.75", "3000=-150.00", "4000=30.25"}},
    };
    for (const Tapaus& t : tapaukset)
        EXPECT_EQ(summat(aja({t.rivi}, t.tilit), 0), t.summat) << t.rivi.toStdString() << " / " << t.tilit.toStdString();
    // None of these rows may bring up a message. A dimension value unknown to the company would,
    // as the next test shows.
    EXPECT_TRUE(viestit().isEmpty()) << viestit().join(" | ").toStdString();
}

TEST_F(Tulostusrajaus, TypedValuesBecomeLiteralsAndTheChecksTellOfMissingValues)
{
    // A description is searched for anywhere in the text, hence the asterisks on both sides, and
    // its quote is doubled to remain inside the literal.
    EXPECT_EQ(arvo(aja({"vientiselitys O'Brien"}), Toiminto, "TulEhto0"), " and Vienti.vientiselitys like '*O''Brien*'");
    EXPECT_EQ(arvo(aja({"tositenumero 2"}), Toiminto, "TulEhto0"), " and Vienti.tositenumero=2");
    // With the quotes doubled the whole typed text is one value to compare with, and the "or" in
    // it never becomes part of the condition.
    EXPECT_EQ(arvo(aja({"kustannuspaikka x' or 'a'='a"}), Toiminto, "TulEhto0"),
              " and Vienti.kustannuspaikka='x'' or ''a''=''a'");
    // The unknown cost centre is told to the user but does not stop the run: aja expects success,
    // and the condition was written.
    EXPECT_EQ(viestit(), QStringList{"kustannuspaikka on määrittelemätön tai sille ei ole syötetty arvoja"});

    KpTulRajausTila tila = avaa();
    // A voucher number is written without quotes, so text after the number refuses the row. It is
    // not cut down to 2.
    tila.aikavalintaArvotAseta(0, "tositenumero 2 or 1=1");
    QString pyyntö = tila.RajausParametrit, virheellinen;
    EXPECT_FALSE(TulostusrajausTulosKirjoita(pyyntö, tila, virheellinen));
    EXPECT_EQ(virheellinen, "tositenumero 2 or 1=1");
    // A refusal leaves nothing half written, so the caller can try again with the same request.
    EXPECT_EQ(pyyntö, tila.RajausParametrit);
}

TEST_F(Tulostusrajaus, ComparisonPeriodsAndColumnFormulasAreNullSafe)
{
    const QString vertailu = aja({"vertailukausi 01,02"});
    const QString alikysely = "(select euro_summa from Vertailusummat where Tilit.Tilinro=Vertailusummat.Tilinro and Vertailukausi='01')";
    // The subquery appears twice, as the test and as the value of iif. An account without a
    // comparison sum gives null, which counts as false and yields +0, so one missing period does
    // not turn the total into null.
    EXPECT_TRUE(arvo(vertailu, Määritys, "SqlSaldovalinnat0").startsWith("iif(" + alikysely + "," + alikysely + ",+0)+iif("));
    EXPECT_EQ(viestit(), QStringList{"Vertailukautta '02' ei ole tai sille ei ole syötetty arvoja"});
    // Period 02 has no sums and adds zero, so these are the figures of period 01 alone.
    EXPECT_EQ(summat(vertailu, 0), (QStringList{"1910=400.00", "3000=-500.00"}));

    const QString kaava = aja({"2011 Helmikuu", "2011 Kesäkuu", "Sarake1+Sarake2", "Sarake0-Sarake2"});
    // Columns are numbered from 1 in the typed formula and from 0 in the aliases, so
    // Sarake1+Sarake2 reads Summa0 and Summa1. Each is replaced by zero when null.
    EXPECT_EQ(arvo(kaava, Määritys, "SqlSaldovalinnat2"), "  iif(Summa0 is null,0,Summa0) +  iif(Summa1 is null,0,Summa1) ");
    EXPECT_EQ(arvo(kaava, Valinnat, "Aikavalintalkm"), " 4");
    EXPECT_EQ(arvo(kaava, Valinnat, "KumulatiivinenSaldo2"), "");
    // February has 100.00 on 1910 and June 19.75, together 119.75. Account 4000 has nothing in
    // February and would drop out of the sum without the null check.
    EXPECT_EQ(summat(kaava, 2), (QStringList{"1910=119.75", "3000=-150.00", "4000=30.25"}));
    // Sarake0 means the first column, just as Sarake1 does: on 1910 100.00 - 19.75 = 80.25, and on
    // 4000 0 - 30.25 = -30.25.
    EXPECT_EQ(summat(kaava, 3), (QStringList{"1910=80.25", "3000=-50.00", "4000=-30.25"}));
}

TEST_F(Tulostusrajaus, EmptyAndEndingPartsAndTheColumnCount)
{
    const QString tyhjä = aja({""});
    EXPECT_EQ(arvo(tyhjä, Toiminto, "TulEhto0"), "");
    EXPECT_EQ(arvo(tyhjä, Määritys, "SqlSaldovalinnat0"), "");
    // The word "ei" gives the column no sum, yet the account selection is still written as its
    // condition.
    const QString ei = aja({"ei"}, "1910");
    EXPECT_EQ(arvo(ei, Toiminto, "TulEhto0"), " and  (Vienti.Tilinro in ('1910'))");
    EXPECT_EQ(arvo(ei, Määritys, "SqlSaldovalinnat0"), "");

    // An empty middle part ends the column: what came before is its condition, nothing after.
    const QString päivät = arvo(aja({"Pvm 010111..150611"}), Toiminto, "TulEhto0");
    const QString kesken = aja({"Pvm 010111..150611;;kustannuspaikka 100"});
    EXPECT_EQ(arvo(kesken, Toiminto, "TulEhto0"), päivät);
    // The date part alone would give a sum. The empty part after it takes the expression away and
    // leaves only the condition.
    EXPECT_EQ(arvo(kesken, Määritys, "SqlSaldovalinnat0"), "");

    const QStringList kuusi{"2011 Helmikuu", "2011 Kesäkuu", "Pvm 010111..311211", "tositenumero 1", "tositenumero 2", "tositenumero 3"};
    EXPECT_EQ(arvo(aja(kuusi), Valinnat, "Aikavalintalkm"), " 6");
    KpTulRajausTila tila = avaa();
    for (int i = 0; i < kuusi.size(); ++i)
        tila.aikavalintaArvotAseta(i, kuusi[i]);
    // The count stops at the first row out of use. Rows 4 and 5 are still filled in, but the
    // result is 3 columns, not 5.
    tila.rivit[3].arvotKäytössä = false;
    QString pyyntö = tila.RajausParametrit, virheellinen;
    ASSERT_TRUE(TulostusrajausTulosKirjoita(pyyntö, tila, virheellinen));
    EXPECT_EQ(arvo(pyyntö, Valinnat, "Aikavalintalkm"), " 3");
    EXPECT_EQ(arvo(pyyntö, Määritys, "SqlSaldovalinnat3"), "");
}

TEST_F(Tulostusrajaus, PresetConditionsReplaceThePeriodRows)
{
    KpTulRajausTila tila = avaa();
    tila.aikavalintaArvotAseta(0, "2011 Kesäkuu");
    QString pyyntö = tila.RajausParametrit, virheellinen;
    // A caller that has its own conditions puts them in the request beforehand, one key per
    // column, and sets the number of columns itself.
    ToimintopyyntöAseta(pyyntö, Tulostus, "EhdotonTulEhto0", " and Vienti.Tilinro='1910'");
    ToimintopyyntöAseta(pyyntö, Tulostus, "EhdotonTulEhto1", " and Vienti.Tilinro='3000'");
    ToimintopyyntöAseta(pyyntö, Valinnat, "Aikavalintalkm", "2");
    ASSERT_TRUE(TulostusrajausTulosKirjoita(pyyntö, tila, virheellinen));
    EXPECT_EQ(arvo(pyyntö, Toiminto, "TulEhto1"), " and Vienti.Tilinro='3000'");
    // The preset text is passed on as it is, with no select sum built around it.
    EXPECT_EQ(arvo(pyyntö, Määritys, "SqlSaldovalinnat0"), " and Vienti.Tilinro='1910'");
    EXPECT_EQ(arvo(pyyntö, Valinnat, "Aikavalintalkm"), " 2");
    // The June row typed above leaves no trace, not even its heading text.
    EXPECT_EQ(arvo(pyyntö, Valinnat, "Aikavalintateksti0"), "");
}

TEST_F(Tulostusrajaus, EarlierYearsNameOnlyTheirOwnTables)
{
    // The tables of a closed year carry its last day as a suffix. These copies hold the entries of
    // 2011, which is why date conditions for 2011 find rows in them.
    sql("Select * into Tilit_20101231 from Tilit");
    // Only the copy gets this balance, so a result of 12.50 shows that the closed year's table was
    // read and not Tilit.
    sql("update Tilit_20101231 set Alkusaldo_euro=12.5 where Tilinro='1910'");
    sql("Select * into Vienti_20101231 from Vienti");
    const QString saldo = aja({"Tilit_20101231_Alkusaldo_euro"});
    EXPECT_EQ(arvo(saldo, Määritys, "SqlSaldovalinnat0"),
              "(select Alkusaldo_euro from [Tilit_20101231] where tilit.tilinro=[Tilit_20101231].Tilinro)");
    EXPECT_EQ(summat(saldo, 0), QStringList{"1910=12.50"});

    const QString viennit = aja({"Pvm 010111<150611;kredit-summat (vienti_20101231)"});
    // Account 1910 is missing because its only credit, 30.25, is dated after 15 June.
    EXPECT_EQ(summat(viennit, 0), QStringList{"3000=-150.00"});
    EXPECT_EQ(arvo(viennit, Määritys, "EdVuosienTaulunLoppuosa0"), "_20101231");
    // The table name was typed in lower case and comes out as the table is named. The entries are
    // linked to the accounts of the same closed year, not to the current Tilit.
    EXPECT_TRUE(arvo(viennit, Määritys, "SqlSaldovalinnatAikaisemmanVuodenViennit0")
                    .startsWith("Select * from [Vienti_20101231] where  [Vienti_20101231].Viennin_tyyppi = 0  and "
                                "[Vienti_20101231].tilinro=[Tilit_20101231].tilinro "));

    // A month picked from a closed year's list holds that month only, in the sums and in the
    // journal's condition, as the same month of the current year does.
    const QString kuukausi = aja({"2011 Kesäkuu (Vienti_20101231)"});
    EXPECT_EQ(summat(kuukausi, 0), (QStringList{"1910=19.75", "3000=-50.00", "4000=30.25"}));
    EXPECT_TRUE(arvo(kuukausi, Toiminto, "TulEhto0").contains("Vienti_20101231.pvm", Qt::CaseInsensitive))
        << arvo(kuukausi, Toiminto, "TulEhto0").toStdString();

    // In order: a suffix that is not a full date, a year whose tables do not exist, a field that
    // is not accepted although its table exists, a pattern character in the suffix, and further
    // SQL after the table name.
    for (const QString rivi : {"Tilit_2010_Alkusaldo_euro", "Tilit_20091231_Alkusaldo_euro", "Tilit_20101231_Tilin_nimi",
                               "Tilit_2010123*_Alkusaldo_euro", "2011 Kesäkuu (Vienti_20101231 where 1=1)"}) {
        KpTulRajausTila tila = avaa();
        tila.aikavalintaArvotAseta(0, rivi);
        QString pyyntö = tila.RajausParametrit, virheellinen;
        EXPECT_FALSE(TulostusrajausTulosKirjoita(pyyntö, tila, virheellinen)) << rivi.toStdString();
        EXPECT_EQ(pyyntö, tila.RajausParametrit);
    }
}

TEST_F(Tulostusrajaus, AnImpossibleDateStopsTheRunInsteadOfSummingTheWholeYear)
{
    // The second row starts with a valid month, so a bad date has to stop the run even when
    // another part of the row is usable.
    for (const QString rivi : {"Pvm 010211..300211", "2011 Kesäkuu;Pvm 310611"}) {
        SCOPED_TRACE(rivi.toStdString());
        KpTulRajausTila tila = avaa();
        tila.aikavalintaArvotAseta(0, rivi);
        QString pyyntö = tila.RajausParametrit, virheellinen;
        // The messages are counted on each round, so those of the previous row have to go first.
        ui.shown.clear();
        EXPECT_FALSE(TulostusrajausTulosKirjoita(pyyntö, tila, virheellinen));
        // The refused part is returned, not the whole row: "Pvm 310611" for the second text. The
        // first text has no semicolon, so there it is the row itself.
        EXPECT_EQ(virheellinen, rivi.split(u';').last());
        EXPECT_EQ(pyyntö, tila.RajausParametrit);
        EXPECT_EQ(viestit().filter(QStringLiteral("Virheellinen pvm-ehto")).size(), 1);
    }
}

// ---------------------------------------------------------------- the run with its window

TEST_F(Tulostusrajaus, APartThatCannotBeUsedKeepsTheWindowOpenAndTheRequestUnchanged)
{
    auto& ikkuna = ui::forms().instance<KpTulRajausForm>();
    // The message count is what ties this condition to the refused Ok; the window being loaded and
    // visible says nothing about whether Ok has been pressed.
    const auto näytetäänUudelleen = [&] {
        return RajausruudunTila == 1 && ikkuna.isLoaded() && ikkuna.Visible()
               && viestit().filter(QStringLiteral("Virheellinen valinta")).size() == 1;
    };
    // Shows afterwards that the inner callback ran, since its expectations would otherwise be
    // skipped without a sound.
    bool korjattu = false;
    // Queued before the run starts, because TulostusrajausSuorita returns only when the window has
    // been accepted or cancelled. The typing has to happen inside that call.
    QTimer::singleShot(0, [&] {
        ikkuna.control("AikavalintaArvot", 0)->setText("Tilit_19991231_Alkusaldo_euro");
        // Set up before Ok is clicked, so that the correction is already waiting when the refusal
        // comes.
        kun(näytetäänUudelleen, [&] {
            korjattu = true;
            EXPECT_TRUE(ikkuna.control("Ok")->Enabled());
            ikkuna.control("AikavalintaArvot", 0)->setText("2011 Kesäkuu");
            ikkuna.control("Ok")->Click();
        });
        ikkuna.control("Ok")->Click();
    });
    // The local variable hides the fixture's method of the same name, hence this->.
    QString pyyntö = this->pyyntö();
    TulostusrajausSuorita(pyyntö);
    EXPECT_TRUE(korjattu);
    EXPECT_EQ(viestit().count("Virheellinen valinta: Tilit_19991231_Alkusaldo_euro"), 1) << viestit().join(" | ").toStdString();
    // The value is 2 after an accepted window and 3 after a cancelled one, as the second run
    // shows.
    EXPECT_EQ(arvo(pyyntö, Tulostus, "TulrajausSuoritettu"), " 2");
    EXPECT_EQ(arvo(pyyntö, Valinnat, "Aikavalintateksti0"), "2011 Kesäkuu ");
    EXPECT_FALSE(ikkuna.isLoaded());

    // The second run counts its own messages.
    ui.shown.clear();
    QTimer::singleShot(0, [&] {
        ikkuna.control("AikavalintaArvot", 0)->setText("Tilit_x");
        kun(näytetäänUudelleen, [&] { ikkuna.control("Peruutus")->Click(); });
        ikkuna.control("Ok")->Click();
    });
    QString peruttu = this->pyyntö();
    TulostusrajausSuorita(peruttu);
    EXPECT_EQ(arvo(peruttu, Tulostus, "TulrajausSuoritettu"), " 3");
    EXPECT_EQ(arvo(peruttu, Tulostus, "Keskeytetty"), "-1");
    // Cancelling after a refusal writes neither conditions nor the output device, only the marks
    // of the interrupted run.
    EXPECT_EQ(arvo(peruttu, Toiminto, "TulEhto0"), "");
    EXPECT_EQ(arvo(peruttu, Tulostus, "Tulostuslaite"), "");
}

TEST_F(Tulostusrajaus, APatternOrAComparisonInTheAccountRowIsToldAndTheCorrectedRowSums)
{
    // By hand: the entries of 2011 on 1910 come to 119,75.
    auto& ikkuna = ui::forms().instance<KpTulRajausForm>();
    for (const QString tilit : {"19*", "=6810"}) {
        SCOPED_TRACE(tilit.toStdString());
        // Needed on each round: the condition below waits for exactly one refusal, and one left
        // from the previous round would make it two.
        ui.shown.clear();
        const auto näytetäänUudelleen = [&] {
            return RajausruudunTila == 1 && ikkuna.isLoaded() && ikkuna.Visible()
                   && viestit().filter(QStringLiteral("Virheellinen valinta")).size() == 1;
        };
        bool korjattu = false;
        QTimer::singleShot(0, [&] {
            ikkuna.control("AikavalintaArvot", 0)->setText("Pvm 010111..311211");
            ASSERT_TRUE(ikkuna.control("TilivalintaArvot", 0)->Visible());
            ikkuna.control("TilivalintaArvot", 0)->setText(tilit);
            kun(näytetäänUudelleen, [&] {
                korjattu = true;
                ikkuna.control("TilivalintaArvot", 0)->setText("1910");
                ikkuna.control("Ok")->Click();
            });
            ikkuna.control("Ok")->Click();
        });
        QString pyyntö = this->pyyntö();
        TulostusrajausSuorita(pyyntö);
        EXPECT_TRUE(korjattu);
        // Only the refusals are compared, so other messages of the run do not matter. The text
        // names the typed selection and tells which forms are accepted.
        EXPECT_EQ(viestit().filter(QStringLiteral("Virheellinen valinta")),
                  QStringList{"Virheellinen valinta: " + tilit +
                              " (tilit annetaan numeroina, väleinä ja luetteloina, esimerkiksi 1900-1999,2939)"});
        EXPECT_EQ(arvo(pyyntö, Valinnat, "Tilivalintateksti"), "1910");
        // The total is the 150.00 entered by 15 June less the later credit of 30.25. Account 3000
        // stays out because of the corrected selection.
        EXPECT_EQ(summat(pyyntö, 0), QStringList{"1910=119.75"});
    }
}

}  // namespace
}  // namespace zelvo
