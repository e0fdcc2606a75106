// The version steps as commands, and what the parameter record's check does on a database that has
// its record: the defaults of a new record, the fields the last steps must have, the current index
// of two slots, the tax-form settings and the repairs after an upgrade.

#include "core/lukuasetukset.h"
#include "core/parametriteksti.h"
#include "database/avaus.h"
#include "database/avaus_palvelut.h"
#include "database/paivitys.h"
#include "database/rakenne.h"
#include "database/taulut.h"
#include "database/taulut_kentat.h"
#include "database/tietokanta.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"
#include "yritystietokanta_testikanta.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace zelvo {
namespace {

using test::Yritystietokanta;

TEST(Versioaskeleet, KomennotVersiostaRiippuen)
{
    QString versio;
    const QString kaikki = VersioaskeleidenKomennot(QStringLiteral("1.00"), versio);
    EXPECT_EQ(versio, QStringLiteral("1.16"));
    const QStringList rivit = kaikki.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    EXPECT_EQ(rivit.size(), 38);
    EXPECT_EQ(rivit.first(), QStringLiteral("Kirjausohje_rtf/ 12/ 1/ 0"));
    EXPECT_TRUE(rivit.contains(QStringLiteral("Aikaseuranta/-1/ 13/ 0")));
    EXPECT_TRUE(rivit.contains(QStringLiteral("Yksilöinti/ 4/ 13/ 0/AUTOINC/UNIQUE/PRIM")));
    EXPECT_TRUE(rivit.contains(QStringLiteral("Tilinro,Tilinro/-2/ 3/ 0")));

    const QStringList myöhäiset =
        VersioaskeleidenKomennot(QStringLiteral("1.12"), versio).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    EXPECT_EQ(myöhäiset, (QStringList{QStringLiteral("Tito/ 12/ 2/ 0"), QStringLiteral("Parametrit/ 12/ 2/ 0"),
                                       QStringLiteral("Tulostusrajaukset/ 12/ 0/ 0")}));
    // At the newest version there is nothing to run, and the version comes back empty as well,
    // although the same variable has gone through the earlier calls.
    EXPECT_TRUE(VersioaskeleidenKomennot(QStringLiteral("1.16"), versio).isEmpty());
    EXPECT_TRUE(versio.isEmpty());
}

// A company database made as the delivered empty database is (the newest structure) and opened
// once: its parameter record stands at 1.16.
class Parametritietue : public ::testing::Test {
protected:
    // The order matters: the inner block destroys the newly created database object before the
    // file is opened through the globals. After the steps have run, the database is closed and
    // opened once more. A fatal failure here keeps the test body from running.
    void SetUp() override
    {
        {
            auto uusi = jet::Database::create(Tietokantatiedosto);
            QString rakenteenOminaisuudet;
            ASSERT_TRUE(TietokantarakenneRakenna(*uusi, TietokantarakenneTeksti(), rakenteenOminaisuudet));
        }
        ASSERT_TRUE(TietokantaJaTaulutAvaa());
        ASSERT_TRUE(UusiRakenneVersioaskelin(QString()));
        TietokantaObjektiSulje();
        TietokantaAvaa(0);
        ASSERT_EQ(TietokantaAuki, -1);
        kanta.ui.shown.clear();
    }
    // The separator is a global that outlives the fixture, and one test here sets it to a full
    // stop; later tests must read numbers with the space again.
    void TearDown() override { TuhatErotin = QStringLiteral(" "); }

    // Asks the slot for its recordset at each call instead of keeping it, since a test may empty
    // and reopen the slots. The slot must be open, because the pointer is used unchecked.
    jet::Recordset& tietue()
    {
        jet::Recordset* p = TaulupaikanTietue(ParametritNro);
        p->moveFirst();
        return *p;
    }
    void aseta(const QString& kenttä, const QVariant& arvo)
    {
        jet::Recordset& p = tietue();
        ASSERT_TRUE(p.edit() && p.setValue(kenttä, arvo) && p.update());
    }
    // A value that cannot be had comes back as an invalid QVariant, which counts as null too.
    QVariant arvo(const QString& kenttä) { return tietue().value(kenttä).value_or(QVariant()); }

    Yritystietokanta kanta;
    // ominaisuudet starts with a leftover text, so a test can see that the check empties it.
    QString komennot, uusiVersio, ominaisuudet = QStringLiteral("vanha");
};

TEST_F(Parametritietue, UusiTietueSaaOletukset)
{
    const struct { const char* kenttä; double arvo; } luvut[] = {
        {"ParIndeksi", 1}, {"ParFormFontSizemuutos", 2}, {"Tilinron_pituus", 4}, {"Käsittelyvaluutta", 0},
        {"Viimeinen_tositenro", 0}, {"Suurin_tositenro", 0}, {"Tositenron_max_des_arvo", 0},
    };
    for (const auto& t : luvut)
        EXPECT_EQ(arvo(QString::fromUtf8(t.kenttä)).toDouble(), t.arvo) << t.kenttä;
    const struct { const char* kenttä; bool arvo; } totuudet[] = {
        {"ParPäivRuudutAutom", true}, {"ParTulrajausArvot", false}, {"NäytäVinkkiteksti", true},
        {"SelailuihinRyhmänimet", false}, {"Mk_käytössä", true},
    };
    for (const auto& t : totuudet)
        EXPECT_EQ(arvo(QString::fromUtf8(t.kenttä)).toBool(), t.arvo) << t.kenttä;
    EXPECT_EQ(arvo(QStringLiteral("Versionro")).toString(), QStringLiteral("1.16"));
    EXPECT_TRUE(arvo(QStringLiteral("Luontipvm")).isValid() && !arvo(QStringLiteral("Luontipvm")).isNull());
    EXPECT_TRUE(arvo(QStringLiteral("Yrityksen_nimi")).isNull());
    EXPECT_TRUE(arvo(QStringLiteral("Salasana")).isNull());
}

TEST_F(Parametritietue, AjantasainenTietokantaEiSaaKomentojaJaNykyisetIndeksitAsetetaan)
{
    // Takes the current index away from both slots, so the names found afterwards must come from
    // the call.
    TaulupaikanTietue(KustannuspaikkaNro)->setIndex(QString());
    TaulupaikanTietue(VertailukausiNro)->setIndex(QString());
    ParametritJaVersiopäivitys(komennot, uusiVersio, ominaisuudet);
    EXPECT_TRUE(komennot.isEmpty());
    EXPECT_TRUE(uusiVersio.isEmpty());
    EXPECT_TRUE(ominaisuudet.isEmpty());
    EXPECT_EQ(TallennettuVersio, QStringLiteral("1.16"));
    EXPECT_EQ(TaulupaikanTietue(KustannuspaikkaNro)->index(), QStringLiteral("Kustannuspaikka"));
    EXPECT_EQ(TaulupaikanTietue(VertailukausiNro)->index(), QStringLiteral("Vertailukausi"));
    EXPECT_TRUE(kanta.ui.shown.isEmpty());
}

// The record says 1.16 while one field of the last steps is gone. All three lines that an upgrade
// from 1.12 gives are then produced, not just the one for the deleted Tito, and the new version
// stays empty, as the stored number does not change.
TEST_F(Parametritietue, Versio116IlmanTitoaSaaViimeistenAskeltenKentat)
{
    TaulupaikatTyhjennä();
    ASSERT_TRUE(Tietokanta->deleteField(QStringLiteral("Tosite"), QStringLiteral("Tito")));
    ASSERT_TRUE(TietokantaJaTaulutAvaa());
    ParametritJaVersiopäivitys(komennot, uusiVersio, ominaisuudet);
    EXPECT_EQ(komennot, QStringLiteral("Tito/ 12/ 2/ 0\r\nParametrit/ 12/ 2/ 0\r\nTulostusrajaukset/ 12/ 0/ 0\r\n"));
    EXPECT_TRUE(uusiVersio.isEmpty());
    ASSERT_EQ(kanta.ui.shown.size(), 1);
    EXPECT_TRUE(kanta.ui.shown[0].text.startsWith(
        QStringLiteral("Ohjelman ed. versiot eivät lisänneet 1-3 tarvittavaa tietokantakenttää.")));
}

// The two groups of settings have their own limits. 7.0b gets the tax keys and the dividend key,
// 7.0d the dividend key alone, 7.0e and 7.1 neither; an empty version is treated as an old one.
// 14d counts as newer than 7.0, which a comparison as text would turn round. Without the
// Verolomake62 key nothing is added.
TEST_F(Parametritietue, VerolomakeasetuksetTuodaanAjanTasalle)
{
    // "." as the thousands separator must not make "7.0b" read as 70.
    TuhatErotin = QStringLiteral(".");
    const struct { const char* tallennettu; bool osio62; bool verot; bool osinko; } tapaukset[] = {
        {"7.0b", true, true, true}, {"7.0d", true, false, true}, {"14d", true, false, false},
        {"7.0e", true, false, false}, {"7.1", true, false, false}, {"", true, true, true}, {"7.0b", false, false, false},
    };
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(t.tallennettu);
        QString muistio, arvo = QString::fromLatin1(t.tallennettu);
        ParametriKäsittele(QStringLiteral("Verolomakkeet"), QStringLiteral("TalletettuVersiolla"), arvo, muistio,
                           QStringLiteral("{Aseta}"));
        QString lomake = QStringLiteral("1");
        // Both calls write to the same memo text, so it ends up holding the version and one form
        // key.
        ParametriKäsittele(QStringLiteral("Verolomakkeet"), QString::fromLatin1(t.osio62 ? "Verolomake62" : "Verolomake4"),
                           lomake, muistio, QStringLiteral("{Aseta}"));
        aseta(QStringLiteral("ParametriMemo"), muistio);
        // Cleared so that a date found after the check must come from the check.
        aseta(QStringLiteral("Muutospvm"), QVariant());

        ParametritJaVersiopäivitys(komennot, uusiVersio, ominaisuudet);
        const QString tallennettu = this->arvo(QStringLiteral("ParametriMemo")).toString();
        // Reads one key out of the saved memo. The store argument is changeable, as setting a key
        // writes to it, so a copy is passed; an absent key leaves the result empty.
        const auto avain = [&](const char* nimi) {
            QString a;
            QString varasto = tallennettu;
            ParametriKäsittele(QStringLiteral("Verolomakkeet"), QString::fromUtf8(nimi), a, varasto, QStringLiteral("{Arvo}"));
            return a;
        };
        EXPECT_EQ(avain("VälittömätVerot"), t.verot ? QStringLiteral("VL:390,396[Kreditviennit]") : QString());
        EXPECT_EQ(avain("Veronpalautus"), t.verot ? QStringLiteral("VL:390,396[Debetviennit]") : QString());
        EXPECT_EQ(avain("Tilikauden_aikana_jaettu_osinko"), t.osinko ? QStringLiteral("VL:642") : QString());
        // In these cases the dividend key is added whenever anything is, so it also tells when the
        // program's version and the change date are stamped; otherwise both stay as they were.
        EXPECT_EQ(avain("TalletettuVersiolla"), t.osinko ? Ohjelmaversio : QString::fromLatin1(t.tallennettu));
        EXPECT_EQ(this->arvo(QStringLiteral("Muutospvm")).isNull(), !t.osinko);
    }
}

// A table copied with select into has no indexes, and the repairs give it as many as Vienti has
// when they start from 1.12 or 1.09, but not from 1.13. The check run is made from 1.09 and not
// from 1.12.
TEST_F(Parametritietue, AlleVersion113EdellistenVuosienTaulutSaavatIndeksit)
{
    ASSERT_TRUE(Tietokanta->execute(QStringLiteral("select * into Vienti_2010 from Vienti")));
    ASSERT_TRUE(Tietokanta->table(QStringLiteral("Vienti_2010"))->indexes.isEmpty());
    ASSERT_TRUE(TietokantaJaTaulutAvaa());
    int tarkastusajot = 0;
    TarkastusajoKoukku = [&] { ++tarkastusajot; };
    const struct { const char* versio; int ajoja; bool indeksit; } tapaukset[] = {
        {"1.13", 0, false}, {"1.12", 0, true}, {"1.09", 1, true},
    };
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(t.versio);
        tarkastusajot = 0;
        ASSERT_TRUE(KorjauksetVersiostaAseta(QString::fromLatin1(t.versio)));
        TietokantaKorjauksetAvattaessa();
        EXPECT_EQ(tarkastusajot, t.ajoja);
        // The stored version is used up by the repairs, so a later opening finds nothing to
        // repeat.
        EXPECT_TRUE(KorjauksetVersiosta().isEmpty());
        EXPECT_EQ(Tietokanta->table(QStringLiteral("Vienti_2010"))->indexes.size(),
                  t.indeksit ? Tietokanta->table(QStringLiteral("Vienti"))->indexes.size() : 0);
        if (t.indeksit) {
            // The repaired copy is dropped and made anew without indexes for the next case; the
            // slots are emptied first and opened again after.
            TaulupaikatTyhjennä();
            ASSERT_TRUE(Tietokanta->execute(QStringLiteral("drop table Vienti_2010")));
            ASSERT_TRUE(Tietokanta->execute(QStringLiteral("select * into Vienti_2010 from Vienti")));
            ASSERT_TRUE(TietokantaJaTaulutAvaa());
        }
    }
    TarkastusajoKoukku = nullptr;
}

}  // namespace
}  // namespace zelvo
