// The guide database and the guide service.

#include "opaste_testikanta.h"

#include "core/odotusruutu.h"
#include "database/tietokanta.h"
#include "help/opasteform.h"
#include "help/rtfinfo.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"

#include <QFile>

#include <algorithm>

namespace zelvo::test {

namespace {

OpasteForm& opaste() { return OpasteFormi(); }

const QString Rtf = QStringLiteral("{\\rtf1\\ansi Ohjeen teksti}");

}  // namespace

// Only the Yes queued by kantaLuo is available, so the creation has to manage with one question.
// Field positions are checked as well as names: a field added, dropped or moved in the table has
// to be followed here.
TEST_F(OpasteTesti, MissingFileIsCreatedAfterYesWithTheWholeTable)
{
    kantaLuo();
    // Counts the Yes/No boxes alone, so another kind of message would not disturb the checks. It
    // reads ui.shown afresh at each call, which lets it show later that no further question has
    // come.
    const auto kysymykset = [this] {
        return std::count_if(ui.shown.begin(), ui.shown.end(), [](const zelvo::ui::MessageRequest& m) {
            return m.buttons == zelvo::ui::MessageButtons::YesNo;
        });
    };
    ASSERT_EQ(kysymykset(), 1);
    EXPECT_TRUE(ui.shown[0].text.startsWith(QStringLiteral("Opaste-ohjelmien tietokantaa '")));
    EXPECT_TRUE(ui.shown[0].text.endsWith(QStringLiteral("'\r\nei löydy, luodaanko tietokanta?")));
    EXPECT_EQ(ui.shown[0].defaultButton, 0);  // Yes
    EXPECT_EQ(RunkoTila::OdotusAuki, 0);  // the progress display closed
    EXPECT_TRUE(QFile::exists(polku(QStringLiteral("Opaste.mdb"))));

    const jet::TableSchema* taulu = OpasteTietokanta->table(QStringLiteral("Opaste"));
    ASSERT_NE(taulu, nullptr);
    ASSERT_EQ(taulu->fields.size(), 22);
    EXPECT_EQ(taulu->fields[0].name, QStringLiteral("Yksilöinti"));
    EXPECT_TRUE(taulu->fields[0].autoIncrement());
    EXPECT_EQ(taulu->fields[19].name, QStringLiteral("Parametrit"));
    EXPECT_EQ(taulu->fields[20].name, QStringLiteral("Luontipvm"));
    EXPECT_EQ(taulu->fields[21].name, QStringLiteral("Muutospvm"));
    const jet::FieldDef* nimi = taulu->field(QStringLiteral("ViiteFormiKentänNimi"));
    ASSERT_NE(nimi, nullptr);
    EXPECT_EQ(nimi->effectiveSize(), jet::MaxTextSize);
    // The editor cuts a longer short text to these same 100 characters when it saves.
    EXPECT_EQ(taulu->field(QStringLiteral("Lyhyt_ohje"))->effectiveSize(), 100);
    ASSERT_EQ(taulu->indexes.size(), 1);
    EXPECT_EQ(taulu->indexes[0].name, QStringLiteral("Yksilöinti"));
    EXPECT_TRUE(taulu->indexes[0].primary);

    opaste().DbOpasteTietokantaAvaa();
    EXPECT_EQ(kysymykset(), 1);  // asked once
    EXPECT_EQ(päättymiset, 0);

    // Closed for a backup, it opens again at the next use without a question.
    OpasteTietokantaSulje();
    // The flag takes the values 0 and -1, so compare it with those and not with 1.
    EXPECT_EQ(opaste().OpasteAuki, 0);
    EXPECT_EQ(OpasteTietokanta, nullptr);
    opaste().DbOpasteTietokantaAvaa();
    EXPECT_EQ(opaste().OpasteAuki, -1);
    EXPECT_EQ(kysymykset(), 1);
}

TEST_F(OpasteTesti, NothingOpensWithoutACompanyDatabase)
{
    // Takes back the -1 given by SetUp before the service is used for the first time. The file is
    // missing just as in the test above, yet there is neither a question nor a new file.
    TietokantaAuki = 0;
    opaste().DbOpasteTietokantaAvaa();
    EXPECT_EQ(opaste().OpasteAuki, 0);
    EXPECT_TRUE(ui.shown.isEmpty());
    EXPECT_FALSE(QFile::exists(polku(QStringLiteral("Opaste.mdb"))));
}

// A No, or a file that cannot be opened, switches the guides off for the run with one message; the
// program goes on (its windows may hold unsaved work).
TEST_F(OpasteTesti, NoToTheQuestionSwitchesTheGuidesOffInsteadOfEndingTheProgram)
{
    ui.answers.push_back(zelvo::ui::MessageResult::No);
    opaste().DbOpasteTietokantaAvaa();
    EXPECT_EQ(opaste().OpasteAuki, 0);
    // OpasteAuki at 0 does not tell a refusal, as it is 0 also after a plain closing, from which
    // the next use opens the database again. This second flag marks that the guides are off.
    EXPECT_EQ(opaste().OpasteEiKäytössä, -1);
    EXPECT_EQ(päättymiset, 0);
    // Box 0 is the question and box 1 the message about going on without guides.
    ASSERT_EQ(ui.shown.size(), 2);
    EXPECT_TRUE(ui.shown[1].text.contains(QStringLiteral("opasteita")));
    // A lookup by name needs the database too, so it would be the next occasion to ask. It gives
    // an empty string instead.
    EXPECT_EQ(opaste().OpasteOhjeNimelläRtf(QStringLiteral("x")), QString());
    EXPECT_EQ(ui.shown.size(), 2);  // never asked again
}

TEST_F(OpasteTesti, AFileThatStaysUnopenableIsRepairedOnceThenTheGuidesGoOff)
{
    // The junk lies where the service looks for its database: the file is found, but 4096 letters
    // x are no database.
    QFile roska(polku(QStringLiteral("Opaste.mdb")));
    ASSERT_TRUE(roska.open(QIODevice::WriteOnly));
    roska.write(QByteArray(4096, 'x'));
    roska.close();
    opaste().DbOpasteTietokantaAvaa();
    EXPECT_EQ(opaste().OpasteAuki, 0);
    EXPECT_EQ(opaste().OpasteEiKäytössä, -1);
    EXPECT_EQ(päättymiset, 0);
    // Only the opening errors are counted, since the repair may bring boxes of its own. One error
    // can come before the repair and one after it; a third would mean that the repair is being
    // repeated.
    int avausvirheet = 0;
    for (const auto& laatikko : ui.shown)
        avausvirheet += laatikko.text.startsWith(QStringLiteral("Virhe tietokannan avauksessa:")) ? 1 : 0;
    EXPECT_GE(avausvirheet, 1);
    EXPECT_LE(avausvirheet, 2);
}

TEST_F(OpasteTesti, TheHigherPriorityWinsUnlessTheOtherNamesTheWindowsCaption)
{
    asetukset(-1, 0);
    kantaLuo();
    AsiakasForm& form = asiakas();
    // Both rows fit the same control, so only the priority and the reference name can part them.
    // The caption is still "Asiakkaat", which is not "Asiakkaat: haku", and 200 beats 100.
    const QVariantMap yhteinen{{"ViiteFormiNimi", "AsiakasForm"}, {"ViiteFormiKentänNimi", "Nimi"}};
    QVariantMap sata = yhteinen, kaksisataa = yhteinen;
    sata.insert({{"Prioriteetti", 100}, {"Lyhyt_ohje", "Sata"}, {"Viitenimi", "Asiakkaat: haku"}});
    kaksisataa.insert({{"Prioriteetti", 200}, {"Lyhyt_ohje", "Kaksisataa"}});
    rivi(sata);
    rivi(kaksisataa);
    näytä(form);
    opaste().Opaste(&form, form.control("Nimi"), 1);
    EXPECT_EQ(huomautus(form), QStringLiteral("Kaksisataa"));

    // Now the caption equals the reference name of the row with priority 100, letter case aside,
    // and that match outranks the larger number.
    form.setCaption(QStringLiteral("ASIAKKAAT: HAKU"));
    EXPECT_EQ(opaste().OpasteOhjeRtf(&form, form.control("Nimi")), QString());
    // The control handled last is skipped when it comes again. Without clearing the remembered
    // control the notice would stay at "Kaksisataa".
    opaste().EdellinenKontrolli = zelvo::ui::ControlRef();
    opaste().Opaste(&form, form.control("Nimi"), 1);
    EXPECT_EQ(huomautus(form), QStringLiteral("Sata"));
}

TEST_F(OpasteTesti, OneControlShowsItsGuideOnceUntilAnotherControlIsVisited)
{
    kantaLuo();
    AsiakasForm& form = asiakas();
    rivi({{"ViiteFormiNimi", "AsiakasForm"}, {"ViiteFormiKentänNimi", "Nimi"}, {"Lyhyt_ohje", "Nimen ohje"},
          {"ToolTipText", "Vihje"}});
    // The index 1 ties this row to Rivi(1) alone; Rivi(0) has the same name but gets nothing from
    // it.
    rivi({{"ViiteFormiNimi", "AsiakasForm"}, {"ViiteFormiKentänNimi", "Rivi"}, {"ViiteFormiKentänIndeksi", 1},
          {"Lyhyt_ohje", "Rivin ohje"}});
    näytä(form);
    zelvo::ui::Control* nimi = form.control("Nimi");
    // The last argument is the kind of event: 2 for a mouse move, 1 for focus. Both settings are 0
    // here, and a focus event would leave the notice as it is.
    opaste().Opaste(&form, nimi, 2);
    EXPECT_EQ(huomautus(form), QStringLiteral("Nimen ohje"));  // a mouse move shows it whatever the settings
    EXPECT_EQ(nimi->widget()->toolTip(), QStringLiteral("Vihje"));
    // A marker that differs from the guide: if the next call wrote the notice again, the marker
    // would be gone.
    form.control("Huomautusteksti")->setCaption("muuta");
    opaste().Opaste(&form, nimi, 2);
    EXPECT_EQ(huomautus(form), QStringLiteral("muuta"));
    opaste().Opaste(&form, form.control("Rivi", 1), 2);
    EXPECT_EQ(huomautus(form), QStringLiteral("Rivin ohje"));
    opaste().Opaste(&form, form.control("Rivi", 0), 2);  // another element of the array has no rows
    EXPECT_EQ(huomautus(form), QStringLiteral("Rivin ohje"));  // a fresh notice stays
    // The visits to Rivi have replaced the remembered control, so Nimi counts as new and its guide
    // comes back.
    opaste().Opaste(&form, nimi, 2);
    EXPECT_EQ(huomautus(form), QStringLiteral("Nimen ohje"));
    EXPECT_EQ(nimi->widget()->toolTip(), QStringLiteral("Vihje"));
}

TEST_F(OpasteTesti, AnEmptyShortTextEmptiesTheNoticeOnFocusOnlyWhenTheSettingIsOn)
{
    kantaLuo();
    AsiakasForm& form = asiakas();
    // The row has only the long text. A row is thus found but its short text is empty, which is
    // not the same case as a control without rows.
    rivi({{"ViiteFormiNimi", "AsiakasForm"}, {"ViiteFormiKentänNimi", "Nimi"}, {"Ohje", Rtf}});
    näytä(form);
    zelvo::ui::Control* nimi = form.control("Nimi");
    form.control("Huomautusteksti")->setCaption("vanha");
    // The same control is tried three times: by mouse move, by focus with the setting off, and by
    // focus with it on. Only the third empties the notice. The remembered control is cleared in
    // between, or the later tries would be skipped as repeats.
    opaste().Opaste(&form, nimi, 2);
    EXPECT_EQ(huomautus(form), QStringLiteral("vanha"));
    opaste().EdellinenKontrolli = zelvo::ui::ControlRef();
    opaste().Opaste(&form, nimi, 1);
    EXPECT_EQ(huomautus(form), QStringLiteral("vanha"));
    asetukset(-1, 0);
    opaste().EdellinenKontrolli = zelvo::ui::ControlRef();
    opaste().Opaste(&form, nimi, 1);
    EXPECT_EQ(huomautus(form), QString());
    EXPECT_FALSE(InfoRtfIkkuna().isLoaded());  // the rich-text guide is off
}

TEST_F(OpasteTesti, TheRichTextGuideGoesBesideTheWindowAndAwayForAControlWithoutRows)
{
    asetukset(0, -1);
    kantaLuo();
    AsiakasForm& form = asiakas();
    rivi({{"ViiteFormiNimi", "AsiakasForm"}, {"ViiteFormiKentänNimi", "Nimi"}, {"Ohje", Rtf}});
    näytä(form);
    opaste().Opaste(&form, form.control("Nimi"), 1);
    InfoRtf& info = InfoRtfIkkuna();
    ASSERT_TRUE(info.isLoaded());
    // The guide starts 200 units inside the right edge of the window, so the two overlap by that
    // much; a difference of 15 units is accepted.
    EXPECT_NEAR(info.Left(), form.Left() + form.Width() - 200, 15);
    opaste().Opaste(&form, form.control("Rivi", 0), 1);
    // A control without rows sends the guide to the position InfoRtfPoissa in both directions, so
    // its absence is told from the place and not from isLoaded.
    EXPECT_EQ(info.Left(), InfoRtfPoissa);
    EXPECT_EQ(info.Top(), InfoRtfPoissa);
}

TEST_F(OpasteTesti, AReferenceNameFindsItsRowsEvenWithAnApostrophe)
{
    kantaLuo();
    AsiakasForm& form = asiakas();
    // The spaces around the text must be gone in the lookup below, which expects Rtf without them.
    rivi({{"Viitenimi", "Asiakkaan 'tunnus'"}, {"Ohje", QStringLiteral("  ") + Rtf + QStringLiteral("  ")}});
    näytä(form);
    EXPECT_EQ(opaste().OpasteOhjeNimelläRtf(QStringLiteral("asiakkaan 'TUNNUS'")), Rtf);
    // Taken as a name this matches no row. Put into an SQL condition as it stands, it would read
    // 'x' OR 'a'='a', hold for every row and bring back the guide stored above.
    EXPECT_EQ(opaste().OpasteOhjeNimelläRtf(QStringLiteral("x' OR 'a'='a")), QString());
    // A row of a reference name alone belongs to no control.
    EXPECT_EQ(opaste().OpasteOhjeRtf(&form, form.control("Nimi")), QString());
}

TEST_F(OpasteTesti, AGuideOfTheFormItselfHasTheIndexMinusTwo)
{
    kantaLuo();
    AsiakasForm& form = asiakas();
    // The form's name stands in both name fields, and the index -2 marks the row as the form's
    // own. The lookup asks for it by giving a null control.
    rivi({{"ViiteFormiNimi", "AsiakasForm"}, {"ViiteFormiKentänNimi", "AsiakasForm"},
          {"ViiteFormiKentänIndeksi", -2}, {"Ohje", Rtf}});
    näytä(form);
    EXPECT_EQ(opaste().OpasteOhjeRtf(&form, nullptr), Rtf);
}

TEST_F(OpasteTesti, EventsOfAnInactiveWindowOrWithoutACompanyDatabaseAreIgnored)
{
    asetukset(-1, 0);
    kantaLuo();
    AsiakasForm& form = asiakas();
    rivi({{"ViiteFormiNimi", "AsiakasForm"}, {"ViiteFormiKentänNimi", "Nimi"}, {"Lyhyt_ohje", "Ohje"}});
    form.Show();  // shown, never activated
    opaste().Opaste(&form, form.control("Nimi"), 1);
    EXPECT_EQ(huomautus(form), QString());
    // Now the window is active and the company database is the only thing lacking. The two
    // conditions are tried one at a time, so each is shown to stop the event by itself.
    näytä(form);
    TietokantaAuki = 0;
    opaste().Opaste(&form, form.control("Nimi"), 1);
    EXPECT_EQ(huomautus(form), QString());
}

}  // namespace zelvo::test
