// The parameter store: memo keys read and written, and the settings loaded.

#include "tietokanta_testikanta.h"

#include "database/parametrivarasto.h"
#include "database/taulut.h"
#include "database/taulut_kentat.h"
#include "database/taulut_tietueet.h"

#include <gtest/gtest.h>

namespace zelvo {
namespace {

using test::TietokantaTestikanta;

const QString Memo = QStringLiteral("Parametrimemo");

void AsetaValuutat(bool euro, bool mk)
{
    ASSERT_TRUE(TauluEnsimmäinen(ParametritNro));
    ASSERT_TRUE(TauluEditoi(ParametritNro));
    KenttäTalleta(ParametritNro, QStringLiteral("Euro_käytössä"), euro);
    KenttäTalleta(ParametritNro, QStringLiteral("Mk_käytössä"), mk);
    ASSERT_TRUE(TauluTalleta(ParametritNro));
}

// One key goes through its whole life: absent, written, read and removed. Group and key names
// match without regard to case, and a key of the same name in another group is not found.
TEST(Parametrivarasto, MemoKeysReadWrittenAndRemoved)
{
    TietokantaTestikanta kanta;
    ASSERT_TRUE(TauluEnsimmäinen(ParametritNro));
    EXPECT_EQ(ParametritMemoArvo(Memo, QStringLiteral("Tulostus"), QStringLiteral("YrityksenNimi")), QString());
    QString arvo = QStringLiteral("Oy [Ab]");
    ASSERT_TRUE(ParametritMemoAseta(Memo, QStringLiteral("Tulostus"), QStringLiteral("YrityksenNimi"), arvo));
    // Square brackets are stored as #1 and #2, and the argument itself comes back in that form.
    // Reading turns the codes back into brackets.
    EXPECT_EQ(arvo, QStringLiteral("Oy #1Ab#2"));
    EXPECT_EQ(ParametritMemoArvo(Memo, QStringLiteral("tulostus"), QStringLiteral("yrityksennimi")), QStringLiteral("Oy [Ab]"));
    EXPECT_EQ(ParametritMemoArvo(Memo, QStringLiteral("Muu"), QStringLiteral("YrityksenNimi")), QString());
    // Saving the parameters stamps nothing.
    EXPECT_EQ(KenttäLue(ParametritNro, QStringLiteral("Muutospvm")), QVariant(QString()));
    QString tyhjä;
    // Setting an empty value removes the key, and as it was the last one, the memo ends up wholly
    // empty with no group left behind.
    ASSERT_TRUE(ParametritMemoAseta(Memo, QStringLiteral("Tulostus"), QStringLiteral("YrityksenNimi"), tyhjä));
    EXPECT_EQ(KenttäLue(ParametritNro, QStringLiteral("ParametriMemo")), QVariant(QString()));
}

// The same handling for a memo field of another table. Unlike with the parameter record, saving
// here stamps Muutospvm. Field name and command match without regard to case, and an unknown
// command returns false, shows a message and leaves the value alone.
TEST(Parametrivarasto, MemoOfAnySlot)
{
    TietokantaTestikanta kanta;
    kanta.lisääRivi(QStringLiteral("Tilit"), {{QStringLiteral("Tilinro"), QStringLiteral("1910")}});
    ASSERT_TRUE(TauluEnsimmäinen(TilitNro));
    QString arvo = QStringLiteral("Kassa");
    ASSERT_TRUE(MemokenttäKäsittele(TilitNro, QStringLiteral("Parametrit"), QStringLiteral("Tili"),
                                    QStringLiteral("Nimi"), arvo, QStringLiteral("{Aseta}")));
    EXPECT_EQ(KenttäLue(TilitNro, QStringLiteral("Muutospvm")).typeId(), QMetaType::QDateTime);
    QString luettu;
    ASSERT_TRUE(MemokenttäKäsittele(TilitNro, QStringLiteral("parametrit"), QStringLiteral("Tili"),
                                    QStringLiteral("Nimi"), luettu, QStringLiteral("{arvo}")));
    EXPECT_EQ(luettu, QStringLiteral("Kassa"));
    QString muu = QStringLiteral("x");
    EXPECT_FALSE(MemokenttäKäsittele(TilitNro, QStringLiteral("Parametrit"), QStringLiteral("Tili"),
                                     QStringLiteral("Nimi"), muu, QStringLiteral("{Poista}")));
    ASSERT_EQ(kanta.ui.shown.size(), 1);
    EXPECT_EQ(kanta.ui.shown[0].text, QStringLiteral("Virheellinen memo-kentän käsittely:{Poista}"));
    EXPECT_EQ(muu, QStringLiteral("x"));
}

// The two bools go into the record; the numbers are what the globals must hold after the load: -1
// for true, 0 for false, and 7 where the load must not touch the value.
struct Valuutat {
    bool euro, mk;
    int16_t euroKäytössä, mkKäytössä, vainEuro;
};

TEST(Parametrivarasto, CurrencyRuleOfTheLoad)
{
    TietokantaTestikanta kanta;
    const Valuutat tapaukset[] = {{false, false, -1, 0, -1}, {false, true, 0, -1, 7}, {true, true, -1, -1, 7}};
    for (const Valuutat& t : tapaukset) {
        AsetaValuutat(t.euro, t.mk);
        // Neither 0 nor -1, so a value left alone can be told from one that was set. With both
        // currencies off, the load turns the euro on and marks it as the sole one.
        VainEuroKäytössä = 7;
        ParametritMuistiin();
        EXPECT_EQ(EuroKäytössä, t.euroKäytössä) << t.euro << t.mk;
        EXPECT_EQ(MkKäytössä, t.mkKäytössä) << t.euro << t.mk;
        EXPECT_EQ(VainEuroKäytössä, t.vainEuro) << t.euro << t.mk;
    }
    VainEuroKäytössä = 0;
}

// Settings come from two places in one record: keys of the memo and fields of their own. A key
// that was not written gives 0, a true field gives -1, and the hook must be called once by the
// load.
TEST(Parametrivarasto, SettingsFromFieldsAndMemo)
{
    TietokantaTestikanta kanta;
    int luettu = 0;
    ViimeinenTilitLueKoukku = [&] { ++luettu; };
    ASSERT_TRUE(TauluEnsimmäinen(ParametritNro));
    QString arvo = QStringLiteral("1");
    ASSERT_TRUE(ParametritMemoAseta(Memo, QStringLiteral("Opaste"), QStringLiteral("OhjeNäytäOhjerivi"), arvo));
    arvo = QStringLiteral("Ruotsi");
    ASSERT_TRUE(ParametritMemoAseta(Memo, QStringLiteral("Kielet"), QStringLiteral("ToisenKielenNimitys"), arvo));
    ASSERT_TRUE(TauluEditoi(ParametritNro));
    KenttäTalleta(ParametritNro, QStringLiteral("Perustilikartta"), 3);
    KenttäTalleta(ParametritNro, QStringLiteral("Varoitustekstit_käytössä"), true);
    ASSERT_TRUE(TauluTalleta(ParametritNro));
    ParametritMuistiin();
    // The hook holds a reference to the local counter, so it is removed before the test returns.
    ViimeinenTilitLueKoukku = nullptr;
    EXPECT_EQ(OhjeNäytäOhjerivi, 1);
    EXPECT_EQ(OhjeNäytäRtfOhje, 0);
    EXPECT_EQ(ToisenKielenNimitys, QStringLiteral("Ruotsi"));
    EXPECT_EQ(Perustilikartta, 3);
    EXPECT_EQ(VaroitustekstitKäytössä, -1);
    EXPECT_EQ(luettu, 1);
    EXPECT_TRUE(kanta.ui.shown.isEmpty());
}

}  // namespace
}  // namespace zelvo
