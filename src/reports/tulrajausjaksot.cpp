// The company's settings that the report selection window reads at set-up, and the period kinds
// it offers in its period rows.

#include "reports/kptulrajaustila.h"

#include "core/luvut_perusmuoto.h"
#include "core/paivamaarat.h"
#include "database/kyselylistat.h"
#include "database/metatiedot.h"
#include "database/parametrivarasto.h"
#include "database/taulut.h"
#include "database/taulut_kentat.h"
#include "database/tietokanta.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"

namespace zelvo {

namespace {

// Settings are read through text to a number, so flags and codes can share this one reader;
// callers compare or round the result themselves.
double parametri(const QString& kenttä) { return LukuAlusta(KenttäLue(ParametritNro, kenttä).toString()); }

// A closed database or a failed query counts as having no entries, which leaves the date selection
// out of the offered period kinds.
bool viennejä()
{
    if (!Tietokanta)
        return false;
    const auto määrä = Tietokanta->openRecordset(QStringLiteral("Select count(*) as Lkm from Vienti"));
    if (!määrä || määrä->eof())
        return false;
    const std::optional<QVariant> lkm = määrä->value(0);
    return lkm && lkm->toLongLong() > 0;
}

// Dropping the empty parts makes an empty query result add no items at all, where a plain split
// would give one blank item.
QStringList kohdat(const QString& lista) { return lista.split(u',', Qt::SkipEmptyParts); }

// Items of a query's rows: the prefix word, one blank and the row's values.
QStringList koodikohdat(const QString& lista, const QString& etuliite)
{
    // With the prefix "Kustannuspaikka" the item "Kustannuspaikka10 Myynti" becomes
    // "Kustannuspaikka 10 Myynti", and several blanks after the prefix shrink to one. The
    // comparison is case-sensitive, and an item that does not start with the prefix passes through
    // unchanged.
    QStringList tulos;
    for (const QString& kohta : kohdat(lista))
        tulos << (kohta.startsWith(etuliite) ? etuliite + u' ' + kohta.mid(etuliite.size()).trimmed() : kohta);
    return tulos;
}

QStringList taulut(const QString& kuvio)
{
    return DblaskutusTietoja(kuvio, QVariant(), QStringLiteral("taulut")).toString().split(u'/', Qt::SkipEmptyParts);
}

}  // namespace

TulRajausYritys TulRajausYritysLue()
{
    TulRajausYritys yritys;
    yritys.mkKäytössä = parametri(QStringLiteral("Mk_käytössä")) != 0;
    yritys.euroKäytössä = parametri(QStringLiteral("Euro_käytössä")) != 0;
    yritys.laskennallisetTilitKäytössä = parametri(QStringLiteral("Laskennalliset_tilit_käytössä")) == -1;
    // The code arrives as a double; rounding keeps a value just below a whole number from being
    // cut to the next lower code.
    yritys.käsittelyvaluutta = int(std::lround(parametri(QStringLiteral("Käsittelyvaluutta"))));
    yritys.tilikartanTyyppi = int(std::lround(parametri(QStringLiteral("Tilikartan_tyyppi"))));
    // This setting is a key inside a memo field, not a field of its own, so it does not go through
    // parametri.
    yritys.seuraavanTilikaudenKirjaukset =
        LukuAlusta(ParametritMemoArvo(QStringLiteral("Parametrimemo"), QStringLiteral("Kirjaukset"),
                                      QStringLiteral("SeuraavanTilikaudenKirjauksetSallittu"))) != 0;
    yritys.toinenKieli = ToinenKieliKäytössä != 0;
    yritys.toisenKielenNimi = ToisenKielenNimitys;
    yritys.viennejä = viennejä();
    yritys.tilikaudenAlku = PvmMuotoile(1, KenttäLue(ParametritNro, QStringLiteral("Tilikauden_alkupvm")));
    yritys.suurinPvm = PvmMuotoile(1, KenttäLue(ParametritNro, QStringLiteral("Suurin_pvm")));
    return yritys;
}

// Builds two lists: the months of the current entries go to kuukaudet, everything else to muut in
// the order of the blocks below. The flags govern the balances, the earlier years and the months;
// comparison periods, cost places and cost objects are asked for whatever the flags say. The
// balance fields also need their currency in use, so a company with both gets both sets.
Aikavalintalista AikavalintalistaKokoa(const TulRajausYritys& yritys, bool saldovalinnat, bool aikaisemmatVuodet,
                                      bool kuukaudet, bool seuraavanVuodenViennit)
{
    Aikavalintalista lista;
    // A reference into the result, so what is added here is already in the returned list.
    QStringList& muut = lista.muut;
    if (yritys.viennejä)
        muut << QStringLiteral("Pvm-rajaus");
    if (saldovalinnat && yritys.mkKäytössä)
        muut << QStringLiteral("Vuosisaldo_mk") << QStringLiteral("Alkusaldo_mk") << QStringLiteral("Edellinen_vuosi_mk");
    if (saldovalinnat && yritys.euroKäytössä)
        muut << QStringLiteral("Vuosisaldo_euro") << QStringLiteral("Alkusaldo_euro") << QStringLiteral("Edellinen_vuosi_euro");
    if (aikaisemmatVuodet) {
        // The table name is part of the item, so the item alone tells which year's table and which
        // field is meant: tilit_2010 with the euro in use gives "tilit_2010_Alkusaldo_euro" and
        // "tilit_2010_Vuosisaldo_euro".
        for (const QString& taulu : taulut(QStringLiteral("tilit_*"))) {
            if (yritys.mkKäytössä)
                muut << taulu + QStringLiteral("_Alkusaldo_mk") << taulu + QStringLiteral("_Vuosisaldo_mk");
            if (yritys.euroKäytössä)
                muut << taulu + QStringLiteral("_Alkusaldo_euro") << taulu + QStringLiteral("_Vuosisaldo_euro");
        }
        // The table name in brackets, such as " (vienti_2010)", goes along as the last argument to
        // mark the months of an earlier table; the current VIENTI months below are asked for with
        // an empty one.
        for (const QString& taulu : taulut(QStringLiteral("vienti_*")))
            muut << kohdat(KausiarvotListaksi(taulu, QStringLiteral("pvm"), QStringLiteral("KK"), QString(), QString(),
                                              QStringLiteral(" (") + taulu + u')'));
    }
    muut << koodikohdat(KyselyRivitListaksi(QStringLiteral("Select * from vertailukausi order by Vertailukausi"),
                                            QStringLiteral("Vertailukausi,nimitys"), QStringLiteral("Vertailukausi")),
                        QStringLiteral("Vertailukausi"));
    // The join offers only cost places that some entry uses and that also exist in
    // Kustannuspaikka, and "distinct" keeps a place with many entries to one item. The cost
    // objects below follow the same pattern.
    muut << koodikohdat(KyselyRivitListaksi(
        QStringLiteral("Select distinct vienti.kustannuspaikka, kustannuspaikan_nimi from Vienti,Kustannuspaikka  where "
                       "vienti.kustannuspaikka=kustannuspaikka.kustannuspaikka"),
        QStringLiteral("kustannuspaikka,kustannuspaikan_nimi"), QStringLiteral("Kustannuspaikka")), QStringLiteral("Kustannuspaikka"));
    muut << koodikohdat(KyselyRivitListaksi(
        QStringLiteral("Select distinct  vienti.laskentakohde, Laskentakohteen_nimi from Vienti,Laskentakohde where "
                       "vienti.laskentakohde=laskentakohde.laskentakohde"),
        QStringLiteral("laskentakohde,Laskentakohteen_nimi"), QStringLiteral("Laskentakohde")), QStringLiteral("Laskentakohde"));
    if (kuukaudet) {
        // Unless the next year's entries are asked for, a month that holds nothing but entries of
        // type 1 is not offered.
        const QString ehto = seuraavanVuodenViennit ? QStringLiteral("Viennin_tyyppi=0 or Viennin_tyyppi=1")
                                                    : QStringLiteral("Viennin_tyyppi=0");
        lista.kuukaudet = kohdat(KausiarvotListaksi(QStringLiteral("VIENTI"), QStringLiteral("pvm"), QStringLiteral("KK"),
                                                    ehto, QString(), QString()));
    }
    return lista;
}

}  // namespace zelvo
