/*
 * Asks in a modal dialog for a row filter on one column of a browse window and hands the filter
 * expression back to the caller. FiltteriKysy gets the column's type through the hook
 * FiltteriKenttätyyppi, shows the form and, once it is hidden or closed, reads the three values
 * and lets SuodatinLausekeMuodosta build the expression. The Ok and Poista buttons only hide the
 * form, so its controls can still be read afterwards. While the user types, onKeyPress sets the
 * shared key-filter variables from the field and from Kenttälaji, which FiltteriKysy must set
 * before the showing.
 */
#include "forms/suodatin.h"

#include "core/fokus.h"
#include "core/ikkunapaikat.h"
#include "core/odota.h"
#include "core/tekstit_jako.h"
#include "core/vakiotaulut.h"
#include "core/valitysmuuttujat.h"
#include "core/viestit.h"
#include "forms/ikkunat.h"
#include "forms/kenttakuvaus.h"
#include "forms/suodatin_lauseke.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/KehysTila.h"
#include "platform/ui/UiServices.h"

namespace zelvo {

namespace {

using ui::ControlKind;

const QString Pienin = QStringLiteral("MinArvo");
const QString Suurin = QStringLiteral("MaxArvo");
const QString Sisältää = QStringLiteral("KentässäOltava");
const QString Lainausmerkit = QStringLiteral("\"'");
const QString Jokerit = QStringLiteral("?*[]#");
constexpr int16_t RajanPituus = 10;
constexpr int16_t TekstinPituus = 20;

// A form that is no longer loaded has no controls to read, so its values count as empty. Trimming
// makes a value of mere blanks empty too.
QString tekstiKontrollista(const ui::Form& form, const QString& nimi)
{
    const ui::Control* kontrolli = form.isLoaded() ? form.control(nimi) : nullptr;
    return kontrolli ? kontrolli->Text().trimmed() : QString();
}

}  // namespace

FiltteriForm::FiltteriForm() : Form(FiltteriFormNimi)
{
    WinParamNro = FiltteriFormIkkunapaikka;
}

void FiltteriForm::build()
{
    window()->resize(470, 200);
    const struct {
        int indeksi;
        const char* teksti;
        int vasen, ylä, leveys;
    } otsikot[] = {{0, "Kenttä:", 150, 150, 1500},       {1, "Pienin arvo:", 150, 600, 1500},
                   {2, "<=", 3000, 600, 300},            {3, "Suurin arvo", 3400, 600, 1500},
                   {4, "Kentässä oltava", 150, 1450, 1800}};
    for (const auto& otsikko : otsikot) {
        ui::Control& label = addControl(ControlKind::Label, QStringLiteral("Label"), otsikko.indeksi);
        // The captions are narrow strings with letters outside ASCII, so they are decoded as
        // UTF-8.
        label.setCaption(QString::fromUtf8(otsikko.teksti));
        label.Move(otsikko.vasen, otsikko.ylä, otsikko.leveys, 255);
    }
    ui::Control& nimi = addControl(ControlKind::Label, QStringLiteral("FiltterinNimi"));
    nimi.setCaption(QStringLiteral("x"));
    nimi.Move(1700, 150, 4000, 255);
    addControl(ControlKind::TextBox, Pienin).Move(150, 900, 2700, 330);
    addControl(ControlKind::TextBox, Suurin).Move(3400, 900, 2700, 330);
    addControl(ControlKind::TextBox, Sisältää).Move(2000, 1400, 4100, 330);
    ui::Control& ok = addControl(ControlKind::CommandButton, QStringLiteral("Ok"));
    ok.setCaption(QStringLiteral("&Ok"));
    ok.Move(3100, 2000, 1400, 400);
    ui::Control& poista = addControl(ControlKind::CommandButton, QStringLiteral("Poista"));
    poista.setCaption(QStringLiteral("&Poista"));
    poista.Move(4700, 2000, 1400, 400);
    addControl(ControlKind::Label, QStringLiteral("Huomautusteksti")).Move(150, 2550, 6000, 255);
}

void FiltteriForm::onLoad()
{
    setCaption(QStringLiteral("Filtterin (suodattimen) asetus"));
    Form::onLoad();
    IkkunanPaikka(*this, IkkunanPaikkaPalauta, FiltteriFormIkkunapaikka);
}

void FiltteriForm::onActivate()
{
    LaskinKohde = control(QStringLiteral("Ok"));
    KenttäTyyppi = 0;
    // Pending events are handled before the wait begun in FiltteriKysy is ended.
    ui::uiServices().processEvents();
    OdotaPois();
}

void FiltteriForm::onDeactivate()
{
    // LaskinKohde is shared by the program, so it must not keep pointing at this form's button
    // while another window is active.
    LaskinKohde = ui::ControlRef();
}

void FiltteriForm::onQueryUnload(int16_t&, ui::UnloadMode)
{
    // Runs on unloading, not when Ok or Poista hides the form; onLoad restores the position from
    // the same slot.
    IkkunanPaikka(*this, IkkunanPaikkaTalleta, FiltteriFormIkkunapaikka);
}

void FiltteriForm::onKeyPress(ui::Control& kontrolli, int16_t& merkki)
{
    const QString& nimi = kontrolli.Name();
    if (nimi == Pienin || nimi == Suurin) {
        KenttäPituus = RajanPituus;
        // Pattern characters mean something only in the LIKE condition, so the bounds refuse them
        // along with the quotes.
        KenttäKielletytMerkit = Lainausmerkit + Jokerit;
        KenttäTyyppi = Kenttälaji;
    } else if (nimi == Sisältää) {
        KenttäPituus = TekstinPituus;
        KenttäKielletytMerkit = Lainausmerkit;
        KenttäTyyppi = 0;
        // On a number or date column the contained text takes only digits and pattern characters,
        // for example "12*".
        if (Kenttälaji != 0)
            KenttäSallitutMerkit = Numerot + Jokerit;
    } else if (nimi == QStringLiteral("Ok")) {
        KenttäPituus = 1;
        KenttäTyyppi = 0;
    }
    Form::onKeyPress(kontrolli, merkki);
}

void FiltteriForm::onClick(ui::Control& kontrolli)
{
    if (kontrolli.Name() == QStringLiteral("Ok")) {
        hyväksy();
    } else if (kontrolli.Name() == QStringLiteral("Poista")) {
        // Three empty values give an empty expression, so removing the filter takes the same path
        // as Ok and FiltteriKysy still returns -1.
        for (const QString& nimi : {Pienin, Suurin, Sisältää})
            control(nimi)->setText(QString());
        hyväksy();
    }
}

void FiltteriForm::hyväksy()
{
    // Hiding keeps the form and its controls, so the focus is moved now for the next showing to
    // begin at the smallest value.
    FokusAseta(control(Pienin));
    Hide();
}

std::optional<int16_t> FiltteriForm::kenttätyyppi(ui::Form& selain, const QString& kenttä)
{
    // Calling an empty std::function would throw; without the hook the type is unknown and
    // FiltteriKysy returns 0.
    if (!FiltteriKenttätyyppi)
        return std::nullopt;
    // The whole name is tried first, then the part after the dot: "Taulu.Hinta" is looked up as
    // such and, if not found, as "Hinta". A name with nothing after the dot gets a message
    // instead.
    if (std::optional<int16_t> tyyppi = FiltteriKenttätyyppi(selain, kenttä))
        return tyyppi;
    if (!kenttä.contains(QLatin1Char('.')))
        return std::nullopt;
    QString taulu;
    QString sarake = kenttä;
    PalautaAlkuosa(taulu, sarake, QStringLiteral("."));
    if (sarake.isEmpty()) {
        VIESTI(QStringLiteral("Virheellinen filtterikenttä: ") + taulu);
        return std::nullopt;
    }
    return FiltteriKenttätyyppi(selain, sarake);
}

int16_t FiltteriForm::FiltteriKysy(ui::Form& selain, const QString& kenttä, QString& selFiltteri)
{
    if (!selain.Visible())
        return 0;
    if (kenttä.isEmpty() || kenttä.compare(QStringLiteral("ei"), Qt::CaseInsensitive) == 0) {
        selFiltteri.clear();
        // A browse window need not have this label, so it is cleared only when found.
        if (ui::Control* arvot = selain.control(QStringLiteral("Filtteriarvot")))
            arvot->setCaption(QString());
        return -1;
    }
    Odota();
    Load();
    control(QStringLiteral("FiltterinNimi"))->setCaption(kenttä);
    const std::optional<int16_t> tyyppi = kenttätyyppi(selain, kenttä);
    // The wait must be ended here, since the dialog is not shown and its onActivate will not do
    // it. The caller's filter stays as it was.
    if (!tyyppi) {
        OdotaPois();
        return 0;
    }
    // Given straight to the form: a focus entry before the activation would clear KenttäTyyppi.
    Kenttälaji = *tyyppi < SuodatinTekstiTyypitAlkaen ? 1 : 0;
    control(Pienin)->setText(QString());
    control(Suurin)->setText(QString());
    FormNäytäModaalisena(*this);

    Odota();
    // Closed from its frame, the form is gone with its values: the filter is removed.
    const SuodatinArvot arvot{tekstiKontrollista(*this, Pienin), tekstiKontrollista(*this, Suurin),
                              tekstiKontrollista(*this, Sisältää)};
    const std::optional<QString> lauseke = SuodatinLausekeMuodosta(kenttä, *tyyppi, arvot);
    // A bound that does not fit the column, such as "abc" on a number column, leaves selFiltteri
    // untouched.
    if (!lauseke) {
        VIESTI(QStringLiteral("Virheellinen filtterin arvo"));
        return 0;
    }
    // May be empty, which removes the filter; -1 tells the caller to take the new value in either
    // case.
    selFiltteri = *lauseke;
    return -1;
}

void FiltteriFormAsenna()
{
    ui::forms().registerForm(FiltteriFormNimi, [] { return std::make_unique<FiltteriForm>(); });
}

}  // namespace zelvo
