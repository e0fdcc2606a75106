// The controls of a group window and the events of its fields: the browse and search keys, the
// fetch on leaving the key field, Esc, the button states of changes and the key handed over by
// other windows.

#include "parameters/ryhmaikkuna.h"

#include "core/valitysmuuttujat.h"
#include "database/selaus.h"
#include "database/taulut.h"
#include "forms/kytketytkentat.h"
#include "forms/selausnappaimet.h"
#include "forms/sidonta.h"
#include "platform/jet/Recordset.h"

namespace zelvo {

namespace {

using ui::ControlKind;

constexpr int16_t F6 = 117;
constexpr int16_t Esc = 27;
constexpr int Rivi = 360;

}  // namespace

// Lays out the control arrays that the event handlers tell apart by name and index: TietoKenttä 0
// is the key, 1 the name and 2 onwards the extra fields. The height follows the field count: with
// three extra fields kenttiä is 5 and the height 1200 + 7 * 360 = 3720.
void Ryhmäikkuna::build()
{
    const int kenttiä = 2 + lisäkenttiä_;
    setWidth(7400);
    setHeight(1200 + (kenttiä + 2) * Rivi);
    for (int i = 0; i < kenttiä; ++i) {
        const int ylä = 120 + i * Rivi;
        ui::Control& otsikko = i == 0 ? addControl(ControlKind::Label, QStringLiteral("RyhmänroTeksti"), 0)
                                      : addControl(ControlKind::Label, QStringLiteral("Ryhmäteksti"), i);
        otsikko.setCaption(i == 0 ? QStringLiteral("Ryhmänro:") : i == 1 ? QStringLiteral("Nimitys:") : QStringLiteral("Lisätietoa:"));
        otsikko.Move(120, ylä + 30, 1700, Rivi - 60);
        ui::Control& kenttä = addControl(ControlKind::TextBox, QStringLiteral("TietoKenttä"), i);
        kenttä.Move(1900, ylä, i == 0 ? 1300 : 5300, Rivi - 60);
        // Extra fields start hidden under a general caption, label and box together;
        // lisäkenttäNäytä brings them up with a caption of their own.
        if (i >= 2) {
            otsikko.setVisible(false);
            kenttä.setVisible(false);
        }
    }
    ui::Control& selaus = addControl(ControlKind::Label, QStringLiteral("Selauslabel"), 0);
    selaus.setCaption(QStringLiteral("S"));
    selaus.Move(3250, 150, 200, Rivi - 60);
    const char* const selausotsikot[] = {"|<", "<", ">", ">|"};
    for (int i = 0; i < 4; ++i) {
        ui::Control& nappi = addControl(ControlKind::CommandButton, QStringLiteral("SelButton"), i);
        nappi.setCaption(QString::fromUtf8(selausotsikot[i]));
        nappi.Move(3600 + i * 500, 100, 450, Rivi - 30);
    }
    const std::pair<const char*, const char*> napit[] = {{"Talleta", "&Talleta"}, {"Poista", "&Poista"}, {"Sulje", "&Sulje"}};
    for (int i = 0; i < 3; ++i) {
        ui::Control& nappi = addControl(ControlKind::CommandButton, QString::fromUtf8(napit[i].first));
        nappi.setCaption(QString::fromUtf8(napit[i].second));
        nappi.Move(120 + i * 1300, 120 + kenttiä * Rivi + 60, 1200, Rivi);
    }
    const int alarivi = 120 + (kenttiä + 1) * Rivi + 120;
    addControl(ControlKind::Label, QStringLiteral("Huomautusteksti")).Move(120, alarivi, 3800, Rivi - 60);
    addControl(ControlKind::Label, QStringLiteral("Luontipvm")).Move(4000, alarivi, 1600, Rivi - 60);
    addControl(ControlKind::Label, QStringLiteral("Muutospvm")).Move(5700, alarivi, 1600, Rivi - 60);
    // The box stays invisible because it only receives a key: a change of its text raises
    // onChange, which does the fetch.
    addControl(ControlKind::TextBox, QStringLiteral("AutoPalautuskenttä")).setVisible(false);
    // The enabled state of Talleta doubles as the mark of unsaved changes, which onLostFocus and
    // onChange test, so it has to start disabled.
    c(QStringLiteral("Talleta")).setEnabled(false);
    c(QStringLiteral("Poista")).setEnabled(false);
}

// A click on the label or a double click on the key field acts as F6 does there. Without a
// recordset at the table place nothing opens.
void Ryhmäikkuna::selausAvaa()
{
    if (jet::Recordset* tietue = TaulupaikanTietue(taulupaikka_)) {
        int16_t näppäin = F6;
        SelausNäppäin(näppäin, *tietue);
    }
}

void Ryhmäikkuna::onGotFocus(ui::Control& kontrolli)
{
    if (kontrolli.Name() == QStringLiteral("TietoKenttä") && kontrolli.Index() == 0) {
        // Going to another code: the typed changes are not dropped without a question.
        c(QStringLiteral("Poista")).setEnabled(false);
        // When the user keeps the changes, the return leaves Talleta enabled. onLostFocus then
        // sees unsaved changes and skips the fetch, which would otherwise write over what was
        // typed.
        if (!muutoksetHylätään())
            return;
        // With the changes dropped the mark is cleared, so that leaving the key field fetches
        // again.
        c(QStringLiteral("Talleta")).setEnabled(false);
    } else if (kontrolli.Name() == QStringLiteral("TietoKenttä") && kontrolli.Index() >= 2) {
        lisäkenttäänTulo(kontrolli.Index());
    }
    Form::onGotFocus(kontrolli);
}

void Ryhmäikkuna::onLostFocus(ui::Control& kontrolli)
{
    // While DialogiAuki is non-zero, losing the focus neither fetches nor calls the extra field's
    // leaving step; the base handler still runs.
    if (kontrolli.Name() == QStringLiteral("TietoKenttä") && DialogiAuki == 0) {
        // The key field is left for the name field also when the user keeps the typed changes.
        if (kontrolli.Index() == 0 && !c(QStringLiteral("Talleta")).Enabled())
            haeAvaimesta();
        else if (kontrolli.Index() >= 2)
            lisäkentästäPoistuminen(kontrolli.Index());
    }
    Form::onLostFocus(kontrolli);
}

void Ryhmäikkuna::onKeyDown(ui::Control& kontrolli, int16_t& näppäin, int16_t& vaihto)
{
    if (kontrolli.Name() == QStringLiteral("TietoKenttä")) {
        const int indeksi = kontrolli.Index();
        if (indeksi == 0)
            if (jet::Recordset* tietue = TaulupaikanTietue(taulupaikka_))
                SelausNäppäin(näppäin, *tietue);
        // A result of zero or more is the same direction, 0 to 3, that the SelButton indexes give.
        // The return keeps the key from also starting a search or reaching the base handler.
        if (const int16_t suunta = SelausSuunta(int16_t(indeksi), näppäin, vaihto); suunta >= 0) {
            SelButton_Click(suunta);
            return;
        }
        // Searching works from the key and name fields only. The field name is set first because
        // KäsiteltäväKenttä is handed to TauluEtsi, and a non-zero result means that the record of
        // the key field is to be fetched.
        if (indeksi <= 1) {
            KäsiteltäväKenttäNimi(etsintäkenttä(indeksi));
            if (TauluEtsi(*this, näppäin, vaihto, taulupaikka_, etsittävä_, avainkenttä_, TietoKenttä(0), KäsiteltäväKenttä) != 0)
                haeAvaimesta();
        }
    }
    Form::onKeyDown(kontrolli, näppäin, vaihto);
}

void Ryhmäikkuna::onKeyPress(ui::Control& kontrolli, int16_t& merkki)
{
    if (kontrolli.Name() != QStringLiteral("TietoKenttä")) {
        Form::onKeyPress(kontrolli, merkki);
        return;
    }
    const int indeksi = kontrolli.Index();
    // The description must be in place before the base handler gets the character, as the key
    // filter works by it.
    kenttäkuvausAseta(indeksi, merkki);
    Form::onKeyPress(kontrolli, merkki);
    // Esc goes back one step at a time: in field 3 it moves to the key field, and a second Esc
    // there closes the window. Moving to the key field runs onGotFocus and so its question about
    // unsaved changes. Zeroing merkki uses up the key.
    if (merkki != Esc)
        return;
    merkki = 0;
    if (indeksi == 0)
        Sulje_Click();
    else
        TietoKenttä(0).SetFocus();
}

int16_t Ryhmäikkuna::onMouseDown(ui::Control& kontrolli, int16_t painike, int16_t vaihto, double x, double y)
{
    // Pressing the mouse in the key or name field picks the search field just as a key press does,
    // so KäsiteltäväKenttä follows the field before anything is typed.
    if (kontrolli.Name() == QStringLiteral("TietoKenttä") && kontrolli.Index() <= 1)
        KäsiteltäväKenttäNimi(etsintäkenttä(kontrolli.Index()));
    return Form::onMouseDown(kontrolli, painike, vaihto, x, y);
}

void Ryhmäikkuna::onClick(ui::Control& kontrolli)
{
    const QString& nimi = kontrolli.Name();
    if (nimi == QStringLiteral("Talleta"))
        Talleta_Click();
    else if (nimi == QStringLiteral("Poista"))
        Poista_Click();
    else if (nimi == QStringLiteral("Sulje"))
        Sulje_Click();
    else if (nimi == QStringLiteral("SelButton"))
        SelButton_Click(kontrolli.Index());
    else if (nimi == QStringLiteral("Selauslabel"))
        selausAvaa();
}

void Ryhmäikkuna::onDblClick(ui::Control& kontrolli)
{
    if (kontrolli.Name() == QStringLiteral("TietoKenttä") && kontrolli.Index() == 0)
        selausAvaa();
}

void Ryhmäikkuna::onChange(ui::Control& kontrolli)
{
    const QString& nimi = kontrolli.Name();
    if (nimi == QStringLiteral("TietoKenttä")) {
        // The flag separates filling by the program from typing: without it each fetched record
        // would count as changed. The key field is left out since typing a key changes no record.
        // Poista is disabled because the screen no longer matches the stored record.
        if (kontrolli.Index() >= 1 && täyttölippu() == 0) {
            c(QStringLiteral("Talleta")).setEnabled(true);
            c(QStringLiteral("Poista")).setEnabled(false);
        }
    } else if (nimi == QStringLiteral("AutoPalautuskenttä")) {
        // A key handed over while the screen holds unsaved changes is ignored, and so is the
        // window's own shown key coming back.
        if (AutomaattiPäivitysKäynnissä == 0 && Visible() && !c(QStringLiteral("Talleta")).Enabled()) {
            // The key goes into the key field first, since haeAvaimesta works from there. This
            // write raises onChange too, but index 0 leaves the buttons alone.
            TietoKenttä(0).setText(kontrolli.Text());
            haeAvaimesta();
        }
    }
}

}  // namespace zelvo
