/*
 * Builds and opens the SQL of a list from the query parts held in the run. The euro rewrite, the
 * value date and the answered selection rows change those parts in place, ListanKyselyteksti joins
 * them, and ListanKyselyAvaa opens the result or throws. The euro rewrite builds the field list
 * anew, so it must come before the value date is put in, or that replacement is lost. Selection
 * row i belongs to field i, while the process-wide field arrays count from 1.
 */
#include "lists/listankysely.h"

#include "lists/kentanotsikko.h"
#include "lists/listaajo.h"
#include "lists/listavirhe.h"
#include "lists/rajausrivit.h"

#include "core/kuusinumeroiset_pvm.h"
#include "core/luvut.h"
#include "core/luvut_perusmuoto.h"
#include "core/optiolista.h"
#include "core/paivamaarat.h"
#include "database/kenttamaaritykset.h"
#include "database/parametrivarasto.h"
#include "database/tietokanta.h"
#include "platform/jet/Database.h"
#include "platform/jet/JetError.h"
#include "platform/jet/Recordset.h"
#include "printing/rajausarvot.h"
#include "printing/rajausehdot.h"
#include "printing/tulostusrajaus.h"

#include <QDate>
#include <QRegularExpression>

namespace zelvo {

namespace {

constexpr int32_t TyyppivirheNumero = 13;

bool rahakenttä(int16_t tietokantatyyppi, const QString& optiot)
{
    if (tietokantatyyppi == 5)
        return true;
    const QString muoto = OptioArvo(QStringLiteral("Muoto"), optiot);
    // The format must be longer than nine characters as well as end in ".00": "########0.00" marks
    // money, a plain "0.00" does not.
    return muoto.size() > 9 &&
           (muoto.endsWith(QStringLiteral(".00")) || muoto.compare(QStringLiteral("tulmkmuoto"), Qt::CaseInsensitive) == 0);
}

// The expression of a mark amount in euros: its "..._mk" names by their stored euro twins when
// the tables have every one of them, else the marks converted at the rate and rounded to the cent.
QString euroiksi(const QString& lauseke, const QString& taulut)
{
    // Unicode properties let \w match letters such as ä and ö, so "Määrä_mk" is captured as a
    // whole name.
    static const QRegularExpression markkanimi(QStringLiteral("\\b(\\w+)_mk\\b"),
                                               QRegularExpression::CaseInsensitiveOption |
                                                   QRegularExpression::UseUnicodePropertiesOption);
    QString kaksoset = lauseke;
    bool kaikilla = true;
    bool nimiä = false;
    for (const QRegularExpressionMatch& osuma : markkanimi.globalMatch(lauseke)) {
        nimiä = true;
        const QString kaksonen = osuma.captured(1) + QStringLiteral("_euro");
        // One missing twin rules out the replacement for the whole expression, since a mix of
        // twins and mark names would add up two currencies.
        kaikilla = kaikilla && KenttämääritysHae(taulut, QStringLiteral("TYPE"), kaksonen).isValid();
    }
    if (nimiä && kaikilla)
        return kaksoset.replace(markkanimi, QStringLiteral("\\1_euro"));
    // The inner parentheses make the division cover the whole expression, so "A_mk+B_mk" is summed
    // before it is converted. QString::number writes a decimal point whatever the locale, as SQL
    // needs.
    return QStringLiteral("Round((") + lauseke + QStringLiteral(")/ ") + QString::number(EuroKurssi, 'g', 15) +
           QStringLiteral(",2)");
}

// A value list with every item checked and quoted by the row's type, whoever wrote it; an item
// that is no value of that type ends the file rather than print more than was asked for.
QString arvolistaKyselyyn(size_t k, const QString& lista)
{
    QString virheellinen;
    const std::optional<QString> kyselyyn = RajausarvolistaKyselyyn(RajausTyyppi[k], lista, virheellinen);
    // The last member stays empty, so no query text is offered with this error.
    if (!kyselyyn)
        throw ListaAjonVirhe{TyyppivirheNumero, QStringLiteral("Virheellinen rajausarvo '") + virheellinen + u'\'', QString()};
    return *kyselyyn;
}

QString korvattuKaikkialla(QString teksti, const QString& haettava, const QString& korvaava)
{
    return teksti.replace(haettava, korvaava, Qt::CaseInsensitive);
}

}  // namespace

void ListanEurokentätRakenna(ListaAjo& ajo)
{
    ajo.määritys.otsikko += QStringLiteral(" (euroina)");
    QString lista;
    QList<ListanKenttä>& kentät = ajo.kentät.kentät;
    for (qsizetype i = 0; i < kentät.size(); ++i) {
        ListanKenttä& kenttä = kentät[i];
        const size_t n = size_t(i) + 1;
        if (KysymyskenttäOnko(kenttä.lauseke))
            continue;
        QString otsikko = OptioArvo(QStringLiteral("Otsikko"), kenttä.optiot);
        // Needs both a money type or format and "mk" in the expression; other fields go into the
        // new list unchanged. The database types must have been filled in before this.
        const bool markkoja = rahakenttä(ListanKenttienTietokantatyypit[n], kenttä.optiot) &&
                              kenttä.lauseke.contains(QStringLiteral("mk"), Qt::CaseInsensitive);
        if (markkoja) {
            // The heading is made while the expression still has its mark name: "Hinta_mk" without
            // a heading gets "Hinta_euro", and "[Hinta mk sis alv]" becomes "[Hinta euro sis
            // alv]".
            otsikko = korvattuKaikkialla(otsikko.isEmpty() ? kenttä.lauseke : otsikko, QStringLiteral("mk"),
                                         QStringLiteral("euro"));
            kenttä.optiot = QStringLiteral("Otsikko=\"") + otsikko + QStringLiteral("\";Muoto=\"") + RahaMuoto +
                            QStringLiteral("\";") + kenttä.optiot;
            kenttä.lauseke = euroiksi(kenttä.lauseke, ajo.määritys.taulu);
            // The process-wide copies have to follow the table, or their readers would still see
            // the mark expression.
            ListanKentät[n] = kenttä.lauseke;
            ListanKenttäOptiot[n] = kenttä.optiot;
        }
        QString kohta = kenttä.lauseke;
        // A heading already in brackets is used as it is, so that it does not get a second pair.
        if (!otsikko.isEmpty())
            kohta += QStringLiteral(" as ") + (otsikko.startsWith(u'[') ? otsikko : u'[' + otsikko + u']');
        if (!RajauskenttäOnko(kenttä.optiot))
            lista += u',' + kohta;
    }
    // Drops the comma in front of the first field and replaces the earlier field list entirely.
    ajo.kysely.kentät = lista.mid(1);
}

QString ListanArvopvmLauseke()
{
    // The date chosen here is stored, so later calls in the same run give the same date.
    if (ListanArvopvm.isEmpty())
        ListanArvopvm = PvmMuotoile(1);
    return QStringLiteral("DateValue('") + PvmTekstiksiNollin(ListanArvopvm) + QStringLiteral("')");
}

void ListanArvopvmKäytä(ListaAjo& ajo)
{
    const QDate arvopvm = PvmKuusinumeroisesta(ListanArvopvm, 30);
    if (arvopvm.isValid() && arvopvm != QDate::currentDate())
        ajo.kysely.rajauskuvaus += QStringLiteral(" ja arvopvm=") + PvmNäytölle(arvopvm).trimmed();
    const QString lauseke = ListanArvopvmLauseke();
    const QString nimi = QStringLiteral("ArvoPvm");
    // Replaces the name in the parts as they stand now, in upper or lower case; a condition added
    // afterwards keeps the name.
    ajo.kysely.kentät = korvattuKaikkialla(ajo.kysely.kentät, nimi, lauseke);
    ajo.kysely.ehto = korvattuKaikkialla(ajo.kysely.ehto, nimi, lauseke);
    ajo.kysely.järjestys = korvattuKaikkialla(ajo.kysely.järjestys, nimi, lauseke);
}

void ListanRivienEhdotLisää(ListaAjo& ajo)
{
    ListanKyselyosat& kysely = ajo.kysely;
    // The answers start afresh, but the conditions and the description are added to what is there,
    // so a second call on the same run would repeat them.
    kysely.kysymysvastaukset.clear();
    bool arvolistaKäytetty = false;
    const QList<ListanKenttä>& kentät = ajo.kentät.kentät;
    for (qsizetype i = 0; i < kentät.size() && i < RajausRivejä; ++i) {
        const ListanKenttä& kenttä = kentät[i];
        const auto k = size_t(i);
        const QString& mistä = RajausArvo1[k];
        const QString& mihin = RajausArvo2[k];
        if (KysymyskenttäOnko(kenttä.lauseke)) {
            // One line per question field, with its two values separated by a tab; it adds no
            // condition to the query.
            kysely.kysymysvastaukset += mistä + u'\t' + mihin + QStringLiteral("\r\n");
            continue;
        }
        // The stored values are already in their query form by the row's type.
        const QString f = RajausrivinLauseke(kenttä.lauseke);
        const QString c = KentänOtsikkoteksti(kenttä.lauseke, kenttä.optiot);
        QStringList ehdot;
        const bool yksiArvo = LukuAlusta(OptioArvo(QStringLiteral("EiMihinKysymystä"), kenttä.optiot)) != 0;
        // The comparison carries its value twice: the query form goes into the SQL and the
        // readable form into the description.
        for (const Rajausvertailu& vertailu : RajausrivinVertailut(k, yksiArvo)) {
            ehdot << f + vertailu.operaattori + vertailu.kyselyarvo;
            kysely.rajauskuvaus += QStringLiteral(" ja ") + c + vertailu.operaattori + vertailu.arvo;
        }
        // The first row with a non-empty value list is the one used; lists on later rows are not
        // looked at.
        if (!arvolistaKäytetty) {
            const QString lista = arvolistaKyselyyn(k, OptioArvo(QStringLiteral("Rajausarvot"), RajausMääritys[k]));
            if (!lista.isEmpty()) {
                arvolistaKäytetty = true;
                // A list of 50 characters or more still limits the query but is left out of the
                // description to keep it short.
                if (lista.size() < 50)
                    kysely.rajauskuvaus += QStringLiteral(" ja ") + c + u' ' + lista;
                ehdot << f + QStringLiteral(" in (") + RajausarvolistaVertailuun(k, lista) + u')';
            }
        }
        if (ehdot.isEmpty())
            continue;
        // A condition on an aggregate belongs to HAVING; what the user typed never moves it there.
        const bool ryhmästä = f.contains(QStringLiteral("sum("), Qt::CaseInsensitive);
        QString& osa = ryhmästä ? kysely.ryhmäehto : kysely.ehto;
        const QString avainsana = ryhmästä ? QStringLiteral(" having ") : QStringLiteral(" where ");
        // The first condition brings the keyword and later ones join with "and", so a where part
        // already in the run is extended: A=1 and then B=2 give " where A=1 and B=2".
        osa += (osa.isEmpty() ? avainsana : QStringLiteral(" and ")) + ehdot.join(QStringLiteral(" and "));
    }
    // Removes the four characters of the joining " ja " in front of the first condition.
    if (kysely.rajauskuvaus.startsWith(QStringLiteral(" ja ")))
        kysely.rajauskuvaus.remove(0, 4);
}

QString ListanKyselyteksti(const ListaAjo& ajo)
{
    const ListanKyselyosat& k = ajo.kysely;
    // The parts after the table bring their own keyword and leading space, so an empty part simply
    // disappears from the text.
    return QStringLiteral("Select ") + k.kentät + QStringLiteral(" From ") + k.taulu + k.ehto + k.ryhmittely +
           k.ryhmäehto + k.järjestys;
}

ListanEhdotuskysely ListanEhdotuskyselyRakenna(const ListaAjo& ajo)
{
    ListanEhdotuskysely tulos;
    const ListanKyselyosat& k = ajo.kysely;
    // Having and order are left out of both proposal texts.
    const QString loppu = QStringLiteral(" From ") + k.taulu + k.ehto + k.ryhmittely;
    tulos.pohja = QStringLiteral("Select ") + k.kentät + loppu;
    QString sarakkeet;
    const QList<ListanKenttä>& kentät = ajo.kentät.kentät;
    for (qsizetype i = 0; i < kentät.size() && i < RajausRivejä; ++i) {
        const ListanKenttä& kenttä = kentät[i];
        if (KysymyskenttäOnko(kenttä.lauseke) || RajauskenttäOnko(kenttä.optiot) ||
            ListanKenttienTietokantatyypit[size_t(i) + 1] == TyyppiMemo)
            continue;
        // Numbered by pairs kept, not by row: if rows 0 and 2 are kept and row 1 is skipped, rivit
        // is {0, 2} and row 2 has Apu1 and Apu1b in columns 2 and 3.
        const QString c = QString::number(tulos.rivit.size());
        const QString f = RajausrivinLauseke(kenttä.lauseke);
        sarakkeet += QStringLiteral(", Min(") + f + QStringLiteral(") as Apu") + c + QStringLiteral(", Max(") + f +
                     QStringLiteral(") as Apu") + c + u'b';
        tulos.rivit << int(i);
    }
    tulos.ehdotus = QStringLiteral("Select ") + sarakkeet.mid(1) + loppu;
    // SQL does not allow an aggregate directly inside another, so "Min(Sum(Summa))" becomes
    // "Min((Summa))"; the extra parenthesis keeps the pairs balanced.
    tulos.ehdotus.replace(QStringLiteral("(Sum("), QStringLiteral("(("), Qt::CaseInsensitive);
    // The date is put into the finished texts, because the run is const here and its own parts
    // must stay as they are.
    if (ajo.määritys.arvopvm != 0) {
        const QString lauseke = ListanArvopvmLauseke();
        tulos.pohja = korvattuKaikkialla(tulos.pohja, QStringLiteral("Arvopvm"), lauseke);
        tulos.ehdotus = korvattuKaikkialla(tulos.ehdotus, QStringLiteral("Arvopvm"), lauseke);
    }
    return tulos;
}

std::unique_ptr<jet::Recordset> ListanKyselyAvaa(const QString& sql, bool tarjoaKysely, bool kerranLäpi)
{
    const jet::RecordsetType tyyppi = kerranLäpi ? jet::RecordsetType::ForwardOnly : jet::RecordsetType::Dynaset;
    // No open database is handled like a failed open: both end in the exception below, so callers
    // never receive null.
    std::unique_ptr<jet::Recordset> tietueet = Tietokanta ? Tietokanta->openRecordset(sql, tyyppi) : nullptr;
    if (!tietueet) {
        const jet::ErrorRecord& virhe = jet::lastError();
        throw ListaAjonVirhe{virhe.number, virhe.description, tarjoaKysely ? sql : QString()};
    }
    return tietueet;
}

}  // namespace zelvo
