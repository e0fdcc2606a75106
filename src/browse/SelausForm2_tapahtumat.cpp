// The browse window's events: activation, clicks and changes of its controls, and the grid's
// keys and mouse.

#include "browse/SelausForm2.h"
#include "browse/selausruudukko.h"

#include "core/valitysmuuttujat.h"
#include "forms/ikkunanpinta.h"
#include "forms/ikkunat.h"
#include "forms/kontrollikoukut.h"
#include "forms/ruudukot_haku.h"
#include "platform/ui/Control.h"
#include "platform/ui/KeyCodes.h"
#include "platform/ui/Twips.h"
#include "printing/tietuetaulukko.h"

#include <QAbstractItemModel>

namespace zelvo {

namespace {

constexpr int16_t PageUp = 33;
constexpr int16_t PageDown = 34;
constexpr int16_t NuoliOikealle = 39;

}  // namespace

void SelausForm2::onActivate()
{
    Form::onActivate();
    if (ruudukko())
        ruudukko()->setFocus();
}

void SelausForm2::onClick(ui::Control& kontrolli)
{
    const QString& nimi = kontrolli.Name();
    if (nimi == u"Selausruutu")
        HiirenSarake = int16_t(ruudukko()->col());
    else if (nimi == u"LajitteluCombo")
        lajitteluValittu();
    else if (nimi == u"FiltteriCombo")
        filtteriValittu();
    else if (nimi == u"SelausmääritysCombo")
        määritysValittu();
    else if (nimi == u"Ok")
        okValittu();
    else if (nimi == u"Sulje")
        FormSulje(*this);
    else if (nimi == u"Tulosta")
        TaulukkoTulosta(*this, *ruudukko(), QString());
}

void SelausForm2::onDblClick(ui::Control& kontrolli)
{
    if (kontrolli.Name() == u"Selausruutu")
        sarakkeenMukaanLajittele();
}

void SelausForm2::onChange(ui::Control& kontrolli)
{
    if (kontrolli.Name() == u"AutoPalautustieto")
        linkitettyArvoEtsi();
}

void SelausForm2::onKeyDown(ui::Control& kontrolli, int16_t& näppäin, int16_t& vaihto)
{
    if (kontrolli.Name() != u"Selausruutu" || !tulos_) {
        Form::onKeyDown(kontrolli, näppäin, vaihto);
        return;
    }
    if (TaulukkoEtsi(*this, näppäin, vaihto, *tulos_, ViimeisinHakuteksti, *ruudukko()) == -1)
        return;
    const int rivejä = ruudukko()->model() ? ruudukko()->model()->rowCount() : 0;
    if (näppäin == ui::KeyReturn) {
        näppäin = 0;
        okValittu();
    } else if (näppäin == PageDown && vaihto != 0 && rivejä > 0) {
        ruudukko()->setBookmarkRow(rivejä - 1);
        näppäin = 0;
    } else if (näppäin == PageUp && vaihto != 0 && rivejä > 0) {
        ruudukko()->setBookmarkRow(0);
        näppäin = 0;
    } else if (näppäin == NuoliOikealle) {
        näppäin = 0;
    } else {
        Form::onKeyDown(kontrolli, näppäin, vaihto);
    }
}

void SelausForm2::onKeyPress(ui::Control& kontrolli, int16_t& merkki)
{
    if (kontrolli.Name() == u"Selausruutu") {
        if (merkki == ui::KeyReturn) {
            merkki = 0;
            okValittu();
            return;
        }
        if (merkki == ui::KeyEscape) {
            merkki = 0;
            FormSulje(*this);
            return;
        }
    }
    KenttäTyyppi = 0;
    KenttäPituus = 1;
    Form::onKeyPress(kontrolli, merkki);
}

int16_t SelausForm2::onMouseDown(ui::Control& kontrolli, int16_t painike, int16_t vaihto, double x, double y)
{
    if (kontrolli.Name() != u"Selausruutu")
        return Form::onMouseDown(kontrolli, painike, vaihto, x, y);
    const QPoint kohta(ui::twipsToPixels(int(x)), ui::twipsToPixels(int(y)));
    const int sarake = ruudukko()->sarakeKohdassa(kohta);
    if (sarake < 0)
        return 0;
    HiirenSarake = int16_t(sarake);
    const int rivi = ruudukko()->riviKohdassa(kohta);
    if (rivi >= 0 && rivi != ruudukko()->row())
        ruudukko()->setBookmarkRow(rivi);
    komentolistaRakenna();
    return Form::onMouseDown(kontrolli, painike, vaihto, x, y);
}

int16_t SelausForm2::onFormMouseDown(int16_t painike, int16_t vaihto, double, double)
{
    return IkkunanPinnanKomennot(*this, ikkunanKomennot(), painike, vaihto);
}

void SelausForm2::onFormMouseMove(int16_t painike, int16_t vaihto, double, double)
{
    KontrolliMouseMove(*this, nullptr, painike, vaihto);
}

void SelausForm2::onKeyUp(ui::Control*, int16_t, int16_t vaihto) { KontrolliKeyUp(*this, vaihto); }

void SelausForm2::onMouseMove(ui::Control& kontrolli, int16_t painike, int16_t vaihto, double x, double y)
{
    if (kontrolli.Name() == u"Selausruutu") {
        const int sarake = ruudukko()->sarakeKohdassa(QPoint(ui::twipsToPixels(int(x)), ui::twipsToPixels(int(y))));
        if (sarake >= 0)
            HiirenSarake = int16_t(sarake);
    }
    Form::onMouseMove(kontrolli, painike, vaihto, x, y);
}

}  // namespace zelvo
