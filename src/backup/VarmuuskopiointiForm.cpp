/*
 * Asks how, where and under what name the database or other files are backed up or restored, and
 * hands the choices to VarmuuskopiointiSuorita. VarmuuskopiointiAloita controls the whole course:
 * it fills the window for one of the two directions, shows it modally, and reads the controls once
 * it is hidden. The handlers in between keep the drive, the folder, the archive name and the size
 * figures in step through hakemisto_, Tiedostojoukot and KopioitavienKoko. Peruttu carries the
 * outcome, with 0 meaning run and anything else meaning cancelled.
 */
#include "backup/VarmuuskopiointiForm.h"

#include "backup/kansiot.h"
#include "backup/varmuuskopiointiajo.h"
#include "core/huomautus.h"
#include "core/ikkunapaikat.h"
#include "core/luvut.h"
#include "core/odota.h"
#include "core/parametriteksti.h"
#include "core/polut.h"
#include "core/tiedostot.h"
#include "core/valitysmuuttujat.h"
#include "core/viestit.h"
#include "core/zip_varmistus.h"
#include "database/taulut.h"
#include "database/taulut_kentat.h"
#include "database/tietokanta.h"
#include "forms/ikkunat.h"
#include "forms/popupvalikko.h"
#include "forms/runkoyhteydet.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/KehysTila.h"
#include "platform/ui/Twips.h"
#include "platform/ui/UiServices.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>

namespace zelvo {

namespace {

// Osio is the section under which the caller's parameters are read and the cancellation is
// reported back. Of the control names below, Ehdota doubles as the key of its own saved setting.
const QString Osio = QStringLiteral("Varmuuskopiointi");
const QString Tapa = QStringLiteral("Suoritustapa");
const QString Nimi = QStringLiteral("VarmistustietokannanNimi");
const QString Asema = QStringLiteral("Drive1");
const QString Kansio = QStringLiteral("Dir1");
const QString ZipLista = QStringLiteral("HakemistonZipTiedostot");
const QString Viimeiset = QStringLiteral("ViimeksiKopioituHakemistoon");
const QString Ehdota = QStringLiteral("EhdotaAutomaattisestiCheck");
const QString Oletusnimi = QStringLiteral("Zelvo");
// The archive's base name takes a file name's length.
constexpr int16_t NimenPituus = 100;
const QString OletusnimiKomento = QStringLiteral("Oletustietokannan nimi Zelvo.zip");
// This row of the folder list leads to the parent folder; onDblClick recognises it by its text.
const QString Ylös = QStringLiteral("..");

QString asetustiedosto() { return Datahakemisto + QStringLiteral("Varmuuskopioinninparametrit.dat"); }

// Backup and restore each have a section of their own in the settings file, so the check box is
// remembered separately for the two.
QString tarkistusosio(bool palautus)
{
    return palautus ? QStringLiteral("Varmuuskopioinninpalautus") : QStringLiteral("Varmuuskopiointi");
}

// The text is taken by value, so a lookup cannot alter the caller's copy.
QString parametri(const QString& osio, const QString& avain, QString teksti)
{
    QString arvo;
    ParametriKäsittele(osio, avain, arvo, teksti, QStringLiteral("{Arvo}"));
    return arvo;
}

// Here the text is a reference and is changed in place; the caller keeps the result by passing the
// same string on.
void parametriAseta(const QString& osio, const QString& avain, QString arvo, QString& teksti)
{
    ParametriKäsittele(osio, avain, arvo, teksti, QStringLiteral("{Aseta}"));
}

// The number is written with a space before it, " 1" or " 0", which is why the readers trim the
// value before converting it.
QString tarkistusarvo(int arvo) { return u' ' + QString::number(arvo); }

}  // namespace

VarmuuskopiointiForm::VarmuuskopiointiForm() : Form(QStringLiteral("VarmuuskopiointiForm"))
{
    WinParamNro = VarmuuskopiointiIkkunapaikka;
}

// Texts that depend on the direction are left out here and set in VarmuuskopiointiAloita and
// menetelmätAseta, because the direction is not known until the caller's parameters have been
// read.
void VarmuuskopiointiForm::build()
{
    window()->resize(ui::twipsToPixels(9000), ui::twipsToPixels(8400));
    auto lisää = [this](ui::ControlKind laji, const QString& nimi, int32_t vasen, int32_t ylä, int32_t leveys,
                        int32_t korkeus, const QString& teksti = QString(), int indeksi = ui::NoIndex,
                        ui::Control* säiliö = nullptr) -> ui::Control& {
        ui::Control& kontrolli = addControl(laji, nimi, indeksi, säiliö);
        kontrolli.Move(vasen, ylä, leveys, korkeus);
        if (!teksti.isEmpty())
            kontrolli.setCaption(teksti);
        return kontrolli;
    };
    lisää(ui::ControlKind::ComboBox, Asema, 120, 120, 3000, 315).widgetAs<QComboBox>()->setEditable(false);
    lisää(ui::ControlKind::ListBox, Kansio, 120, 480, 3000, 2760);
    lisää(ui::ControlKind::Label, QStringLiteral("HakemistoLabel"), 3240, 120, 5640, 480);
    lisää(ui::ControlKind::Label, QStringLiteral("AsemassaVapaana"), 3240, 600, 5640, 285);
    ui::Control& varoitus = lisää(ui::ControlKind::Label, QStringLiteral("LevytilavirheLabel"), 3240, 900, 5640, 285,
                                  QStringLiteral("Levytila asemassa ei riitä kopioitaville"));
    varoitus.setForeColor(0x0000FF);
    varoitus.setVisible(false);
    ui::Control& kehys = lisää(ui::ControlKind::Frame, QStringLiteral("SuoritustapaFrame"), 3240, 1260, 5640, 2760);
    // One option button for each method, from 0 to TapaZip. The index is also the method's number
    // in Tiedostojoukot and in the run's data, so the order cannot be changed on its own.
    for (int i = 0; i <= TapaZip; ++i)
        lisää(ui::ControlKind::OptionButton, Tapa, 120, 300 + i * 340, 5400, 315, QString(), i, &kehys);
    lisää(ui::ControlKind::TextBox, Nimi, 3360, 4080, 2400, 315, Oletusnimi);
    lisää(ui::ControlKind::Label, QStringLiteral("ZipTeksti"), 5800, 4120, 600, 285, QStringLiteral(".Zip"));
    lisää(ui::ControlKind::Label, QStringLiteral("ValitutFiletLkm"), 120, 3360, 3000, 600);
    lisää(ui::ControlKind::Label, QStringLiteral("HakemistonZipTiedostotLabel"), 120, 4500, 4300, 285,
          QStringLiteral("Hakemiston zip-tiedostot:"));
    lisää(ui::ControlKind::ListBox, ZipLista, 120, 4800, 4300, 1600);
    lisää(ui::ControlKind::Label, QStringLiteral("ViimeksiKopioituHakemistoonLabel"), 4560, 4500, 4320, 285,
          QStringLiteral("Viimeksi tehty varmuuskopiot seuraaviin hakemistoihin:"));
    lisää(ui::ControlKind::ListBox, Viimeiset, 4560, 4800, 4320, 1600);
    lisää(ui::ControlKind::CheckBox, Ehdota, 4560, 6460, 4320, 315, QStringLiteral("Ehdota hakemistoa automaattisesti"));
    lisää(ui::ControlKind::Label, QStringLiteral("VarmuuskopiointiLabel"), 120, 6900, 5400, 480);
    lisää(ui::ControlKind::CommandButton, QStringLiteral("Varmuuskopiointinäppäin"), 5640, 6900, 3240, 420);
    lisää(ui::ControlKind::CommandButton, QStringLiteral("Peruuta"), 5640, 7380, 3240, 420, QStringLiteral("Peruuta"));
    lisää(ui::ControlKind::Label, QStringLiteral("Huomautusteksti"), 120, 7920, 8760, 285);
}

void VarmuuskopiointiForm::onLoad()
{
    Form::onLoad();
    IkkunanPaikka(*this, IkkunanPaikkaPalauta, VarmuuskopiointiIkkunapaikka);
}

// LaskinKohde refers to a control of this window only while the window is active; onDeactivate
// clears it so that no pointer to the control is left behind.
void VarmuuskopiointiForm::onActivate()
{
    LaskinKohde = control(QStringLiteral("Varmuuskopiointinäppäin"));
    Form::onActivate();
}

void VarmuuskopiointiForm::onDeactivate()
{
    LaskinKohde = nullptr;
    Form::onDeactivate();
}

void VarmuuskopiointiForm::onQueryUnload(int16_t&, ui::UnloadMode)
{
    IkkunanPaikka(*this, IkkunanPaikkaTalleta, VarmuuskopiointiIkkunapaikka);
}

// Runs the dialog from start to finish. The parameter text serves in both directions: the mode,
// file list and command are read from it, and a cancellation is written into it as "Peruutettu" =
// -1.
void VarmuuskopiointiForm::VarmuuskopiointiAloita(QString& parametrit)
{
    const auto peruutettu = [&parametrit] { parametriAseta(Osio, QStringLiteral("Peruutettu"), QStringLiteral("-1"), parametrit); };
    MuutRuudutSulje();
    if (RuudutSuljettu == 0) {
        peruutettu();
        return;
    }
    Load();
    ui::uiServices().processEvents();
    Peruttu = 0;
    ZipPakkaus = 0;

    asetukset_ = FileLueMerkkijonoksi(asetustiedosto());
    // The text is changed and written back by asetuksetTalleta, so line ends at its end are
    // dropped here instead of being carried along.
    while (asetukset_.endsWith(u'\r') || asetukset_.endsWith(u'\n'))
        asetukset_.chop(1);
    // Element 0 belongs to backup and element 1 to restore; the one in use is picked below, once
    // the direction is known.
    const int tarkistukset[2] = {parametri(tarkistusosio(false), Ehdota, asetukset_).trimmed().toInt(),
                                 parametri(tarkistusosio(true), Ehdota, asetukset_).trimmed().toInt()};
    viimeisetTeksti_ = FileLueMerkkijonoksi(ViimeisetVarmistuksetTiedosto());
    c(Viimeiset).Clear();
    for (const QString& rivi : viimeisetTeksti_.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
        c(Viimeiset).AddItem(rivi);

    // Varmis is the folder the dialog starts from, so it is created before its contents are
    // listed.
    const QString varmis = Datahakemisto + QStringLiteral("Varmis");
    if (!OnkoHakemisto(varmis))
        DirLuo(varmis);

    // A missing or non-numeric value becomes 0, the mode in which tilavaroitusNäytä compares the
    // size with the free space. The texts below depend on the direction, so the mode is read
    // before them.
    Toimintotapa = int16_t(parametri(Osio, QStringLiteral("Toiminto"), parametrit).trimmed().toInt());
    const QString tooltip = parametri(Osio, QStringLiteral("TietokannanTooltipText"), parametrit);
    yrityksenKomento_.clear();
    // The company's own command is kept in a field of the parameter table, so it can be read only
    // while the database is open. Otherwise it stays empty, and menetelmätAseta hides its option.
    if (TietokantaAuki != 0) {
        const QString muistio = KenttäLue(ParametritNro, QStringLiteral("ParametriMemo")).toString();
        yrityksenKomento_ = parametri(QStringLiteral("Parametrit"),
                                      palautus() ? QStringLiteral("VarmuuskopioinninPalautus") : QStringLiteral("Varmuuskopiointi"),
                                      muistio).trimmed();
    }
    kutsujanKomento_ = parametri(Osio, QStringLiteral("Varmuuskopiointi"), parametrit);

    setCaption(palautus() ? QStringLiteral("Varmuuskopioinnin palautus") : QStringLiteral("Varmuuskopiointi"));
    HelpContextID = palautus() ? 104 : 103;
    c(QStringLiteral("HakemistoLabel")).setCaption(palautus() ? QStringLiteral("Hakemisto, josta tiedostot palautetaan:")
                                                              : QStringLiteral("Hakemisto, johon tiedostot kopioidaan:"));
    c(QStringLiteral("SuoritustapaFrame")).setCaption(palautus() ? QStringLiteral("Miten palautus suoritetaan:")
                                                                 : QStringLiteral("Miten varmuuskopiointi suoritetaan:"));
    c(QStringLiteral("VarmuuskopiointiLabel")).setCaption(
        palautus() ? QStringLiteral("Palautus sulkee tiedostot ja suorittaa varmuuskopioinnin palautuksen.")
                   : QStringLiteral("Varmuuskopiointi sulkee tiedostot ja suorittaa varmuuskopioinnin."));
    c(QStringLiteral("Varmuuskopiointinäppäin")).setCaption(palautus() ? QStringLiteral("Suorita &varmuuskopion palautus")
                                                                       : QStringLiteral("Suorita &varmuuskopiointi"));
    c(Ehdota).setValue(tarkistukset[palautus() ? 1 : 0] != 0 ? 1 : 0);
    c(QStringLiteral("AsemassaVapaana")).setVisible(!palautus());

    // Both commands have to be in place before this call, since it decides from them which options
    // are shown.
    menetelmätAseta(parametri(Osio, QStringLiteral("KopioitavatFilet"), parametrit), kutsujanKomento_, tooltip);

    hakemisto_ = PolkuLevyllä(varmis);
    AsemanVaihtoKäynnissä = true;  // filling the list chooses no drive
    c(Asema).Clear();
    for (const QString& juuri : Tiedostojärjestelmät())
        c(Asema).AddItem(juuri);
    AsemanVaihtoKäynnissä = false;
    // The drive is selected first, so asemaVaihdettu finds it already matching the folder and only
    // works out the free space; the folder's contents are listed last.
    asemaValitse(hakemisto_);
    asemaVaihdettu();
    HakemistoAseta(hakemisto_);

    // Cancelled is the starting assumption: only suoritusnäppäin sets 0, so closing the window by
    // other means does not start a run.
    Peruttu = -1;
    if (c(Ehdota).Value() != 0 && c(Viimeiset).ListCount() > 0)
        c(Viimeiset).setListIndex(0);

    FormNäytäModaalisena(*this);

    // The later comparison and the run get the folder with a closing slash; the root "/" already
    // has one and is not doubled.
    const QString kansio = hakemisto_.endsWith(u'/') ? hakemisto_ : hakemisto_ + u'/';
    // A backup into the data folder, or a restore from it, would copy files onto themselves, so it
    // is turned into a cancellation.
    if (Peruttu == 0 && SamaKansio(kansio, Datahakemisto)) {
        ViestiStop(QStringLiteral("Kopioitava ja määränpäähakemisto on sama ==> ei voi kopioida"));
        Peruttu = -1;
    }
    // A restore writes the backup's files over the company's own: only when the user says so.
    if (Peruttu == 0 && palautus()
        && KysymysKylläEi(QStringLiteral("Palautus korvaa yrityksen nykyiset tiedot hakemiston ") + kansio
                              + QStringLiteral(" varmuuskopion tiedoilla.\r\nPalautetaanko varmuuskopio?"),
                          0)
               != -1)
        Peruttu = -1;
    // The buttons, the same-folder check and the restore question all meet here, so the caller
    // gets the same report whichever of them stopped the run.
    if (Peruttu != 0) {
        peruutettu();
        OhjelmahakemistoonSiirry();
        return;
    }
    // The main window may not exist, so the pointer is tested. It is disabled before the run
    // starts and is not enabled again here.
    if (ui::Form* pääikkuna = ui::forms().peek(PääikkunaNimi))
        pääikkuna->setEnabled(false);
    // Everything the run needs is gathered from the hidden window's controls and fields, which are
    // still readable because the buttons hide the window without unloading it.
    VarmistusAjo ajo;
    ajo.palautus = palautus();
    ajo.tapa = valittuTapa();
    ajo.kansio = kansio;
    ajo.arkistonimi = c(Nimi).Text().trimmed() + QStringLiteral(".zip");
    // The default file list goes along whichever method was chosen.
    ajo.kopioitavatFilet = Tiedostojoukot[TapaOletustiedostot];
    // The caller's command is used only for its own method; with every other method the field
    // holds the company's command, which may be empty.
    ajo.komento = ajo.tapa == TapaKutsujanKomento ? kutsujanKomento_ : yrityksenKomento_;
    ajo.viimeisetVarmistukset = viimeisetTeksti_;
    // Reached only when the run goes ahead, so a cancelled dialog leaves the saved check box as it
    // was.
    asetuksetTalleta();
    VarmuuskopiointiSuorita(ajo);
}

// Gives each method its caption, tooltip and file set for the current direction. The clicks along
// the way select one method after another, and the last one, on the zip method, decides the
// initial choice for both backup and restore.
void VarmuuskopiointiForm::menetelmätAseta(const QString& kopioitavat, const QString& kutsujanKomento,
                                           const QString& tooltip)
{
    const bool p = palautus();
    // Also makes the option visible, so a method that may be absent has to be hidden after this
    // call, not before it.
    const auto aseta = [this](int i, const QString& otsikko, const QString& vihje, const QString& joukko) {
        ui::Control& tapa = c(Tapa, i);
        tapa.setCaption(otsikko);
        tapa.widget()->setToolTip(vihje);
        tapa.setVisible(true);
        Tiedostojoukot[size_t(i)] = joukko;
    };
    aseta(TapaTietokanta, p ? QStringLiteral("Palauta Zelvo.Mdb") : QStringLiteral("kopioi Zelvo.Mdb"), p ? QString() : tooltip,
          QStringLiteral("Zelvo.Mdb"));
    c(Tapa, TapaTietokanta).Click();

    // Only the shown text gets commas: "A.dat" and "B.dat" on separate lines read "A.dat, B.dat"
    // in the caption, while the set itself keeps its line breaks.
    QString pilkuin = kopioitavat;
    pilkuin.replace(QStringLiteral("\r\n"), QStringLiteral(", "));
    aseta(TapaOletustiedostot, (p ? QStringLiteral("Palautetaan oletustiedostot: ") : QStringLiteral("Kopioidaan oletustiedostot: ")) + pilkuin,
          kopioitavat.isEmpty() ? QString()
                                : (p ? QStringLiteral("Palautettavat tiedostot: ") : QStringLiteral("Kopioitavat tiedostot: ")) + pilkuin,
          kopioitavat);
    c(Tapa, TapaOletustiedostot).setVisible(!kopioitavat.isEmpty());
    if (p && !kopioitavat.isEmpty())
        c(Tapa, TapaOletustiedostot).Click();

    // A command has no file set of its own, and the empty set makes
    // NäytäKopioitavienTiedostojenKoko hide the file count.
    aseta(TapaKutsujanKomento, kutsujanKomento, QString(), QString());
    c(Tapa, TapaKutsujanKomento).setVisible(!kutsujanKomento.isEmpty());
    aseta(TapaYrityksenKomento, yrityksenKomento_, QString(), QString());
    c(Tapa, TapaYrityksenKomento).setVisible(!yrityksenKomento_.isEmpty());

    aseta(TapaListatJaLomakkeet, p ? QStringLiteral("Palautetaan listat ja lomakkeet") : QStringLiteral("Kopioidaan listat ja lomakkeet"),
          p ? QStringLiteral("Palautetaan *.LIS, *.LOM, *.LLI, *.TR*") : QStringLiteral("Kopioidaan *.LIS, *.LOM, *.LLI, *.TR*"),
          QStringLiteral("*.LIS,*.LOM,*.LLI,*.TR*"));
    aseta(TapaKaikki, p ? QStringLiteral("Palauta kaikki tiedostot") : QStringLiteral("Kopioidaan kaikki tiedostot"),
          p ? QStringLiteral("Palautetaan kaikki levykkeellä (palautushakemistossa) olevat tiedostot")
            : QStringLiteral("Kopioidaan kaikki tiedostot (*.*)"),
          QStringLiteral("*.*"));
    // The set names the file that is read, so it changes with the direction: a restore measures
    // the archive, a backup the database.
    aseta(TapaZip, p ? QStringLiteral("Palautetaan pakattu tietokanta") : QStringLiteral("Kopioidaan tietokanta (Zelvo.mdb) pakattuna (zip-muotoon)"),
          p ? QStringLiteral("Zelvo.Zip => Zelvo.mdb") : QStringLiteral("Kopioidaan pakattuna: Zelvo.mdb => Zelvo.zip"),
          p ? QStringLiteral("Zelvo.Zip") : QStringLiteral("Zelvo.Mdb"));
    c(Tapa, TapaZip).Click();
}

// Returns the first option that is on, or the plain database copy when none is.
int16_t VarmuuskopiointiForm::valittuTapa() const
{
    for (int i = 0; i <= TapaZip; ++i) {
        if (c(Tapa, i).Value() != 0)
            return int16_t(i);
    }
    return TapaTietokanta;
}

void VarmuuskopiointiForm::onClick(ui::Control& kontrolli)
{
    const QString& nimi = kontrolli.Name();
    if (nimi == Tapa)
        tapaValittu(kontrolli.Index());
    else if (nimi == Asema)
        asemaVaihdettu();
    else if (nimi == ZipLista)
        zipListaValittu();
    else if (nimi == Viimeiset)
        viimeisetValittu();
    else if (nimi == QStringLiteral("Varmuuskopiointinäppäin"))
        suoritusnäppäin();
    else if (nimi == QStringLiteral("Peruuta")) {
        // Hiding the window ends the modal show, and VarmuuskopiointiAloita goes on from there and
        // finds the cancellation in Peruttu.
        Peruttu = -1;
        Hide();
    }
}

// Double-clicking moves one level at a time: from "/a/b" the row ".." leads to "/a" and the row
// "c" to "/a/b/c". The step up relies on hakemisto_ having no closing slash, as HakemistoAseta
// leaves it, since the parent of "/a/b/" would come out as "/a/b".
void VarmuuskopiointiForm::onDblClick(ui::Control& kontrolli)
{
    if (kontrolli.Name() != Kansio || kontrolli.ListIndex() < 0)
        return;
    const QString valittu = kontrolli.List(kontrolli.ListIndex());
    HakemistoAseta(valittu == Ylös ? QFileInfo(hakemisto_).absolutePath() : QDir(hakemisto_).filePath(valittu));
}

void VarmuuskopiointiForm::onKeyPress(ui::Control& kontrolli, int16_t& merkki)
{
    if (kontrolli.Name() == Nimi)
        KenttäPituus = NimenPituus;
    Form::onKeyPress(kontrolli, merkki);
}

// Keeps the zip method's tooltip in line with the name being typed; the extension is added here
// because the field holds only the base name.
void VarmuuskopiointiForm::onChange(ui::Control& kontrolli)
{
    if (kontrolli.Name() != Nimi)
        return;
    const QString nimi = kontrolli.Text().trimmed() + QStringLiteral(".zip");
    c(Tapa, TapaZip).widget()->setToolTip(palautus() ? nimi + QStringLiteral(" => Zelvo.mdb")
                                                     : QStringLiteral("Kopioidaan pakattuna: Zelvo.mdb => ") + nimi);
}

int16_t VarmuuskopiointiForm::onMouseDown(ui::Control& kontrolli, int16_t nappi, int16_t vaihto, double x, double y)
{
    if (kontrolli.Name() == Nimi)
        PopupKomentolista = u'/' + OletusnimiKomento;
    return Form::onMouseDown(kontrolli, nappi, vaihto, x, y);
}

void VarmuuskopiointiForm::PopupToimintoSuorita()
{
    if (PopupKomento == OletusnimiKomento)
        c(Nimi).setText(Oletusnimi);
    PopupValittu = 0;
    PopupKomento.clear();
}

// The archive name, the archive list and the list of latest backups matter only for the zip
// method, so they are disabled or hidden for the others. The size is counted last, because its
// warning depends on the ZipPakkaus set here.
void VarmuuskopiointiForm::tapaValittu(int tapa)
{
    ZipPakkaus = tapa == TapaZip ? -1 : 0;
    const bool zip = ZipPakkaus != 0;
    c(Nimi).setEnabled(zip);
    c(QStringLiteral("ZipTeksti")).setEnabled(zip);
    for (const QString& nimi : {QStringLiteral("HakemistonZipTiedostotLabel"), ZipLista, Viimeiset,
                                QStringLiteral("ViimeksiKopioituHakemistoonLabel"), Ehdota})
        c(nimi).setVisible(zip);
    NäytäKopioitavienTiedostojenKoko();
}

// Selects the drive row whose text equals the folder's root; if no row matches, the selection
// stays as it is.
void VarmuuskopiointiForm::asemaValitse(const QString& kansio)
{
    const QString juuri = TiedostojärjestelmänJuuri(kansio);
    ui::Control& asema = c(Asema);
    for (int32_t i = 0; i < asema.ListCount(); ++i) {
        if (asema.List(i) == juuri) {
            asema.setListIndex(i);
            return;
        }
    }
}

// Moves to the newly chosen drive and refreshes the free space. The flag blocks a nested call,
// since selecting a row in code could otherwise bring control back here.
void VarmuuskopiointiForm::asemaVaihdettu()
{
    if (AsemanVaihtoKäynnissä)
        return;
    AsemanVaihtoKäynnissä = true;
    Odota();
    const QString edellinen = hakemisto_;
    ui::Control& asema = c(Asema);
    const QString juuri = asema.ListIndex() >= 0 ? asema.List(asema.ListIndex()) : QString();
    // When the folder is already on the chosen drive it is kept; moving to the root would lose the
    // subfolder the user had picked.
    if (!juuri.isEmpty() && TiedostojärjestelmänJuuri(hakemisto_) != juuri) {
        if (QDir(juuri).isReadable()) {
            HakemistoAseta(juuri);
        } else {
            ViestiHuutomerkki(QStringLiteral("Asema ") + juuri + QStringLiteral(" ei ole käytössä tai siinä ei ole levykettä"));
            // An unreadable drive is refused by putting back both the drive row and the folder, so
            // that the two still agree.
            asemaValitse(edellinen);
            HakemistoAseta(edellinen);
        }
    }
    ui::uiServices().processEvents();
    // Free space matters only when files are written to the chosen drive. It is shown in bytes and
    // in units of 1024 * 1024 bytes, so 5242880 bytes are 5 mb.
    if (!palautus()) {
        VapaaTila = VapaatTavut(hakemisto_);
        c(QStringLiteral("AsemassaVapaana")).setCaption(
            QStringLiteral("Vapaata tilaa ") + QString::number(qint64(VapaaTila)) + QStringLiteral(" tavua (")
            + SummaTekstiksiMuodolla(VapaaTila / 1048576.0, QStringLiteral("##########0.0")).trimmed() + QStringLiteral(" mb)"));
        tilavaroitusNäytä();
    }
    OdotaPois();
    AsemanVaihtoKäynnissä = false;
}

// The single place where hakemisto_ changes after the start. It stores the cleaned path, lists the
// subfolders and then updates everything that depends on the folder.
void VarmuuskopiointiForm::HakemistoAseta(const QString& kansio)
{
    hakemisto_ = QDir::cleanPath(kansio);
    ui::Control& lista = c(Kansio);
    lista.Clear();
    // The root has no parent, so it gets no ".." row.
    if (hakemisto_ != QStringLiteral("/"))
        lista.AddItem(Ylös);
    for (const QString& ala : QDir(hakemisto_).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase))
        lista.AddItem(ala);
    // During a drive change asemaVaihdettu takes care of the drive row itself.
    if (!AsemanVaihtoKäynnissä)
        asemaValitse(hakemisto_);
    hakemistoVaihdettu();
}

void VarmuuskopiointiForm::hakemistoVaihdettu()
{
    c(QStringLiteral("HakemistoLabel")).setCaption((palautus() ? QStringLiteral("Hakemisto, josta tiedostot palautetaan: ")
                                                               : QStringLiteral("Hakemisto, johon tiedostot kopioidaan: "))
                                                   + hakemisto_);
    // In a restore the files are counted in the chosen folder, so a new folder means a new count.
    // Before the window is visible this is skipped, as the folder is also set during the
    // preparations.
    if (palautus() && Visible())
        NäytäKopioitavienTiedostojenKoko();
    ui::Control& lista = c(ZipLista);
    lista.Clear();
    const QString kansio = hakemisto_.endsWith(u'/') ? hakemisto_ : hakemisto_ + u'/';
    for (const QString& nimi : DirLista(kansio + QStringLiteral("*.zip")).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
        const QFileInfo tieto(kansio + nimi);
        // The length in whole bytes, as the free-space line writes its bytes.
        lista.AddItem(nimi + u',' + QString::number(tieto.size()) + QStringLiteral(" tavua, ")
                      + tieto.lastModified().toString(QStringLiteral("d.M.yyyy h:mm:ss")));
    }
}

// Takes the name back out of a row written by hakemistoVaihdettu. The commas are searched from the
// end, so a name may contain one: "A,b.zip,1024 tavua, ..." gives "A,b.zip", and without its last
// four characters "A,b" goes into the name field.
void VarmuuskopiointiForm::zipListaValittu()
{
    ui::Control& lista = c(ZipLista);
    if (lista.ListIndex() < 0)
        return;
    const QString rivi = lista.List(lista.ListIndex());
    const qsizetype viimeinen = rivi.lastIndexOf(u',');
    const qsizetype toiseksiViimeinen = viimeinen > 0 ? rivi.lastIndexOf(u',', viimeinen - 1) : -1;
    const QString nimi = rivi.left(toiseksiViimeinen < 0 ? 0 : toiseksiViimeinen);
    c(Nimi).setText(nimi.left(std::max<qsizetype>(0, nimi.size() - 4)));
}

// Reuses an earlier backup's place: the row's path, which ends at the first comma or at the end of
// the row, is divided into the folder and the archive name.
void VarmuuskopiointiForm::viimeisetValittu()
{
    ui::Control& lista = c(Viimeiset);
    if (lista.ListIndex() < 0)
        return;
    const QString rivi = lista.List(lista.ListIndex());
    const QString polku = rivi.left(rivi.indexOf(u',') < 0 ? rivi.size() : rivi.indexOf(u','));
    const QString kansio = FileHakemisto(polku);
    const QString juuri = TiedostojärjestelmänJuuri(kansio);
    // Checked before anything is changed, so a folder that is gone or out of reach leaves the
    // drive, folder and name as they were.
    if (!QFileInfo(kansio).isDir()) {
        ViestiHuutomerkki(QStringLiteral("Virhe aseman valinnassa. Ehkä asemassa ei ole levykettä/levyä.\r\nAsema= ") + juuri
                          + QStringLiteral("\r\nHakemisto= ") + kansio + QStringLiteral("\r\nVirhe 76: Polkua ei löydy"));
        return;
    }
    // The folder is set after the drive, because a change of drive can move to the drive's root,
    // and the folder set last is the one that stays.
    asemaValitse(kansio);
    HakemistoAseta(kansio);
    const QString nimi = polku.mid(polku.lastIndexOf(u'/') + 1);
    c(Nimi).setText(nimi.left(std::max<qsizetype>(0, nimi.size() - 4)));
}

// Counts the files of the chosen method at their source, which is the chosen folder in a restore
// and the data folder in a backup.
void VarmuuskopiointiForm::NäytäKopioitavienTiedostojenKoko()
{
    Odota();
    const int16_t tapa = valittuTapa();
    const QString kansio = palautus() ? hakemisto_ + u'/' : Datahakemisto;
    ui::Control& näyttö = c(QStringLiteral("ValitutFiletLkm"));
    QString joukko = Tiedostojoukot[size_t(tapa)];
    if (joukko.isEmpty()) {
        näyttö.setVisible(false);
    } else {
        // The default file list comes with line breaks, the other sets with commas, so they are
        // brought to one form before counting.
        joukko.replace(QStringLiteral("\r\n"), QStringLiteral(","));
        int16_t lukumäärä = 0;
        FiletKokoLaske(kansio, joukko, lukumäärä, KopioitavienKoko);
        näyttö.setCaption(QStringLiteral("Valittu ") + QString::number(lukumäärä) + QStringLiteral(" tiedostoa, ")
                          + QString::number(KopioitavienKoko) + QStringLiteral(" tavua"));
        näyttö.setVisible(true);
    }
    tilavaroitusNäytä();
    OdotaPois();
}

// Warns only in a backup, and only when the files are larger than the free space; an exact fit
// passes. The zip method is left out because the figure is then the size of the unpacked database,
// not of the archive.
void VarmuuskopiointiForm::tilavaroitusNäytä()
{
    if (Toimintotapa == 0)
        c(QStringLiteral("LevytilavirheLabel")).setVisible(KopioitavienKoko > VapaaTila && ZipPakkaus == 0);
}

// The zip method needs a name, so an empty one is replaced with the default and the window stays
// open for another try. Otherwise the run is approved and hiding the window hands control back to
// VarmuuskopiointiAloita.
void VarmuuskopiointiForm::suoritusnäppäin()
{
    if (valittuTapa() == TapaZip && c(Nimi).Text().trimmed().isEmpty()) {
        ViestiStop(QStringLiteral("Varmistustietokannan nimi ei saa olla tyhjä"));
        c(Nimi).setText(Oletusnimi);
        return;
    }
    Peruttu = 0;
    Hide();
}

// Writes the check box into the current direction's section and the old value into the other one.
// If the box is on in a backup and the restore section has no value yet, the file gets " 1" for
// backup and " 0" for restore.
void VarmuuskopiointiForm::asetuksetTalleta()
{
    const int tämä = c(Ehdota).Value() != 0 ? 1 : 0;
    const int toinen = parametri(tarkistusosio(!palautus()), Ehdota, asetukset_).trimmed().toInt();
    parametriAseta(tarkistusosio(palautus()), Ehdota, tarkistusarvo(tämä), asetukset_);
    parametriAseta(tarkistusosio(!palautus()), Ehdota, tarkistusarvo(toinen), asetukset_);
    FileTalletaMerkkijonoTiedostoon(asetukset_, asetustiedosto());
}

}  // namespace zelvo
