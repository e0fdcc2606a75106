// Script statements on the company's tables: the search with its found flag, a record changed and
// stored through the table slots, field assignments cut to the field's size or refused.

#include "OmatTesti.h"
#include "ScriptedUiServices.h"
#include "ValeIkkuna.h"
#include "Yritysaineisto.h"
#include "browse/omat/ohjelmaikkunat.h"
#include "browse/omat/ohjelmamuuttujat.h"
#include "browse/omat/ohjelmointikieli.h"
#include "database/kaava.h"
#include "database/kaava_koukut.h"

#include <gtest/gtest.h>

namespace zelvo::test {

namespace {

class TauluskriptitTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        OhjelmaikkunatAsenna();
        SkriptiIkkunatKoukku = [this] { return std::vector<SkriptiIkkuna*>{&form}; };
        yritys.ohjelmalleAvaa();
    }
    void TearDown() override
    {
        yritys.ohjelmaltaSulje();
        SkriptiIkkunatKoukku = nullptr;
        SkriptimuuttujaKoukku = nullptr;
        FormTietoKysyKoukku = nullptr;
        FormKontrolliArvoKoukku = nullptr;
    }

    QStringList aja(const QString& ohjelma)
    {
        ui.shown.clear();
        OhjelmaSuorita(form, ohjelma, QString());
        QStringList tekstit;
        for (const ui::MessageRequest& r : ui.shown)
            tekstit.append(r.text);
        return tekstit;
    }

    ScriptedUiServices ui;
    Yritysaineisto yritys;
    ValeIkkuna form{QStringLiteral("OmaFormi"), QStringLiteral("Tilit")};
};

TEST_F(TauluskriptitTest, HakuAsettaaLöytymättömyydenJaTyhjäTauluIlmoittaa)
{
    EXPECT_EQ(aja(QStringLiteral("hae Tilit, Tilinro, \"=\", 1910\rviesti HAEEILÖYTÄNYT\rviesti Tilit.Tilinro")),
              (QStringList{QStringLiteral("0"), QStringLiteral("1910")}));
    EXPECT_EQ(aja(QStringLiteral("hae Tilit, Tilinro, \"=\", 9999\rviesti HAEEILÖYTÄNYT")),
              QStringList{QStringLiteral("-1")});
    EXPECT_EQ(aja(QStringLiteral("hae Vienti, Tositelaji, \"=\", 1\rviesti HAEEILÖYTÄNYT")),
              (QStringList{QStringLiteral("Taulussa 'Vienti' ei ole yhtään tietoa ==> ei voi suorittaa HAE-komentoa"),
                           QStringLiteral("-1")}));
    EXPECT_EQ(aja(QStringLiteral("hae Puuttuu, A, \"=\", 1\rviesti 1")),
              QStringList{QStringLiteral("Virhe ohjelmointikielessä: hae Puuttuu, A, \"=\", 1")});
}

TEST_F(TauluskriptitTest, KenttäänSijoitusKatkaistaanTaiHylätään)
{
    const QString pitkä(120, u'a');
    EXPECT_EQ(aja(QStringLiteral("hae Tilit, Tilinro, \"=\", 1910\rtaulumuuta Tilit\r"
                                 "sijoita Tilit.Tilin_nimi = \"%1\"\rtaulupäivitä Tilit\r"
                                 "hae Tilit, Tilinro, \"=\", 1910\rviesti Tilit.Tilin_nimi")
                      .arg(pitkä)),
              QStringList{QString(100, u'a')});

    EXPECT_EQ(aja(QStringLiteral("taulumuuta Tilit\rsijoita Tilit.Tuloslaskelmakohta = abc\rsijoita Puuttuu.Kenttä = 1")),
              (QStringList{QStringLiteral("Virheellinen sijoitus tietokantamuuttujalle: muuttuja=Tilit.Tuloslaskelmakohta , arvo=abc"),
                           QStringLiteral("Virheellinen sijoitus tietokantamuuttujalle: muuttuja=Puuttuu.Kenttä , arvo=1")}));
    // Without a record in edit state nothing is stored.
    EXPECT_EQ(MuuttujaAseta(QStringLiteral("Vienti.Selitys"), QStringLiteral("x")), -1);
}

class TauluskriptinTapahtumaTest : public OmatTesti {};

TEST_F(TauluskriptinTapahtumaTest, EpäonnistunutTallennusPerujaAjonAiemmatTallennukset)
{
    ValeIkkuna form{QStringLiteral("OmaFormi"), QStringLiteral("Asiakkaat")};
    SkriptiIkkunatKoukku = [&] { return std::vector<SkriptiIkkuna*>{&form}; };
    OhjelmaSuorita(form,
                   QStringLiteral("taululisääuusi Asiakkaat\rsijoita Asiakkaat.Asnro = 8\rtaulupäivitä Asiakkaat\r"
                                  "taululisääuusi Asiakkaat\rsijoita Asiakkaat.Asnro = 1\rtaulupäivitä Asiakkaat"),
                   QString());
    EXPECT_FALSE(asiakas(8, QStringLiteral("Asnro")).isValid());
    const QStringList näytetyt = viestit();
    ASSERT_FALSE(näytetyt.isEmpty());
    EXPECT_EQ(näytetyt.back(), QStringLiteral("Ohjelman tekemät tallennukset peruttiin"));

    OhjelmaSuorita(form, QStringLiteral("taululisääuusi Asiakkaat\rsijoita Asiakkaat.Asnro = 8\rtaulupäivitä Asiakkaat"),
                   QString());
    EXPECT_EQ(asiakas(8, QStringLiteral("Asnro")).toInt(), 8);
}

}  // namespace

}  // namespace zelvo::test
