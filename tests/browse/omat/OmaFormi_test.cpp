// The user-defined edit form over the customer table: built from its description (rows, fields on
// one row, widths, memo boxes, labels, buttons), fetching with its key checks, a new record, save
// with the save modules, delete, navigation, a button's module, the change modules after a fetch,
// the question at close, and the opener that brings an open form forward.

#include "OmatTesti.h"
#include "browse/omat/OmaFormi.h"
#include "browse/omat/ohjelmamuuttujat.h"
#include "browse/omat/omaformiavaus.h"
#include "platform/jet/Currency.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"
#include "database/kenttaominaisuudet.h"
#include "database/tietokanta.h"
#include "core/huomautus.h"
#include "forms/kytketytkentat.h"
#include "forms/selausnappaimet_pyynto.h"
#include "platform/ui/Control.h"
#include "platform/ui/FormEventHooks.h"
#include "platform/ui/FormRegistry.h"

#include <QCoreApplication>
#include <QTest>

#include <optional>


namespace zelvo::test {

namespace {

// Builds edit forms from short description texts and checks them against the customer, entry and
// account tables. avaa writes the lines to a file, opens it and finds the form; a test then
// fetches a record, changes a field by setText or by typed keys, saves, and compares controls,
// messages and stored values. Kuvaus is the shared description, into which several tests insert a
// field before the line of Puuttuva. Messages gather until viestit takes them, so a test empties
// them before the step it watches, and ui.answers is set before the question comes.
const QStringList Kuvaus = {
    "' Asiakkaiden ylläpito",
    "formintyyppi=\"OmaFormi\"",
    "Formi=\"Asiakkaat\"",
    "taulu=\"Asiakkaat\"",
    "kenttä=\"Asnro\"",
    "kenttä=\"Nimi;MuutosSuorita=NimiMuuttui\"",
    "kenttä=\"Kaupunki;Otsikko=Kotipaikka;EdKentänTasolle=1\"",
    "kenttä=\"Puuttuva\"",
    "kenttä=\"Lisätiedot\"",
    "kenttä=\"Muistio2\"",
    "tekstikenttä=\"Selite;Arvo=Asiakastiedot\"",
    "komentonappula=\"Laske;KomentoSuorita=Laske\"",
    "moduli NimiMuuttui",
    "sijoita muutoksia = muutoksia + 1",
    "sijoita näytössä = TIETOJENTULOSTUSRUUTUUNKÄYNNISSÄ",
    "ruudunkenttäänteksti Asiakkaat.Selite = Asiakkaat.Nimi",
    "ruudunkenttäänteksti Asiakkaat.Kaupunki = \"ei kirjoiteta\"",
    "moduli loppu",
    "moduli Laske",
    "ruudunkenttäänteksti Asiakkaat.Kaupunki = \"Turku\"",
    "moduli loppu",
    "moduli UudelleTietueelle",
    "sijoita Asiakkaat.Lisätiedot = \"uusi\"",
    "moduli loppu",
    "moduli EnnenTalletusta",
    "sijoita Asiakkaat.Muistio2 = Asiakkaat.Nimi&\"x\"",
    "moduli loppu",
};

class OmaFormiTest : public OmatTesti {
protected:
    // Returns the first OmaFormi among the loaded forms. A test that goes on to another
    // description therefore unloads the earlier form first; otherwise the old one could be
    // returned. The file name is the same for each description.
    OmaFormi& avaa(const QStringList& kuvaus = Kuvaus)
    {
        QString parametrit;
        ToimintopyyntöAseta(parametrit, QStringLiteral("Omaformi"), QStringLiteral("Kuvaustiedosto"),
                            kirjoita(QStringLiteral("asiakkaat.flm"), kuvaus));
        OmaFormiAvaa(parametrit);
        for (ui::Form* form : ui::forms().loaded()) {
            if (auto* oma = dynamic_cast<OmaFormi*>(form))
                return *oma;
        }
        // ADD_FAILURE only records the failure and lets the code run on. The throw is needed
        // because there is no form to return a reference to.
        ADD_FAILURE() << "no edit form opened";
        throw std::runtime_error("no form");
    }
    // The index counts the fields that the table has, in the order of the description, with memo
    // fields kept apart. With Kuvaus, 0 is Asnro, 1 is Nimi and 2 is Kaupunki; Puuttuva takes no
    // index, so a field inserted before it becomes 3.
    static ui::Control& kenttä(OmaFormi& f, int i) { return *f.control(QStringLiteral("TietoKenttä"), i); }
    static ui::Control& kontrolli(OmaFormi& f, const char* nimi, int i = ui::NoIndex)
    {
        return *f.control(QString::fromUtf8(nimi), i);
    }
    // Puts the key into field 0 and calls the fetch directly, without key presses or a change of
    // focus. When the form holds unsaved changes, or the key is refused, the record asked for need
    // not be the one on screen afterwards.
    static void hae(OmaFormi& f, const QString& avain)
    {
        kenttä(f, 0).setText(avain);
        f.HaeTietue();
    }

    // How the user leaves a field after typing into it.
    enum class Loppu { Enter, Tab, Klikkaus };
    // Types the text key by key into data field i, entered as the user enters it, and leaves the
    // field with Enter, Tab or a click on the field `klikattava`.
    static void kirjoitaKenttään(OmaFormi& f, int i, const QString& teksti, Loppu loppu, int klikattava = 1)
    {
        // The window has to be active for its field to hold the keyboard focus, and the events are
        // processed before typing so that whatever the form does on entering a field is done
        // before the first key.
        f.window()->activateWindow();
        QWidget* ruutu = kenttä(f, i).widget();
        QTest::mouseClick(ruutu, Qt::LeftButton);
        ruutu->setFocus();
        QCoreApplication::processEvents();
        // End, Shift+Home and Delete empty a one-line field by keys, as a user would. With an
        // empty teksti nothing more is typed, and the field is left empty.
        QTest::keyClick(ruutu, Qt::Key_End);
        QTest::keyClick(ruutu, Qt::Key_Home, Qt::ShiftModifier);
        QTest::keyClick(ruutu, Qt::Key_Delete);
        QTest::keyClicks(ruutu, teksti);
        switch (loppu) {
        case Loppu::Enter: QTest::keyClick(ruutu, Qt::Key_Return); break;
        case Loppu::Tab: QTest::keyClick(ruutu, Qt::Key_Tab); break;
        // The click has to land on a field other than i, or the field is never left. The default
        // target is 1, so a test that types into field 1 and ends with a click must name another
        // one.
        case Loppu::Klikkaus: QTest::mouseClick(kenttä(f, klikattava).widget(), Qt::LeftButton); break;
        }
        QCoreApplication::processEvents();
    }
    // Clicks the real button, so a disabled Talleta ignores it and nothing is saved. Tests that
    // call Talleta_Click directly pass by that check.
    static void talleta(OmaFormi& f)
    {
        QTest::mouseClick(kontrolli(f, "Talleta").widget(), Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    static const char* nimi(Loppu loppu)
    {
        return loppu == Loppu::Enter ? "Enter" : loppu == Loppu::Tab ? "Tab" : "click";
    }
};

TEST_F(OmaFormiTest, RakentuuKuvauksestaJaNäyttääEnsimmäisenTietueen)
{
    OmaFormi& f = avaa();
    // The tag holds the file name of the description without its directory.
    EXPECT_EQ(f.Tag, QStringLiteral("asiakkaat.flm"));
    EXPECT_EQ(f.Caption(), QStringLiteral("Asiakkaat"));
    // Puuttuva is left out because the table has no such field. The memo fields are described with
    // the same keyword but are listed separately, in muistiot.
    EXPECT_EQ(f.kentät(), QStringLiteral("Asnro/Nimi/Kaupunki"));
    EXPECT_EQ(f.muistiot(), QStringLiteral("Lisätiedot/Muistio2"));
    EXPECT_EQ(kenttä(f, 0).Text(), QStringLiteral("1"));
    EXPECT_EQ(kenttä(f, 1).Text(), QStringLiteral("Alfa"));
    // The change module has already run for the first record and written the label, yet the form
    // does not count as changed.
    EXPECT_FALSE(kontrolli(f, "Talleta").Enabled());

    // Kaupunki stands on Nimi's row, its label 100 twips right of Nimi, and is 50/12 template widths wide.
    ui::Control& nimi = kenttä(f, 1);
    ui::Control& kaupunki = kenttä(f, 2);
    ui::Control& otsikko = kontrolli(f, "TekstiLabel", 2);
    // At 96 dots an inch one pixel is 15 twips, so the tolerance allows for rounding to whole
    // pixels.
    EXPECT_NEAR(nimi.Top(), 395, 15);
    EXPECT_EQ(kaupunki.Top(), nimi.Top());
    EXPECT_NEAR(otsikko.Left(), nimi.Left() + nimi.Width() + 100, 15);
    EXPECT_NEAR(kaupunki.Left(), otsikko.Left() + otsikko.Width() + 100, 15);
    // 975 / 12 * 30 gives 2437.5 twips for Nimi, and the same template with 50 gives 4062.5 for
    // Kaupunki.
    EXPECT_NEAR(nimi.Width(), 975.0 / 12 * 30, 15);
    EXPECT_NEAR(kaupunki.Width(), 975.0 / 12 * 50, 15);
    EXPECT_EQ(otsikko.Caption(), QStringLiteral("Kotipaikka"));
    EXPECT_EQ(kontrolli(f, "TekstiLabel", 1).Caption(), QStringLiteral("Nimi"));

    // The memo boxes take a row each, ten twips apart, five key-field widths wide.
    ui::Control& muistio1 = kontrolli(f, "MemoTietokenttä", 0);
    ui::Control& muistio2 = kontrolli(f, "MemoTietokenttä", 1);
    EXPECT_NEAR(muistio1.Top(), nimi.Top() + nimi.Height() + 20, 15);
    EXPECT_NEAR(muistio2.Top(), muistio1.Top() + muistio1.Height() + 10, 15);
    // The division is between whole numbers: 975 / 10 is 97, and 97 * 50 is 4850 twips. Exact
    // arithmetic would give 4875, which is further off than the tolerance of 15.
    EXPECT_NEAR(muistio1.Width(), 975 / 10 * 50, 15);
    EXPECT_TRUE(muistio2.Visible());

    // The label's caption, "Asiakastiedot" when built, was written by the change module of Nimi.
    EXPECT_EQ(kontrolli(f, "Tekstikenttä", 0).Caption(), QStringLiteral("Alfa"));
    // The label shares the row of Nimi and Kaupunki, although its line stands after the memo
    // fields in the description.
    EXPECT_EQ(kontrolli(f, "Tekstikenttä", 0).Top(), kenttä(f, 2).Top());
    EXPECT_EQ(kontrolli(f, "KomentoNappula", 1).Caption(), QStringLiteral("Laske"));
    EXPECT_TRUE(kontrolli(f, "KomentoNappula", 1).Visible());
}

TEST_F(OmaFormiTest, MuutosmodulitAjetaanHaunJälkeenIlmanTekstikenttiinKirjoitusta)
{
    OmaFormi& f = avaa();
    hae(f, QStringLiteral("2"));
    // The fetch ran NimiMuuttui, which set the label to Beta, but its line for Kaupunki had no
    // effect: a module run by a fetch may write labels and not the text boxes, so the fetched Oulu
    // stays.
    EXPECT_EQ(kontrolli(f, "Tekstikenttä", 0).Caption(), QStringLiteral("Beta"));
    EXPECT_EQ(kenttä(f, 2).Text(), QStringLiteral("Oulu"));
    EXPECT_FALSE(kontrolli(f, "Talleta").Enabled());
    // The module copies the flag that tells whether the form is being filled: -1 during a fetch, 0
    // when the user's own change runs it, as seen further down.
    EXPECT_EQ(OhjelmaMuuttuja(QStringLiteral("näytössä")), QStringLiteral("-1"));
    // Opening the form and fetching have already run the module, so the count is noted here and
    // only its growth by one is checked.
    const QString ennen = OhjelmaMuuttuja(QStringLiteral("muutoksia")).value_or(QString());

    // A change by the user runs the module, which may then write the text boxes.
    kenttä(f, 1).setText(QStringLiteral("Bertta"));
    EXPECT_TRUE(kontrolli(f, "Talleta").Enabled());
    // A changed record can be saved but not deleted; Poista goes off as Talleta comes on.
    EXPECT_FALSE(kontrolli(f, "Poista").Enabled());
    EXPECT_EQ(kenttä(f, 2).Text(), QStringLiteral("ei kirjoiteta"));
    EXPECT_EQ(OhjelmaMuuttuja(QStringLiteral("muutoksia")).value_or(QString()).toInt(), ennen.toInt() + 1);
    EXPECT_EQ(OhjelmaMuuttuja(QStringLiteral("näytössä")), QStringLiteral("0"));
}

TEST_F(OmaFormiTest, AvaimenTarkistuksetJaUusiTietue)
{
    OmaFormi& f = avaa();
    viestit();
    for (const char* avain : {"0", "-5", "abc"}) {
        // Starts each round from record 2, so that the move to record 1 after a refused key can be
        // seen.
        hae(f, QStringLiteral("2"));
        hae(f, QString::fromUtf8(avain));
        EXPECT_EQ(viestit(), QStringList{QStringLiteral("Pienin Asiakkaat on 1")}) << avain;
        EXPECT_EQ(kenttä(f, 1).Text(), QStringLiteral("Alfa")) << avain;
    }
    // A key past the whole numbers is refused, not read as another record.
    hae(f, QStringLiteral("2"));
    hae(f, QStringLiteral("99999999999"));
    EXPECT_EQ(viestit(), QStringList{QStringLiteral("Suurin Asiakkaat on 2147483647")});
    // The key is above 2147483647, the largest 32-bit whole number. Unlike a key that is too
    // small, it leaves the form on the record it had.
    EXPECT_EQ(kenttä(f, 1).Text(), QStringLiteral("Beta"));

    hae(f, QStringLiteral("7"));
    // No customer 7 is stored, so the fetch starts a new record with that key and a ready name.
    // Talleta stays off until something is changed, and there is nothing yet for Poista to delete.
    EXPECT_TRUE(f.uusiTietue());
    EXPECT_EQ(kenttä(f, 0).Text(), QStringLiteral("7"));
    EXPECT_EQ(kenttä(f, 1).Text(), QStringLiteral("Uusi Asiakkaat"));
    EXPECT_EQ(kenttä(f, 2).Text(), QString());
    EXPECT_FALSE(kontrolli(f, "Poista").Enabled());
    EXPECT_FALSE(kontrolli(f, "Talleta").Enabled());
}

TEST_F(OmaFormiTest, TallennusAjaaTallennusmodulitJaPoistoKysyy)
{
    OmaFormi& f = avaa();
    hae(f, QStringLiteral("7"));
    kenttä(f, 1).setText(QStringLiteral("Gamma"));
    f.Talleta_Click();
    EXPECT_FALSE(kontrolli(f, "Talleta").Enabled());
    EXPECT_EQ(asiakas(7, QStringLiteral("Nimi")).toString(), QStringLiteral("Gamma"));
    // A new record runs both save modules: UudelleTietueelle puts "uusi" into Lisätiedot, and
    // EnnenTalletusta joins the name and "x" into "Gammax". Luontipvm gets a value although the
    // description does not mention it.
    EXPECT_EQ(asiakas(7, QStringLiteral("Lisätiedot")).toString(), QStringLiteral("uusi"));
    EXPECT_EQ(asiakas(7, QStringLiteral("Muistio2")).toString(), QStringLiteral("Gammax"));
    EXPECT_TRUE(asiakas(7, QStringLiteral("Luontipvm")).isValid());

    // A stored record: only the module before the store runs.
    hae(f, QStringLiteral("2"));
    kenttä(f, 1).setText(QStringLiteral("Bertta"));
    f.Talleta_Click();
    EXPECT_EQ(asiakas(2, QStringLiteral("Muistio2")).toString(), QStringLiteral("Berttax"));
    EXPECT_TRUE(asiakas(2, QStringLiteral("Lisätiedot")).toString().isEmpty());

    viestit();
    ui.answers = {ui::MessageResult::No};
    f.Poista_Click();
    EXPECT_TRUE(asiakas(2, QStringLiteral("Nimi")).isValid());
    ui.answers = {ui::MessageResult::Yes};
    f.Poista_Click();
    EXPECT_FALSE(asiakas(2, QStringLiteral("Nimi")).isValid());
    const QStringList näytetyt = viestit();
    // The three messages are the question answered No, the question answered Yes, and the word
    // that the record is gone. The size is checked first, since the indexes below rely on it.
    ASSERT_EQ(näytetyt.size(), 3);
    EXPECT_EQ(näytetyt[0], QStringLiteral("Poistetaanko ruudussa oleva tietue (taulusta Asiakkaat)?"));
    EXPECT_EQ(näytetyt[2], QStringLiteral("Tietue poistettu"));
    // After a delete the form moves to the first record, so it does not go on showing one that is
    // no longer stored.
    EXPECT_EQ(kenttä(f, 0).Text(), QStringLiteral("1"));
}

TEST_F(OmaFormiTest, ARefusedSaveLeavesTheTableAsItWasAndKeepsTheScreen)
{
    OmaFormi& f = avaa();
    hae(f, QStringLiteral("7"));
    kenttä(f, 1).setText(QStringLiteral("Gamma"));
    // Meanwhile number 7 is taken elsewhere, so the new record cannot be added.
    ASSERT_TRUE(Tietokanta->execute(QStringLiteral("insert into Asiakkaat (Asnro, Nimi) values (7, 'Muualla')")));
    // Taken after the outside insert, so that the comparison covers only what the refused save
    // did.
    const QByteArray ennen = yritys.tiiviste();
    viestit();
    f.Talleta_Click();
    EXPECT_EQ(yritys.tiiviste(), ennen);
    EXPECT_EQ(asiakas(7, QStringLiteral("Nimi")).toString(), QStringLiteral("Muualla"));
    EXPECT_TRUE(kontrolli(f, "Talleta").Enabled()) << "the screen can be saved again";
    EXPECT_EQ(kenttä(f, 1).Text(), QStringLiteral("Gamma"));
    EXPECT_FALSE(viestit().isEmpty()) << "the refusal is told";
}

TEST_F(OmaFormiTest, AMoneyFieldShowsAndStoresTheCents)
{
    QStringList kuvaus = Kuvaus;
    kuvaus.insert(kuvaus.indexOf(QStringLiteral("kenttä=\"Puuttuva\"")), QStringLiteral("kenttä=\"Saldo\""));
    OmaFormi& f = avaa(kuvaus);
    hae(f, QStringLiteral("2"));
    ui::Control& saldo = kenttä(f, 3);
    // Makes sure that index 3 really is Saldo before its text is changed.
    ASSERT_EQ(saldo.Tag, QStringLiteral("Saldo"));
    EXPECT_EQ(saldo.Text(), QStringLiteral("20,50"));
    saldo.setText(QStringLiteral("-1234,05"));
    f.Talleta_Click();
    // Currency counts in ten-thousandths: 1234,05 is 12340500 units.
    EXPECT_EQ(asiakas(2, QStringLiteral("Saldo")).value<Currency>(), -Currency::fromUnits(12340500));
    // Going to another record and back makes the form show the stored amount, now with a space
    // between the thousands, which was not typed.
    hae(f, QStringLiteral("1"));
    hae(f, QStringLiteral("2"));
    EXPECT_EQ(kenttä(f, 3).Text(), QStringLiteral("-1 234,05"));
}

TEST_F(OmaFormiTest, AnAmountThatMayMeanThousandsIsRefusedAndNothingIsWritten)
{
    QStringList kuvaus = Kuvaus;
    kuvaus.insert(kuvaus.indexOf(QStringLiteral("kenttä=\"Puuttuva\"")), QStringLiteral("kenttä=\"Saldo\""));
    OmaFormi& f = avaa(kuvaus);
    hae(f, QStringLiteral("2"));
    for (const Loppu loppu : {Loppu::Enter, Loppu::Tab, Loppu::Klikkaus}) {
        // "10.000" may mean ten or ten thousand, and "2,500" two and a half or two thousand five
        // hundred.
        for (const char* summa : {"10.000", "2,500"}) {
            SCOPED_TRACE(std::string(summa) + " ended by " + nimi(loppu));
            const QByteArray ennen = yritys.tiiviste();
            kirjoitaKenttään(f, 3, QString::fromLatin1(summa), loppu);
            // Read after the field is left and before the save, so the later comparison shows that
            // the refusal itself does not touch the text.
            const QString näytetty = kenttä(f, 3).Text();
            // Drops anything told while typing or leaving the field, so that the single message
            // counted below comes from the save.
            viestit();
            talleta(f);
            const QStringList kerrotut = viestit();
            ASSERT_EQ(kerrotut.size(), 1);
            EXPECT_TRUE(kerrotut[0].startsWith(QStringLiteral("Summa"))) << kerrotut[0].toStdString();
            EXPECT_EQ(yritys.tiiviste(), ennen);
            EXPECT_EQ(kenttä(f, 3).Text(), näytetty) << "the typed amount stays to be corrected";
        }
        // A space between thousands and one decimal are clear enough: 1234,5 is stored as 12345000
        // units. The good save also leaves no refused text behind for the next way of ending.
        kirjoitaKenttään(f, 3, QStringLiteral("1 234,5"), loppu);
        talleta(f);
        EXPECT_EQ(asiakas(2, QStringLiteral("Saldo")).value<Currency>(), Currency::fromUnits(12345000)) << nimi(loppu);
    }
}

// The money field under a mask of three decimals and the number field "Kerroin", without a mask.
class OmaFormiLuvutTest : public OmaFormiTest {
protected:
    OmaFormi& avaaLuvuin()
    {
        // The mask is set before the form is opened, since the form takes its fields' properties
        // as it is built. A return value of 0 would mean that the mask was not stored.
        EXPECT_NE(KenttäOminaisuusAseta(QStringLiteral("Asiakkaat"), QStringLiteral("Saldo"), QStringLiteral("Muoto"), 10,
                                        QStringLiteral("########,##0.000")),
                  0);
        QStringList kuvaus = Kuvaus;
        // Both lines go in at the same place, the later one in front of the earlier. Saldo
        // therefore comes first, as field 3, and Kerroin becomes field 4.
        const qsizetype paikka = kuvaus.indexOf(QStringLiteral("kenttä=\"Puuttuva\""));
        kuvaus.insert(paikka, QStringLiteral("kenttä=\"Kerroin\""));
        kuvaus.insert(paikka, QStringLiteral("kenttä=\"Saldo\""));
        OmaFormi& f = avaa(kuvaus);
        hae(f, QStringLiteral("2"));
        return f;
    }
};

// A record saved as the form shows it keeps its values, whether the user passes through the
// number fields or not; the money mask shows no more than the cents.
TEST_F(OmaFormiLuvutTest, WhatTheFormShowsIsTakenBackAsShown)
{
    OmaFormi& f = avaaLuvuin();
    EXPECT_EQ(kenttä(f, 3).Text(), QStringLiteral("20,50"));
    // Kerroin is shown with a decimal point and Saldo with a comma. The save below must read each
    // back as shown: 0.125 taken as an unclear amount would be refused.
    EXPECT_EQ(kenttä(f, 4).Text(), QStringLiteral("0.125"));
    for (const bool läpi : {false, true}) {
        SCOPED_TRACE(läpi ? "through the number fields" : "past them");
        // The name differs between the rounds so that each has a real change to save; without one
        // Talleta stays disabled and the round would prove nothing.
        const QString nimi = läpi ? QStringLiteral("Beta Oy") : QStringLiteral("Beta Ab");
        kirjoitaKenttään(f, 1, nimi, Loppu::Tab);
        if (läpi)
            for (int i : {3, 4}) {
                // Enters and leaves the field without typing, which is enough to run whatever the
                // form does to a number on entry and on leaving.
                QTest::mouseClick(kenttä(f, i).widget(), Qt::LeftButton);
                QTest::keyClick(kenttä(f, i).widget(), Qt::Key_Tab);
            }
        viestit();
        talleta(f);
        EXPECT_EQ(viestit(), QStringList());
        EXPECT_EQ(asiakas(2, QStringLiteral("Nimi")).toString(), nimi);
        EXPECT_EQ(asiakas(2, QStringLiteral("Saldo")).value<Currency>(), Currency::fromUnits(205000));
        EXPECT_EQ(asiakas(2, QStringLiteral("Kerroin")).toDouble(), 0.125);
        EXPECT_EQ(kenttä(f, 3).Text(), QStringLiteral("20,50"));
    }
}

// An amount that holds more than the cents is shown to the cent, comes up whole for editing, and
// is kept as it is when the user only passes through its field.
TEST_F(OmaFormiLuvutTest, AnAmountBeyondTheCentsIsKeptWhenItsFieldIsPassedThrough)
{
    // Stored before the form opens, so that the form's fetch reads the four decimals.
    ASSERT_TRUE(Tietokanta->execute(QStringLiteral("update Asiakkaat set Saldo = 20.5055 where Asnro = 2")));
    OmaFormi& f = avaaLuvuin();
    EXPECT_EQ(kenttä(f, 3).Text(), QStringLiteral("20,51"));
    kirjoitaKenttään(f, 1, QStringLiteral("Beta Oy"), Loppu::Tab);
    QTest::mouseClick(kenttä(f, 3).widget(), Qt::LeftButton);
    // Entering the field replaces the rounded 20,51 with the whole amount. If the rounded text
    // were taken back instead, the save would store 205100 units in place of 205055.
    EXPECT_EQ(kenttä(f, 3).Text(), QStringLiteral("20,5055"));
    QTest::keyClick(kenttä(f, 3).widget(), Qt::Key_Tab);
    EXPECT_EQ(kenttä(f, 3).Text(), QStringLiteral("20,51"));
    viestit();
    talleta(f);
    EXPECT_EQ(viestit(), QStringList());
    EXPECT_EQ(asiakas(2, QStringLiteral("Nimi")).toString(), QStringLiteral("Beta Oy"));
    EXPECT_EQ(asiakas(2, QStringLiteral("Saldo")).value<Currency>(), Currency::fromUnits(205055));
}

// A number field reads its signs as an amount does: in front or a minus behind, never both.
TEST_F(OmaFormiLuvutTest, ANumberFieldTakesTheSignsAsAnAmountDoes)
{
    OmaFormi& f = avaaLuvuin();
    const struct {
        const char* kirjoitettu;
        std::optional<double> luku;  // none: refused
    } tapaukset[] = {
        {"-5,5-", std::nullopt}, {"+5,5-", std::nullopt}, {"5,5-", -5.5}, {"+0,25", 0.25}, {"-0,75", -0.75},
    };
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(t.kirjoitettu);
        // The value before this round is what a refused text must leave in place: 0.125 for the
        // first two rows, since nothing has been stored by then.
        const double ennen = asiakas(2, QStringLiteral("Kerroin")).toDouble();
        kirjoitaKenttään(f, 4, QString::fromLatin1(t.kirjoitettu), Loppu::Tab);
        viestit();
        talleta(f);
        const QStringList kerrotut = viestit();
        // An accepted text is compared with its own number, a refused one with the earlier value.
        // "5,5-" is stored as -5.5, while "-5,5-" has a sign at both ends and changes nothing.
        EXPECT_EQ(asiakas(2, QStringLiteral("Kerroin")).toDouble(), t.luku.value_or(ennen));
        // One message for a refused text and none for an accepted one. It stops the test on a
        // mismatch, because the next check reads the first message.
        ASSERT_EQ(kerrotut.size(), t.luku ? 0 : 1);
        if (!t.luku)
            EXPECT_TRUE(kerrotut[0].contains(QString::fromLatin1(t.kirjoitettu))) << kerrotut[0].toStdString();
    }
}

TEST_F(OmaFormiTest, SelausNappiJaSulkeminenMuutoksin)
{
    OmaFormi& f = avaa();
    // Index 3 goes to the last record, key 4, and index 1 steps back from it to key 2.
    f.SelButton_Click(3);
    EXPECT_EQ(kenttä(f, 0).Text(), QStringLiteral("4"));
    f.SelButton_Click(1);
    EXPECT_EQ(kenttä(f, 0).Text(), QStringLiteral("2"));
    f.UusiSuurin_Click();
    // The new key is one above the largest stored key, 4 + 1, and does not depend on record 2
    // being on screen.
    EXPECT_EQ(kenttä(f, 0).Text(), QStringLiteral("5"));
    EXPECT_TRUE(f.uusiTietue());

    // The new record has not been changed, so moving away from it needs no answer to a question.
    f.SelButton_Click(0);
    // The company name that the load hook may put before the caption does not hide the modules.
    f.setCaption(QStringLiteral("Yritys Oy: ") + f.Caption());
    QMetaObject::invokeMethod(kontrolli(f, "KomentoNappula", 1).widget(), "click");
    // A module run by a button may write a text box, unlike one run by a fetch, and what it writes
    // counts as an unsaved change.
    EXPECT_EQ(kenttä(f, 2).Text(), QStringLiteral("Turku"));
    EXPECT_TRUE(kontrolli(f, "Talleta").Enabled());
    EXPECT_TRUE(kontrolli(f, "KomentoNappula", 1).Enabled());

    // Moving on with unsaved changes asks; No keeps them.
    viestit();
    ui.answers = {ui::MessageResult::No};
    f.SelButton_Click(2);
    EXPECT_EQ(kenttä(f, 0).Text(), QStringLiteral("1"));
    EXPECT_EQ(kenttä(f, 2).Text(), QStringLiteral("Turku"));

    // Closing with unsaved changes asks too.
    ui.answers = {ui::MessageResult::No};
    f.Sulje_Click();
    EXPECT_TRUE(f.isLoaded());
    // Yes gives up the change and closes the window. The table still has Helsinki afterwards, so
    // Turku was only ever on the screen.
    ui.answers = {ui::MessageResult::Yes};
    f.Sulje_Click();
    EXPECT_FALSE(f.isLoaded());
    EXPECT_EQ(asiakas(1, QStringLiteral("Kaupunki")).toString(), QStringLiteral("Helsinki"));
}

TEST_F(OmaFormiTest, ToinenAvausTuoSamanIkkunanEsiinJaYksiKenttäEiKaadu)
{
    OmaFormi& f = avaa();
    const qsizetype ikkunoita = ui::forms().loaded().size();
    // Opens the same description again; the number of loaded forms must not grow.
    avaa();
    EXPECT_EQ(ui::forms().loaded().size(), ikkunoita);

    // Unloaded so that avaa finds the next form and not this one.
    f.Unload();
    // Keywords and the form type are written here in other letter case than in Kuvaus, and the
    // form still opens.
    OmaFormi& yksi = avaa({"formintyyppi=\"omaformi\"", "formi=\"Yksi\"", "taulu=\"Asiakkaat\"", "kenttä=\"Asnro\"",
                           "kenttä=\"Lisätiedot\""});
    EXPECT_EQ(yksi.kentät(), QStringLiteral("Asnro"));
    // A memo box counts as a change too, even when the key is the only ordinary field, and moving
    // on then asks as usual.
    kontrolli(yksi, "MemoTietokenttä", 0).setText(QStringLiteral("muutos"));
    EXPECT_TRUE(kontrolli(yksi, "Talleta").Enabled());
    ui.answers = {ui::MessageResult::No};
    yksi.SelButton_Click(2);
    EXPECT_EQ(kenttä(yksi, 0).Text(), QStringLiteral("1"));
    // The memo is still unsaved, so the unload asks, and the answer has to be waiting.
    ui.answers = {ui::MessageResult::Yes};
    yksi.Unload();

    // Without a field the table has, the key field has no name and a fetch fails into the error box.
    viestit();
    OmaFormi& tyhjä = avaa({"formintyyppi=\"omaformi\"", "formi=\"Tyhjä\"", "taulu=\"Asiakkaat\"",
                            "kenttä=\"Puuttuva\""});
    EXPECT_TRUE(tyhjä.kentät().isEmpty());
    hae(tyhjä, QStringLiteral("1"));
    const QStringList virheet = viestit();
    // Only the last message is examined, since opening the form may have told something of its own
    // before the fetch.
    ASSERT_FALSE(virheet.isEmpty());
    EXPECT_TRUE(virheet.back().contains(QStringLiteral("Avainkenttää ei ole määritelty"))) << virheet.back().toStdString();
}

TEST_F(OmaFormiTest, EscKysyyEnnenKuinMuutoksetHylätään)
{
    OmaFormi& f = avaa();
    QWidget* nimi = kenttä(f, 1).widget();
    kenttä(f, 1).setText(QStringLiteral("Muutettu"));
    ASSERT_TRUE(kontrolli(f, "Talleta").Enabled());
    viestit();
    ui.answers = {ui::MessageResult::No};
    // Esc in a changed field asks first. No leaves both the text and the possibility to save as
    // they were.
    QTest::keyClick(nimi, Qt::Key_Escape);
    EXPECT_EQ(kenttä(f, 1).Text(), QStringLiteral("Muutettu"));
    EXPECT_TRUE(kontrolli(f, "Talleta").Enabled());
    EXPECT_EQ(viestit(), QStringList{QStringLiteral("Tietoja on muutettu,\r\nhylätäänkö muutos (=poistutaan tallentamatta)?")});

    ui.answers = {ui::MessageResult::Yes};
    QTest::keyClick(nimi, Qt::Key_Escape);
    // Yes brings the stored value back and keeps the window open; only a later Esc, in the key
    // field with nothing unsaved, closes it.
    EXPECT_EQ(kenttä(f, 1).Text(), QStringLiteral("Alfa"));
    EXPECT_FALSE(kontrolli(f, "Talleta").Enabled());

    // Esc in the key field closes the window.
    QTest::keyClick(kenttä(f, 0).widget(), Qt::Key_Escape);
    EXPECT_FALSE(f.isLoaded());
}

TEST_F(OmaFormiTest, HakukentänPaluuarvoVainMuokattavaanKenttään)
{
    // Only Kaupunki has a browse, over the accounts, so it is the one field here that can receive
    // a browse's return value.
    OmaFormi& f = avaa({"formintyyppi=\"omaformi\"", "formi=\"Haku\"", "taulu=\"Asiakkaat\"", "kenttä=\"Asnro\"",
                        "kenttä=\"Nimi\"",
                        "kenttä=\"Kaupunki;Selaustoiminto=1;Selaustaulu=Tilit;SelausAvainKenttä=Tilinro;"
                        "SelausEtsintäkenttä=Tilin_nimi\""});
    auto fokus = [&](int i) {
        f.window()->activateWindow();
        kenttä(f, i).widget()->setFocus();
        QCoreApplication::processEvents();
    };
    fokus(2);
    QTest::keyClick(kenttä(f, 2).widget(), Qt::Key_F7);
    // F7 makes Kaupunki the field waiting for a value. Writing to this box plays the part of the
    // browse handing back its choice.
    ui::Control& paluu = kontrolli(f, "AutoOmaPalautuskenttä");
    paluu.setText(QStringLiteral("1910"));
    EXPECT_EQ(kenttä(f, 2).Text(), QStringLiteral("1910"));

    fokus(1);
    // With the focus in Nimi, which has no browse, the same box gets a new value, and Kaupunki
    // must not pick it up.
    paluu.setText(QStringLiteral("3000"));
    EXPECT_EQ(kenttä(f, 2).Text(), QStringLiteral("1910"));
}

TEST_F(OmaFormiTest, AKeyHandedOverIsRefusedWhileTheScreenHoldsUnsavedChanges)
{
    // Linked windows follow each other's rows, not only a browse's Ok.
    ASSERT_TRUE(Tietokanta->execute(QStringLiteral("Update Parametrit set ParPäivRuudutAutom=True")));
    OmaFormi& f = avaa();
    ASSERT_EQ(kenttä(f, 0).Text(), QStringLiteral("1"));
    kirjoitaKenttään(f, 1, QStringLiteral("Aarne"), Loppu::Tab);
    ASSERT_EQ(kenttä(f, 1).Text(), QStringLiteral("Aarne"));
    ASSERT_TRUE(kontrolli(f, "Talleta").Enabled());

    // The Ok of the key field's browse, then a row change of a linked browse, hand over key 2.
    ui::Form selaus(QStringLiteral("Selaus"));
    // The first form carries the Ok mark of a browse; the empty one is a plain row change in a
    // linked window. Both have to be refused alike.
    for (const QString& lisä : {QStringLiteral("{Paluu=[Ok=\"-1\"]}"), QString()}) {
        // Cleared in each round, so that the second refusal must write the notice itself and
        // cannot pass on the text of the first.
        kontrolli(f, "Huomautusteksti").setCaption(QString());
        QString avain = QStringLiteral("2");
        KytketytKentätPäivitä(&selaus, QStringLiteral("Asiakkaat"), QStringLiteral("Asnro"), avain, lisä);
        QCoreApplication::processEvents();
        EXPECT_EQ(kenttä(f, 0).Text(), QStringLiteral("1")) << lisä.toStdString();
        EXPECT_EQ(kenttä(f, 1).Text(), QStringLiteral("Aarne")) << lisä.toStdString();
        EXPECT_TRUE(kontrolli(f, "Talleta").Enabled()) << lisä.toStdString();
        EXPECT_EQ(kontrolli(f, "Huomautusteksti").Caption(), QStringLiteral("Tietueen muutos kesken, tietuetta ei voi vaihtaa"));
        // The user comes back to the form a while later and clicks into a field, whose guide
        // line would take the notice line: the notice is still there.
        ui.clock += 10;
        // Tries to empty the notice line each time a field gets the focus, as a guide line would.
        ui::formEventHooks().gotFocus = [](ui::Form& lomake, ui::Control&) { HuomautusNäytä(&lomake, QString()); };
        f.window()->activateWindow();
        // Visits two fields, because a click into a field that already has the focus brings no new
        // focus event.
        for (int i : {1, 2}) {
            QTest::mouseClick(kenttä(f, i).widget(), Qt::LeftButton);
            kenttä(f, i).widget()->setFocus();
            QCoreApplication::processEvents();
        }
        EXPECT_EQ(kontrolli(f, "Huomautusteksti").Caption(), QStringLiteral("Tietueen muutos kesken, tietuetta ei voi vaihtaa"))
            << lisä.toStdString();
        // The hooks are shared by all forms, so the test's own is taken off before the save and
        // the next round.
        ui::formEventHooks().gotFocus = nullptr;
    }
    talleta(f);
    EXPECT_EQ(asiakas(1, QStringLiteral("Nimi")).toString(), QStringLiteral("Aarne"));
    // The refused key must not have steered the save: the new name went to record 1, and record 2
    // still has its own.
    EXPECT_EQ(asiakas(2, QStringLiteral("Nimi")).toString(), QStringLiteral("Beta"));

    // Without unsaved changes the handed-over key is shown.
    QString avain = QStringLiteral("2");
    KytketytKentätPäivitä(&selaus, QStringLiteral("Asiakkaat"), QStringLiteral("Asnro"), avain);
    EXPECT_EQ(kenttä(f, 1).Text(), QStringLiteral("Beta"));
}

TEST_F(OmaFormiTest, ADateThatIsNoDayOfTheCalendarIsRefusedAndNothingIsWritten)
{
    QStringList kuvaus = Kuvaus;
    kuvaus.insert(kuvaus.indexOf(QStringLiteral("kenttä=\"Puuttuva\"")), QStringLiteral("kenttä=\"Eräpäivä\""));
    OmaFormi& f = avaa(kuvaus);
    // The date is shown as day, month and two digits of the year: 150211 is 15 February 2011.
    ASSERT_EQ(kenttä(f, 3).Text(), QStringLiteral("150211"));
    for (const Loppu loppu : {Loppu::Enter, Loppu::Tab, Loppu::Klikkaus}) {
        // 310211 and 290211 are days that February 2011 does not have, and 311311 has the month
        // 13.
        for (const char* pvm : {"310211", "290211", "311311"}) {
            SCOPED_TRACE(std::string(pvm) + " ended by " + nimi(loppu));
            const QByteArray ennen = yritys.tiiviste();
            kirjoitaKenttään(f, 3, QString::fromLatin1(pvm), loppu);
            ASSERT_TRUE(kontrolli(f, "Talleta").Enabled());
            viestit();
            talleta(f);
            EXPECT_EQ(viestit(), QStringList{QStringLiteral("Virheellinen päivämäärä")});
            EXPECT_EQ(yritys.tiiviste(), ennen);
            EXPECT_EQ(asiakas(1, QStringLiteral("Eräpäivä")).toDate(), QDate(2011, 2, 15));
            EXPECT_TRUE(kontrolli(f, "Talleta").Enabled()) << "the screen can be corrected and saved";
            EXPECT_EQ(kenttä(f, 3).Text(), QString::fromLatin1(pvm));
        }
        // A day of the calendar is stored, and an emptied date as no date.
        kirjoitaKenttään(f, 3, QStringLiteral("280212"), loppu);
        talleta(f);
        EXPECT_EQ(asiakas(1, QStringLiteral("Eräpäivä")).toDate(), QDate(2012, 2, 28)) << nimi(loppu);
        kirjoitaKenttään(f, 3, QString(), loppu);
        talleta(f);
        EXPECT_FALSE(asiakas(1, QStringLiteral("Eräpäivä")).isValid()) << nimi(loppu);
        // Puts the first date back, since the checks for the next way of ending expect 15 February
        // 2011 to be stored.
        kirjoitaKenttään(f, 3, QStringLiteral("150211"), loppu);
        talleta(f);
    }
}

class OmaFormiKirjanpitoTest : public OmaFormiTest {
protected:
    // The voucher goes in before its entries, because each entry picks up its Tositteen_yksilöinti
    // by a select from Tosite. Without the voucher that select would find no row, and the insert
    // would add nothing without failing. The entries of 100 and -100 cancel out, and #3/1/2026# is
    // read month first, as 1 March.
    void SetUp() override
    {
        OmaFormiTest::SetUp();
        // One voucher of 100,00 from account 3000 to the bank account 1910, and the year balances
        // that it gives.
        for (const char* lause :
             {"insert into Tosite (Tositelaji, Tositenumero, Pvm, Tositeselitys) values ('', 1, #3/1/2026#, 'Myynti')",
              "insert into Vienti (Tositelaji, Tositenumero, Pvm, Tilinro, Vienti_euro, Vientiselitys, Tositteen_yksilöinti) "
              "select '', 1, #3/1/2026#, '1910', 100, 'Pankkiin', Yksilöinti from Tosite where Tositenumero = 1",
              "insert into Vienti (Tositelaji, Tositenumero, Pvm, Tilinro, Vienti_euro, Vientiselitys, Tositteen_yksilöinti) "
              "select '', 1, #3/1/2026#, '3000', -100, 'Myynti', Yksilöinti from Tosite where Tositenumero = 1",
              "update Tilit set Vuosisaldo_euro = 100 where Tilinro = '1910'"})
            ASSERT_TRUE(Tietokanta->execute(QString::fromUtf8(lause))) << lause;
        auto rivi = Tietokanta->openRecordset(QStringLiteral("select Yksilöinti from Vienti where Tilinro = '1910'"));
        ASSERT_TRUE(rivi && !rivi->eof());
        // The table gives the running number itself, so it is read back for the tests to fetch by.
        vienti_ = rivi->value(QStringLiteral("Yksilöinti")).value_or(QVariant()).toInt();
    }
    // Reads the entry from the database at each call, so a test compares what was stored and not
    // what the form shows. An entry that is not found gives an invalid value.
    QVariant vientiKenttä(const QString& kenttä)
    {
        auto rivi = Tietokanta->openRecordset(QStringLiteral("select * from Vienti where Yksilöinti = ?"), {vienti_});
        return rivi && !rivi->eof() ? rivi->value(kenttä).value_or(QVariant()) : QVariant();
    }
    // The base fields are 0 Yksilöinti, 1 Vientiselitys and 2 Vienti_euro. Extra lines come after
    // them, so the first added field is number 3. The form opens on some first record, and the
    // fetch then moves it to the bank entry.
    OmaFormi& avaaViennit(const QStringList& lisärivit = {})
    {
        QStringList kuvaus = {"formintyyppi=\"omaformi\"", "Formi=\"Viennit\"", "taulu=\"Vienti\"",
                              "kenttä=\"Yksilöinti\"", "kenttä=\"Vientiselitys\"", "kenttä=\"Vienti_euro\""};
        OmaFormi& f = avaa(kuvaus + lisärivit);
        hae(f, QString::number(vienti_));
        return f;
    }
    int vienti_ = 0;
};

TEST_F(OmaFormiKirjanpitoTest, AFormKeyedOnARunningNumberSavesAChange)
{
    OmaFormi& f = avaaViennit();
    viestit();
    ASSERT_EQ(kenttä(f, 1).Text(), QStringLiteral("Pankkiin"));
    for (const Loppu loppu : {Loppu::Enter, Loppu::Tab, Loppu::Klikkaus}) {
        const QString selitys = QStringLiteral("Tilille ") + QString::fromLatin1(nimi(loppu));
        // The click target is 2 here, because the field being typed into is the default target 1.
        kirjoitaKenttään(f, 1, selitys, loppu, 2);
        talleta(f);
        EXPECT_EQ(viestit(), QStringList()) << nimi(loppu);
        EXPECT_EQ(vientiKenttä(QStringLiteral("Vientiselitys")).toString(), selitys);
        // The running number is the key of the form and must come through the save unchanged.
        EXPECT_EQ(vientiKenttä(QStringLiteral("Yksilöinti")).toInt(), vienti_);
        EXPECT_FALSE(kontrolli(f, "Talleta").Enabled());
    }
}

// The fields that tie an entry to its voucher and account are shown, not written, and no entry is
// added or deleted: the voucher stays in balance and account 1910's year balance of 100,00 keeps
// its entry.
TEST_F(OmaFormiKirjanpitoTest, AnEntrysTiesAreShownNotWrittenAndNoEntryIsAddedOrDeleted)
{
    OmaFormi& f = avaaViennit({"kenttä=\"Tilinro\"", "kenttä=\"Pvm\"", "kenttä=\"Tositenumero\""});
    const QStringList kerrottu = viestit();
    for (const char* sidos : {"Vienti.Tilinro", "Vienti.Pvm", "Vienti.Tositenumero"}) {
        // Each protected field is told about once when the form is opened, by its table and field
        // name.
        EXPECT_EQ(kerrottu.filter(QString::fromLatin1(sidos)).size(), 1) << sidos << kerrottu.join(u'\n').toStdString();
    }
    ui::Control& tilinro = kenttä(f, 3);
    ASSERT_EQ(tilinro.Text(), QStringLiteral("1910"));
    // Asked by property name, which works for any kind of input widget that has it; one without it
    // would count as writable.
    EXPECT_TRUE(tilinro.widget()->property("readOnly").toBool());
    EXPECT_FALSE(kenttä(f, 1).widget()->property("readOnly").toBool());

    // The keys go to a read-only box. The change to Vientiselitys gives the save something to
    // store, so it can be seen that the account number does not go along with it.
    kirjoitaKenttään(f, 3, QStringLiteral("1000"), Loppu::Tab);
    kirjoitaKenttään(f, 1, QStringLiteral("Muutettu"), Loppu::Tab);
    talleta(f);
    EXPECT_EQ(vientiKenttä(QStringLiteral("Vientiselitys")).toString(), QStringLiteral("Muutettu"));
    EXPECT_EQ(vientiKenttä(QStringLiteral("Tilinro")).toString(), QStringLiteral("1910"));
    viestit();

    // Poista and a new record are refused with a word; the books stay as they were.
    const QByteArray ennen = yritys.tiiviste();
    // A Yes is waiting, so that a question, if one came, would not be what keeps the entry. The
    // answers are cleared afterwards so that none is left for the next step.
    ui.answers = {ui::MessageResult::Yes};
    QTest::mouseClick(kontrolli(f, "Poista").widget(), Qt::LeftButton);
    QCoreApplication::processEvents();
    ui.answers.clear();
    QTest::mouseClick(kontrolli(f, "UusiSuurin").widget(), Qt::LeftButton);
    // Stops the test unless the form has moved to a new key; the typing below would otherwise
    // change the stored entry.
    ASSERT_GT(kenttä(f, 0).Text().toInt(), vienti_);
    kirjoitaKenttään(f, 1, QStringLiteral("Uusi vienti"), Loppu::Tab);
    talleta(f);
    const QStringList kielletyt = viestit();
    // One refusal comes from Poista and the other from saving the new record.
    EXPECT_EQ(kielletyt.filter(QStringLiteral("Taulun Vienti tietueita ei voi lisätä eikä poistaa")).size(), 2)
        << kielletyt.join(u'\n').toStdString();
    EXPECT_EQ(yritys.tiiviste(), ennen);
    EXPECT_EQ(vientiKenttä(QStringLiteral("Tilinro")).toString(), QStringLiteral("1910"));
}

TEST_F(OmaFormiKirjanpitoTest, AmountsAndBalancesAreShownButNotWritten)
{
    // The description asks for the entry's amount: it is told, and the field is shown read-only.
    OmaFormi& f = avaaViennit({"moduli EnnenTalletusta", "sijoita Vienti.Vienti_euro = 150", "moduli loppu"});
    const QStringList kerrottu = viestit();
    ASSERT_FALSE(kerrottu.isEmpty());
    EXPECT_TRUE(kerrottu.front().contains(QStringLiteral("Vienti.Vienti_euro"))) << kerrottu.front().toStdString();
    ui::Control& summa = kenttä(f, 2);
    EXPECT_EQ(summa.Text(), QStringLiteral("100,00"));
    EXPECT_TRUE(summa.widget()->property("readOnly").toBool());

    // Typed into anyway, then saved with a changed text: the text lands, the amount stays, and the
    // module's assignment to the amount is refused with the same word.
    kirjoitaKenttään(f, 2, QStringLiteral("150,00"), Loppu::Tab, 1);
    kirjoitaKenttään(f, 1, QStringLiteral("Muutettu"), Loppu::Tab);
    talleta(f);
    EXPECT_EQ(vientiKenttä(QStringLiteral("Vientiselitys")).toString(), QStringLiteral("Muutettu"));
    // 1000000 units are 100,00, the amount of the voucher; neither the typed 150,00 nor the
    // module's 150 got through.
    EXPECT_EQ(vientiKenttä(QStringLiteral("Vienti_euro")).value<Currency>(), Currency::fromUnits(1000000));
    const QStringList tallennuksessa = viestit();
    EXPECT_TRUE(tallennuksessa.join(u'\n').contains(QStringLiteral("Vienti.Vienti_euro"))) << tallennuksessa.join(u'\n').toStdString();
    // Closed first, since avaa returns the first edit form it finds. The save above left no change
    // that the closing would ask about.
    f.Unload();

    // The accounts' balances likewise.
    ui.answers = {ui::MessageResult::Yes};
    OmaFormi& tilit = avaa({"formintyyppi=\"omaformi\"", "formi=\"Tilit\"", "taulu=\"Tilit\"", "kenttä=\"Yksilöinti\"",
                            "kenttä=\"Apu_hakukoodi\"", "kenttä=\"Vuosisaldo_euro\"", "kenttä=\"Alkusaldo_euro\""});
    const QStringList tileistä = viestit();
    EXPECT_EQ(tileistä.filter(QStringLiteral("Tilit.Vuosisaldo_euro")).size(), 1) << tileistä.join(u'\n').toStdString();
    EXPECT_EQ(tileistä.filter(QStringLiteral("Tilit.Alkusaldo_euro")).size(), 1);
    EXPECT_TRUE(kenttä(tilit, 2).widget()->property("readOnly").toBool());
    EXPECT_FALSE(kenttä(tilit, 1).widget()->property("readOnly").toBool());
}

TEST_F(OmaFormiTest, TaulunNimiLasketaanVielä)
{
    // The literal "Taulunimi" goes through the evaluator once more: a script variable names the table.
    MuuttujaAseta(QStringLiteral("Taulunimi"), QStringLiteral("Asiakkaat"));
    OmaFormi& f = avaa({"formintyyppi=\"omaformi\"", "formi=\"Muuttujalla\"", "taulu=\"Taulunimi\"",
                        "kenttä=\"Asnro\"", "kenttä=\"Nimi\""});
    // The form reports the name that came out of the variable, not the word written in the
    // description, and the fetched Alfa shows that the table was really read.
    EXPECT_EQ(f.taulu(), QStringLiteral("Asiakkaat"));
    EXPECT_EQ(kenttä(f, 1).Text(), QStringLiteral("Alfa"));
}

}  // namespace

}  // namespace zelvo::test
