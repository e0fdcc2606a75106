// The rich-text editor: placeholders, the modal mode's result, files, the default font.

#include "opaste_testikanta.h"

#include "core/valitysmuuttujat.h"
#include "database/kaava.h"
#include "database/taulut.h"
#include "database/tietokanta.h"
#include "forms/popupvalikko.h"
#include "help/rtfeditori.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"
#include "platform/rtf/RtfPlainText.h"

#include <QFile>
#include <QTextEdit>

namespace zelvo::test {

namespace {

// Parameters of the modal mode: the command button reads Ok, and its action PalautaRtf hands the
// text back to the caller.
const QString Modaalinen = QStringLiteral("{Apukomento=[Toiminto=\"PalautaRtf\"][Nimitys=\"Ok\"]}");

RtfEdit& editori() { return RtfEditori(); }
QTextEdit& teksti() { return *editori().RichTextBox1(); }

// The parameter is there only to fit the queue of modal actions, so that the function can be
// queued as it is.
void apukomento(QWidget&) { editori().control(QStringLiteral("ApuKomento"))->Click(); }

}  // namespace

class RtfEditTesti : public OpasteTesti {
protected:
    void SetUp() override
    {
        OpasteTesti::SetUp();
        // The cancel mark is a global, so one left by an earlier test has to be cleared.
        KysymysPeruttu = 0;
    }
    // The filling is a static function working on any text box, so these cases need no open
    // editor.
    QString täytä(const QString& sisältö)
    {
        QTextEdit ruutu;
        ruutu.setPlainText(sisältö);
        RtfEdit::RtfMuutaVakiot(ruutu);
        return ruutu.toPlainText();
    }
};

TEST_F(RtfEditTesti, PlaceholdersAreFilledWithTheirFormulasValues)
{
    struct Tapaus {
        const char* sisältö;
        const char* tulos;
    };
    // A placeholder runs from "|<" to ">|", and the formula's value replaces it with its marks
    // while the text around it stays. In the first case 1+2 gives 3 and 10*3 gives 30, so several
    // placeholders in one text are filled in one call.
    const Tapaus tapaukset[] = {
        {"Summa |<1+2>| ja |<10*3>|.", "Summa 3 ja 30."},
        {"Nimi: |<\xe2\x80\x9dOy Ab\xe2\x80\x9d>|", "Nimi: Oy Ab"},  // typographic quotes as plain ones
        {"|<!7>| kpl", "7 kpl"},                                     // "!" is removed before evaluation
        {"Ei paikkoja", "Ei paikkoja"},
    };
    for (const Tapaus& t : tapaukset)
        EXPECT_EQ(täytä(QString::fromUtf8(t.sisältö)), QString::fromUtf8(t.tulos)) << t.sisältö;
    EXPECT_TRUE(ui.shown.isEmpty());
}

TEST_F(RtfEditTesti, APlaceholderWithoutItsEndStopsTheFillingOnce)
{
    // The first placeholder is whole and is filled, 1+1 giving 2. The second has no end, so it
    // stays as written, and the single box shows that the search does not meet it again.
    EXPECT_EQ(täytä(QStringLiteral("A |<1+1>| B |<2+2")), QStringLiteral("A 2 B |<2+2"));
    ASSERT_EQ(ui.shown.size(), 1);
    EXPECT_EQ(ui.shown[0].text, QStringLiteral("Muutettavan kentän loppukohta puuttuu"));
}

TEST_F(RtfEditTesti, TheModalEditorTellsACancelFromAnEmptiedText)
{
    // The variable is both the input and the result of FormAloitus, so it is set again after the
    // round that empties it.
    QString tulos = QStringLiteral("{\\rtf1\\ansi Alkuper\\'e4inen}");
    // FormAloitus returns only when the modal window has ended. What the user does must therefore
    // be queued beforehand, and it runs inside the call.
    ui.modalActions.push_back([](QWidget& w) {
        teksti().clear();
        apukomento(w);
    });
    editori().FormAloitus(Modaalinen, tulos);
    // An accepted empty text gives an empty string with the mark at 0, while a cancel leaves the
    // string alone and sets the mark to 1. A caller must go by the mark and not by an empty
    // result.
    EXPECT_EQ(tulos, QString());
    EXPECT_EQ(KysymysPeruttu, 0);
    EXPECT_FALSE(editori().isLoaded());

    tulos = QStringLiteral("{\\rtf1\\ansi Alkuper\\'e4inen}");
    const QString alkuperäinen = tulos;
    // The text is emptied here too, so an unchanged result shows that the cancel throws the edit
    // away.
    ui.modalActions.push_back([](QWidget&) { teksti().clear(); });  // then closed from the frame
    editori().FormAloitus(Modaalinen, tulos);
    EXPECT_EQ(tulos, alkuperäinen);
    EXPECT_EQ(KysymysPeruttu, 1);

    // Without this the 1 of the round before could pass for a new cancel.
    KysymysPeruttu = 0;
    // The command Lopetus also counts as a cancel, like closing from the frame.
    ui.modalActions.push_back([](QWidget&) { editori().RtfToiminnot(RtfEdit::Lopetus); });
    editori().FormAloitus(Modaalinen, tulos);
    EXPECT_EQ(tulos, alkuperäinen);
    EXPECT_EQ(KysymysPeruttu, 1);

    KysymysPeruttu = 0;
    ui.modalActions.push_back([](QWidget& w) {
        EXPECT_EQ(editori().control(QStringLiteral("ApuKomento"))->Caption(), QStringLiteral("Ok"));
        teksti().setPlainText(QStringLiteral("Uusi äö"));
        apukomento(w);
    });
    editori().FormAloitus(Modaalinen, tulos);
    EXPECT_EQ(KysymysPeruttu, 0);
    // The result is RTF, whose exact markup is of no interest here, so the comparison is made on
    // its plain text.
    EXPECT_EQ(rtf::plainText(tulos), QStringLiteral("Uusi äö"));
}

TEST_F(RtfEditTesti, PrintingFromTheModalEditorHidesItAndShowsItAgain)
{
    QString tulos = QStringLiteral("Tulostettava");
    // Hiding the window for the printing ends its first modal run, and showing it again starts a
    // second. Each run takes one queued action: the first prints, the second presses the button.
    ui.modalActions.push_back([](QWidget&) { editori().RtfToiminnot(RtfEdit::Tulosta); });
    ui.modalActions.push_back(apukomento);
    editori().FormAloitus(Modaalinen, tulos);
    EXPECT_EQ(ui.modalsRun.size(), 2);
    EXPECT_EQ(rtf::plainText(tulos), QStringLiteral("Tulostettava"));
}

TEST_F(RtfEditTesti, AnRtfTextCanBeShownAsItsRawCharacters)
{
    QString tulos = QStringLiteral("{\\rtf1\\ansi Raaka}");
    // The check is made while the window is open, as the text can be seen only then. EiRtfMuodossa
    // at -1 leaves the braces and control words visible instead of interpreting them.
    ui.modalActions.push_back([](QWidget&) { EXPECT_EQ(teksti().toPlainText(), QStringLiteral("{\\rtf1\\ansi Raaka}")); });
    editori().FormAloitus(QStringLiteral("{Apukomento=[Toiminto=\"Näkymä\"]}{Teksti=[EiRtfMuodossa=\"-1\"]}"), tulos);
}

TEST_F(RtfEditTesti, FilesAreRtfByTheirExtensionInAnyCaseElsePlainText)
{
    QString tyhjä;
    // Without parameters the editor opens as an ordinary window, so the call returns while it
    // stays open and the test goes on working in it.
    editori().FormAloitus(QString(), tyhjä);
    ASSERT_TRUE(editori().Visible());
    teksti().setPlainText(QStringLiteral("Hyvää päivää"));
    // The file methods return 0 for success; further down, -1 means a cancelled dialog and 53 a
    // file that does not exist.
    ASSERT_EQ(editori().TallennaTiedosto(polku(QStringLiteral("Kirje.RTF"))), 0);
    ASSERT_EQ(editori().TallennaTiedosto(polku(QStringLiteral("kirje.txt"))), 0);
    QFile rtfTiedosto(polku(QStringLiteral("Kirje.RTF")));
    ASSERT_TRUE(rtfTiedosto.open(QIODevice::ReadOnly));
    EXPECT_TRUE(rtfTiedosto.readAll().startsWith("{\\rtf"));
    QFile tekstitiedosto(polku(QStringLiteral("kirje.txt")));
    ASSERT_TRUE(tekstitiedosto.open(QIODevice::ReadOnly));
    // Plain text is written with one byte to a character: ä is the single byte E4, where UTF-8
    // would take two.
    EXPECT_EQ(tekstitiedosto.readAll(), QByteArray("Hyv\xe4\xe4 p\xe4iv\xe4\xe4"));

    ui.fileAnswers.push_back(zelvo::ui::FileDialogResult{polku(QStringLiteral("Kirje.RTF")), 1});
    // Emptied first, so that the text checked below can only have come from the file.
    teksti().clear();
    editori().RtfToiminnot(RtfEdit::Avaa);
    EXPECT_EQ(teksti().toPlainText(), QStringLiteral("Hyvää päivää"));
    EXPECT_EQ(huomautus(editori()), QStringLiteral("Avattu tiedosto: ") + polku(QStringLiteral("Kirje.RTF")));
    ASSERT_EQ(ui.fileRequests.size(), 1);
    EXPECT_EQ(ui.fileRequests[0].flags, zelvo::ui::FileDialogHideReadOnly);

    // Saving over an existing file asks first, Ei being the default: Ei shows the dialog again and
    // keeps the file, Kyllä writes it. The save dialog starts from the current file.
    teksti().setPlainText(QStringLiteral("Toinen"));
    ui.fileAnswers.push_back(zelvo::ui::FileDialogResult{polku(QStringLiteral("kirje.txt")), 2});
    ui.answers.push_back(zelvo::ui::MessageResult::No);
    EXPECT_EQ(editori().TallennaTeksti(), -1);  // the dialog shown again is cancelled
    // This handle was read to its end above, so it is taken back to the start before the file is
    // read again.
    ASSERT_TRUE(tekstitiedosto.seek(0));
    EXPECT_EQ(tekstitiedosto.readAll(), QByteArray("Hyv\xe4\xe4 p\xe4iv\xe4\xe4"));
    ASSERT_EQ(ui.shown.size(), 1);
    EXPECT_EQ(ui.shown[0].defaultButton, 1);
    // One request comes from the opening and two from the save: the dialog and its repeat after
    // Ei.
    EXPECT_EQ(ui.fileRequests.size(), 3);
    ui.fileAnswers.push_back(zelvo::ui::FileDialogResult{polku(QStringLiteral("kirje.txt")), 2});
    ui.answers.push_back(zelvo::ui::MessageResult::Yes);
    EXPECT_EQ(editori().TallennaTeksti(), 0);
    // Request 1 is the first save dialog. Kirje.RTF was the file opened just before it, so that is
    // the name offered.
    EXPECT_EQ(ui.fileRequests[1].fileName, polku(QStringLiteral("Kirje.RTF")));
    EXPECT_EQ(editori().AvaaTiedosto(polku(QStringLiteral("kirje.txt"))), 0);
    EXPECT_EQ(teksti().toPlainText(), QStringLiteral("Toinen"));
    EXPECT_EQ(editori().TallennaTeksti(), -1);  // cancelled

    ui.shown.clear();
    EXPECT_EQ(editori().AvaaTiedosto(polku(QStringLiteral("puuttuu.rtf"))), 53);
    ASSERT_EQ(ui.shown.size(), 1);
    EXPECT_TRUE(ui.shown[0].text.contains(QStringLiteral("avaus ei onnistu")));
}

TEST_F(RtfEditTesti, APlainTextFileOpenedAndSavedAgainKeepsEveryByte)
{
    // Every byte but the line ends, the code page's unassigned ones (0x81, 0x8D, 0x8F, 0x90,
    // 0x9D) among them, as a UTF-8 file read as the code page holds them.
    QByteArray tavut;
    // The count starts from 1, so the zero byte is left out too, and 253 bytes remain. The counter
    // is an int because a char could not reach 256 and the loop would not end.
    for (int b = 1; b < 256; ++b)
        if (b != '\r' && b != '\n')
            tavut += char(b);
    {
        // The file object lives only in this block, so it is closed and its bytes are on the disk
        // before the editor opens the file.
        QFile tiedosto(polku(QStringLiteral("muistiinpanot.txt")));
        ASSERT_TRUE(tiedosto.open(QIODevice::WriteOnly));
        tiedosto.write(tavut);
    }
    QString tyhjä;
    editori().FormAloitus(QString(), tyhjä);
    ASSERT_EQ(editori().AvaaTiedosto(polku(QStringLiteral("muistiinpanot.txt"))), 0);
    ASSERT_EQ(editori().TallennaTiedosto(polku(QStringLiteral("muistiinpanot.txt"))), 0);
    QFile tallennettu(polku(QStringLiteral("muistiinpanot.txt")));
    ASSERT_TRUE(tallennettu.open(QIODevice::ReadOnly));
    // Compared as hexadecimal, so that a failure shows which byte has changed even when it cannot
    // be printed.
    EXPECT_EQ(tallennettu.readAll().toHex(' '), tavut.toHex(' '));
}

TEST_F(RtfEditTesti, ADocumentWindowFillsItsPlaceholdersWhenItOpens)
{
    QFile pohja(polku(QStringLiteral("pohja.txt")));
    ASSERT_TRUE(pohja.open(QIODevice::WriteOnly));
    pohja.write("Yhteens\xe4 |<2*21>| e");
    pohja.close();
    QString tyhjä;
    // The file is named in the parameters, so the opening itself loads it and fills it: 2*21 gives
    // 42.
    editori().FormAloitus(QStringLiteral("{Tiedosto=[Avaa=\"") + polku(QStringLiteral("pohja.txt"))
                              + QStringLiteral("\"]}"),
                          tyhjä);
    EXPECT_EQ(teksti().toPlainText(), QStringLiteral("Yhteensä 42 e"));

    // A file that cannot be loaded at the opening closes the editor.
    editori().FormAloitus(QStringLiteral("{Tiedosto=[Avaa=\"ei_ole.rtf\"]}"), tyhjä);
    EXPECT_FALSE(editori().isLoaded());
}

// The default font lives in the company's settings memo.
class RtfFonttiTesti : public RtfEditTesti {
protected:
    void SetUp() override
    {
        RtfEditTesti::SetUp();
        // The order is binding: the database comes first, then the table with its row, then the
        // register, and last the open recordset in its place.
        Tietokanta = jet::Database::create(polku(QStringLiteral("Zelvo.mdb")));
        ASSERT_TRUE(Tietokanta->execute(QStringLiteral("CREATE TABLE Parametrit (Nimi TEXT(20), Parametrimemo MEMO, Muutospvm DATETIME)")));
        // One row is enough, as memoAseta edits the first row and adds none.
        ASSERT_TRUE(Tietokanta->execute(QStringLiteral("INSERT INTO Parametrit (Nimi) VALUES ('Oy')")));
        TaulurekisteriAseta();
        Taulupaikat[ParametritNro].aseta(Tietokanta->openRecordset(QStringLiteral("Parametrit"), jet::RecordsetType::Table));
    }
    void TearDown() override
    {
        // The reverse of SetUp: the open recordsets are let go before the database they belong to.
        TaulupaikatTyhjennä();
        Tietokanta.reset();
        RtfEditTesti::TearDown();
    }
    void memoAseta(const QString& memo)
    {
        jet::Recordset* p = Taulupaikat[ParametritNro].tietue();
        // Editing needs a current row, so the first one is sought before it. The last moveFirst
        // leaves the shared recordset on that row for the code tested next.
        p->moveFirst();
        p->edit();
        p->setValue(QStringLiteral("Parametrimemo"), memo);
        p->update();
        p->moveFirst();
    }
    QString memo()
    {
        jet::Recordset* p = Taulupaikat[ParametritNro].tietue();
        p->moveFirst();
        return p->value(QStringLiteral("Parametrimemo"))->toString();
    }
};

TEST_F(RtfFonttiTesti, TheDefaultFontIsAppliedToNewTextAndASmallSizeIsNot)
{
    // Numbers are kept as strings with a space in the place of a plus sign, and -1 means yes. A
    // colour has red in its lowest byte, so 255 is pure red, QColor(255, 0, 0).
    memoAseta(QStringLiteral("{RtfEdit=[Oletusfontti=\"Courier\"][Oletusfonttikoko=\" 4\"][OletusfonttiBold=\"-1\"]"
                             "[OletusfonttiColor=\" 255\"]}"));
    QString tyhjä;
    editori().FormAloitus(QString(), tyhjä);
    const QTextCharFormat muoto = teksti().currentCharFormat();
    EXPECT_EQ(muoto.fontFamilies().toStringList().value(0), QStringLiteral("Courier"));
    EXPECT_EQ(muoto.fontWeight(), QFont::Bold);
    // The size 4 is passed over as too small, while the other settings of the same group still
    // apply.
    EXPECT_NE(muoto.fontPointSize(), 4.0);
    EXPECT_EQ(muoto.foreground().color(), QColor(255, 0, 0));
}

TEST_F(RtfFonttiTesti, TheRightClickCommandSavesTheSelectionsFont)
{
    // The group Muu belongs to something else and must outlive the save. The stored italic is
    // there to show that an old setting goes away.
    memoAseta(QStringLiteral("{Muu=[Avain=\"1\"]}{RtfEdit=[OletusfonttiItalic=\"-1\"]}"));
    QString tyhjä;
    editori().FormAloitus(QString(), tyhjä);
    QTextCharFormat muoto;
    muoto.setFontFamilies({QStringLiteral("Arial")});
    muoto.setFontPointSize(12);
    muoto.setFontWeight(QFont::Bold);
    muoto.setFontItalic(false);
    // Text inserted next takes this format. Nothing is selected afterwards, so the saved font is
    // that of the place where the cursor stands, right after "abc".
    teksti().setCurrentCharFormat(muoto);
    teksti().insertPlainText(QStringLiteral("abc"));
    // No menu is shown: these two globals hold what a choice in it would leave behind.
    // PopupToimintoSuorita acts on the command and puts PopupValittu back to 0.
    PopupKomento = QStringLiteral("Tallenna fontti oletusfontiksi (oma)");
    PopupValittu = 5;
    editori().PopupToimintoSuorita();
    EXPECT_EQ(PopupValittu, 0);
    const QString tallennettu = memo();
    EXPECT_TRUE(tallennettu.startsWith(QStringLiteral("{Muu=[Avain=\"1\"]}")));
    EXPECT_TRUE(tallennettu.contains(QStringLiteral("[Oletusfontti=\"Arial\"]")));
    EXPECT_TRUE(tallennettu.contains(QStringLiteral("[Oletusfonttikoko=\" 12\"]")));
    EXPECT_TRUE(tallennettu.contains(QStringLiteral("[OletusfonttiBold=\"-1\"]")));
    // A style that is off is saved by leaving its key out, so the old "-1" must not be found any
    // more.
    EXPECT_FALSE(tallennettu.contains(QStringLiteral("OletusfonttiItalic")));
}

// A formula naming marks or euros, in any case, is a money amount; with "!" it is taken as written.
TEST_F(RtfFonttiTesti, AFormulaNamingMarksOrEurosIsAMoneyAmountUnlessItHasAnExclamationMark)
{
    ASSERT_TRUE(Tietokanta->execute(QStringLiteral("CREATE TABLE Tulot (Summa_Euro CURRENCY, Hinta_MK CURRENCY)")));
    ASSERT_TRUE(Tietokanta->execute(QStringLiteral("INSERT INTO Tulot (Summa_Euro, Hinta_MK) VALUES (1250.5, 99.5)")));
    Taulupaikat[1].aseta(Tietokanta->openRecordset(QStringLiteral("Tulot"), jet::RecordsetType::Table));
    const QString euro = QStringLiteral("Tulot.Summa_Euro");
    const QString markat = QStringLiteral("Tulot.Hinta_MK");
    // Guards the comparisons below: if both ways of calculating gave the same string, they would
    // pass whichever way the filling had used.
    ASSERT_NE(KaavaLaske(euro, QStringLiteral("MK")), KaavaLaske(euro, QString()));
    EXPECT_EQ(täytä(QStringLiteral("|<") + euro + QStringLiteral(">|")), KaavaLaske(euro, QStringLiteral("MK")));
    EXPECT_EQ(täytä(QStringLiteral("|<") + markat + QStringLiteral(">|")), KaavaLaske(markat, QStringLiteral("MK")));
    // The name still holds "Euro", but the mark "!" makes the filling calculate without the money
    // format.
    EXPECT_EQ(täytä(QStringLiteral("|<!") + euro + QStringLiteral(">|")), KaavaLaske(euro, QString()));
}

}  // namespace zelvo::test
