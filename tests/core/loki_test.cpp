// The trace log: off by default, one CR LF line per step once started.

#include "core/loki.h"

#include "core/tiedostot.h"
#include "tiedostot_testikansio.h"

#include <gtest/gtest.h>

using namespace zelvo;

TEST(Loki, PäälläVainAloituksenJälkeen)
{
    test::Testikansio kansio;
    LokiTiedosto = 0;
    LokiKirjoita("ei minnekään");
    EXPECT_FALSE(kansio.onko("Loki"));

    kansio.kirjoita("Loki", "edellisen ajon rivit\r\n");
    LokiAloita();
    ASSERT_GT(LokiTiedosto, 0);
    EXPECT_EQ(kansio.lue("Loki"), "");
    LokiKirjoita("Kirjanpito aloitettu");
    const int16_t ensimmäinen = LokiTiedosto;

    LokiAloita();
    EXPECT_EQ(LokiTiedosto, ensimmäinen);
    ASSERT_EQ(kansio.ui.shown.size(), 1);
    EXPECT_EQ(kansio.ui.lastText(), "Loki on jo päällä => tiedot tallennetaan tiedostoon Loki");
    EXPECT_EQ(kansio.ui.shown.first().icon, ui::MessageIcon::Exclamation);

    // The file routines trace their steps.
    kansio.kirjoita("Tieto.txt", "x");
    const int16_t numero = FileAvaa("Tieto.txt", TilaSyöte);
    FileSuljeLoki(numero);
    OnkoTiedostoa("Ei.txt");
    FileAvaa("EiKansiota/X.txt", TilaTuloste);

    LokiTiedosto = 0;
    TiedostotSuljeKaikki();
    EXPECT_EQ(kansio.lue("Loki"),
              QString("Kirjanpito aloitettu\r\n"
                      "Tiedosto avaa:Tieto.txt 2 0 %1\r\n"
                      "Tiedosto sulje: %1\r\n"
                      "Onko tiedostoa:Ei.txt\r\n"
                      "Tiedosto avaa:EiKansiota/X.txt 1 0 %2\r\n"
                      "Avausvirhe:EiKansiota/X.txt 76 Polkua ei löydy\r\n")
                  .arg(numero)
                  .arg(numero)
                  .toLatin1());
}

// Closing every file before a backup or a year-end closes the program's files, not the trace log:
// its lines go on into "Loki" and never into a file that the program writes after the closing.
TEST(Loki, KaikkienTiedostojenSulkeminenEiSuljeLokia)
{
    test::Testikansio kansio;
    LokiTiedosto = 0;
    LokiAloita();
    LokiKirjoita("ennen");
    TiedostotSuljeKaikki();
    const int16_t siirto = FileAvaa("Siirto.txt", TilaTuloste);
    ASSERT_GT(siirto, 0);
    TiedostoKirjoita(siirto, "101;Kassa;1250.50");
    FileSuljeLoki(siirto);
    LokiKirjoita("jälkeen");

    LokiTiedosto = 0;
    TiedostotSuljeKaikki();
    EXPECT_EQ(kansio.lue("Siirto.txt"), "101;Kassa;1250.50\r\n");
    EXPECT_EQ(kansio.lue("Loki"), QString("ennen\r\n"
                                          "Tiedosto avaa:Siirto.txt 1 0 %1\r\n"
                                          "Tiedosto sulje: %1\r\n"
                                          "jälkeen\r\n")
                                      .arg(siirto)
                                      .toLatin1());
}
