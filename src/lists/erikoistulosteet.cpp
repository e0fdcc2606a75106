#include "lists/erikoistulosteet.h"

#include "lists/listaajo.h"

#include "core/luvut.h"
#include "core/luvut_perusmuoto.h"
#include "core/viestit.h"
#include "database/taulut_kentat.h"
#include "forms/selausnappaimet_pyynto.h"
#include "platform/jet/Recordset.h"
#include "platform/numeric/CheckedConversion.h"
#include "printing/tulostustyo.h"

namespace zelvo {

namespace {

const QString Toiminto = QStringLiteral("Toiminto");
const QString Tulostus = QStringLiteral("Tulostus");
const QString Perustoiminto = QStringLiteral("Perustoiminto");
const QString Erikoiskäsittely = QStringLiteral("TulErikoiskäsittely");
const QString Tulostusnimi = QStringLiteral("Tulostusnimi");
const QString ÄläTyhjennä = QStringLiteral("ÄläTyhjennäParametrimuuttujaa");

int16_t lukuna(const QString& teksti) { return clampedTo<int16_t>(LukuAlusta(teksti), INT16_MIN, INT16_MAX); }

void kyselyosatAseta(QString& pyyntö, const ListanKyselyosat& kysely)
{
    ToimintopyyntöAseta(pyyntö, Toiminto, QStringLiteral("TulKentät"), kysely.kentät);
    ToimintopyyntöAseta(pyyntö, Toiminto, QStringLiteral("TulTaulu"), kysely.taulu);
    ToimintopyyntöAseta(pyyntö, Toiminto, QStringLiteral("TulEhto"), kysely.ehto);
    ToimintopyyntöAseta(pyyntö, Toiminto, QStringLiteral("TulRyhmittely"), kysely.ryhmittely);
    ToimintopyyntöAseta(pyyntö, Toiminto, QStringLiteral("TulJärjestys"), kysely.järjestys);
}

// The keys every whole-list and per-record request may carry: no notice of an empty list in a run
// of several files, and the print start on the run's first request.
void tulostuksenAloitusIlmoita(ListaAjo& ajo)
{
    if (!ajo.tulostuksenAloitusIlmoitettu) {
        ToimintopyyntöAseta(ajo.pyyntö, Toiminto, QStringLiteral("TulostuksenAloitus"), QStringLiteral("-1"));
        ajo.tulostuksenAloitusIlmoitettu = true;
    }
}

// Without ÄläTyhjennäParametrimuuttujaa each request starts from an empty text.
void tyhjennäEllei(QString& pyyntö)
{
    if (ToimintopyyntöArvo(pyyntö, Tulostus, ÄläTyhjennä).isEmpty())
        pyyntö.clear();
}

}  // namespace

Rajaustulos RajauspyyntöSuorita(ListaAjo& ajo)
{
    const Listamääritys& m = ajo.määritys;
    QString& pyyntö = ajo.pyyntö;
    ToimintopyyntöAseta(pyyntö, Toiminto, Perustoiminto, QStringLiteral("TulRajausFormi"));
    ToimintopyyntöAseta(pyyntö, Tulostus, QStringLiteral("Määritysfile"), ajo.tiedosto);
    ToimintopyyntöAseta(pyyntö, Toiminto, QStringLiteral("Tulrajausformi"), m.tulRajausformi);
    ToimintopyyntöAseta(pyyntö, Toiminto, Tulostusnimi, m.tulErikoislista);
    kyselyosatAseta(pyyntö, ajo.kysely);
    ToimintopyyntöAseta(pyyntö, Tulostus, QStringLiteral("Otsikko"), m.otsikko);
    ToimintopyyntöAseta(pyyntö, Tulostus, QStringLiteral("Järjestyskysymys"), LukuTekstinä(static_cast<double>(m.järjestyskysymys)));
    ToimintopyyntöAseta(pyyntö, Tulostus, QStringLiteral("Järjestysvalinnat"), m.järjestysvalinnat);
    ToimintopyyntöAseta(pyyntö, QStringLiteral("Tulostusmäärityksiä"), QStringLiteral("TulVaakatasossa"),
                        LukuPerusmuoto(static_cast<double>(m.tulostusVaakatasossa)));
    if (ToimintopyyntöSuorita(pyyntö) != -1) {
        ViestiStop(QStringLiteral("Virheellinen tulostusmääritys"));
        return Rajaustulos::Hylätty;
    }

    Listamääritys& vastattu = ajo.määritys;
    vastattu.tulostusVaakatasossa = lukuna(ToimintopyyntöArvo(pyyntö, Tulostus, QStringLiteral("TulVaakatasossa")));
    const QString laite = ToimintopyyntöArvo(pyyntö, Tulostus, QStringLiteral("Tulostusvalinta"));
    if (!laite.isEmpty())
        vastattu.tulostuslaite = lukuna(laite);
    vastattu.otsikko = ToimintopyyntöArvo(pyyntö, Tulostus, QStringLiteral("Otsikko"));
    // The report selection window writes 3 for a cancelled selection, and Keskeytetty -1 on
    // every way out without a selection.
    constexpr int16_t rajausPeruttu = 3;
    if (lukuna(ToimintopyyntöArvo(pyyntö, Tulostus, QStringLiteral("TulrajausSuoritettu"))) == rajausPeruttu ||
        lukuna(ToimintopyyntöArvo(pyyntö, Tulostus, QStringLiteral("Keskeytetty"))) == -1)
        return Rajaustulos::Keskeytetty;
    return Rajaustulos::Valmis;
}

void KokolistapyyntöSuorita(ListaAjo& ajo)
{
    QString& pyyntö = ajo.pyyntö;
    ToimintopyyntöAseta(pyyntö, Toiminto, Perustoiminto, Erikoiskäsittely);
    if (ajo.määritys.tulRajausformi.isEmpty()) {
        const Listamääritys& m = ajo.määritys;
        ToimintopyyntöAseta(pyyntö, Toiminto, Tulostusnimi, m.tulErikoislista);
        kyselyosatAseta(pyyntö, ajo.kysely);
        ToimintopyyntöAseta(pyyntö, Toiminto, QStringLiteral("Kysymysvastaukset"), ajo.kysely.kysymysvastaukset);
        ToimintopyyntöAseta(pyyntö, Toiminto, QStringLiteral("Otsikko"), m.otsikko);
        ToimintopyyntöAseta(pyyntö, Toiminto, QStringLiteral("TulOtsikkoToinenRivi"), ajo.kysely.rajauskuvaus);
        ToimintopyyntöAseta(pyyntö, Toiminto, QStringLiteral("TulVaakatasossa"), LukuTekstinä(static_cast<double>(m.tulostusVaakatasossa)));
        ToimintopyyntöAseta(pyyntö, Toiminto, QStringLiteral("Tulostuslaite"), LukuTekstinä(static_cast<double>(m.tulostuslaite)));
    }
    if (ajo.useitaTiedostoja) {
        ToimintopyyntöAseta(pyyntö, Tulostus, QStringLiteral("EiHuomautustaJosEiTulostettavia"), QStringLiteral("-1"));
        ajo.määritys.eiHuomautustaJosEiTulostettavia = -1;
    }
    tulostuksenAloitusIlmoita(ajo);
    ToimintopyyntöSuorita(pyyntö);
}

void TietuepyynnötSuorita(ListaAjo& ajo, jet::Recordset& tietueet)
{
    QString& pyyntö = ajo.pyyntö;
    tietueet.moveLast();
    const qint64 määrä = tietueet.recordCount();
    tietueet.moveFirst();
    for (qint64 järjestysluku = 1; !tietueet.eof(); ++järjestysluku) {
        tyhjennäEllei(pyyntö);
        ToimintopyyntöAseta(pyyntö, Toiminto, Perustoiminto, Erikoiskäsittely);
        ToimintopyyntöAseta(pyyntö, Toiminto, Tulostusnimi, ajo.määritys.tulErikoiskäsittely);
        ToimintopyyntöAseta(pyyntö, Toiminto, QStringLiteral("Kysymysvastaukset"), ajo.kysely.kysymysvastaukset);
        ToimintopyyntöAseta(pyyntö, Toiminto, QStringLiteral("TulOtsikkoToinenRivi"), ajo.kysely.rajauskuvaus);
        ToimintopyyntöAseta(pyyntö, Toiminto, QStringLiteral("TulEhto"), ajo.kysely.ehto);
        for (int sarake = 0; sarake < tietueet.fieldCount(); ++sarake) {
            ToimintopyyntöAseta(pyyntö, QStringLiteral("Muuttuja"), tietueet.field(sarake).def.name,
                                KenttäArvo(tietueet, sarake).toString());
        }
        tulostuksenAloitusIlmoita(ajo);
        if (ToimintopyyntöSuorita(pyyntö) == -1) {
            if (LukuAlusta(ToimintopyyntöArvo(pyyntö, Tulostus, QStringLiteral("Sivunsiirto"))) != 0 &&
                järjestysluku < määrä)
                VsPrinterSivunsiirto();
            ajo.loppuyhteenveto = lukuna(ToimintopyyntöArvo(pyyntö, Tulostus, QStringLiteral("Loppuyhteenveto")));
        }
        tietueet.moveNext();
    }
}

void LoppuyhteenvetoSuorita(ListaAjo& ajo)
{
    if (ajo.loppuyhteenveto == 0)
        return;
    QString& pyyntö = ajo.pyyntö;
    tyhjennäEllei(pyyntö);
    ToimintopyyntöAseta(pyyntö, Toiminto, Perustoiminto, Erikoiskäsittely);
    ToimintopyyntöAseta(pyyntö, Toiminto, Tulostusnimi, ajo.määritys.tulErikoiskäsittely);
    ToimintopyyntöAseta(pyyntö, Tulostus, QStringLiteral("SuoritaLoppuyhteenveto"), QStringLiteral("-1"));
    ToimintopyyntöSuorita(pyyntö);
}

}  // namespace zelvo
