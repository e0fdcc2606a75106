// The windows' font: the application font at start, and a maintenance window of 24 labelled fields
// shown at it and resized by the shared resize layout.

#include "ScriptedUiServices.h"

#include "app/aloitus.h"
#include "forms/kontrollikoukut.h"
#include "forms/ruutunappain.h"
#include "platform/print/FontStyle.h"
#include "platform/ui/FormEventHooks.h"
#include "platform/ui/FormRegistry.h"

#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QWidget>
#include <gtest/gtest.h>

namespace zelvo::test {

namespace {

// Field labels of the lengths the maintenance windows carry: the longest fill their 1605-twip
// label in the forms' face, and no more.
const char* const kenttänimet[] = {
    "Asiakasnumero",  "Nimi",           "Lisänimi",           "Katuosoite",         "Postinumero",
    "Postitoimipaikka", "Maa",          "Puhelinnumero",      "Faksinumero",        "Sähköpostiosoite",
    "Asiakkaan Y-tunnus", "Pankkitili", "Maksuehto (pv)",     "Viivästyskorko (%)", "Alennusprosentti",
    "Laskutusosoite", "Toimitusosoite", "Yhteyshenkilö",      "Asiakasryhmä",       "Myyjä",
    "Kielikoodi",     "Valuutta",       "Luottoraja (euroa)", "Viitenumero"};

// A maintenance window: one label and text box per field, one row under another, and the notice
// line at the bottom.
class KenttäForm : public ui::Form {
public:
    KenttäForm() : Form(QStringLiteral("KenttäForm")) {}

protected:
    void build() override
    {
        setWidth(10920);
        setHeight(9900);
        // Positions are in twips. Each row takes 285 + 100 = 385, so the 24 rows put the notice
        // line at 10 + 24 * 385 = 9250, and with its height of 255 it ends at 9505, inside the
        // window height of 9900. A further field or a higher row has to fit in what is left.
        int32_t ylä = 10;
        int indeksi = 0;
        for (const char* nimi : kenttänimet) {
            ui::Control& seliteteksti = addControl(ui::ControlKind::Label, QStringLiteral("TekstiLabel"), indeksi);
            seliteteksti.Move(120, ylä, 1605, 270);
            seliteteksti.setCaption(QString::fromUtf8(nimi));
            addControl(ui::ControlKind::TextBox, QStringLiteral("TietoKenttä"), indeksi).Move(1800, ylä, 975, 285);
            ylä += 285 + 100;
            ++indeksi;
        }
        ui::Control& huomautus = addControl(ui::ControlKind::Label, QStringLiteral("Huomautusteksti"));
        huomautus.Move(120, ylä, 10695, 255);
        huomautus.Tag = QStringLiteral("/ALAREUNA");
    }
};

// Shows the window under the program's own font and form hooks. Both are shared by the whole
// process, so the fixture installs them for each test and puts the font back afterwards.
class Lomakefontti : public ::testing::Test {
protected:
    void SetUp() override
    {
        aiempiFontti_ = QApplication::font();
        // Set before any window is built, so that the controls are created under this font.
        QApplication::setFont(SovelluksenFontti());
        LomakeKehysAsenna();
    }
    void TearDown() override
    {
        // The windows go first, while the hooks they were shown with are still installed; only
        // then are the hooks cleared and the earlier font returned.
        ui::forms().reset();
        ui::formEventHooks() = ui::FormEventHooks();
        QApplication::setFont(aiempiFontti_);
    }

    KenttäForm& näytä()
    {
        KenttäForm& lomake = ui::forms().instance<KenttäForm>();
        lomake.Load();
        lomake.Show();
        // Pending show and resize events have to run before anything is measured, or the labels
        // could still have sizes from before the layout.
        QApplication::processEvents();
        return lomake;
    }

    // The labels whose caption does not show whole: wider or taller than the label, or the label
    // not inside the window.
    static QStringList leikatut(ui::Form& lomake)
    {
        QStringList tulos;
        QWidget& ikkuna = *lomake.window();
        for (ui::Control* kontrolli : lomake.controls()) {
            // Controls that are not labels give null here and are passed over; text boxes have no
            // caption to cut.
            const auto* seliteteksti = kontrolli->widgetAs<QLabel>();
            if (!seliteteksti)
                continue;
            // A label's size hint is the room its whole caption needs in its present font, so a
            // hint larger than the label means cut text.
            const QSize tarve = seliteteksti->sizeHint();
            // The label's rectangle is moved to the window's coordinates, since a label large
            // enough for its text can still lie partly outside the window.
            const QRect ikkunassa(seliteteksti->mapTo(&ikkuna, QPoint(0, 0)), seliteteksti->size());
            if (tarve.width() > seliteteksti->width() || tarve.height() > seliteteksti->height()
                || !ikkuna.rect().contains(ikkunassa))
                tulos << kontrolli->Caption();
        }
        return tulos;
    }

    // The controls whose font family is not the application font's, as set or as shown.
    static QStringList vieraatFontit(ui::Form& lomake)
    {
        const QString perhe = QApplication::font().family();
        QStringList tulos;
        for (ui::Control* kontrolli : lomake.controls()) {
            // QFontInfo gives the family really used for drawing, which differs from the requested
            // one when that is not installed. Both are compared, and an entry reads
            // caption=set/shown.
            const QString näkyvä = QFontInfo(kontrolli->widget()->font()).family();
            if (kontrolli->FontName() != perhe || näkyvä != perhe)
                tulos << kontrolli->Caption() + u'=' + kontrolli->FontName() + u'/' + näkyvä;
        }
        return tulos;
    }

private:
    QFont aiempiFontti_;
};

TEST(SovelluksenFontti, TheFormsFaceAtItsSizeAsAnInstalledFamily)
{
    const QFont fontti = SovelluksenFontti();
    EXPECT_DOUBLE_EQ(fontti.pointSizeF(), 8.25);
    EXPECT_EQ(QFontInfo(fontti).family(), fontti.family()) << "the family is used as it stands, not matched again";
    EXPECT_EQ(fontti.family(), print::resolveFamily(QStringLiteral("MS Sans Serif")));
    EXPECT_EQ(fontti.family(), print::resolveFamily(QStringLiteral("Arial")))
        << "the resize layout's face resolves to the same family";
}

TEST_F(Lomakefontti, EveryLabelOfATwentyFourFieldWindowShowsWholeAtEverySize)
{
    KenttäForm& lomake = näytä();
    EXPECT_TRUE(leikatut(lomake).isEmpty()) << leikatut(lomake).join(u',').toStdString();
    EXPECT_TRUE(vieraatFontit(lomake).isEmpty()) << vieraatFontit(lomake).join(u',').toStdString();

    // Read before the first resize, because each case below is counted from the design size and
    // not from the size the previous case left.
    const int32_t leveys = lomake.Width();
    const int32_t korkeus = lomake.Height();
    // A width of 10920 becomes 16380 in the first two cases. Wider only keeps the height, so a
    // font grown by the width alone would show up as captions taller than their labels. The last
    // case adds 15 twips, one pixel at 96 dpi, so that the layout still has a change to react to.
    const struct {
        const char* koko;
        int32_t leveys;
        int32_t korkeus;
    } koot[] = {{"larger", leveys * 3 / 2, korkeus * 3 / 2},
                {"wider only", leveys * 3 / 2, korkeus},
                {"back near the design size", leveys + 15, korkeus + 15}};
    for (const auto& koko : koot) {
        SCOPED_TRACE(koko.koko);
        lomake.setWidth(koko.leveys);
        lomake.setHeight(koko.korkeus);
        QApplication::processEvents();
        EXPECT_GT(lomake.controls().front()->FontSize(), 8.25) << "the layout set the fonts";
        EXPECT_TRUE(vieraatFontit(lomake).isEmpty()) << vieraatFontit(lomake).join(u',').toStdString();
        EXPECT_TRUE(leikatut(lomake).isEmpty()) << leikatut(lomake).join(u',').toStdString();
    }

    // Returning to the basic setting has to bring back the exact starting size of 8.25, not just
    // one close to it, with the captions still whole.
    RuutuPerusasetukseen(lomake);
    QApplication::processEvents();
    EXPECT_DOUBLE_EQ(lomake.controls().front()->FontSize(), 8.25);
    EXPECT_TRUE(vieraatFontit(lomake).isEmpty()) << vieraatFontit(lomake).join(u',').toStdString();
    EXPECT_TRUE(leikatut(lomake).isEmpty()) << leikatut(lomake).join(u',').toStdString();
}

}  // namespace

}  // namespace zelvo::test
