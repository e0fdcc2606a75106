// "Ohjelman lisätoiminnot" of the main window, with the whole program installed and the real choice
// list: the list shows its lines sorted, and every line chosen by the user's keys runs its own
// action, whatever place sorting gives it.

#include "Kaikkiikkunat.h"

#include "app/aloitus.h"
#include "app/ohjelma.h"
#include "core/palautus.h"
#include "database/avaus_palvelut.h"
#include "forms/ikkunaavaajat.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MenuItem.h"

#include <QApplication>
#include <QSet>
#include <QTest>

#include <map>

namespace zelvo::test {
namespace {

// The windows the extras open, by the names they are opened with.
const QStringList Ikkunat = {QStringLiteral("RtfEdit.FormAloitus"),         QStringLiteral("frmMDIParent"),
                             QStringLiteral("Tiedostokäsittely.Aloitus"),   QStringLiteral("TilikarttaVälitiedostostaLue"),
                             QStringLiteral("AiemmanVersionTiedotLue"),     QStringLiteral("SiirtotiedostoLue"),
                             QStringLiteral("SiirräMvqTiedot.Aloitus"),     QStringLiteral("KaikkiTiedotTyhjennä"),
                             QStringLiteral("Tarkastusajo"),                QStringLiteral("TilikartanVaihto.Aloitus"),
                             QStringLiteral("ExcelTiedostokäsittely.Aloitus")};

// What each line of the list starts: the window it opens, the file choice, question or box it
// shows first.
const std::map<QString, QString> Odotettu = {
    {QStringLiteral("Palauta ennen ohjelmapäivitystä oleva tiedosto"),
     QStringLiteral("tiedostovalinta:Valitse tiedosto, joka palautetaan 'vanhoista'")},
    {QStringLiteral("Poista tietokanta Zelvo.mdb"),
     QStringLiteral("viesti:Tietokanta sisältää käyttäjän tallentamat tiedot, poistetaanko tietokanta 'Zelvo.mdb'?")},
    {QStringLiteral("RTF-editori"), QStringLiteral("ikkuna:RtfEdit.FormAloitus")},
    {QStringLiteral("Teksturi"), QStringLiteral("ikkuna:frmMDIParent")},
    {QStringLiteral("Tiedostokäsittely"), QStringLiteral("ikkuna:Tiedostokäsittely.Aloitus")},
    {QStringLiteral("Otetaan käyttöön tyhjä tietokanta"),
     QStringLiteral("viesti:Yhtään tyhjää tietokantaa ei löytynyt käsiteltävästä hakemistosta tai levykkeeltä => "
                    "tietokantaa ei voi vaihtaa")},
    {QStringLiteral("Hae ohjelman päivitys Internetistä"), QStringLiteral("päivitys:1")},
    {QStringLiteral("Palauta kaikkien ikkunoiden peruskohdistus"),
     QStringLiteral("viesti:Palautetaanko kaikkien ruutujen (ikkunoiden) peruskohdistus?")},
    {QStringLiteral("Lue tilikartta välitiedostosta"), QStringLiteral("ikkuna:TilikarttaVälitiedostostaLue")},
    {QStringLiteral("Lue Excel-muotoinen tilikartta"), QStringLiteral("ikkuna:ExcelTiedostokäsittely.Aloitus")},
    {QStringLiteral("Lue TILIKARTTA ja tiedot Zelvo-dos/mvq-hakemistosta"), QStringLiteral("ikkuna:AiemmanVersionTiedotLue")},
    {QStringLiteral("Lue kirjanpidon välitiedosto (siirtotiedosto)"), QStringLiteral("ikkuna:SiirtotiedostoLue")},
    {QStringLiteral("SIIRRÄ Zelvo-dos/mvq-summat uuteen tilikarttaan"), QStringLiteral("ikkuna:SiirräMvqTiedot.Aloitus")},
    {QStringLiteral("Kaikkien summien tyhjennys"), QStringLiteral("ikkuna:KaikkiTiedotTyhjennä")},
    {QStringLiteral("Kirjanpidon tarkastusajo"), QStringLiteral("ikkuna:Tarkastusajo")},
    {QStringLiteral("Tilikartan vaihto perustilikarttaan"), QStringLiteral("ikkuna:TilikartanVaihto.Aloitus")},
};

class Lisätoimintovalinnat : public Kaikkiikkunat {
protected:
    void SetUp() override
    {
        Ohjelmakansio::SetUp();
        yritysKaikinKentin();
        OhjelmaAsenna();
        Main();
        QApplication::processEvents();
        ASSERT_FALSE(päättyi());
        ui.programsStart = false;
        päivitysEnnen_ = PäivitysAloitusKoukku;
        tiedostovalintaEnnen_ = FileValitse;
    }
    void TearDown() override
    {
        PäivitysAloitusKoukku = päivitysEnnen_;
        FileValitse = tiedostovalintaEnnen_;
        // The next test's start installs the program's own openers again.
        if (tallennetaan_)
            for (const QString& nimi : Ikkunat)
                IkkunanAvaajaRekisteröi(nimi, {});
        Ohjelmakansio::TearDown();
    }

    // What the lines start is recorded instead of run.
    void tallennaAloitetut()
    {
        tallennetaan_ = true;
        for (const QString& nimi : Ikkunat)
            IkkunanAvaajaRekisteröi(nimi, [this, nimi](const QStringList&) { tapahtui << QStringLiteral("ikkuna:") + nimi; });
        PäivitysAloitusKoukku = [this](int16_t laji) { tapahtui << QStringLiteral("päivitys:") + QString::number(laji); };
        FileValitse = [this](const QString&, const QString& otsikko, const QString&, const QString&) {
            tapahtui << QStringLiteral("tiedostovalinta:") + otsikko;
            return QString();
        };
    }

    // Opens the extras from the main window's menu and, in the list, moves with the arrow keys to
    // the line of the text and presses Ok; nothing given: only the lines are read and the list is
    // cancelled. The lines as the list showed them.
    QStringList valitse(const QString& teksti)
    {
        QStringList näytetyt;
        QString valittu;
        valintalistastaValitse([&teksti](const QStringList& rivit) { return int(rivit.indexOf(teksti)); }, näytetyt,
                               valittu);
        ui.shown.clear();
        tapahtui.clear();
        // A question of the action is answered No, so that it changes nothing.
        ui.answers = {ui::MessageResult::No};
        ui::MenuItem* kohta = ui::forms().loadedForm(PääikkunaNimi)->menu(QStringLiteral("Apuohjelmat"), 7);
        EXPECT_TRUE(kohta);
        if (kohta)
            kohta->trigger();
        QApplication::processEvents();
        ui.modalActions.clear();
        if (!teksti.isEmpty())
            EXPECT_EQ(valittu, teksti);
        for (const ui::MessageRequest& viesti : ui.shown)
            tapahtui << QStringLiteral("viesti:") + viesti.text;
        return näytetyt;
    }

    QStringList tapahtui;

private:
    bool tallennetaan_ = false;
    std::function<void(int16_t)> päivitysEnnen_;
    decltype(FileValitse) tiedostovalintaEnnen_;
};

TEST_F(Lisätoimintovalinnat, EveryLineOfTheSortedListRunsItsOwnAction)
{
    tallennaAloitetut();
    const QStringList rivit = valitse(QString());
    QStringList odotetut;
    for (const auto& [rivi, toiminto] : Odotettu)
        odotetut << rivi;
    ASSERT_EQ(QSet<QString>(rivit.begin(), rivit.end()), QSet<QString>(odotetut.begin(), odotetut.end()));
    ASSERT_NE(rivit.first(), QStringLiteral("Palauta ennen ohjelmapäivitystä oleva tiedosto"))
        << "the list is expected to show its lines sorted";

    for (const QString& rivi : rivit) {
        SCOPED_TRACE(rivi.toStdString());
        valitse(rivi);
        ASSERT_FALSE(tapahtui.isEmpty());
        EXPECT_EQ(tapahtui.first(), Odotettu.at(rivi));
        EXPECT_FALSE(päättyi());
    }
}

// The chart import from a workbook is one of the extras; the text reader of the chart and the
// import's own text button refuse a workbook and name the way that reads it.
TEST_F(Lisätoimintovalinnat, TheWorkbookChartImportIsAnExtraAndTextReadersNameIt)
{
    const QString työkirja = polku(QStringLiteral("Tilikartta.xlsx"));
    tiedostoKirjoita(QStringLiteral("Tilikartta.xlsx"), QByteArray("PK\x03\x04\x14\x00\x06\x00", 8) + QByteArray(200, 'x'));
    const QByteArray ennen = tiiviste(QStringLiteral("Zelvo.mdb"));

    ui.fileAnswers.push_back(ui::FileDialogResult{työkirja, 1});
    valitse(QStringLiteral("Lue tilikartta välitiedostosta"));
    ASSERT_FALSE(ui.shown.isEmpty());
    EXPECT_TRUE(ui.lastText().contains(QStringLiteral("Ohjelman lisätoiminnot => Lue Excel-muotoinen tilikartta")))
        << ui.lastText().toStdString();
    EXPECT_FALSE(ui.lastText().contains(QStringLiteral("tietuenimi")));
    EXPECT_EQ(tiiviste(QStringLiteral("Zelvo.mdb")), ennen);

    valitse(QStringLiteral("Lue Excel-muotoinen tilikartta"));
    ui::Form* tuonti = ui::forms().loadedForm(QStringLiteral("ExcelTiedostokäsittely"));
    ASSERT_TRUE(tuonti && tuonti->Visible());
    EXPECT_EQ(tuonti->Caption(), QStringLiteral("Lue Excel-muotoinen tilikartta"));
    ui.shown.clear();
    ui.fileAnswers.push_back(ui::FileDialogResult{työkirja, 1});
    tuonti->control(QStringLiteral("AvaaCsvTiedosto"))->Click();
    EXPECT_TRUE(ui.lastText().contains(QStringLiteral("\"Avaa Excel-tiedosto\""))) << ui.lastText().toStdString();
    EXPECT_FALSE(tuonti->control(QStringLiteral("KopioiTilikartta"))->Enabled());
    tuonti->Unload();
}

}  // namespace
}  // namespace zelvo::test
