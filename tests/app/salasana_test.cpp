/*
 * Exercises the company password from its stored form to the prompt at program start. The format
 * tests check hashing and matching directly, while the fixture tests queue answers or actions for
 * the modal question box and then read the result, the messages and the value handed back by
 * reference. A result of -1 means accepted or changed, and 0 means cancelled or refused. In the
 * company file the Salasana field holds only a marker and the hash lies in the parameter memo, so
 * the two must agree. The last tests run Main() itself to see what can be reached, and what is
 * left behind, around the prompt.
 */
#include "aloitus_kehys.h"

#include "session/salasana.h"
#include "core/kysymykset.h"
#include "core/valitysmuuttujat.h"
#include "database/avaus.h"
#include "database/avaus_palvelut.h"
#include "database/parametrivarasto.h"
#include "database/taulut.h"
#include "database/taulut_kentat.h"
#include "database/taulut_tietueet.h"
#include "database/tiedostonsalasana.h"
#include "database/tietokanta.h"
#include "app/aloitus.h"
#include "app/palvelut.h"
#include "core/huomautus.h"
#include "forms/ikkunaavaajat.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MenuItem.h"

#include <QFile>
#include <QKeySequence>
#include <QLineEdit>
#include <QTest>

namespace zelvo::test {

namespace {

class Salasana : public Ohjelmakansio {
protected:
    // Asks for the password against a stored value. The parameter is a reference because an
    // accepted answer may replace an older stored form with a new hash.
    int16_t kysy(QString& tallennettu)
    {
        int16_t tila = SalasanaKysy;
        return SalasanaKäsittele(tila, tallennettu);
    }
    // Counts the wrong-password messages shown since the test began, by exact text, so a changed
    // wording would make the count zero.
    int virheilmoituksia() const
    {
        int n = 0;
        for (const auto& laatikko : ui.shown)
            n += laatikko.text == QStringLiteral("Virheellinen salasana (ESC=peruutus)");
        return n;
    }
};

TEST(SalasananMuoto, HashIsSaltedAndMatchesRegardlessOfCase)
{
    const QString a = SalasanaTiivistä(QStringLiteral("Kissa1"));
    const QString b = SalasanaTiivistä(QStringLiteral("Kissa1"));
    // Argon2id at libsodium's interactive limits: 64 MiB and two passes.
    EXPECT_TRUE(a.startsWith(QStringLiteral("$argon2id$v=19$m=65536,t=2,p=1$"))) << a.toStdString();
    EXPECT_TRUE(SalasanaOnTurvallinen(a));
    EXPECT_TRUE(SalasanaOnNykymuoto(a));
    EXPECT_NE(a, b);  // a salt of its own
    EXPECT_FALSE(a.contains(QStringLiteral("KISSA1"), Qt::CaseInsensitive));
    // The hash itself depends on letter case, so the text must be brought to one case both when
    // hashing and when matching.
    EXPECT_TRUE(SalasanaTäsmää(a, QStringLiteral("kissa1")));
    EXPECT_TRUE(SalasanaTäsmää(a, QStringLiteral("KISSA1")));
    EXPECT_FALSE(SalasanaTäsmää(a, QStringLiteral("kissa2")));
    const QString vanha = SalasanaVanhaMuoto(QStringLiteral("KISSA1"));
    EXPECT_EQ(vanha.size(), 6);
    // The older form is as long as its password, six characters here. Trailing spaces, as in a
    // padded value, are ignored, but a shorter text such as "kissa" must not match as a prefix.
    EXPECT_TRUE(SalasanaTäsmää(vanha + QStringLiteral("    "), QStringLiteral("kissa1")));
    EXPECT_FALSE(SalasanaTäsmää(vanha, QStringLiteral("kissa")));
}

TEST_F(Salasana, NoneRightAndWrongThenRight)
{
    QString tyhjä;
    // An empty stored value means that no password is set: the answer is -1 at once and no dialog
    // is run.
    EXPECT_EQ(kysy(tyhjä), -1);
    EXPECT_TRUE(ui.modalsRun.isEmpty());

    const QString tallennettu = SalasanaTiivistä(QStringLiteral("SALA"));
    QString arvo = tallennettu;
    vastaa(QStringLiteral("sala"));
    EXPECT_EQ(kysy(arvo), -1);
    EXPECT_EQ(arvo, tallennettu);  // a safe value is kept as it is
    EXPECT_EQ(virheilmoituksia(), 0);

    // Queued answers are used in order. The wrong one gives one message and a new question, and
    // the right one then ends the same call with -1.
    vastaa(QStringLiteral("väärä"));
    vastaa(QStringLiteral("SALA"));
    EXPECT_EQ(kysy(arvo), -1);
    EXPECT_EQ(virheilmoituksia(), 1);
}

TEST_F(Salasana, CancelReturnsZeroAndThePromptIsMasked)
{
    bool peitetty = false;
    // The action runs while the prompt is open, the only time its field can be examined. It gives
    // no answer, so the prompt ends as cancelled. The flag stays false if the prompt never
    // appears.
    ui.modalActions.push_back([&](QWidget&) {
        ui::Form* ruutu = ui::forms().instance(KysymysruutuNimi);
        auto* kenttä = ruutu->control(QStringLiteral("KysymysruutuTieto"))->widgetAs<QLineEdit>();
        peitetty = kenttä && kenttä->echoMode() == QLineEdit::Password;
        EXPECT_EQ(ruutu->Caption(), QStringLiteral("Salasanan käsittely"));
    });
    QString arvo = SalasanaTiivistä(QStringLiteral("SALA"));
    EXPECT_EQ(kysy(arvo), 0);
    EXPECT_TRUE(peitetty);
    EXPECT_EQ(KysymysTeksti, QStringLiteral("Anna salasana:"));
}

TEST_F(Salasana, OlderFormIsAcceptedOnceAndHandedBackSafe)
{
    QString arvo = SalasanaVanhaMuoto(QStringLiteral("VANHA"));
    vastaa(QStringLiteral("vanha"));
    // One right answer turns the old form in arvo into a salted hash of the same password, so the
    // caller can store the new value.
    EXPECT_EQ(kysy(arvo), -1);
    EXPECT_TRUE(SalasanaOnTurvallinen(arvo));
    EXPECT_TRUE(SalasanaTäsmää(arvo, QStringLiteral("VANHA")));
}

TEST_F(Salasana, NewPasswordMaskedEmptyRemovesCancelKeeps)
{
    int16_t tila = SalasanaUusi;
    QString arvo = QStringLiteral("ennallaan");
    bool peitetty = false;
    ui.modalActions.push_back([&](QWidget&) {
        auto* kenttä = ui::forms().instance(KysymysruutuNimi)->control(QStringLiteral("KysymysruutuTieto"))->widgetAs<QLineEdit>();
        peitetty = kenttä && kenttä->echoMode() == QLineEdit::Password;
    });
    // The prompt is left unanswered, so the call returns 0 and the old value stays untouched.
    EXPECT_EQ(SalasanaKäsittele(tila, arvo), 0);
    EXPECT_TRUE(peitetty);
    EXPECT_EQ(arvo, QStringLiteral("ennallaan"));

    // A new password is asked for twice. The two entries differ only in case and count as the
    // same, just as they do when the password is checked.
    vastaa(QStringLiteral("uusi"));
    vastaa(QStringLiteral("UUSI"));
    EXPECT_EQ(SalasanaKäsittele(tila, arvo), -1);
    EXPECT_TRUE(SalasanaTäsmää(arvo, QStringLiteral("UUSI")));
    EXPECT_EQ(KysymysTeksti, QStringLiteral("Anna uusi salasana uudestaan:"));

    // An empty entry removes the password: arvo goes from a hash to an empty string, and the
    // result is -1 because this too is a change.
    vastaa(QString());
    EXPECT_EQ(SalasanaKäsittele(tila, arvo), -1);
    EXPECT_TRUE(arvo.isEmpty());
}

// Checks the key derivation against fixed results. One round never combines successive blocks, so
// the cases with 2 and 4096 rounds are needed to prove the chaining.
TEST(SalasananMuoto, FixedPbkdf2Vectors)
{
    const QByteArray salt("salt");
    EXPECT_EQ(SalasanaPbkdf2("password", salt, 1).toHex(),
              "120fb6cffcf8b32c43e7225256c4f837a86548c92ccc35480805987cb70be17b");
    EXPECT_EQ(SalasanaPbkdf2("password", salt, 2).toHex(),
              "ae4d0c95af6b46d32d0adff928f06dd02a303f8ef3c251dfd6e2d85a95474c43");
    EXPECT_EQ(SalasanaPbkdf2("password", salt, 4096).toHex(),
              "c5e478d59288c841aa530db6845c4c8d962893a001ce4e11a4963873aa98134a");

    // Stored forms made elsewhere with the salt 00 01 … 0f and 1000 rounds: the typed text is
    // taken in capitals and as UTF-8.
    const QString sala = QStringLiteral("pbkdf2-sha256$1000$AAECAwQFBgcICQoLDA0ODw==$"
                                        "KWSbLZM0iAU9D9OjJJDbAIWmN+jtS8sU7Q9GMcLjGrw=");
    // The stored text has four parts separated by dollar signs: method, rounds, salt and hash, the
    // last two in Base64. The rounds are read from the value itself, here 1000.
    EXPECT_TRUE(SalasanaTäsmää(sala, QStringLiteral("salasana1")));
    EXPECT_FALSE(SalasanaTäsmää(sala, QStringLiteral("salasana2")));
    const QString kirjaimet = QStringLiteral("pbkdf2-sha256$1000$AAECAwQFBgcICQoLDA0ODw==$"
                                             "jdGaB4DSOX66HTXSGSOTZzek0Mz3dCbQDh+1G6br3bU=");
    // The three letters become ÄÖÅ, which is six bytes in UTF-8. Another encoding or a missed
    // capital would give a different hash.
    EXPECT_TRUE(SalasanaTäsmää(kirjaimet, QStringLiteral("äöå")));
    // A stored value with zero rounds is malformed and must match nothing, not even an empty
    // entry.
    EXPECT_FALSE(SalasanaTäsmää(QStringLiteral("pbkdf2-sha256$0$AAEC$AAEC"), QString()));
}

TEST_F(Salasana, SecondEntryThatDiffersChangesNothing)
{
    int16_t tila = SalasanaUusi;
    QString arvo = QStringLiteral("ennallaan");
    vastaa(QStringLiteral("kissa"));
    // The same letters in another order: the entries have to be equal, not merely alike in length.
    vastaa(QStringLiteral("kisas"));
    EXPECT_EQ(SalasanaKäsittele(tila, arvo), 0);
    EXPECT_EQ(arvo, QStringLiteral("ennallaan"));
    EXPECT_EQ(ui.lastText(), QStringLiteral("Salasanat eivät olleet samat. Salasanaa ei muutettu."));

    vastaa(QStringLiteral("kissa"));
    // Cancelling at the second question drops the first entry too.
    vastaa(std::nullopt);
    EXPECT_EQ(SalasanaKäsittele(tila, arvo), 0);
    EXPECT_EQ(arvo, QStringLiteral("ennallaan"));
}

TEST_F(Salasana, MarkerWithoutItsHashNeverOpens)
{
    // The field says that the hash is in the memo, but the memo has only a print section. This
    // must be treated as a refusal and not as a company without a password.
    yritysLuo(QStringLiteral("Zelvo.mdb"), QStringLiteral("Oy"),
              {{QStringLiteral("Salasana"), SalasanaMuistiossa},
               {QStringLiteral("ParametriMemo"), QStringLiteral("{Tulostus=[Fontti=\"Arial\"]}")}});
    Tietokantatiedosto = polku(QStringLiteral("Zelvo.mdb"));
    ASSERT_TRUE(TietokantaJaTaulutAvaa());
    QString arvo = SalasanaMuistiossa;
    EXPECT_EQ(kysy(arvo), 0);
    EXPECT_TRUE(ui.modalsRun.isEmpty());  // no prompt that any answer could pass
    EXPECT_EQ(ui.lastText(), SalasanaTarkistustietoPuuttuu);

    // The same through the database layer's question, with the tables closed.
    TietokantaObjektiSulje();
    // Installs the question that the database layer calls through SalasanaKysyKoukku. It gets the
    // value read straight from the file, so it has to reach the same refusal without open tables.
    SalasanaAsenna();
    EXPECT_EQ(SalasanaKysyKoukku({TiedostonSalasanaLue(Tietokantatiedosto)}), 0);
}

TEST_F(Salasana, DamagedMemoTakesNoMarker)
{
    // The memo breaks off inside a quoted value, so a new hash can't be added to it reliably.
    const QString rikki = QStringLiteral("{Salasana=[Tiiviste=\"vanha");
    yritysLuo(QStringLiteral("Zelvo.mdb"), QStringLiteral("Oy"), {{QStringLiteral("ParametriMemo"), rikki}});
    Tietokantatiedosto = polku(QStringLiteral("Zelvo.mdb"));
    ASSERT_TRUE(TietokantaJaTaulutAvaa());
    // Storing must fail as a whole. A marker written without its hash would leave the company in
    // the state of the previous test, where no answer opens it.
    EXPECT_FALSE(SalasanaTalleta(SalasanaTiivistä(QStringLiteral("UUSI"))));
    // Moves to the first parameter record so that the field is read from a known row.
    TauluEnsimmäinen(ParametritNro);
    EXPECT_TRUE(KenttäLue(ParametritNro, QStringLiteral("Salasana")).toString().isEmpty());
    TietokantaObjektiSulje();
}

TEST_F(Salasana, StoredAsMarkerAndMemoHashNeverInTheClear)
{
    yritysLuo(QStringLiteral("Zelvo.mdb"), QStringLiteral("Oy"));
    Tietokantatiedosto = polku(QStringLiteral("Zelvo.mdb"));
    ASSERT_TRUE(TietokantaJaTaulutAvaa());
    const QString tiiviste = SalasanaTiivistä(QStringLiteral("PIILO"));
    ASSERT_TRUE(SalasanaTalleta(tiiviste));
    // The field carries the marker alone, while SalasanaLue() follows it to the memo and returns
    // the full hash.
    EXPECT_EQ(KenttäLue(ParametritNro, QStringLiteral("Salasana")).toString(), SalasanaMuistiossa);
    EXPECT_EQ(SalasanaLue(), tiiviste);

    // The marker handed to the question resolves to the memo's hash.
    QString arvo = SalasanaMuistiossa;
    vastaa(QStringLiteral("piilo"));
    EXPECT_EQ(kysy(arvo), -1);

    TietokantaObjektiSulje();
    EXPECT_EQ(SalasanaLue(), tiiviste);  // read from the file when the tables are closed
    QFile tiedosto(polku(QStringLiteral("Zelvo.mdb")));
    ASSERT_TRUE(tiedosto.open(QIODevice::ReadOnly));
    EXPECT_FALSE(tiedosto.readAll().contains("PIILO"));

    ASSERT_TRUE(TietokantaJaTaulutAvaa());
    // Storing an empty value takes the password away, after which SalasanaLue() finds nothing.
    ASSERT_TRUE(SalasanaTalleta(QString()));
    EXPECT_TRUE(SalasanaLue().isEmpty());
    TietokantaObjektiSulje();
}

// Every shortcut of every window, pressed in the password prompt at the start as a user presses
// it, and every menu command reach nothing: the books are open to the user only once the password is given. The
// cancelled prompt then ends the program with the company file as it was.
TEST_F(Salasana, NoShortcutAtTheStartPromptReachesTheBooksAndTheCancelWritesNothing)
{
    yritysLuo(QStringLiteral("Zelvo.mdb"), QStringLiteral("Salainen Oy"),
              {{QStringLiteral("Salasana"), SalasanaVanhaMuoto(QStringLiteral("SALA"))}});
    // Fingerprint of the company file before the start, compared at the end to show that a
    // cancelled start changed nothing in it.
    const QByteArray ennen = tiiviste(QStringLiteral("Zelvo.mdb"));
    const QStringList näppäimet = {QStringLiteral("Ctrl+K"),       QStringLiteral("Ctrl+Alt+K"),
                                   QStringLiteral("Ctrl+P"),       QStringLiteral("Ctrl+Shift+P"),
                                   QStringLiteral("Ctrl+Shift+Alt+P"), QStringLiteral("Ctrl+Q"),
                                   QStringLiteral("Ctrl+S"),       QStringLiteral("Ctrl+T"),
                                   QStringLiteral("Ctrl+Shift+T"), QStringLiteral("Ctrl+X")};
    const QStringList ikkunat = {QStringLiteral("KirjausForm.KirjausAloita"), QStringLiteral("Tositepohjat.Aloitus"),
                                 QStringLiteral("TkTulostus"),                QStringLiteral("ParamForm.FormAloitus"),
                                 QStringLiteral("SqlKysely.FormAloita"),      QStringLiteral("PäiväkirjanSelaus.Aloitus"),
                                 QStringLiteral("TiliForm.FormAloitus"),      QStringLiteral("TilienValinta.Aloitus"),
                                 QStringLiteral("frmMDIParent")};
    QStringList avatut;
    // Every opener only notes its name, so whatever a key or command manages to open shows up in
    // avatut.
    for (const QString& ikkuna : ikkunat)
        IkkunanAvaajaRekisteröi(ikkuna, [&avatut, ikkuna](const QStringList&) { avatut << ikkuna; });
    PalvelutAsenna();
    QString kehote;
    ui.modalActions.push_back([&](QWidget&) {
        // Copied while the prompt is up, because the shared question text could be replaced by a
        // later question.
        kehote = KysymysTeksti;
        QWidget* kenttä = ui::forms().instance(KysymysruutuNimi)->control(QStringLiteral("KysymysruutuTieto"))->widget();
        for (const QString& näppäin : näppäimet) {
            const QKeyCombination yhdistelmä = QKeySequence(näppäin)[0];
            QTest::keyClick(kenttä, yhdistelmä.key(), yhdistelmä.keyboardModifiers());
        }
        // Nor do the main window's menu commands behind the prompt.
        ui::Form* pääikkuna = ui::forms().loadedForm(PääikkunaNimi);
        // trigger() is called directly on the item, so it gets past the modal prompt's blocking of
        // mouse and keyboard. The command itself therefore has to refuse while the password is
        // still unanswered.
        pääikkuna->menu(QStringLiteral("MenuYllapito"), 0)->trigger();
        pääikkuna->menu(QStringLiteral("KirjausAlaValikko"), 0)->trigger();
    });  // then closed from its frame
    Main();
    // The openers refer to the local avatut, so they are replaced with empty ones before it goes
    // out of scope.
    for (const QString& ikkuna : ikkunat)
        IkkunanAvaajaRekisteröi(ikkuna, {});
    EXPECT_EQ(kehote, QStringLiteral("Anna salasana:"));
    EXPECT_TRUE(avatut.isEmpty()) << avatut.join(u' ').toStdString();
    EXPECT_TRUE(päättyi());
    EXPECT_EQ(tiiviste(QStringLiteral("Zelvo.mdb")), ennen);
}

// The password typed at the start, right and wrong, is kept neither in the shared answer nor in the
// question box's field once the main window shows.
TEST_F(Salasana, TheTypedPasswordIsForgottenAfterTheStartPrompt)
{
    yritysLuo(QStringLiteral("Zelvo.mdb"), QStringLiteral("Salainen Oy"),
              {{QStringLiteral("Salasana"), SalasanaVanhaMuoto(QStringLiteral("SALA"))}});
    // A wrong answer comes first so that both the rejected and the accepted text pass through the
    // shared answer and the field.
    vastaa(QStringLiteral("väärä"));
    vastaa(QStringLiteral("sala"));
    Main();
    ASSERT_TRUE(ui::forms().loadedForm(PääikkunaNimi));
    EXPECT_FALSE(päättyi());
    EXPECT_TRUE(KysymysVastaus.isEmpty()) << KysymysVastaus.toStdString();
    ui::Form* ruutu = ui::forms().peek(KysymysruutuNimi);
    // Without this check the test could pass for lack of a box; the field examined must belong to
    // the one that took the password.
    ASSERT_TRUE(ruutu);
    EXPECT_TRUE(ruutu->control(QStringLiteral("KysymysruutuTieto"))->Text().isEmpty());
}

}  // namespace

}  // namespace zelvo::test
