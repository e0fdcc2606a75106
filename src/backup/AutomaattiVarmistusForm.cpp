/*
 * Lets the user choose when automatic backups are made and where they go, and restores or deletes
 * the backups found on disk. AutomaattinenVarmuuskopiointiFormAloitus copies the saved settings
 * into the controls, fills the list and shows the window; Ok writes the controls back to the
 * settings file. The text of a list row is the only record of which backup it stands for, so
 * listaTäytä, arkistonPolku and onVarmistusjoukko have to agree on its form. A restore closes the
 * windows and the database first and, once begun, ends the program whether it succeeds or fails.
 */
#include "backup/AutomaattiVarmistusForm.h"

#include "backup/autovarmistus.h"
#include "backup/autovarmistus_asetukset.h"
#include "backup/palautus.h"
#include "core/huomautus.h"
#include "core/ikkunapaikat.h"
#include "core/odota.h"
#include "core/parametriteksti.h"
#include "core/polut.h"
#include "core/tiedostot.h"
#include "core/viestit.h"
#include "database/lopetus.h"
#include "database/tiivistys.h"
#include "forms/ikkunat.h"
#include "forms/kenttakuvaus.h"
#include "forms/kenttatarkistus.h"
#include "forms/popupvalikko.h"
#include "forms/runkoyhteydet.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/KehysTila.h"
#include "platform/ui/Twips.h"
#include "platform/ui/UiServices.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>

namespace zelvo {

namespace {

// build creates the controls under these names and the event handlers compare against them, so a
// name has to change in one place for both. Jaksot names four check boxes told apart by index.
const QString Jaksot = QStringLiteral("PäivävalintaCheck");
const QString Lukumäärä = QStringLiteral("ViimeisetLkm");
const QString Rulla = QStringLiteral("ScrollausBar");
const QString Kansio = QStringLiteral("VarmistuksenHakemisto");
const QString Lista = QStringLiteral("VarmuuskopiotList");
const QString Palauta = QStringLiteral("PalautaVarmuuskopio");
const QString PoistaYksi = QStringLiteral("PoistaVarmistus");
const QString PoistaValitut = QStringLiteral("PoistaKaikkiVarmistukset");
const QString NäytäLoki = QStringLiteral("Näytä lokitiedot");
constexpr int16_t F6 = 117;
// The scroll bar rests in the middle of its range 0 to 20, which leaves room for a step in either
// direction.
constexpr int32_t RullanLepo = 10;

// Tells a backup set, which is a folder, from a single archive file; the choice decides how a row
// is restored and deleted.
bool onVarmistusjoukko(const QString& rivi) { return rivi.endsWith(QStringLiteral(".var"), Qt::CaseInsensitive); }

QListWidget& listanWidget(ui::Control& lista) { return *lista.widgetAs<QListWidget>(); }

// Removes every trailing slash of either kind, so "D:/kopiot//" becomes "D:/kopiot" and a text of
// nothing but slashes becomes empty.
QString ilmanLoppuviivoja(QString kansio)
{
    while (kansio.endsWith(u'/') || kansio.endsWith(u'\\'))
        kansio.chop(1);
    return kansio;
}

// The folder must end in a slash, because the pattern is simply appended to it. Skipping empty
// parts makes "nothing found" an empty list instead of a list with one empty name.
QStringList tiedostotKuviolla(const QString& kansio, const QString& kuvio)
{
    return DirLista(kansio + kuvio).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
}

// Compares the cleaned path texts without looking at the disk, so "/a/b/" and "/a/B" are the same
// folder, but two different paths that lead to one folder are not.
bool samaKansioNimeltä(const QString& a, const QString& b)
{
    return QDir::cleanPath(a).compare(QDir::cleanPath(b), Qt::CaseInsensitive) == 0;
}

}  // namespace

AutomaattiVarmistusForm::AutomaattiVarmistusForm() : Form(QStringLiteral("AutomaattiVarmistusForm"))
{
    WinParamNro = AutomaattiVarmistusIkkunapaikka;
}

// Builds the window in code, with positions in twips. A control that c() asks for must be created
// here, since c() dereferences the result of the lookup without a check.
void AutomaattiVarmistusForm::build()
{
    window()->resize(ui::twipsToPixels(8400), ui::twipsToPixels(7200));
    auto lisää = [this](ui::ControlKind laji, const QString& nimi, int32_t vasen, int32_t ylä, int32_t leveys,
                        int32_t korkeus, const QString& teksti = QString(), int indeksi = ui::NoIndex) -> ui::Control& {
        ui::Control& kontrolli = addControl(laji, nimi, indeksi);
        kontrolli.Move(vasen, ylä, leveys, korkeus);
        if (!teksti.isEmpty())
            kontrolli.setCaption(teksti);
        return kontrolli;
    };
    const QString jaksot[] = {QStringLiteral("Päivän ensimmäisen käynnistyksen yhteydessä"), QStringLiteral("Viikoittain"),
                              QStringLiteral("Kuukausittain"), QStringLiteral("Vuosittain")};
    // The index order (daily, weekly, monthly, yearly) is the same one in which the opening
    // routine fills the boxes and talleta reads them.
    for (int i = 0; i < 4; ++i)
        lisää(ui::ControlKind::CheckBox, Jaksot, 120, 120 + i * 360, 4800, 315, jaksot[i], i);
    lisää(ui::ControlKind::TextBox, Lukumäärä, 120, 1620, 600, 315, QStringLiteral("0"));
    // The bar gets index 0 because onChange passes the control's index on to LukuRullaa.
    ui::Control& rulla = lisää(ui::ControlKind::VScrollBar, Rulla, 720, 1620, 180, 315, QString(), 0);
    rulla.setRange(0, 2 * RullanLepo);
    rulla.setValue(RullanLepo);
    lisää(ui::ControlKind::Label, QStringLiteral("ViimeisetLabel"), 1020, 1660, 4000, 285,
          QStringLiteral("viimeisen käynnistyspäivän yhteydessä"));
    lisää(ui::ControlKind::Label, QStringLiteral("HakemistoLabel"), 120, 2100, 6000, 285,
          QStringLiteral("Automaattisesti tehtyjen varmuuskopioiden hakemisto:"));
    lisää(ui::ControlKind::TextBox, Kansio, 120, 2400, 6000, 315);
    ui::Control& selitys = lisää(ui::ControlKind::Label, QStringLiteral("Label1"), 120, 2820, 8100, 600,
                                 QStringLiteral("Varmuuskopiointi kopioi valinnan mukaan tietokannan Zelvo.mdb:n automaattisesti "
                                                "aina ko. aikavalinnan mukaisen päivän ensimmäisellä käynnistyskerralla."));
    selitys.widgetAs<QLabel>()->setWordWrap(true);
    ui::Control& lista = lisää(ui::ControlKind::ListBox, Lista, 120, 3480, 5400, 3000);
    // Several rows can be selected for poistaValitut. The list widget is also the connection's
    // context object, so the connection ends together with the widget.
    listanWidget(lista).setSelectionMode(QAbstractItemView::ExtendedSelection);
    QObject::connect(&listanWidget(lista), &QListWidget::itemSelectionChanged, lista.widget(), [this] { valintaMuuttui(); });
    lisää(ui::ControlKind::CommandButton, QStringLiteral("Ok"), 5700, 3480, 2520, 420, QStringLiteral("&Ok"));
    // The restore and delete buttons start disabled, as nothing is selected yet; valintaMuuttui
    // enables them.
    lisää(ui::ControlKind::CommandButton, Palauta, 5700, 4020, 2520, 420, QStringLiteral("Palauta varmuuskopio")).setEnabled(false);
    lisää(ui::ControlKind::CommandButton, PoistaYksi, 5700, 4560, 2520, 420, QStringLiteral("Poista varmuuskopio")).setEnabled(false);
    lisää(ui::ControlKind::CommandButton, PoistaValitut, 5700, 5100, 2520, 420, QStringLiteral("Poista valitut varmuuskopiot"))
        .setEnabled(false);
    lisää(ui::ControlKind::Label, QStringLiteral("Huomautusteksti"), 120, 6660, 8100, 285);
}

void AutomaattiVarmistusForm::onLoad()
{
    setCaption(QStringLiteral("Automaattinen varmuuskopiointi"));
    Form::onLoad();
    IkkunanPaikka(*this, IkkunanPaikkaPalauta, AutomaattiVarmistusIkkunapaikka);
}

void AutomaattiVarmistusForm::onQueryUnload(int16_t&, ui::UnloadMode)
{
    IkkunanPaikka(*this, IkkunanPaikkaTalleta, AutomaattiVarmistusIkkunapaikka);
}

// Gives up without loading anything when RuudutSuljettu is 0 after the attempt to close the other
// windows. The controls are filled between Load and the modal show, so the user sees the finished
// state.
void AutomaattiVarmistusForm::AutomaattinenVarmuuskopiointiFormAloitus()
{
    MuutRuudutSulje();
    if (RuudutSuljettu == 0)
        return;
    Load();
    const AutovarAsetukset asetukset = AutovarAsetuksetLue();
    const bool jaksot[] = {asetukset.päivittäin, asetukset.viikoittain, asetukset.kuukausittain, asetukset.vuosittain};
    for (int i = 0; i < 4; ++i)
        c(Jaksot, i).setValue(jaksot[i] ? 1 : 0);
    c(Lukumäärä).setText(QString::number(asetukset.viimeiset));
    QString kansio = asetukset.hakemisto;
    // The folder is shown with a closing slash: "D:/kopiot" becomes "D:/kopiot/". An empty setting
    // stays empty, and talleta turns that into the default folder.
    if (!kansio.isEmpty() && !kansio.endsWith(u'/') && !kansio.endsWith(u'\\'))
        kansio += u'/';
    c(Kansio).setText(kansio);
    listaTäytä();
    FormNäytäModaalisena(*this);
}

// Lists the backup sets of the data folder first, by bare folder name, and after them the zip
// archives of the default folder and of the folder in the settings.
void AutomaattiVarmistusForm::listaTäytä()
{
    ui::Control& lista = c(Lista);
    lista.Clear();
    const QStringList joukot = HakemistotLista(Datahakemisto + QStringLiteral("*.var")).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    for (const QString& joukko : joukot)
        lista.AddItem(joukko);
    c(PoistaValitut).setEnabled(!joukot.isEmpty());

    const QString oletus = AutomaattisetVarmistuksetHakemisto();
    const AutovarAsetukset asetukset = AutovarAsetuksetLue();
    const QString muu = autovarmistus::KäynnistysarkistojenHakemisto(AutovarHakemisto(asetukset));
    // When both settings lead to the same folder it is searched once, otherwise its archives would
    // appear twice.
    const bool vainOletus = samaKansioNimeltä(muu, oletus);
    QStringList arkistot;
    // With one folder the rows are bare names; with two, each row carries its full path, so that
    // equal file names in the two folders can be told apart.
    for (const QString& nimi : tiedostotKuviolla(oletus, QStringLiteral("*.Zip")))
        arkistot += vainOletus ? nimi : oletus + nimi;
    if (!vainOletus) {
        for (const QString& nimi : tiedostotKuviolla(muu, QStringLiteral("*.Zip")))
            arkistot += muu + nimi;
    }
    // The whole row text is compared, so with two folders the archives are grouped by folder and
    // ordered by name within it.
    std::stable_sort(arkistot.begin(), arkistot.end(),
                     [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    for (const QString& arkisto : arkistot)
        lista.AddItem(arkisto);
}

// Reverses the row form chosen in listaTäytä: a row with a slash is already a full path, and a
// bare name belongs to the default folder.
QString AutomaattiVarmistusForm::arkistonPolku(const QString& rivi) const
{
    return rivi.contains(u'/') ? rivi : AutomaattisetVarmistuksetHakemisto() + rivi;
}

// A restore takes exactly one backup, so its button goes off again when a second row is selected;
// the delete buttons need at least one.
void AutomaattiVarmistusForm::valintaMuuttui()
{
    const int valittuja = int(listanWidget(c(Lista)).selectedItems().size());
    c(Palauta).setEnabled(valittuja == 1);
    c(PoistaYksi).setEnabled(valittuja >= 1);
    c(PoistaValitut).setEnabled(valittuja >= 1);
    HuomautusNäytä(this, QStringLiteral("Valittu ") + QString::number(valittuja) + QStringLiteral(" varmuuskopiota"));
}

void AutomaattiVarmistusForm::onClick(ui::Control& kontrolli)
{
    const QString& nimi = kontrolli.Name();
    if (nimi == QStringLiteral("Ok"))
        talleta();
    else if (nimi == Palauta)
        palauta();
    else if (nimi == PoistaYksi) {
        // Deletes the row that ListIndex gives, however many rows are selected; a negative index
        // means there is no row to delete.
        if (c(Lista).ListIndex() >= 0)
            poista(c(Lista).ListIndex());
    } else if (nimi == PoistaValitut)
        poistaValitut();
}

// Turns a movement of the bar into a step of the number, within the 0 to 99 that typing and
// talleta also use. The change back to the resting value 10 is not a step, and changes arriving
// while LukuRullaaKesken is set are dropped.
void AutomaattiVarmistusForm::onChange(ui::Control& kontrolli)
{
    if (kontrolli.Name() != Rulla || LukuRullaaKesken != 0 || kontrolli.Value() == RullanLepo)
        return;
    double askel = 1;
    LukuRullaa(*this, kontrolli.Index(), c(Lukumäärä), 0, 99, askel);
    c(Lukumäärä).SetFocus();
}

// F6 in the folder field opens the file dialog, and the folder of the file chosen there becomes
// the field's value. Cancelling leaves the field as it was, and the key goes on to the base
// handler in either case.
void AutomaattiVarmistusForm::onKeyDown(ui::Control& kontrolli, int16_t& näppäin, int16_t& vaihto)
{
    if (kontrolli.Name() == Kansio && näppäin == F6) {
        QString tiedosto, parametrit, arvo;
        const auto aseta = [&](const QString& avain, const QString& teksti) {
            arvo = teksti;
            ParametriKäsittele(QStringLiteral("FileOpen"), avain, arvo, parametrit, QStringLiteral("{Aseta}"));
        };
        aseta(QStringLiteral("Otsikko"), QStringLiteral("Automaattisen varmuuskopioinnin hakemisto"));
        aseta(QStringLiteral("FileTitle"), QStringLiteral("Anna hakemisto, johon automaattiset varmistukset kopioidaan"));
        if (FileAvausruutu(tiedosto, QStringLiteral("ZIP-tiedostot|*.zip"), parametrit))
            c(Kansio).setText(FileHakemisto(tiedosto));
    }
    Form::onKeyDown(kontrolli, näppäin, vaihto);
}

// The field limits are shared variables, so they are set anew for the control at hand before the
// base handler runs; otherwise the limits of the previous field would still stand.
void AutomaattiVarmistusForm::onKeyPress(ui::Control& kontrolli, int16_t& merkki)
{
    if (kontrolli.Name() == Lukumäärä) {
        KenttäPituus = 2;
        KenttäTyyppi = 2;
        KenttäMinimi = 0;
        KenttäMaksimi = 99;
    } else if (kontrolli.Name() == Kansio) {
        KenttäPituus = 100;
        KenttäTyyppi = 0;
    } else {
        KenttäPituus = 1;
        KenttäTyyppi = 0;
    }
    Form::onKeyPress(kontrolli, merkki);
}

int16_t AutomaattiVarmistusForm::onMouseDown(ui::Control& kontrolli, int16_t nappi, int16_t vaihto, double x, double y)
{
    // The window's own command; the text boxes keep their editing menu.
    if (kontrolli.kind() != ui::ControlKind::TextBox)
        PopupKomentolista = u'/' + NäytäLoki;
    return Form::onMouseDown(kontrolli, nappi, vaihto, x, y);
}

// The command is cleared even when it matched nothing, so that it cannot be carried over to the
// next menu.
void AutomaattiVarmistusForm::PopupToimintoSuorita()
{
    if (PopupKomento == NäytäLoki)
        ui::uiServices().openWithDefaultApplication(PolkuLevyllä(AutovarLoki()));
    PopupValittu = 0;
    PopupKomento.clear();
}

// Validates the folder, then saves and closes. Each early return has to enable Ok again and end
// the wait state that were set at the start.
void AutomaattiVarmistusForm::talleta()
{
    ui::Control& ok = c(QStringLiteral("Ok"));
    ok.setEnabled(false);
    Odota();
    QString kansio = ilmanLoppuviivoja(c(Kansio).Text());
    // listaTäytä takes a folder of the data folder whose name ends in ".var" for a backup set, so
    // an archive folder may not be named that way.
    if (kansio.endsWith(QStringLiteral(".var"), Qt::CaseInsensitive)) {
        OdotaPois();
        ViestiHuutomerkki(QStringLiteral("Automaattisen varmuuskopiointihakemiston tyyppi ei saa olla '.var'"));
        ok.setEnabled(true);
        return;
    }
    if (!kansio.isEmpty()) {
        kansio += u'/';
        // The answer -1 means yes. The conditions run in order: the folder is created only if it
        // is missing and the user agrees, and only a failed creation stops the saving. After a no,
        // the folder is saved in the settings without being created.
        if (!OnkoHakemisto(kansio)
            && KysymysKylläEi(QStringLiteral("Hakemistoa ") + kansio + QStringLiteral(" ei ole. Luodaanko hakemisto?"), 0) == -1
            && !QDir().mkpath(PolkuLevyllä(kansio))) {
            ViestiStop(QStringLiteral("Hakemistoa ") + kansio + QStringLiteral(" ei pystytty luomaan"));
            ok.setEnabled(true);
            OdotaPois();
            return;
        }
    } else {
        kansio = AutomaattisetVarmistuksetHakemisto();
    }
    AutovarAsetukset asetukset;
    asetukset.päivittäin = c(Jaksot, 0).Value() != 0;
    asetukset.viikoittain = c(Jaksot, 1).Value() != 0;
    asetukset.kuukausittain = c(Jaksot, 2).Value() != 0;
    asetukset.vuosittain = c(Jaksot, 3).Value() != 0;
    // Text that is not a number becomes 0, and a number outside the range is brought to its
    // nearest end, for example 150 to 99.
    asetukset.viimeiset = std::clamp(c(Lukumäärä).Text().trimmed().toInt(), 0, 99);
    asetukset.hakemisto = kansio;
    FileTalletaMerkkijonoTiedostoon(AutovarRivi(asetukset), AutovarTiedosto());
    Unload();
    ui::uiServices().processEvents();
    OdotaPois();
}

// Restores the selected backup and ends the program. The row and the paths are copied into local
// strings first, so nothing is read from the list after the windows have been closed.
void AutomaattiVarmistusForm::palauta()
{
    ui::Control& lista = c(Lista);
    if (lista.ListIndex() < 0)
        return;
    const QString rivi = lista.List(lista.ListIndex());
    const bool joukko = onVarmistusjoukko(rivi);
    const QString kansio = Datahakemisto + rivi;
    const QString arkisto = joukko ? kansio + QStringLiteral("/Zelvo.zip") : arkistonPolku(rivi);
    const QString kysymys = joukko ? QStringLiteral("Palautetaanko hakemistossa '") + kansio + QStringLiteral("' oleva varmuuskopio")
                                   : QStringLiteral("Palautetaanko varmuuskopio '") + arkisto + u'\'';
    if (KysymysKylläEi(kysymys, 0) != -1) {
        HuomautusNäytä(this, QStringLiteral("Varmuuskopiota ei palautettu"));
        return;
    }
    if (KaikkiRuudutSulje() == 0) {
        ViestiStop(QStringLiteral("Palautusta ei pystytty suorittamaan"));
        return;
    }
    // The database has to be closed before its file is replaced, and it is not opened again here;
    // that is why both outcomes lead to OhjelmaLopeta.
    TietokantaSulje();
    const PalautusTulos tulos = ArkistoPalauta(arkisto);
    if (!tulos.onnistui()) {
        AutovarLokiin(joukko ? QStringLiteral("Virhe palautuksessa hakemistosta ") + arkisto
                             : QStringLiteral("Virhe varmuuskopion palautuksessa '") + arkisto + u'\'');
        ViestiStop(QStringLiteral("Virhe tietokannan (Zelvo.mdb) palautuksessa.\r\n") + tulos.syy + QStringLiteral("\r\n")
                   + PalautuksenTila(tulos));
        OhjelmaLopeta();
        return;
    }
    AutovarLokiin(joukko ? QStringLiteral("Palautettiin hakemistosta ") + arkisto : QStringLiteral("Palautettiin varmuuskopio ") + arkisto);
    ViestiHuutomerkki((joukko ? QStringLiteral("Varmuuskopioitu tietokanta (Zelvo.mdb) palautettu hakemistosta '") + kansio
                              : QStringLiteral("Varmuuskopioitu tietokanta (Zelvo.mdb) palautettu tiedostosta '") + arkisto)
                      + QStringLiteral("'\r\nNyt ohjelman suoritus lopetetaan ja palautetut tiedot tulevat voimaan seuraavalla käynnistyskerralla"));
    OhjelmaLopeta();
}

// Deletes one row's backup from disk and, only if that succeeds, the row itself. Answering no
// leaves the row selected, while a failed delete deselects it.
bool AutomaattiVarmistusForm::poista(int rivi)
{
    ui::Control& lista = c(Lista);
    QListWidget& widget = listanWidget(lista);
    const QString teksti = lista.List(rivi);
    const auto jääListaan = [&widget, rivi] {
        widget.item(rivi)->setSelected(false);
        return false;
    };
    const auto pois = [&] {
        // takeItem hands the item over to the caller, so it must be deleted here. The rows below
        // move up by one, which poistaValitut relies on.
        delete widget.takeItem(rivi);
        c(Palauta).setEnabled(false);
        c(PoistaYksi).setEnabled(false);
        return true;
    };
    if (!onVarmistusjoukko(teksti)) {
        const QString polku = arkistonPolku(teksti);
        // During a bulk delete the question is skipped, because poistaValitut has already asked
        // once for all the rows.
        if (!ValittujenPoistoKäynnissä
            && KysymysKylläEi(QStringLiteral("Poistetaanko varmuuskopiotiedosto '") + polku + u'\'', 0) != -1)
            return false;
        if (FilePoista(polku) != 0) {
            ViestiStop(QStringLiteral("Tiedostoa '") + polku + QStringLiteral("' ei voitu poistaa"));
            return jääListaan();
        }
        AutovarLokiin(QStringLiteral("Poistettu tiedosto '") + polku + QStringLiteral("' poistettu"));
        return pois();
    }
    const QString kansio = Datahakemisto + teksti;
    if (!ValittujenPoistoKäynnissä && KysymysKylläEi(QStringLiteral("Poistetaanko varmuuskopio '") + kansio + u'\'', 0) != -1)
        return false;
    const QStringList tiedostot = tiedostotKuviolla(kansio + u'/', QStringLiteral("*.*"));
    // Deleting stops at the first file that fails, and the remaining files stay. A folder in which
    // no files are found is treated as a failure too.
    const bool tiedostotPoistettu = !tiedostot.isEmpty() && std::all_of(tiedostot.begin(), tiedostot.end(), [&](const QString& nimi) {
        return FilePoista(kansio + u'/' + nimi) == 0;
    });
    // HakemistoPoista runs inside this expression, and only once the files are gone; reordering
    // the conditions would change what is deleted.
    const QString virhe = !tiedostotPoistettu ? QStringLiteral("Tiedoston '") + kansio + QStringLiteral("/*.*' poisto ei onnistunut")
                          : HakemistoPoista(kansio) != 0 ? QStringLiteral("Hakemiston '") + kansio + QStringLiteral("' poisto ei onnistunut")
                                                         : QString();
    if (!virhe.isEmpty()) {
        AutovarLokiin(virhe);
        ViestiStop(virhe);
        return jääListaan();
    }
    AutovarLokiin(QStringLiteral("Hakemisto '") + kansio + QStringLiteral("' poistettu"));
    return pois();
}

void AutomaattiVarmistusForm::poistaValitut()
{
    QListWidget& widget = listanWidget(c(Lista));
    if (widget.count() == 0)
        return;
    const int valittuja = int(widget.selectedItems().size());
    if (KysymysKylläEi(QStringLiteral("Poistetaanko valitut ") + QString::number(valittuja) + QStringLiteral(" varmuuskopiota"), 0) != -1)
        return;
    Odota();
    ValittujenPoistoKäynnissä = true;
    // The index advances only when a row stays. With rows A, B and C and the first two selected, A
    // is deleted at 0, B moves to 0 and is deleted, and then C at 0 is passed over and the loop
    // ends.
    for (int rivi = 0; rivi < widget.count();) {
        if (widget.item(rivi)->isSelected() && poista(rivi))
            continue;
        ++rivi;
    }
    // Must be reset after the loop, or later single deletes would go ahead without asking.
    ValittujenPoistoKäynnissä = false;
    OdotaPois();
    HuomautusNäytä(this, QStringLiteral("Poistettu varmistukset"));
    c(PoistaValitut).setEnabled(false);
}

void AutomaattinenVarmuuskopiointiFormAloitus()
{
    ui::forms().instance<AutomaattiVarmistusForm>().AutomaattinenVarmuuskopiointiFormAloitus();
}

}  // namespace zelvo
