// The own-list window offscreen on the shared company: a new list saved in the file format, read
// back and printed by the engine; a list read with its order, field text and other keys; the
// unknown table; refused file names and the question before a file is replaced.

#include "ListanRivitTesti.h"

#include "lists/OmatListat.h"
#include "lists/omalista.h"

#include "core/huomautus.h"
#include "core/tiedostot.h"
#include "platform/ui/FormRegistry.h"

#include <QFile>
#include <QTemporaryDir>

namespace zelvo::test {

namespace {

// Drives the own-list window by control name and judges it by what ends up on disk: avaa() opens
// it, uusi() fills in and saves a new list, and tiedosto() gives the raw bytes back. The folder,
// the queued answers and the shown messages come from the base fixture, so an answer has to be
// queued before the click that asks for it.
class OmatListatTesti : public ListanRivitTesti {
protected:
    void SetUp() override
    {
        ListanRivitTesti::SetUp();
        ui::forms().registerForm(PääikkunaNimi, [] { return std::make_unique<ui::Form>(PääikkunaNimi); });
        ui::forms().instance(PääikkunaNimi);
        OmatListatValikkoonPäivitä = [this](ui::Form&) { ++valikkoPäivitetty; };
    }
    void TearDown() override
    {
        // The hook captured this fixture; left in the global it would point at a destroyed object
        // in the next test.
        OmatListatValikkoonPäivitä = nullptr;
        ui::forms().reset();
        ListanRivitTesti::TearDown();
    }

    OmatListat& avaa()
    {
        OmatListat& f = OmatListatIkkuna();
        f.Aloitus();
        return f;
    }
    static ui::Control& c(OmatListat& f, const QString& nimi) { return *f.control(nimi); }
    static QStringList entries(ui::Control& lista)
    {
        QStringList rivit;
        for (int i = 0; i < lista.ListCount(); ++i)
            rivit << lista.List(i);
        return rivit;
    }
    // Picks the row whose text matches exactly, leading spaces included; setting the index is what
    // triggers the window's own reaction. A failed ASSERT leaves only this helper, so the calling
    // test goes on.
    static void valitse(ui::Control& lista, const QString& rivi)
    {
        const int i = int(entries(lista).indexOf(rivi));
        ASSERT_GE(i, 0) << rivi.toStdString();
        lista.setListIndex(i);
    }
    QByteArray tiedosto(const QString& nimi) const
    {
        QFile f(kansio.filePath(nimi));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // A new list over Tilit with the two fields and the title, saved under the name.
    void uusi(OmatListat& f, const QString& nimi, const QString& otsikko)
    {
        // The table comes first because it fills the field list. Each pick in TaulunKentät moves
        // that field to the printed ones, so the two picks also set the order written to the file.
        valitse(c(f, QStringLiteral("TauluCombo")), QStringLiteral("Tilit"));
        valitse(c(f, QStringLiteral("TaulunKentät")), QStringLiteral("Tilinro"));
        valitse(c(f, QStringLiteral("TaulunKentät")), QStringLiteral("Tilin_nimi"));
        c(f, QStringLiteral("Otsikkotieto")).setText(otsikko);
        c(f, QStringLiteral("ListanNimi")).setText(nimi);
        c(f, QStringLiteral("Talleta")).Click();
    }

    int valikkoPäivitetty = 0;
};

TEST_F(OmatListatTesti, NewListIsSavedInTheFormatReadBackAndPrintedWithItsApostrophe)
{
    OmatListat& f = avaa();
    EXPECT_EQ(entries(c(f, QStringLiteral("ListaCombo"))), QStringList{QStringLiteral("Uusi lista")});
    EXPECT_EQ(c(f, QStringLiteral("Otsikkotieto")).Text(), QStringLiteral("Uusi raportti"));
    EXPECT_EQ(c(f, QStringLiteral("ListanNimi")).Text(), QStringLiteral("Uusi_raportti"));
    EXPECT_FALSE(c(f, QStringLiteral("Poista")).Enabled());

    uusi(f, QStringLiteral("Uusi_raportti"), QStringLiteral("Tilit O'Brien"));
    EXPECT_FALSE(f.isLoaded());
    EXPECT_EQ(valikkoPäivitetty, 1);
    // One byte per character (ä is \xe4) and CRLF line ends. No order line is written, as no order
    // was chosen, and .Lst was added to the typed name.
    EXPECT_EQ(tiedosto(QStringLiteral("Uusi_raportti.Lst")),
              QByteArray("Taulu=\"Tilit\"\r\nOtsikko=\"Tilit O'Brien\"\r\nTulostuskent\xe4t=\"Tilinro,Tilin_nimi\"\r\n"));

    // The saved file now stands before the new-list row and is the one shown at opening. Its table
    // is locked because it already has printed fields.
    OmatListat& uudelleen = avaa();
    EXPECT_EQ(entries(c(uudelleen, QStringLiteral("ListaCombo"))),
              (QStringList{QStringLiteral("Uusi_raportti.Lst"), QStringLiteral("Uusi lista")}));
    EXPECT_EQ(c(uudelleen, QStringLiteral("Otsikkotieto")).Text(), QStringLiteral("Tilit O'Brien"));
    EXPECT_EQ(entries(c(uudelleen, QStringLiteral("TulostettavatKentät"))),
              (QStringList{QStringLiteral("Tilinro"), QStringLiteral("Tilin_nimi")}));
    EXPECT_TRUE(c(uudelleen, QStringLiteral("Poista")).Enabled());
    EXPECT_FALSE(c(uudelleen, QStringLiteral("TauluCombo")).Enabled());
    uudelleen.Unload();

    EXPECT_EQ(aja(QStringLiteral("Uusi_raportti.Lst")), 0);
    ASSERT_GE(rivit().size(), 4);
    EXPECT_TRUE(rivit()[1].startsWith(QStringLiteral("Tilit O'Brien"))) << rivit()[1].toStdString();
    EXPECT_EQ(rivit()[3], QStringLiteral("Tilinro | Tilin nimi"));
}

// The file has traits the window must cope with: an order in another case, a font line with a
// trailing comment that has no control here, and a space after the comma in the field list.
TEST_F(OmatListatTesti, SavedListShowsItsOrderAndFieldTextAndKeepsTheKeysItDoesNotShow)
{
    kirjoita(QStringLiteral("Oma.LST"),
             {QStringLiteral("Taulu=\"Tilit\""), QStringLiteral("Otsikko=\"Tilit\""),
              QStringLiteral("FONTTI=\"Arial\" ' leipäteksti"), QStringLiteral("Järjestys=\"TILIN_NIMI\""),
              QStringLiteral("Tulostuskentät=\"Tilinro, Tilin_nimi\"")});
    OmatListat& f = avaa();
    EXPECT_EQ(c(f, QStringLiteral("Tulostusjärjestys")).Text(), QStringLiteral("Tilin_nimi"));
    // The list is split at the comma without trimming, so the second entry keeps its space. It
    // therefore does not match Tilin_nimi, which is still offered among the table's fields, while
    // Tilinro is not.
    EXPECT_EQ(entries(c(f, QStringLiteral("TulostettavatKentät"))),
              (QStringList{QStringLiteral("Tilinro"), QStringLiteral(" Tilin_nimi")}));
    const QStringList valittavat = entries(c(f, QStringLiteral("TaulunKentät")));
    EXPECT_FALSE(valittavat.contains(QStringLiteral("Tilinro")));
    EXPECT_TRUE(valittavat.contains(QStringLiteral("Tilin_nimi")));

    // Removing the last field lets the table be changed again.
    c(f, QStringLiteral("TulostettavatKentät")).setListIndex(1);
    EXPECT_TRUE(c(f, QStringLiteral("Talleta")).Enabled());
    EXPECT_FALSE(c(f, QStringLiteral("TauluCombo")).Enabled());
    // Selecting a printed field removes it. The first removal left one field, enough to save; this
    // one empties the list, which frees the table and blocks saving.
    c(f, QStringLiteral("TulostettavatKentät")).setListIndex(0);
    EXPECT_TRUE(c(f, QStringLiteral("TauluCombo")).Enabled());
    EXPECT_FALSE(c(f, QStringLiteral("Talleta")).Enabled());
    EXPECT_TRUE(entries(c(f, QStringLiteral("TaulunKentät"))).contains(QStringLiteral(" Tilin_nimi")));

    valitse(c(f, QStringLiteral("TaulunKentät")), QStringLiteral("Tilinro"));
    c(f, QStringLiteral("Talleta")).Click();
    // The font line comes back unchanged with its comment, while the order is now written in the
    // table's own spelling instead of TILIN_NIMI.
    EXPECT_EQ(tiedosto(QStringLiteral("Oma.LST")),
              QByteArray("Taulu=\"Tilit\"\r\nOtsikko=\"Tilit\"\r\nFONTTI=\"Arial\" ' leip\xe4teksti\r\n"
                         "J\xe4rjestys=\"Tilin_nimi\"\r\nTulostuskent\xe4t=\"Tilinro\"\r\n"));
    // The previous contents go to a .Bak file beside the list, and a copy is also found in the
    // PerusLom folder.
    EXPECT_FALSE(tiedosto(QStringLiteral("Oma.Bak")).isEmpty());
    EXPECT_FALSE(tiedosto(QStringLiteral("PerusLom/Oma.LST")).isEmpty());
}

TEST_F(OmatListatTesti, UnknownTableIsToldAndNothingCanBeSaved)
{
    kirjoita(QStringLiteral("Puuttuva.lst"), {QStringLiteral("Taulu=\"Puuttuva\""), QStringLiteral("Otsikko=\"X\""),
                                              QStringLiteral("Tulostuskentät=\"Nimi\"")});
    OmatListat& f = avaa();
    EXPECT_TRUE(näytetyt().contains(QStringLiteral("Taulua Puuttuva ei ole määritelty")));
    EXPECT_TRUE(entries(c(f, QStringLiteral("TulostettavatKentät"))).isEmpty());
    EXPECT_EQ(entries(c(f, QStringLiteral("Tulostusjärjestys"))), QStringList{QStringLiteral("Oletusjärjestys")});
    // A changed title is not enough to enable saving while the table has no definition.
    c(f, QStringLiteral("Otsikkotieto")).setText(QStringLiteral("Y"));
    EXPECT_FALSE(c(f, QStringLiteral("Talleta")).Enabled());
}

TEST_F(OmatListatTesti, NamesOutsideTheProgramFolderOrOfAnotherKindAreRefusedAndReplacingAsks)
{
    struct Tapaus {
        const char* nimi;
        const char* tiedosto;
    };
    // The first two names get .Lst added, while Lista.txt keeps its own extension, so each case
    // lists the file that a wrongly accepted name would create.
    for (const Tapaus& t : {Tapaus{"a/b", "a/b.Lst"}, Tapaus{"../Ulos", "../Ulos.Lst"}, Tapaus{"Lista.txt", "Lista.txt"}}) {
        ui.shown.clear();
        OmatListat& f = avaa();
        uusi(f, QString::fromUtf8(t.nimi), QStringLiteral("X"));
        EXPECT_TRUE(f.isLoaded()) << t.nimi;
        EXPECT_FALSE(QFile::exists(kansio.filePath(QString::fromUtf8(t.tiedosto)))) << t.nimi;
        ASSERT_FALSE(ui.shown.isEmpty()) << t.nimi;
        EXPECT_TRUE(ui.shown.back().text.startsWith(QStringLiteral("Virheellinen tiedoston nimi"))) << t.nimi;
        // No answer is queued for a question at closing, so the save button is switched off before
        // Unload.
        c(f, QStringLiteral("Talleta")).setEnabled(false);
        f.Unload();
    }

    kirjoita(QStringLiteral("Oma.LST"), {QStringLiteral("Taulu=\"Vienti\""), QStringLiteral("Otsikko=\"Vanha\""),
                                         QStringLiteral("Tulostuskentät=\"Tilinro\"")});
    const QByteArray vanha = tiedosto(QStringLiteral("Oma.LST"));
    OmatListat& f = avaa();
    valitse(c(f, QStringLiteral("ListaCombo")), QStringLiteral("Uusi lista"));
    ui.answers.push_back(ui::MessageResult::No);
    // The typed oma matches Oma.LST regardless of case: the question names oma.Lst, but the
    // existing file is the one kept or replaced.
    uusi(f, QStringLiteral("oma"), QStringLiteral("Uusi"));
    EXPECT_EQ(ui.shown.back().text, QStringLiteral("Tiedosto 'oma.Lst' on jo olemassa. Korvataanko se?"));
    EXPECT_TRUE(f.isLoaded());
    EXPECT_EQ(tiedosto(QStringLiteral("Oma.LST")), vanha);
    ui.answers.push_back(ui::MessageResult::Yes);
    c(f, QStringLiteral("Talleta")).Click();
    EXPECT_FALSE(f.isLoaded());
    EXPECT_TRUE(tiedosto(QStringLiteral("Oma.LST")).contains("Otsikko=\"Uusi\""));
    EXPECT_EQ(tiedosto(QStringLiteral("Oma.Bak")), vanha);
}

TEST(OmaLista, EveryPrintKindButTheDefaultIsWrittenAndReadsBack)
{
    QTemporaryDir kansio;
    const QString tiedosto = kansio.filePath(QStringLiteral("Oma.LST"));
    // Kind 1 is the default and is left out of the text. Because luettu starts as a fresh object,
    // reading 1 back shows that its initial value is that same default.
    for (const int16_t laji : {0, -1, 1, 2, 8}) {
        OmaLista lista;
        lista.taulu = QStringLiteral("Tilit");
        lista.tulostuslaji = laji;
        const QString teksti = OmaListaTekstiksi(lista);
        EXPECT_EQ(teksti.contains(QStringLiteral("Tulostuslaji=")), laji != 1) << laji;
        ASSERT_EQ(FileTalletaMerkkijonoTiedostoon(teksti, tiedosto), 0);
        OmaLista luettu;
        ASSERT_EQ(OmaListaLue(tiedosto, luettu), OmaListaLuettu::Valmis);
        EXPECT_EQ(luettu.tulostuslaji, laji);
    }
}

TEST_F(OmatListatTesti, AFailedDeleteIsShownAndKeepsTheWindowOpen)
{
    kirjoita(QStringLiteral("Oma.LST"), {QStringLiteral("Taulu=\"Tilit\""), QStringLiteral("Otsikko=\"X\""),
                                         QStringLiteral("Tulostuskentät=\"Tilinro\"")});
    OmatListat& f = avaa();
    // The file disappears after the window has listed it, so the confirmed delete fails at the
    // disk. The menu hook must then stay silent, as the window removed no list.
    ASSERT_TRUE(QFile::remove(kansio.filePath(QStringLiteral("Oma.LST"))));
    ui.answers.push_back(ui::MessageResult::Yes);
    c(f, QStringLiteral("Poista")).Click();
    EXPECT_TRUE(f.isLoaded());
    ASSERT_FALSE(ui.shown.isEmpty());
    EXPECT_TRUE(ui.shown.back().text.contains(QStringLiteral("Virhe tiedoston poistossa, tiedosto='Oma.LST'")))
        << ui.shown.back().text.toStdString();
    EXPECT_EQ(valikkoPäivitetty, 0);
}

}  // namespace

}  // namespace zelvo::test
