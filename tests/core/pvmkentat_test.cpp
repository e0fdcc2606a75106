/*
 * Checks date fields of a form and the date texts around them. The field tests share one loaded
 * form with a single text box, and kirjoita plays focus in, typing and focus out, so that the
 * handlers complete and check the text. The checks report through globals and hooks, which outlive
 * a test and are therefore cleared in TearDown. The mask, variable and year tests call their
 * functions directly and look at the return value, the arguments written back and the messages
 * recorded by the scripted ui.
 */
#include "core/luvut.h"
#include "core/paivamaarat.h"
#include "core/pvmkentat.h"
#include "core/valitysmuuttujat.h"

#include "platform/ui/Control.h"
#include "platform/ui/Form.h"
#include "platform/ui/FormEventHooks.h"

#include "ScriptedUiServices.h"

#include <QDate>
#include <gtest/gtest.h>

namespace zelvo {
namespace {

class PvmLomake : public ui::Form {
public:
    PvmLomake() : Form(QStringLiteral("PvmLomake")) {}
    void build() override { addControl(ui::ControlKind::TextBox, QStringLiteral("Pvm")); }
};

class PvmKentatTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Stands in for the notice of a refused text: it keeps the message so that the tests can
        // count them, and raises VirheLippu. It holds this, so it must not outlive the fixture.
        HuomautusKoukku = [this] { huomautukset << VirheTeksti; VirheLippu = 1; };
        lomake.Load();
        kenttä = lomake.control(QStringLiteral("Pvm"));
        // A fatal failure here keeps the test body from running, which matters because kirjoita
        // uses the pointer unchecked.
        ASSERT_NE(kenttä, nullptr);
    }
    void TearDown() override
    {
        // The hooks hold references to the fixture or to locals of a test that has already ended,
        // so they are emptied before Unload and before the next test can reach them.
        HuomautusKoukku = nullptr;
        KenttäTarkistaKoukku = nullptr;
        ParametritKenttäKoukku = nullptr;
        ui::formEventHooks().gotFocus = nullptr;
        PvmVaroitusAnnettu = 0;
        lomake.Unload();
    }
    // The field holds vanha when it gets the focus and the user leaves it holding uusi.
    int16_t kirjoita(const QString& vanha, const QString& uusi)
    {
        // The order matters: the focus handler remembers the text it finds as KenttäVanhaTeksti,
        // so vanha must be in place before it, and uusi may come only after it. The result is 0
        // for an accepted text and -1 for a refused one.
        kenttä->setText(vanha);
        PvmKenttäGotFocus(lomake, *kenttä);
        kenttä->setText(uusi);
        return PvmKenttäLostFocus(lomake, *kenttä);
    }
    QStringList huomautukset;
    test::ScriptedUiServices ui;
    PvmLomake lomake;
    ui::Control* kenttä = nullptr;
};

TEST_F(PvmKentatTest, ShortTextIsCompletedFromThePreviousValue)
{
    int kutsuttu = 0;
    ui::formEventHooks().gotFocus = [&](ui::Form&, ui::Control& c) { kutsuttu += c.Name() == "Pvm"; };
    // The typed characters replace the beginning of the previous text and the rest is kept: 2 over
    // 150311 gives 250311, and 20 below gives 200311. An empty text brings the whole previous date
    // back, and six typed digits stand as they are.
    EXPECT_EQ(kirjoita(QStringLiteral("150311"), QStringLiteral("2")), 0);
    EXPECT_EQ(kenttä->Text(), "250311");
    // Counted before the next kirjoita, because the hook stays set and goes on counting.
    EXPECT_EQ(kutsuttu, 1);
    EXPECT_EQ(KenttäVanhaTeksti, "150311");

    EXPECT_EQ(kirjoita(QStringLiteral("150311"), QStringLiteral("20")), 0);
    EXPECT_EQ(kenttä->Text(), "200311");
    EXPECT_EQ(kirjoita(QStringLiteral("150311"), QString()), 0);
    EXPECT_EQ(kenttä->Text(), "150311");
    EXPECT_EQ(kirjoita(QStringLiteral("150311"), QStringLiteral("010412")), 0);
    EXPECT_EQ(kenttä->Text(), "010412");
    EXPECT_EQ(KenttäTyyppi, 3);
}

TEST_F(PvmKentatTest, CompletedTextIsCheckedByTheFieldCheck)
{
    // 31 over 150411 gives 310411, and April has no 31st. The completed text stays in the field
    // although it is refused, with one notice.
    EXPECT_EQ(kirjoita(QStringLiteral("150411"), QStringLiteral("31")), -1);
    EXPECT_EQ(kenttä->Text(), "310411");
    EXPECT_EQ(huomautukset.size(), 1);

    QString tarkistettu;
    // With a check hooked in, the flag it sets decides the result. The type is 3 for this field,
    // so the flag becomes 0 and the date refused above is now accepted, which also shows that the
    // hook gets the completed text and not the typed 31.
    KenttäTarkistaKoukku = [&](const QString& teksti) {
        tarkistettu = teksti;
        VirheLippu = KenttäTyyppi == 3 ? 0 : 1;
    };
    EXPECT_EQ(kirjoita(QStringLiteral("150411"), QStringLiteral("31")), 0);
    EXPECT_EQ(tarkistettu, "310411");
}

TEST_F(PvmKentatTest, DatesTypedByAMask)
{
    const QString maski = QStringLiteral("ppkkvvvv");
    // The years 1900 and 2050 are the outermost that pass, as the cases on both sides of them
    // show. 29 February passes in 2012, a leap year, and fails in 2011.
    const struct { const char* teksti; int16_t tulos; } tapaukset[] = {
        {"3102 2011", -1}, {"29022012", 0}, {"29022011", -1}, {"01011899", -1}, {"31122050", 0},
        {"01012051", -1}, {"01011900", 0}, {"12345", -1}, {"3104201a", -1},
    };
    for (const auto& t : tapaukset)
        EXPECT_EQ(PvmMaskillaTarkasta(QString::fromLatin1(t.teksti), maski), t.tulos) << t.teksti;
    // The mask gives the places of day, month and year, in either letter case: here 20120229 is
    // read as 29 February 2012.
    EXPECT_EQ(PvmMaskillaTarkasta(QStringLiteral("20120229"), QStringLiteral("VVVVKKPP")), 0);
}

TEST_F(PvmKentatTest, DateVariables)
{
    const QDate avaus = QDate::currentDate().addDays(-40);
    // Only the opening date has a value. A lookup by another name would get an invalid QVariant
    // and could not produce the 40 expected below.
    ParametritKenttäKoukku = [&](const QString& kenttä) {
        return kenttä == "TilikaudenAvauspvm" ? QVariant(avaus.startOfDay()) : QVariant();
    };
    // An unknown name stays in the text with its brackets and does not stop the search for the
    // variables behind it.
    QString teksti = QStringLiteral("[Tuntematon] [PvmTilikaudenalusta] päivää");
    PvmMuuttujatKorvaa(teksti);
    EXPECT_EQ(teksti, "[Tuntematon] 40 päivää");

    // Brackets without a partner stay as text, here the ] before the first variable and the [ at
    // the end, and two variables side by side are both replaced.
    teksti = QStringLiteral("a]b[PvmTilikaudenalusta][PvmTilikaudenalusta][");
    PvmMuuttujatKorvaa(teksti);
    EXPECT_EQ(teksti, "a]b4040[");

    // The name of a variable is compared exactly, so small letters leave it unreplaced.
    teksti = QStringLiteral("[pvmtilikaudenalusta]");
    PvmMuuttujatKorvaa(teksti);
    EXPECT_EQ(teksti, "[pvmtilikaudenalusta]");
}

TEST_F(PvmKentatTest, DateVariableFarFromTheFiscalYearOrWithoutIt)
{
    // An opening date 501 days back is too far to be counted: the value becomes 0 and the return
    // -1, without a message.
    ParametritKenttäKoukku = [](const QString&) { return QVariant(QDate::currentDate().addDays(-501)); };
    QString nimi = QStringLiteral("PvmTilikaudenalusta");
    EXPECT_EQ(PvmMuuttujaArvo(nimi), -1);
    EXPECT_EQ(nimi, "0");
    EXPECT_TRUE(ui.shown.isEmpty());

    ParametritKenttäKoukku = [](const QString&) { return QVariant(QString()); };
    // Both rounds fail alike, but the message about the missing date comes only once. The name has
    // to be set again for each round, since the call writes the value over it.
    for (int kerta = 0; kerta < 2; ++kerta) {
        nimi = QStringLiteral("PvmTilikaudenalusta");
        EXPECT_EQ(PvmMuuttujaArvo(nimi), -1);
        EXPECT_EQ(nimi, "0");
    }
    ASSERT_EQ(ui.shown.size(), 1);
    EXPECT_EQ(ui.shown[0].text, "Parametreissa ei ole määritelty tilikauden avauspäivämäärää.\r\nEi voi laskea päivälukumäärää");
}

TEST_F(PvmKentatTest, YearsFromText)
{
    const int tämä = QDate::currentDate().year();
    // Where vuosi is nullptr the year depends on today and is taken from odotettu at the same
    // index, so the two tables must be kept in step; the zeros there are not used. Two digits fall
    // between 1951 and 2050: 50 gives 2050 and 51 gives 1951.
    const struct { QVariant arvo; const char* vuosi; const char* kuukausi; } tapaukset[] = {
        {QStringLiteral("tammikuu 2011"), "2011", "01"}, {QStringLiteral("Q2 11"), "2011", "Q2"},
        {QStringLiteral("11"), "2011", ""}, {QStringLiteral("51"), "1951", ""}, {QStringLiteral("50"), "2050", ""},
        {QStringLiteral("2011"), "2011", ""}, {QStringLiteral("Joulukuu"), nullptr, "12"},
        {QStringLiteral("ed"), nullptr, ""}, {QStringLiteral("seur q4"), nullptr, "Q4"},
        {QStringLiteral("kuluva"), nullptr, ""},
    };
    const int odotettu[] = {0, 0, 0, 0, 0, 0, tämä, tämä - 1, tämä + 1, tämä};
    int i = 0;
    for (const auto& t : tapaukset) {
        // Fresh variables for every case, so that a month left from the one before cannot pass as
        // a result.
        QString vuosi, kuukausi, päivä;
        EXPECT_EQ(VuosiTekstistä(t.arvo, vuosi, kuukausi, päivä), -1) << t.arvo.toString().toStdString();
        EXPECT_EQ(vuosi, t.vuosi ? QString::fromLatin1(t.vuosi) : QString::number(odotettu[i]));
        EXPECT_EQ(kuukausi, QString::fromLatin1(t.kuukausi)) << t.arvo.toString().toStdString();
        ++i;
    }
    QString vuosi, kuukausi, päivä;
    EXPECT_EQ(VuosiTekstistä(QStringLiteral("1.2.2011"), vuosi, kuukausi, päivä), -1);
    EXPECT_EQ(QStringList({päivä, kuukausi, vuosi}), QStringList({"01", "02", "2011"}));
    EXPECT_TRUE(ui.shown.isEmpty());
}

TEST_F(PvmKentatTest, YearsFromTextThatFail)
{
    QString vuosi = QStringLiteral("x"), kuukausi = QStringLiteral("y"), päivä;
    // An empty value fails quietly and leaves the year as it was, unlike the wrong years below,
    // which show a message.
    EXPECT_EQ(VuosiTekstistä(QString(), vuosi, kuukausi, päivä), 0);
    EXPECT_EQ(vuosi, "x");
    EXPECT_TRUE(ui.shown.isEmpty());

    EXPECT_EQ(VuosiTekstistä(QStringLiteral("1949"), vuosi, kuukausi, päivä), 0);
    ASSERT_EQ(ui.shown.size(), 1);
    EXPECT_EQ(ui.shown[0].text, "Virheellinen vuosi: 1949");
    EXPECT_EQ(ui.shown[0].icon, ui::MessageIcon::Exclamation);
    // 2e11 is far beyond a 32-bit integer, whose limit is about 2.1e9, so a year must be checked
    // before it is narrowed. Such texts fail like any wrong year and leave vuosi alone.
    for (const QString& teksti : {QStringLiteral("-2e11"), QStringLiteral("-100"), QStringLiteral("2e11")}) {
        vuosi = QStringLiteral("x");
        EXPECT_EQ(VuosiTekstistä(teksti, vuosi, kuukausi, päivä), 0) << teksti.toStdString();
        EXPECT_EQ(vuosi, "x");
        EXPECT_EQ(ui.shown.last().text, QStringLiteral("Virheellinen vuosi: ") + teksti);
    }

    EXPECT_EQ(VarmaLuku(QStringLiteral("12,5")), 12);
    // 1E999 exceeds the largest double, about 1.8e308. The result is 0, and the message has the
    // Stop icon instead of the Exclamation of a wrong year.
    EXPECT_EQ(VarmaLuku(QStringLiteral("1E999")), 0);
    EXPECT_EQ(ui.shown.last().text, "Liian suuri numero: 1E999");
    EXPECT_EQ(ui.shown.last().icon, ui::MessageIcon::Stop);
}

}  // namespace
}  // namespace zelvo
