// The file family on a temporary program folder: results, ".Bak" rules, lists, whole files.

#include "core/tiedostot.h"

#include "core/valitysmuuttujat.h"
#include "tiedostot_testikansio.h"

#include <gtest/gtest.h>

using namespace zelvo;
using zelvo::test::Testikansio;

TEST(Tiedostonimet, TarkenteetJaHakemisto)
{
    EXPECT_EQ(FileVaihdaTarkenne("ARCHIVE", "Zip"), "ARCHIVE.Zip");
    EXPECT_EQ(FileVaihdaTarkenne("ARCHIVE.OLD.TXT", "Zip"), "ARCHIVE.OLD.Zip");
    EXPECT_EQ(FileVaihdaTarkenne("Varmuus.old", "Zip"), "Varmuus.Zip");
    EXPECT_EQ(FileTarkenne("Lista.LST"), "lst");
    EXPECT_EQ(FileTarkenne("Lista"), "");
    EXPECT_EQ(FileHakemisto("PERUSLOM\\Lista.LST"), "PERUSLOM\\");
    EXPECT_EQ(FileHakemisto("/tmp/x/Lista.LST"), "/tmp/x/");
    EXPECT_EQ(FileHakemisto("Lista.LST"), "");
}

TEST(Tiedostot, BakVersioSäilyyEdellisestä)
{
    Testikansio kansio;
    kansio.kirjoita("REPORT.LST", "uusi");
    kansio.kirjoita("REPORT.BAK", "vanha bak");
    FileNimeäBakiksi("REPORT.LST");
    EXPECT_EQ(kansio.tiedostot(), QStringList({"REPORT.Bak"}));
    EXPECT_EQ(kansio.lue("REPORT.Bak"), "uusi");

    kansio.kirjoita("OLD.BAK", "x");
    FileNimeäBakiksi("OLD.BAK");
    EXPECT_TRUE(kansio.onko("OLD.BAK"));

    kansio.kirjoita("Loki", "rivi");
    FileNimeäBakiksi("Loki");
    EXPECT_TRUE(kansio.onko("Loki.Bak"));
    EXPECT_FALSE(kansio.onko("Loki"));

    // Nothing to keep: the earlier backup stays.
    FileNimeäBakiksi("REPORT.LST");
    EXPECT_EQ(kansio.lue("REPORT.Bak"), "uusi");
}

TEST(Tiedostot, TallennusPitääVanhanBakinaJaEpäonnistuessaanKoskemattomana)
{
    Testikansio kansio;
    ASSERT_EQ(FileTalletaMerkkijonoTiedostoon("Päivä 1", "Muistio.txt"), 0);
    EXPECT_EQ(kansio.lue("Muistio.txt"), "P\xe4iv\xe4 1\r\n");
    ASSERT_EQ(FileTalletaMerkkijonoTiedostoon("toinen", "MUISTIO.TXT"), 0);
    EXPECT_EQ(kansio.lue("Muistio.txt"), "toinen\r\n");
    EXPECT_EQ(kansio.lue("Muistio.Bak"), "P\xe4iv\xe4 1\r\n");
    EXPECT_EQ(kansio.tiedostot(), QStringList({"Muistio.Bak", "Muistio.txt"}));

    ASSERT_EQ(FileTalletaMerkkijonoTiedostoon(QString::fromLatin1("\x01\xff"), "Data.bin", true), 0);
    EXPECT_EQ(kansio.lue("Data.bin"), QByteArray("\x01\xff"));
    EXPECT_EQ(FileLueBinäärinä("Data.bin"), QString::fromLatin1("\x01\xff"));

    EXPECT_EQ(FileTalletaMerkkijonoTiedostoon("x", "EiKansiota/Muistio.txt"), 1);
    ASSERT_EQ(kansio.ui.shown.size(), 1);
    EXPECT_TRUE(kansio.ui.lastText().contains("Virhe tiedostoon tallennuksessa, tiedosto='EiKansiota/Muistio.txt'"));

    kansio.vainLuku("Muistio.txt");
    EXPECT_EQ(FileTalletaMerkkijonoTiedostoon("kolmas", "Muistio.txt"), 1);
    EXPECT_EQ(kansio.lue("Muistio.txt"), "toinen\r\n");
    EXPECT_EQ(kansio.lue("Muistio.Bak"), "P\xe4iv\xe4 1\r\n");
}

TEST(Tiedostot, TallennusEiKorvaaTiedostoaJonkaEdellistäVersiotaEiVoiSäilyttää)
{
    Testikansio kansio;
    kansio.kirjoita("Muistio.txt", "käyttäjän\r\n");
    kansio.kirjoita("Muistio.Bak", "vanha varmistus\r\n");
    kansio.vainLuku("Muistio.Bak");
    EXPECT_FALSE(FileNimeäBakiksi("Muistio.txt"));
    EXPECT_EQ(FileTalletaMerkkijonoTiedostoon("uusi", "Muistio.txt"), 1);
    EXPECT_EQ(kansio.lue("Muistio.txt"), "käyttäjän\r\n");
    EXPECT_EQ(kansio.lue("Muistio.Bak"), "vanha varmistus\r\n");
    EXPECT_EQ(kansio.tiedostot(), QStringList({"Muistio.Bak", "Muistio.txt"}));
    ASSERT_EQ(kansio.ui.shown.size(), 1);
    EXPECT_TRUE(kansio.ui.lastText().contains("Virhe tiedostoon tallennuksessa, tiedosto='Muistio.txt'"));
    EXPECT_TRUE(FileNimeäBakiksi("Puuttuu.txt"));
}

TEST(Tiedostot, KopioPoistoJaNimeäminenPalauttavatVirhenumeron)
{
    Testikansio kansio;
    kansio.kirjoita("Zelvo.mdb", "kanta");
    EXPECT_EQ(FileKopio("ZELVO.MDB", "Kopio.mdb"), 0);
    EXPECT_EQ(kansio.lue("Kopio.mdb"), "kanta");
    EXPECT_EQ(FileKopio("Puuttuu.mdb", "X.mdb"), VirheEiLöydy);
    EXPECT_EQ(FileKopio("Zelvo.mdb", "EiKansiota\\X.mdb"), VirhePolkuEiLöydy);

    EXPECT_EQ(FilePoista("Puuttuu.mdb"), VirheEiLöydy);
    kansio.vainLuku("Kopio.mdb");
    EXPECT_NE(FilePoista("Kopio.mdb"), 0);
    EXPECT_TRUE(kansio.onko("Kopio.mdb"));

    // A change of letter case only must not delete the file it renames.
    EXPECT_EQ(FileNimeäPäälle("Zelvo.mdb", "ZELVO.MDB"), 0);
    EXPECT_EQ(kansio.lue("ZELVO.MDB"), "kanta");

    kansio.kirjoita("Uusi.exe", "uusi");
    kansio.kirjoita("Vanha.exe", "vanha");
    EXPECT_EQ(FileNimeäPäälle("Uusi.exe", "Vanha.exe"), 0);
    EXPECT_EQ(kansio.lue("Vanha.exe"), "uusi");
    EXPECT_FALSE(kansio.onko("Uusi.exe"));
    EXPECT_EQ(FileNimeäPäälle("Uusi.exe", "Vanha.exe"), VirheEiLöydy);

    kansio.kirjoita("Raportti.txt", "r");
    EXPECT_EQ(FileVarmuusnimeksi("Raportti.txt"), 0);
    EXPECT_TRUE(kansio.onko("Raportti.BAK"));
    EXPECT_EQ(FileVarmuusnimeksi("Raportti.BAK"), 0);
    EXPECT_TRUE(kansio.onko("TMP.TMP"));
}

TEST(Tiedostot, AvausTiloittain)
{
    Testikansio kansio;
    int16_t tila = TilaSyöte;
    EXPECT_EQ(FileAvaa("Puuttuu.txt", tila), 0);
    EXPECT_EQ(tila, 0);
    EXPECT_EQ(VirheLippu, 1);
    ASSERT_EQ(kansio.ui.shown.size(), 1);
    EXPECT_EQ(kansio.ui.lastText(), "Tiedostoa Puuttuu.txt ei löydy");

    tila = TilaTuloste;
    const int16_t ulos = FileAvaa("Rivit.txt", tila);
    ASSERT_GT(ulos, 0);
    EXPECT_EQ(tila, 0);
    EXPECT_EQ(TiedostoNumero, ulos);
    TiedostoKirjoita(ulos, "Åke");
    FileSulje(ulos);
    const int16_t lisäys = FileAvaa("RIVIT.TXT", TilaLisäys);
    TiedostoKirjoita(lisäys, "toinen");
    FileSulje(lisäys);
    EXPECT_EQ(kansio.lue("Rivit.txt"), "\xc5ke\r\ntoinen\r\n");

    const int16_t sisään = FileAvaa("rivit.txt", TilaSyöte);
    QString rivi;
    ASSERT_TRUE(TiedostoRiviLue(sisään, rivi));
    EXPECT_EQ(rivi, "Åke");
    ASSERT_TRUE(TiedostoRiviLue(sisään, rivi));
    EXPECT_EQ(rivi, "toinen");
    EXPECT_FALSE(TiedostoRiviLue(sisään, rivi));
    FileSulje(sisään);

    EXPECT_EQ(FileAvaa("EiKansiota/X.txt", TilaTuloste), 0);
    EXPECT_EQ(kansio.ui.shown.size(), 1);  // only the input mode tells the user
}

TEST(Tiedostot, OlemassaoloJaAvattavuus)
{
    Testikansio kansio;
    kansio.kirjoita("On.txt", "x");
    kansio.kirjoita(".piilo", "x");
    EXPECT_TRUE(OnkoFile("on.TXT"));
    EXPECT_FALSE(OnkoFile(".piilo"));
    EXPECT_FALSE(OnkoFile("Ei.txt"));
    EXPECT_TRUE(kansio.ui.shown.isEmpty());
    EXPECT_FALSE(OnkoFile("*.txt"));
    EXPECT_TRUE(kansio.ui.lastText().startsWith("Virheellinen tiedoston nimi tai levyasemassa virhe: '*.txt'"));
    EXPECT_FALSE(OnkoFile("*.txt", 1));
    EXPECT_EQ(kansio.ui.shown.size(), 1);

    EXPECT_TRUE(FileEiAvattavissa(""));
    EXPECT_FALSE(FileEiAvattavissa("Ei.txt"));
    EXPECT_TRUE(FileEiAvattavissa("EiKansiota/Ei.txt"));
    EXPECT_FALSE(FileEiAvattavissa("On.txt"));

    OnkoTiedostoa("ON.txt");
    EXPECT_EQ(VirheLippu, 0);
    OnkoTiedostoa("Ei.txt");
    EXPECT_EQ(VirheLippu, 1);
    EXPECT_EQ(TiedostoAvautuu("On.txt"), 1);

    QString nimi = "On.txt";
    FileEtsi(nimi);
    EXPECT_EQ(VirheLippu, 0);
    EXPECT_EQ(nimi, "On.txt");
    nimi = "EiMissään.dat";
    FileEtsi(nimi);
    EXPECT_EQ(VirheLippu, 1);
}

TEST(Tiedostot, KokoTiedostonLuku)
{
    Testikansio kansio;
    EXPECT_EQ(FileLueMerkkijonoksi("Puuttuu.txt"), "");
    EXPECT_TRUE(kansio.ui.shown.isEmpty());
    // DOS letters (ä as 0x84) are converted; every line ends in CR LF, the last one too.
    kansio.kirjoita("Dos.txt", "P\x84iv\x84\r\nrivi 2\nloppu");
    int16_t viimeinen = -1;
    OdotaRuutuKoukku = [&](int16_t prosentti) { viimeinen = prosentti; };
    EXPECT_EQ(FileLueMerkkijonoksi("Dos.txt", 10, 60), "Päivä\r\nrivi 2\r\nloppu\r\n");
    OdotaRuutuKoukku = nullptr;
    EXPECT_GE(viimeinen, 59);
    EXPECT_EQ(FileLisääTekstiä("Dos.txt", "lisä"), 0);
    EXPECT_TRUE(kansio.lue("Dos.txt").endsWith("loppulis\xe4\r\n"));
}

TEST(Tiedostot, DirListaKuvioittain)
{
    Testikansio kansio;
    kansio.kirjoita("A.LST", "a");
    kansio.kirjoita("B.LST", "b");
    kansio.kirjoita("c.lst", "c");
    kansio.kirjoita("Muu.txt", "m");
    kansio.kirjoita("_ZTYO", "z");
    kansio.kirjoita("_ZTYO.x", "z");
    kansio.kirjoita(".piilo.LST", "p");
    kansio.kirjoita("PerusLom/Pääkirja.Lis", "p");
    kansio.kirjoita("PerusLom/Tase.Lis", "t");

    EXPECT_EQ(DirLista("*.LST"), "A.LST\r\nB.LST\r\nc.lst\r\n");
    EXPECT_EQ(DirLista("*.XYZ"), "");
    EXPECT_EQ(DirLista("?.lst"), "A.LST\r\nB.LST\r\nc.lst\r\n");
    EXPECT_EQ(DirLista("_Z*."), "_ZTYO\r\n");
    EXPECT_EQ(DirLista("PERUSLOM\\*.*"), "Pääkirja.Lis\r\nTase.Lis\r\n");
    EXPECT_EQ(DirLista("PERUSLOM\\P*.lis,Muu.txt,EiKansiota\\*.*", 0, 0, 1),
              "PERUSLOM\\Pääkirja.Lis\r\nMuu.txt\r\n");

    // Read-only files of another folder, listed and cleared.
    kansio.vainLuku("PerusLom/Tase.Lis");
    EXPECT_EQ(DirLista(kansio.polku("PerusLom") + "/*.*", 1), "Tase.Lis\r\n");
    EXPECT_EQ(DirLista(kansio.polku("PerusLom") + "/*.*", 1, 1), "Tase.Lis\r\n");
    EXPECT_EQ(DirLista(kansio.polku("PerusLom") + "/*.*", 1), "");
}

TEST(Tiedostot, Hakemistot)
{
    Testikansio kansio;
    EXPECT_TRUE(DirLuo("Kp002"));
    EXPECT_FALSE(DirLuo("Kp002"));
    EXPECT_TRUE(DirLuo("kp001"));
    EXPECT_TRUE(DirLuo("Muu"));
    kansio.kirjoita("Kp003.txt", "ei kansio");
    EXPECT_EQ(HakemistotLista("Kp???"), "kp001\r\nKp002\r\n");
    EXPECT_TRUE(OnkoHakemisto("KP002"));

    HakemistoVarmista("Uusi");
    EXPECT_TRUE(OnkoHakemisto("Uusi"));
    EXPECT_TRUE(kansio.ui.shown.isEmpty());
    HakemistoVarmista("Ei/Ole/Näin");
    EXPECT_TRUE(kansio.ui.lastText().contains("Virhe hakemiston luonnissa"));

    EXPECT_EQ(HakemistoPoista("UUSI"), 0);
    EXPECT_NE(HakemistoPoista("Uusi"), 0);
    EXPECT_GT(LevynVapaaTila("C:\\"), 0.0);

    QDir::setCurrent(kansio.polku("Muu"));
    OhjelmahakemistoonSiirry();
    EXPECT_EQ(QDir::currentPath(), QDir(Käynnistyshakemisto).canonicalPath());
}

TEST(Tiedostot, AvausruutuParametritekstinMukaan)
{
    Testikansio kansio;
    QString nimi = "Alku.txt";
    kansio.ui.fileAnswers.push_back(ui::FileDialogResult{"/tmp/Valittu.txt", 1});
    EXPECT_TRUE(FileAvausruutu(nimi, "Teksti|*.txt", "{FileOpen=[Otsikko=\"Eka\"][FileTitle=\"Valitse\"][Hakemisto=\"\"]}"));
    EXPECT_EQ(nimi, "/tmp/Valittu.txt");
    ASSERT_EQ(kansio.ui.fileRequests.size(), 1);
    const ui::FileDialogRequest& pyyntö = kansio.ui.fileRequests.first();
    EXPECT_EQ(pyyntö.title, "Valitse");
    EXPECT_EQ(pyyntö.flags, 4);
    EXPECT_EQ(pyyntö.filter, "Teksti|*.txt");
    EXPECT_EQ(pyyntö.fileName, "Alku.txt");

    kansio.ui.fileAnswers.push_back(std::nullopt);
    EXPECT_FALSE(FileAvausruutu(nimi, "", ""));
    EXPECT_EQ(nimi, "/tmp/Valittu.txt");
    kansio.ui.fileAnswers.push_back(std::nullopt);
    EXPECT_TRUE(FileAvausruutu(nimi, "", "{FileOpen=[CancelError=\"0\"]}"));
    EXPECT_EQ(nimi, "");
}
