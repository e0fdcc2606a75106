// The own statement definition editor offscreen: the characters it refuses, loading and saving
// the program folder's files (the option line, the new definition, the extension, the failures),
// the row commands and level shifts, and the test print's request.

#include "Tilinpaatostesti.h"

#include "core/tiedostot.h"
#include "forms/popupvalikko.h"
#include "forms/ruutunappain.h"
#include "forms/selausnappaimet_pyynto.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/Control.h"
#include "reports/TulostusmaaritysForm.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTest>

namespace zelvo {
namespace {

using test::Tilinpaatostesti;

class Tulostusmaaritys : public Tilinpaatostesti {
protected:
    // The shift state is global and one test sets it to Ctrl; clearing it here works even when
    // that test stops at a failed assertion.
    void TearDown() override
    {
        ViimeisinVaihtotila = 0;
        Tilinpaatostesti::TearDown();
    }
    // The assertion ends only this helper, so after a failed write the test goes on and fails at
    // its own checks.
    static void tiedosto(const QString& nimi, const QStringList& rivit)
    {
        ASSERT_EQ(FileTalletaMerkkijonoTiedostoon(rivit.join(QStringLiteral("\r\n")), Käynnistyshakemisto + u'/' + nimi), 0);
    }
    static QStringList luettu(const QString& nimi)
    {
        QStringList rivit = FileLueMerkkijonoksi(Käynnistyshakemisto + u'/' + nimi).split(QStringLiteral("\r\n"));
        // A closing line break leaves an empty last element, which is not a row of the definition.
        while (!rivit.isEmpty() && rivit.last().isEmpty())
            rivit.removeLast();
        return rivit;
    }
    // Files have to be written before this call, because Aloitus loads a definition from the
    // folder; with none there the editor starts a new one.
    TulostusmääritysForm& avaa()
    {
        TulostusmääritysForm& w = TulostusmääritysIkkuna();
        w.Aloitus();
        return w;
    }
    // The grid's rows: level | text (as shown) | sum definition.
    static QStringList rivit(TulostusmääritysForm& w)
    {
        QStringList tulos;
        const grid::FlexGrid& g = w.flex();
        // Row 0 is the heading row, so the element at index 1 of the result is grid row 2.
        for (int r = 1; r < g.Rows(); ++r)
            tulos << g.TextMatrix(r, 1) + u'|' + g.TextMatrix(r, 2) + u'|' + g.TextMatrix(r, 3);
        return tulos;
    }
    static void valitse(TulostusmääritysForm& w, int rivi) { w.flex().setCurrentCell(rivi, 1); }
    // Runs a row command without showing the menu, by setting the row and the command text that
    // the handler reads.
    static void popup(TulostusmääritysForm& w, int rivi, const QString& komento)
    {
        w.PopupRivi = rivi;
        PopupKomento = komento;
        w.PopupToimintoSuorita();
    }
};

TEST_F(Tulostusmaaritys, QuotesAndBarsCannotBeTypedIntoTheCells)
{
    // In a definition file the bar separates the fields and an apostrophe starts a comment, so
    // either one typed into a cell would change how the row is read back.
    tiedosto(QStringLiteral("A.mää"), {"{OmaLaskelma=[Summienkääntö=\"0\"]}", "1|Tulot|3000"});
    TulostusmääritysForm& w = avaa();
    for (const char* nimi : {"Nimitys", "Tilit"}) {
        auto* kenttä = w.c(QString::fromUtf8(nimi)).widgetAs<QLineEdit>();
        kenttä->clear();
        // The characters are sent as key presses, so that they pass through the field's own input
        // handling.
        QTest::keyClicks(kenttä, QStringLiteral("a'b|c"));
        EXPECT_EQ(kenttä->text(), QStringLiteral("abc")) << nimi;
    }
    w.c(QStringLiteral("PäivitäRivi")).Click();
    // The three spaces are the indent of level 1 and belong to the shown text only.
    EXPECT_EQ(rivit(w), QStringList{"1|   abc|abc"});
}

TEST_F(Tulostusmaaritys, AFileWithoutAnOptionLineLosesItsFirstRowAndIsSavedWithOne)
{
    tiedosto(QStringLiteral("Ilman.mää"), {"1|Tulot|3000", "2|Myynti|3000..3999 ' kommentti", "", "12|Yhteensä"});
    TulostusmääritysForm& w = avaa();
    // The first line is taken as the option line whatever it holds, so "1|Tulot|3000" is gone. The
    // empty line and the text after the apostrophe are dropped too, and "12|Yhteensä" gets an
    // empty definition.
    EXPECT_EQ(rivit(w), (QStringList{"2|      Myynti|3000..3999", "12|      Yhteensä|"}));
    // Loading alone does not count as a change; saving becomes possible once the option is
    // clicked.
    EXPECT_FALSE(w.c(QStringLiteral("Tallenna")).Enabled());
    w.c(QStringLiteral("SummienKääntö")).Click();
    EXPECT_TRUE(w.c(QStringLiteral("Tallenna")).Enabled());
    ASSERT_EQ(w.TalletaMääritysLevylle(1), 0);
    // The indent is not written to the file, and a row that came without a second bar gets one.
    EXPECT_EQ(luettu(QStringLiteral("Ilman.mää")),
              (QStringList{"{OmaLaskelma=[Summienkääntö=\"1\"]}", "2|Myynti|3000..3999", "12|Yhteensä|"}));
    EXPECT_TRUE(QFile::exists(Käynnistyshakemisto + QStringLiteral("/Ilman.Bak")));
}

TEST_F(Tulostusmaaritys, ANewDefinitionIsSavedWithItsFirstLevelRaisedAndTheExtensionAdded)
{
    TulostusmääritysForm& w = avaa();
    EXPECT_EQ(w.c(QStringLiteral("RaporttinimetCombo")).Text(), QStringLiteral("Uusi raportti"));
    // With no files in the folder the editor offers one empty row at level 0, which the save below
    // must raise to 1.
    EXPECT_EQ(rivit(w), QStringList{"0||"});
    ASSERT_EQ(w.TalletaMääritysLevylle(1), 0);
    EXPECT_EQ(viestit(), QStringList{"Määrityksen ensimmäinen rivi ei saa olla katenimitys. Muutetaan rivin taso 0=>1."});
    EXPECT_EQ(luettu(QStringLiteral("Uusi raportti.mää")), (QStringList{"{OmaLaskelma=[Summienkääntö=\"0\"]}", "1||"}));
    EXPECT_EQ(w.c(QStringLiteral("RaporttinimetCombo")).Text(), QStringLiteral("Uusi raportti.mää"));

    // An extension already typed is recognised in capitals as well, so no second one is added.
    w.c(QStringLiteral("RaporttinimetCombo")).setText(QStringLiteral("Toinen.MÄÄ"));
    ASSERT_EQ(w.TalletaMääritysLevylle(1), 0);
    EXPECT_EQ(w.c(QStringLiteral("RaporttinimetCombo")).Text(), QStringLiteral("Toinen.MÄÄ"));
    EXPECT_TRUE(QFile::exists(Käynnistyshakemisto + QStringLiteral("/Toinen.MÄÄ")));
}

TEST_F(Tulostusmaaritys, LevelShiftsStopAtTheLimitsAndCountTheRowsLeft)
{
    tiedosto(QStringLiteral("Tasot.mää"),
             {"{OmaLaskelma=[Summienkääntö=\"0\"]}", "1|Alku|", "7|A|", "13|B", "0|C", "10|D", "8|E|"});
    TulostusmääritysForm& w = avaa();
    const auto tasot = [&] {
        QStringList t;
        for (const QString& rivi : rivit(w))
            t << rivi.section(u'|', 0, 0);
        return t.join(u',');
    };
    struct Tapaus {
        QString komento;
        QString tasot;
        QString viesti;
    };
    // The cases run one after another on the same grid, each starting from the levels the one
    // before left. The levels form two ranges, 0 to 8 and 10 to 14, and a shift does not cross
    // from one to the other. In the first case 7, 13, 0 and 10 become 8, 14, 1 and 11, while the
    // last row is already at 8 and is counted in the message. In the last case the rows at 0 and
    // 10 stay.
    const Tapaus tapaukset[] = {
        {"Lisää allaoleviin tasonumeroihin yksi", "1,8,14,1,11,8", "1 riviä sisälsi suurimman tasonumeron, niitä ei muutettu"},
        {"Lisää allaoleviin tasonumeroihin yksi", "1,8,14,2,12,8", "3 riviä sisälsi suurimman tasonumeron, niitä ei muutettu"},
        {"Vähennä allaolevista tasonumeroista yksi", "1,7,13,1,11,7", ""},
        {"Vähennä allaolevista tasonumeroista yksi", "1,6,12,0,10,6", ""},
        {"Vähennä allaolevista tasonumeroista yksi", "1,5,11,0,10,5", "2 riviä sisälsi pienimmän tasonumeron, niitä ei muutettu"},
    };
    for (const Tapaus& tapaus : tapaukset) {
        ui.shown.clear();
        // The command is given on row 2 and changes that row too; only row 1 above it keeps its
        // level.
        popup(w, 2, tapaus.komento);
        EXPECT_EQ(tasot(), tapaus.tasot) << tapaus.komento.toStdString();
        EXPECT_EQ(viestit(), tapaus.viesti.isEmpty() ? QStringList() : QStringList{tapaus.viesti});
    }
    EXPECT_TRUE(w.c(QStringLiteral("Tallenna")).Enabled());
}

TEST_F(Tulostusmaaritys, DeletingEveryRowBelowTheFirstLeavesNothingToSave)
{
    tiedosto(QStringLiteral("Poisto.mää"), {"{OmaLaskelma=[Summienkääntö=\"0\"]}", "1|A|", "2|B|3000"});
    TulostusmääritysForm& w = avaa();
    // The answer has to be queued before the command, which asks for confirmation while it runs.
    ui.answers.push_back(ui::MessageResult::No);
    popup(w, 1, QStringLiteral("Poista allaolevat rivit"));
    EXPECT_EQ(rivit(w).size(), 2);
    ui.answers.push_back(ui::MessageResult::Yes);
    popup(w, 1, QStringLiteral("Poista allaolevat rivit"));
    // The row the command was given on goes as well, so the grid is left with its heading only.
    EXPECT_TRUE(rivit(w).isEmpty());
    ui.shown.clear();
    EXPECT_EQ(w.TalletaMääritysLevylle(1), -1);
    EXPECT_EQ(viestit(), QStringList{"Määrityksessä ei ole yhtään riviä, ei voi tallentaa"});
    // The refused save did not touch the file: the option line and both rows are still there.
    EXPECT_EQ(luettu(QStringLiteral("Poisto.mää")).size(), 3);
}

TEST_F(Tulostusmaaritys, AddingInsertsAboveTheCurrentRowOrAppendsWithCtrlOnTheLast)
{
    tiedosto(QStringLiteral("Lisäys.mää"), {"{OmaLaskelma=[Summienkääntö=\"0\"]}", "1|A|", "2|B|3000"});
    TulostusmääritysForm& w = avaa();
    valitse(w, 2);
    // The value 2 is the Ctrl key. On the last row it makes the button append below instead of
    // inserting above.
    ViimeisinVaihtotila = 2;
    w.c(QStringLiteral("LisääRivi")).Click();
    EXPECT_EQ(rivit(w), (QStringList{"1|   A|", "2|      B|3000", "0||"}));
    // Appending does not move the selection to the new row.
    EXPECT_EQ(w.flex().currentRow(), 2);
    ViimeisinVaihtotila = 0;
    valitse(w, 2);
    w.c(QStringLiteral("LisääRivi")).Click();
    EXPECT_EQ(rivit(w), (QStringList{"1|   A|", "0||", "2|      B|3000", "0||"}));
    // The inserted row takes the place of the old row 2, so the selection is now on the new row
    // and the edits below go there.
    EXPECT_EQ(w.flex().currentRow(), 2);
    w.c(QStringLiteral("Nimitys")).setText(QStringLiteral("Uusi"));
    w.c(QStringLiteral("OtsikonTasoOption"), 12).Click();
    // Choosing level 12 closes the account field, so the updated row has no sum definition.
    EXPECT_FALSE(w.c(QStringLiteral("Tilit")).Enabled());
    w.c(QStringLiteral("PäivitäRivi")).Click();
    EXPECT_EQ(rivit(w)[1], QStringLiteral("12|      Uusi|"));
    valitse(w, 2);
    w.c(QStringLiteral("PoistaRivi")).Click();
    EXPECT_EQ(rivit(w), (QStringList{"1|   A|", "2|      B|3000", "0||"}));
}

TEST_F(Tulostusmaaritys, LoadingAnotherFileShowsExactlyItsRows)
{
    tiedosto(QStringLiteral("Isompi.mää"), {"{OmaLaskelma=[Summienkääntö=\"1\"]}", "1|A|", "2|B|3000", "12|C"});
    tiedosto(QStringLiteral("Pienempi.mää"), {"{OmaLaskelma=[Summienkääntö=\"0\"]}", "1|D|4000"});
    TulostusmääritysForm& w = avaa();
    ui::Control& nimet = w.c(QStringLiteral("RaporttinimetCombo"));
    ASSERT_EQ(nimet.ListCount(), 2);
    // Going from three rows to one and back shows both that no rows are left over and that the
    // grid grows again.
    for (const int kerta : {0, 1, 0}) {
        nimet.setListIndex(kerta);
        w.LueMääritysLevyltä();
        EXPECT_EQ(rivit(w).size(), kerta == 0 ? 3 : 1);
        EXPECT_EQ(w.c(QStringLiteral("SummienKääntö")).Value(), kerta == 0 ? 1 : 0);
    }
}

TEST_F(Tulostusmaaritys, AFailedSaveShowsTheFileErrorAndAsksForAnotherName)
{
    TulostusmääritysForm& w = avaa();
    const QString kansio = Käynnistyshakemisto;
    // The folder is changed only after opening and put back before the assertions, since a failed
    // one would leave the global pointing at a missing folder.
    Käynnistyshakemisto = kansio + QStringLiteral("/puuttuva");
    w.c(QStringLiteral("RaporttinimetCombo")).setText(QStringLiteral("Oma"));
    ui.shown.clear();
    EXPECT_EQ(w.TalletaMääritysLevylle(1), -1);
    Käynnistyshakemisto = kansio;
    // The first of the three messages is about raising the new definition's level from 0 to 1. The
    // row is at 1 after that, so the second save below shows a single message.
    ASSERT_EQ(viestit().size(), 3);
    EXPECT_TRUE(viestit()[1].contains(QStringLiteral("Virhe tiedostoon tallennuksessa, tiedosto='"))) << viestit()[1].toStdString();
    EXPECT_EQ(viestit()[2], QStringLiteral("Talletus ei onnistunut, muuta tiedoston nimi"));

    // A name that is no bare file name is refused before anything is written.
    w.c(QStringLiteral("RaporttinimetCombo")).setText(QStringLiteral("../Ulkona"));
    ui.shown.clear();
    EXPECT_EQ(w.TalletaMääritysLevylle(1), -1);
    EXPECT_EQ(viestit(), QStringList{"Talletus ei onnistunut, muuta tiedoston nimi"});
    EXPECT_FALSE(QFile::exists(kansio + QStringLiteral("/../Ulkona.mää")));
}

TEST_F(Tulostusmaaritys, TheTestPrintSavesAndPrintsTheTwoYearColumns)
{
    const QString pyyntö = TestitulostuksenPyyntö(QStringLiteral("T.mää"), true);
    const auto arvo = [&](const char* osio, const char* avain) {
        return ToimintopyyntöArvo(pyyntö, QString::fromUtf8(osio), QString::fromUtf8(avain));
    };
    EXPECT_EQ(arvo("Tulostusvalinta", "Valintalistavalinta"), QStringLiteral("T.mää"));
    EXPECT_EQ(arvo("Tulostus", "Kokonaan"), QStringLiteral("-1"));
    EXPECT_EQ(arvo("Tulostusvalinta", "Nollaryhmät"), QStringLiteral("1"));
    EXPECT_EQ(arvo("Tulostusvalinnat", "Aikavalintalkm"), QStringLiteral("2"));
    // Columns count from 0, so the key ending in 1 belongs to the second column, the previous
    // year.
    EXPECT_EQ(arvo("Tulostusmääritys", "SqlSaldovalinnat1"), QStringLiteral("Edellinen_vuosi_euro"));
    EXPECT_EQ(arvo("Tulostusvalinnat", "Aikavalintateksti1"), QStringLiteral("Ed. vuosisaldo euro"));
    EXPECT_EQ(arvo("Tulostusvalinnat", "SummienKääntö"), QStringLiteral("1"));
    // When the option is off, the key is left out of the request instead of being set to 0.
    EXPECT_TRUE(ToimintopyyntöArvo(TestitulostuksenPyyntö(QStringLiteral("T.mää"), false), QStringLiteral("Tulostusvalinnat"),
                                   QStringLiteral("SummienKääntö"))
                    .isEmpty());

    // The file exists before the click, so the backup checked at the end shows that the test print
    // saved over it.
    tiedosto(QStringLiteral("T.mää"), {"{OmaLaskelma=[Summienkääntö=\"0\"]}", "1|Tulot|3000"});
    TulostusmääritysForm& w = avaa();
    w.c(QStringLiteral("Testitulostus")).Click();
    EXPECT_TRUE(viestit().isEmpty()) << viestit().join('\n').toStdString();
    EXPECT_TRUE(w.c(QStringLiteral("Testitulostus")).Enabled());
    EXPECT_TRUE(QFile::exists(Käynnistyshakemisto + QStringLiteral("/T.Bak")));
}

}  // namespace
}  // namespace zelvo
