#include "lists/listantulostus.h"

#include "lists/hotellitaulukko.h"
#include "lists/listakirjeet.h"
#include "lists/listanrivit.h"
#include "lists/rajausrivit.h"

#include "core/asetustiedosto.h"
#include "core/odotusruutu.h"
#include "core/viestit.h"
#include "database/taulut_kentat.h"
#include "platform/jet/Recordset.h"
#include "platform/ui/Colours.h"
#include "platform/ui/UiServices.h"
#include "printing/sivutapahtumat.h"
#include "printing/tulostustyo.h"

namespace zelvo {

namespace {

// The text colour of VÄRI: 1 to 15 the classic palette, 16 black, a larger value a colour as such.
print::RgbColour tekstinVäri(int32_t väri)
{
    if (väri <= 15)
        return ui::QBColor(väri);
    return väri == 16 ? print::Black : print::RgbColour(väri);
}

// The definition's borders, fonts and colour on the print surface of the job.
void tulosteenAsetukset(const Listamääritys& m)
{
    print::PrintSurface& pinta = TulostusPinta();
    pinta.tableBorder = m.reunamääritys;
    pinta.pageBorder = m.sivureunat;
    if (!m.fontti.isEmpty())
        pinta.font.name = m.fontti;
    if (m.leveä != -2)
        pinta.font.bold = m.leveä != 0;
    if (m.kursiivi != -2)
        pinta.font.italic = m.kursiivi != 0;
    if (m.fonttikoko != 0)
        pinta.font.size = m.fonttikoko;
    if (m.väri > 0)
        pinta.textColour = tekstinVäri(m.väri);
    if (!m.otsFontti.isEmpty() && (m.tulMarginaalit & 3) == 0)
        pinta.headerFont.name = m.otsFontti;
    if (m.otsFonttikoko != 0)
        pinta.headerFont.size = m.otsFonttikoko;
    pinta.headerFont.bold = m.otsFontLeveä != 0;
    pinta.headerFont.italic = m.otsFontKursiivi != 0;
    pinta.headerFont.underline = m.otsFontAlleviivattu != 0;
}

}  // namespace

void ListanTulostusvaiheet::tyhjäTulos(ListaAjo& ajo)
{
    const Listamääritys& m = ajo.määritys;
    if (!ajo.useitaTiedostoja) {
        if (m.eiHuomautustaJosEiTulostettavia == 0)
            VIESTI(QStringLiteral("Ei tulostettavia tietoja"));
        return;
    }
    QString otsikko = m.otsikko + QStringLiteral(" <ei tulostettavia>");
    QString alatunniste = m.alareunanOtsikko;
    if (ajo.työAuki) {
        ListanSivunsiirtoTee(ajo);
        VsPrinterAlustus(otsikko, alatunniste, m.tulostusVaakatasossa, m.tulostuslaite, m.tulMarginaalit);
    } else if (VsPrinterAloita(otsikko, alatunniste, m.tulostusVaakatasossa, m.tulostuslaite, m.tulMarginaalit) == 0)
        ajo.työAuki = true;
}

void ListanTulostusvaiheet::fonttiPalauta()
{
    if (vanhaFontti_)
        TulostusFontti = *vanhaFontti_;
    if (vanhaKoko_)
        TulostusFonttikoko = *vanhaKoko_;
    vanhaFontti_.reset();
    vanhaKoko_.reset();
}

bool ListanTulostusvaiheet::sarakkeetAsettele(ListaAjo& ajo, jet::Recordset* tietueet)
{
    Listamääritys& m = ajo.määritys;
    fonttiPalauta();  // a file before that ended before its rows
    asettelu_ = ListanAsettelu();
    tulosteita_ = ListanTulosteidenMäärä(m.tulostuslaji);
    if (!tietueet)
        return true;
    rivejä_ = tietueet->fullRecordCount();
    if (rivejä_ == 0) {
        tyhjäTulos(ajo);
        return false;
    }

    if (!m.fontti.isEmpty() && m.fontti != TulostusFontti) {
        vanhaFontti_ = TulostusFontti;
        TulostusFontti = m.fontti;
    }
    if (m.fonttikoko != 0 && m.fonttikoko != TulostusFonttikoko) {
        vanhaKoko_ = TulostusFonttikoko;
        TulostusFonttikoko = m.fonttikoko;
    }
    VsPrinterPerusAsetus(1);
    const double merkinLeveys = TulostusSivunKorkeus > 0 ? TulostusSivunKorkeus : SuunniteltuMerkinLeveys;

    if ((m.tulostuslaji & 3) != 0) {
        QList<ListanKentänTyyppi> tyypit;
        for (qsizetype i = 0; i < ajo.kentät.kentät.size(); ++i) {
            const auto n = size_t(i) + 1;
            tyypit.append({ListanKenttienTietokantatyypit[n], ListanKenttienKoot[n], ListanKenttäTyypit[n]});
        }
        QStringList nimet;
        for (int i = 0; i < tietueet->fieldCount(); ++i)
            nimet << tietueet->field(i).def.name;
        asettelu_ = ListanSarakkeetAsettele(ajo, tyypit, nimet, merkinLeveys);
        for (const ListanSarake& sarake : std::as_const(asettelu_.kentät)) {
            if (!sarake.otsikkokenttä)
                continue;
            PuolipisteetKaksoispisteiksi = -1;
            m.otsikko += u' ' + KenttäArvo(*tietueet, sarake.kyselysarake).toString();
        }
    }

    // Every page after the first repeats the heading; the list prints its own on the first page,
    // which the job's start opens (a continued job's page is open already).
    if ((m.tulostuslaji & 1) != 0) {
        if (m.tulMarginaalit == 0) {
            ToistuvaOtsikkotaulukko = HotellilistaOnko(ajo.kentät) ? HotellitaulukonOtsikko()
                                                                  : asettelu_.muoto + asettelu_.otsikkorivi;
        }
        UusiSivuOhitetaan = ajo.työAuki ? 0 : -1;
    }

    OdotusTeksti = m.tulErikoislista.isEmpty()
                       ? QStringLiteral("Tulostus käynnissä (") + QString::number(rivejä_) + QStringLiteral(" riviä)")
                       : QStringLiteral("Tulostus käynnissä");
    OdotusKeskeytettävissä = -1;
    OdotaRuutuNäytä(0);
    OdotaRuutuNäytä(-2);
    return true;
}

void ListanTulostusvaiheet::rivitTulosta(ListaAjo& ajo, jet::Recordset* tietueet)
{
    const Listamääritys& m = ajo.määritys;
    if (tietueet && m.tulostuslaji == 4) {
        tulosteenAsetukset(m);
        ListanKirjeetTulosta(ajo, *tietueet, rivejä_);
    }
    if (tietueet && (m.tulostuslaji & 1) != 0 && tietueet->hasCurrentRecord()) {
        tulosteenAsetukset(m);
        ListanRivitulostus rivit(ajo, asettelu_);
        do {
            rivit.tietueTulosta(*tietueet);
            tietueet->moveNext();
            OdotaRuutuNäytä(ListanEdistyminen(rivit.tietueita(), rivejä_, tulosteita_));
        } while (OdotusKeskeytetty == 0 && !tietueet->eof());
        rivit.loppuTulosta(*tietueet);
        // The next file's pages do not repeat this list's heading.
        ToistuvaOtsikkotaulukko.clear();
    }
    OdotaRuutuNäytä(95);
    ui::uiServices().processEvents();
    OdotaRuutuNäytä(100);
    ui::uiServices().processEvents();
}

}  // namespace zelvo
