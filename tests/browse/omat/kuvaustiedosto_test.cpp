// The description file of user-defined forms: comments, literal and evaluated values, the module
// prefix line and the module blocks with their messages.

#include "ScriptedUiServices.h"
#include "browse/omat/kuvaustiedosto.h"
#include "browse/omat/ohjelmointikieli.h"

#include <gtest/gtest.h>

namespace zelvo::test {

namespace {

class KuvaustiedostoTest : public ::testing::Test {
protected:
    // The module table is global, so modules stored by an earlier test would otherwise show up in
    // modulit().
    void SetUp() override { OhjelmaModulitTyhjennä(); }

    // The key lines read, as "key|value".
    QStringList lue(const QString& teksti, Kuvausarvo tapa = Kuvausarvo::Sellaisenaan)
    {
        QStringList rivit;
        // Each call uses the same file name, so a second call replaces the modules that the first
        // one stored. The callback fills a local list by reference and must therefore run before
        // KuvausLue returns.
        KuvausLue(teksti, QStringLiteral("oma.flm"), tapa,
                  [&](const Kuvausrivi& r) { rivit.append(r.avain + u'|' + r.arvo); });
        return rivit;
    }
    QStringList modulit() const
    {
        QStringList tekstit;
        for (const OhjelmaModuli& m : OhjelmaModulit())
            tekstit.append(m.teksti);
        return tekstit;
    }

    ScriptedUiServices ui;
};

TEST_F(KuvaustiedostoTest, ArvotKommentitJaAvaimet)
{
    struct Tapaus {
        const char* rivi;
        const char* sellaisenaan;
        const char* trimmattuna;
    };
    // Each row expects the same text in both modes. An unquoted value is evaluated, so 1+2 gives
    // 3, while a quoted one stays as written even when the closing quote is missing. A line
    // without "=" becomes a lower-case key with an empty value.
    const Tapaus tapaukset[] = {
        {"formi=\"Laskut\"", "formi|Laskut", "formi|Laskut"},
        {"FORMI =\"Laskut\"\"\" ' kommentti", "formi|Laskut", "formi|Laskut"},
        {"kenttä=\"Nimi;Otsikko=Asiakkaan 'oma' nimi\" ' kommentti 'x'", "kenttä|Nimi;Otsikko=Asiakkaan 'oma' nimi",
         "kenttä|Nimi;Otsikko=Asiakkaan 'oma' nimi"},
        {"sql=1+2 ' laskettu", "sql|3", "sql|3"},
        {"sql=\"1+2", "sql|1+2", "sql|1+2"},
        // A blank before the quote sends the quoted text to the evaluator unless the value is trimmed.
        {"sql= \"1+2\"", "sql|1+2", "sql|1+2"},
        {"Pelkkä avain", "pelkkä avain|", "pelkkä avain|"},
        // Literal texts keep their letters, brackets, braces, "=" and inner quotes whole.
        {"formi=\"Äijä [x] {y} = z\"", "formi|Äijä [x] {y} = z", "formi|Äijä [x] {y} = z"},
        {"kenttä=\"Nimi;Otsikko=Ö \"lainaus\" {a}\"", "kenttä|Nimi;Otsikko=Ö \"lainaus\" {a}",
         "kenttä|Nimi;Otsikko=Ö \"lainaus\" {a}"},
        {"tekstikenttä=\"Selite;Arvo=[Ä'n] = {x}\" ' kommentti", "tekstikenttä|Selite;Arvo=[Ä'n] = {x}",
         "tekstikenttä|Selite;Arvo=[Ä'n] = {x}"},
    };
    for (const Tapaus& t : tapaukset) {
        EXPECT_EQ(lue(QString::fromUtf8(t.rivi)), QStringList{QString::fromUtf8(t.sellaisenaan)}) << t.rivi;
        EXPECT_EQ(lue(QString::fromUtf8(t.rivi), Kuvausarvo::Trimmattuna), QStringList{QString::fromUtf8(t.trimmattuna)})
            << t.rivi;
    }
}

TEST_F(KuvaustiedostoTest, ModulitTallentuvatEtuliitteenJaNimenAlle)
{
    // Alku comes before the first formi line and is stored without a prefix, whereas Laske follows
    // formi="Laskut" and becomes LaskutLaske. Kesken has no end line, so it is dropped without a
    // message.
    const QStringList rivit = lue(QStringLiteral(
        "moduli Alku\r\n viesti 0 \r\nmoduli loppu\r\n"
        "Formi=\"Laskut\"\r\n"
        "komentonappula=\"Laske;KomentoSuorita=Laske\"\r\n"
        "Moduli Laske\r\n\r\n  sijoita a = 1 ' kommentti\r\nformi=\"ei avain\"\r\nMODULI LOPPU\r\n"
        "formi=\"Muu\"\r\nFormi =\"Ei etuliite\"\r\n"
        "moduli Kesken\r\nviesti 1"));
    EXPECT_EQ(rivit, (QStringList{QStringLiteral("formi|Laskut"), QStringLiteral("komentonappula|Laske;KomentoSuorita=Laske"),
                                  QStringLiteral("formi|Muu"), QStringLiteral("formi|Ei etuliite")}));
    // Stored lines end in a bare CR, blank lines are gone and indentation is stripped. The blank
    // before a cut comment remains, as in "sijoita a = 1 ". A formi line inside a module is module
    // text, which is why "ei avain" is missing from the key lines above.
    EXPECT_EQ(modulit(), (QStringList{QStringLiteral("Alku\rviesti 0\r"),
                                      QStringLiteral("LaskutLaske\rsijoita a = 1 \rformi=\"ei avain\"\r")}));
    EXPECT_TRUE(ui.shown.isEmpty());
}

TEST_F(KuvaustiedostoTest, ModulirakenteenVirheetIlmoitetaanJaLukuJatkuu)
{
    // The first line closes a module that was never opened. "moduli Toka" then comes while Eka is
    // still open: the line is reported and skipped, but "viesti 2" after it joins Eka, and the
    // final end line closes Eka.
    const QStringList rivit = lue(QStringLiteral(
        "moduli loppu\r\nformi=\"A\"\r\nmoduli Eka\r\nviesti 1\r\nmoduli Toka\r\nviesti 2\r\nmoduli loppu"));
    EXPECT_EQ(rivit, QStringList{QStringLiteral("formi|A")});
    EXPECT_EQ(modulit(), QStringList{QStringLiteral("Eka\rviesti 1\rviesti 2\r")});
    ASSERT_EQ(ui.shown.size(), 2);
    EXPECT_EQ(ui.shown[0].text, QStringLiteral("Modulin loppumerkki ilman modulin määritystä"));
    EXPECT_EQ(ui.shown[1].text, QStringLiteral("Moduli ei voi sisältää toista modulia"));

    // Read again, the file's modules replace the earlier ones.
    lue(QStringLiteral("moduli Eka\r\nviesti 3\r\nmoduli loppu"));
    EXPECT_EQ(modulit(), QStringList{QStringLiteral("Eka\rviesti 3\r")});
}

}  // namespace

}  // namespace zelvo::test
