// Opening own forms from description files and from the main window's own icons, and the
// own-list entries of the print menu.

#include "OmatTesti.h"
#include "browse/omat/OmaFormi.h"
#include "browse/omat/omaformiavaus.h"
#include "core/tiedostot.h"
#include "database/avaus_palvelut.h"
#include "forms/formikoukut.h"
#include "forms/selausnappaimet_pyynto.h"
#include "platform/ui/Control.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MenuItem.h"

#include <QDir>
#include <QFile>

namespace zelvo::test {

namespace {

// A window with the main window's own icons and own-list menu entries.
class Kuvakeikkuna : public ui::Form {
public:
    Kuvakeikkuna() : Form(QStringLiteral("Kuvakeikkuna")) {}

protected:
    void build() override
    {
        ui::Control& ikoni = addControl(ui::ControlKind::CommandButton, QStringLiteral("OmaIkoni"), 0);
        ikoni.Move(300, 0, 600, 300);
        ikoni.setVisible(false);
        ui::MenuItem& tiedosto = addMenu(QStringLiteral("Tiedostot"), ui::NoIndex, QStringLiteral("Tiedosto"));
        addMenu(QStringLiteral("MenuTiedosto"), 1, QStringLiteral("&Yritysvalikko"), &tiedosto).setEnabled(false);
        ui::MenuItem& tulosteet = addMenu(QStringLiteral("Tulosteet"), ui::NoIndex, QStringLiteral("Tulosteet"));
        ui::MenuItem& omat = addMenu(QStringLiteral("Tulostusalavalikko"), 9, QStringLiteral("&Omat listat"), &tulosteet);
        for (int i = 0; i <= 9; ++i)
            addMenu(QStringLiteral("TulostuksetOmat"), i, i == 0 ? QStringLiteral("Oma") : QString(), &omat);
    }
};

const QStringList Asiakaslomake = {"formi=\"Asiakkaat\"", "taulu=\"Asiakkaat\"", "kenttä=\"Asnro\"",
                                   "kenttä=\"Nimi\"", "FORMINTYYPPI=\"OmaFormi\" ' tyyppi 'vasta' lopussa"};

class OmaFormiAvausTest : public OmatTesti {
protected:
    void SetUp() override
    {
        OmatTesti::SetUp();
        edellinen_ = Käynnistyshakemisto;
        Käynnistyshakemisto = QDir::currentPath();
    }
    void TearDown() override
    {
        Käynnistyshakemisto = edellinen_;
        OmatTesti::TearDown();
    }
    void avaa(const QString& tiedosto, const QString& kuvaus = QString())
    {
        QString parametrit;
        ToimintopyyntöAseta(parametrit, QStringLiteral("Omaformi"), QStringLiteral("Kuvaustiedosto"), tiedosto);
        OmaFormiAvaa(parametrit, kuvaus);
    }
    static int omiaFormeja()
    {
        int lkm = 0;
        for (ui::Form* form : ui::forms().loaded())
            lkm += dynamic_cast<OmaFormi*>(form) ? 1 : 0;
        return lkm;
    }
    // Files "<n>.LST" for n = 1..lkm, all others removed.
    void listat(int lkm)
    {
        for (const QString& vanha : QDir::current().entryList({QStringLiteral("*.LST")}))
            QFile::remove(vanha);
        for (int i = 1; i <= lkm; ++i)
            kirjoita(QStringLiteral("Lista%1.LST").arg(i, 2, 10, QLatin1Char('0')), {});
    }

    QString edellinen_;
};

TEST_F(OmaFormiAvausTest, TyyppiriviRatkaiseeJaVirheetIlmoitetaan)
{
    avaa(kirjoita(QStringLiteral("a.flm"), Asiakaslomake));
    EXPECT_EQ(omiaFormeja(), 1);
    EXPECT_EQ(viestit(), QStringList{});

    avaa(kirjoita(QStringLiteral("b.flm"), {"formi=\"B\"", "formintyyppi=\"kortti\""}));
    avaa(kirjoita(QStringLiteral("c.flm"), {"formi=\"C\"", "formintyyppi"}));
    avaa(kirjoita(QStringLiteral("d.flm"), {"formi=\"D\"", "taulu=\"Asiakkaat\""}));
    avaa(QStringLiteral("puuttuu.flm"));
    avaa(QString());
    EXPECT_EQ(viestit(), (QStringList{QStringLiteral("Virheellinen formin tyyppi: formintyyppi=\"kortti\""),
                                      QStringLiteral("Virheellinen formin tyyppi: formintyyppi"),
                                      QStringLiteral("Oman formin tyyppiä ei ole määritelty kuvaustiedostossa 'd.flm'"),
                                      QStringLiteral("Oman formin tyyppiä ei ole määritelty kuvaustiedostossa 'puuttuu.flm'"),
                                      QStringLiteral("Oman formin tyyppiä ei ole määritelty kuvaustiedostossa ''")}));
    EXPECT_EQ(omiaFormeja(), 1);
}

TEST_F(OmaFormiAvausTest, ErikoismerkkinenTiedostonimiAvautuuJaLöytyyUudelleen)
{
    const QString nimi = kirjoita(QStringLiteral("Työ [ä] {ö} = \"x\" 'y'.flm"), Asiakaslomake);
    avaa(nimi);
    avaa(nimi);
    EXPECT_EQ(viestit(), QStringList{});
    ASSERT_EQ(omiaFormeja(), 1);
    EXPECT_EQ(ui::forms().loaded().back()->Tag, nimi);
}

TEST_F(OmaFormiAvausTest, KuvakkeetAvaavatJaTuovatEsiin)
{
    kirjoita(QStringLiteral("lomake.flm"), Asiakaslomake);
    kirjoita(QStringLiteral("toinen.flm"), Asiakaslomake);
    kirjoita(QStringLiteral("Kuvakeikkuna.FLM"),
             {"ikoni=\"Suorita=\"lomake.FLM\";ToolTipText=Asiakkaat\"", "ikoni=\"Suorita=\"toinen.flm\";x=1\"",
              "ikoni=\"Suorita=\"muistio.txt\";x=1\"", "ikoni=\"Suorita=\"puuttuva.Lis\";x=1\""});
    Kuvakeikkuna& pää = ui::forms().instance<Kuvakeikkuna>();
    pää.Load();
    ASSERT_EQ(FormLisämäärityksetLue(pää), -1);
    ui::Control& asiakkaat = *pää.control(QStringLiteral("OmaIkoni"), 0);

    EXPECT_EQ(IkoniToimintoSuorita(pää, asiakkaat), 0);
    EXPECT_EQ(omiaFormeja(), 1);
    OmaFormi* avattu = dynamic_cast<OmaFormi*>(ui::forms().loaded().back());
    ASSERT_NE(avattu, nullptr);
    // The description is not read again for the open window.
    QFile::remove(QStringLiteral("lomake.flm"));
    IkoniToimintoSuorita(pää, asiakkaat);
    EXPECT_EQ(omiaFormeja(), 1);
    EXPECT_EQ(viestit(), QStringList{});

    IkoniToimintoSuorita(pää, *pää.control(QStringLiteral("OmaIkoni"), 1));
    EXPECT_EQ(omiaFormeja(), 2);
    IkoniToimintoSuorita(pää, *pää.control(QStringLiteral("OmaIkoni"), 2));
    EXPECT_EQ(viestit(), QStringList{QStringLiteral("Virheellinen toimintamääritys ikonilla")});
    // A list definition goes to the list engine, which reports the missing file itself.
    IkoniToimintoSuorita(pää, *pää.control(QStringLiteral("OmaIkoni"), 3));
    const QStringList listamoottori = viestit();
    EXPECT_FALSE(listamoottori.contains(QStringLiteral("Virheellinen toimintamääritys ikonilla")));
    EXPECT_FALSE(listamoottori.isEmpty());
}

TEST_F(OmaFormiAvausTest, OmatListatValikossaNimienMukaan)
{
    Kuvakeikkuna& pää = ui::forms().instance<Kuvakeikkuna>();
    pää.Load();
    auto kohdat = [&] {
        QStringList näkyvät;
        for (int i = 0; i <= 9; ++i) {
            const ui::MenuItem* kohta = pää.menu(QStringLiteral("TulostuksetOmat"), i);
            if (kohta->Visible())
                näkyvät.append(kohta->Caption());
        }
        return näkyvät;
    };
    ui::MenuItem& omat = *pää.menu(QStringLiteral("Tulostusalavalikko"), 9);

    listat(0);
    OmatListatValikkoon(pää);
    EXPECT_FALSE(omat.Enabled());

    listat(1);
    OmatListatValikkoon(pää);
    EXPECT_TRUE(omat.Enabled());
    EXPECT_EQ(kohdat(), QStringList{QStringLiteral("Lista01.LST")});

    listat(9);
    OmatListatValikkoon(pää);
    EXPECT_EQ(kohdat().size(), 9);
    EXPECT_EQ(kohdat().back(), QStringLiteral("Lista09.LST"));

    listat(10);
    OmatListatValikkoon(pää);
    EXPECT_EQ(kohdat().size(), 10);
    EXPECT_EQ(kohdat()[8], QStringLiteral("Lista09.LST"));
    EXPECT_EQ(kohdat().back(), QStringLiteral("Lisää..."));

    listat(3);
    OmatListatValikkoon(pää);
    EXPECT_EQ(kohdat(), (QStringList{QStringLiteral("Lista01.LST"), QStringLiteral("Lista02.LST"),
                                     QStringLiteral("Lista03.LST")}));

    ui::MenuItem& yritykset = *pää.menu(QStringLiteral("MenuTiedosto"), 1);
    EXPECT_FALSE(yritykset.Enabled());
    const int16_t yrityksiä = YrityksiäLkm;
    YrityksiäLkm = 2;
    OmatListatValikkoon(pää);
    YrityksiäLkm = yrityksiä;
    EXPECT_TRUE(yritykset.Enabled());
}

}  // namespace

}  // namespace zelvo::test
