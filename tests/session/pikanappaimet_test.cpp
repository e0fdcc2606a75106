/*
 * Checks which window PikavalintaSuorita opens for a key code. The choice also depends on the
 * global ViimeisinVaihtotila, so a test sets it before the call and returns it to 0 afterwards.
 * Openers registered in Yrityskanta record the window's name and arguments in avatut, which the
 * tests then read.
 */
#include "sovellustoiminto_kanta.h"

#include "session/pikanappaimet.h"
#include "forms/ruutunappain.h"

#include <gtest/gtest.h>

namespace zelvo {
namespace {

using test::Yrityskanta;

TEST(Pikanappaimet, ShortcutTable)
{
    Yrityskanta kanta;
    const QStringList ikkunat = {QStringLiteral("KirjausForm.KirjausAloita"), QStringLiteral("ParamForm.FormAloitus"),
                                 QStringLiteral("TkTulostus"),                QStringLiteral("Tositepohjat.Aloitus"),
                                 QStringLiteral("SqlKysely.FormAloita"),      QStringLiteral("PäiväkirjanSelaus.Aloitus"),
                                 QStringLiteral("TiliForm.FormAloitus"),      QStringLiteral("TilienValinta.Aloitus"),
                                 QStringLiteral("frmMDIParent")};
    // The openers must be in place before the first shortcut, since the openings are read from
    // their records.
    for (const QString& ikkuna : ikkunat)
        kanta.tallennaAvaaja(ikkuna);
    struct Tapaus {
        int16_t koodi;
        int16_t vaihtotila;
        QString avattu;  // empty: nothing opens
        QStringList argumentit;
    };
    // One code can lead to different windows: 16 opens three of them with the states 7, 3 and 2
    // and nothing with 6, while 11 opens the same window with 2 and 6.
    const QList<Tapaus> tapaukset = {
        {11, 2, QStringLiteral("KirjausForm.KirjausAloita"), {}},
        {11, 6, QStringLiteral("KirjausForm.KirjausAloita"), {}},
        {16, 7, QStringLiteral("ParamForm.FormAloitus"), {}},
        {16, 3, QStringLiteral("TkTulostus"), {QStringLiteral("Päiväkirja.lis")}},
        {16, 2, QStringLiteral("Tositepohjat.Aloitus"), {QStringLiteral("0")}},
        {16, 6, QString(), {}},
        {17, 2, QStringLiteral("SqlKysely.FormAloita"), {QString()}},
        {19, 2, QStringLiteral("PäiväkirjanSelaus.Aloitus"), {}},
        {20, 2, QStringLiteral("TiliForm.FormAloitus"), {}},
        {20, 3, QStringLiteral("TilienValinta.Aloitus"), {}},
        {24, 2, QStringLiteral("frmMDIParent"), {}},
        {5, 2, QString(), {}},
    };
    for (const Tapaus& tapaus : tapaukset) {
        kanta.avatut.clear();
        ViimeisinVaihtotila = tapaus.vaihtotila;
        // The code is passed as a variable that the call can change, so a copy is used and must
        // come back unchanged.
        int16_t koodi = tapaus.koodi;
        PikavalintaSuorita(koodi);
        EXPECT_EQ(koodi, tapaus.koodi);
        if (tapaus.avattu.isEmpty()) {
            EXPECT_TRUE(kanta.avatut.isEmpty()) << tapaus.koodi << " " << tapaus.vaihtotila;
            continue;
        }
        ASSERT_EQ(kanta.avatut.size(), 1) << tapaus.koodi << " " << tapaus.vaihtotila;
        EXPECT_EQ(kanta.avatut[0].nimi, tapaus.avattu);
        // The comparison tells one empty argument, as SqlKysely.FormAloita gets, from no arguments
        // at all.
        EXPECT_EQ(kanta.avatut[0].argumentit, tapaus.argumentit);
    }
    ViimeisinVaihtotila = 0;
}

TEST(Pikanappaimet, RefusalsAndTheParagraphKey)
{
    Yrityskanta kanta;
    kanta.tallennaAvaaja(QStringLiteral("frmMDIParent"));
    // Code 24 with state 2 opens frmMDIParent in the table above; while this flag is -1 it gives a
    // message instead.
    ParametriruutuAuki = -1;
    ViimeisinVaihtotila = 2;
    int16_t x = 24;
    PikavalintaSuorita(x);
    EXPECT_TRUE(kanta.avatut.isEmpty());
    EXPECT_EQ(kanta.ui.lastText(), QStringLiteral("Teksturia ei voi käynnistää parametriruudusta."));
    ParametriruutuAuki = 0;
    // The paragraph key is the one code here that comes back changed, as 0.
    int16_t pykälä = 167;
    PikavalintaSuorita(pykälä);
    EXPECT_EQ(pykälä, 0);
    ViimeisinVaihtotila = 0;
}

TEST(Pikanappaimet, NothingWithoutADatabase)
{
    // Without a database the paragraph key also keeps its code, 167.
    Yrityskanta kanta(false);
    kanta.tallennaAvaaja(QStringLiteral("KirjausForm.KirjausAloita"));
    int16_t k = 11;
    PikavalintaSuorita(k);
    int16_t pykälä = 167;
    PikavalintaSuorita(pykälä);
    EXPECT_TRUE(kanta.avatut.isEmpty());
    EXPECT_EQ(pykälä, 167);
}

}  // namespace
}  // namespace zelvo
