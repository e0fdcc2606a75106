// The parameters dialog's fill and save on the test company: every stored item both ways, the
// memo sections of other windows, removed keys, the version rule and a save that fails.

#include "Parametrikanta.h"

#include "database/avaus_palvelut.h"
#include "database/parametrivarasto.h"
#include "database/tietokanta.h"
#include "parameters/ParamForm.h"
#include "parameters/parametritaulu.h"
#include "platform/grid/DataGrid.h"
#include "platform/jet/Database.h"

#include <QMap>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace zelvo {
namespace {

using M = ParametriMuoto;
using test::Kirjoita;
using test::Parametrikanta;

// The first two sections belong to other windows and must pass through a save unchanged.
// Kuntanumero is shown in field 34, and the version 14d keeps the opening from putting statements
// book defaults.
const QString MuidenIkkunoidenMemo = QStringLiteral(
    "{Kirjausruutu=[Leveys=\"9000\"]}{Verolomakkeet2011=[Kohta=\"1\"]}{YrityksenTiedot=[Kuntanumero=\"091\"]}"
    "{Parametrit=[TalletettuVersiolla=\"14d\"]}");

// What the test types into a text row, and expects to see back.
QString Syöte(const ParametriRivi& r)
{
    // The dates cannot be arbitrary, since Ok checks them: 7 and 8 form the year 2026, and 31 and
    // 32 the year that follows it without a gap.
    switch (r.indeksi) {
    case 7: return QStringLiteral("010126");
    case 8: return QStringLiteral("311226");
    case 27: return QStringLiteral("150626");
    case 31: return QStringLiteral("010127");  // the next year starts the day after this one ends
    case 32: return QStringLiteral("311227");
    default: break;
    }
    if (r.muoto == M::Kokonaisluku)
        return QStringLiteral("12");
    if (r.muoto == M::Luku)
        return QStringLiteral("250");
    // The row's number makes the text different for each index, A0 or A34 for example, so a value
    // stored under another row's key would be noticed.
    return QStringLiteral("A%1").arg(r.indeksi);
}

// Returns the first chosen option of a control array, or -1 when none is chosen. UBound is the
// last index, so the loop includes it.
int ValittuIndeksi(ParamForm& f, const QString& nimi)
{
    for (int i = 0; i <= f.UBound(nimi); ++i)
        if (f.c(nimi, i).Value() != 0)
            return i;
    return -1;
}

bool OnVaihtoehto(M muoto)
{
    return muoto == M::Vaihtoehto || muoto == M::TilinronPituus || muoto == M::Valuutta || muoto == M::Omapääomatyyppi;
}

// These forms are all set with a tick box and read back as 1, though the memo writes flags in
// different ways: "1", " 1" or "-1".
bool OnValinta(M muoto)
{
    return muoto == M::Totuus || muoto == M::Lippu || muoto == M::LippuEtumerkillä || muoto == M::LippuMiinus
           || muoto == M::PvmJaKlo;
}

TEST(ParamTiedot, EveryItemIsStoredInItsFormAndShownBack)
{
    Parametrikanta kanta;
    kanta.sql(QStringLiteral("Update Parametrit set Parametrimemo='%1'").arg(MuidenIkkunoidenMemo));
    kanta.talleta([](ParamForm& f) {
        // The loop follows the program's own table of rows, so a row added there is also typed and
        // checked here. A new form needs a branch unless it is plain text.
        for (const ParametriRivi& r : ParametriRivit()) {
            if (OnValinta(r.muoto)) {
                f.c(r.kontrolli, r.indeksi).setValue(1);
                // This row covers two boxes: its own, 18, and 19 beside it. Both ticked are stored
                // as 2.
                if (r.muoto == M::PvmJaKlo)
                    f.ValintaCheck(19).setValue(1);
            } else if (OnVaihtoehto(r.muoto)) {
                // Index 1 is chosen in each option group, which is why an account number length of
                // 5 and the currency 1 are expected below.
                f.c(r.kontrolli, 1).setValue(1);
            } else if (r.muoto == M::ViimeisetTilit) {
                // The spaces must be gone when the value is stored. Only two of the last accounts
                // are given, so the remaining parts stay empty in 1999/2999////.
                Kirjoita(f, 14, QStringLiteral(" 1999 "));
                Kirjoita(f, 15, QStringLiteral("2999"));
            } else if (r.muoto == M::Määritystiedosto) {
                // The test adds an item of its own to the end of the list and selects it, so it
                // does not depend on which definition files exist.
                ui::Control& combo = f.c(r.kontrolli, r.indeksi);
                combo.AddItem(QStringLiteral("Oma %1.mää").arg(r.indeksi));
                combo.setListIndex(combo.ListCount() - 1);
            } else if (r.muoto == M::AlvMääritykset) {
                // The comma separates the columns in the stored text, so the decimal comma of 25,5
                // has to become a point: 25.5,2939. A tab ends each row, and the empty third
                // column is not written.
                f.AlvMääritysTaulukko = {{QStringLiteral("25,5"), QStringLiteral("2939"), QString()},
                                         {QStringLiteral("14"), QStringLiteral("1763"), QString()}};
                // The rows were put straight into the array, so the grid has to be told to read
                // them again.
                f.AlvMääritysGrid().ReBind();
            } else {
                const QString syöte = Syöte(r);
                // Trimmed rows are typed with spaces around them, while Syöte gives the text
                // without them, which is what must come back.
                Kirjoita(f, r.indeksi, r.muoto == M::Trimmattu ? QStringLiteral("  ") + syöte + QStringLiteral(" ") : syöte);
            }
        }
    });
    EXPECT_FALSE(ParamIkkuna().isLoaded());  // saved and closed
    EXPECT_TRUE(kanta.viestit().isEmpty());

    // Fields in their types, memo keys in their written forms, other windows' sections unchanged.
    EXPECT_EQ(kanta.kenttä(QStringLiteral("Yrityksen_nimi")).toString(), QStringLiteral("A0"));
    EXPECT_EQ(kanta.kenttä(QStringLiteral("Tilikauden_loppupvm")).toDate(), QDate(2026, 12, 31));
    EXPECT_EQ(kanta.kenttä(QStringLiteral("Tilinron_pituus")).toInt(), 5);
    EXPECT_EQ(kanta.kenttä(QStringLiteral("Käsittelyvaluutta")).toInt(), 1);
    EXPECT_EQ(kanta.kenttä(QStringLiteral("Tositenron_max_des_arvo")).toInt(), 12);
    EXPECT_EQ(kanta.kenttä(QStringLiteral("Alv_määritykset")).toString(), QStringLiteral("25.5,2939\t14,1763\t"));
    const QString memo = kanta.memo();
    // Each piece is a key in its exact written form, including the leading space in " 1".
    // Kuntanumero has changed from 091 to A34, while the first two sections are as they were.
    for (const char* osa : {"{Kirjausruutu=[Leveys=\"9000\"]}", "{Verolomakkeet2011=[Kohta=\"1\"]}",
                            "[Tekstimuotoilut_käytössä=\"1\"]", "[EiNäppäinstatuksenTarkastusta=\" 1\"]",
                            "[OhjeNäytäOhjerivi=\"-1\"]", "[ViimeinenTilit=\"1999/2999////\"]",
                            "[TulostuksiinKuluvaPäiväJaKlo=\"2\"]", "[Omapääomatyyppi=\"-1\"]", "[Kuntanumero=\"A34\"]",
                            "[TyviAineistonTiedosto=\"A37\"]", "[Tuloslaskelman_määritystiedosto=\"Oma 0.mää\"]",
                            "[MaksettavaTyönanatajanSosiaaliturvamaksu=\"A63\"]"})
        EXPECT_TRUE(memo.contains(QString::fromUtf8(osa))) << osa << "\n" << memo.toStdString();
    // The save replaces the stored 14d with the running program's version.
    EXPECT_TRUE(memo.contains(QStringLiteral("[TalletettuVersiolla=\"%1\"]").arg(Ohjelmaversio)));
    // The running program took the new settings.
    EXPECT_EQ(EiNäppäinstatuksenTarkastusta, 1);
    EXPECT_EQ(OhjeNäytäOhjerivi, -1);
    EXPECT_EQ(TulostuksiinKuluvaPäiväJaKlo, 2);
    EXPECT_EQ(ToisenKielenNimitys, QStringLiteral("A29"));

    kanta.avaa([](ParamForm& f) {
        for (const ParametriRivi& r : ParametriRivit()) {
            const std::string rivi = (r.kontrolli + QString::number(r.indeksi)).toStdString();
            if (OnValinta(r.muoto)) {
                EXPECT_EQ(f.c(r.kontrolli, r.indeksi).Value(), 1) << rivi;
            } else if (OnVaihtoehto(r.muoto)) {
                EXPECT_EQ(ValittuIndeksi(f, r.kontrolli), 1) << rivi;
            } else if (r.muoto == M::Teksti || r.muoto == M::Trimmattu || r.muoto == M::Pvm || r.muoto == M::Luku
                       || r.muoto == M::Kokonaisluku) {
                EXPECT_EQ(f.Syöttökenttä(r.indeksi).Text(), Syöte(r)) << rivi;
            }
        }
        EXPECT_EQ(f.ValintaCheck(19).Value(), 1);
        EXPECT_EQ(f.Syöttökenttä(14).Text(), QStringLiteral("1999"));
        EXPECT_TRUE(f.Syöttökenttä(16).Text().isEmpty());
        // The size is asserted first because the next lines index into the rows; a failure leaves
        // the lambda before they run.
        ASSERT_EQ(f.AlvMääritysTaulukko.size(), 2u);
        EXPECT_EQ(f.AlvMääritysTaulukko[0][0], QStringLiteral("25.5"));
        EXPECT_EQ(f.AlvMääritysGrid().cellText(0, 0), QStringLiteral("25.5"));
        // Filling the dialog sets the same controls as the user does, but must not leave Ok
        // enabled as if something had been edited.
        EXPECT_FALSE(f.c(QStringLiteral("Ok")).Enabled());
    });
}

TEST(ParamTiedot, EmptiedTextKeyIsRemovedWithItsLastSection)
{
    Parametrikanta kanta;
    kanta.sql(QStringLiteral("Update Parametrit set Parametrimemo='%1'").arg(MuidenIkkunoidenMemo));
    kanta.talleta([](ParamForm& f) {
        EXPECT_EQ(f.Syöttökenttä(34).Text(), QStringLiteral("091"));
        // Kuntanumero is the only key in its section, so emptying the field must remove the key
        // and, with it, the whole YrityksenTiedot section.
        Kirjoita(f, 34, QString());
    });
    EXPECT_FALSE(kanta.memo().contains(QStringLiteral("YrityksenTiedot")));
    EXPECT_TRUE(kanta.memo().contains(QStringLiteral("{Kirjausruutu=[Leveys=\"9000\"]}")));
}

TEST(ParamTiedot, LastAccountsOfTwoPartsAndTrailingVatTextWithoutTab)
{
    Parametrikanta kanta;
    // A VAT row counts only when a tab ends it. The trailing 10 has none, so two rows are loaded
    // and the save writes the text back without it.
    kanta.sql(QStringLiteral("Update Parametrit set Alv_määritykset='24,2939\t14,1763\t10', "
                             "Parametrimemo='{Parametrit=[ViimeinenTilit=\"1999/2999\"]}'"));
    kanta.talleta([](ParamForm& f) {
        EXPECT_EQ(f.AlvMääritysTaulukko.size(), 2u);
        EXPECT_EQ(f.Syöttökenttä(15).Text(), QStringLiteral("2999"));
        EXPECT_TRUE(f.Syöttökenttä(16).Text().isEmpty());
        // Ok is disabled until something changes, so an unrelated field is edited to make the save
        // possible.
        Kirjoita(f, 0, QStringLiteral("Oy Testi"));
    });
    EXPECT_EQ(kanta.kenttä(QStringLiteral("Alv_määritykset")).toString(), QStringLiteral("24,2939\t14,1763\t"));
    // The stored value had only two parts; the save writes it with all its separators, so the
    // missing parts become empty ones.
    EXPECT_TRUE(kanta.memo().contains(QStringLiteral("[ViimeinenTilit=\"1999/2999////\"]")));
}

TEST(ParamTiedot, VersionRulePutsStatementsBookDefaultsForOldVersionsOnly)
{
    // The limit lies between 8.0h and 8.0i, and a missing version counts as old. 14d shows that
    // the number is compared as a number: as text it would sort before 8.0i and get the defaults.
    const std::pair<const char*, bool> tapaukset[] = {{"", true}, {"8.0h", true}, {"8.0i", false}, {"9.0a", false}, {"14d", false}};
    for (const auto& [versio, oletukset] : tapaukset) {
        Parametrikanta kanta;
        kanta.sql(QStringLiteral("Update Parametrit set Parametrimemo='{Parametrit=[TalletettuVersiolla=\"%1\"]}'")
                      .arg(QString::fromUtf8(versio)));
        bool merkintä = false;
        // Both signs of the defaults are needed, the tick in box 26 and a text in field 48. The
        // result is taken out of the lambda because the dialog is gone when it is checked.
        kanta.avaa([&](ParamForm& f) { merkintä = f.ValintaCheck(26).Value() != 0 && !f.Syöttökenttä(48).Text().isEmpty(); });
        const QStringList viestit = kanta.viestit();
        const bool ilmoitettu = !viestit.isEmpty() && viestit.first().contains(QStringLiteral("lisätty tasekirjan tulostus"));
        EXPECT_EQ(ilmoitettu, oletukset) << versio;
        EXPECT_EQ(merkintä, oletukset) << versio;
    }
}

TEST(ParamTiedot, DefinitionFileNotInTheListSelectsNothingAndEiRemovesTheKey)
{
    Parametrikanta kanta;
    kanta.sql(QStringLiteral("Update Parametrit set Parametrimemo="
                             "'{Parametrit=[TalletettuVersiolla=\"14d\"]}{Tasekirja=[Tuloslaskelman_määritystiedosto=\"Vanha.mää\"]}'"));
    kanta.talleta([](ParamForm& f) {
        ui::Control& combo = f.c(QStringLiteral("ValintalistaCombo"), 0);
        // The list is replaced with known items that do not include the stored Vanha.mää, and the
        // dialog is then filled again from the record.
        combo.Clear();
        combo.AddItem(QStringLiteral("ei"));
        combo.AddItem(QStringLiteral("Uusi.mää"));
        f.ParamTiedotRuutuun();
        // A stored name that is not in the list selects nothing, rather than the first item or a
        // wrong one.
        EXPECT_EQ(combo.ListIndex(), -1);
        // Item 0 is "ei", which means no definition file: the save removes the key instead of
        // storing the word.
        combo.setListIndex(0);
    });
    EXPECT_FALSE(kanta.memo().contains(QStringLiteral("Tuloslaskelman_määritystiedosto")));
}

TEST(ParamTiedot, PreviousYearClosingDateIsProposedFromTheTableSuffix)
{
    Parametrikanta kanta;
    // The table suffix is a date as yyyymmdd, so 20101231 is proposed in field 43 as 311210.
    kanta.sql(QStringLiteral("Update Parametrit set Ed_Vuoden_Tietojen_taulu='20101231'"));
    kanta.avaa([](ParamForm& f) { EXPECT_EQ(f.Syöttökenttä(43).Text(), QStringLiteral("311210")); });
    // Once the memo holds a start date for the previous year, the closing date is no longer
    // proposed from the suffix and the field stays empty.
    kanta.sql(QStringLiteral("Update Parametrit set Parametrimemo='{EdellinenVuosi=[EdellisenTilikaudenAlkupvm=\"010110\"]}'"));
    kanta.avaa([](ParamForm& f) { EXPECT_TRUE(f.Syöttökenttä(43).Text().isEmpty()); });
}

TEST(ParamTiedot, FailedUpdateKeepsTheStoredRecordAndTheDialogWithItsEdits)
{
    Parametrikanta kanta;
    kanta.sql(QStringLiteral("Update Parametrit set Yrityksen_nimi='Vanha', Parametrimemo='%1'").arg(MuidenIkkunoidenMemo));
    // The trigger makes SQLite abort each update of Parametrit, so it can be created only after
    // the update above that sets up the record.
    ASSERT_EQ(sqlite3_exec(Tietokanta->handle(),
                           "CREATE TRIGGER Lukitus BEFORE UPDATE ON Parametrit BEGIN SELECT RAISE(ABORT, 'lukittu'); END",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    // The running program's setting is kept for comparison: it may change only after the record
    // has been stored, so a failed save must leave it as it was.
    const int16_t ennen = EiNäppäinstatuksenTarkastusta;
    kanta.avaa([&](ParamForm& f) {
        Kirjoita(f, 0, QStringLiteral("Uusi"));
        f.ParamCheck(8).setValue(1);
        f.c(QStringLiteral("Ok")).Click();
        // The failure must not lose the user's work: the dialog stays open with the typed name,
        // and Ok is enabled for another try.
        EXPECT_TRUE(f.isLoaded());
        EXPECT_TRUE(f.c(QStringLiteral("Ok")).Enabled());
        EXPECT_EQ(f.Syöttökenttä(0).Text(), QStringLiteral("Uusi"));
        f.c(QStringLiteral("Ok")).setEnabled(false);  // the test closes it without the question
    });
    EXPECT_TRUE(kanta.viestit().join(u' ').contains(QStringLiteral("Parametritietoja ei voitu tallettaa")));
    EXPECT_EQ(EiNäppäinstatuksenTarkastusta, ennen);
    ASSERT_EQ(sqlite3_exec(Tietokanta->handle(), "DROP TRIGGER Lukitus", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_EQ(kanta.kenttä(QStringLiteral("Yrityksen_nimi")).toString(), QStringLiteral("Vanha"));
    // The whole memo is compared, so even the version stamp must still be 14d after the failed
    // save.
    EXPECT_EQ(kanta.memo(), MuidenIkkunoidenMemo);
}

}  // namespace
}  // namespace zelvo
