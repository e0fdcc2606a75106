// Backup file sets: zip archives made and read, files counted and deleted.

#include "core/zip_varmistus.h"

#include "platform/zip/ZipArchive.h"
#include "tiedostot_testikansio.h"

#include <gtest/gtest.h>

using namespace zelvo;

TEST(ZipVarmistus, PakkausZipTarkenteellaJaPurku)
{
    test::Testikansio kansio;
    kansio.kirjoita("Zelvo.mdb", "kanta");
    kansio.kirjoita("Pääkirja.LST", "lista 1");
    kansio.kirjoita("Tase.LST", "lista 2");
    kansio.kirjoita("Varmuus.Zip", "vanha arkisto");

    // File names may be parted by line breaks and match in any letter case, while the archive
    // keeps the names as they are on disk, in the order of the list. The extension given is
    // replaced by .Zip, so this writes over the old Varmuus.Zip.
    ASSERT_EQ(ZipLisää("ZELVO.MDB\r\n*.lst", "Varmuus.old"), 0);
    EXPECT_FALSE(kansio.onko("Varmuus.old"));
    EXPECT_EQ(zip::entryNames(kansio.polku("Varmuus.Zip")), QStringList({"Zelvo.mdb", "Pääkirja.LST", "Tase.LST"}));

    // The target folder does not exist beforehand; unpacking makes it.
    EXPECT_EQ(ZipPura("VARMUUS.ZIP", "Palautus"), 0);
    EXPECT_EQ(kansio.tiedostot("Palautus"), QStringList({"Pääkirja.LST", "Tase.LST", "Zelvo.mdb"}));
    EXPECT_EQ(kansio.lue("Palautus/Zelvo.mdb"), "kanta");
    EXPECT_TRUE(kansio.ui.shown.isEmpty());
}

TEST(ZipVarmistus, EpäonnistunutPakkausSäilyttääVanhanArkiston)
{
    test::Testikansio kansio;
    kansio.kirjoita("Zelvo.mdb", "kanta");
    ASSERT_EQ(ZipLisää("Zelvo.mdb", "Varmuus"), 0);
    const QByteArray ennen = kansio.lue("Varmuus.Zip");
    // One missing file fails the whole call. The old archive must stay the same to the byte, and
    // the file list below shows that no half-made archive is left beside it.
    EXPECT_NE(ZipLisää("Zelvo.mdb|Puuttuu.mdb", "Varmuus"), 0);
    EXPECT_EQ(kansio.lue("Varmuus.Zip"), ennen);
    EXPECT_EQ(kansio.tiedostot(), QStringList({"Varmuus.Zip", "Zelvo.mdb"}));
}

TEST(ZipVarmistus, PuuttuvaArkistoVaroittaaKerran)
{
    test::Testikansio kansio;
    EXPECT_EQ(ZipPura("Ei.Zip", "Kohde"), 100);
    ASSERT_EQ(kansio.ui.shown.size(), 1);
    EXPECT_EQ(kansio.ui.lastText(), "Zip-tiedostoa 'Ei.Zip' ei löydy");
    EXPECT_EQ(kansio.ui.shown.first().icon, ui::MessageIcon::Exclamation);
}

TEST(ZipVarmistus, TiedostojenMääräJaKoko)
{
    test::Testikansio kansio;
    kansio.kirjoita("Data/A.TXT", "12345");
    kansio.kirjoita("Data/Yksi.LST", "12");
    kansio.kirjoita("Data/Kaksi.LST", "123");
    int16_t lukumäärä = 0;
    int32_t tavuja = 0;
    // 5 + 2 + 3 = 10 bytes in three files.
    FiletKokoLaske("Data", "A.TXT,*.LST", lukumäärä, tavuja);
    EXPECT_EQ(lukumäärä, 3);
    EXPECT_EQ(tavuja, 10);
    // The results start over at each call instead of adding up. The count is 2 although A.TXT
    // alone brings bytes, so it is not the number of files found.
    FiletKokoLaske(kansio.polku("Data") + "/", "Puuttuu.TXT,,A.TXT", lukumäärä, tavuja);
    EXPECT_EQ(lukumäärä, 2);
    EXPECT_EQ(tavuja, 5);
}

TEST(ZipVarmistus, TiedostojenPoisto)
{
    test::Testikansio kansio;
    kansio.kirjoita("Data/A.LST", "a");
    kansio.kirjoita("Data/B.LST", "b");
    kansio.kirjoita("Data/C.TXT", "c");
    EXPECT_EQ(FiletPoista("Data\\*.LST"), 0);
    EXPECT_EQ(kansio.tiedostot("Data"), QStringList({"C.TXT"}));
    // Nothing to delete counts as success.
    EXPECT_EQ(FiletPoista("Data\\Puuttuu.TXT"), 0);
    kansio.vainLuku("Data/C.TXT");
    // Since a missing file gives 0, the nonzero result also shows that c.txt was matched to C.TXT
    // and that the deletion itself was refused.
    EXPECT_NE(FiletPoista("Data\\c.txt"), 0);
    EXPECT_TRUE(kansio.onko("Data/C.TXT"));
}
