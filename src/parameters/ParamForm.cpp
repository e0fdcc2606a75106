/*
 * Runs the parameters dialog from opening to closing and applies the rules by which one option
 * governs another. FormAloitus loads the window, fits it to the chart of accounts, fills it from
 * the record and then shows it modally. A click passes through onClick, which marks the window
 * changed and then applies valintaSääntö. The enabled state of Ok is the one mark of unsaved
 * edits, and täyttö_ keeps the program's own filling from setting it. Ok_Click commits the grid,
 * checks the values and then saves.
 */
#include "parameters/ParamForm.h"

#include "session/omatlaskelmavalinnat.h"
#include "session/pikanappaimet.h"
#include "session/salasana.h"
#include "core/huomautus.h"
#include "core/ikkunapaikat.h"
#include "core/odota.h"
#include "core/paivamaarat.h"
#include "core/tiedostot.h"
#include "core/viestit.h"
#include "database/taulut.h"
#include "database/taulut_kentat.h"
#include "forms/ikkunat.h"
#include "forms/kytketytkentat.h"
#include "forms/listat.h"
#include "platform/grid/DataGrid.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/KehysTila.h"
#include "platform/ui/TabControl.h"
#include "platform/ui/UiServices.h"

namespace zelvo {

namespace {

// The same number has to be used for restoring the place in onLoad and for storing it in
// onQueryUnload.
constexpr int16_t Ikkunapaikka = 55;

const QString SummasääntöOhje = QStringLiteral(
    "Saldomääritys:  S:<summa> => esim. S:123,45    T:<tilit>  => esim. T:1200-1290,1350    VL:<verolomakekoodit> "
    "=> esim. VL:205-207,210\r\n"
    "Lisäksi täytyy valita viennit, debetviennit tai kreditviennit. Esim.  T:1215[Debetviennit]  tai  "
    "T:1215[Kreditviennit] tai T:1215[Viennit]\r\n"
    "Jos kentän määrityksen loppuun laitetaan kertomerkki (*), niin tulostus kääntää summan (kredit <-> debet). "
    "Esim. T:1200-1290*");

}  // namespace

ParamForm::ParamForm() : ui::Form(ParamFormNimi) {}

ParamForm& ParamIkkuna()
{
    return ui::forms().instance<ParamForm>();
}

// The lookup result is dereferenced without a test, so the name and index must belong to a control
// made in build. Where a control may be absent, call control() and test the pointer, as
// tilikarttaanSovita does.
ui::Control& ParamForm::c(const QString& nimi, int indeksi) const
{
    return *control(nimi, indeksi);
}

ui::Control& ParamForm::Syöttökenttä(int indeksi) const
{
    return c(QStringLiteral("Syöttökenttä"), indeksi);
}

ui::Control& ParamForm::ValintaCheck(int indeksi) const
{
    return c(QStringLiteral("ValintaCheck"), indeksi);
}

ui::Control& ParamForm::ParamCheck(int indeksi) const
{
    return c(QStringLiteral("ParamCheck"), indeksi);
}

grid::DataGrid& ParamForm::AlvMääritysGrid() const
{
    return *c(QStringLiteral("AlvMääritysGrid")).widgetAs<grid::DataGrid>();
}

ui::TabControl& ParamForm::SSTab1() const
{
    return *c(QStringLiteral("SSTab1")).widgetAs<ui::TabControl>();
}

// The load test comes first, so that the controls of a window that is not loaded are left alone.
bool ParamForm::muutettu() const
{
    return isLoaded() && c(QStringLiteral("Ok")).Enabled();
}

void ParamForm::FormAloitus()
{
    MuutRuudutSulje();
    // Zero after the attempt to close the other windows means that the dialog is not opened at
    // all.
    if (RuudutSuljettu == 0)
        return;
    // The controls must exist before they are adapted, and the combos get their lists before the
    // record is transferred to the window.
    Load();
    tilikarttaanSovita();
    määritystiedostotTäytä();
    c(QStringLiteral("Label"), 55).setCaption(SummasääntöOhje);
    ParamTiedotRuutuun();
    FormNäytäModaalisena(*this);
}

void ParamForm::tilikarttaanSovita()
{
    // Text that is empty or not a number becomes 0, which matches neither branch below and leaves
    // the rows as they were built.
    const int tyyppi = KenttäLue(ParametritNro, QStringLiteral("Tilikartan_tyyppi")).toString().trimmed().toInt();
    // A row does not need to have all four parts: control() is tested for each name, and a missing
    // part is passed over. Hiding does not clear the field, so its text stays readable for other
    // code.
    const auto piilota = [this](int rivi) {
        for (const char* nimi : {"Label", "Syöttökenttä", "Selauslabel", "ViimeinenTiliLabel"})
            if (ui::Control* k = control(QString::fromUtf8(nimi), rivi))
                k->setVisible(false);
    };
    if (tyyppi == 1) {
        for (int rivi : {16, 17, 18, 19})
            piilota(rivi);
    } else if (tyyppi == 2) {
        c(QStringLiteral("Label"), 16).setCaption(QStringLiteral("Viimeinen KÄYTTÖKATE/HOITOKATE"));
        c(QStringLiteral("ViimeinenTiliLabel"), 16).setCaption(QStringLiteral("Viimeinen KÄYTTÖKATE/HOITOKATE -tili"));
        piilota(17);
    }
}

void ParamForm::määritystiedostotTäytä()
{
    const QString lista = OmatLaskelmatValinnoiksi();
    if (lista.isEmpty())
        return;
    // Each combo gets its own variable starting from 0, so nothing carries over from one combo to
    // the next.
    for (int i = 0; i < 3; ++i) {
        int32_t valittu = 0;
        ComboTäytä(c(QStringLiteral("ValintalistaCombo"), i), lista, valittu);
    }
}

void ParamForm::onLoad()
{
    setCaption(QStringLiteral("Parametrit"));
    Form::onLoad();
    IkkunanPaikka(*this, IkkunanPaikkaPalauta, Ikkunapaikka);
    // An account number picked in a lookup arrives in the invisible AutoTilinro box, and
    // autoTilinroMuuttui passes it on to the place named by HakuKohde.
    KytketytKentätRekisteröi(this, 0, QStringLiteral("Tilit"), QStringLiteral("Tilinro"), &c(QStringLiteral("AutoTilinro")));
    ParametriruutuAuki = -1;
    HakuKohde = -1;
    HelpContextID = 12;
    // Disabling the frame makes the chart type something to look at here, not something to change.
    c(QStringLiteral("TilikartanTyyppiKehys")).setEnabled(false);
    ValintaCheck(27).setEnabled(false);
}

void ParamForm::onActivate()
{
    LaskinKohde = control(QStringLiteral("Ok"));
    Form::onActivate();
}

// A non-zero cancel after the question keeps the window open, and its place is then not stored.
void ParamForm::onQueryUnload(int16_t& cancel, ui::UnloadMode mode)
{
    MuutosHylätäänkö(*this, cancel, int16_t(mode));
    if (cancel == 0)
        IkkunanPaikka(*this, IkkunanPaikkaTalleta, Ikkunapaikka);
}

void ParamForm::onUnload(int16_t&)
{
    // Pairs with the registration in onLoad: this call passes 1 and no field, and
    // ParametriruutuAuki goes back from -1 to 0.
    KytketytKentätRekisteröi(this, 1, QString(), QString(), nullptr);
    ParametriruutuAuki = 0;
}

void ParamForm::KentänArvoMuutettu()
{
    // Without the täyttö_ test, putting the stored values into the controls would enable Ok and
    // make an untouched window look edited.
    if (!täyttö_ && isLoaded())
        c(QStringLiteral("Ok")).setEnabled(true);
}

// Applies what one check box imposes on other controls. A value set by program has to be followed
// by a call of this method, which is why valitse sets the value and then calls the rule again for
// the box it changed.
void ParamForm::valintaSääntö(ui::Control& kontrolli)
{
    const QString& nimi = kontrolli.Name();
    const int i = kontrolli.Index();
    const bool päällä = kontrolli.Value() != 0;
    const auto valitse = [this](ui::Control& k, bool arvo) {
        k.setValue(arvo ? 1 : 0);
        valintaSääntö(k);
    };
    if (nimi == QStringLiteral("ParamCheck") && i == 0) {
        ParamCheck(5).setEnabled(päällä);
        return;
    }
    if (nimi != QStringLiteral("ValintaCheck"))
        return;
    ui::Control& mk = c(QStringLiteral("Oletusvaluutta"), 0);
    ui::Control& euro = c(QStringLiteral("Oletusvaluutta"), 1);
    switch (i) {
    case 0:
        mk.setEnabled(päällä);
        // A currency taken out of use cannot stay the default, so the default moves to the other
        // one; case 1 does the same in the opposite direction.
        if (!päällä)
            euro.setValue(1);
        break;
    case 1:
        euro.setEnabled(päällä);
        if (!päällä)
            mk.setValue(1);
        break;
    case 9:
        // Option 9 forces 11 on and locks it. Switching 9 off unlocks 11 but leaves it checked.
        if (päällä)
            valitse(ValintaCheck(11), true);
        ValintaCheck(11).setEnabled(!päällä);
        break;
    case 18:
    case 20:
        // Here 18 governs 19 and 20 governs 21. Switching the first off clears and disables the
        // second; switching it on enables the second without checking it.
        if (!päällä)
            valitse(ValintaCheck(i + 1), false);
        ValintaCheck(i + 1).setEnabled(päällä);
        break;
    case 22: {
        for (int k : {31, 32}) {
            c(QStringLiteral("Label"), k).setEnabled(päällä);
            Syöttökenttä(k).setEnabled(päällä);
        }
        // Both dates are derived from the end date in field 8. If that date is invalid, or the
        // option is switched off, fields 31 and 32 are emptied; otherwise their former text is
        // overwritten.
        QString alku, loppu;
        if (päällä) {
            int16_t virhe = 0;
            const QDate päättyy = PvmTekstistä(Syöttökenttä(8).Text(), &virhe);
            if (virhe == 0 && päättyy.isValid()) {
                alku = PvmMuotoile(1, PvmLaske(20, päättyy));
                loppu = PvmMuotoile(1, PvmLaske(31, päättyy, 12));
            }
        }
        Syöttökenttä(31).setText(alku);
        Syöttökenttä(32).setText(loppu);
        break;
    }
    default:
        break;
    }
}

void ParamForm::onClick(ui::Control& kontrolli)
{
    const QString& nimi = kontrolli.Name();
    if (nimi == QStringLiteral("Ok")) {
        Ok_Click();
    } else if (nimi == QStringLiteral("Peruuta")) {
        Peruuta_Click();
    } else if (nimi == QStringLiteral("SalasananSyöttö")) {
        SalasananSyöttö_Click();
    } else if (nimi == QStringLiteral("Selauslabel")) {
        kenttäKaksoisnapsautus(kontrolli.Index());
    } else if (nimi == QStringLiteral("ValintaCheck") || nimi == QStringLiteral("ParamCheck")) {
        KentänArvoMuutettu();
        valintaSääntö(kontrolli);
        const bool valuutta = nimi == QStringLiteral("ValintaCheck") && (kontrolli.Index() == 0 || kontrolli.Index() == 1);
        // At least one currency must stay in use. If mk is already off and euro is clicked off, mk
        // is checked again, its rule enables the mk option, and that option becomes the default.
        // The rule has to run before the default is chosen, as it is what enables the option.
        if (valuutta && ValintaCheck(0).Value() == 0 && ValintaCheck(1).Value() == 0) {
            ValintaCheck(0).setValue(1);
            valintaSääntö(ValintaCheck(0));
            c(QStringLiteral("Oletusvaluutta"), 0).setValue(1);
            HuomautusNäytä(this, QStringLiteral("Mk tai euro täytyy olla käytössä"));
        }
    } else if (nimi == QStringLiteral("Oletusvaluutta") || nimi == QStringLiteral("ParResizeMuutaFontSizeNappi")
               || nimi == QStringLiteral("TilinronPituusNappi") || nimi == QStringLiteral("VerolomakeOmapääomatyyppi")
               || nimi == QStringLiteral("ValintalistaCombo")) {
        KentänArvoMuutettu();
    }
}

void ParamForm::välilehtiValittu(int sivu)
{
    if (!isLoaded())
        return;
    // Pages 0 to 5 give help contexts 12 to 17, for example page 3 gives 15. Pages 6 to 8 keep the
    // context that was last set.
    if (sivu >= 0 && sivu <= 5)
        HelpContextID = 12 + sivu;
    // Page 7 holds the statements-book files. Opening it while field 38 is empty or names a
    // missing file brings in the defaults, but not while the program is filling the window.
    if (sivu != 7 || täyttö_)
        return;
    const QString kansilehti = Syöttökenttä(38).Text().trimmed();
    if (!kansilehti.isEmpty() && OnkoFile(kansilehti))
        return;
    Tasekirjan_Oletusmääritykset();
    VIESTI(QStringLiteral("Koska tasekirjan kansilehden tiedostomääritys oli tyhjä tai sitä ei löytynyt, niin ohjelma "
                          "laittoi Tasekirja-sivulle oletusmääritykset tyhjille kentille ja niille joiden tiedostoa ei "
                          "löytynyt."));
}

void ParamForm::Ok_Click()
{
    c(QStringLiteral("Ok")).setEnabled(false);
    // Commits the cell still being edited, so that the checks and the save see the finished rows
    // of AlvMääritysTaulukko.
    AlvMääritysGrid().Update();
    if (TarkastaParametrit() != 0)
        return;
    // After a failed save Ok is enabled again, so the edits still count as unsaved and the save
    // can be retried.
    if (!ParamTiedotRuudustaTauluun())
        c(QStringLiteral("Ok")).setEnabled(true);
}

void ParamForm::Peruuta_Click()
{
    Odota();
    Unload();
    ui::uiServices().processEvents();
    OdotaPois();
}

void ParamForm::SalasananSyöttö_Click()
{
    int16_t tila = SalasanaUusi;
    QString tallennettu;
    // The password is stored after the result -1 alone; with another result the method ends
    // without storing.
    if (SalasanaKäsittele(tila, tallennettu) != -1)
        return;
    if (!SalasanaTalleta(tallennettu))
        ViestiStop(QStringLiteral("Salasanaa ei voitu tallettaa."));
}

}  // namespace zelvo
