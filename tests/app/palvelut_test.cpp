// The program's own start-up on a fixture company: every connection point of the form framework
// is installed, and the company's settings reach the windows, the menus and the print headers.

#include "aloitus_kehys.h"

#include "app/aloitus.h"
#include "app/palvelut.h"
#include "core/huomautus.h"
#include "core/kaynnistys.h"
#include "core/pvmkentat.h"
#include "database/selaus.h"
#include "database/taulut.h"
#include "forms/kenttakuvaus.h"
#include "forms/kontrollitaulukko.h"
#include "forms/kytketytkentat.h"
#include "forms/nappaimet.h"
#include "forms/popupvalikko.h"
#include "forms/runkoyhteydet.h"
#include "forms/selausnappaimet.h"
#include "forms/sidonta.h"
#include "platform/ui/FormEventHooks.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/KehysTila.h"
#include "printing/tulostustyo.h"

#include <QApplication>
#include <QMouseEvent>

namespace zelvo::test {
namespace {

// A window of the program as any feature window: a field, and a right-click command of its own.
class TiliIkkuna : public ui::Form {
public:
    explicit TiliIkkuna(const QString& nimi = QStringLiteral("TiliIkkuna")) : Form(nimi) {}

protected:
    void build() override
    {
        setCaption(QStringLiteral("Tilit"));
        addControl(ui::ControlKind::TextBox, QStringLiteral("Tilinro")).Move(150, 150, 1500, 300);
        addControl(ui::ControlKind::Label, QStringLiteral("Huomautusteksti")).Move(150, 600, 3000, 255);
    }
};

class Käynnistys : public Ohjelmakansio {
protected:
    void SetUp() override
    {
        Ohjelmakansio::SetUp();
        yritysLuo(QStringLiteral("Zelvo.mdb"), QStringLiteral("Testi Oy"),
                  {{QStringLiteral("ParFormFontSizemuutos"), 0},
                   {QStringLiteral("ParPäivRuudutAutom"), false},
                   {QStringLiteral("ParametriMemo"), QStringLiteral("{Näppäimistö=[ForminOtsikkoonYrityksenNimi=\"-1\"]}")}});
        // The program's entry, as main() runs it.
        PalvelutAsenna();
        Main();
        // The first events after the start-up: the splash gone, the main window activated.
        QApplication::processEvents();
        ASSERT_FALSE(päättyi());
        ASSERT_TRUE(TietokantaOnAuki());
    }
    void TearDown() override
    {
        // The windows go as the program's own end unloads them, without the user's quit.
        for (ui::Form* lomake : ikkunat_)
            lomake->Unload();
        if (ui::Form* pää = ui::forms().loadedForm(PääikkunaNimi))
            pää->Unload(ui::UnloadMode::FromCode);
        ForminOtsikkoonYrityksenNimi = 0;
        Ohjelmakansio::TearDown();
    }
    TiliIkkuna& ikkuna(const QString& nimi)
    {
        auto& lomake = ui::forms().create<TiliIkkuna>(nimi);
        lomake.Load();
        ikkunat_ << &lomake;
        return lomake;
    }

private:
    QList<ui::Form*> ikkunat_;
};

TEST_F(Käynnistys, EveryConnectionPointOfTheFrameworkIsInstalled)
{
    const RunkoKoukut& k = runkoKoukut();
    const std::pair<const char*, bool> kohdat[] = {
        {"pikavalinta", bool(k.pikavalinta)}, {"opaste", bool(k.opaste)}, {"ohjetietoPois", bool(k.ohjetietoPois)},
        {"infoPois", bool(k.infoPois)}, {"kenttäOhje", bool(k.kenttäOhje)}, {"tekstinSyöttö", bool(k.tekstinSyöttö)},
        {"ikkunaTulosta", bool(k.ikkunaTulosta)}, {"tekstiEsikatseluun", bool(k.tekstiEsikatseluun)},
        {"onkoTaulukko", bool(k.onkoTaulukko)}, {"taulukkoEsikatseluun", bool(k.taulukkoEsikatseluun)},
        {"taulukkoXmlTiedostoon", bool(k.taulukkoXmlTiedostoon)}, {"PikaselausKoukku", bool(PikaselausKoukku)},
        {"PnroHaeKoukku", bool(PnroHaeKoukku)}, {"CapsLockLue", bool(CapsLockLue)}, {"CapsLockAseta", bool(CapsLockAseta)},
        {"KenttäTarkistaKoukku", bool(KenttäTarkistaKoukku)}, {"ParametritKenttäKoukku", bool(ParametritKenttäKoukku)},
        {"FormSuljeKoukku", bool(FormSuljeKoukku)}, {"KytketytKentätPoistaFormilta", bool(KytketytKentätPoistaFormilta)},
        {"load", bool(ui::formEventHooks().load)}, {"mouseDown", bool(ui::formEventHooks().mouseDown)}};
    for (const auto& [nimi, asennettu] : kohdat)
        EXPECT_TRUE(asennettu) << nimi;
}

TEST_F(Käynnistys, TheCompanyReachesCaptionsAndPrintHeadersAndItsSettingsAreHonoured)
{
    TiliIkkuna& lomake = ikkuna(QStringLiteral("TiliIkkuna"));
    EXPECT_EQ(lomake.Caption(), QStringLiteral("Testi Oy: Tilit"));
    EXPECT_EQ(FormTaulukko(lomake).AlkuLeveys, 0) << "ParFormFontSizemuutos 0 records no layout";

    int16_t rivit = 0;
    EXPECT_TRUE(VsPrinterSivunOtsikko(QStringLiteral("Päiväkirja"), QString(), rivit).contains(QStringLiteral("Testi Oy")));

    // Without automatic copying a value goes to another window only when confirmed.
    TiliIkkuna& toinen = ikkuna(QStringLiteral("ToinenIkkuna"));
    KytketytKentätRekisteröi(&toinen, 0, QStringLiteral("Tilit"), QStringLiteral("Tilinro"), toinen.control(QStringLiteral("Tilinro")));
    QString arvo = QStringLiteral("1910");
    KytketytKentätPäivitä(&lomake, QStringLiteral("Tilit"), QStringLiteral("Tilinro"), arvo);
    EXPECT_EQ(toinen.control(QStringLiteral("Tilinro"))->Text(), QString());
    KytketytKentätPäivitä(&lomake, QStringLiteral("Tilit"), QStringLiteral("Tilinro"), arvo, QStringLiteral("{Paluu=[Ok=\"-1\"]}"));
    EXPECT_EQ(toinen.control(QStringLiteral("Tilinro"))->Text(), QStringLiteral("1910"));
}

TEST_F(Käynnistys, RightClickShowsTheMenuWhileTheCompanyIsOpen)
{
    TiliIkkuna& lomake = ikkuna(QStringLiteral("TiliIkkuna"));
    PopupKomentolista = QStringLiteral("Poista tili");
    QWidget* kenttä = lomake.control(QStringLiteral("Tilinro"))->widget();
    const QPointF kohta(5, 5);
    QMouseEvent painallus(QEvent::MouseButtonPress, kohta, kenttä->mapToGlobal(kohta), Qt::RightButton, Qt::RightButton,
                          Qt::NoModifier);
    QCoreApplication::sendEvent(kenttä, &painallus);
    ASSERT_FALSE(ui.popupMenusShown.isEmpty());
    EXPECT_TRUE(ui.popupMenusShown.last().contains(QStringLiteral("Poista tili")));
}

TEST_F(Käynnistys, FieldDescriptionsComeFromTheCompanyTablesAndCapsLockFromTheDesktop)
{
    int16_t pituus = 0, tyyppi = -1;
    double minimi = 0, maksimi = 0;
    QString muoto;
    KenttäTyypinRajat(0, TilitNro, QStringLiteral("Tilinro"), pituus, tyyppi, minimi, maksimi, muoto);
    EXPECT_EQ(pituus, 6);
    EXPECT_EQ(tyyppi, 0);
    KenttäTyypinRajat(0, TilitNro, QStringLiteral("Alkusaldo_mk"), pituus, tyyppi, minimi, maksimi, muoto);
    EXPECT_EQ(pituus, 12);
    EXPECT_EQ(tyyppi, 1);

    ui.capsLockOn = true;
    EXPECT_NE(CapsLockTila(), 0);
    CapsLockVaihda();
    EXPECT_FALSE(ui.capsLockOn);
}

}  // namespace
}  // namespace zelvo::test
