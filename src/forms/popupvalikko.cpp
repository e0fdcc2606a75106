#include "forms/popupvalikko.h"

#include "core/huomautus.h"
#include "forms/ikkunat.h"
#include "forms/nappaimet.h"
#include "forms/popupmuokkaa.h"
#include "forms/runkoyhteydet.h"
#include "forms/tekstikontrolli.h"
#include "platform/ui/Form.h"
#include "platform/ui/KehysTila.h"
#include "platform/ui/UiServices.h"

#include <QStringList>

namespace zelvo {

namespace {

enum Paikka : int16_t { KentänOhje = 1, Siirry = 2, Muokkaa = 3, EnsimmäinenOma = 4, Alavalikko = 20 };

const QString Valintamerkki = QStringLiteral("(check)");
const QString AlavalikonAlku = QStringLiteral("Alavalikko:");
const QString NäppäimistönPalautus = QStringLiteral("Resetoi näppäimistö");
const QString TaulukkoEsikatseluun = QStringLiteral("Tulosta taulukko esikatseluun");
const QString TaulukkoXml = QStringLiteral("Tallenna taulukon tiedot xml-tiedostoon");
// The submenu that carries a form's items beyond the host's room when the form has no submenu.
const QString YlivuodonOtsikko = QStringLiteral("Muut komennot");

struct OmaKohta {
    QString teksti;  // as it comes back in PopupKomento
    bool valittu = false;
    bool käytössä = true;
};

struct OmatKomennot {
    std::vector<OmaKohta> kohdat;
    QString alavalikonOtsikko;
    QStringList alavalikko;
    bool onAlavalikko = false;
    // The items after the fifteenth of a longer list, shown in the submenu's place.
    std::vector<OmaKohta> ylivuoto;
};

// A list longer than the host's room keeps its fifteen first items and moves the rest into the
// submenu's place, so that the grid's own items appended last stay reachable; with a submenu of the
// form's own the items beyond the sixteenth are left out.
void ylivuotoSiirrä(OmatKomennot& omat)
{
    if (int(omat.kohdat.size()) <= PopupOmiaEnintään)
        return;
    if (omat.onAlavalikko) {
        omat.kohdat.resize(PopupOmiaEnintään);
        return;
    }
    const auto ensimmäinen = omat.kohdat.begin() + (PopupOmiaEnintään - 1);
    const auto loppu = omat.kohdat.end() - ensimmäinen > PopupAlakohtiaEnintään ? ensimmäinen + PopupAlakohtiaEnintään
                                                                                 : omat.kohdat.end();
    omat.ylivuoto.assign(ensimmäinen, loppu);
    omat.kohdat.erase(ensimmäinen, omat.kohdat.end());
}

OmatKomennot jäsennä(const QString& lista)
{
    OmatKomennot omat;
    for (QString kohta : lista.split(u'/', Qt::SkipEmptyParts)) {
        const bool valittu = kohta.startsWith(Valintamerkki);
        if (valittu)
            kohta = kohta.mid(Valintamerkki.size());
        if (kohta.isEmpty())
            continue;
        if (kohta.startsWith(AlavalikonAlku)) {
            const QString loput = kohta.mid(AlavalikonAlku.size());
            const qsizetype kaksoispiste = loput.indexOf(u':');
            omat.onAlavalikko = true;
            omat.alavalikonOtsikko = kaksoispiste < 0 ? loput : loput.left(kaksoispiste);
            omat.alavalikko = kaksoispiste < 0 ? QStringList() : loput.mid(kaksoispiste + 1).split(u'|');
            omat.alavalikko = omat.alavalikko.mid(0, PopupAlakohtiaEnintään);
            continue;
        }
        const qsizetype nolla = kohta.indexOf(QChar(0));
        omat.kohdat.push_back({nolla < 0 ? kohta : kohta.left(nolla), valittu, nolla < 0});
    }
    ylivuotoSiirrä(omat);
    return omat;
}

PopupKohta kohta(const QString& teksti, bool käytössä = true)
{
    PopupKohta k;
    k.teksti = teksti;
    k.näkyvä = true;
    k.käytössä = käytössä;
    return k;
}

PopupKohta omaKohta(const OmaKohta& oma)
{
    PopupKohta k = kohta(oma.teksti, oma.käytössä);
    k.valittu = oma.valittu;
    return k;
}

PopupValikko rakenna(const OmatKomennot& omat, ui::Control* kontrolli, bool tekstiä)
{
    PopupValikko valikko;
    valikko[KentänOhje - 1] = kohta(QStringLiteral("Kentän ohje"));
    PopupKohta siirry = kohta(QStringLiteral("Siirry"));
    siirry.alakohdat = {kohta(QStringLiteral("Päävalikkoon")), kohta(QStringLiteral("Haluttuun ruutuun"))};
    valikko[Siirry - 1] = siirry;

    const bool sisältöä = tekstiä && !kontrolli->Text().isEmpty();
    const bool salainen = OnkoSalasanakenttä(kontrolli);
    const bool leikeTekstiä = tekstiä && !ui::uiServices().clipboardText().isEmpty();
    const bool moniRivinen = tekstiä && (kontrolli->MultiLine() || kontrolli->kind() == ui::ControlKind::ListBox);
    PopupKohta muokkaa = kohta(QStringLiteral("Muokkaa"));
    muokkaa.alakohdat = {
        kohta(QStringLiteral("Leikkaa"), sisältöä && !salainen),
        kohta(QStringLiteral("Kopioi"), sisältöä && !salainen),
        kohta(QStringLiteral("Liitä"), leikeTekstiä),
        kohta(QStringLiteral("Tyhjennä"), sisältöä),
        kohta(QStringLiteral("Syötä tekstiä"), tekstiä && !salainen),
        kohta(QStringLiteral("Tulosta ruutu kirjoittimelle")),
        kohta(QStringLiteral("Palauta ruudun perusasetus (ctrl+shift+w)")),
        kohta(QStringLiteral("Pienennä ruutua 20% (alt+ctrl+shift+w)")),
        kohta(QStringLiteral("Ruudun tietoja")),
        kohta(QStringLiteral("Tulosta tekstikenttä esikatseluun")),
    };
    muokkaa.alakohdat.back().näkyvä = moniRivinen;
    valikko[Muokkaa - 1] = muokkaa;

    for (size_t i = 0; i < omat.kohdat.size(); ++i)
        valikko[size_t(EnsimmäinenOma - 1) + i] = omaKohta(omat.kohdat[i]);
    if (!omat.ylivuoto.empty()) {
        PopupKohta ala = kohta(YlivuodonOtsikko);
        for (const OmaKohta& oma : omat.ylivuoto)
            ala.alakohdat.push_back(omaKohta(oma));
        valikko[Alavalikko - 1] = ala;
    } else if (omat.onAlavalikko) {
        PopupKohta ala = kohta(omat.alavalikonOtsikko);
        for (const QString& teksti : omat.alavalikko)
            ala.alakohdat.push_back(kohta(teksti));
        valikko[Alavalikko - 1] = ala;
    }
    return valikko;
}

void raporttiTyhjennä()
{
    PopupValittu = 0;
    PopupValinta = 0;
    PopupKomento.clear();
}

bool onTaulukko(const ui::Control* kontrolli)
{
    return kontrolli && runkoKoukut().onkoTaulukko && runkoKoukut().onkoTaulukko(*kontrolli);
}

void taulukonKomento(ui::Form& form, ui::Control& taulukko)
{
    if (PopupKomento == TaulukkoEsikatseluun) {
        raporttiTyhjennä();
        if (runkoKoukut().taulukkoEsikatseluun)
            runkoKoukut().taulukkoEsikatseluun(form, taulukko);
    } else if (PopupKomento == TaulukkoXml) {
        raporttiTyhjennä();
        if (runkoKoukut().taulukkoXmlTiedostoon)
            runkoKoukut().taulukkoXmlTiedostoon(form, taulukko);
    }
}

// A form's item chosen: its text and its 1-based place among the form's items go back to the form.
void omaValittu(const QString& teksti, int paikka)
{
    PopupKomento = teksti;
    PopupValittu = int16_t(paikka);
    PopupAlakomento.clear();
    if (PopupKomento == NäppäimistönPalautus)
        NäppäimetLähetä(QStringLiteral("a"), 0);
}

// Acts on the choice the host reported; the result of the menu.
int16_t valintaKäsittele(ui::Form& form, ui::Control* kontrolli, const OmatKomennot& omat)
{
    switch (PopupValittu) {
    case KentänOhje:
        raporttiTyhjennä();
        if (runkoKoukut().kenttäOhje)
            runkoKoukut().kenttäOhje(form, kontrolli);
        return 0;
    case Siirry:
        if (PopupValinta == 1)
            NäppäimetLähetä(QStringLiteral("§"), 0);
        else if (PopupValinta == 2)
            NäppäimetLähetä(QStringLiteral("^§"), 0);
        ui::uiServices().processEvents();
        raporttiTyhjennä();
        return -1;
    case Muokkaa:
        if (PopupValinta != 0)
            PopupMuokkaaSuorita(form, kontrolli, PopupValinta);
        raporttiTyhjennä();
        return -1;
    case Alavalikko:
        if (!omat.ylivuoto.empty()) {
            if (PopupValinta >= 1 && PopupValinta <= int(omat.ylivuoto.size()))
                omaValittu(omat.ylivuoto[size_t(PopupValinta - 1)].teksti, PopupOmiaEnintään - 1 + PopupValinta);
            else
                raporttiTyhjennä();
        } else if (PopupValinta == 0 || PopupValinta > omat.alavalikko.size()) {
            PopupValittu = 0;
            PopupKomento.clear();
        } else {
            PopupKomento = omat.alavalikonOtsikko;
            PopupAlakomento = omat.alavalikko.at(PopupValinta - 1);
        }
        return -1;
    default: break;
    }
    const int p = PopupValittu - (EnsimmäinenOma - 1);
    if (p >= 1 && p <= int(omat.kohdat.size()))
        omaValittu(omat.kohdat[size_t(p - 1)].teksti, p);
    return -1;
}

}  // namespace

int16_t PopupValikkoNäytä(ui::Form& form, ui::Control* kontrolli, int32_t, int32_t, int16_t painike, int16_t vaihto)
{
    if (PopupValikkoAuki != 0)
        return 0;
    PopupValikkoAuki = -1;
    int16_t tulos = 0;
    if (painike != 2 || vaihto != 0) {
        PopupKomento.clear();
        PopupAlakomento.clear();
        PopupValikkoAuki = 0;
        return 0;
    }
    while (PopupKomentolista.startsWith(u'/'))
        PopupKomentolista.remove(0, 1);
    if (form.Name() == PääikkunaNimi) {
        PopupKomentolista += u'/' + NäppäimistönPalautus;
        while (PopupKomentolista.startsWith(u'/'))
            PopupKomentolista.remove(0, 1);
    }
    QString työkopio = PopupKomentolista;
    const ui::ControlRef kohde(kontrolli);
    const bool tekstiä = kontrolli && (OnkoTekstikontrolli(kontrolli) || kontrolli->kind() == ui::ControlKind::ListBox);
    const bool taulukko = !tekstiä && onTaulukko(kontrolli);
    if (taulukko)
        työkopio += u'/' + TaulukkoEsikatseluun + u'/' + TaulukkoXml;
    const OmatKomennot omat = jäsennä(työkopio);

    PopupValittu = 0;
    PopupValinta = 0;
    PopupKomento.clear();
    PopupAlakomento.clear();
    // The control keeps the focus while the menu is up: no focus event reaches the fields.
    const bool näytetty = popupIsäntä().näytä(rakenna(omat, kontrolli, tekstiä), PopupValittu, PopupValinta);
    if (ui::Control* takaisin = kohde.get())
        KontrolliEnabled(*takaisin, -1);
    if (näytetty) {
        tulos = valintaKäsittele(form, kohde.get(), omat);
        if (taulukko) {
            if (ui::Control* ruudukko = kohde.get())
                taulukonKomento(form, *ruudukko);
        }
    }
    PopupValikkoAuki = 0;
    return tulos;
}

}  // namespace zelvo
