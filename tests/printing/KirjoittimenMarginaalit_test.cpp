/*
 * Drives the printer margins dialog through its controls and checks where the values end up: in
 * the global margin and font settings, in record 16 of the settings file, and in the layout of the
 * next print. The margins are held in whole millimetres but shown in centimetres with a decimal
 * comma, so tests convert between the two. The fixture first points the current folder at a
 * temporary one with a default settings file, then sets the globals, and only then loads the
 * dialog, which fills its fields from them.
 */
#include "TulostusTesti.h"

#include "core/asetustiedosto.h"
#include "core/valitysmuuttujat.h"
#include "forms/kenttatarkistus.h"
#include "platform/ui/FormRegistry.h"
#include "printing/KirjoittimenMarginaalit.h"
#include "printing/taulukkotulostus.h"
#include "platform/print/FontStyle.h"

#include <QDir>
#include <QFile>

namespace zelvo::test {

class MarginsDialogTest : public TulostusTesti {
protected:
    void SetUp() override
    {
        TulostusTesti::SetUp();
        // Loading the dialog looks at the printers, so the list must be set before it.
        ui.printers = {QStringLiteral("Laser")};
        // The old folder is kept for TearDown. Otherwise later tests would run with this test's
        // temporary folder as the current one.
        edellinen = QDir::currentPath();
        QDir::setCurrent(kansio.path());
        ASSERT_EQ(AsetustiedostoOletuksinKirjoita(kansio.filePath(AsetustiedostonNimi)), 0);
        // These differ from each other so that a mix-up of two margins shows in the results.
        MarginaaliVasen = 15;
        MarginaaliOikea = 10;
        MarginaaliYlä = 20;
        MarginaaliAla = 12;
        TulostusFontti = QStringLiteral("Courier New");
        TulostusFonttikoko = 10;
        dialogi = &ui::forms().create<KirjoittimenMarginaalit>();
        dialogi->Load();
    }
    void TearDown() override
    {
        QDir::setCurrent(edellinen);
        TulostusTesti::TearDown();
    }

    ui::Control& c(const QString& nimi, int indeksi = ui::NoIndex) { return *dialogi->control(nimi, indeksi); }
    // Records are 128 bytes long and counted from one, so record 16 starts at byte 15 * 128 =
    // 1920. A file that ends sooner gives a shorter array.
    QByteArray tietue16()
    {
        QFile tiedosto(kansio.filePath(AsetustiedostonNimi));
        EXPECT_TRUE(tiedosto.open(QIODevice::ReadOnly));
        return tiedosto.readAll().mid(15 * 128, 128);
    }

    KirjoittimenMarginaalit* dialogi = nullptr;
    QString edellinen;
};

TEST_F(MarginsDialogTest, FieldsShowCentimetresAndOkStoresThemBack)
{
    EXPECT_EQ(dialogi->Caption(), QStringLiteral("Kirjoittimen marginaalit"));
    EXPECT_EQ(c(QStringLiteral("KirjMargArvot"), 0).Text(), QStringLiteral("1,5"));
    EXPECT_EQ(c(QStringLiteral("FonttiValinta")).Text(), QStringLiteral("Courier New"));
    // The one extra entry comes first and stands for no named font: choosing index 0 stores an
    // empty font name.
    EXPECT_EQ(c(QStringLiteral("FonttiValinta")).ListCount(), kirjoittimenFontit.size() + 1);
    EXPECT_EQ(c(QStringLiteral("FonttiSize")).Text(), QStringLiteral("10"));
    // The field indexes 0 to 3 are left, right, top and bottom. Only the top one changes here, so
    // the left margin shows that an untouched field comes back from its text unchanged.
    c(QStringLiteral("KirjMargArvot"), 2).setText(QStringLiteral("8"));
    c(QStringLiteral("Ok")).Click();
    EXPECT_EQ(MarginaaliVasen, 15);
    EXPECT_EQ(MarginaaliYlä, 80);
    EXPECT_FALSE(dialogi->Visible());
}

// The next job prints inside the margins that Ok took: the left margin from 1,5 to 2,5 cm and the
// top margin from 2,0 to 3,0 cm move the table by 567 twips each way; the right margin of 4 cm
// moves nothing. The amounts stay right-aligned at their column's edge.
TEST_F(MarginsDialogTest, TheNextJobPrintsInsideTheMarginsOkTook)
{
    struct Paikka {
        QPointF tili;
        double saldonOikeaReuna = 0;
    };
    // It prints the same table at each call, so a difference between two results comes from the
    // margins alone.
    const auto tulosta = [this] {
        const auto dokumentti = esikatselu([] { VsPrinterTable(QStringLiteral("|2000|>1500;|Tili|Saldo;|1910 Pankki|-1 234,56;")); });
        const print::TextItem* tili = teksti(*dokumentti, 1, QStringLiteral("Tili"));
        const print::TextItem* saldo = teksti(*dokumentti, 1, QStringLiteral("-1 234,56"));
        // A missing text gives zero positions, so the comparisons below fail without a null
        // pointer being read.
        if (!tili || !saldo)
            return Paikka{};
        return Paikka{tili->topLeft, saldo->topLeft.x() + print::fontMetrics(dokumentti->font(saldo->font)).horizontalAdvance(saldo->text)};
    };
    const Paikka ennen = tulosta();
    c(QStringLiteral("KirjMargArvot"), 0).setText(QStringLiteral("2,5"));
    c(QStringLiteral("KirjMargArvot"), 1).setText(QStringLiteral("4"));
    c(QStringLiteral("KirjMargArvot"), 2).setText(QStringLiteral("3,0"));
    c(QStringLiteral("Ok")).Click();
    const Paikka jälkeen = tulosta();
    // One centimetre is 1440 / 2.54 twips, about 567.
    EXPECT_NEAR(jälkeen.tili.x() - ennen.tili.x(), 567, 1);
    EXPECT_NEAR(jälkeen.tili.y() - ennen.tili.y(), 567, 1);
    // The columns are 2000 and 1500 twips wide. Tili starts one padding inside the left edge and
    // the amount ends one padding before the right edge, so two paddings come off 3500.
    EXPECT_NEAR(jälkeen.saldonOikeaReuna - jälkeen.tili.x(), 3500 - 2 * print::CellPadding, 1);
}

TEST_F(MarginsDialogTest, TalletaWritesRecord16OfTheSettingsFile)
{
    c(QStringLiteral("KirjMargArvot"), 1).setText(QStringLiteral("2,5"));
    c(QStringLiteral("FonttiValinta")).setListIndex(0);
    c(QStringLiteral("FonttiSize")).setListIndex(0);
    c(QStringLiteral("Talleta")).Click();
    EXPECT_EQ(MarginaaliOikea, 25);
    EXPECT_TRUE(TulostusFontti.isEmpty());
    EXPECT_EQ(TulostusFonttikoko, 0);
    const QByteArray tietue = tietue16();
    ASSERT_EQ(tietue.size(), 128);
    // The margins are 16-bit numbers, low byte first, in the order left, right, top, bottom: 15,
    // 25, 20 and 12.
    EXPECT_EQ(tietue.left(10), QByteArray::fromHex("0f00190014000c00") + QByteArray("  "));
    EXPECT_EQ(tietue.mid(28, 2), QByteArray::fromHex("0000"));
    // Latin-1 turns each byte into the character of the same value, so the binary numbers survive
    // the way through a string.
    TulostusasetuksetTietueesta(QString::fromLatin1(tietue));
    EXPECT_EQ(TulostusFonttikoko, 10) << "the size 0 reads back as 10";
}

// Without any printer the size list stays empty: saving the margins keeps the print size, which the
// next job prints in (12 pt is stored as 1200 = 0x04b0).
TEST_F(MarginsDialogTest, WithoutPrintersTheSizeIsKeptAndTheNextJobUsesIt)
{
    // The printers are looked up on loading, so the dialog is loaded again after the list is
    // emptied. The shown messages are cleared before that, which makes the first one come from
    // this load.
    dialogi->Unload();
    ui.printers.clear();
    TulostusFonttikoko = 12;
    ui.shown.clear();
    dialogi->Load();
    ASSERT_FALSE(ui.shown.isEmpty());
    EXPECT_EQ(ui.shown[0].text, QStringLiteral("Yhtään kirjoitinta ei ole asennettu"));
    EXPECT_EQ(c(QStringLiteral("FonttiSize")).ListCount(), 0);
    c(QStringLiteral("KirjMargArvot"), 0).setText(QStringLiteral("2,0"));
    c(QStringLiteral("Talleta")).Click();
    EXPECT_EQ(MarginaaliVasen, 20);
    EXPECT_EQ(TulostusFonttikoko, 12);
    EXPECT_EQ(tietue16().mid(28, 2), QByteArray::fromHex("b004"));
    const auto dokumentti = esikatselu([] { VsPrinterTable(QStringLiteral("|2000;|Tili;|1910 Pankki;")); });
    const print::TextItem* rivi = teksti(*dokumentti, 1, QStringLiteral("1910 Pankki"));
    ASSERT_NE(rivi, nullptr);
    EXPECT_EQ(dokumentti->font(rivi->font).size, 12);
}

TEST_F(MarginsDialogTest, PeruutaChangesNoSettingButKeepsTheFields)
{
    c(QStringLiteral("KirjMargArvot"), 0).setText(QStringLiteral("3"));
    c(QStringLiteral("Peruutus")).Click();
    EXPECT_EQ(MarginaaliVasen, 15);
    EXPECT_EQ(c(QStringLiteral("KirjMargArvot"), 0).Text(), QStringLiteral("3"));
}

TEST_F(MarginsDialogTest, LeavingAFieldAcceptsUpToEightCentimetres)
{
    ui::Control& kenttä = c(QStringLiteral("KirjMargArvot"), 3);
    kenttä.setText(QStringLiteral("8"));
    // The handler is called directly, as no window is shown to move the focus in. VirheLippu is a
    // global that tells its verdict.
    dialogi->onLostFocus(kenttä);
    EXPECT_EQ(VirheLippu, 0);
    kenttä.setText(QStringLiteral("9"));
    dialogi->onLostFocus(kenttä);
    EXPECT_EQ(VirheLippu, 1);
}

TEST_F(MarginsDialogTest, SpinBarsStepByAMillimetreInsideTheRange)
{
    ui::Control& kenttä = c(QStringLiteral("KirjMargArvot"), 0);
    ui::Control& rulla = c(QStringLiteral("ScrollausBar"), 0);
    kenttä.setText(QStringLiteral("7,9"));
    // The bar rests at 10: a value of 9 is a step up and 11 a step down.
    rulla.setValue(9);
    EXPECT_EQ(kenttä.Text(), QStringLiteral("8,0"));
    // The return to 10 makes the next setValue(9) a change again. Without it a second step the
    // same way would go unnoticed.
    EXPECT_EQ(rulla.Value(), 10);
    ui.shown.clear();
    rulla.setValue(9);
    EXPECT_EQ(kenttä.Text(), QStringLiteral("8,0"));
    EXPECT_EQ(ui.lastText(), QStringLiteral("Maksimiarvo on 8")) << "the dialog is not shown: the notice comes as a box";
    kenttä.setText(QStringLiteral("0"));
    rulla.setValue(11);
    EXPECT_EQ(kenttä.Text(), QStringLiteral("0,0"));
    EXPECT_EQ(ui.lastText(), QStringLiteral("Minimiarvo on 0"));
}

}  // namespace zelvo::test
