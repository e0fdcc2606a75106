// The file tool on a temporary folder: listing, details, the access code, and the commands of its
// file lists' menu.

#include "yllapito_kehys.h"

#include "forms/popupvalikko.h"
#include "maintenance/Tiedostokasittely.h"
#include "platform/ui/Control.h"
#include "platform/ui/FormRegistry.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace zelvo::test {
namespace {

// The right-click menu without a window of its own: the items shown are recorded, the queued
// caption chosen (none dismisses it).
class Valikkoisanta : public PopupIsäntä {
public:
    // One entry for each time the menu was shown, holding only the visible captions.
    QList<QStringList> näytetyt;
    std::deque<QString> valinnat;
    // The choice is reported as a position counted from 1 over the whole menu, hidden items
    // included. With a hidden item first and the wanted caption third, i is 2 and valittu becomes
    // 3. A caption that is hidden or absent leaves valittu as the caller set it.
    bool näytä(const PopupValikko& valikko, int16_t& valittu, int16_t&) override
    {
        // An empty queue and a queued empty string both mean that nothing is chosen.
        const QString valinta = valinnat.empty() ? QString() : valinnat.front();
        if (!valinnat.empty())
            valinnat.pop_front();
        QStringList kohdat;
        for (size_t i = 0; i < valikko.size(); ++i) {
            if (!valikko[i].näkyvä)
                continue;
            kohdat << valikko[i].teksti;
            if (!valinta.isEmpty() && valikko[i].teksti == valinta)
                valittu = int16_t(i + 1);
        }
        näytetyt << kohdat;
        return true;
    }
};

class Tiedostotyokalu : public Yllapitokanta {
protected:
    // The menu host is set before the form starts, and both file sets are pointed at the temporary
    // folder, so that the tests work on files of their own.
    void SetUp() override
    {
        Yllapitokanta::SetUp();
        PopupIsäntäAseta(&valikkoisäntä);
        ASSERT_TRUE(kansio.isValid());
        f().Aloitus();
        for (int sarja = 0; sarja < 2; ++sarja)
            f().kansioAseta(sarja, kansio.path());
    }

    // The host is a member of this fixture, so its pointer must be withdrawn before the fixture is
    // destroyed.
    void TearDown() override
    {
        PopupIsäntäAseta(nullptr);
        Yllapitokanta::TearDown();
    }

    static Tiedostokäsittely& f() { return ui::forms().instance<Tiedostokäsittely>(); }
    // The control is dereferenced without a check, so the name and set must exist. Controls
    // outside the two sets are asked for with ui::NoIndex.
    static ui::Control& c(const QString& nimi, int sarja) { return *f().control(nimi, sarja); }

    // Opened without text mode, so the bytes land on disk exactly as given and line ends can be
    // compared on any platform.
    void tiedosto(const QString& nimi, const QByteArray& sisältö)
    {
        QFile t(kansio.filePath(nimi));
        ASSERT_TRUE(t.open(QIODevice::WriteOnly));
        t.write(sisältö);
    }
    // A file that cannot be opened reads as empty, so a comparison with non-empty content also
    // proves that the file exists.
    QByteArray sisältö(const QString& nimi) const
    {
        QFile t(kansio.filePath(nimi));
        return t.open(QIODevice::ReadOnly) ? t.readAll() : QByteArray();
    }

    // Lists the set again and chooses the named file in it.
    void valitse(int sarja, const QString& nimi)
    {
        // The list is read again first, because files written by the test after the last listing
        // would not be in it. If the name is not found, no choice is made here.
        f().LueHakemistonTiedostot(sarja);
        ui::Control& lista = c(QStringLiteral("Tiedostot"), sarja);
        for (int32_t i = 0; i < lista.ListCount(); ++i)
            if (lista.List(i) == nimi)
                lista.setListIndex(i);
    }

    // The commands the set's file list offers on a right click.
    QStringList valikko(int sarja)
    {
        // The empty caption makes the host record the menu and dismiss it, so looking at the
        // commands runs none of them.
        valikkoisäntä.valinnat.push_back(QString());
        // The count is compared so that a click which opens no menu gives an empty list instead of
        // the menu recorded last time.
        const qsizetype ennen = valikkoisäntä.näytetyt.size();
        f().onMouseDown(c(QStringLiteral("Tiedostot"), sarja), 2, 0, 0, 0);
        return valikkoisäntä.näytetyt.size() > ennen ? valikkoisäntä.näytetyt.last() : QStringList();
    }
    // Runs a command by its exact caption, through the same right click a user would make. The
    // command must be visible at that moment, otherwise the host chooses nothing.
    void komento(int sarja, const QString& kuvateksti)
    {
        valikkoisäntä.valinnat.push_back(kuvateksti);
        f().onMouseDown(c(QStringLiteral("Tiedostot"), sarja), 2, 0, 0, 0);
    }

    // Each test gets a new folder, and QTemporaryDir removes it with its files when the fixture
    // goes.
    QTemporaryDir kansio;
    Valikkoisanta valikkoisäntä;
};

TEST_F(Tiedostotyokalu, ListsThePatternsFilesAndShowsAFilesDetails)
{
    // The files are made out of order and one has another extension, so the count of 2 and A.txt
    // in first place show both the filter and the sorting.
    tiedosto(QStringLiteral("b.txt"), "12345");
    tiedosto(QStringLiteral("A.txt"), "1");
    tiedosto(QStringLiteral("c.dat"), "1");
    c(QStringLiteral("KäsiteltävätTiedostot"), 0).setText(QStringLiteral("*.txt"));
    f().LueHakemistonTiedostot(0);
    EXPECT_EQ(c(QStringLiteral("Info"), 0).Caption(), QStringLiteral("Tiedostolkm=2"));
    ui::Control& lista = c(QStringLiteral("Tiedostot"), 0);
    ASSERT_EQ(lista.ListCount(), 2);
    EXPECT_EQ(lista.List(0), QStringLiteral("A.txt"));

    // Choosing a row replaces the file count in Info with the details of that file, here b.txt
    // with its 5 bytes.
    lista.setListIndex(1);
    const QStringList rivit = c(QStringLiteral("Info"), 0).Caption().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_GE(rivit.size(), 4);
    EXPECT_EQ(rivit.first(), QStringLiteral("Tiedosto= b.txt"));
    EXPECT_EQ(rivit[1], QStringLiteral("Hakemistopolku ") + QDir(kansio.path()).absoluteFilePath(QStringLiteral("b.txt")));
    EXPECT_EQ(rivit.last(), QStringLiteral("Pituus 5"));
    // The time itself varies from run to run, so only the presence of exactly one such line is
    // checked.
    EXPECT_TRUE(rivit.filter(QStringLiteral("Viimeksi muutettu ")).size() == 1);
    EXPECT_EQ(f().ValitunKoko[0], 5);
    EXPECT_EQ(f().NykyinenTiedosto, QDir(kansio.path()).absoluteFilePath(QStringLiteral("b.txt")));

    // A pattern with no match empties the list and the choice; the size stays. Enter lists the
    // set again and never reaches the box.
    c(QStringLiteral("KäsiteltävätTiedostot"), 0).setText(QStringLiteral("*.xyz"));
    QTest::keyClick(c(QStringLiteral("KäsiteltävätTiedostot"), 0).widget(), Qt::Key_Return);
    EXPECT_EQ(c(QStringLiteral("Info"), 0).Caption(), QStringLiteral("Tiedostolkm=0"));
    EXPECT_EQ(lista.ListCount(), 0);
    EXPECT_TRUE(f().NykyinenTiedosto.isEmpty());
    EXPECT_TRUE(f().ValittuTiedosto[0].isEmpty());
    EXPECT_EQ(f().ValitunKoko[0], 5);
    EXPECT_EQ(c(QStringLiteral("KäsiteltävätTiedostot"), 0).Text(), QStringLiteral("*.xyz"));
}

TEST_F(Tiedostotyokalu, AnUnusableDriveReturnsToTheFolderBefore)
{
    ui::Control& asema = c(QStringLiteral("Drive1"), 1);
    asema.AddItem(QStringLiteral("/ei-ole-tällaista-asemaa"));
    // Selecting the added entry is what tries the drive. After the message the folder is unchanged
    // and the selection has moved off the failing entry.
    asema.setListIndex(asema.ListCount() - 1);
    EXPECT_EQ(ui.lastText(), QStringLiteral("Asema /ei-ole-tällaista-asemaa ei ole käytössä tai siinä ei ole levykettä"));
    EXPECT_EQ(f().kansio(1), QDir(kansio.path()).absolutePath());
    EXPECT_NE(asema.List(asema.ListIndex()), QStringLiteral("/ei-ole-tällaista-asemaa"));
}

TEST_F(Tiedostotyokalu, TheAccessCodeTypedAnywhereOffersTheCheckNumber)
{
    tiedosto(QStringLiteral("a.dat"), "0123456789abcdef");
    valitse(0, QStringLiteral("a.dat"));
    // Taken before the code is typed, to show that the command is hidden until then.
    EXPECT_FALSE(valikko(0).contains(QStringLiteral("Laske tarkistesumma")));
    ui::Control& kuvio = c(QStringLiteral("KäsiteltävätTiedostot"), 1);
    kuvio.setText(QString());
    // The code follows two other characters, so it is recognised at the end of what has been typed
    // and need not start the input. The keys also stay in the box as ordinary text.
    QTest::keyClicks(kuvio.widget(), QStringLiteral("x9") + TarkistetilanKoodi());
    EXPECT_TRUE(f().TarkistelukuTila);
    EXPECT_EQ(kuvio.Text(), QStringLiteral("x9") + TarkistetilanKoodi());
    EXPECT_EQ(c(QStringLiteral("Huomautusteksti"), ui::NoIndex).Caption(), QStringLiteral("Ok"));
    EXPECT_TRUE(valikko(0).contains(QStringLiteral("Laske tarkistesumma")));
    // The code was typed in a box of set 1, yet the command appears in the menus of both sets.
    EXPECT_TRUE(valikko(1).contains(QStringLiteral("Laske tarkistesumma")));

    // The command shows the file's check number against its missing check file.
    ui.answers = {ui::MessageResult::No};
    komento(0, QStringLiteral("Laske tarkistesumma"));
    EXPECT_TRUE(näytetty(QStringLiteral("Tarkisteluku: ")));
}

TEST_F(Tiedostotyokalu, AppendsTheInputTextToTheListedFilesAndCountsTheFailures)
{
    for (const char* nimi : {"a.txt", "b.txt", "c.txt"})
        tiedosto(QLatin1String(nimi), "rivi\r\n");
    // Without write permission b.txt becomes the one file of the three whose append must fail.
    QFile::setPermissions(kansio.filePath(QStringLiteral("b.txt")), QFileDevice::ReadOwner);
    valitse(0, QStringLiteral("a.txt"));
    // The append commands depend on the input box: they are missing while it is empty and appear
    // once it holds text.
    EXPECT_FALSE(valikko(0).contains(QStringLiteral("Lisää syötettävä tieto tiedoston loppuun")));
    c(QStringLiteral("SyötettäväTieto"), 0).setText(QStringLiteral("uusi"));
    const QStringList komennot = valikko(0);
    EXPECT_TRUE(komennot.contains(QStringLiteral("Lisää syötettävä tieto tiedoston loppuun")));
    EXPECT_TRUE(komennot.contains(QStringLiteral("Lisää syötettävä tieto valittujen tiedostojen loppuun")));
    EXPECT_FALSE(komennot.contains(QStringLiteral("Muuta tiedoston enterit")));

    // No changes nothing.
    ui.answers = {ui::MessageResult::No};
    komento(0, QStringLiteral("Lisää syötettävä tieto tiedoston loppuun"));
    EXPECT_EQ(sisältö(QStringLiteral("a.txt")), "rivi\r\n");

    ui.answers = {ui::MessageResult::Yes};
    // Only a.txt was chosen, but this command covers the whole list, so the question speaks of 3
    // files.
    komento(0, QStringLiteral("Lisää syötettävä tieto valittujen tiedostojen loppuun"));
    EXPECT_TRUE(näytetty(QStringLiteral("Lisätäänkö teksti valittujen 3 loppuun")));
    EXPECT_TRUE(näytetty(QStringLiteral("Virhe tekstin lisäyksessä tiedoston ")));
    // The failure of b.txt does not stop the run: a.txt and c.txt make up the 2, and b.txt the 1.
    // The spacing is part of the exact text.
    EXPECT_EQ(ui.lastText(), QStringLiteral("2 oli ok ja VIRHEELLISIÄ OLI1 kpl"));
    for (const char* nimi : {"a", "c"}) {
        // The new text is added as a line break, the text and another line break. As the file
        // already ended in one, an empty line stays between "rivi" and "uusi".
        EXPECT_EQ(sisältö(QLatin1String(nimi) + QStringLiteral(".txt")), "rivi\r\n\r\nuusi\r\n") << nimi;
        // The backup holds the content from before the change, and its extension takes the place
        // of .txt instead of following it.
        EXPECT_EQ(sisältö(QLatin1String(nimi) + QStringLiteral(".Bak")), "rivi\r\n") << nimi;
    }
    EXPECT_EQ(sisältö(QStringLiteral("b.txt")), "rivi\r\n");
    // The current file moves along with the run and stays at the last one handled, not at the
    // a.txt chosen at the start.
    EXPECT_EQ(f().NykyinenTiedosto, QDir(kansio.path()).absoluteFilePath(QStringLiteral("c.txt")));
}

TEST_F(Tiedostotyokalu, ConvertsAnInformationFilesLineEnds)
{
    tiedosto(QStringLiteral("info.txt"), "eka\r\ntoka\r\n");
    valitse(0, QStringLiteral("info.txt"));
    EXPECT_TRUE(valikko(0).contains(QStringLiteral("Muuta tiedoston enterit")));
    komento(0, QStringLiteral("Muuta tiedoston enterit"));
    // The break between the lines gains a second CR and the break at the end is dropped, so 11
    // bytes become 10. The backup keeps the original 11.
    EXPECT_EQ(sisältö(QStringLiteral("info.txt")), "eka\r\r\ntoka");
    EXPECT_EQ(sisältö(QStringLiteral("info.Bak")), "eka\r\ntoka\r\n");
    EXPECT_TRUE(c(QStringLiteral("Huomautusteksti"), ui::NoIndex).Caption().endsWith(QStringLiteral(" enterit muutettu")));
}

TEST_F(Tiedostotyokalu, ComparesTwoFilesFromTheirFirstDifference)
{
    tiedosto(QStringLiteral("1.txt"), "abcdEFGHIJKLMNOPQRSTUVWXYZ");
    tiedosto(QStringLiteral("2.txt"), "abcdxFGHIJKLMNOPQRSTUVWXYZ");
    tiedosto(QStringLiteral("3.txt"), "abc");
    valitse(0, QStringLiteral("1.txt"));
    valitse(1, QStringLiteral("3.txt"));
    // The comparison is not offered between 26 and 3 bytes; it appears when 2.txt, as long as
    // 1.txt, is chosen.
    EXPECT_FALSE(valikko(1).contains(QStringLiteral("Vertaile tiedostoja")));
    valitse(1, QStringLiteral("2.txt"));
    ASSERT_TRUE(valikko(1).contains(QStringLiteral("Vertaile tiedostoja")));
    komento(1, QStringLiteral("Vertaile tiedostoja"));
    // The first four characters agree, so the message counts the difference from 1 as the 5th.
    // Each excerpt starts there and holds 20 characters, E to X in the first file, leaving out the
    // final YZ.
    EXPECT_EQ(c(QStringLiteral("Info"), 0).Caption(), QStringLiteral("Eroavaisia5:stä merkistä lähtien\r\nFile 1: EFGHIJKLMNOPQRSTUVWX\r\n"
                                                                      "File 2: xFGHIJKLMNOPQRSTUVWX\r\n"));
    ui::Control& toinen = c(QStringLiteral("SyötettäväTieto"), 1);
    EXPECT_EQ(toinen.Text(), QStringLiteral("abcdxFGHIJKLMNOPQRSTUVWXYZ"));
    // The selection counts from 0, so the 5th character is position 4.
    EXPECT_EQ(toinen.SelStart(), 4);
    EXPECT_EQ(toinen.SelLength(), 10);

    // Comparing a file with itself reaches the branch where no difference is found; the call is
    // made directly, without the menu.
    f().VertaileTiedostoja(kansio.filePath(QStringLiteral("1.txt")), kansio.filePath(QStringLiteral("1.txt")));
    EXPECT_TRUE(ui.lastText().endsWith(QStringLiteral(" on yhtenevä")));
}

}  // namespace
}  // namespace zelvo::test
