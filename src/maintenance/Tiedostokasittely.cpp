/*
 * Builds the file tool's window and keeps its two sets of lists in step. A folder change goes
 * through kansioAseta, which stores the folder, refills the folder list, moves the drive list to
 * match and lists the files again. Events are told apart by the control's name, and the control's
 * index is the number of the set. Two flags keep the handlers quiet while the code itself changes
 * the lists. Choosing a file records its path and size, which the right-click commands then work
 * on.
 */
#include "maintenance/Tiedostokasittely.h"

#include "core/huomautus.h"
#include "core/odota.h"
#include "core/tekstit_arvot.h"
#include "core/tekstit_listat.h"
#include "core/tiedostot.h"
#include "core/viestit.h"
#include "forms/kenttakuvaus.h"
#include "forms/popupvalikko.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/KehysTila.h"
#include "platform/ui/Twips.h"
#include "platform/ui/UiServices.h"
#include "updater/verkkopaivitys.h"

#include <QDir>
#include <QFileInfo>

namespace zelvo {

namespace {

using ui::ControlKind;

const QString Asema = QStringLiteral("Drive1");
const QString Kansio = QStringLiteral("Dir1");
const QString Kuvio = QStringLiteral("KäsiteltävätTiedostot");
const QString Tiedostot = QStringLiteral("Tiedostot");
const QString Info = QStringLiteral("Info");
const QString Syöte = QStringLiteral("SyötettäväTieto");
const QString Ylös = QStringLiteral("..");
const QString Rivinvaihto = QStringLiteral("\r\n");

bool On(const ui::Control& kontrolli, const QString& nimi)
{
    return kontrolli.Name().compare(nimi, Qt::CaseInsensitive) == 0;
}

// The set's column: its left and width in twips.
struct Sarake {
    int32_t vasen;
    int32_t leveys;
};
// Indexed by the set's number, like the controls and the arrays of the window.
constexpr std::array<Sarake, 2> Sarakkeet{{{120, 6855}, {7560, 4575}}};

}  // namespace

QString TarkistetilanKoodi()
{
    return PäivityksenTestikoodi;
}

Tiedostokäsittely::Tiedostokäsittely() : Form(TiedostokäsittelyNimi) {}

void Tiedostokäsittely::build()
{
    setCaption(QStringLiteral("Tiedostokäsittely"));
    window()->resize(ui::twipsToPixels(12330), ui::twipsToPixels(11925));
    // Held through the whole build, so that filling and choosing drives here is not taken for a
    // choice by the user.
    AsemanVaihtoKäynnissä = true;
    for (int i = 0; i < 2; ++i) {
        const auto [vasen, leveys] = Sarakkeet[size_t(i)];
        ui::Control& otsikko = addControl(ControlKind::Label, QStringLiteral("Valinta"), i);
        otsikko.setCaption(i == 0 ? QStringLiteral("Valinta 1:") : QStringLiteral("Valinta 2:"));
        otsikko.setFontBold(true);
        otsikko.Move(i == 0 ? 240 : 7560, 120, 2055, 255);
        ui::Control& asema = addControl(ControlKind::ComboBox, Asema, i);
        asema.Move(vasen, 360, leveys, 315);
        // The drives are the file system's roots.
        for (const QFileInfo& juuri : QDir::drives())
            asema.AddItem(juuri.absoluteFilePath());
        ui::Control& kansio = addControl(ControlKind::ListBox, Kansio, i);
        kansio.Move(vasen, 840, leveys, 1890);
        kansio.widget()->setToolTip(QStringLiteral("Tuplaklikkauksella valitaan hakemisto"));
        // The two headings exist once and have no index, so they are made only on the first round
        // and placed after the loop.
        if (i == 0)
            addControl(ControlKind::Label, QStringLiteral("KäsiteltävätOtsikko"))
                .setCaption(QStringLiteral("Käsiteltävät tiedostot:"));
        ui::Control& kuvio = addControl(ControlKind::TextBox, Kuvio, i);
        kuvio.Move(i == 0 ? 3000 : vasen, 3000, i == 0 ? 3975 : leveys, 375);
        kuvio.setText(QStringLiteral("*.*"));
        addControl(ControlKind::ListBox, Tiedostot, i).Move(vasen, 3480, leveys, 2790);
        addControl(ControlKind::Label, Info, i).Move(vasen, 6480, leveys, 1455);
        if (i == 0)
            addControl(ControlKind::Label, QStringLiteral("SyötettäväOtsikko"))
                .setCaption(QStringLiteral("Syötettävä tieto/ilmoitustieto:"));
        addControl(ControlKind::MultiLineTextBox, Syöte, i).Move(vasen, 8280, i == 0 ? 7095 : leveys, 1575);
    }
    control(QStringLiteral("KäsiteltävätOtsikko"))->Move(240, 3000, 2055, 375);
    control(QStringLiteral("SyötettäväOtsikko"))->Move(120, 8040, 5895, 255);
    addControl(ControlKind::Label, QStringLiteral("Huomautusteksti")).Move(120, 10080, 12015, 360);
    // A folder that was set before the window was built is used here; a set without one starts
    // from the current directory.
    for (int i = 0; i < 2; ++i)
        kansioAseta(i, kansio_[size_t(i)].isEmpty() ? QDir::currentPath() : kansio_[size_t(i)]);
    AsemanVaihtoKäynnissä = false;
}

void Tiedostokäsittely::Aloitus()
{
    // Read before Show, after which it could no longer tell an open window from a new one.
    const bool auki = Visible();
    Show();
    if (auki)
        ZOrder();
    LueHakemistonTiedostot(0);
    LueHakemistonTiedostot(1);
}

void Tiedostokäsittely::kansioAseta(int sarja, const QString& kansio)
{
    // Stored absolute and without "..", for example "C:/a/../b" as "C:/b", so that the prefix test
    // on the drives below works. Before the window is loaded the folder is only remembered.
    kansio_[size_t(sarja)] = QDir::cleanPath(QDir(kansio).absolutePath());
    if (!isLoaded())
        return;
    kansiolistaTäytä(sarja);
    // The drive list follows the folder: the root it lies under.
    ui::Control& asema = c(Asema, sarja);
    // The old value is put back instead of false, because build and AsemaVaihdettu call this with
    // the flag already set and still need it afterwards.
    const bool vaihdossa = AsemanVaihtoKäynnissä;
    AsemanVaihtoKäynnissä = true;
    // Folder "C:/data" picks the drive "C:/", whatever the case of the letters. If several roots
    // fit, the last one in the list is chosen.
    for (int32_t k = 0; k < asema.ListCount(); ++k)
        if (kansio_[size_t(sarja)].startsWith(QDir::cleanPath(asema.List(k)), Qt::CaseInsensitive))
            asema.setListIndex(k);
    AsemanVaihtoKäynnissä = vaihdossa;
    LueHakemistonTiedostot(sarja);
}

void Tiedostokäsittely::kansiolistaTäytä(int sarja)
{
    ui::Control& lista = c(Kansio, sarja);
    const QDir hakemisto(kansio_[size_t(sarja)]);
    lista.Clear();
    // Entry 0 is the folder itself, which onDblClick relies on. ".." follows except in a root, and
    // then come the subfolders by name.
    lista.AddItem(hakemisto.absolutePath());
    if (!hakemisto.isRoot())
        lista.AddItem(Ylös);
    for (const QString& alikansio : hakemisto.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase))
        lista.AddItem(alikansio);
}

void Tiedostokäsittely::LueHakemistonTiedostot(int sarja)
{
    // Events are processed before the listing ends, so a new request could otherwise start inside
    // the running one. TiedostoValittu heeds the same flag while the list is being refilled.
    if (ListausKäynnissä || !isLoaded())
        return;
    ListausKäynnissä = true;
    Odota();
    const QString nimet = DirLista(kansio_[size_t(sarja)] + u'/' + c(Kuvio, sarja).Text());
    // Counts line ends, so the figure is the number of names when each name is followed by one.
    const int lukumäärä = int(nimet.count(Rivinvaihto));
    ui::Control& lista = c(Tiedostot, sarja);
    lista.Clear();
    for (const QString& nimi : ListaLajittele(nimet).split(Rivinvaihto, Qt::SkipEmptyParts))
        lista.AddItem(nimi);
    c(Info, sarja).setCaption(QStringLiteral("Tiedostolkm=") + QString::number(lukumäärä));
    // The current file is common to both sets, so listing either of them clears it; the chosen
    // file is cleared only for the set being listed.
    NykyinenTiedosto.clear();
    ValittuTiedosto[size_t(sarja)].clear();
    ui::uiServices().processEvents();
    OdotaPois();
    ListausKäynnissä = false;
}

void Tiedostokäsittely::TiedostoValittu(int sarja)
{
    const ui::Control& lista = c(Tiedostot, sarja);
    if (ListausKäynnissä || lista.ListIndex() < 0)
        return;
    const QFileInfo tieto(kansio_[size_t(sarja)] + u'/' + lista.List(lista.ListIndex()));
    // A file that has disappeared since the listing leaves the earlier choice and its details as
    // they were.
    if (!tieto.exists())
        return;
    // NykyinenTiedosto is the latest choice in either set, while ValittuTiedosto keeps one for
    // each set so that two files can be compared.
    NykyinenTiedosto = tieto.absoluteFilePath();
    ValittuTiedosto[size_t(sarja)] = NykyinenTiedosto;
    QString tiedot = QStringLiteral("Tiedosto= ") + tieto.fileName() + Rivinvaihto + QStringLiteral("Hakemistopolku ")
        + tieto.absoluteFilePath() + Rivinvaihto;
    // Not every file system keeps a creation time or the last access.
    if (tieto.birthTime().isValid())
        tiedot += QStringLiteral("Luontipvm ") + VarTekstiksi(tieto.birthTime()) + Rivinvaihto;
    tiedot += QStringLiteral("Viimeksi muutettu ") + VarTekstiksi(tieto.lastModified()) + Rivinvaihto;
    if (tieto.lastRead().isValid())
        tiedot += QStringLiteral("Viimeksi luettu ") + VarTekstiksi(tieto.lastRead()) + Rivinvaihto;
    tiedot += QStringLiteral("Pituus ") + QString::number(tieto.size()) + Rivinvaihto;
    // PopupKomennot compares the two sizes before it offers the comparison.
    ValitunKoko[size_t(sarja)] = int32_t(tieto.size());
    c(Info, sarja).setCaption(tiedot);
}

void Tiedostokäsittely::AsemaVaihdettu(int sarja)
{
    // A change that the code makes in the drive list ends here; only the user's own choice goes
    // on.
    if (AsemanVaihtoKäynnissä)
        return;
    AsemanVaihtoKäynnissä = true;
    Odota();
    ui::Control& asema = c(Asema, sarja);
    // Kept for the case that the chosen drive cannot be read. Going back to this folder also moves
    // the drive list back to its drive.
    const QString muistettu = kansio_[size_t(sarja)];
    const QString valittu = asema.ListIndex() >= 0 ? asema.List(asema.ListIndex()) : QString();
    const QFileInfo juuri(valittu);
    // With nothing chosen the name is empty, which is no directory, so that case takes the message
    // branch as well.
    if (juuri.isDir() && juuri.isReadable()) {
        kansioAseta(sarja, valittu);
    } else {
        ViestiHuutomerkki(QStringLiteral("Asema ") + valittu + QStringLiteral(" ei ole käytössä tai siinä ei ole levykettä"));
        ui::uiServices().processEvents();
        kansioAseta(sarja, muistettu);
    }
    OdotaPois();
    AsemanVaihtoKäynnissä = false;
}

void Tiedostokäsittely::onKeyPress(ui::Control& kontrolli, int16_t& merkki)
{
    // The window sees every key first: the last four typed may be the access code.
    NäppäillytMerkit = (NäppäillytMerkit + QChar(merkki)).right(4);
    const QString koodi = TarkistetilanKoodi();
    // An empty setting leaves the mode off. Once switched on, the mode stays on while the window
    // object lives, as nothing here turns it off.
    if (!koodi.isEmpty() && NäppäillytMerkit == koodi) {
        TarkistelukuTila = true;
        HuomautusNäytä(this, QStringLiteral("Ok"));
    }
    if (On(kontrolli, Kuvio)) {
        // Enter in the pattern box lists the set again. The key is zeroed and not handed on to the
        // base class.
        if (merkki == 13) {
            LueHakemistonTiedostot(kontrolli.Index());
            merkki = 0;
            return;
        }
        // The length for the field is set before the base class gets the key: 100 for the pattern,
        // 20000 for the input text.
        KenttäPituus = 100;
    } else if (On(kontrolli, Syöte)) {
        KenttäPituus = 20000;
    }
    Form::onKeyPress(kontrolli, merkki);
}

void Tiedostokäsittely::onClick(ui::Control& kontrolli)
{
    if (On(kontrolli, Tiedostot))
        TiedostoValittu(kontrolli.Index());
    else if (On(kontrolli, Asema))
        AsemaVaihdettu(kontrolli.Index());
}

void Tiedostokäsittely::onDblClick(ui::Control& kontrolli)
{
    // Entry 0 is the open folder itself and -1 means no choice; neither leads anywhere.
    if (!On(kontrolli, Kansio) || kontrolli.ListIndex() <= 0)
        return;
    const int sarja = kontrolli.Index();
    const QString valittu = kontrolli.List(kontrolli.ListIndex());
    QDir hakemisto(kansio_[size_t(sarja)]);
    // A move that fails, for instance to a folder removed since the listing, leaves the set where
    // it was.
    if (valittu == Ylös ? hakemisto.cdUp() : hakemisto.cd(valittu))
        kansioAseta(sarja, hakemisto.absolutePath());
}

int16_t Tiedostokäsittely::onMouseDown(ui::Control& kontrolli, int16_t painike, int16_t vaihto, double x, double y)
{
    if (On(kontrolli, Tiedostot))
        PopupKomentolista = PopupKomennot(kontrolli.Index());
    return Form::onMouseDown(kontrolli, painike, vaihto, x, y);
}

}  // namespace zelvo
