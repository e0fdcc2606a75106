/*
 * Runs the entry selection dialog, which turns pairs of typed limits into a condition text for
 * picking entries. Aloitus fills the boxes with proposals from the database, shows the window and
 * pumps events until the shared RajausvalintaruudunTila leaves 1. Meanwhile the event handlers
 * call TeeKysely, which copies the controls into valinta_, lets it build the text and shows how
 * many entries match. Ok, Escape and closing the window report their outcome through that same
 * state, and the caller's text is replaced unless the outcome was a cancel. Since the state is one
 * global, only one dialog can run at a time.
 */
#include "reports/RajausvalintaForm.h"

#include "reports/KpTulRajausForm.h"
#include "reports/tulrajaussarake.h"

#include "core/huomautus.h"
#include "core/ikkunapaikat.h"
#include "core/luvut_perusmuoto.h"
#include "core/odota.h"
#include "core/paivamaarat.h"
#include "core/valitysmuuttujat.h"
#include "core/viestit.h"
#include "database/taulut.h"
#include "database/taulut_kentat.h"
#include "database/tietokanta.h"
#include "forms/formikoukut.h"
#include "forms/ikkunat.h"
#include "forms/kenttakuvaus.h"
#include "forms/kontrollitaulukko.h"
#include "platform/jet/Database.h"
#include "platform/jet/JetError.h"
#include "platform/jet/Recordset.h"
#include "platform/ui/KehysTila.h"
#include "platform/ui/KeyCodes.h"
#include "platform/ui/Twips.h"
#include "platform/ui/UiServices.h"

namespace zelvo {

namespace {

const QString Laatikko = QStringLiteral("RajausValinta");
const QString DebetKredit = QStringLiteral("DebetKreditLuvut");
const QString Kausi = QStringLiteral("MinkäKaudenVienneistäOption");
// Left edges of the four box columns: the first two hold a row's pair for the current year, the
// last two the pair for the previous year.
constexpr std::array<int32_t, 4> Sarakkeet{2760, 4320, 5880, 7440};

// Takes the number of a box, not of a row. Two boxes share a row, so boxes 4 and 5 both give 480 +
// 2 * 390 = 1260.
int32_t rivinYlä(int r) { return 480 + (r / 2) * 390; }

// A proposal as the box shows it: dates as ddmmyy, numbers with "." as the decimal point.
QString ehdotus(const std::optional<QVariant>& arvo, bool pvm)
{
    // Both a missing value and a database null leave the box empty.
    if (!arvo || arvo->isNull())
        return QString();
    if (pvm)
        return PvmMuotoile(1, *arvo);
    const int tyyppi = arvo->typeId();
    if (tyyppi == QMetaType::Double || tyyppi == QMetaType::LongLong || tyyppi == QMetaType::Int)
        return LukuPerusmuoto(arvo->toDouble()).trimmed();
    return arvo->toString().trimmed();
}

// The typing rule of a row's boxes for the key filter.
void kirjoitussääntö(int r)
{
    // The typing rules are globals that outlive the key press, so the capitals setting of a text
    // row has to be cleared before a date or number row is handled.
    KenttäIsotKirjaimet = 0;
    switch (r) {
    case 0:
        KenttäTyyppi = KenttäPvm;
        break;
    case 4:
        KenttäTyyppi = KenttäLukuväli;
        KenttäPituus = 10;
        KenttäMinimi = 0;
        KenttäMaksimi = 9999999999.0;
        break;
    case 10:
        KenttäTyyppi = KenttäLuku;
        KenttäPituus = 15;
        break;
    default:
        KenttäTyyppi = KenttäTeksti0;
        // Row 14 takes six characters, the other text rows four.
        KenttäPituus = r == 14 ? 6 : 4;
        KenttäIsotKirjaimet = -1;
        break;
    }
}

}  // namespace

RajausvalintaForm::RajausvalintaForm() : Form(RajausvalintaFormNimi)
{
    WinParamNro = RajausvalintaFormIkkunapaikka;
    hookUse.activate = false;
    hookUse.deactivate = false;
}

// A box is numbered by its row's r plus 0 or 1, and its previous-year counterpart by the same
// number plus EdellisenVuodenLaatikot. The other methods rely on this numbering when they pair
// boxes, proposals and query columns.
void RajausvalintaForm::build()
{
    window()->resize(ui::twipsToPixels(9855), ui::twipsToPixels(5800));
    using K = ui::ControlKind;
    const auto lisää = [this](K laji, const QString& nimi, int indeksi, const QString& teksti, int32_t vasen, int32_t ylä,
                              int32_t leveys, int32_t korkeus) -> ui::Control& {
        ui::Control& kontrolli = addControl(laji, nimi, indeksi);
        if (!teksti.isEmpty())
            kontrolli.setCaption(teksti);
        kontrolli.Move(vasen, ylä, leveys, korkeus);
        return kontrolli;
    };
    lisää(K::OptionButton, Kausi, 0, QStringLiteral("Tilikauden vienneistä"), Sarakkeet[0], 120, 2400, 255);
    lisää(K::OptionButton, Kausi, 1, QStringLiteral("Ed. kauden vienneistä"), Sarakkeet[2], 120, 2400, 255).setVisible(false);
    for (size_t k = 0; k < Rajausvalintarivit.size(); ++k) {
        const Rajausvalintarivi& rivi = Rajausvalintarivit[k];
        const int32_t ylä = rivinYlä(rivi.r);
        // Labels are numbered by the position k in the table while boxes are numbered by r, so the
        // two indices of one row differ.
        lisää(K::Label, QStringLiteral("Label"), int(k), QString::fromUtf16(rivi.otsikko), 120, ylä, 2535, 255);
        for (int puoli = 0; puoli < 2; ++puoli) {
            lisää(K::TextBox, Laatikko, rivi.r + puoli, QString(), Sarakkeet[size_t(puoli)], ylä, 1455, 285);
            ui::Control& edellinen = lisää(K::TextBox, Laatikko, rivi.r + puoli + EdellisenVuodenLaatikot, QString(),
                                           Sarakkeet[size_t(puoli) + 2], ylä, 1455, 285);
            // The previous-year boxes stay out of use until Aloitus has found a table for them and
            // the user picks that year.
            edellinen.setVisible(false);
            edellinen.setEnabled(false);
        }
    }
    // Index 9 continues the label array filled by the loop, so Rajausvalintarivit may hold at most
    // nine rows before the indices collide.
    lisää(K::Label, QStringLiteral("Label"), 9, QStringLiteral("Valitaanko kaikki summat:"), 120, 4080, 2535, 255);
    lisää(K::CheckBox, DebetKredit, 0, QStringLiteral("Debet-luvut"), Sarakkeet[0], 4080, 1455, 255);
    lisää(K::CheckBox, DebetKredit, 1, QStringLiteral("Kredit-luvut"), Sarakkeet[1], 4080, 1455, 255);
    lisää(K::Label, QStringLiteral("Label4"), ui::NoIndex, QStringLiteral("Vientiselitys"), 120, 4560, 2535, 255);
    lisää(K::TextBox, QStringLiteral("RajausVientiselitys"), ui::NoIndex, QString(), Sarakkeet[0], 4560, 6615, 285);
    lisää(K::Label, QStringLiteral("Valintaehtolabel"), ui::NoIndex, QString(), 120, 5040, 9135, 255);
    lisää(K::CommandButton, QStringLiteral("Ok"), ui::NoIndex, QStringLiteral("&Ok"), 8760, 120, 975, 495);
    lisää(K::Label, QStringLiteral("Huomautusteksti"), ui::NoIndex, QString(), 120, 5400, 9135, 255);
}

// Blocks until the dialog is accepted or cancelled. A nonzero edellinenVuosi asks for the previous
// year's columns as well, which appear only if its table is found.
void RajausvalintaForm::Aloitus(QString& teksti, int16_t& edellinenVuosi)
{
    Odota();
    Load();
    valinta_ = Rajausvalinta();
    valintaKelpaa_ = true;
    // An option button is switched on with -1 but a check box with 1, and laatikotLue tests them
    // accordingly.
    control(Kausi, 0)->setValue(-1);
    control(DebetKredit, 0)->setValue(1);
    control(DebetKredit, 1)->setValue(1);
    ehdotuksetLue(QStringLiteral("vienti"), QStringLiteral("viennin_tyyppi=0 or viennin_tyyppi=1 "), 0);
    if (edellinenVuosi != 0) {
        // The previous year's table only when the company keeps exactly such a table.
        const QString pääte = KenttäLue(ParametritNro, QStringLiteral("Ed_Vuoden_Tietojen_taulu")).toString().trimmed();
        valinta_.edellisenVuodenTaulu =
            pääte.isEmpty() ? QString() : AikaisemmanVuodenTaulu(QStringLiteral("vienti_") + pääte, QStringLiteral("Vienti"));
        if (!valinta_.edellisenVuodenTaulu.isEmpty()) {
            control(Kausi, 1)->setVisible(true);
            for (int j = EdellisenVuodenLaatikot; j < RajausvalintaLaatikoita; ++j) {
                if (ui::Control* laatikko = control(Laatikko, j))
                    laatikko->setVisible(true);
            }
            ehdotuksetLue(u'[' + valinta_.edellisenVuodenTaulu + u']', QStringLiteral("viennin_tyyppi=0 "), EdellisenVuodenLaatikot);
        }
    }
    // The proposals are remembered in the same trimmed form as the boxes show them, so a box the
    // user leaves alone still equals its proposal. Numbers without a box are skipped.
    for (int j = 0; j < RajausvalintaLaatikoita; ++j) {
        if (ui::Control* laatikko = control(Laatikko, j)) {
            laatikko->setText(laatikko->Text().trimmed());
            valinta_.ehdotukset[size_t(j)] = laatikko->Text();
        }
    }
    for (size_t k = 0; k < Rajausvalintarivit.size(); ++k) {
        const Rajausvalintarivi& rivi = Rajausvalintarivit[k];
        // A row without a switch is shown regardless; otherwise the parameter field it names must
        // begin with a nonzero number. This runs after the previous-year boxes were made visible,
        // because it has to hide those of a switched-off row again.
        const bool näkyy = !rivi.kytkin || LukuAlusta(KenttäLue(ParametritNro, QString::fromUtf16(rivi.kytkin)).toString()) != 0;
        if (näkyy)
            continue;
        control(QStringLiteral("Label"), int(k))->setVisible(false);
        for (int j : {rivi.r, rivi.r + 1, rivi.r + EdellisenVuodenLaatikot, rivi.r + EdellisenVuodenLaatikot + 1})
            control(Laatikko, j)->setVisible(false);
    }
    // Set before the window is shown, so that an outcome reported by a handler is not overwritten
    // and the wait below has something to wait for.
    RajausvalintaruudunTila = 1;
    FormNäytä(*this);
    ui::uiServices().processEvents();
    OdotaPois();
    while (RajausvalintaruudunTila == 1)
        ui::uiServices().processEvents();
    if (RajausvalintaruudunTila != 3)
        teksti = valinta_.teksti;
    // Ok has already unloaded the window by now, whereas Escape only sets the state and leaves the
    // unloading to this line.
    if (isLoaded())
        Unload();
}

// Fills one year's boxes from a single row whose columns are numbered like the boxes: column r + 1
// goes to box alku + r + 1. Without a database or a row the boxes keep what they had.
void RajausvalintaForm::ehdotuksetLue(const QString& taulu, const QString& ehto, int alku)
{
    if (!Tietokanta)
        return;
    std::unique_ptr<jet::Recordset> arvot = Tietokanta->openRecordset(RajausvalinnanEhdotuskysely(taulu, ehto));
    if (!arvot || arvot->eof())
        return;
    for (size_t k = 0; k < Rajausvalintarivit.size(); ++k) {
        const int r = Rajausvalintarivit[k].r;
        control(Laatikko, alku + r)->setText(ehdotus(arvot->value(r), r == 0));
        control(Laatikko, alku + r + 1)->setText(ehdotus(arvot->value(r + 1), r == 0));
    }
}

void RajausvalintaForm::laatikotLue()
{
    for (int j = 0; j < RajausvalintaLaatikoita; ++j) {
        if (ui::Control* laatikko = control(Laatikko, j))
            valinta_.laatikot[size_t(j)] = laatikko->Text();
    }
    valinta_.debet = control(DebetKredit, 0)->Value() == 1;
    valinta_.kredit = control(DebetKredit, 1)->Value() == 1;
    valinta_.edellinenVuosi = control(Kausi, 1)->Value() != 0;
    valinta_.vientiselitys = control(QStringLiteral("RajausVientiselitys"))->Text();
}

// Called on Enter, on leaving a box, on a check box click and by Ok, so the text in valinta_
// follows the controls. The outcome stays in valintaKelpaa_, which Ok reads afterwards.
void RajausvalintaForm::TeeKysely()
{
    // Leaving a box can also call this, so the controls are touched only while the window is
    // loaded.
    if (!isLoaded())
        return;
    laatikotLue();
    valintaKelpaa_ = valinta_.rakenna();
    control(QStringLiteral("Valintaehtolabel"))->setCaption(valinta_.teksti);
    if (!valintaKelpaa_) {
        // Nothing is counted and nothing handed back until the box is corrected.
        HuomautusNäytä(this, QStringLiteral("Virheellinen valinta"));
        return;
    }
    // Without a database the count is skipped but the built text remains valid, and Ok can still
    // hand it back.
    if (!Tietokanta)
        return;
    std::unique_ptr<jet::Recordset> määrä = Tietokanta->openRecordset(valinta_.laskentakysely());
    std::optional<QVariant> lkm;
    if (määrä && !määrä->eof())
        lkm = määrä->value(0);
    if (!lkm) {
        // A condition the database refuses leaves the dialog as it is, to be corrected.
        HuomautusNäytä(this, QStringLiteral("Valinnan vientejä ei voitu laskea: ") + jet::lastError().description);
        return;
    }
    const qint64 n = lkm->toLongLong();
    HuomautusNäytä(this, n != 0 ? QStringLiteral("Valinnassa") + LukuPerusmuoto(double(n)) + QStringLiteral(" vientiä")
                                : QStringLiteral("Ei valittuja vientejä!"));
}

// Enables one year's boxes and disables the other's: with edellinen true, those from
// EdellisenVuodenLaatikot upwards are enabled. The contents stay, so switching back loses nothing
// typed.
void RajausvalintaForm::vuosiValitse(bool edellinen)
{
    for (int j = 0; j < RajausvalintaLaatikoita; ++j) {
        if (ui::Control* laatikko = control(Laatikko, j))
            laatikko->setEnabled((j >= EdellisenVuodenLaatikot) == edellinen);
    }
}

void RajausvalintaForm::onClick(ui::Control& kontrolli)
{
    const QString& nimi = kontrolli.Name();
    if (nimi == u"Ok") {
        // Rebuilds the text from the current boxes before accepting; an invalid box keeps the
        // dialog open.
        TeeKysely();
        if (!valintaKelpaa_)
            return;
        ui::uiServices().processEvents();
        // The state must change before Unload, because onQueryUnload turns any state below 2 into
        // a cancel.
        RajausvalintaruudunTila = 2;
        Unload();
    } else if (nimi == DebetKredit) {
        if (control(DebetKredit, 0)->Value() == 0 && control(DebetKredit, 1)->Value() == 0) {
            ViestiHuutomerkki(QStringLiteral("Täytyy valita ainakin negatiiviset (=kredit) tai positiiviset (=debet) luvut"));
            // With both sides off nothing could match, so debit is ticked again before the
            // condition is rebuilt.
            control(DebetKredit, 0)->setValue(1);
        }
        TeeKysely();
    } else if (nimi == Kausi) {
        vuosiValitse(kontrolli.Index() == 1);
    }
}

void RajausvalintaForm::onKeyPress(ui::Control& kontrolli, int16_t& merkki)
{
    if (merkki == ui::KeyEscape) {
        // Ending the wait is enough here, since Aloitus unloads the window. The key is zeroed so
        // that it is not processed further.
        RajausvalintaruudunTila = 3;
        merkki = 0;
        return;
    }
    if (kontrolli.Name() == Laatikko) {
        if (merkki == ui::KeyReturn)
            TeeKysely();
        // The remainder maps a previous-year box to its current-year counterpart, and halving and
        // doubling then gives the first box of the pair: box 5 becomes 4. Both years and both
        // sides thus share one typing rule.
        kirjoitussääntö(kontrolli.Index() % EdellisenVuodenLaatikot / 2 * 2);
    } else if (kontrolli.Name() == u"RajausVientiselitys") {
        KenttäPituus = 50;
    }
    Form::onKeyPress(kontrolli, merkki);
}

void RajausvalintaForm::onLostFocus(ui::Control& kontrolli)
{
    Form::onLostFocus(kontrolli);
    if (kontrolli.Name() == Laatikko)
        TeeKysely();
}

void RajausvalintaForm::onQueryUnload(int16_t&, ui::UnloadMode)
{
    // Closing the window by other means counts as a cancel; without this the loop in Aloitus would
    // never end. An outcome already set by Ok or Escape is kept.
    if (RajausvalintaruudunTila < 2)
        RajausvalintaruudunTila = 3;
}

void RajausvalintaForm::onLoad()
{
    setCaption(QStringLiteral("Rajausvalinta"));
    Form::onLoad();
    // Restores the place that onUnload stores under the same window number.
    IkkunanPaikka(*this, IkkunanPaikkaPalauta, RajausvalintaFormIkkunapaikka);
}

void RajausvalintaForm::onUnload(int16_t&) { IkkunanPaikka(*this, IkkunanPaikkaTalleta, RajausvalintaFormIkkunapaikka); }

// The target is set only while this window is active and cleared on deactivation, so that it does
// not keep pointing at a button of a window no longer in use.
void RajausvalintaForm::onActivate() { LaskinKohde = control(QStringLiteral("Ok")); }

void RajausvalintaForm::onDeactivate() { LaskinKohde = {}; }

}  // namespace zelvo
