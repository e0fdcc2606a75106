// Centimetres and inches to twips and back, the paper list and the page set-up dialog.

#include "EditoriTesti.h"

#include "editor/asiakirjaikkunat.h"
#include "editor/asiakirjatiedostot.h"
#include "editor/frmMDIParent.h"
#include "editor/sivuasetukset.h"
#include "editor/sivudialogi.h"
#include "editor/tekstiohjain.h"
#include "editor/yksikot.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

using namespace zelvo;

// Whole twips come from the text times 567 for a centimetre or 1440 for an inch, so "21,00" gives
// 11907 although A4 is 11906 wide in the paper list. Comma and point both count as the decimal
// mark, and text without a number gives 0.
TEST(EditoriYksiköt, DialogTextsToTwipsAndBack)
{
    struct Tapaus {
        int16_t yksikkö;
        const char* teksti;
        int32_t twips;
    };
    const Tapaus tapaukset[] = {
        {2, "2,5", 1418},   // 1417.5 to the even neighbour
        {2, "2.5", 1418},   {2, " 2,5 cm", 1418}, {2, "2,54", 1440}, {2, "abc", 0},
        {1, "1", 1440},     {1, "0,5", 720},      {2, "21,00", 11907}, {2, "29,69", 16834},
    };
    for (const Tapaus& t : tapaukset) {
        Mittayksikkö = t.yksikkö;
        EXPECT_EQ(DlgString2Twips(QString::fromUtf8(t.teksti)), t.twips) << t.teksti;
    }
    Mittayksikkö = 2;
    // 99999999 × 567 is about 5.7e10, past the int32_t maximum of 2147483647, so the result is
    // empty; a caller can tell this from the 0 that unreadable text gives.
    EXPECT_FALSE(DlgString2Twips(QStringLiteral("99999999")).has_value());
    EXPECT_EQ(Twips2DlgString(1440), QStringLiteral("2,54"));
    EXPECT_EQ(Twips2DlgString(11906), QStringLiteral("21,00"));
    EXPECT_EQ(Twips2DlgString(16837), QStringLiteral("29,69"));
    EXPECT_EQ(MittayksikönNimi(), QStringLiteral("cm"));
    Mittayksikkö = 1;
    EXPECT_EQ(Twips2DlgString(1440), QStringLiteral("1,00"));
    EXPECT_EQ(MittayksikönNimi(), QStringLiteral("tuumaa"));
    // The unit outlives the test, and the texts of the tests below are in centimetres.
    Mittayksikkö = 2;
}

// Showing a paper with two decimals and reading it back moves it by a few twips: A4 goes from
// 11906 × 16837 to 11907 × 16834. PaperikokoTunnista has to accept such a difference and still
// name the same index.
TEST(EditoriYksiköt, EveryPaperIsRecognisedAfterTheRoundTripThroughCentimetres)
{
    // Rows stand in the order of Paperikoot. The loop below runs to the length of that list, so a
    // paper added there needs its row here.
    const char* näytetyt[][2] = {{"21,00", "29,69"}, {"14,85", "21,00"}, {"17,60", "25,00"}, {"21,59", "27,94"}, {"21,59", "35,56"}};
    for (size_t i = 0; i < Paperikoot.size(); ++i) {
        const QString leveys = Twips2DlgString(Paperikoot[i].leveys);
        const QString korkeus = Twips2DlgString(Paperikoot[i].korkeus);
        EXPECT_EQ(leveys, QString::fromUtf8(näytetyt[i][0]));
        EXPECT_EQ(korkeus, QString::fromUtf8(näytetyt[i][1]));
        EXPECT_EQ(PaperikokoTunnista(DlgString2Twips(leveys), DlgString2Twips(korkeus)), static_cast<int16_t>(i));
    }
    // Five twips off is already another paper, while the three that A4's height loses above are
    // not.
    EXPECT_EQ(PaperikokoTunnista(11906 + 5, 16837), KäyttäjänPaperikoko);
    EXPECT_EQ(PaperikokoTunnista(40000, 16837), KäyttäjänPaperikoko);
}

TEST(EditoriYksiköt, PageValuesMustBePositiveAndFitTheirLimits)
{
    const Sivuarvot hyvä{1440, 1440, 1440, 1440, 11906, 16837};
    EXPECT_TRUE(SivuarvotKelpaavat(hyvä));
    Sivuarvot a = hyvä;
    // 2 × 16384 = 32768, one more than an int16_t holds; 2 × 16383 = 32766 still fits.
    a.leveys = 16384;  // twice the width no longer fits
    EXPECT_FALSE(SivuarvotKelpaavat(a));
    a.leveys = 16383;
    EXPECT_TRUE(SivuarvotKelpaavat(a));
    a = hyvä;
    a.vasen = 0;
    EXPECT_FALSE(SivuarvotKelpaavat(a));
    a = hyvä;
    a.vasen = 11906;  // as wide as the page: accepted, the sum is not compared
    a.oikea = 11906;
    EXPECT_TRUE(SivuarvotKelpaavat(a));
    a = hyvä;
    a.korkeus = std::nullopt;  // too large to convert
    EXPECT_FALSE(SivuarvotKelpaavat(a));
}

class SivuasetusDialogi : public test::EditoriTesti {};

TEST_F(SivuasetusDialogi, ChoosingA4StoresItsCentimetresAndOpensAgainOnA4)
{
    EditoriNäytä();
    TekstiOhjain& o = ohjain();
    // Queued before SivuasetuksetMuuta, which shows the dialog modally: the lambda works the
    // dialog while that call is still running and has to close it.
    ui.modalActions.push_back([](QWidget& w) {
        auto& d = dynamic_cast<frmPageDlg&>(w);
        d.cboPaperSize->setCurrentIndex(3);
        // setCurrentIndex does not emit activated, which Qt keeps for the user's own choice, so
        // the test emits it to have the boxes filled.
        emit d.cboPaperSize->activated(3);  // Letter
        d.cboPaperSize->setCurrentIndex(0);
        emit d.cboPaperSize->activated(0);  // back to A4
        EXPECT_EQ(d.laatikot[0]->text(), QStringLiteral("21,00"));
        EXPECT_EQ(d.laatikot[1]->text(), QStringLiteral("29,69"));
        d.laatikot[2]->setText(QStringLiteral("2,5"));
        ASSERT_TRUE(d.Ok->isEnabled());
        d.Ok->click();
    });
    SivuasetuksetMuuta(o);
    EXPECT_EQ(o.sivu().PageWidth, 11907);
    EXPECT_EQ(o.sivu().PageHeight, 16834);
    EXPECT_EQ(o.sivu().PageMarginL, 1418);
    EXPECT_EQ(Sivuasetukset.Paperikoko, 0);

    ui.modalActions.push_back([](QWidget& w) {
        auto& d = dynamic_cast<frmPageDlg&>(w);
        EXPECT_EQ(d.cboPaperSize->currentText(), QStringLiteral("A4"));
        // 29 × 567 = 16443 and twice that is 32886, above 32767; 28,89 gives 16381, doubled 32762,
        // which fits.
        d.laatikot[0]->setText(QStringLiteral("29"));
        EXPECT_FALSE(d.Ok->isEnabled());
        d.laatikot[0]->setText(QStringLiteral("28,89"));
        EXPECT_TRUE(d.Ok->isEnabled());
        d.laatikot[5]->setText(QStringLiteral("0"));
        EXPECT_FALSE(d.Ok->isEnabled());
        d.Peruutus->click();
    });
    SivuasetuksetMuuta(o);
    EXPECT_EQ(o.sivu().PageWidth, 11907);
    EXPECT_EQ(o.sivu().PageMarginB, 1440);
}

// A page set in the dialog is a change of the document: closing asks, and the saved file opens
// again on the same page, which the dialog shows as it was chosen.
TEST_F(SivuasetusDialogi, APageChosenInTheDialogIsAChangeThatIsSavedAndReadBack)
{
    EditoriNäytä();
    frmMDIChild& ikkuna = aktiivinen();
    ui.modalActions.push_back([](QWidget& w) { dynamic_cast<frmPageDlg&>(w).Peruutus->click(); });
    SivuasetuksetMuuta(ohjain());
    EXPECT_EQ(AsiakirjanTila(ikkuna).Muuttunut, 0) << "Peruutus changes nothing";

    ui.modalActions.push_back([](QWidget& w) {
        auto& d = dynamic_cast<frmPageDlg&>(w);
        d.cboPaperSize->setCurrentIndex(3);
        emit d.cboPaperSize->activated(3);  // Letter: 21,59 × 27,94 cm
        d.laatikot[2]->setText(QStringLiteral("2,5"));
        d.laatikot[3]->setText(QStringLiteral("3"));
        d.Ok->click();
    });
    SivuasetuksetMuuta(ohjain());
    // 21.59 × 567 = 12241.53, 27.94 × 567 = 15841.98, 2.5 × 567 = 1417.5 (to even), 3 × 567.
    const SivuasetusTietue letter{1418, 1701, 1440, 1440, 15842, 12242, 0};
    EXPECT_EQ(ohjain().sivu(), letter);
    EXPECT_EQ(AsiakirjanTila(ikkuna).Muuttunut, -1);

    for (const char* nimi : {"sivu.txm", "sivu.rtf", "sivu.htm", "sivu.doc"}) {
        // Both answers wait in the script before Close asks: Yes to saving, then the file name.
        // The loop writes and reopens the page once in each format.
        ui.answers.push_back(ui::MessageResult::Yes);
        tiedostoVastaus(polku(QString::fromUtf8(nimi)));
        ASSERT_TRUE(aktiivinen().Close()) << nimi;
        AsiakirjaAvaa(polku(QString::fromUtf8(nimi)));
        EXPECT_EQ(ohjain().sivu(), letter) << nimi;
        // A document just opened counts as unchanged, and without this mark the next Close would
        // not ask or save.
        AsiakirjanTila(aktiivinen()).Muuttunut = -1;
    }
    ui.modalActions.push_back([](QWidget& w) {
        auto& d = dynamic_cast<frmPageDlg&>(w);
        EXPECT_EQ(d.cboPaperSize->currentText(), QStringLiteral("Letter"));
        const QStringList näytetyt{QStringLiteral("21,59"), QStringLiteral("27,94"), QStringLiteral("2,50"),
                                   QStringLiteral("3,00"),  QStringLiteral("2,54"),  QStringLiteral("2,54")};
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(d.laatikot[i]->text(), näytetyt[i]) << i;
        // Ok reads the shown texts again, so each must give back its twips: 12242 shows as 21,59,
        // and 21.59 × 567 rounds to 12242.
        d.Ok->click();
    });
    SivuasetuksetMuuta(ohjain());
    EXPECT_EQ(ohjain().sivu(), letter);
}
