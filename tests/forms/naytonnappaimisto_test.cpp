// The on-screen keyboard: its keys, Caps Lock, appending and deleting, and the text put into the
// edited field through its key filter (straight with Ctrl held), masked when the field is.

#include "Kehys.h"

#include "forms/kenttakuvaus.h"
#include "forms/nappaimet.h"
#include "forms/naytonnappaimisto.h"
#include "forms/runkoyhteydet.h"
#include "platform/ui/FormRegistry.h"

#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>

using namespace zelvo;

namespace {

class Näyttönäppäimistö : public test::Kehys {
protected:
    void SetUp() override
    {
        Kehys::SetUp();
        previous = QDir::currentPath();
        QDir::setCurrent(folder.path());  // the window position file stays in the test's folder
        TekstinsyöttöAsenna();
        CapsLockLue = [this] { return capsLock; };
        // The edited field's window sets its field description before each key, as every window does.
        form().kuvausAseta = [] { KenttäPituus = 50; };
    }
    void TearDown() override
    {
        Kehys::TearDown();
        QDir::setCurrent(previous);
    }
    static TekstinsyöttöForm& näppäimistö()
    {
        return dynamic_cast<TekstinsyöttöForm&>(*ui::forms().instance(TekstinsyöttöNimi));
    }
    static ui::Control& osa(const QString& nimi, int indeksi = ui::NoIndex)
    {
        return *näppäimistö().control(nimi, indeksi);
    }
    static void paina(QChar merkki) { osa("Kirjain", int(näppäimistö().Merkit.indexOf(merkki))).Click(); }
    void syötä(std::function<void()> toimi)
    {
        ui.modalActions.push_back([toimi](QWidget&) { toimi(); });
        runkoKoukut().tekstinSyöttö(c("Teksti"));
    }

    uint8_t capsLock = 0;
    QTemporaryDir folder;
    QString previous;
};

TEST_F(Näyttönäppäimistö, KeysWithoutWAndTheRestHidden)
{
    näppäimistö().Load();
    EXPECT_EQ(näppäimistö().Merkit.size(), 56);
    EXPECT_FALSE(näppäimistö().Merkit.contains('W'));
    EXPECT_EQ(osa("Kirjain", 22).Caption(), "X");
    EXPECT_TRUE(osa("Kirjain", 55).Visible());
    EXPECT_FALSE(osa("Kirjain", 56).Visible());
}

TEST_F(Näyttönäppäimistö, EditsAndPutsTheTextIntoTheField)
{
    c("Teksti").setText("ab");
    syötä([this] {
        EXPECT_EQ(osa("Tekstikenttä").Text(), "ab");
        osa("Tekstikenttä").setSelStart(0);  // the caret at the start: keys still append
        paina(QChar(u'Å'));
        capsLock = 1;
        paina('C');
        paina('1');
        EXPECT_EQ(osa("Tekstikenttä").Text(), "abåC1");
        osa("Tekstikenttä").setSelStart(1);
        osa("Tekstikenttä").setSelLength(2);
        paina('X');  // replaces the selection
        osa("PoistaYksiMerkki").Click();
        EXPECT_EQ(osa("Tekstikenttä").Text(), "aXC");
        osa("Ok").Click();
    });
    // Typed into the field, the first two letters meet its Caps Lock correction as typed keys do.
    EXPECT_EQ(c("Teksti").Text(), "AxC");
    EXPECT_FALSE(näppäimistö().Visible());

    syötä([] {
        osa("Tyhjennä").Click();
        osa("PoistaYksiMerkki").Click();  // an empty text stays empty
        EXPECT_EQ(osa("Tekstikenttä").Text(), "");
        osa("Peruuta").Click();
    });
    EXPECT_EQ(c("Teksti").Text(), "AxC");
    EXPECT_FALSE(näppäimistö().isLoaded());
}

TEST_F(Näyttönäppäimistö, OkTypesThroughTheFieldsKeyFilterAndCtrlOkWritesStraight)
{
    // A number field of at most five characters: the keyboard's text replaces its value, and the
    // field's own key filter refuses the letters, as for typed keys.
    form().kuvausAseta = [] {
        KenttäTyyppi = 1;
        KenttäPituus = 5;
    };
    c("Teksti").setText("99");
    capsLock = 1;
    syötä([] {
        osa("Tyhjennä").Click();
        for (QChar merkki : QStringLiteral("12AB345678"))
            paina(merkki);
        osa("Ok").Click();
    });
    EXPECT_EQ(c("Teksti").Text(), "12345");
    EXPECT_EQ(NäppäinLähetysKäynnissä, 0);

    // Ctrl held on Ok writes the text as it stands, and the click after it does nothing more.
    syötä([] {
        osa("Tyhjennä").Click();
        for (QChar merkki : QStringLiteral("7AB"))
            paina(merkki);
        näppäimistö().onMouseDown(osa("Ok"), 1, 2, 0, 0);
        osa("Ok").Click();
    });
    EXPECT_EQ(c("Teksti").Text(), "7AB");
    EXPECT_FALSE(näppäimistö().Visible());
}

TEST_F(Näyttönäppäimistö, AMaskedFieldStaysMasked)
{
    c("Teksti").setPasswordChar("*");
    c("Teksti").setText("salainen");
    bool peitetty = false;
    syötä([&] {
        peitetty = osa("Tekstikenttä").widgetAs<QLineEdit>()->echoMode() == QLineEdit::Password;
        osa("Ok").Click();
    });
    EXPECT_TRUE(peitetty);
    EXPECT_EQ(c("Teksti").Text(), "salainen");
}

}  // namespace
