/*
 * Turns the text of one period row into the request keys of one report column.
 * TulRajausSarakeKirjoita makes a Sarake for the row; rakenna cuts the text at ";", luokittele
 * picks a kind for each part, and the method of that kind adds to the running condition or writes
 * a value expression. Conditions of earlier parts are carried along, so the last part sees them
 * together. Kinds without an expression of their own get a default sum over the entry table at the
 * end. A part that fails stops the row, and keys written before it stay in the request.
 */
#include "reports/tulrajaussarake.h"

#include "reports/kptulrajaustila_apu.h"
#include "reports/suljetunvuodenjakso.h"
#include "reports/tulrajausjakso.h"
#include "reports/valintaehto.h"

#include "core/luvut_perusmuoto.h"
#include "core/pvmkentat.h"
#include "core/tekstit_haku.h"
#include "core/tekstit_jako.h"
#include "core/tekstit_korvaus.h"
#include "core/viestit.h"
#include "database/kyselylistat.h"
#include "database/metatiedot.h"
#include "database/rajausehto.h"

#include <QRegularExpression>

namespace zelvo {

namespace {

using namespace tulrajaus;

const QString Määritys = QStringLiteral("Tulostusmääritys");
const QString Valinnat = QStringLiteral("Tulostusvalinnat");
const QString Toiminto = QStringLiteral("Toiminto");

// Balance fields that can stand alone as a part. The whole part must equal one of them, and it is
// then used directly as the column's value expression.
const QStringList Saldokentät{QStringLiteral("vuosisaldo_mk"),  QStringLiteral("vuosisaldo_euro"),
                              QStringLiteral("alkusaldo_mk"),   QStringLiteral("alkusaldo_euro"),
                              QStringLiteral("edellinen_vuosi_mk"), QStringLiteral("edellinen_vuosi_euro")};
// The fields accepted after an earlier year's table name. The edellinen_vuosi fields are not among
// them, so a part such as "Tilit_20251231_edellinen_vuosi_euro" is rejected.
const QStringList AikaisemmatSaldokentät{QStringLiteral("alkusaldo_mk"), QStringLiteral("alkusaldo_euro"),
                                         QStringLiteral("vuosisaldo_mk"), QStringLiteral("vuosisaldo_euro")};
// The field words that can open a dimension part. The word goes into the SQL as the field name, so
// an entry here must be a real field of the entry tables.
const QStringList Ulottuvuudet{QStringLiteral("kustannuspaikka"), QStringLiteral("laskentakohde"),
                               QStringLiteral("tositenumero"),    QStringLiteral("tositelaji"),
                               QStringLiteral("projekti"),        QStringLiteral("työkohde"),
                               QStringLiteral("työlaji"),         QStringLiteral("määrä"),
                               QStringLiteral("vientiselitys")};

QString hakasulkeissa(const QString& nimi) { return u'[' + nimi + u']'; }

bool alkaaJollakin(const QString& osa, const QStringList& sanat)
{
    // A prefix test, because the field word is followed by its values, as in "kustannuspaikka 10".
    for (const QString& sana : sanat) {
        if (osa.startsWith(sana, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

// A typed number in its plain form, or nothing when the text is no number.
std::optional<QString> lukuna(QString teksti)
{
    teksti = teksti.trimmed().replace(u',', u'.');
    bool luku = false;
    const double arvo = teksti.toDouble(&luku);
    if (!luku)
        return std::nullopt;
    return LukuPerusmuoto(arvo).trimmed();
}

enum class Laji { Loppu, AikaisempiSaldo, Etumerkki, AikaisemmatViennit, Saldokenttä, Vertailukausi, Ulottuvuus, Kaava, Jakso };

// Decides how a part is read; the first test that matches wins, so the order is part of the rule.
// Dimensions come before formulas because their values may hold "-" or "*": "kustannuspaikka
// 10-20" is a range, not a subtraction. What matches nothing else is taken as a period.
Laji luokittele(const QString& osa, const QString& loput)
{
    const QString pieni = osa.toLower();
    if (pieni.isEmpty() || pieni == u"ei")
        return Laji::Loppu;
    if (pieni.startsWith(u"tilit_"))
        return Laji::AikaisempiSaldo;
    if (pieni == u"debet-summat" || pieni == u"kredit-summat")
        return Laji::Etumerkki;
    // The table name may stand in a later part of the row. In "kustannuspaikka 10; 2026 Tammikuu
    // (Vienti_20261231)" the first part must already be read against the closed year's table, so
    // the rest of the row is searched too.
    if (pieni.contains(u"(vienti_") || loput.contains(QStringLiteral("(vienti_"), Qt::CaseInsensitive))
        return Laji::AikaisemmatViennit;
    if (Saldokentät.contains(pieni))
        return Laji::Saldokenttä;
    if (pieni.startsWith(u"vertailukausi"))
        return Laji::Vertailukausi;
    if (alkaaJollakin(pieni, Ulottuvuudet))
        return Laji::Ulottuvuus;
    for (const QChar merkki : {u'+', u'-', u'*', u'/'}) {
        if (pieni.contains(merkki))
            return Laji::Kaava;
    }
    return Laji::Jakso;
}

// The work of one column.
class Sarake {
public:
    // The running condition starts as the account condition, so a column without other conditions
    // still keeps its accounts. The request and the shared settings are held by reference and must
    // outlive the object.
    Sarake(QString& pyyntö, int i, const TulRajausSarakeperusta& perusta)
        : pyyntö_(pyyntö), n_(QString::number(i)), p_(perusta), juokseva_(perusta.tiliehto)
    {
    }

    bool rakenna(const QString& riviteksti, QString& virheellinen);

private:
    // The column number is the end of the key: for column 3 the value expression goes to
    // "SqlSaldovalinnat3".
    void kirjoita(const QString& osio, const QString& avain, const QString& arvo) { aseta(pyyntö_, osio, avain + n_, arvo); }
    bool aikaisempiSaldo(const QString& osa);
    bool aikaisemmatViennit(const QString& osa, const QString& loput);
    void vertailukaudet(const QString& osa);
    bool ulottuvuus(const QString& osa, const QString& taulu, const QString& ehtotaulu);
    void kaava(const QString& osa);
    bool jakso(const QString& osa, const QString& riviteksti);
    // For a single period, the entries of its year dated before it (in the field, a date), which
    // the ledger adds to the opening balances; otherwise the key goes.
    void aiemmatKirjoita(const QString& ennen, const QString& kenttä);
    // The entry-kind condition with its field named by the table.
    QString tyypit(const QString& taulu) const
    {
        // The closed year's queries name their own table, so the plain field name in the shared
        // condition is qualified with it, for example "[Vienti_20261231].Viennin_tyyppi".
        return KorvaaKaikki(p_.vienninTyypit, QStringLiteral("Viennin_tyyppi"), taulu + QStringLiteral(".Viennin_tyyppi"));
    }

    QString& pyyntö_;
    const QString n_;
    const TulRajausSarakeperusta& p_;
    QString juokseva_;  // the running condition
    QString kannettu_;  // the conditions of the row's earlier parts
    QString taulu_;     // the table the column's sum reads; empty is Vienti
    QString etumerkki_;
    bool omaLauseke_ = false;  // a kind with its own value expression
};

// Works through the parts from left to right. True means the column is complete; false leaves the
// offending part in virheellinen.
bool Sarake::rakenna(const QString& riviteksti, QString& virheellinen)
{
    QString loput = riviteksti.trimmed();
    kirjoita(Valinnat, QStringLiteral("Aikavalintateksti"), loput);
    const QString pieni = loput.toLower();
    // Taken from the whole row before the loop, so the debit or credit word affects the other
    // parts wherever it stands. That is why the Etumerkki case below has nothing to do. If both
    // words occur, debit wins.
    etumerkki_ = pieni.contains(u"debet-summat") ? QStringLiteral(">0")
               : pieni.contains(u"kredit-summat") ? QStringLiteral("<0")
                                                  : QString();
    for (;;) {
        const QString osa = PalautaAlkuosaPalautus(loput, QStringLiteral(";")).trimmed();
        loput = loput.trimmed();
        bool kelpaa = true;
        switch (luokittele(osa, loput)) {
        // An empty part or "ei" ends the row at once, and anything after it is not read. No value
        // expression is written here, so a row that is just "ei" gives a column with the account
        // condition alone.
        case Laji::Loppu:
            kirjoita(Toiminto, QStringLiteral("TulEhto"), juokseva_);
            kirjoita(Valinnat, QStringLiteral("AikavalintaaPienemmät"), QString());
            return true;
        case Laji::AikaisempiSaldo:
            kelpaa = aikaisempiSaldo(osa);
            break;
        case Laji::Etumerkki:
            break;
        case Laji::AikaisemmatViennit:
            kelpaa = aikaisemmatViennit(osa, loput);
            break;
        case Laji::Saldokenttä:
            // The field belongs to the account row itself, so no sub-query is needed and the sign
            // test goes into the column's condition, as in " and alkusaldo_euro>0".
            kirjoita(Määritys, QStringLiteral("SqlSaldovalinnat"), osa);
            if (!etumerkki_.isEmpty())
                juokseva_ += QStringLiteral(" and ") + osa + etumerkki_;
            omaLauseke_ = true;
            break;
        case Laji::Vertailukausi:
            vertailukaudet(osa);
            break;
        case Laji::Ulottuvuus:
            kelpaa = ulottuvuus(osa, QStringLiteral("Vienti"), QStringLiteral("Vienti"));
            break;
        case Laji::Kaava:
            kaava(osa);
            break;
        case Laji::Jakso:
            // The dates of a closed year read that year's entries, as its list item does.
            if (const QString taulu = SuljetunVuodenVientitaulu(osa); !taulu.isEmpty())
                kelpaa = aikaisemmatViennit(osa + QStringLiteral(" (") + taulu + u')', loput);
            else
                kelpaa = jakso(osa, riviteksti);
            break;
        }
        if (!kelpaa) {
            virheellinen = osa;
            return false;
        }
        if (!loput.isEmpty()) {
            // The running condition is not cleared here. A dimension part replaces it, while a
            // period part adds to it, so a condition can end up in the text twice; joined by
            // "and", the repetition does not change the result.
            kannettu_ += juokseva_;
            continue;
        }
        // For "2026 Tammikuu; kustannuspaikka 10" the carried text holds the accounts and the
        // month, and the running one just the cost centre, so both are needed in the final
        // condition.
        if (!kannettu_.isEmpty())
            juokseva_ = kannettu_ + juokseva_;
        if (!juokseva_.isEmpty()) {
            kirjoita(Toiminto, QStringLiteral("TulEhto"), juokseva_);
            // Reached without an expression by periods, dimensions and a lone debit or credit
            // word. The sum is correlated through tilit.tilinro, so it is worked out separately
            // for each account row.
            if (!omaLauseke_) {
                const QString t = taulu_.isEmpty() ? QStringLiteral("Vienti") : taulu_;
                kirjoita(Määritys, QStringLiteral("SqlSaldovalinnat"),
                         QStringLiteral("(select sum(") + t + QStringLiteral(".vienti_") + p_.valuutta + QStringLiteral(") from ")
                             + t + QStringLiteral(" where ") + p_.vienninTyypit + QStringLiteral(" and ") + t
                             + QStringLiteral(".tilinro=tilit.tilinro ") + juokseva_ + u')');
            }
        }
        return true;
    }
}

bool Sarake::aikaisempiSaldo(const QString& osa)
{
    // "tilit_" takes positions 0 to 5, so the search from 6 finds the underscore after the date.
    // In "tilit_20251231_alkusaldo_euro" that is position 14, which splits the text into
    // "tilit_20251231" and "alkusaldo_euro".
    const qsizetype erotin = osa.indexOf(u'_', 6);
    if (erotin < 0)
        return false;
    const QString taulu = AikaisemmanVuodenTaulu(osa.left(erotin), QStringLiteral("Tilit"));
    const QString kenttä = osa.mid(erotin + 1).trimmed();
    if (taulu.isEmpty() || !AikaisemmatSaldokentät.contains(kenttä.toLower()))
        return false;
    const QString t = hakasulkeissa(taulu);
    // The sign test sits inside the sub-query, so an account whose earlier balance has the other
    // sign gets Null as its value instead of dropping out of the report.
    kirjoita(Määritys, QStringLiteral("SqlSaldovalinnat"),
             QStringLiteral("(select ") + kenttä + QStringLiteral(" from ") + t + QStringLiteral(" where tilit.tilinro=") + t
                 + QStringLiteral(".Tilinro")
                 + (etumerkki_.isEmpty() ? QString() : QStringLiteral(" and ") + kenttä + etumerkki_) + u')');
    taulu_ = t;
    omaLauseke_ = true;
    return true;
}

// Reads a part against a closed year's entry table. It writes the summing expression, a query that
// lists the same entries, and the table suffix. When several parts of a row come here, each writes
// these keys again with the conditions gathered so far, so the last one holds the full set.
bool Sarake::aikaisemmatViennit(const QString& osa, const QString& loput)
{
    QString nimi = MrkJonoVälissä(osa, QStringLiteral("("), QStringLiteral(")")).trimmed();
    if (nimi.isEmpty())
        nimi = MrkJonoVälissä(loput, QStringLiteral("("), QStringLiteral(")")).trimmed();
    const QString taulu = AikaisemmanVuodenTaulu(nimi, QStringLiteral("Vienti"));
    // The account table of the same closed year, found by exchanging the word in the name. If the
    // database list has none, its name is formed from the entry table's name instead.
    const QString tilitaulu = AikaisemmanVuodenTaulu(KorvaaKaikki(nimi, QStringLiteral("vienti"), QStringLiteral("tilit")),
                                                     QStringLiteral("Tilit"));
    if (taulu.isEmpty())
        return false;
    const QString t = hakasulkeissa(taulu);
    const QString tilit = hakasulkeissa(tilitaulu.isEmpty() ? KorvaaKaikki(taulu, QStringLiteral("vienti"), QStringLiteral("tilit"))
                                                            : tilitaulu);
    // When the name came from a later part, this one has no "(" and indexOf gives -1;
    // QString::left then returns the whole text, which is what is wanted.
    const QString leikattu = osa.left(osa.indexOf(u'(')).trimmed();
    const QString pvmKenttä = taulu + QStringLiteral(".pvm");
    QString ennen;
    if (leikattu.startsWith(QStringLiteral("pvm"), Qt::CaseInsensitive)) {
        QString kenttä = pvmKenttä;
        const Jaksonrajaus rajaus = JaksonRajaus(leikattu.mid(3).trimmed());
        RajausehtoSqlksi(juokseva_, kenttä, rajaus.jakso, QStringLiteral("KentänTyyppi=8"));
        ennen = rajaus.ennen;
    } else if (OnVuosiTaiKuukausi(leikattu)) {
        // A month or year of the closed year's list ("2026 Tammikuu (Vienti_20261231)"): that
        // year's entries of the month only, as the same month of the current year would be.
        QString kenttä = pvmKenttä;
        if (!RajausehtoSqlksi(juokseva_, kenttä, leikattu, QString()))
            return false;
        ennen = JaksonRajaus(leikattu).ennen;
    } else if (!leikattu.isEmpty() && !ulottuvuus(leikattu, taulu, t)) {
        return false;
    }
    aiemmatKirjoita(ennen, pvmKenttä);
    const QString ehdot = kannettu_ + juokseva_;
    kirjoita(Määritys, QStringLiteral("SqlSaldovalinnat"),
             QStringLiteral("(select sum(") + t + QStringLiteral(".vienti_") + p_.valuutta + QStringLiteral(") from ") + t
                 + QStringLiteral(" where ") + tyypit(t) + QStringLiteral(" and ") + t + QStringLiteral(".tilinro=tilit.tilinro ")
                 + ehdot + (etumerkki_.isEmpty() ? QString() : QStringLiteral(" and ") + t + QStringLiteral(".Vienti_euro") + etumerkki_)
                 + u')');
    kirjoita(Määritys, QStringLiteral("SqlSaldovalinnatAikaisemmanVuodenViennit"),
             QStringLiteral("Select * from ") + t + QStringLiteral(" where ") + tyypit(t) + QStringLiteral(" and ") + t
                 + QStringLiteral(".tilinro=") + tilit + QStringLiteral(".tilinro ") + ehdot);
    // Keeps the underscore and the date: "Vienti_20261231" gives "_20261231".
    kirjoita(Määritys, QStringLiteral("EdVuosienTaulunLoppuosa"), u'_' + taulu.mid(taulu.indexOf(u'_') + 1));
    taulu_ = t;
    omaLauseke_ = true;
    return true;
}

// Adds up the amounts of the comma-separated comparison periods. "vertailukausi 1,2" gives two
// terms, one for code 1 and one for code 2. An unknown code brings a message, but its term is
// still written and the column is built.
void Sarake::vertailukaudet(const QString& osa)
{
    QString lauseke;
    const QStringList koodit = osa.mid(13).trimmed().split(u',');
    for (const QString& kohta : koodit) {
        const QString koodi = kohta.trimmed();
        const QString literaali = SqlTekstiliteraali(koodi);
        if (!koodi.isEmpty()
            && SqlTulosTarkista(QStringLiteral("Select * from vertailukausi where vertailukausi=") + literaali) != 0)
            VIESTI(QStringLiteral("Vertailukautta '") + koodi + QStringLiteral("' ei ole tai sille ei ole syötetty arvoja"));
        const QString alikysely =
            QStringLiteral("(select ") + p_.valuutta + QStringLiteral("_summa from Vertailusummat where Tilit.Tilinro=Vertailusummat.Tilinro "
                                                                       "and Vertailukausi=")
            + literaali + (etumerkki_.isEmpty() ? QString() : QStringLiteral(" and Vertailusummat.euro_summa") + etumerkki_) + u')';
        // The sub-query stands both as the test and as the value: an account without an amount
        // gives Null, which iif takes as false, so the term is 0 and does not turn the whole sum
        // into Null. The leading "+" of the first term is cut off below.
        lauseke += QStringLiteral("+iif(") + alikysely + u',' + alikysely + QStringLiteral(",+0)");
    }
    kirjoita(Määritys, QStringLiteral("SqlSaldovalinnat"), lauseke.mid(1));
    omaLauseke_ = true;
}

// A dimension part on the table: the field word and its values as a condition that replaces the
// running one (the account condition stays when the part opens the row), checked for entries.
bool Sarake::ulottuvuus(const QString& osa, const QString& taulu, const QString& ehtotaulu)
{
    // Matters for the call from aikaisemmatViennit, whose text has not been classified as a
    // dimension; rakenna has already made this test.
    if (!alkaaJollakin(osa, Ulottuvuudet))
        return true;
    QString arvot = osa;
    const QString kenttä = PalautaAlkuosaPalautus(arvot, QStringLiteral(" ")).trimmed().toLower();
    arvot = arvot.trimmed();
    QString ehto, tarkistus;
    // Lists, ranges, comparisons and decimals go to the general condition builder. This test comes
    // first, so "tositenumero 10-20" is a range and does not fail as a number below.
    if (MrkJokinMerkeistä(arvot, QStringLiteral(",-<.")) != 0) {
        QString valintaehto;
        int16_t like = 0;
        QString etu, jälki;
        tarkistus = ValintaehtoSqlksi(taulu + u'.' + kenttä + u'(' + arvot + u')', valintaehto, like, etu, jälki);
        if (valintaehto.trimmed().isEmpty())
            return false;
        ehto = QStringLiteral(" and ") + valintaehto;
        // The returned query has a placeholder for the summed field. The check needs just the
        // matching rows, so it is replaced with "*".
        tarkistus.replace(QStringLiteral("sum(<valintaehto>)"), QStringLiteral("*"));
    } else if (kenttä == u"tositenumero" || kenttä == u"määrä") {
        const std::optional<QString> luku = lukuna(arvot);
        if (!luku)
            return false;
        ehto = QStringLiteral(" and ") + ehtotaulu + u'.' + kenttä + u'=' + *luku;
        tarkistus = QStringLiteral("Select * from ") + ehtotaulu + QStringLiteral(" where ") + kenttä + u'=' + *luku;
    } else {
        // Values with wildcards are compared with like, others with "=". A description is searched
        // as a fragment: "vientiselitys vuokra" becomes like "*vuokra*", unless the user typed a
        // pattern of their own.
        bool kuvio = MrkJokinMerkeistä(arvot, QStringLiteral("*?[]")) != 0;
        if (kenttä == u"vientiselitys" && !kuvio) {
            arvot = u'*' + arvot + u'*';
            kuvio = true;
        }
        const QString vertailu = (kuvio ? QStringLiteral(" like ") : QStringLiteral("=")) + SqlTekstiliteraali(arvot);
        ehto = QStringLiteral(" and ") + ehtotaulu + u'.' + kenttä + vertailu;
        tarkistus = QStringLiteral("Select * from ") + ehtotaulu + QStringLiteral(" where ") + kenttä + vertailu;
    }
    juokseva_ = (kannettu_.isEmpty() ? p_.tiliehto : QString()) + ehto;
    // A dimension without entries brings a message but does not reject the column.
    if (SqlTulosTarkista(tarkistus) != 0)
        VIESTI(kenttä + QStringLiteral(" on määrittelemätön tai sille ei ole syötetty arvoja"));
    // The sign is tested on the euro amount even when the column sums marks.
    if (!etumerkki_.isEmpty())
        juokseva_ += QStringLiteral(" and ") + ehtotaulu + QStringLiteral(".Vienti_euro") + etumerkki_;
    return true;
}

// Replaces each column reference with the sum field of that column, counted from 0, and a Null sum
// with 0. "Sarake1-Sarake2" becomes an iif on Summa0 minus an iif on Summa1; the operators between
// them are copied as they stand.
void Sarake::kaava(const QString& osa)
{
    QString teksti = KorvaaKaikki(osa, QStringLiteral("Sarake"), QStringLiteral(" Sarake"));
    QString tulos;
    for (;;) {
        const qsizetype kohta = teksti.indexOf(QStringLiteral("Sarake"), 0, Qt::CaseInsensitive);
        if (kohta < 0) {
            tulos += teksti;
            break;
        }
        tulos += teksti.left(kohta);
        // One digit is read after the six letters of the word, and seven characters are skipped
        // below. A formula can therefore refer to columns 1 to 9; 0 is treated as 1.
        const int numero = int(LukuAlusta(teksti.mid(kohta + 6, 1)));
        const QString nimi = QStringLiteral("Summa") + QString::number(numero == 0 ? 0 : numero - 1);
        tulos += QStringLiteral(" iif(") + nimi + QStringLiteral(" is null,0,") + nimi + QStringLiteral(") ");
        teksti = teksti.mid(kohta + 7);
    }
    kirjoita(Määritys, QStringLiteral("SqlSaldovalinnat"), tulos);
    // A formula has no period of its own, so the cumulative balance and the earlier entries of
    // this column are emptied.
    kirjoita(Valinnat, QStringLiteral("KumulatiivinenSaldo"), QString());
    kirjoita(Valinnat, QStringLiteral("AikavalintaaPienemmät"), QString());
    omaLauseke_ = true;
}

// False when the dates cannot be read (the reading told the user): a column without its period
// would sum the whole year under the period's title.
bool Sarake::jakso(const QString& osa, const QString& riviteksti)
{
    QString jakso = osa;
    if (jakso.startsWith(QStringLiteral("pvm"), Qt::CaseInsensitive)) {
        jakso = jakso.mid(3).trimmed();
    } else {
        QString vuosi, kuukausi, päivä;
        // A month without a day means the column is one whole calendar month, which is recorded as
        // year and month together. Dates given with "pvm" skip this.
        if (VuosiTekstistä(jakso, vuosi, kuukausi, päivä) != 0 && !kuukausi.isEmpty() && päivä.isEmpty())
            kirjoita(Valinnat, QStringLiteral("Yksikuukausi"), vuosi + kuukausi);
    }
    const Jaksonrajaus rajaus = JaksonRajaus(jakso);
    QString kenttä = QStringLiteral("Vienti.pvm");
    if (!RajausehtoSqlksi(juokseva_, kenttä, rajaus.jakso, QString()))
        return false;
    if (!etumerkki_.isEmpty())
        juokseva_ += QStringLiteral(" and Vienti_euro") + etumerkki_;
    taulu_ = QStringLiteral("Vienti");
    kirjoita(Valinnat, QStringLiteral("Aikavalintateksti"), riviteksti.trimmed() + u' ');
    aiemmatKirjoita(rajaus.ennen, QStringLiteral("Vienti.pvm"));
    // Without the cumulative setting the column is the period's own sum, and the keys written so
    // far are enough.
    if (!p_.kumulatiivinen)
        return true;
    // A balance at the period's end: the opening balance and every entry of the year up to that
    // day, wherever the period starts.
    QString yläehto;
    QString k2 = QStringLiteral("Vienti.pvm");
    RajausehtoSqlksi(yläehto, k2, rajaus.loppuun, QString());
    // An account without entries up to the end has the sum Null, which would carry through
    // format and val and lose the opening balance: a missing sum is 0.
    kirjoita(Valinnat, QStringLiteral("KumulatiivinenSaldo"),
             QStringLiteral("Alkusaldo_") + p_.valuutta + QStringLiteral("+val(format(100*nz((select sum(vienti.vienti_")
                 + p_.valuutta + QStringLiteral(") from vienti where ") + p_.vienninTyypit
                 + QStringLiteral(" and vienti.tilinro=tilit.tilinro ") + yläehto + QStringLiteral("),0),'########0.00'))/100"));
    return true;
}

void Sarake::aiemmatKirjoita(const QString& ennen, const QString& kenttä)
{
    QString pienemmät;
    // The key is written in either case. An empty value clears it when the report is not
    // cumulative or the period has no earlier entries to add.
    if (p_.kumulatiivinen && !ennen.isEmpty()) {
        QString k = kenttä;
        RajausehtoSqlksi(pienemmät, k, ennen, QStringLiteral("KentänTyyppi=8"));
    }
    kirjoita(Valinnat, QStringLiteral("AikavalintaaPienemmät"), pienemmät);
}

}  // namespace

// The typed name is used just to search; the result is the spelling in the database's own table
// list. Callers put it straight into SQL, so this lookup also keeps other text out.
// "vienti_20251231" finds "Vienti_20251231", while "Vienti_2025" fails the eight-digit form before
// the database is asked.
QString AikaisemmanVuodenTaulu(const QString& nimi, const QString& etuliite)
{
    static const QRegularExpression Muoto(QStringLiteral("^[^_]+_\\d{8}$"));
    const QString ehdokas = nimi.trimmed();
    if (!ehdokas.startsWith(etuliite + u'_', Qt::CaseInsensitive) || !Muoto.match(ehdokas).hasMatch())
        return QString();
    const QStringList taulut =
        DblaskutusTietoja(etuliite + QStringLiteral("_*"), QVariant(), QStringLiteral("taulut")).toString().split(u'/', Qt::SkipEmptyParts);
    for (const QString& taulu : taulut) {
        if (taulu.compare(ehdokas, Qt::CaseInsensitive) == 0)
            return taulu;
    }
    return QString();
}

bool TulRajausSarakeKirjoita(QString& pyyntö, int i, const QString& rivi, const TulRajausSarakeperusta& perusta,
                             QString& virheellinen)
{
    Sarake sarake(pyyntö, i, perusta);
    return sarake.rakenna(rivi, virheellinen);
}

}  // namespace zelvo
