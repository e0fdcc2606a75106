// Paths written the program's way, found as they lie on disk.

#include "core/polut.h"

#include "tiedostot_testikansio.h"

#include <gtest/gtest.h>

using namespace zelvo;

TEST(Polut, ErottimetJaLevyasemat)
{
    // A drive prefix is cut, and what follows decides the kind of path: C:\X\MY.P00 stays rooted
    // as /X/MY.P00, while a:Zelvo.mdb becomes relative.
    const struct {
        const char* polku;
        const char* tulos;
    } tapaukset[] = {
        {"PERUSLOM\\Tase.Lis", "PERUSLOM/Tase.Lis"},
        {"C:\\X\\MY.P00", "/X/MY.P00"},
        {"a:Zelvo.mdb", "Zelvo.mdb"},
        {"/tmp/x", "/tmp/x"},
        {"", ""},
    };
    for (const auto& t : tapaukset)
        EXPECT_EQ(PolkuMuunna(QString::fromUtf8(t.polku)), QString::fromUtf8(t.tulos)) << t.polku;
}

TEST(Polut, KirjainkokoLevynMukaan)
{
    test::Testikansio kansio;
    kansio.kirjoita("PerusLom/Pääkirja.Lis", "x");
    // The written name differs from the disk also in the letter Ä, so folding only the ASCII
    // letters would not find the file.
    EXPECT_EQ(PolkuLevyllä("PERUSLOM\\PÄÄKIRJA.LIS"), "PerusLom/Pääkirja.Lis");
    EXPECT_EQ(PolkuLevyllä(kansio.polku("peruslom/pääkirja.lis")), kansio.polku("PerusLom/Pääkirja.Lis"));
    // Missing parts are kept as written, behind the parts found.
    EXPECT_EQ(PolkuLevyllä("PERUSLOM\\Uusi\\Tase.Lis"), "PerusLom/Uusi/Tase.Lis");
    // The pattern is kept as typed, yet the folder before it still takes its case from the disk.
    EXPECT_EQ(PolkuLevyllä("peruslom/*.LIS"), "PerusLom/*.LIS");
    EXPECT_TRUE(NimetSamat("Zelvo.MDB", "zelvo.mdb"));
    EXPECT_FALSE(NimetSamat("Zelvo.mdb", "Zelvo.md"));
}
