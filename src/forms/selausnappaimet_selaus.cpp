// F6 and F8 in the fields of maintenance windows, the generic browse window opened or re-activated
// on its definition, and the group-name maintenance window opened for the dispatcher.

#include "forms/selausnappaimet.h"

#include "core/luvut_perusmuoto.h"
#include "core/odota.h"
#include "core/viestit.h"
#include "forms/ikkunaavaajat.h"
#include "forms/ikkunat.h"
#include "forms/selausnappaimet_pyynto.h"
#include "platform/jet/Recordset.h"
#include "platform/ui/Form.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/LateBound.h"
#include "platform/ui/UiServices.h"

namespace zelvo {

namespace {

constexpr int16_t KeyF6 = 117;
constexpr int16_t KeyF8 = 119;

const QString Selruutu = QStringLiteral("Selruutu");

void tapahtumat()
{
    ui::uiServices().processEvents();
}

// The first loaded window whose tag is the identity; nullptr when none.
ui::Form* tunnisteenIkkuna(const QString& tunniste)
{
    // An empty tag is skipped, so a request without an identity cannot match an untagged window.
    for (ui::Form* form : ui::forms().loaded())
        if (!form->Tag.isEmpty() && form->Tag == tunniste)
            return form;
    return nullptr;
}

// The end of an opening: the pointer stays an hourglass while the new window settles.
void avausPäätä()
{
    // After a fresh opening, pending events run while RuutuAvautumassa is still set; it falls only
    // after the second round.
    tapahtumat();
    Odota();
    tapahtumat();
    RuutuAvautumassa = 0;
    OdotaPois();
}

void selausruutuAvaaMäärityksellä(QString määritys)
{
    const QString tunniste = ToimintopyyntöArvo(määritys, Selruutu, QStringLiteral("Yksilöintinimi"));
    // Stored before any window opens, since the browse window reads it while loading.
    SelausParametrit = määritys;
    if (ui::Form* auki = tunnisteenIkkuna(tunniste)) {
        // A modal request does not reuse the open window: that one is closed and the flow falls
        // through to a fresh opening. Otherwise the open one gets the new definition and nothing
        // is opened.
        if (LukuAlusta(ToimintopyyntöArvo(määritys, QStringLiteral("Form"), QStringLiteral("ModalForm"))) != 0) {
            FormSulje(*auki);
        } else {
            ui::callByName<SelausruudunAktivointi>(
                auki, [&](SelausruudunAktivointi& ikkuna) { ikkuna.AktivoiUusillaMäärityksillä(määritys); });
            RuutuAvautumassa = 0;
            OdotaPois();
            avausPäätä();
            return;
        }
    }
    IkkunaAvaa(SelausruudunAvaaja, {määritys});
    avausPäätä();
}

}  // namespace

void SelausNäppäin(int16_t& näppäin, jet::Recordset& tietue, int16_t modaali)
{
    // The negative code is turned into plain F6 at once, so that the rest, including the clearing
    // of the code, is shared; the flag remembers that the browse was forced.
    const bool pakotettu = näppäin == -KeyF6;
    if (pakotettu)
        näppäin = KeyF6;
    if (näppäin == KeyF6) {
        Odota();
        tapahtumat();
        QString pyyntö = Toimintopyyntö(QStringLiteral("Selaa ") + tietue.name());
        if (modaali != 0)
            ToimintopyyntöAseta(pyyntö, QStringLiteral("Form"), QStringLiteral("ModalForm"), QStringLiteral("1"));
        // A forced browse skips this dispatcher call by short circuit. Otherwise 0 means that the
        // request was not handled, and the generic window opens with whatever was written into the
        // text.
        if (pakotettu || ToimintopyyntöSuorita(pyyntö) == 0)
            SelausruutuAvaa(&tietue, pyyntö);
        näppäin = 0;
        tapahtumat();
        OdotaPois();
    } else if (näppäin == KeyF8) {
        QString pyyntö = Toimintopyyntö(QStringLiteral("Puuselaus"));
        ToimintopyyntöAseta(pyyntö, QStringLiteral("Puuselaus"), QStringLiteral("Taulu"), tietue.name());
        ToimintopyyntöSuorita(pyyntö);
    }
}

void SelausruutuAvaa(const QString& määritys)
{
    Odota();
    RuutuAvautumassa = -1;
    selausruutuAvaaMäärityksellä(määritys);
}

void SelausruutuAvaa(jet::Recordset* tietue, QString pyyntö)
{
    Odota();
    if (!tietue || tietue->fieldCount() == 0) {
        ViestiStop(QStringLiteral("Virheellinen selausruudun kutsu"));
        return;
    }
    RuutuAvautumassa = -1;
    // A table name already in the request wins over the recordset's own.
    QString taulu = ToimintopyyntöArvo(pyyntö, Selruutu, QStringLiteral("Taulut"));
    if (taulu.isEmpty())
        taulu = tietue->name();
    // Field 0 exists here because a recordset without fields was turned away above.
    const QString ensimmäinen = tietue->field(0).def.name;
    const QString otsikko = QStringLiteral("Taulun ") + taulu + QStringLiteral(" selaus");
    ToimintopyyntöAseta(pyyntö, Selruutu, QStringLiteral("Otsikko"), otsikko);
    ToimintopyyntöAseta(pyyntö, Selruutu, QStringLiteral("Kentät"), QStringLiteral("*"));
    // Empty values clear what the request held before, so the browse starts without an earlier
    // order or filter.
    ToimintopyyntöAseta(pyyntö, Selruutu, QStringLiteral("Lajittelu"), QString());
    ToimintopyyntöAseta(pyyntö, Selruutu, QStringLiteral("Filtteri"), QString());
    ToimintopyyntöAseta(pyyntö, Selruutu, QStringLiteral("Taulut"), taulu);
    ToimintopyyntöAseta(pyyntö, Selruutu, QStringLiteral("Relaatio"), QString());
    // For a table Asiakas with the first field Nro this is "Asiakas.Nro".
    ToimintopyyntöAseta(pyyntö, Selruutu, QStringLiteral("Paluukentät"), taulu + QLatin1Char('.') + ensimmäinen);
    // This is the identity that tunnisteenIkkuna looks for among the window tags, so a second
    // browse of the same recordset name can find the open window.
    ToimintopyyntöAseta(pyyntö, Selruutu, QStringLiteral("Yksilöintinimi"), QStringLiteral("Selaa ") + tietue->name());
    ToimintopyyntöAseta(pyyntö, Selruutu, QStringLiteral("LukittavatSarakkeet"), ensimmäinen);
    // Replaces the earlier request name, so that the dispatcher can tell this call, which
    // completes a definition, from the first one; the window opens whatever it answers.
    ToimintopyyntöAseta(pyyntö, QStringLiteral("Toiminto"), QStringLiteral("Perustoiminto"), Selruutu);
    ToimintopyyntöSuorita(pyyntö);
    selausruutuAvaaMäärityksellä(pyyntö);
}

void RyhmänimienYlläpitoAvaa(QString& pyyntö)
{
    Odota();
    const QString nimitys = ToimintopyyntöArvo(pyyntö, QStringLiteral("Ryhmänimet"), QStringLiteral("Nimitys"));
    // An open window is found by its tag, the Nimitys text, and is only brought forward; the new
    // request is not stored for it.
    if (ui::Form* auki = tunnisteenIkkuna(nimitys)) {
        FormNäytä(*auki);
        auki->SetFocus();
        OdotaPois();
        return;
    }
    RyhmänimienYlläpitoPyyntö = pyyntö;
    IkkunaAvaa(RyhmänimienYlläpidonAvaaja, {pyyntö});
    OdotaPois();
}

}  // namespace zelvo
