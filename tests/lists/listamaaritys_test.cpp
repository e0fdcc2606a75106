/*
 * Checks how a list definition file becomes a Listamääritys and then a Kenttätaulukko. Each test
 * writes its file with kirjoita, reads it with ListamääritysLue and, where fields matter, passes
 * the result to KenttätaulukkoRakenna; lue does all three for files that must succeed. The table
 * cases compare the parsed state and expect no message, while the later tests call the steps one
 * by one to see messages, refusals and run-time errors. The outcome also depends on globals such
 * as the currencies in use and the default field options, so a test sets those before it reads.
 */
#include "ListaTesti.h"

#include "lists/listamaaritys.h"
#include "lists/listankentat.h"
#include "lists/listavirhe.h"

#include "core/optiolista.h"
#include "database/kenttamaaritykset.h"
#include "database/parametrivarasto.h"
#include "forms/selausnappaimet_pyynto.h"

#include <QFile>

namespace zelvo::test {

namespace {

// Holds the results of both steps together, because a case may check the definition, the field
// table or both.
struct Luettu {
    Listamääritys määritys;
    Kenttätaulukko kentät;
};

// One file and its check. The check is a function and not a list of expected values, since each
// case looks at different members.
struct LukuTapaus {
    const char* nimi;
    QStringList rivit;
    std::function<void(const Luettu&)> tarkista;
};

QStringList lausekkeet(const Kenttätaulukko& taulukko)
{
    QStringList tulos;
    for (const ListanKenttä& kenttä : taulukko.kentät)
        tulos << kenttä.lauseke;
    return tulos;
}

// Makes a field line of any length for the limit tests. With 2 and ";GrafRyhmä=1" it gives
// "TULOSTUSKENTÄT=K1;GrafRyhmä=1,K2;GrafRyhmä=1".
QString kenttäluettelo(int lukumäärä, const QString& optiot = QString())
{
    QStringList kentät;
    for (int i = 1; i <= lukumäärä; ++i)
        kentät << QStringLiteral("K%1").arg(i) + optiot;
    return QStringLiteral("TULOSTUSKENTÄT=") + kentät.join(QLatin1Char(','));
}

// GoogleTest uses this to print a case in its messages; without it the parameter would be shown as
// raw bytes.
std::ostream& operator<<(std::ostream& os, const LukuTapaus& tapaus) { return os << tapaus.nimi; }

}  // namespace

// Serves both the table cases and, under the alias ReaderMessageTest, plain TEST_F tests. The
// latter have no parameter, so they must not call GetParam.
class ReaderTest : public ListaTesti, public ::testing::WithParamInterface<LukuTapaus> {
protected:
    // Uses EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that
    // returns a value. After a failure the caller still gets the partly filled result.
    Luettu lue(const QStringList& rivit)
    {
        kirjoita(QStringLiteral("Testi.Lis"), rivit);
        Luettu luettu;
        QString pyyntö;
        EXPECT_EQ(ListamääritysLue(QStringLiteral("Testi.Lis"), pyyntö, luettu.määritys), MääritysLuettu::Valmis);
        EXPECT_TRUE(KenttätaulukkoRakenna(luettu.määritys, luettu.kentät));
        return luettu;
    }
};

TEST_P(ReaderTest, ParsedStateAndFieldTable)
{
    // Puts the mark in use, so that the case with both currency variants sees its TULOSTUSKENTÄTMK
    // line too.
    MkKäytössä = -1;
    // PrintKindLastLineWins names this form file, and a form file that is not found makes the
    // field table fail.
    kirjoita(QStringLiteral("Kirje.txt"), {QStringLiteral("Hyvä <Nimi>")});
    // Defaults for one field, kept under its upper-case name without a table. The case with
    // Tilit.Tilinro shows that they are found for a qualified field as well.
    KenttäOletusAvaimet[0] = QStringLiteral("TILINRO");
    KenttäOletusMääritykset[0] = QStringLiteral("Pituus=6;Kohdistus=\"<\"");
    const Luettu luettu = lue(GetParam().rivit);
    GetParam().tarkista(luettu);
    // Holds for every case: a definition that gives the right values but also shows a message
    // fails here.
    EXPECT_TRUE(ui.shown.isEmpty()) << ui.lastText().toStdString();
}

// In the first case the apostrophe inside the quotes belongs to the title, and the one after the
// closing quote starts a comment, so the quoted "x" is not read. Further down, the chart heading
// columns 1 and 6 are cut to 1 and 3, three columns at most.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReaderTest,
    ::testing::Values(
        LukuTapaus{"QuotedTitleKeepsItsApostrophe",
                   {QStringLiteral("OTSIKKO=\"Matin 'lista\" ' kommentti \"x\"")},
                   [](const Luettu& l) { EXPECT_EQ(l.määritys.otsikko, QStringLiteral("Matin 'lista")); }},
        LukuTapaus{"LowerCaseKeyWithBlanks",
                   {QStringLiteral("  tulostuslaji = 3"), QStringLiteral(" taulu =\"Tilit\"")},
                   [](const Luettu& l) {
                       EXPECT_EQ(l.määritys.tulostuslaji, 3);
                       EXPECT_EQ(l.määritys.taulu, QStringLiteral("Tilit"));
                   }},
        LukuTapaus{"IifIsNotEvaluated",
                   {QStringLiteral("TULOSTUSEHTO= iif(1=1,\"a\",\"b\")"), QStringLiteral("TULOSTUSLAITE=iif(1,2,3)")},
                   [](const Luettu& l) {
                       // The text after "=" is kept as written, its leading blank too, which is
                       // why two blanks follow "where". The quotes inside the expression also
                       // stay.
                       EXPECT_EQ(l.määritys.tulostusehto, QStringLiteral(" where  iif(1=1,\"a\",\"b\")"));
                       // A number key does not work out an expression either: the text iif(1,2,3)
                       // counts as 0.
                       EXPECT_EQ(l.määritys.tulostuslaite, 0);
                   }},
        LukuTapaus{"FieldLinesAppendAndBothCurrenciesCount",
                   {QStringLiteral("TULOSTUSKENTÄT=Tilinro,Nimi"), QStringLiteral("TULOSTUSKENTÄTMK=Saldo_mk"),
                    QStringLiteral("TULOSTUSKENTÄTEURO=\"Saldo_euro,NytPvm\"")},
                   [](const Luettu& l) {
                       // The three field lines join into one list in file order, quoted or not.
                       // NytPvm is turned into Date() here as well as in the condition.
                       EXPECT_EQ(lausekkeet(l.kentät),
                                 (QStringList{"Tilinro", "Nimi", "Saldo_mk", "Saldo_euro", "Date()"}));
                       EXPECT_EQ(l.kentät.valintalista, QStringLiteral("Tilinro,Nimi,Saldo_mk,Saldo_euro,Date()"));
                   }},
        LukuTapaus{"PresenceKeysIgnoreTheirValue",
                   {QStringLiteral("EIKYSYTÄKENTTIÄ=0"), QStringLiteral("EISIIRTOAWORDIIN")},
                   [](const Luettu& l) {
                       // The key alone switches the setting on, so "=0" does not turn it off.
                       EXPECT_TRUE(l.määritys.eiKysytäKenttiä);
                       EXPECT_TRUE(l.määritys.eiSiirtoaWordiin);
                       EXPECT_FALSE(l.määritys.eiSiirtoaExceliin);
                   }},
        LukuTapaus{"PrintKindLastLineWins",
                   {QStringLiteral("TULOSTUSLAJI=3"), QStringLiteral("LOMAKETIEDOSTO=\"Kirje.txt\""),
                    QStringLiteral("TULOSTUSLAJI=2")},
                   [](const Luettu& l) { EXPECT_EQ(l.määritys.tulostuslaji, 2); }},
        LukuTapaus{"OrderAndConditionAreRewritten",
                   {QStringLiteral("JÄRJESTYS=\"Tilinro LaskevaJärjestys,Nimi\""),
                    QStringLiteral("TULOSTUSEHTO=\"Pvm<=NytPvm ja Tyyppi=1 TAI Tyyppi=2\""),
                    QStringLiteral("RYHMÄT=\"Tilinro\"")},
                   [](const Luettu& l) {
                       // LaskevaJärjestys is replaced by DESC with a blank on both sides, so the
                       // blank already in the file makes two before it.
                       EXPECT_EQ(l.määritys.järjestys, QStringLiteral(" order by Tilinro  DESC ,Nimi"));
                       // The first order field is kept without its direction word.
                       EXPECT_EQ(l.määritys.ensimmäinenJärjestyskenttä, QStringLiteral("Tilinro"));
                       // The Finnish words become SQL whatever their case: "ja" gives AND, "TAI"
                       // gives OR, and NytPvm gives Date().
                       EXPECT_EQ(l.määritys.tulostusehto,
                                 QStringLiteral(" where Pvm<=Date() AND Tyyppi=1 OR Tyyppi=2"));
                       EXPECT_EQ(l.määritys.ryhmät, QStringLiteral(" group by Tilinro"));
                   }},
        LukuTapaus{"QualifiedFieldIsAliasedTotalledAndTakesItsDefaults",
                   {QStringLiteral("TULOSTUSKENTÄT=Tilit.Tilinro;Otsikko=\"Tili\";YhtSumma=1,Nimi;Otsikko=\"[Nimi]\"")},
                   [](const Luettu& l) {
                       ASSERT_EQ(l.kentät.kentät.size(), 2);
                       // The title Tili becomes the alias of the qualified field, while Nimi,
                       // whose title "[Nimi]" is its own name in brackets, gets none.
                       EXPECT_EQ(l.kentät.valintalista, QStringLiteral("Tilit.Tilinro as [Tili],Nimi"));
                       EXPECT_EQ(l.kentät.kentät[0].summaliput, YhteissummaLippu);
                       EXPECT_EQ(l.kentät.summakenttiä, 1);
                       // The defaults are added after the field's own options, which keep their
                       // order.
                       EXPECT_EQ(l.kentät.kentät[0].optiot,
                                 QStringLiteral("Otsikko=\"Tili\";YhtSumma=1;Pituus=6;Kohdistus=\"<\""));
                       // The global ListanKentät counts from 1, while kentät counts from 0: both
                       // lines speak of the first field.
                       EXPECT_EQ(ListanKentät[1], QStringLiteral("Tilit.Tilinro"));
                   }},
        LukuTapaus{"ParameterTextKeyField",
                   {QStringLiteral("TULOSTUSKENTÄT=Parametrit[Tulostus:YrityksenNimi]")},
                   [](const Luettu& l) {
                       // The bracketed key is taken out of the expression and kept whole in
                       // ValitaanOsa. Its part after the colon becomes the title, and from there
                       // the alias in the select list.
                       ASSERT_EQ(l.kentät.kentät.size(), 1);
                       const ListanKenttä& k = l.kentät.kentät[0];
                       EXPECT_EQ(k.lauseke, QStringLiteral("Parametrit"));
                       EXPECT_EQ(OptioArvo(QStringLiteral("Otsikko"), k.optiot), QStringLiteral("YrityksenNimi"));
                       EXPECT_EQ(OptioArvo(QStringLiteral("Pituus"), k.optiot), QStringLiteral("25"));
                       EXPECT_EQ(OptioArvo(QStringLiteral("EiRajausKysymystä"), k.optiot), QStringLiteral("-1"));
                       EXPECT_EQ(OptioArvo(QStringLiteral("ValitaanOsa"), k.optiot),
                                 QStringLiteral("Tulostus:YrityksenNimi"));
                       EXPECT_EQ(l.kentät.valintalista, QStringLiteral("Parametrit as [YrityksenNimi]"));
                   }},
        LukuTapaus{"SelectionOnlyAndQuestionFieldsStayOutOfTheSelect",
                   {QStringLiteral("TULOSTUSKENTÄT=Pvm;Rajauskenttä=1,KYSYMYS;Otsikko=\"Avoimet\",Summa;GrafRyhmä=1")},
                   [](const Luettu& l) {
                       // Pvm only limits the rows, so it is missing from the select list but stays
                       // in aliaksellinen. KYSYMYS is in neither.
                       EXPECT_EQ(l.kentät.valintalista, QStringLiteral("Summa"));
                       EXPECT_EQ(l.kentät.aliaksellinen, QStringLiteral("Pvm,Summa"));
                       ASSERT_EQ(l.kentät.kaavioryhmät.size(), 1);
                       // Summa is the third field of the line but the first one selected, and its
                       // column is 1. Of the two fields before it, one is counted in
                       // rajauskenttiäEnnen.
                       EXPECT_EQ(l.kentät.kaavioryhmät[0].sarake, 1);
                       EXPECT_EQ(l.kentät.kaavioryhmät[0].rajauskenttiäEnnen, 1);
                   }},
        LukuTapaus{"ChartHeadingColumnsAreCut",
                   {QStringLiteral("GRAFIIKANOTSIKKOSARAKE=1"), QStringLiteral("GRAFIIKANOTSIKKOVIKASARAKE=6")},
                   [](const Luettu& l) { EXPECT_EQ(l.määritys.grafiikanOtsikkoVikasarake, 3); }},
        LukuTapaus{"ChartLastColumnDefaultsToTheFirst",
                   {QStringLiteral("GRAFIIKANOTSIKKOSARAKE=2")},
                   [](const Luettu& l) { EXPECT_EQ(l.määritys.grafiikanOtsikkoVikasarake, 2); }},
        LukuTapaus{"EleventhChartGroupIsDropped",
                   {kenttäluettelo(11, QStringLiteral(";GrafRyhmä=1"))},
                   [](const Luettu& l) {
                       // Eleven fields are marked; the one over the limit is dropped without an
                       // error, unlike a field too many in the list itself.
                       EXPECT_EQ(l.kentät.kaavioryhmät.size(), KaavioryhmiäEnintään);
                       EXPECT_FALSE(l.kentät.eiKaavioryhmiä);
                   }},
        LukuTapaus{"StatisticsBounds",
                   {QStringLiteral("TULOSTUSKENTÄT=Nimi,Saldo;Tilasto=\"0/100/1000\";Tilastokenttä=\"Tilinro\"")},
                   [](const Luettu& l) {
                       // Counted from 1: Saldo, the second field, carries the bounds.
                       EXPECT_EQ(l.kentät.tilastokenttä, 2);
                       EXPECT_EQ(l.kentät.tilastokentänNimi, QStringLiteral("Tilinro"));
                       // "0/100/1000" is split at the slashes into three classes, and the last one
                       // has the bound 1000.
                       ASSERT_EQ(l.kentät.tilastoluokat.size(), 3);
                       EXPECT_EQ(l.kentät.tilastoluokat[2].raja, 1000);
                   }},
        LukuTapaus{"BracketsKeepCommasWhenAsked",
                   {QStringLiteral("KenttäkäsittelyssäHuomioidaanSulutYm"),
                    QStringLiteral("TULOSTUSKENTÄT=iif(Saldo>0,Saldo,0);Otsikko=\"Plus\",Nimi")},
                   [](const Luettu& l) {
                       // With the key KenttäkäsittelyssäHuomioidaanSulutYm the commas inside the
                       // brackets do not split the field, so two fields come out and not four.
                       EXPECT_EQ(lausekkeet(l.kentät), (QStringList{"iif(Saldo>0,Saldo,0)", "Nimi"}));
                   }}),
    [](const ::testing::TestParamInfo<LukuTapaus>& info) { return std::string(info.param.nimi); });

using ReaderMessageTest = ReaderTest;

// Both the first and the last line hold a key that could be reported, but only the one before
// TULRAJAUSFORMI is shown. An unknown key does not stop the reading.
TEST_F(ReaderMessageTest, UnknownKeyIsShownOnlyBeforeTheSelectionWindowKey)
{
    kirjoita(QStringLiteral("Testi.Lis"), {QStringLiteral("TUNTEMATON=1"), QStringLiteral("TULRAJAUSFORMI=\"Oma\""),
                                           QStringLiteral("maxsaldovalintalkm=1")});
    Listamääritys määritys;
    QString pyyntö;
    EXPECT_EQ(ListamääritysLue(QStringLiteral("Testi.Lis"), pyyntö, määritys), MääritysLuettu::Valmis);
    EXPECT_EQ(näytetyt(), QStringList{QStringLiteral("Virheellinen listamääritys:\r\nTUNTEMATON=1")});
    EXPECT_EQ(määritys.tulRajausformi, QStringLiteral("Oma"));
}

TEST_F(ReaderMessageTest, DosLettersAreConverted)
{
    // 0x84 and 0x94 are "ä" and "ö" of the DOS code page; Windows-1252 reads them as „ and ”.
    QFile tiedosto(kansio.filePath(QStringLiteral("Dos.Lis")));
    ASSERT_TRUE(tiedosto.open(QIODevice::WriteOnly));
    // Written as raw bytes, so that the file really holds the DOS codes. The second line is an
    // unknown key, whose message shows that keys are converted as well as values.
    tiedosto.write("OTSIKKO=\"P\x84iv\x84kirja\"\r\nV\x84\x84R\x94=1\r\n");
    tiedosto.close();
    Listamääritys määritys;
    QString pyyntö;
    ListamääritysLue(QStringLiteral("Dos.Lis"), pyyntö, määritys);
    EXPECT_EQ(määritys.otsikko, QStringLiteral("Päiväkirja"));
    ASSERT_EQ(ui.shown.size(), 1);
    EXPECT_EQ(ui.shown[0].text, QStringLiteral("Virheellinen listamääritys:\r\nVääRö=1"));
    // Reading also leaves the name of the file in the global TulostusTiedostoParametrit.
    EXPECT_EQ(ToimintopyyntöArvo(TulostusTiedostoParametrit, QStringLiteral("Tiedosto"), QStringLiteral("Nimi")),
              QStringLiteral("Dos.Lis"));
}

TEST_F(ReaderMessageTest, ApplicationValuesAreAskedAndARefusalEndsTheFile)
{
    // Plays the application: it answers one request by putting the field list into pyyntö and
    // returning -1, and refuses the others with 0.
    vastaa = [](QString& pyyntö) -> int16_t {
        if (ToimintopyyntöArvo(pyyntö, QStringLiteral("Toiminto"), QStringLiteral("Perustoiminto")) !=
            QStringLiteral("TILIKENTÄT"))
            return 0;
        ToimintopyyntöAseta(pyyntö, QStringLiteral("Sovelluksesta"), QStringLiteral("TulostuksenPaluuarvo"),
                            QStringLiteral("Tilinro,Nimi"));
        return -1;
    };
    kirjoita(QStringLiteral("Kysyy.Lis"), {QStringLiteral("TULOSTUSKENTÄT=sovelluksesta:TILIKENTÄT")});
    Luettu luettu = lue({QStringLiteral("TULOSTUSKENTÄT=\"sovelluksesta:TILIKENTÄT\"")});
    // The answer "Tilinro,Nimi" is split into fields just like a text written in the file.
    EXPECT_EQ(lausekkeet(luettu.kentät), (QStringList{"Tilinro", "Nimi"}));

    kirjoita(QStringLiteral("Hylätty.Lis"),
             {QStringLiteral("TULOSTUSKENTÄT=\"sovelluksesta:TUNTEMATON\""), QStringLiteral("OTSIKKO=\"Ei luettu\"")});
    Listamääritys määritys;
    QString pyyntö;
    // A refusal ends the reading at that line with one message, so the title on the next line is
    // never taken.
    EXPECT_EQ(ListamääritysLue(QStringLiteral("Hylätty.Lis"), pyyntö, määritys), MääritysLuettu::Keskeytetty);
    EXPECT_EQ(näytetyt(), QStringList{QStringLiteral("Virhe tulostuskenttien noudossa")});
    EXPECT_TRUE(määritys.otsikko.isEmpty());
}

TEST_F(ReaderMessageTest, EmptyFileAndThirtyFirstFieldAreRunTimeErrors)
{
    kirjoita(QStringLiteral("Tyhjä.Lis"), {});
    Listamääritys määritys;
    QString pyyntö;
    // Written out instead of EXPECT_THROW, because the number of the error is checked too.
    try {
        ListamääritysLue(QStringLiteral("Tyhjä.Lis"), pyyntö, määritys);
        ADD_FAILURE() << "an empty file reads past its end";
    } catch (const ListaAjonVirhe& virhe) {
        EXPECT_EQ(virhe.numero, TiedostonLoppuVirhe);
    }

    // The limit belongs to the field table and not to the reader: a file with 31 fields is read
    // without trouble, and only the build throws.
    kirjoita(QStringLiteral("Pitkä.Lis"), {kenttäluettelo(31)});
    ASSERT_EQ(ListamääritysLue(QStringLiteral("Pitkä.Lis"), pyyntö, määritys), MääritysLuettu::Valmis);
    Kenttätaulukko kentät;
    EXPECT_THROW(KenttätaulukkoRakenna(määritys, kentät), ListaAjonVirhe);

    // A definition of its own, so that nothing from the 31 fields counts here. The table kentät is
    // the one the failed build used, and it must still end up with exactly 30 fields.
    Listamääritys kolmekymmentä;
    kirjoita(QStringLiteral("Täysi.Lis"), {kenttäluettelo(30)});
    ListamääritysLue(QStringLiteral("Täysi.Lis"), pyyntö, kolmekymmentä);
    EXPECT_TRUE(KenttätaulukkoRakenna(kolmekymmentä, kentät));
    EXPECT_EQ(kentät.kentät.size(), 30);
}

// LOMAKETIEDOSTO alone sets the print kind to 4. The reader does not mind that the form file is
// not there; the build of the field table shows the message and returns false.
TEST_F(ReaderMessageTest, MissingLetterFormFileEndsTheFieldTable)
{
    kirjoita(QStringLiteral("Kirjeet.Lis"), {QStringLiteral("LOMAKETIEDOSTO=\"Puuttuu.txt\"")});
    Listamääritys määritys;
    QString pyyntö;
    ASSERT_EQ(ListamääritysLue(QStringLiteral("Kirjeet.Lis"), pyyntö, määritys), MääritysLuettu::Valmis);
    EXPECT_EQ(määritys.tulostuslaji, 4);
    Kenttätaulukko kentät;
    EXPECT_FALSE(KenttätaulukkoRakenna(määritys, kentät));
    ASSERT_EQ(ui.shown.size(), 1);
    EXPECT_EQ(ui.shown[0].caption, QStringLiteral("Zelvo kirjetulostus"));
    EXPECT_EQ(ui.shown[0].text, QStringLiteral("Tulostuksen määritystiedostoa 'Puuttuu.txt' ei löydy"));
}

TEST_F(ReaderMessageTest, CurrencyVariantsFollowTheCurrenciesInUse)
{
    // Only the euro is in use, so the lines ending in MK are passed over. RYHMÄTMK stands last in
    // the file and still does not replace the group from RYHMÄTEURO.
    MkKäytössä = 0;
    EuroKäytössä = -1;
    const Luettu luettu = lue({QStringLiteral("TULOSTUSKENTÄTMK=Saldo_mk"), QStringLiteral("TULOSTUSKENTÄTEURO=Saldo_euro"),
                               QStringLiteral("RYHMÄTEURO=\"Tilinro\""), QStringLiteral("RYHMÄTMK=\"Nimi\"")});
    EXPECT_EQ(lausekkeet(luettu.kentät), QStringList{QStringLiteral("Saldo_euro")});
    EXPECT_EQ(luettu.määritys.ryhmät, QStringLiteral(" group by Tilinro"));
}

// A definition object can serve several files in one run. tiedostonAlkuun clears what belongs to
// one file, such as the title, and keeps what was set for the whole run, here eiKysytäKenttiä and
// arvopvm.
TEST_F(ReaderMessageTest, RunValuesOutliveTheFileAndFileValuesDoNot)
{
    Luettu luettu = lue({QStringLiteral("OTSIKKO=\"Eka\""), QStringLiteral("EIKYSYTÄKENTTIÄ"), QStringLiteral("ARVOPVM=1")});
    luettu.määritys.tiedostonAlkuun();
    EXPECT_TRUE(luettu.määritys.otsikko.isEmpty());
    // The start value of leveä is -2 and not 0.
    EXPECT_EQ(luettu.määritys.leveä, -2);
    EXPECT_TRUE(luettu.määritys.eiKysytäKenttiä);
    EXPECT_EQ(luettu.määritys.arvopvm, 1);
}

}  // namespace zelvo::test
