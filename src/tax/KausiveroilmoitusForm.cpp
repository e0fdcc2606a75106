/*
 * Builds the return's window in code, keeps its dependent controls in step and gathers the choices
 * into one text for printing. Aloitus loads the window if needed, decides which entry sources can
 * be used, fills the period lists and then clears the print boxes. Later events come through
 * onClick and the focus handlers, which refill lists, tick boxes and recompute the relief.
 * Controls are found by name and index: row 0 is VAT and row 1 employer payments, with indexes
 * offset by row. KaudetComboon records the entry table that osa later hands to the printing, so it
 * must run before Valintateksti.
 */
#include "tax/KausiveroilmoitusForm.h"

#include "tax/alvkannat.h"
#include "tax/kausiveroilmoitus.h"

#include "core/fokus.h"
#include "core/huomautus.h"
#include "core/ikkunapaikat.h"
#include "core/luvut.h"
#include "core/luvut_perusmuoto.h"
#include "core/odota.h"
#include "core/pvmkentat.h"
#include "core/raha.h"
#include "core/vakiotaulut.h"
#include "core/valitysmuuttujat.h"
#include "core/viestit.h"
#include "database/kyselylistat.h"
#include "database/parametrivarasto.h"
#include "database/taulut.h"
#include "database/taulut_kentat.h"
#include "database/tietokanta.h"
#include "forms/ikkunat.h"
#include "forms/kenttakuvaus.h"
#include "forms/listat.h"
#include "platform/jet/Database.h"
#include "platform/ui/Control.h"
#include "platform/ui/UiServices.h"

#include <QComboBox>
#include <QLocale>
#include <QRegularExpression>

namespace zelvo {

namespace {

constexpr int16_t Ikkunapaikka = 210;
// The names from here on belong to control arrays shared by the rows. The period kind and source
// options of a row start at index 3 * row, so the employer's second source is index 4.
const QString Valinta = QStringLiteral("IlmoitusjaksoValinta");
const QString Lähde = QStringLiteral("Vientivalinta");
const QString Ilmoitetaan = QStringLiteral("TiedotIlmoitetaanCheck");
const QString Huojennus = QStringLiteral("AlarajahuojennusSyöttökenttä");
const QString Muu = QStringLiteral("MuuOmaAloitteinenVeroSyöttökenttä");
const QString Kausilista = QStringLiteral("AikavalintaCombo");

// The order is fixed: KaudetComboon reads position 1 as the next year and position 2 as the
// earlier year's table.
const QStringList Lähteet{QStringLiteral("Tilikaudelta"), QStringLiteral("Seuraavalta tilikaudelta"),
                          QStringLiteral("Edelliseltä tilikaudelta")};
// The positions match the kinds KK, Q and VV in KaudetComboon. The employer row takes just the
// first two.
const QStringList Jaksot{QStringLiteral("Kuukausi"), QStringLiteral("1/4-vuosi"), QStringLiteral("Vuosi")};
const QStringList EiToimintaaOtsikot{QStringLiteral("054 Kohdekausi -alku"), QStringLiteral("055 Vuosi"),
                                     QStringLiteral("056 Kohdekausi -loppu"), QStringLiteral("057 Vuosi")};

// The rates of a set as the option names them: "Alv-prosentit 9, 13, 23".
QString kantasarjanNimi(const std::array<double, 3>& kannat)
{
    // Sorted on a copy, so the name runs in ascending order whatever order the set keeps its rates
    // in.
    QList<double> järjestyksessä{kannat[0], kannat[1], kannat[2]};
    std::sort(järjestyksessä.begin(), järjestyksessä.end());
    QStringList luvut;
    // A decimal rate gets a decimal comma, 25.5 becoming "25,5"; the space after the comma in the
    // join is what still separates the rates.
    for (double kanta : järjestyksessä)
        luvut << LukuPerusmuoto(kanta).trimmed().replace(u'.', u',');
    return QStringLiteral("Alv-prosentit ") + luvut.join(QStringLiteral(", "));
}

// Format and result travel through shared globals: LukuMuoto is set on each call so that an
// earlier caller's format does not linger, and KysymysTeksti is read at once, before another
// formatting overwrites it.
QString kahdellaDesimaalilla(double arvo, const QString& muoto = QString())
{
    LukuMuoto = muoto;
    LukuMuotoile(arvo);
    return KysymysTeksti.trimmed();
}

}  // namespace

KausiveroilmoitusForm::KausiveroilmoitusForm() : Form(KausiveroilmoitusFormNimi)
{
    WinParamNro = Ikkunapaikka;
}

// The pointer is dereferenced unchecked, so the control must exist. Code that probes for a missing
// index, such as valittu and summatLuettavissa, calls control itself.
ui::Control& KausiveroilmoitusForm::c(const QString& nimi, int indeksi) const { return *control(nimi, indeksi); }

// Runs once per window: alvRakenna appends to kantasarjat_, and a second run would put its
// positions out of step with the options.
void KausiveroilmoitusForm::build()
{
    setCaption(QStringLiteral("Kausiveroilmoitus"));
    setWidth(11400);
    setHeight(9800);
    alvRakenna();
    työnantajaRakenna();
    muutVerotRakenna();
    ui::Control& tulosta = addControl(ui::ControlKind::CommandButton, QStringLiteral("Tulosta"));
    tulosta.setCaption(QStringLiteral("Tulosta kausiveroilmoitus"));
    tulosta.Move(120, 8900, 2600, 400);
    addControl(ui::ControlKind::Label, QStringLiteral("Huomautusteksti")).Move(2900, 8950, 8300, 300);
}

void KausiveroilmoitusForm::alvRakenna()
{
    ui::Control& kausi = addControl(ui::ControlKind::ComboBox, Kausilista, 0);
    kausi.Move(120, 120, 2600, 315);
    // The periods and the tax codes are chosen from their lists, never typed.
    kausi.widgetAs<QComboBox>()->setEditable(false);
    ui::Control& viennit = addControl(ui::ControlKind::Frame, QStringLiteral("ViennitFrame"), 0);
    viennit.setCaption(QStringLiteral("Viennit"));
    viennit.Move(120, 500, 2600, 1100);
    ui::Control& jakso = addControl(ui::ControlKind::Frame, QStringLiteral("IlmoitusjaksoFrame"), 0);
    jakso.setCaption(QStringLiteral("Ilmoitusjakso"));
    jakso.Move(2800, 500, 2600, 1100);
    // One pass makes a source option and a period kind option with the same index, 0 to 2 here;
    // työnantajaRakenna continues the same names from 3.
    for (int i = 0; i < 3; ++i) {
        ui::Control& lähde = addControl(ui::ControlKind::OptionButton, Lähde, i, &viennit);
        lähde.setCaption(Lähteet[i]);
        lähde.Move(100, 250 + 270 * i, 2400, 255);
        ui::Control& valinta = addControl(ui::ControlKind::OptionButton, Valinta, i, &jakso);
        valinta.setCaption(Jaksot[i]);
        valinta.Move(100, 250 + 270 * i, 2400, 255);
    }
    ui::Control& toimintaa = addControl(ui::ControlKind::CheckBox, QStringLiteral("OnToimintaa"), 0);
    toimintaa.setCaption(QStringLiteral("On alv-toimintaa"));
    toimintaa.Move(120, 1680, 2600, 255);

    // The VAT information and the months without activity share their place; one shows at a time.
    ui::Control& tiedot = addControl(ui::ControlKind::Frame, QStringLiteral("AlvFrame"), 0);
    tiedot.setCaption(QStringLiteral("ARVONLISÄVERON TIEDOT"));
    tiedot.Move(120, 2000, 5300, 3300);
    ui::Control& huojennus = addControl(ui::ControlKind::CheckBox, QStringLiteral("AlarajahuojennusHuomioidaan"), ui::NoIndex, &tiedot);
    huojennus.setCaption(QStringLiteral("Arvonlisäveron alarajahuojennus huomioidaan:"));
    huojennus.Move(100, 250, 5000, 255);
    const QStringList huojennusOtsikot{QStringLiteral("315 Alarajahuojennukseen oikeuttava liikevaihto:"),
                                       QStringLiteral("316 Alarajahuojennukseen oikeuttava vero:"),
                                       QStringLiteral("317 Alarajahuojennuksen määrä:")};
    for (int i = 0; i < 3; ++i) {
        ui::Control& otsikko = addControl(ui::ControlKind::Label, QStringLiteral("AlarajahuojennusTeksti"), i, &tiedot);
        otsikko.setCaption(huojennusOtsikot[i]);
        otsikko.Move(100, 600 + 360 * i, 3600, 300);
        addControl(ui::ControlKind::TextBox, Huojennus, i, &tiedot).Move(3800, 580 + 360 * i, 1400, 315);
    }
    ui::Control& kannat = addControl(ui::ControlKind::Frame, QStringLiteral("KantasarjaFrame"), ui::NoIndex, &tiedot);
    kannat.setCaption(QStringLiteral("Kausiveroilmoitukselle tulostuvat alv-prosentit"));
    kannat.Move(100, 1750, 5100, 1450);
    // Counts the options made, not the sets looped through, so that option number n always stands
    // for kantasarjat_[n] even when a set is skipped.
    int paikka = 0;
    for (const Alvkantasarja& sarja : Alvkantasarjat()) {
        // A set with a negative number gets no option. A period that falls in such a set later
        // finds no position in kausiValittu.
        if (sarja.ilmoitussarja < 0)
            continue;
        ui::Control& lomake = addControl(ui::ControlKind::OptionButton, QStringLiteral("KäsiteltäväLomake"), paikka, &kannat);
        lomake.setCaption(kantasarjanNimi(sarja.kannat));
        // Two columns, filled row by row: the option at position 3 lands at 100 + 2500 = 2600
        // across and 250 + 270 = 520 down.
        lomake.Move(100 + 2500 * (paikka % 2), 250 + 270 * (paikka / 2), 2400, 255);
        kantasarjat_ << sarja.ilmoitussarja;
        ++paikka;
    }

    ui::Control& ei = addControl(ui::ControlKind::Frame, QStringLiteral("AlvFrame"), 1);
    ei.setCaption(QStringLiteral("Ei alv-toimintaa:"));
    ei.Move(120, 2000, 5300, 3300);
    // Even indexes are months and odd ones years. onKeyPress picks the allowed range from this
    // parity, so a new field must keep it.
    for (int i = 0; i < 4; ++i) {
        ui::Control& otsikko = addControl(ui::ControlKind::Label, QStringLiteral("EiAlvToimintaaLabel"), i, &ei);
        otsikko.setCaption(EiToimintaaOtsikot[i]);
        otsikko.Move(100, 300 + 400 * i, 2400, 300);
        addControl(ui::ControlKind::TextBox, QStringLiteral("EiToimintaa"), i, &ei).Move(2600, 280 + 400 * i, 800, 315);
    }
    ui::Control& ilmoitetaan = addControl(ui::ControlKind::CheckBox, Ilmoitetaan, 0);
    ilmoitetaan.setCaption(QStringLiteral("Ilmoitetaan (tulostetaan) alv-tiedot"));
    ilmoitetaan.Move(120, 5380, 5300, 255);
}

// The same layout as the VAT part with indexes moved on: period list 1, options from 3 and months
// without payroll from 4. Both frames here stay visible, unlike the VAT pair.
void KausiveroilmoitusForm::työnantajaRakenna()
{
    ui::Control& ts = addControl(ui::ControlKind::Frame, QStringLiteral("TsFrame"), 0);
    ts.setCaption(QStringLiteral("TYÖNANTAJASUORITUSTEN TIEDOT"));
    ts.Move(5600, 120, 5600, 1900);
    ui::Control& työnantajakausi = addControl(ui::ControlKind::ComboBox, Kausilista, 1, &ts);
    työnantajakausi.Move(100, 250, 2600, 315);
    työnantajakausi.widgetAs<QComboBox>()->setEditable(false);
    ui::Control& viennit = addControl(ui::ControlKind::Frame, QStringLiteral("ViennitFrame"), 1, &ts);
    viennit.setCaption(QStringLiteral("Viennit"));
    viennit.Move(100, 650, 2600, 1100);
    ui::Control& jakso = addControl(ui::ControlKind::Frame, QStringLiteral("IlmoitusjaksoFrame"), 1, &ts);
    jakso.setCaption(QStringLiteral("Ilmoitusjakso"));
    jakso.Move(2800, 650, 2600, 1100);
    for (int i = 0; i < 3; ++i) {
        ui::Control& lähde = addControl(ui::ControlKind::OptionButton, Lähde, 3 + i, &viennit);
        lähde.setCaption(Lähteet[i]);
        lähde.Move(100, 250 + 270 * i, 2400, 255);
        // There is no yearly period for employer payments, so option 5 of the period kinds does
        // not exist and callers search two options for this row.
        if (i < 2) {
            ui::Control& valinta = addControl(ui::ControlKind::OptionButton, Valinta, 3 + i, &jakso);
            valinta.setCaption(Jaksot[i]);
            valinta.Move(100, 250 + 270 * i, 2400, 255);
        }
    }
    ui::Control& ei = addControl(ui::ControlKind::Frame, QStringLiteral("TsFrame"), 1);
    ei.setCaption(QStringLiteral("Ei palkanmaksua:"));
    ei.Move(5600, 2100, 5600, 1800);
    for (int i = 0; i < 4; ++i) {
        ui::Control& otsikko = addControl(ui::ControlKind::Label, QStringLiteral("EiAlvToimintaaLabel"), 4 + i, &ei);
        otsikko.setCaption(EiToimintaaOtsikot[i]);
        otsikko.Move(100, 300 + 360 * i, 2400, 300);
        addControl(ui::ControlKind::TextBox, QStringLiteral("EiToimintaa"), 4 + i, &ei).Move(2600, 280 + 360 * i, 800, 315);
    }
    ui::Control& ilmoitetaan = addControl(ui::ControlKind::CheckBox, Ilmoitetaan, 1);
    ilmoitetaan.setCaption(QStringLiteral("Ilmoitetaan (tulostetaan) työntantajasuoritusten tiedot"));
    ilmoitetaan.Move(5600, 4000, 5600, 255);
}

void KausiveroilmoitusForm::muutVerotRakenna()
{
    const QStringList otsikot{QStringLiteral("060 Veron tunnus"), QStringLiteral("050 Ilmoitusjakso"), QStringLiteral("052 Kohdekausi"),
                              QStringLiteral("053 Vuosi"), QStringLiteral("061 Maksettava vero")};
    // The left edges of the headings. The controls of the rows repeat these numbers, and the row
    // frames start at 0, so headings and fields line up; a moved column must be changed in both
    // places.
    const int sarakkeet[] = {120, 4700, 7300, 8300, 9300};
    for (int i = 0; i < 5; ++i) {
        ui::Control& otsikko = addControl(ui::ControlKind::Label, QStringLiteral("MuutLabel"), i);
        otsikko.setCaption(otsikot[i]);
        otsikko.Move(sarakkeet[i], 5750, i == 0 ? 4400 : 1900, 255);
    }
    // Row n owns tax list n, options 2n and 2n + 1, and texts 3n (month), 3n + 1 (year) and 3n + 2
    // (amount). Row 2 thus has options 4 and 5 and texts 6, 7 and 8. summakenttä, onKeyPress and
    // Valintateksti all count on this numbering.
    for (int n = 0; n < 5; ++n) {
        ui::Control& rivi = addControl(ui::ControlKind::Frame, QStringLiteral("Frame5"), n);
        rivi.Move(0, 6000 + 480 * n, 11300, 470);
        ui::Control& tunnus = addControl(ui::ControlKind::ComboBox, QStringLiteral("VeronTunnusCombo"), n, &rivi);
        tunnus.Move(120, 100, 4400, 315);
        tunnus.widgetAs<QComboBox>()->setEditable(false);
        const QStringList jaksot{QStringLiteral("Kuukausi"), QStringLiteral("Neljännesvuosi")};
        for (int j = 0; j < 2; ++j) {
            ui::Control& jakso = addControl(ui::ControlKind::OptionButton, QStringLiteral("IlmoitusJaksoCheck"), 2 * n + j, &rivi);
            jakso.setCaption(jaksot[j]);
            jakso.Move(4700 + 1250 * j, 130, 1250, 255);
        }
        addControl(ui::ControlKind::TextBox, Muu, 3 * n, &rivi).Move(7300, 100, 800, 315);
        addControl(ui::ControlKind::TextBox, Muu, 3 * n + 1, &rivi).Move(8300, 100, 800, 315);
        addControl(ui::ControlKind::TextBox, Muu, 3 * n + 2, &rivi).Move(9300, 100, 1800, 315);
    }
    ui::Control& ilmoitetaan = addControl(ui::ControlKind::CheckBox, Ilmoitetaan, 2);
    ilmoitetaan.setCaption(QStringLiteral("Ilmoitetaan (tulostetaan) muiden oma-aloitteisten verojen tiedot"));
    ilmoitetaan.Move(120, 8450, 7000, 255);
}

void KausiveroilmoitusForm::onLoad()
{
    Form::onLoad();
    IkkunanPaikka(*this, IkkunanPaikkaPalauta, Ikkunapaikka);
}

// May be called again on a loaded window: the period kinds return to month, the VAT activity box
// is ticked and the print boxes are cleared, while a source chosen earlier stays if it can still
// be used. The sources are settled before KaudetComboon, which reads them.
void KausiveroilmoitusForm::Aloitus()
{
    Odota();
    if (!isLoaded())
        Load();
    const bool seuraava =
        LukuAlusta(ParametritMemoArvo(QStringLiteral("ParametriMemo"), QStringLiteral("Kirjaukset"),
                                      QStringLiteral("SeuraavanTilikaudenKirjauksetSallittu"))) != 0;
    // Source 1 of each row, the next year's entries, is offered when the setting is a number other
    // than zero.
    c(Lähde, 1).setEnabled(seuraava);
    c(Lähde, 4).setEnabled(seuraava);
    // The earlier year's entries are read only from a copy that is there under a plain name.
    edellinenPääte_ = KenttäLue(ParametritNro, QStringLiteral("Ed_Vuoden_Tietojen_taulu")).toString().trimmed();
    // The suffix becomes part of a table name, so it may hold just ASCII letters, digits and
    // underscores. An empty suffix fails the match too, and the earlier year is then not offered.
    static const QRegularExpression pääte(QStringLiteral("^\\w+$"));
    if (!pääte.match(edellinenPääte_).hasMatch() || !Tietokanta
        || !Tietokanta->tableDef(QStringLiteral("VIENTI_") + edellinenPääte_).has_value())
        edellinenPääte_.clear();
    c(Lähde, 2).setEnabled(!edellinenPääte_.isEmpty());
    c(Lähde, 5).setEnabled(!edellinenPääte_.isEmpty());
    // A row falls back to its first source when none is chosen or the chosen one has just been
    // disabled. The test for a negative index comes first, because c needs an existing control.
    for (int rivi : {0, 1}) {
        if (valittu(Lähde, 3 * rivi, 3) < 0 || !c(Lähde, valittu(Lähde, 3 * rivi, 3)).Enabled())
            c(Lähde, 3 * rivi).setValue(1);
    }
    c(QStringLiteral("OnToimintaa"), 0).setValue(1);
    // Called directly so that the frames and relief fields match their boxes at opening without
    // relying on a click event.
    toimintaVaihtui();
    huojennusVaihtui();
    for (int rivi : {0, 1}) {
        c(Valinta, 3 * rivi).setValue(1);
        // KaudetComboon takes its row by non-const reference, so it needs a variable of its own
        // type.
        int16_t r = int16_t(rivi);
        KaudetComboon(r);
    }
    for (int n = 0; n < 5; ++n) {
        int32_t ensimmäinen = 0;
        ComboTäytä(c(QStringLiteral("VeronTunnusCombo"), n), MuidenVerojenTunnukset().join(u';'), ensimmäinen, QStringLiteral(";"));
    }
    // Waiting events are handled before the print boxes are cleared. A list selection arriving
    // afterwards would tick its box again through onClick.
    ui::uiServices().processEvents();
    for (int i = 0; i < 3; ++i)
        aseta(Ilmoitetaan, i, false);
    FormNäytä(*this);
    OdotaPois();
}

// Gives the control's full index, not its place in the group: the employer's quarter option
// returns 4, and callers subtract 3. Missing controls are passed over, and -1 means that nothing
// is chosen.
int KausiveroilmoitusForm::valittu(const QString& nimi, int alku, int määrä) const
{
    for (int i = alku; i < alku + määrä; ++i) {
        if (ui::Control* k = control(nimi, i); k && k->Value() != 0)
            return i;
    }
    return -1;
}

void KausiveroilmoitusForm::KaudetComboon(int16_t& rivi)
{
    static const QStringList lajit{QStringLiteral("KK"), QStringLiteral("Q"), QStringLiteral("VV")};
    // No choice makes the difference negative, for the employer row -1 - 3 = -4, and qMax turns
    // that into 0, the month. For the quarter option, 4 - 3 = 1 picks Q.
    const int jakso = qMax(0, valittu(Valinta, 3 * rivi, rivi == 0 ? 3 : 2) - 3 * rivi);
    const int lähde = qMax(0, valittu(Lähde, 3 * rivi, 3) - 3 * rivi);
    // A reference into the member, so the assignment below also records the table for osa. The
    // printed part and its period list therefore use the same table.
    QString& taulu = vientitaulut_[size_t(rivi)];
    // With the suffix 2010 the table is VIENTI_2010. Aloitus disables this source while the suffix
    // is empty.
    taulu = lähde == 2 ? QStringLiteral("VIENTI_") + edellinenPääte_ : QStringLiteral("VIENTI");
    // The next year's entries are in the same table as the current ones and are told apart by this
    // condition alone; the earlier year's table is read with type 0.
    const QString ehto = lähde == 1 ? QStringLiteral("Viennin_tyyppi=1") : QStringLiteral("Viennin_tyyppi=0");
    ui::Control& lista = c(Kausilista, rivi);
    lista.Clear();
    int32_t ensimmäinen = 0;
    ComboTäytä(lista, KausiarvotListaksi(taulu, QStringLiteral("pvm"), lajit[jakso], ehto, QString(), QString()), ensimmäinen);
}

// Sets the value and, for a print box, runs the same follow-up that onClick would.
void KausiveroilmoitusForm::aseta(const QString& nimi, int indeksi, bool päällä)
{
    c(nimi, indeksi).setValue(päällä ? 1 : 0);
    if (nimi == Ilmoitetaan)
        ilmoitetaanVaihtui(indeksi);
}

// Just the VAT box has controls depending on it, so the other indexes return. The VAT period list
// stays enabled, since choosing a period ticks the box again.
void KausiveroilmoitusForm::ilmoitetaanVaihtui(int indeksi)
{
    if (indeksi != 0)
        return;
    const bool päällä = c(Ilmoitetaan, 0).Value() != 0;
    c(QStringLiteral("OnToimintaa"), 0).setEnabled(päällä);
    c(QStringLiteral("AlvFrame"), 0).setEnabled(päällä);
    c(QStringLiteral("AlvFrame"), 1).setEnabled(päällä);
}

// Switches visibility alone; whether the visible frame can be used is decided separately in
// ilmoitetaanVaihtui.
void KausiveroilmoitusForm::toimintaVaihtui()
{
    const bool toimintaa = c(QStringLiteral("OnToimintaa"), 0).Value() != 0;
    c(QStringLiteral("AlvFrame"), 0).setVisible(toimintaa);
    c(QStringLiteral("AlvFrame"), 1).setVisible(!toimintaa);
}

// Disabling keeps the figures in the fields. They are still checked and passed on by
// Valintateksti, along with the state of the box.
void KausiveroilmoitusForm::huojennusVaihtui()
{
    const bool päällä = c(QStringLiteral("AlarajahuojennusHuomioidaan")).Value() != 0;
    for (int i = 0; i < 3; ++i) {
        c(Huojennus, i).setEnabled(päällä);
        c(QStringLiteral("AlarajahuojennusTeksti"), i).setEnabled(päällä);
    }
}

void KausiveroilmoitusForm::kausiValittu(int rivi)
{
    // A text that gives no period code ends here, so neither the rate set nor the print box
    // changes.
    const std::optional<QString> koodi = KausikoodiTekstistä(c(Kausilista, rivi).Text());
    if (!koodi)
        return;
    // The last day decides: a quarter during which the rates change gets the set that is in force
    // at its end.
    const int sarja = AlvkantasarjaPäivälle(KausikoodinViimeinenPäivä(*koodi)).ilmoitussarja;
    const int paikka = kantasarjat_.indexOf(sarja);
    // The set may have no option of its own; the rate choice then stays as it was.
    if (paikka >= 0)
        c(QStringLiteral("KäsiteltäväLomake"), paikka).setValue(1);
    aseta(Ilmoitetaan, rivi, true);
}

void KausiveroilmoitusForm::onClick(ui::Control& k)
{
    const QString& nimi = k.Name();
    if (nimi == Valinta || nimi == Lähde) {
        // An option going off also has a value here, 0, and is ignored, so the list is refilled
        // for the option that came on.
        if (k.Value() != 0) {
            // Integer division gives the row: indexes 0 to 2 are row 0 and 3 to 5 row 1.
            int16_t rivi = int16_t(k.Index() / 3);
            KaudetComboon(rivi);
        }
    } else if (nimi == Kausilista) {
        kausiValittu(k.Index());
    } else if (nimi == QStringLiteral("VeronTunnusCombo")) {
        aseta(Ilmoitetaan, 2, true);
    } else if (nimi == Ilmoitetaan) {
        ilmoitetaanVaihtui(k.Index());
    } else if (nimi == QStringLiteral("OnToimintaa")) {
        toimintaVaihtui();
    } else if (nimi == QStringLiteral("AlarajahuojennusHuomioidaan")) {
        huojennusVaihtui();
    } else if (nimi == QStringLiteral("Tulosta")) {
        Tulosta_Click();
    }
}

void KausiveroilmoitusForm::onGotFocus(ui::Control& k)
{
    if (summakenttä(k))
        k.setText(SummaMuokattavaksi(k.Text()));
    Form::onGotFocus(k);
}

// Turns a readable amount back into display form, the relief figures in the default format and tax
// amounts in RahaMuoto. The base handler runs in either case, also after an unreadable amount.
void KausiveroilmoitusForm::onLostFocus(ui::Control& k)
{
    if (summakenttä(k)) {
        // An amount that cannot be read stays as typed, with the reason on the notice line.
        const Summasyöte syöte = SummaSyötteestä(k.Text());
        if (!syöte.summa) {
            HuomautusNäytä(this, syöte.virhe);
        } else if (k.Name() == Huojennus) {
            k.setText(kahdellaDesimaalilla(syöte.summa->toDouble()));
            // Turnover and tax recompute the relief, even when they were left unchanged. The third
            // field is the result and starts no calculation, so a figure typed there stays until
            // one of the first two is left again.
            if (k.Index() < 2)
                huojennusLaske(k.Index());
        } else {
            k.setText(kahdellaDesimaalilla(syöte.summa->toDouble(), RahaMuoto));
        }
    }
    Form::onLostFocus(k);
}

// The third text of each row, indexes 2, 5, 8, 11 and 14, is an amount; the rest are months and
// years.
bool KausiveroilmoitusForm::summakenttä(const ui::Control& k)
{
    return k.Name() == Huojennus || (k.Name() == Muu && k.Index() % 3 == 2);
}

bool KausiveroilmoitusForm::summatLuettavissa() const
{
    // Runs while either array has a control at i. The relief fields end at 2 and the tax texts at
    // 14, so the shorter array gives null for the later rounds and is skipped inside.
    for (int i = 0; control(Huojennus, i) || control(Muu, i); ++i) {
        for (ui::Control* k : {control(Huojennus, i), control(Muu, i)}) {
            if (!k || !summakenttä(*k))
                continue;
            // Stops at the first unreadable amount, so one message is shown and the focus goes to
            // the field it is about.
            if (const Summasyöte syöte = SummaSyötteestä(k->Text()); !syöte.summa) {
                ViestiHuutomerkki(syöte.virhe);
                FokusAseta(k);
                return false;
            }
        }
    }
    return true;
}

void KausiveroilmoitusForm::huojennusLaske(int kenttä)
{
    const std::optional<QString> koodi = KausikoodiTekstistä(c(Kausilista, 0).Text());
    // The period code begins with a four-digit year. Without a chosen VAT period the current
    // year's limits are used.
    const int vuosi = koodi ? koodi->left(4).toInt() : QDate::currentDate().year();
    const double liikevaihto = LukuTekstistä(c(Huojennus, 0).Text());
    const Alarajahuojennusvuosi huojennusvuosi = AlarajahuojennusVuodelle(vuosi);
    const std::optional<Alarajahuojennusrajat>& rajat = huojennusvuosi.rajat;
    // Two different cases: the program does not know the year's limits, or it knows that the year
    // has no relief. Both give a message whichever of the two fields was left.
    if (!huojennusvuosi.tunnetaan)
        ViestiHuutomerkki(QStringLiteral("Alarajahuojennuksen rajoja vuodelle %1 ei ole ohjelmassa, joten huojennusta ei laskettu. "
                                         "Tarkista huojennuksen määrä Verohallinnon ohjeesta.")
                              .arg(vuosi));
    else if (!rajat)
        ViestiHuutomerkki(QStringLiteral("Alarajahuojennusta ei ole vuodelle %1, joten huojennusta ei laskettu.").arg(vuosi));
    // Asked just on leaving the turnover field, so that entering the tax does not repeat the
    // message. The Finnish locale groups thousands with a no-break space, which is changed to a
    // plain one for the message.
    if (kenttä == 0 && rajat && liikevaihto > rajat->yläraja)
        ViestiHuutomerkki(QStringLiteral("Alarajahuojennukseen ovat oikeutettuja vain yritykset, joiden liikevaihto on alle ")
                          + QLocale(QLocale::Finnish).toString(rajat->yläraja, 'f', 0).replace(QChar(0xA0), u' ')
                          + QStringLiteral(" euroa."));
    const double vero = LukuTekstistä(c(Huojennus, 1).Text());
    // Written after the messages too, replacing whatever the field held.
    c(Huojennus, 2).setText(kahdellaDesimaalilla(AlarajahuojennusLaske(liikevaihto, vero, vuosi)));
}

// The field rules are globals that have to describe this control before the base handler gets the
// key; left unset, they would still be those of another field.
void KausiveroilmoitusForm::onKeyPress(ui::Control& k, int16_t& merkki)
{
    const QString& nimi = k.Name();
    if (nimi == Huojennus) {
        KenttäTyyppi = KenttäLuku;
        KenttäPituus = 10;
    } else if (nimi == QStringLiteral("EiToimintaa") || nimi == Muu) {
        // The column of the field: text 7 of the other taxes gives 7 % 3 = 1, a year, and field 6
        // of the months without activity gives 6 % 2 = 0, a month. The latter never gives 2, so
        // the amount branch concerns the other taxes alone.
        const int laji = nimi == Muu ? k.Index() % 3 : k.Index() % 2;
        KenttäTyyppi = KenttäLukuväli;
        if (laji == 0) {
            KenttäPituus = 2;
            KenttäSallitutMerkit = Numerot;
            KenttäMinimi = 1;
            KenttäMaksimi = 12;
        } else if (laji == 1) {
            KenttäPituus = 4;
            KenttäSallitutMerkit = Numerot;
            KenttäMinimi = 2010;
            KenttäMaksimi = 2050;
        } else {
            KenttäPituus = 14;
            KenttäMinimi = 0;
            KenttäMaksimi = 99999999;
        }
    }
    Form::onKeyPress(k, merkki);
}

// Collects one row's choices as they stand in the window. Texts are copied as shown, without being
// interpreted here.
Ilmoitusosa KausiveroilmoitusForm::osa(int rivi) const
{
    Ilmoitusosa osa;
    osa.ilmoitetaan = c(Ilmoitetaan, rivi).Value() != 0;
    // The same calculation as in KaudetComboon; the two must agree, or the part would name another
    // period kind than its list shows.
    osa.jakso = qMax(0, valittu(Valinta, 3 * rivi, rivi == 0 ? 3 : 2) - 3 * rivi);
    osa.kausiteksti = c(Kausilista, rivi).Text();
    // Just the next year has a flag. The earlier year is recognised from the table name that
    // KaudetComboon stored.
    osa.seuraavaTilikausi = valittu(Lähde, 3 * rivi, 3) == 3 * rivi + 1;
    osa.vientitaulu = vientitaulut_[size_t(rivi)];
    for (int i = 0; i < 4; ++i)
        osa.eiToimintaa[size_t(i)] = c(QStringLiteral("EiToimintaa"), 4 * rivi + i).Text();
    return osa;
}

std::optional<QString> KausiveroilmoitusForm::Valintateksti() const
{
    // A figure that is no amount of cents is not printed as another amount.
    if (!summatLuettavissa())
        return std::nullopt;
    Kausiveroilmoitusvalinnat v;
    // The option's position is turned into the set's own number through kantasarjat_; with no
    // option chosen, 0 is passed.
    const int lomake = valittu(QStringLiteral("KäsiteltäväLomake"), 0, int(kantasarjat_.size()));
    v.alvProsentit = lomake < 0 ? 0 : kantasarjat_[lomake];
    v.alv = osa(0);
    v.työnantaja = osa(1);
    v.alarajahuojennus = c(QStringLiteral("AlarajahuojennusHuomioidaan")).Value() != 0;
    for (int i = 0; i < 3; ++i)
        v.huojennusluvut[size_t(i)] = c(Huojennus, i).Text();
    v.muutIlmoitetaan = c(Ilmoitetaan, 2).Value() != 0;
    for (int n = 0; n < 5; ++n) {
        Muuverorivi& rivi = v.muutVerot[size_t(n)];
        rivi.vero = c(QStringLiteral("VeronTunnusCombo"), n).Text();
        // The two period options are passed separately, so a row where neither is chosen stays
        // distinguishable.
        rivi.kuukausi = c(QStringLiteral("IlmoitusJaksoCheck"), 2 * n).Value() != 0;
        rivi.neljännesvuosi = c(QStringLiteral("IlmoitusJaksoCheck"), 2 * n + 1).Value() != 0;
        rivi.kohdekausi = c(Muu, 3 * n).Text();
        rivi.vuosi = c(Muu, 3 * n + 1).Text();
        rivi.maksettavaVero = c(Muu, 3 * n + 2).Text();
    }
    return KausiveroilmoituksenValintateksti(v);
}

void KausiveroilmoitusForm::Tulosta_Click()
{
    // The check comes before the wait state, so a refused amount leaves the window ready for
    // correction; its message has already been shown.
    std::optional<QString> teksti = Valintateksti();
    if (!teksti)
        return;
    Odota();
    KausiveroilmoitusTulosta(*teksti);
}

}  // namespace zelvo
