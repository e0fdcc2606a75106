// The user report browse offscreen on the statement chart: reports of the parameter record shown
// with their sums and running totals, edited and made bold, and saved back beside the other
// reports; the rows beyond the shown ones kept.

#include "Tilinpaatostesti.h"

#include "core/luvut.h"
#include "core/optiolista.h"
#include "core/parametriteksti.h"
#include "database/kaava.h"
#include "database/tietokanta.h"
#include "forms/popupvalikko.h"
#include "platform/grid/FlexGrid.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"
#include "platform/ui/Control.h"
#include "reports/RaporttiSelausForm.h"

namespace zelvo {
namespace {

using test::Tilinpaatostesti;

const QString Kenttä = QStringLiteral("Raporttiselausmääritykset");

// Keeps the reports in the parameter record's memo field and reads them back from there, so a test
// checks what was stored and not what the window shows.
class Raporttiselaus : public Tilinpaatostesti {
protected:
    // The formula hook is global: it is put in place after the base set-up and cleared again in
    // TearDown, so that later tests do not inherit it.
    void SetUp() override
    {
        Tilinpaatostesti::SetUp();
        OptioKaavatKäyttöön();
    }
    void TearDown() override
    {
        OptioKaavaLaske = nullptr;
        Tilinpaatostesti::TearDown();
    }
    // The memo with the reports, each a name and its rows.
    void muistio(const QList<std::pair<QString, QStringList>>& raportit)
    {
        // The memo grows in teksti, one {Aseta} call for each report, with the report's name as
        // the section. The closing CR LF after the last row is why a stored report splits into one
        // text more than it has rows.
        QString teksti;
        for (const auto& [nimi, rivit] : raportit) {
            QString arvo = rivit.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
            ParametriKäsittele(nimi, QStringLiteral("Raportti"), arvo, teksti, QStringLiteral("{Aseta}"));
        }
        auto parametrit = Tietokanta->openRecordset(QStringLiteral("Parametrit"), jet::RecordsetType::Table);
        ASSERT_TRUE(parametrit && parametrit->edit());
        ASSERT_TRUE(parametrit->setValue(Kenttä, teksti));
        ASSERT_TRUE(parametrit->update());
        // The shared parameter record is moved again after the update, before a window reads the
        // memo through it.
        parametritLue();
    }
    static QStringList tallennettu(const QString& nimi)
    {
        auto tietue = Tietokanta->openRecordset(QStringLiteral("Select Raporttiselausmääritykset from Parametrit"),
                                                jet::RecordsetType::Dynaset);
        // A null memo becomes an empty text. {Arvo} works the other way from {Aseta} and puts the
        // stored rows into arvo.
        QString varasto = tietue->value(0).value_or(QVariant()).toString();
        QString arvo;
        ParametriKäsittele(nimi, QStringLiteral("Raportti"), arvo, varasto, QStringLiteral("{Arvo}"));
        return arvo.split(QStringLiteral("\r\n"));
    }
    static QStringList sarake(RaporttiSelausForm& w, int s, int rivejä)
    {
        QStringList tekstit;
        for (int r = 1; r <= rivejä; ++r)
            tekstit << w.flex().TextMatrix(r, s);
        return tekstit;
    }
};

// Forty rows, of which the first eight cover the cases: single accounts, a range, an empty row,
// totals in both letter cases, an account without a sum and a heading alone. Row 40 lies past the
// 30 that the grid shows, so it tells whether hidden rows survive a save.
QStringList raportti()
{
    QStringList rivit{"Otsikko='Myynti';Tilit='3000'",
                      "Otsikko='Palkat';Tilit='5010';FontBold=-1",
                      "",
                      "Otsikko='Yhteensä';Tilit='yhteensä'",
                      "Otsikko='Puhelin ja ATK';Tilit='6810..6820'",
                      "Otsikko='Kaikki';Tilit='YHTEENSÄ'",
                      "Otsikko='Ei tilejä';Tilit='8000'",
                      "Otsikko='Pelkkä teksti'"};
    while (rivit.size() < 39)
        rivit << QString();
    rivit << "Otsikko='Rivi 40'";
    return rivit;
}

TEST_F(Raporttiselaus, TheSumsViewShowsYearBalancesAndRunningTotals)
{
    muistio({{QStringLiteral("Tulos"), raportti()}});
    RaporttiSelausForm& w = RaporttiSelausIkkuna();
    // The first report of the memo is loaded without being chosen.
    w.Aloitus();
    EXPECT_EQ(w.Caption(), QStringLiteral("Raporttiselaus: Tulos"));
    EXPECT_EQ(sarake(w, 1, 8), (QStringList{"Myynti", "Palkat", "", "Yhteensä", "Puhelin ja ATK", "Kaikki", "Ei tilejä",
                                            "Pelkkä teksti"}));
    // A total sums the account rows above it and is not counted again itself: -4501.2 + 2100 =
    // -2401.2, then + 100 = -2301.2. A row with accounts but no balance shows zero, a row without
    // accounts stays blank.
    EXPECT_EQ(sarake(w, 2, 8), (QStringList{RahaTekstiksi(-4501.2), RahaTekstiksi(2100), "", RahaTekstiksi(-2401.2),
                                            RahaTekstiksi(100), RahaTekstiksi(-2301.2), RahaTekstiksi(0), ""}));
    EXPECT_TRUE(w.flex().cellFontAt(2, 1).bold());
    EXPECT_TRUE(w.flex().cellFontAt(2, 2).bold());
    EXPECT_FALSE(w.flex().cellFontAt(1, 1).bold());
    // One heading row and 30 report rows.
    EXPECT_EQ(w.flex().Rows(), 31);

    // This switches column 2 from sums to the account definitions, and the bold of its second row
    // goes with the sums.
    w.c(QStringLiteral("TulostustyyliCheck"), 0).Click();
    EXPECT_EQ(sarake(w, 2, 2), (QStringList{"3000", "5010"}));
    EXPECT_FALSE(w.flex().cellFontAt(2, 2).bold());
}

TEST_F(Raporttiselaus, AnEditAndABoldToggleAreSavedBesideTheOtherReports)
{
    muistio({{QStringLiteral("Muu"), {"Otsikko='Toinen'"}}, {QStringLiteral("Tulos"), raportti()}});
    RaporttiSelausForm& w = RaporttiSelausIkkuna();
    w.Aloitus();
    w.c(QStringLiteral("RaporttinimetCombo")).setListIndex(1);
    w.RaporttiLataa();
    ASSERT_EQ(w.Caption(), QStringLiteral("Raporttiselaus: Tulos"));
    w.c(QStringLiteral("TulostustyyliCheck"), 0).Click();
    // Changing the view is no edit, so there is nothing to save yet.
    EXPECT_FALSE(w.c(QStringLiteral("TallennaRaporttimääritys")).Enabled());

    // The popup command works on the current cell and reads PopupKomento, so both are set before
    // it runs. Bold then covers the row: the cell is in column 1, the check in column 2.
    w.flex().setCurrentCell(1, 1);
    PopupKomento = QStringLiteral("FontBold");
    w.PopupToimintoSuorita();
    EXPECT_TRUE(w.flex().cellFontAt(1, 2).bold());
    w.flex().setTextMatrix(1, 1, QStringLiteral("Myynti kotimaa"));
    // Text set from code is not typed by a user, so the handler that follows an edit is called by
    // hand.
    w.flex().AfterEdit(1, 1);
    EXPECT_TRUE(w.c(QStringLiteral("TallennaRaporttimääritys")).Enabled());
    w.c(QStringLiteral("TallennaRaporttimääritys")).Click();

    const QStringList rivit = tallennettu(QStringLiteral("Tulos"));
    ASSERT_GE(rivit.size(), 40);
    // The changed keys move to the end in capitals. The second row, shown but not edited, only
    // gets double quotes, while row 40 never passes through the grid and keeps its single quotes.
    EXPECT_EQ(rivit[0], QStringLiteral("Tilit=\"3000\";FONTBOLD=-1;OTSIKKO=\"Myynti kotimaa\""));
    EXPECT_EQ(rivit[1], QStringLiteral("Otsikko=\"Palkat\";Tilit=\"5010\";FontBold=-1"));
    EXPECT_EQ(rivit[2], QString());
    EXPECT_EQ(rivit[39], QStringLiteral("Otsikko='Rivi 40'"));
    EXPECT_EQ(rivit.size(), 41);  // the last row and the empty text after its CR LF
    EXPECT_EQ(tallennettu(QStringLiteral("Muu")), (QStringList{"Otsikko='Toinen'", ""}));
    EXPECT_EQ(viestit(), QStringList());
}

// The name is the report's section in the memo: a name holding "=", brackets or braces is refused
// at save, and the reports saved beside it stay listed and load.
TEST_F(Raporttiselaus, ANameThatWouldBreakTheStoreIsRefusedAndTheOthersStay)
{
    muistio({{QStringLiteral("Tulos"), {"Otsikko='Myynti';Tilit='3000'"}}});
    RaporttiSelausForm& w = RaporttiSelausIkkuna();
    w.Aloitus();
    ui::Control& nimet = w.c(QStringLiteral("RaporttinimetCombo"));
    const QStringList kielletyt{"Myynti (oma) = A", "Myynti {2012}", "Budjetti [2012]"};
    // Each name fails on a different sign: the equals sign, the braces, the brackets.
    for (const QString& nimi : kielletyt) {
        nimet.setText(nimi);
        w.TallennaRaportti();
    }
    // A new name saves the rows now in the grid, so Kulut becomes a copy of Tulos. The message
    // count below shows that this save raised none.
    nimet.setText(QStringLiteral("Kulut"));
    w.TallennaRaportti();
    EXPECT_EQ(viestit(), QStringList(kielletyt.size(), QStringLiteral("Raportin nimessä ei voi olla merkkejä = [ ] { }")));
    // Closing and starting again makes the list come from the stored memo, not from what the combo
    // still held.
    w.Unload();

    w.Aloitus();
    ui::Control& luettelo = w.c(QStringLiteral("RaporttinimetCombo"));
    QStringList listatut;
    for (int32_t i = 0; i < luettelo.ListCount(); ++i)
        listatut << luettelo.List(i);
    EXPECT_EQ(listatut, (QStringList{"Tulos", "Kulut"}));
    // The empty grid rows after the last filled one are not stored.
    EXPECT_EQ(tallennettu(QStringLiteral("Kulut")), (QStringList{"Otsikko=\"Myynti\";Tilit=\"3000\"", ""}));
}

TEST_F(Raporttiselaus, AnEmptyNameCanBeNeitherLoadedNorSaved)
{
    RaporttiSelausForm& w = RaporttiSelausIkkuna();
    w.Aloitus();
    // With no stored reports a default name is offered. Two blanks count as no name, and loading
    // and saving each give their own message.
    EXPECT_EQ(w.c(QStringLiteral("RaporttinimetCombo")).Text(), QStringLiteral("Uusi raportti"));
    w.c(QStringLiteral("RaporttinimetCombo")).setText(QStringLiteral("  "));
    w.RaporttiLataa();
    w.TallennaRaportti();
    EXPECT_EQ(viestit(), (QStringList{"Raportin nimeä ei ole", "Anna ensin tallennettavalle raportille nimi"}));
}

}  // namespace
}  // namespace zelvo
