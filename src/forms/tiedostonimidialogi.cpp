#include "forms/tiedostonimidialogi.h"

#include "core/odota.h"
#include "core/polut.h"
#include "core/tiedostot.h"
#include "core/vakiotaulut.h"
#include "core/valitysmuuttujat.h"
#include "core/viestit.h"
#include "forms/formikoukut.h"
#include "forms/kenttakuvaus.h"
#include "platform/ui/FormRegistry.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QObject>
#include <QSignalBlocker>

namespace zelvo {

namespace {

using ui::ControlKind;

const QString NimiKenttä = QStringLiteral("TiedostonNimi");
const QString Tiedostolista = QStringLiteral("File1");
const QString Kansiolista = QStringLiteral("Dir1");
const QString Levylista = QStringLiteral("Drive1");
const QString KansioOtsikko = QStringLiteral("HakemistonNimi");
const QString YläkansioRivi = QStringLiteral("..");
const QString KaikkiTiedostot = QStringLiteral("*.*");
constexpr int16_t NimenPituus = 50;

// The file-name characters with this system's folder separator, and the pattern characters the
// name box also takes.
QString nimenMerkit()
{
    QString merkit = TiedostonimiMerkit;
    merkit.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return merkit + QStringLiteral("*?");
}

bool onKuvio(const QString& teksti)
{
    return (teksti.contains(QLatin1Char('?')) || teksti.contains(QLatin1Char('*')))
        && !teksti.contains(QLatin1Char('/')) && !teksti.contains(QLatin1Char(':'));
}

}  // namespace

class TiedostonimiDialogi::Näyttöseuranta : public QObject {
public:
    explicit Näyttöseuranta(TiedostonimiDialogi& form) : form_(form) {}

protected:
    bool eventFilter(QObject*, QEvent* tapahtuma) override
    {
        if (tapahtuma->type() == QEvent::Show)
            form_.näytetään();
        return false;
    }

private:
    TiedostonimiDialogi& form_;
};

TiedostonimiDialogi::TiedostonimiDialogi() : Form(TiedostonimiDialogiNimi)
{
    hookUse = {false, false, false, false};
}

void TiedostonimiDialogi::build()
{
    window()->resize(520, 330);
    seuranta_ = new Näyttöseuranta(*this);
    seuranta_->setParent(window());
    window()->installEventFilter(seuranta_);

    addControl(ControlKind::Label, QStringLiteral("Label1")).setCaption(QStringLiteral("Tiedoston nimi:"));
    control(QStringLiteral("Label1"))->Move(150, 100, 3000, 255);
    addControl(ControlKind::TextBox, NimiKenttä).Move(150, 380, 3300, 330);
    addControl(ControlKind::ListBox, Tiedostolista).Move(150, 800, 3300, 3200);
    addControl(ControlKind::Label, QStringLiteral("Label2")).setCaption(QStringLiteral("Hakemisto:"));
    control(QStringLiteral("Label2"))->Move(3650, 100, 3000, 255);
    addControl(ControlKind::Label, KansioOtsikko).Move(3650, 380, 3900, 330);
    addControl(ControlKind::ListBox, Kansiolista).Move(3650, 800, 3900, 2600);
    addControl(ControlKind::ComboBox, Levylista).Move(3650, 3550, 3900, 330);
    ui::Control& ok = addControl(ControlKind::CommandButton, QStringLiteral("Ok"));
    ok.setCaption(QStringLiteral("&Ok"));
    ok.Default = true;
    ok.Move(4500, 4150, 1400, 400);
    ui::Control& peruutus = addControl(ControlKind::CommandButton, QStringLiteral("Peruutus"));
    peruutus.setCaption(QStringLiteral("&Peruuta"));
    peruutus.Cancel = true;
    peruutus.Move(6100, 4150, 1400, 400);
    addControl(ControlKind::Label, QStringLiteral("Huomautusteksti")).Move(150, 4700, 7400, 255);

    ui::Control& levyt = *control(Levylista);
    {
        // Filling the list is no choice of a drive: the folder stays as it is.
        const QSignalBlocker täyttö(levyt.widget());
        for (const QFileInfo& levy : QDir::drives())
            levyt.AddItem(levy.absoluteFilePath());
    }
    // The first showing opens on the program folder, whatever folder the program was started in.
    if (kansio_.isEmpty() || !QFileInfo(kansio_).isDir()) {
        const QString ohjelmakansio = Käynnistyshakemisto.isEmpty() ? QString() : PolkuLevyllä(Käynnistyshakemisto);
        kansio_ = !ohjelmakansio.isEmpty() && QFileInfo(ohjelmakansio).isDir() ? ohjelmakansio : QDir::currentPath();
    }
}

void TiedostonimiDialogi::näytetään()
{
    setCaption(QStringLiteral("Anna tiedoston nimi"));
    Move((NäytönLeveys() - Width()) / 2, (NäytönKorkeus() - Height()) / 2);
    const QString kuvio = KysyttyTiedostomaski.isEmpty() ? KaikkiTiedostot : KysyttyTiedostomaski;
    KysyttyTiedostomaski.clear();
    kuviot_ = kuvio.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    control(NimiKenttä)->setText(KysyttyTiedostonimi);
    OdotaPois();
    kansioAseta(kansio_);
}

void TiedostonimiDialogi::kansioAseta(const QString& kansio)
{
    kansio_ = QDir::cleanPath(QDir(kansio).absolutePath());
    control(KansioOtsikko)->setCaption(kansio_);
    ui::Control& kansiot = *control(Kansiolista);
    kansiot.Clear();
    QDir hakemisto(kansio_);
    if (!hakemisto.isRoot())
        kansiot.AddItem(YläkansioRivi);
    for (const QString& alikansio : hakemisto.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase))
        kansiot.AddItem(alikansio);
    tiedostolistaTäytä();
}

void TiedostonimiDialogi::tiedostolistaTäytä()
{
    ui::Control& tiedostot = *control(Tiedostolista);
    tiedostot.Clear();
    QDir hakemisto(kansio_);
    hakemisto.setNameFilters(kuviot_);
    for (const QString& tiedosto : hakemisto.entryList(QDir::Files, QDir::Name | QDir::IgnoreCase))
        tiedostot.AddItem(tiedosto);
}

void TiedostonimiDialogi::kansioValitse(const QString& kansio)
{
    kansioAseta(kansio);
    control(NimiKenttä)->setText(kuvio());
}

void TiedostonimiDialogi::onActivate()
{
    OdotaPois();
}

void TiedostonimiDialogi::onKeyPress(ui::Control& kontrolli, int16_t& merkki)
{
    if (kontrolli.Name() == NimiKenttä) {
        KenttäPituus = NimenPituus;
        KenttäSallitutMerkit = nimenMerkit();
    }
    Form::onKeyPress(kontrolli, merkki);
}

void TiedostonimiDialogi::onChange(ui::Control& kontrolli)
{
    if (kontrolli.Name() == NimiKenttä) {
        const QString teksti = kontrolli.Text();
        if (onKuvio(teksti)) {
            kuviot_ = teksti.split(QLatin1Char(';'), Qt::SkipEmptyParts);
            tiedostolistaTäytä();
        }
    } else if (kontrolli.Name() == Levylista && kontrolli.ListIndex() >= 0) {
        kansioValitse(kontrolli.List(kontrolli.ListIndex()));
    }
}

void TiedostonimiDialogi::onClick(ui::Control& kontrolli)
{
    const QString& nimi = kontrolli.Name();
    if (nimi == Tiedostolista && kontrolli.ListIndex() >= 0) {
        control(NimiKenttä)->setText(kontrolli.List(kontrolli.ListIndex()));
    } else if (nimi == QStringLiteral("Ok")) {
        hyväksy();
    } else if (nimi == QStringLiteral("Peruutus")) {
        peruuta();
        Hide();
    }
}

void TiedostonimiDialogi::peruuta()
{
    KysymysPeruttu = 1;
    TiedostokyselynTapa = 0;
}

// Closed from its frame while asking, nothing was chosen: the caller must not take the proposed
// name, which may be an existing file, as the choice.
void TiedostonimiDialogi::onQueryUnload(int16_t&, ui::UnloadMode tapa)
{
    if (tapa == ui::UnloadMode::FromFrame && Visible())
        peruuta();
}

void TiedostonimiDialogi::onDblClick(ui::Control& kontrolli)
{
    if (kontrolli.Name() == Tiedostolista) {
        hyväksy();
    } else if (kontrolli.Name() == Kansiolista && kontrolli.ListIndex() >= 0) {
        kansioValitse(QDir(kansio_).filePath(kontrolli.List(kontrolli.ListIndex())));
    }
}

void TiedostonimiDialogi::hyväksy()
{
    Odota();
    const QString kirjoitettu = control(NimiKenttä)->Text().trimmed();
    ui::Control& tiedostot = *control(Tiedostolista);
    if (kirjoitettu.isEmpty() && tiedostot.ListIndex() < 0) {
        VIESTI(QStringLiteral("Tiedostoa ei ole valittu"));
        return;
    }
    QString kansio = kansio_;
    if (!kansio.endsWith(QLatin1Char('/')))
        kansio += QLatin1Char('/');
    // A blank name box with a file chosen in the list takes that file.
    QString nimi = kirjoitettu.isEmpty() ? tiedostot.List(tiedostot.ListIndex()) : control(NimiKenttä)->Text();
    // A pattern names no file: Ok filters the list with it, as typing does, and waits for a name.
    if (nimi.contains(QLatin1Char('*')) || nimi.contains(QLatin1Char('?'))) {
        if (onKuvio(nimi)) {
            kuviot_ = nimi.split(QLatin1Char(';'), Qt::SkipEmptyParts);
            tiedostolistaTäytä();
        }
        OdotaPois();
        return;
    }
    // A name that is no full path starts from the folder shown, also when it names folders of
    // its own ("ali/x.csv", "../x.csv"): never from the folder the program happens to run in.
    if (QDir::isRelativePath(nimi))
        nimi = QDir::cleanPath(kansio + nimi);
    // A folder is no file: Ok enters it, as the folder list does, and waits for a name there.
    if (QFileInfo(PolkuLevyllä(nimi)).isDir()) {
        kansioValitse(nimi);
        OdotaPois();
        return;
    }
    KysyttyTiedostonimi = nimi;

    const bool olemassa = TiedostoAvautuu(KysyttyTiedostonimi) != 0;
    if (olemassa && TiedostokyselynTapa == TiedostokyselyAvaus) {
        Hide();
        return;
    }
    if (!olemassa && TiedostokyselynTapa != TiedostokyselyAvaus) {
        Hide();
        return;
    }
    KysymysTeksti = olemassa
        ? QStringLiteral("Tiedosto ") + KysyttyTiedostonimi + QStringLiteral(" on olemassa,\r\ntallennetaanko päälle")
        : QStringLiteral("Tiedostoa ") + KysyttyTiedostonimi
            + QStringLiteral(" ei löydy,\r\npoistutaanko kuitenkin tiedostoselauksesta");
    // Enter on the overwrite question keeps the file, whatever the last question was answered.
    if (olemassa)
        KylläEiVastaus = 0;
    Kysymys();
    if (KylläEiVastaus != 0)
        Hide();
}

void TiedostonimiDialogiAsenna()
{
    ui::forms().registerForm(TiedostonimiDialogiNimi, [] { return std::make_unique<TiedostonimiDialogi>(); });
}

}  // namespace zelvo
