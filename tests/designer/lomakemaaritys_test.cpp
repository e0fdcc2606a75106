/*
 * Checks how a form definition file is read into the global field list LomakeKentät and written
 * back from it. LomakemääritysLue fills LomakeKentät, LomakeTyyppiKoodi and a parameter string
 * from a file, and LomakemääritysTalleta turns the same globals back into lines, so most tests
 * save, read again and compare. The files live in a temporary folder made current for the test,
 * and messages to the user are read from a scripted user interface. Later tests cover what a save
 * refuses, the copies it keeps of earlier files and what remains after a failed write.
 */
#include "ScriptedUiServices.h"
#include "core/parametriteksti.h"
#include "core/tiedostot.h"
#include "designer/lomakemaaritys.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

namespace zelvo {
namespace {

class DefinitionFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // File names such as T.LOM are given to the reader and writer without a folder, so the
        // temporary folder has to be the current one. The earlier folder is kept first, for
        // TearDown to return to.
        edellinen = QDir::currentPath();
        QDir::setCurrent(kansio.path());
        Käynnistyshakemisto = kansio.path();
        // The field list and the type code are globals that outlive a test, so both start from a
        // known state here: no fields, type 0.
        LomakeKentät.clear();
        LomakeTyyppiKoodi = 0;
    }
    // The current folder is moved away before the members are destroyed, because destroying kansio
    // deletes the folder it names.
    void TearDown() override { QDir::setCurrent(edellinen); }

    // Writes the text as windows-1252 bytes. The file is opened without text mode, so the "\r\n"
    // in the tests' strings reaches the disk unchanged. ASSERT_TRUE leaves only this helper on
    // failure, and the calling test goes on.
    void kirjoita(const QString& nimi, const QString& teksti)
    {
        QFile tiedosto(kansio.filePath(nimi));
        ASSERT_TRUE(tiedosto.open(QIODevice::WriteOnly));
        QStringEncoder ansi("windows-1252");
        tiedosto.write(ansi.encode(teksti));
    }
    QString lue(const QString& nimi)
    {
        QFile tiedosto(kansio.filePath(nimi));
        // A missing file gives a marker text instead of an empty string, so a comparison can tell
        // it from a file that exists but is empty.
        if (!tiedosto.open(QIODevice::ReadOnly))
            return QStringLiteral("<puuttuu>");
        QStringDecoder ansi("windows-1252");
        return ansi.decode(tiedosto.readAll());
    }
    // Reads a definition given as its lines; fails the test unless it reads.
    void luettu(const QString& rivit)
    {
        // T.LOM is overwritten on each call, so a loop can read one definition after another
        // through the same name.
        kirjoita(QStringLiteral("T.LOM"), rivit);
        ASSERT_EQ(LomakemääritysLue(QStringLiteral("T.LOM"), parametrit), 0) << ui.lastText().toStdString();
    }
    // Picks the Lomaketyyppi value out of a parameter string with the command {Arvo}. The string
    // comes by value, so the caller's copy stays as it was whatever the call does to its argument.
    static QString tyyppi(QString parametrit)
    {
        QString arvo;
        ParametriKäsittele(QStringLiteral("Parametrit"), QStringLiteral("Lomaketyyppi"), arvo, parametrit,
                           QStringLiteral("{Arvo}"));
        return arvo;
    }

    // Collects the messages shown to the user: lastText() gives the latest and shown holds them
    // all, which is how tests prove that a step was silent.
    test::ScriptedUiServices ui;
    QTemporaryDir kansio;
    QString edellinen;
    QString parametrit;
};

TEST_F(DefinitionFileTest, TypeWordsReadInAnyCaseAndWrittenInTheirOwnForm)
{
    struct Tapaus {
        const char* luettu;
        int16_t koodi;
        const char* kirjoitettu;
    };
    // Several words share a code, and a save writes one word for each code: both LÄHETE and lasku
    // give 0 and come back as Laskutus.
    const Tapaus tapaukset[] = {
        {"LÄHETE", 0, "Laskutus"},       {"lasku", 0, "Laskutus"},       {"Tarra", 1, "Tarra"},
        {"karhukirje", 2, "Myyntireskontra"}, {"KorkoLasku", 2, "Myyntireskontra"}, {"henkilö", 3, "Henkilö"},
        {"TILAUSTENKÄSITTELY", 4, "Tilaustenkäsittely"}, {"KIRJANPITO", 5, "Kirjanpito"},
    };
    for (const Tapaus& t : tapaukset) {
        const QString sana = QString::fromUtf8(t.luettu);
        luettu(QStringLiteral("lomaketyyppi=") + sana + QStringLiteral("\r\n"));
        EXPECT_EQ(LomakeTyyppiKoodi, t.koodi) << t.luettu;
        // The parameter string keeps the word as the file spelled it, while the code alone decides
        // what a save writes. For "karhukirje" the parameter stays "karhukirje" and the saved line
        // says Myyntireskontra.
        EXPECT_EQ(tyyppi(parametrit), sana) << t.luettu;
        // With empty parameters and no fields the save writes the type line alone, so the whole
        // file can be compared below.
        ASSERT_EQ(LomakemääritysTalleta(QStringLiteral("T.LOM"), QString()), 0);
        EXPECT_EQ(lue(QStringLiteral("T.LOM")),
                  QStringLiteral("LOMAKETYYPPI=") + QString::fromUtf8(t.kirjoitettu) + QStringLiteral("\r\n"));
    }
    EXPECT_TRUE(ui.shown.isEmpty());
}

TEST_F(DefinitionFileTest, TypeLineOnlyGivesNoFieldsAndOnlyTheTypeParameter)
{
    luettu(QStringLiteral("LOMAKETYYPPI=Kirjanpito\r\n"));
    // LomakeKenttäLkm() gives the index of the last field, not the number of fields, so an empty
    // list is -1.
    EXPECT_EQ(LomakeKenttäLkm(), -1);
    QString odotettu;
    QString arvo = QStringLiteral("Kirjanpito");
    // The expected string is built with the program's own {Aseta} command, so the test holds
    // whatever layout that command gives the parameters.
    ParametriKäsittele(QStringLiteral("Parametrit"), QStringLiteral("Lomaketyyppi"), arvo, odotettu,
                       QStringLiteral("{Aseta}"));
    EXPECT_EQ(parametrit, odotettu);
    EXPECT_EQ(LomakeTiedosto, QStringLiteral("T.LOM"));
}

TEST_F(DefinitionFileTest, FieldLinesAreReadColumnByColumn)
{
    // The first four lines give no fields: a comment, the type, the parameters and a blank line.
    // The nine after them do, which makes the last index 8.
    luettu(QStringLiteral("' a comment line\r\n"
                          "LOMAKETYYPPI=Laskutus\r\n"
                          "Parametrit={Parametrit=[PaperinKoko=\" 1\"]}\r\n"
                          "\r\n"
                          "1,10,20,5,40,Asiakkaat.Nimi,Fontti=Arial;MUOTO=x\r\n"
                          "5,12.5,13.5,-2.5,abc,\"Hinta, alv 0 %\",Muoto=0.00\r\n"
                          "5,1,1,0,0,\"Maksa\" 'a comment, even \"inside quotes\"\r\n"
                          "5,1,1,0,0,Muoto(Summa,\"0.00\"),Reunat=1\r\n"
                          "2,0,0,30,30,Kuva=logo.bmp\r\n"
                          "2,0,0,30,30,KUVA=\"a;b.bmp\"\r\n"
                          "3,0,0,0,0,Taustakuva=tausta.wmf\r\n"
                          "3,0,0,0,0,tausta.wmf\r\n"
                          "7,5,6\r\n"));
    ASSERT_EQ(LomakeKenttäLkm(), 8);
    const LomakeKenttä& eka = LomakeKentät[0];
    // The numeric columns come in the order kind, y, x, height, width. The line "1,10,20,5,40"
    // thus puts 10 in ykoord and 20 in xkoord.
    EXPECT_EQ(std::tuple(eka.laji, eka.ykoord, eka.xkoord, eka.korkeus, eka.leveys), std::tuple(1, 10, 20, 5, 40));
    EXPECT_EQ(eka.teksti, QStringLiteral("Asiakkaat.Nimi"));
    EXPECT_EQ(eka.optiot, QStringLiteral("Fontti=Arial;MUOTO=x"));
    // MUOTO=x after another option stays in optiot and leaves muoto empty, while the lone
    // Muoto=0.00 of the next line does fill muoto.
    EXPECT_EQ(eka.muoto, QString());

    // Halves go to the even neighbour; a column without a number is 0.
    const LomakeKenttä& toka = LomakeKentät[1];
    EXPECT_EQ(std::tuple(toka.ykoord, toka.xkoord, toka.korkeus, toka.leveys), std::tuple(12, 14, -2, 0));
    // A comma between quotes does not end the text column, and the quotes around the whole text
    // are dropped.
    EXPECT_EQ(toka.teksti, QStringLiteral("Hinta, alv 0 %"));
    EXPECT_EQ(toka.muoto, QStringLiteral("0.00"));

    // An apostrophe outside quotes starts a comment that runs to the end of the line. The comma
    // and the quotes inside it must not produce an options column.
    EXPECT_EQ(LomakeKentät[2].teksti, QStringLiteral("Maksa"));
    EXPECT_EQ(LomakeKentät[2].optiot, QString());
    // The comma inside the parentheses belongs to the formula, so the options begin only after the
    // closing one.
    EXPECT_EQ(LomakeKentät[3].teksti, QStringLiteral("Muoto(Summa,\"0.00\")"));
    EXPECT_EQ(LomakeKentät[3].optiot, QStringLiteral("Reunat=1"));
    // For a picture the "Kuva=" in front is taken off, in any case of letters, and so are quotes
    // around the name.
    EXPECT_EQ(LomakeKentät[4].teksti, QStringLiteral("logo.bmp"));
    EXPECT_EQ(LomakeKentät[5].teksti, QStringLiteral("a;b.bmp"));
    EXPECT_EQ(LomakeKentät[6].teksti, QStringLiteral("tausta.wmf"));
    // A background line without "Taustakuva=" in front yields no file name, though the line still
    // counts as a field.
    EXPECT_EQ(LomakeKentät[7].teksti, QString());
    EXPECT_EQ(LomakeKentät[8].laji, LajiViiva);
    // The line "7,5,6" stops after three columns, and the text it lacks reads as empty.
    EXPECT_EQ(LomakeKentät[8].teksti, QString());
    EXPECT_EQ(tyyppi(parametrit), QStringLiteral("Laskutus"));
    QString paperi;
    ParametriKäsittele(QStringLiteral("Parametrit"), QStringLiteral("PaperinKoko"), paperi, parametrit,
                       QStringLiteral("{Arvo}"));
    // The blank inside the quotes is part of the value and survives the reading.
    EXPECT_EQ(paperi, QStringLiteral(" 1"));
}

TEST_F(DefinitionFileTest, SavedFieldsReadBackTheSameWithBackgroundLinesFirst)
{
    LomakeTyyppiKoodi = 1;
    LomakeKentät = {
        {LajiKenttä, 10, 20, 5, 40, QStringLiteral("Asiakkaat.Nimi"), QStringLiteral("Fontti=Arial,Bold"), {}},
        {LajiVakioteksti, -3, 0, 0, 0, QStringLiteral("Hinta; alv"), {}, {}},
        {LajiVakioteksti, 0, 0, 0, 0, QStringLiteral("Sanoi \"hei, sinä\""), {}, {}},
        {LajiKuva, 1, 2, 3, 4, QStringLiteral("a,b.bmp"), {}, {}},
        {LajiTaustakuva, 0, 0, 0, 0, QStringLiteral("tausta.wmf"), {}, {}},
    };
    // A copy is needed for the comparison, since the list itself is cleared and filled again from
    // the file.
    const QList<LomakeKenttä> tallennetut = LomakeKentät;
    ASSERT_EQ(LomakemääritysTalleta(QStringLiteral("T.TR"), QStringLiteral("{Parametrit=[Taulu=\"Asiakkaat\"]}")), 0);
    // The background picture was last in the list and is written first. "Hinta; alv" needs quotes
    // around it, but the comma in Sanoi "hei, sinä" is already between quotes, so that text goes
    // out as it is. The picture's quotes come after "Kuva=", and the comma in the options needs
    // none because the options run to the end of the line.
    EXPECT_EQ(lue(QStringLiteral("T.TR")),
              QStringLiteral("LOMAKETYYPPI=Tarra\r\n"
                             "Parametrit={Parametrit=[Taulu=\"Asiakkaat\"]}\r\n"
                             "3,0,0,0,0,Taustakuva=tausta.wmf\r\n"
                             "1,10,20,5,40,Asiakkaat.Nimi,Fontti=Arial,Bold\r\n"
                             "5,-3,0,0,0,\"Hinta; alv\"\r\n"
                             "5,0,0,0,0,Sanoi \"hei, sinä\"\r\n"
                             "2,1,2,3,4,Kuva=\"a,b.bmp\"\r\n"));

    LomakeKentät.clear();
    kirjoita(QStringLiteral("K.TR"), lue(QStringLiteral("T.TR")));
    ASSERT_EQ(LomakemääritysLue(QStringLiteral("K.TR"), parametrit), 0);
    ASSERT_EQ(LomakeKenttäLkm(), 4);
    // The background picture moved from index 4 to index 0, so the fields that were 0 to 3 are
    // found one place later after the reading.
    EXPECT_EQ(LomakeKentät[0].teksti, tallennetut[4].teksti);
    for (int i = 1; i < 4; ++i) {
        EXPECT_EQ(LomakeKentät[i].teksti, tallennetut[i - 1].teksti) << i;
        EXPECT_EQ(LomakeKentät[i].ykoord, tallennetut[i - 1].ykoord) << i;
    }
    EXPECT_EQ(LomakeKentät[1].optiot, QStringLiteral("Fontti=Arial,Bold"));
    EXPECT_EQ(LomakeKentät[4].teksti, QStringLiteral("a,b.bmp"));

    // A text with a parenthesis left open is quoted too, so that the columns after it stay its
    // options.
    LomakeKentät = {{LajiVakioteksti, 7, 0, 0, 0, QStringLiteral("Erä (1/2"), QStringLiteral("MUOTO=#0"), {}}};
    ASSERT_EQ(LomakemääritysTalleta(QStringLiteral("S.TR"), QString()), 0);
    EXPECT_EQ(lue(QStringLiteral("S.TR")), QStringLiteral("LOMAKETYYPPI=Tarra\r\n5,7,0,0,0,\"Erä (1/2\",MUOTO=#0\r\n"));
    kirjoita(QStringLiteral("L.TR"), lue(QStringLiteral("S.TR")));
    ASSERT_EQ(LomakemääritysLue(QStringLiteral("L.TR"), parametrit), 0);
    ASSERT_EQ(LomakeKenttäLkm(), 0);
    EXPECT_EQ(LomakeKentät[0].teksti, QStringLiteral("Erä (1/2"));
    EXPECT_EQ(LomakeKentät[0].optiot, QStringLiteral("MUOTO=#0"));
}

TEST_F(DefinitionFileTest, TextsWithBlanksAndFormFeedsAtTheirEndsReadBackAsTheyWere)
{
    LomakeTyyppiKoodi = 1;
    // Blanks and form feeds at either end, a text that is only a blank, and a comma in parentheses
    // with blanks around it: a reader that trimmed its columns would lose part of each.
    const QStringList tekstit{QStringLiteral("  Summa yhteensä"), QStringLiteral("Hinta  "), QStringLiteral("Sivu\f"),
                              QStringLiteral("\f Alku"), QStringLiteral(" "), QStringLiteral(" (erä, 2) ")};
    LomakeKentät.clear();
    for (const QString& teksti : tekstit)
        LomakeKentät.append({LajiVakioteksti, 1, 2, 0, 0, teksti, QStringLiteral("Reunat=1"), {}});
    // This field has no options, so its trailing blank falls at the very end of the line instead
    // of before a comma.
    LomakeKentät.append({LajiVakioteksti, 1, 2, 0, 0, QStringLiteral("Loppu "), {}, {}});
    ASSERT_EQ(LomakemääritysTalleta(QStringLiteral("V.TR"), QString()), 0);
    LomakeKentät.clear();
    kirjoita(QStringLiteral("W.TR"), lue(QStringLiteral("V.TR")));
    ASSERT_EQ(LomakemääritysLue(QStringLiteral("W.TR"), parametrit), 0);
    // One field more than tekstit was saved, so the last index equals the size of tekstit: 6 for
    // seven fields.
    ASSERT_EQ(LomakeKenttäLkm(), int(tekstit.size()));
    for (qsizetype i = 0; i < tekstit.size(); ++i) {
        EXPECT_EQ(LomakeKentät[i].teksti, tekstit[i]) << i;
        EXPECT_EQ(LomakeKentät[i].optiot, QStringLiteral("Reunat=1")) << i;
    }
    EXPECT_EQ(LomakeKentät[tekstit.size()].teksti, QStringLiteral("Loppu "));
}

// Texts whose quotes, brackets or "=" would move the end of the text column, or whose letters
// the file's code page lacks, must still read back as they were, with their options.
TEST_F(DefinitionFileTest, TextsWithQuotesBracketsAndEqualsSignsReadBackWhole)
{
    struct Tapaus {
        int16_t laji;
        const char* teksti;
    };
    const Tapaus tapaukset[] = {
        {LajiVakioteksti, "Hinta [€"},
        {LajiVakioteksti, "Hinta ]€, [alv"},
        {LajiVakioteksti, "Sanoi \"hei\", heti"},
        {LajiVakioteksti, "24\" näyttö"},
        {LajiVakioteksti, "\"Hei\" sanoi hän"},
        {LajiVakioteksti, "Summa = {a+b}; ä/ö"},
        {LajiKenttä, "Laskut.Summa"},
        {LajiRivikenttä, "Muoto(Rivit.Hinta,\"0.00\")"},
        {LajiKuva, "logo=uusi [1].bmp"},
        {LajiTaustakuva, "tausta \"vanha\".wmf"},
        {LajiViiva, "Allekirjoitus, päiväys"},
    };
    LomakeTyyppiKoodi = 0;
    LomakeKentät.clear();
    // Every field gets the same options, so a text column that ends too early or too late also
    // shows as wrong options.
    for (const Tapaus& t : tapaukset)
        LomakeKentät.append({t.laji, 1, 2, 3, 4, QString::fromUtf8(t.teksti), QStringLiteral("Reunat=1;Fontti=Arial"), {}});
    ASSERT_EQ(LomakemääritysTalleta(QStringLiteral("Q.LOM"), QString()), 0);
    LomakeKentät.clear();
    ASSERT_EQ(LomakemääritysLue(QStringLiteral("Q.LOM"), parametrit), 0);
    ASSERT_EQ(LomakeKenttäLkm(), 10);
    // The background picture's line comes first.
    EXPECT_EQ(LomakeKentät[0].teksti, QStringLiteral("tausta \"vanha\".wmf"));
    // The background picture has index 9 in the table and is read back at 0. The nine entries
    // before it shift by one, and the ruled line after it keeps index 10.
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(LomakeKentät[i + 1].teksti, QString::fromUtf8(tapaukset[i].teksti)) << i;
        EXPECT_EQ(LomakeKentät[i + 1].optiot, QStringLiteral("Reunat=1;Fontti=Arial")) << i;
    }
    EXPECT_EQ(LomakeKentät[10].teksti, QStringLiteral("Allekirjoitus, päiväys"));
    EXPECT_TRUE(ui.shown.isEmpty());
}

// What no writing gets back whole is refused before anything is touched: a text between quotes
// at both ends, letters the reader takes for DOS ones or the code page lacks, an apostrophe in
// the options or in the parameters.
TEST_F(DefinitionFileTest, WhatTheFileCannotCarryIsRefusedAndNothingIsWritten)
{
    struct Tapaus {
        const char* teksti;
        const char* optiot;
        const char* parametrit;
        const char* viesti;
        // Needed for the curly quote: its windows-1252 byte 0x94 is the letter ö in the DOS code
        // pages, so the box shows öLainausö.
        const char* näkyvä = nullptr;  // the text as the message box shows it, when it differs
    };
    // The message numbers fields from zero. The field at fault is the second of two, so the text
    // says 1, and %1 stands for its text.
    const char* const kentänViesti = "Kentän 1 (%1) arvoa tai asetuksia ei voi kirjoittaa määritystiedostoon "
                                     "muuttumattomina. Määritystä ei tallenneta.";
    const Tapaus tapaukset[] = {
        {"\"Hei\"", "", "", kentänViesti},
        {"”Lainaus”", "", "", kentänViesti, "öLainausö"},
        {"Ω-merkki", "", "", kentänViesti},
        {"Hinta", "OTSIKKO=\"Kpl'n hinta\";SARAKEYHTEENSÄ=true", "", kentänViesti},
        {"Hinta", "", "{Parametrit=[Tekstimuunnokset=\"a'b\"][Taulu=\"Tilit\"]}",
         "Lomakkeen asetuksissa on heittomerkki (') tai merkki, jota määritystiedostoon ei voi kirjoittaa. "
         "Määritystä ei tallenneta."},
    };
    // An earlier definition is in place, so the test can show that a refused save leaves its bytes
    // alone.
    kirjoita(QStringLiteral("T.LOM"), QStringLiteral("LOMAKETYYPPI=Lasku\r\n5,1,1,0,0,vanha\r\n"));
    for (const Tapaus& t : tapaukset) {
        const QString teksti = QString::fromUtf8(t.teksti);
        LomakeKentät = {{LajiVakioteksti, 1, 1, 0, 0, QStringLiteral("eka"), {}, {}},
                        {LajiVakioteksti, 2, 1, 0, 0, teksti, QString::fromUtf8(t.optiot), {}}};
        // Emptied for each case, so that a message left from the case before cannot satisfy the
        // check of lastText().
        ui.shown.clear();
        EXPECT_EQ(LomakemääritysTalleta(QStringLiteral("T.LOM"), QString::fromUtf8(t.parametrit)), 1) << t.teksti;
        const QString viesti = QString::fromUtf8(t.viesti);
        EXPECT_EQ(ui.lastText(), viesti.contains(QStringLiteral("%1"))
                                     ? viesti.arg(t.näkyvä ? QString::fromUtf8(t.näkyvä) : teksti)
                                     : viesti)
            << t.teksti;
        EXPECT_EQ(lue(QStringLiteral("T.LOM")), QStringLiteral("LOMAKETYYPPI=Lasku\r\n5,1,1,0,0,vanha\r\n"));
        // Folders are listed too: a save that goes through makes a .Bak file and the folder
        // PerusLom, and a refused one must leave neither behind.
        EXPECT_EQ(QDir(kansio.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot),
                  QStringList{QStringLiteral("T.LOM")});
    }
    // The designer asks the same of a typed value before it takes it.
    EXPECT_FALSE(LomakemääritysTekstiKelpaa(LajiVakioteksti, QStringLiteral("\"Hei\"")));
    // The answer depends on the kind of field: the same text "Kuva=logo" is refused for a data
    // field and accepted for a picture.
    EXPECT_FALSE(LomakemääritysTekstiKelpaa(LajiKenttä, QStringLiteral("Kuva=logo")));
    EXPECT_FALSE(LomakemääritysTekstiKelpaa(LajiKenttä, QStringLiteral("Maksa 'heti'")));
    EXPECT_TRUE(LomakemääritysTekstiKelpaa(LajiKuva, QStringLiteral("Kuva=logo")));
    EXPECT_TRUE(LomakemääritysTekstiKelpaa(LajiVakioteksti, QStringLiteral("24\" näyttö")));
}

TEST_F(DefinitionFileTest, MoreThanTwoHundredFieldLinesAreKeptWhole)
{
    // Kirjanpito is the word a save writes for its own code, so the file saved from these lines
    // can equal the input character for character.
    QString rivit = QStringLiteral("LOMAKETYYPPI=Kirjanpito\r\n");
    for (int i = 0; i < 250; ++i)
        rivit += QStringLiteral("5,%1,0,0,0,T%1\r\n").arg(i);
    luettu(rivit);
    // 250 lines give 249 as the last index.
    ASSERT_EQ(LomakeKenttäLkm(), 249);
    EXPECT_EQ(LomakeKentät[249].teksti, QStringLiteral("T249"));
    ASSERT_EQ(LomakemääritysTalleta(QStringLiteral("T.LOM"), QString()), 0);
    EXPECT_EQ(lue(QStringLiteral("T.LOM")), rivit);
}

TEST_F(DefinitionFileTest, MissingFileAndWordOfNoTypeAreToldAndRefused)
{
    // The two failures have different results: 1 when the file is missing and -1 when its type
    // word is unknown.
    EXPECT_EQ(LomakemääritysLue(QStringLiteral("EI.LOM"), parametrit), 1);
    // Only the start is compared, because the current folder follows and is spelled by the system.
    EXPECT_TRUE(ui.lastText().startsWith(QStringLiteral("Lomakkeen määritystiedostoa '") + kansio.path()
                                         + QStringLiteral("\\EI.LOM' ei löydy.\r\nKäsiteltävä hakemisto (CurDir)= '")))
        << ui.lastText().toStdString();
    // The name is taken into LomakeTiedosto even though the reading failed.
    EXPECT_EQ(LomakeTiedosto, QStringLiteral("EI.LOM"));

    // The word must match whole: "Lasku2" begins with the valid word "Lasku" and is still refused.
    kirjoita(QStringLiteral("T.LOM"), QStringLiteral("LOMAKETYYPPI=Lasku2\r\n"));
    EXPECT_EQ(LomakemääritysLue(QStringLiteral("T.LOM"), parametrit), -1);
    EXPECT_EQ(ui.lastText(), QStringLiteral("Virheellinen lomaketyyppimääritys:Lasku2"));
}

TEST_F(DefinitionFileTest, FirstSaveKeepsTheDeliveredFileAndEachSaveThePrevious)
{
    kirjoita(QStringLiteral("LASKU.LOM"), QStringLiteral("LOMAKETYYPPI=Lasku\r\n5,1,1,0,0,alku\r\n"));
    const QString alkuperäinen = lue(QStringLiteral("LASKU.LOM"));
    LomakeKentät = {{LajiVakioteksti, 1, 1, 0, 0, QStringLiteral("eka"), {}, {}}};
    ASSERT_EQ(LomakemääritysTalleta(QStringLiteral("LASKU.LOM"), QString()), 0);
    const QString eka = lue(QStringLiteral("LASKU.LOM"));
    LomakeKentät[0].teksti = QStringLiteral("toka");
    ASSERT_EQ(LomakemääritysTalleta(QStringLiteral("LASKU.LOM"), QString()), 0);
    // PerusLom still holds the file from before the first save after two saves, so the second save
    // did not replace that copy.
    EXPECT_EQ(lue(QStringLiteral("PerusLom/LASKU.LOM")), alkuperäinen);
    // The .Bak file takes the name with its extension replaced and holds what the first save
    // wrote, the state just before the latest one.
    EXPECT_EQ(lue(QStringLiteral("LASKU.Bak")), eka);
    EXPECT_TRUE(lue(QStringLiteral("LASKU.LOM")).endsWith(QStringLiteral("toka\r\n")));
}

// Files may grow to a few bytes only while it lives: writes beyond fail, also for root.
class TiedostokokoRaja {
public:
    explicit TiedostokokoRaja(rlim_t tavut)
    {
        // The old limits are fetched before anything changes, because both the lowered copy and
        // the destructor start from them.
        getrlimit(RLIMIT_FSIZE, &edellinen);
        // Going over the limit raises SIGXFSZ, whose default action ends the process. With the
        // signal ignored the write returns an error instead, which is the case the test wants.
        edellinenSignaali = std::signal(SIGXFSZ, SIG_IGN);
        rlimit raja = edellinen;
        // Only the soft limit is lowered. The hard limit stays, so the process may raise the soft
        // one again in the destructor.
        raja.rlim_cur = tavut;
        setrlimit(RLIMIT_FSIZE, &raja);
    }
    ~TiedostokokoRaja()
    {
        // The limit is restored before the signal handler, the reverse of the constructor, so the
        // low limit is never in force with the default action.
        setrlimit(RLIMIT_FSIZE, &edellinen);
        std::signal(SIGXFSZ, edellinenSignaali);
    }

private:
    rlimit edellinen{};
    void (*edellinenSignaali)(int) = nullptr;
};

TEST_F(DefinitionFileTest, FailedWriteReportsOneAndLeavesTheFileAndItsBackup)
{
    kirjoita(QStringLiteral("T.LOM"), QStringLiteral("LOMAKETYYPPI=Lasku\r\n"));
    kirjoita(QStringLiteral("T.Bak"), QStringLiteral("vanha\r\n"));
    // The save would need 65 bytes: 23 for "LOMAKETYYPPI=Laskutus" with its line end and 42 for
    // the field line. That is well over the 40 allowed below.
    LomakeKentät = {{LajiVakioteksti, 1, 1, 0, 0, QStringLiteral("pidempi kuin tiedostoon mahtuu"), {}, {}}};
    {
        // The limit holds for the whole process, so it lives in its own block and is gone before
        // the files are read and checked.
        const TiedostokokoRaja raja(40);
        EXPECT_EQ(LomakemääritysTalleta(QStringLiteral("T.LOM"), QString()), 1);
    }
    EXPECT_EQ(lue(QStringLiteral("T.LOM")), QStringLiteral("LOMAKETYYPPI=Lasku\r\n"));
    EXPECT_EQ(lue(QStringLiteral("T.Bak")), QStringLiteral("vanha\r\n"));
    // Only the two files from the start may remain, so no half-written temporary file is left.
    // Folders are not counted here.
    EXPECT_EQ(QDir(kansio.path()).entryList(QDir::Files).size(), 2);
}

}  // namespace
}  // namespace zelvo
