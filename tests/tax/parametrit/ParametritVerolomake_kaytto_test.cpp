// A tax year's tax-form parameters set up as a new user does it, on a company made from the
// delivered standard chart with a year of entries: the window opened from the main menu, the
// default rules taken from the right-click command, the company's facts typed in, the window saved,
// and form 6B printed to the preview from the print menu. For 2011 and for the year before.

#include "Parametri_valikkotesti.h"

#include "session/tilihaut.h"
#include "forms/popupvalikko.h"
#include "platform/print/PrintDocument.h"
#include "platform/ui/Control.h"
#include "printing/tulostustyo.h"
#include "printing/TulRajausform.h"
#include "printing/tulostusrajaus.h"

#include <QTimer>

namespace zelvo::test {
namespace {

// What a tax year's set-up differs by: its menu items, its window and its print menu's list.
struct Käyttövuosi {
    int vuosi;
    const char* parametrit;
    const char* lomakkeet;
    const char* lista;
};

constexpr Käyttövuosi Käyttövuodet[] = {
    {2011, "2011 Verolomakkeiden parametrit", "2011 Verolomake 6B, 62, 72, 73 ja 8A", "Verolomake6b2011.Lis"},
    {2010, "VANHA: 2010 Verolomakkeiden parametrit", "VANHA: 2010 Verolomake 6B, 62, 72, 73 ja 8A", "Verolomake6b2010.Lis"},
};

class Parametri_käyttö : public ParametriValikkotesti, public ::testing::WithParamInterface<Käyttövuosi> {
protected:
    Parametri_käyttö() { yritys.perustilikartastaTee(QStringLiteral(ZELVO_PERUSTILIKARTTA)); }

    void aineisto() override
    {
        ParametriIkkunatesti::aineisto();
        const int vuosi = GetParam().vuosi;
        sql(QStringLiteral("UPDATE Parametrit SET Tilikauden_alkupvm=#01/01/%1#, Tilikauden_loppupvm=#12/31/%1#").arg(vuosi));
        ViimeinenTilitLue();
        yritys.lisääPerustilikartanVuosi(vuosi);
        määritystiedostot();
        const QDir kuvat(QStringLiteral(ZELVO_LOMAKKEET_KANSIO));
        for (const QString& nimi : kuvat.entryList({QStringLiteral("Verolomake201*.bmp")}, QDir::Files))
            ASSERT_TRUE(QFile::copy(kuvat.filePath(nimi), QDir(yritys.kansio()).filePath(nimi)));
        const QString lista = QString::fromUtf8(GetParam().lista);
        ASSERT_TRUE(QFile::copy(QDir(QStringLiteral(ZELVO_LISTAT_KANSIO)).filePath(lista), QDir(yritys.kansio()).filePath(lista)));
        // The facts of the company parameters window: business ID, address and municipality.
        sql(QStringLiteral("UPDATE Parametrit SET Ly_tunnus='1572860-0', Katuosoite='Katu 1', Pnro='00100 Helsinki', "
                           "Yhteyshlö='Maija Meikäläinen'"));
        memo({{QStringLiteral("YrityksenTiedot"), QStringLiteral("Kuntanumero"), QStringLiteral("091")}});
        valikko.Load();
    }
    // Types into the box and leaves it, as the keyboard does.
    static void kirjoita(ParametritVerolomake& ikkuna, int indeksi, const QString& teksti)
    {
        ikkuna.c(Syöttö, indeksi).setText(teksti);
        ikkuna.KenttäPoistuttu(indeksi);
    }
    // The boxes shown, without the offer to create the field-help database that an installation
    // brings along.
    QStringList näytetyt() const
    {
        QStringList tekstit;
        for (const ui::MessageRequest& r : ui.shown) {
            if (!r.text.startsWith(QStringLiteral("Opaste-ohjelmien tietokantaa")))
                tekstit << r.text;
        }
        return tekstit;
    }
};

TEST_P(Parametri_käyttö, ANewUserSetsUpTheYearAndPrintsFormSixBToThePreview)
{
    const int vuosi = GetParam().vuosi;
    ui::MenuItem* parametrit = kohta(QString::fromUtf8(GetParam().parametrit));
    ASSERT_TRUE(parametrit);
    parametrit->trigger();
    auto* ikkuna = dynamic_cast<ParametritVerolomake*>(ui::forms().peek(QStringLiteral("ParametritVerolomake%1").arg(vuosi)));
    ASSERT_TRUE(ikkuna && ikkuna->Visible());
    // A first opening: the warning, the default rules and the official checking lists.
    ASSERT_FALSE(ui.shown.isEmpty());
    EXPECT_TRUE(ui.shown.first().text.startsWith(QStringLiteral("Ennen kuin tallennat verolomakemäärityksiä vuoden %1").arg(vuosi)))
        << ui.shown.first().text.toStdString();

    ui.shown.clear();
    PopupKomento = QStringLiteral("Laita kenttiin oletuslaskentamääritykset");
    ui.answers.push_back(ui::MessageResult::Yes);
    ikkuna->PopupToimintoSuorita();
    EXPECT_EQ(sääntö(ikkuna->TuloverolaskelmaTaulukko, QStringLiteral("330")), QStringLiteral("VL:101"));
    EXPECT_EQ(sääntö(ikkuna->VarallisuuslaskelmaTaulukko, QStringLiteral("474")), QStringLiteral("T:2251"));
    EXPECT_EQ(sääntö(ikkuna->Lomake62Taulukko, QStringLiteral("806")), QStringLiteral("T:1201"));

    ui.shown.clear();
    kirjoita(*ikkuna, 67, QStringLiteral("Maija Meikäläinen"));
    kirjoita(*ikkuna, 69, QStringLiteral("toimitusjohtaja"));
    kirjoita(*ikkuna, 5, QStringLiteral("62010"));
    kirjoita(*ikkuna, 6, QStringLiteral("Ohjelmistot"));
    kirjoita(*ikkuna, 9, QStringLiteral("FI2112345600000785"));
    kirjoita(*ikkuna, 10, QStringLiteral("NDEAFIHH"));
    kirjoita(*ikkuna, 4, QStringLiteral("3"));
    kirjoita(*ikkuna, 35, QStringLiteral("tyvi.txt"));
    EXPECT_EQ(näytetyt(), QStringList());
    ASSERT_TRUE(ikkuna->c(QStringLiteral("Ok")).Enabled());
    ikkuna->c(QStringLiteral("Ok")).Click();
    ASSERT_FALSE(ikkuna->isLoaded()) << näytetyt().join(u'\n').toStdString();
    const Verolomakeparametrit tallennetut = Verolomakeparametrit::Lue(vuosi);
    EXPECT_TRUE(tallennetut.onTallennettu());
    EXPECT_EQ(tallennetut.teksti(TuloverolaskelmaOsio, QStringLiteral("330")), QStringLiteral("VL:101"));
    EXPECT_EQ(tallennetut.teksti(VerolomakkeetOsio, TarkastuslistanAvain(0)), QStringLiteral("Virallinen tuloslaskelma.mää"));

    // The print menu's form 6B: the list's selection window answered with OK, the preview its
    // device.
    ui.shown.clear();
    QTimer valitsija;
    valitsija.setInterval(0);
    QObject::connect(&valitsija, &QTimer::timeout, [&] {
        ui::Form* rajaus = ui::forms().peek(TulRajausformNimi);
        if (RajausruudunTila != 1 || !rajaus || !rajaus->isLoaded() || !rajaus->window()->isVisible())
            return;
        valitsija.stop();
        rajaus->control(QStringLiteral("Ok"))->Click();
    });
    valitsija.start();
    ui::MenuItem* lomake = kohta(QString::fromUtf8(GetParam().lomakkeet));
    ASSERT_TRUE(lomake);
    lomake->trigger();
    EXPECT_FALSE(valitsija.isActive()) << "the selection window did not show";
    valitsija.stop();
    EXPECT_EQ(näytetyt(), QStringList());

    const auto dokumentti = TulostusPinta().document();
    ASSERT_GE(dokumentti->pageCount(), 4);
    // Form 6B over its four page images, with the company's figures; no error page.
    const QStringList sivu1 = dokumentti->pageTexts(1);
    EXPECT_TRUE(sivu1.contains(QStringLiteral("Testiyritys Oy"))) << sivu1.join(u'|').toStdString();
    EXPECT_TRUE(dokumentti->pageTexts(2).contains(QStringLiteral("15 000   00"))) << dokumentti->pageTexts(2).join(u'|').toStdString();
    for (int sivu = 1; sivu <= dokumentti->pageCount(); ++sivu)
        EXPECT_FALSE(dokumentti->pageTexts(sivu).join(u'|').contains(QStringLiteral("havaitut virheet"))) << sivu;
}

INSTANTIATE_TEST_SUITE_P(Vuodet, Parametri_käyttö, ::testing::ValuesIn(Käyttövuodet),
                         [](const ::testing::TestParamInfo<Käyttövuosi>& tieto) { return std::to_string(tieto.param.vuosi); });

}  // namespace
}  // namespace zelvo::test
