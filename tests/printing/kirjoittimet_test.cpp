/*
 * Checks how a printer is chosen, found and set, and which font sizes the margin dialog offers.
 * The choice list is replaced by a scripted form registered under the same name, so
 * KirjoitinValitse gets its answer without a user. The registry creates that form itself, so the
 * script and the record of what was shown are passed through static members. The size tests use
 * the real dialog against the fixture's scripted fonts.
 */
#include "TulostusTesti.h"

#include "core/asetustiedosto.h"
#include "core/kysymykset.h"
#include "core/valitysmuuttujat.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/LateBound.h"
#include "printing/KirjoittimenMarginaalit.h"
#include "printing/kirjoittimet.h"

namespace zelvo::test {

namespace {

// The choice list as a test scripts it: records what it was shown and answers a row (0 cancels).
class ValintalistaKoe : public ui::Form, public ui::ValintalistaSuoritus {
public:
    ValintalistaKoe() : Form(ValintalistaFormNimi) {}
    // These are static and keep their values from one test to the next, so a test sets vastaus
    // before each choice that depends on it.
    inline static QString lista;
    inline static QString otsikko;
    inline static QString optiot;
    inline static int32_t esivalinta = 0;
    inline static int32_t vastaus = 0;

    int32_t ValintalistaSuorita(const QString&, QString& o, int32_t& valinta, QString& l, QString& opt) override
    {
        lista = l;
        otsikko = o;
        optiot = opt;
        esivalinta = valinta;
        // The cancel is reported in two ways that must agree: row 0 as the result and -1 in the
        // global flag. Rows count from 1.
        KysymysPeruttu = vastaus == 0 ? -1 : 0;
        return vastaus;
    }
};

}  // namespace

class PrinterTest : public TulostusTesti {
protected:
    void SetUp() override
    {
        TulostusTesti::SetUp();
        // The registration lasts for one test, since the base tear-down resets the form registry.
        ui::forms().registerForm(ValintalistaFormNimi, [] { return std::make_unique<ValintalistaKoe>(); });
        ui.printers = {QStringLiteral("Laser"), QStringLiteral("Tarrat")};
        ui.defaultPrinter = QStringLiteral("Laser");
    }
};

TEST_F(PrinterTest, ChoiceListOffersTheDefaultAndEveryPrinterInOrder)
{
    // The current choice is found without regard to case. Rows are Oletuskirjoitin 1, Laser 2 and
    // Tarrat 3, so "tarrat" preselects row 3.
    QString valinta = QStringLiteral("tarrat");
    ValintalistaKoe::vastaus = 1;
    EXPECT_EQ(KirjoitinValitse(valinta, QStringLiteral("Valitse kirjoitin")), -1);
    EXPECT_EQ(ValintalistaKoe::lista, QStringLiteral("Oletuskirjoitin\r\nLaser\r\nTarrat"));
    EXPECT_EQ(ValintalistaKoe::esivalinta, 3);
    // The caller's text was "Valitse kirjoitin"; the list gets it without its first word.
    EXPECT_EQ(ValintalistaKoe::otsikko, QStringLiteral("kirjoitin"));
    EXPECT_EQ(ValintalistaKoe::optiot, QStringLiteral("[EiLajitella=1]"));
    EXPECT_EQ(valinta, QStringLiteral("Oletuskirjoitin"));

    // The first choice left Oletuskirjoitin in valinta, therefore row 1 is now preselected. Answer
    // 3 gives Tarrat.
    ValintalistaKoe::vastaus = 3;
    EXPECT_EQ(KirjoitinValitse(valinta, QStringLiteral("Valitse kirjoitin")), -1);
    EXPECT_EQ(ValintalistaKoe::esivalinta, 1);
    EXPECT_EQ(valinta, QStringLiteral("Tarrat"));

    // A cancel returns 0 and must leave the earlier choice untouched.
    ValintalistaKoe::vastaus = 0;
    EXPECT_EQ(KirjoitinValitse(valinta, QStringLiteral("Valitse kirjoitin")), 0);
    EXPECT_EQ(valinta, QStringLiteral("Tarrat"));
}

TEST_F(PrinterTest, ChoiceListWithoutPrintersHasOnlyTheDefault)
{
    ui.printers.clear();
    QString valinta;
    ValintalistaKoe::vastaus = 1;
    EXPECT_EQ(KirjoitinValitse(valinta, QStringLiteral("Valitse tarrakirjoitin")), -1);
    EXPECT_EQ(ValintalistaKoe::lista, QStringLiteral("Oletuskirjoitin"));
    EXPECT_EQ(valinta, QStringLiteral("Oletuskirjoitin"));
}

TEST_F(PrinterTest, PrintersAreFoundAndSetWithoutRegardToCase)
{
    // The result is the position in the printer list from 0, or -1 when no printer has the name.
    EXPECT_EQ(KirjoitinEtsi(QStringLiteral("Laser")), 0);
    EXPECT_EQ(KirjoitinEtsi(QStringLiteral("TARRAT")), 1);
    EXPECT_EQ(KirjoitinEtsi(QStringLiteral("Poistettu")), -1);
    // The name is stored as the printer list spells it, not as the caller did. The default entry
    // of the choice list is no printer's name: it gives -1 and the printer set before stays.
    EXPECT_EQ(KirjoitinAseta(QStringLiteral("tarrat")), 0);
    EXPECT_EQ(TulostusKirjoitin, QStringLiteral("Tarrat"));
    EXPECT_EQ(KirjoitinAseta(QStringLiteral("Oletuskirjoitin")), -1);
    EXPECT_EQ(TulostusKirjoitin, QStringLiteral("Tarrat"));
    ui.printers = {QStringLiteral("Ainoa")};
    EXPECT_EQ(KirjoitinAseta(QStringLiteral("ainoa")), 0);
    EXPECT_EQ(TulostusKirjoittimenNimi(), QStringLiteral("Ainoa"));
}

// One case of the size list: the font row picked, the job's font size, the rows expected and the
// row expected to be selected.
struct KokoTapaus {
    int fontti;  // entry of the font list
    double oletuskoko;
    QStringList koot;
    QString valittu;
};

class FontSizeTest : public PrinterTest, public ::testing::WithParamInterface<KokoTapaus> {};

TEST_P(FontSizeTest, SizeListHoldsTheSizesThePrinterRealises)
{
    const KokoTapaus& tapaus = GetParam();
    TulostusFonttikoko = tapaus.oletuskoko;
    KirjoittimenMarginaalit& dialogi = ui::forms().create<KirjoittimenMarginaalit>();
    dialogi.Load();
    // The font is picked before the list is built, because the sizes depend on it. Row 1 is Arial
    // and row 3 Kiinteä: row 0 is not one of the printer's fonts.
    dialogi.control(QStringLiteral("FonttiValinta"))->setListIndex(tapaus.fontti);
    KirjoitinFontitListaan(dialogi);
    const ui::Control& koot = *dialogi.control(QStringLiteral("FonttiSize"));
    QStringList rivit;
    for (int32_t i = 0; i < koot.ListCount(); ++i) {
        rivit << koot.List(i);
    }
    EXPECT_EQ(rivit, tapaus.koot);
    EXPECT_EQ(koot.List(koot.ListIndex()), tapaus.valittu);
}

// Whole sizes from 2 to 20 after the default row. Sizes of one digit have a leading space, which
// the comparison with the selected row needs too.
const QStringList kaikki{QStringLiteral("Oletus"), QStringLiteral(" 2"), QStringLiteral(" 3"), QStringLiteral(" 4"),
                         QStringLiteral(" 5"),     QStringLiteral(" 6"), QStringLiteral(" 7"), QStringLiteral(" 8"),
                         QStringLiteral(" 9"),     QStringLiteral("10"), QStringLiteral("11"), QStringLiteral("12"),
                         QStringLiteral("13"),     QStringLiteral("14"), QStringLiteral("15"), QStringLiteral("16"),
                         QStringLiteral("17"),     QStringLiteral("18"), QStringLiteral("19"), QStringLiteral("20")};

// Arial takes every size, so 10 is selected, but 10.5 has no row and falls back to Oletus. For
// Kiinteä the scripted printer turns 9 into 8, for example, so only 8, 10 and 12 stay in the list.
INSTANTIATE_TEST_SUITE_P(
    Fonts, FontSizeTest,
    ::testing::Values(KokoTapaus{1, 10, kaikki, QStringLiteral("10")}, KokoTapaus{1, 10.5, kaikki, QStringLiteral("Oletus")},
                      KokoTapaus{3, 12,
                                 {QStringLiteral("Oletus"), QStringLiteral(" 8"), QStringLiteral("10"), QStringLiteral("12")},
                                 QStringLiteral("12")}));

TEST_F(PrinterTest, SizeListWithoutPrinterTellsSo)
{
    KirjoittimenMarginaalit& dialogi = ui::forms().create<KirjoittimenMarginaalit>();
    dialogi.Load();
    // Cleared after the dialog has loaded, so that the count of one below covers only the message
    // from filling the list.
    ui.shown.clear();
    ui.printers.clear();
    KirjoitinFontitListaan(dialogi);
    ASSERT_EQ(ui.shown.size(), 1);
    EXPECT_EQ(ui.shown[0].text, QStringLiteral("Yhtään kirjoitinta ei ole asennettu"));
}

}  // namespace zelvo::test
