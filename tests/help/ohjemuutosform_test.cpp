// The help text editor: accepted texts are written and read back, a cancel or a close from the
// frame writes nothing, the boxes' limits, and tips.

#include "Hiiriklikkaus.h"
#include "ohjeikkuna_kehys.h"

#include "core/valitysmuuttujat.h"
#include "database/tietokanta.h"
#include "forms/popupvalikko.h"
#include "help/ohjeikkuna.h"
#include "help/ohjemuutosform.h"
#include "help/ohjetiedostot.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace zelvo::test {

namespace {

// Starts from stored texts for number 10 in three files, so a test can check both what the editor
// loads and what it writes. The tip file is left empty for the tests that fill it.
class OhjeMuutos : public OhjeKehys {
protected:
    void SetUp() override
    {
        OhjeKehys::SetUp();
        avaa();
        OhjetekstiKirjoita(OhjeikkunanTiedosto, 10, QStringLiteral("Ikkunan teksti"));
        OhjetekstiKirjoita(OhjerivinTiedosto, 10, QStringLiteral("Rivin teksti"));
        OhjetekstiKirjoita(KeltaisenOhjeenTiedosto, 10, QStringLiteral("Keltainen"));
    }
    ui::Control* kenttä() { return ikkuna().control(QStringLiteral("Teksti")); }
    ui::Control& muokkaimen(const QString& nimi) { return *ohjeMuutosForm().control(nimi); }
    // The user's turn in the editor.
    void muokkaimessa(std::function<void()> toimi)
    {
        // The action is copied into the queue and runs later, when the editor opens. If it returns
        // without pressing a button, the editor counts as closed from its frame.
        ui.modalActions.push_back([toimi](QWidget&) { toimi(); });
    }
    // All four files in one string: a write to any of them, even of an unchanged text, alters the
    // bytes because a rewrite appends.
    QByteArray kaikki() { return tavut(0) + tavut(1) + tavut(2) + tavut(3); }
    QString luettu(int16_t tiedosto, int16_t numero) { return OhjetekstiLue(tiedosto, numero).trimmed(); }
};

}  // namespace

TEST_F(OhjeMuutos, AcceptingWritesAllThreeTextsAndTheyReadBack)
{
    muokkaimessa([this] {
        EXPECT_EQ(muokkaimen("MouseDownTeksti").Text(), QStringLiteral("Ikkunan teksti"));
        EXPECT_EQ(muokkaimen("MouseMoveTeksti").Text(), QStringLiteral("Rivin teksti"));
        EXPECT_EQ(muokkaimen("KeltainenOhjeteksti").Text(), QStringLiteral("Keltainen"));
        // Ok stays disabled until a text changes; the setText below is enough to enable it.
        EXPECT_FALSE(muokkaimen("Ok").Enabled());
        muokkaimen("MouseDownTeksti").setText(QStringLiteral("Ensimmäinen rivi\nToinen rivi  "));
        EXPECT_TRUE(muokkaimen("Ok").Enabled());
        muokkaimen("Ok").Click();
    });
    OhjeNäytä(ikkuna(), kenttä(), OhjeLiputOletus, 10, 2, 1);
    EXPECT_EQ(ui.modalsRun, QStringList{OhjeMuutosFormNimi});
    // A line break typed as one character reads back as carriage return and line feed. luettu
    // trims its result, so the spaces at the end are not what is tested here.
    EXPECT_EQ(luettu(OhjeikkunanTiedosto, 10), QStringLiteral("Ensimmäinen rivi\r\nToinen rivi"));
    // The two unchanged texts were written again all the same: their old records are left behind.
    EXPECT_EQ(tietue(OhjerivinTiedosto, 3).at(4), 2);
    // The byte at index 4 of record 3 counts the records left behind. "Rivin teksti" is 12
    // characters and a count byte, 13 bytes, so 2 records; "Keltainen" is 9 and one, exactly 1
    // record.
    EXPECT_EQ(tietue(KeltaisenOhjeenTiedosto, 3).at(4), 1);
    EXPECT_EQ(luettu(OhjerivinTiedosto, 10), QStringLiteral("Rivin teksti"));
    EXPECT_EQ(luettu(KeltaisenOhjeenTiedosto, 10), QStringLiteral("Keltainen"));
    EXPECT_TRUE(kenttä()->Enabled());
}

TEST_F(OhjeMuutos, ACancelOrACloseFromTheFrameWritesNothing)
{
    const QByteArray ennen = kaikki();
    muokkaimessa([this] {
        // The text is changed first, so that there is something a faulty cancel would write.
        muokkaimen("KeltainenOhjeteksti").setText(QStringLiteral("muutettu"));
        muokkaimen("Peruutus").Click();
    });
    OhjeNäytä(ikkuna(), kenttä(), OhjeLiputOletus, 10, 2, 1);
    EXPECT_EQ(kaikki(), ennen);
    muokkaimessa([this] { muokkaimen("KeltainenOhjeteksti").setText(QStringLiteral("muutettu")); });
    OhjeNäytä(ikkuna(), kenttä(), OhjeLiputOletus, 10, 2, 1);  // closed from its frame
    EXPECT_EQ(kaikki(), ennen);
    // Both requests must really have opened the editor, or unchanged files would prove nothing.
    EXPECT_EQ(ui.modalsRun.size(), 2);
}

TEST_F(OhjeMuutos, TheBoxesTakeWhatCanBeStoredAndReadBack)
{
    muokkaimessa([this] {
        EXPECT_EQ(muokkaimen("KeltainenOhjeteksti").widgetAs<QLineEdit>()->maxLength(), 50);
        EXPECT_EQ(muokkaimen("MouseMoveTeksti").widgetAs<QLineEdit>()->maxLength(), 200);
        // The break is stored as two characters, so 1539 letters and the break already make 1541,
        // one over the 1540 that can be read back. The editor cuts the text there, beeps once, and
        // nothing of "bbb" is kept.
        muokkaimen("MouseDownTeksti").setText(QString(1539, QLatin1Char('a')) + QStringLiteral("\nbbb"));
        muokkaimen("Ok").Click();
    });
    OhjeNäytä(ikkuna(), kenttä(), OhjeLiputOletus, 10, 2, 1);
    EXPECT_EQ(ui.beeps, 1);
    const QString tallennettu = luettu(OhjeikkunanTiedosto, 10);
    EXPECT_EQ(tallennettu, QString(1539, QLatin1Char('a')));
}

TEST_F(OhjeMuutos, ATipIsEditedAloneAndACancelHidesTheTipBox)
{
    OhjetekstiKirjoita(VinkkienTiedosto, 4, QStringLiteral("vanha vihje"));
    ui::Control* ruutu = ikkuna().control(QStringLiteral("Vinkkiteksti"));
    muokkaimessa([this] {
        EXPECT_EQ(muokkaimen("MouseDownTeksti").Text(), QStringLiteral("vanha vihje"));
        // A tip is a single text and uses the large box; the other two are hidden while it is
        // edited.
        EXPECT_FALSE(muokkaimen("MouseMoveTeksti").Visible());
        EXPECT_FALSE(muokkaimen("KeltainenOhjeteksti").Visible());
        muokkaimen("MouseDownTeksti").setText(QStringLiteral("uusi vihje"));
        muokkaimen("Ok").Click();
    });
    OhjeNäytä(ikkuna(), ruutu, OhjeLippuVinkki, 4, 2, 1);
    EXPECT_EQ(luettu(VinkkienTiedosto, 4), QStringLiteral("uusi vihje"));
    EXPECT_EQ(ikkuna().control(QStringLiteral("VinkkiKäsNro"))->Caption(), QStringLiteral("4"));
    // The editor must bring its hidden boxes back for the next ordinary request. isVisibleTo is
    // asked because the editor itself is closed by now, and isVisible would be false for all its
    // boxes.
    EXPECT_TRUE(muokkaimen("MouseMoveTeksti").widget()->isVisibleTo(ohjeMuutosForm().window()));
    EXPECT_TRUE(ruutu->widget()->isVisibleTo(ikkuna().window()));

    muokkaimessa([this] { muokkaimen("Peruutus").Click(); });
    OhjeNäytä(ikkuna(), ruutu, OhjeLippuVinkki, 4, 2, 1);
    // A cancel hides the tip box in the window that asked, while the accepted edit above left it
    // visible.
    EXPECT_FALSE(ruutu->widget()->isVisibleTo(ikkuna().window()));
    EXPECT_EQ(luettu(VinkkienTiedosto, 4), QStringLiteral("uusi vihje"));
}

TEST_F(OhjeMuutos, TheFirstTipGetsTheEditorToo)
{
    muokkaimessa([this] {
        // The tip file has no text at all yet, and the editor must still open, with an empty box.
        EXPECT_TRUE(muokkaimen("MouseDownTeksti").Text().isEmpty());
        muokkaimen("MouseDownTeksti").setText(QStringLiteral("ensimmäinen vihje"));
        muokkaimen("Ok").Click();
    });
    OhjeNäytä(ikkuna(), ikkuna().control(QStringLiteral("Vinkkiteksti")), OhjeLippuVinkki, 1, 2, 1);
    EXPECT_EQ(ui.modalsRun, QStringList{OhjeMuutosFormNimi});
    EXPECT_EQ(luettu(VinkkienTiedosto, 1), QStringLiteral("ensimmäinen vihje"));

    // The main window's tip editing, without a window of its own.
    muokkaimessa([this] {
        muokkaimen("MouseDownTeksti").setText(QStringLiteral("toinen vihje"));
        muokkaimen("Ok").Click();
    });
    // Only the number is given here, with no form or control, and the text is stored all the same.
    VinkkiMuokkaus(2);
    EXPECT_EQ(luettu(VinkkienTiedosto, 2), QStringLiteral("toinen vihje"));
    EXPECT_EQ(OhjeNäytäKäynnissä, 0);
}

// The guide service lets pending events run when the press reaches it; the release already waiting
// must not be taken before the press, or the first click on Ok or Peruuta does nothing.
TEST_F(OhjeMuutos, OneClickOnOkOrPeruutaActsAtOnceWhileTheGuideLetsEventsRun)
{
    // SetUp does not reset this variable, so the old value is put back at the end. An ASSERT in
    // between would return early and skip that.
    const int16_t entinenTila = TietokantaAuki;
    TietokantaAuki = -1;
    OpasteOdottaa opaste;
    struct Tapaus {
        const char* nappi;
        QString odotettu;
    };
    // The cancel has to come first: it expects the text from SetUp, which the Ok case then
    // replaces.
    for (const Tapaus& tapaus : {Tapaus{"Peruutus", QStringLiteral("Ikkunan teksti")},
                                 Tapaus{"Ok", QStringLiteral("kirjoitettu teksti")}}) {
        SCOPED_TRACE(tapaus.nappi);
        bool piilossaKlikinJälkeen = false;
        bool nappiYlhäällä = false;
        muokkaimessa([&] {
            muokkaimen("MouseDownTeksti").setText(QStringLiteral("kirjoitettu teksti"));
            QWidget& nappi = *muokkaimen(QString::fromUtf8(tapaus.nappi)).widget();
            KlikkaaKutenIkkunajärjestelmä(nappi);
            // Read inside the action, right after the click. Once the action returns the editor is
            // closed in any case, and a click that did nothing could no longer be told apart.
            piilossaKlikinJälkeen = !ohjeMuutosForm().Visible();
            nappiYlhäällä = !static_cast<QAbstractButton&>(nappi).isDown();
        });
        const int kutsutEnnen = opaste.kutsut;
        OhjeNäytä(ikkuna(), kenttä(), OhjeLiputOletus, 10, 2, 1);
        // Shows that the guide service was really called during the click; without it the case
        // would not test the order of press and release.
        EXPECT_GT(opaste.kutsut, kutsutEnnen);
        EXPECT_TRUE(piilossaKlikinJälkeen);
        EXPECT_TRUE(nappiYlhäällä);
        EXPECT_EQ(luettu(OhjeikkunanTiedosto, 10), tapaus.odotettu);
    }
    TietokantaAuki = entinenTila;
}

}  // namespace zelvo::test
