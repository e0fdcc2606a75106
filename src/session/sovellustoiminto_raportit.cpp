// Report requests: the start of the report procedure of a list definition's print name, the
// report selection, the SQL query window's default query, the field and order lists of the
// reports, and the list of own statement definitions.

#include "session/sovellustoiminto.h"
#include "session/sovellustoiminto_perheet.h"
#include "core/paivamaarat.h"
#include "core/tekstit_listat.h"
#include "core/tiedostot.h"
#include "database/kyselylistat.h"
#include "database/rajausehto.h"
#include "database/taulut.h"
#include "database/taulut_kentat.h"

namespace zelvo {

namespace {

const QString CrLf = QStringLiteral("\r\n");
const QString Toiminto = QStringLiteral("Toiminto");
const QString Tulostusvalinnat = QStringLiteral("Tulostusvalinnat");
const QString Tulostusmääritys = QStringLiteral("Tulostusmääritys");

bool tositelajitKäytössä()
{
    return ParametriPäällä(QStringLiteral("Tositelajit_käytössä"));
}

// Column k, counted from 0, gets its heading and its sum expression under two keys ending in the
// same number, which is what ties them together.
void sarakeAseta(QString& pyyntö, int k, const QString& otsikko, const QString& summa)
{
    ToimintopyyntöAseta(pyyntö, Tulostusvalinnat, QStringLiteral("Aikavalintateksti") + QString::number(k), otsikko);
    ToimintopyyntöAseta(pyyntö, Tulostusmääritys, QStringLiteral("SqlSaldovalinnat") + QString::number(k), summa);
}

// One amount column per month that has entries, and a total column.
void kuukausisarakkeet(QString& pyyntö, const QString& pääte)
{
    // The subquery's parenthesis is left open on purpose: each month adds its date condition
    // before closing it, and the total closes it at once.
    const QString summa = QStringLiteral("(select sum(vienti.vienti_") + pääte +
                          QStringLiteral(") from vienti where Viennin_tyyppi=0 and vienti.tilinro=tilit.tilinro");
    // The months are collected with the same entry type condition as the sums use, so a month that
    // has only entries of other types gets no column.
    const QString kaudet = KausiarvotListaksi(QStringLiteral("vienti"), QStringLiteral("pvm"), QStringLiteral("kk"),
                                              QStringLiteral("viennin_tyyppi=0"), QString(), QString());
    int k = 0;
    // With no months the loop does not run, k stays 0 and the total becomes the only column.
    for (const QString& kausi : kaudet.split(u',', Qt::SkipEmptyParts)) {
        QString ehto;
        QString kenttä = QStringLiteral("Vienti.pvm");
        // The resulting condition is put straight after the where clause of the sum, so it has to
        // bring its own connecting word.
        RajausehtoSqlksi(ehto, kenttä, kausi, QString());
        sarakeAseta(pyyntö, k++, kausi + u' ' + pääte, summa + u' ' + ehto + u')');
    }
    sarakeAseta(pyyntö, k, QStringLiteral("Yhteensä ") + pääte, summa + u')');
    // After the loop k is the index of the total column, so the count is one more. Three months
    // take columns 0 to 2, the total takes column 3 and the count written is 4.
    ToimintopyyntöAseta(pyyntö, Tulostusvalinnat, QStringLiteral("Aikavalintalkm"), u' ' + QString::number(k + 1));
}

// Opening balance, change in the year and the balance.
void muutossarakkeet(QString& pyyntö, const QString& pääte)
{
    const QString alku = PvmNäytölle(KenttäLue(ParametritNro, QStringLiteral("Tilikauden_alkupvm"))).trimmed();
    const QString suurin = PvmNäytölle(KenttäLue(ParametritNro, QStringLiteral("Suurin_pvm"))).trimmed();
    sarakeAseta(pyyntö, 0, QStringLiteral("Avaava tase") + CrLf + alku, QStringLiteral("Alkusaldo_") + pääte);
    // The change is worked out from two balance fields and not from the entries. With the suffix
    // "euro" the expression is Vuosisaldo_euro-Alkusaldo_euro.
    sarakeAseta(pyyntö, 1, QStringLiteral("Muutos") + CrLf + QStringLiteral("tilikaudella"),
                QStringLiteral("Vuosisaldo_") + pääte + QStringLiteral("-Alkusaldo_") + pääte);
    sarakeAseta(pyyntö, 2, QStringLiteral("Tase") + CrLf + suurin, QStringLiteral("Vuosisaldo_") + pääte);
    // The count is fixed and must follow the number of columns set above.
    ToimintopyyntöAseta(pyyntö, Tulostusvalinnat, QStringLiteral("Aikavalintalkm"), QStringLiteral("3"));
}

// One row for each print name that has a procedure of its own. The print name must be written in
// lower case, because it is compared with the lower-cased name of the request. With kokonaan the
// request is marked with Kokonaan = -1 before the procedure starts.
struct Erikoistulostus {
    QString tulostusnimi;
    bool kokonaan;
    QString rutiini;
    QStringList argumentit;
    // Null leaves the request's columns as they came; the default lets a row without a column
    // setter end at its arguments.
    void (*sarakkeet)(QString& pyyntö, const QString& pääte) = nullptr;
};

const QList<Erikoistulostus>& erikoistulostukset()
{
    const QString tase = QStringLiteral("TuloslaskelmaTaseTulosta");
    // Several print names can share one procedure and differ only in the arguments.
    // TuloslaskelmaTaseTulosta gets "0" first for the income statement, "1" for the balance sheet,
    // "2" for the balance list and "3" for the combined statement. A new row with a first argument
    // of its own needs support for that value in the procedure.
    static const QList<Erikoistulostus> taulu = {
        {QStringLiteral("päiväkirja"), true, QStringLiteral("PäiväkirjaTulosta"), {}},
        {QStringLiteral("pääkirja"), true, QStringLiteral("PääkirjaTulosta"), {}},
        {QStringLiteral("tililuettelo"), false, QStringLiteral("TililuetteloTulosta"), {}},
        {QStringLiteral("saldoreskontra"), true, QStringLiteral("SaldoreskontraTulosta"), {}},
        {QStringLiteral("saldoreskontralistaavoimista"), true, QStringLiteral("SaldoreskontraLaskuittainTulosta"), {}},
        {QStringLiteral("tuloslaskelma"), true, tase, {QStringLiteral("0"), QStringLiteral("0")}},
        {QStringLiteral("tuloslaskelma_kk"), true, tase, {QStringLiteral("0"), QStringLiteral("0")}, kuukausisarakkeet},
        {QStringLiteral("tase"), true, tase, {QStringLiteral("1"), QStringLiteral("0")}},
        {QStringLiteral("tase_muutos"), true, tase, {QStringLiteral("1"), QStringLiteral("0")}, muutossarakkeet},
        {QStringLiteral("saldoluettelo"), true, tase, {QStringLiteral("2"), QStringLiteral("0")}},
        {QStringLiteral("arvonlisäverolaskelma"), false, QStringLiteral("ArvonlisäverolaskelmaTulosta"), {}},
        {QStringLiteral("kausiveroilmoitus"), false, QStringLiteral("KausiveroilmoitusTulosta"), {}},
        {QStringLiteral("taseerittelyt"), true, QStringLiteral("TaseErittelytTulosta"), {}},
        {QStringLiteral("tunnusluvut"), true, QStringLiteral("TunnusluvutTulosta"), {}},
        {QStringLiteral("verokoodittomat"), true, QStringLiteral("VerokoodittomatTilitTulosta"), {}},
        {QStringLiteral("verolomakekoodit"), true, QStringLiteral("VerolomakekooditTulosta"), {}},
        {QStringLiteral("tuloslaskelmataselaskelma"), true, tase, {QStringLiteral("3"), QStringLiteral("0")}},
        {QStringLiteral("verolomake6b2010"), true, QStringLiteral("Verolomakkeet2010Tulosta"), {QStringLiteral("2")}},
        {QStringLiteral("verolomake6b2011"), true, QStringLiteral("Verolomakkeet2011Tulosta"), {QStringLiteral("2")}},
        {QStringLiteral("tyvi-aineisto_verolomakkeista"), true, QStringLiteral("Verolomakkeet2011Tulosta"),
         {QStringLiteral("9")}},
        {QStringLiteral("tasekirja"), false, QStringLiteral("TasekirjaTulosta"), {}},
    };
    return taulu;
}

// The procedures take the request text first, then their mode arguments.
int16_t erikoiskäsittely(QString& pyyntö, const QString& pääte)
{
    const QString nimi = ToimintopyyntöArvo(pyyntö, Toiminto, QStringLiteral("Tulostusnimi")).toLower();
    for (const Erikoistulostus& tulostus : erikoistulostukset()) {
        // The comparison is exact after lower-casing, so "tase_muutos" does not stop at the row
        // "tase".
        if (tulostus.tulostusnimi != nimi)
            continue;
        // The columns and the Kokonaan mark go into the request before the procedure is run, as
        // the procedure gets its settings from this text.
        if (tulostus.sarakkeet)
            tulostus.sarakkeet(pyyntö, pääte);
        if (tulostus.kokonaan)
            ToimintopyyntöAseta(pyyntö, QStringLiteral("Tulostus"), QStringLiteral("Kokonaan"), QStringLiteral("-1"));
        // The result is not looked at: a known print name counts as handled even when no part has
        // the procedure, so the asker does not start its own default print after the notice.
        PyyntörutiiniSuorita(tulostus.rutiini, pyyntö, tulostus.argumentit);
        return -1;
    }
    // An unknown print name leaves the request unchanged and hands the print back to the asker.
    return 0;
}

int16_t rajausformi(QString& pyyntö, const QString&)
{
    // The selection routine gets no mode arguments, and the request counts as handled whether or
    // not the routine was found.
    PyyntörutiiniSuorita(QStringLiteral("TulostusrajausSuorita"), pyyntö);
    return -1;
}

// Only the amount field depends on the currency: with "mk" the query reads vienti_mk, with "euro"
// vienti_euro. The two tables are joined on the account number, so an account without entries
// gives no rows.
int16_t sqlKyselynOletus(QString& pyyntö, const QString& pääte)
{
    ToimintopyyntöAseta(pyyntö, QStringLiteral("SqlKysely"), QStringLiteral("Oletusarvo"),
                QStringLiteral("Select Tilit.tilinro, Tilin_nimi, Tositenumero,vienti.pvm, vienti_") + pääte +
                    QStringLiteral(", vientiselitys from tilit,vienti where tilit.tilinro=vienti.tilinro order by "
                                   "tilit.tilinro,tositenumero"));
    return -1;
}

// The one place for the answers of the list requests; a second answer in the same request replaces
// the first.
void paluuarvo(QString& pyyntö, const QString& arvo)
{
    ToimintopyyntöAseta(pyyntö, QStringLiteral("Sovelluksesta"), QStringLiteral("TulostuksenPaluuarvo"), arvo);
}

// A field or order list; the voucher-type part only when voucher types are in use.
Pyyntösana kenttälista(const QString& sana, std::function<QString(const QString& pääte, bool lajit)> lista)
{
    // The list function is captured by value, because the handler lives on in the dispatcher's
    // table long after this call has returned.
    return {sana, [lista](QString& pyyntö, const QString& pääte) {
                // The voucher type switch is read when the request comes and not when the table is
                // built. The table is built only once, so a value read there would stay the same
                // until the program ends.
                paluuarvo(pyyntö, lista(pääte, tositelajitKäytössä()));
                return int16_t(-1);
            }};
}

// Each line gets a line end, the last one included; an empty list gives an empty text.
QString rivit(const QStringList& rivit)
{
    QString teksti;
    for (const QString& rivi : rivit)
        teksti += rivi + CrLf;
    return teksti;
}

int16_t omatLaskentamääritykset(QString& pyyntö, const QString&)
{
    // The names are sorted while they are still on lines of their own, and only then does each
    // line end become a comma.
    paluuarvo(pyyntö, ListaLajittele(DirLista(QStringLiteral("*.mää"))).replace(CrLf, QStringLiteral(",")));
    return -1;
}

}  // namespace

// The words must be in upper case, Ä and Ö included: the dispatcher upper-cases the asked word and
// then looks for an exact match, so a word in mixed case here would never be found.
std::vector<Pyyntösana> RaporttiPyynnöt()
{
    // The trailing comma belongs to the text, so the field can be put in front of another or left
    // out without touching the rest of the list. The lambdas below copy it, as they outlive this
    // function.
    const QString laji = QStringLiteral("Vienti.Tositelaji,");
    return {
        {QStringLiteral("SQLKYSELYTIETOKENTTÄ"), sqlKyselynOletus},
        {QStringLiteral("TULRAJAUSFORMI"), rajausformi},
        {QStringLiteral("TULERIKOISKÄSITTELY"), erikoiskäsittely},
        kenttälista(QStringLiteral("PÄIVÄKIRJAKENTÄT"),
                    [laji](const QString& p, bool l) {
                        // With voucher types in use and the suffix "mk" the result is
                        // Vienti.Tositelaji,Vienti.Tositenumero,Vienti.Pvm,Tilinro,Vienti_mk,Vientiselitys;
                        // without them it begins at Vienti.Tositenumero.
                        return (l ? laji : QString()) + QStringLiteral("Vienti.Tositenumero,Vienti.Pvm,Tilinro,Vienti_") +
                               p + QStringLiteral(",Vientiselitys");
                    }),
        kenttälista(QStringLiteral("PÄIVÄKIRJATULOSTUSJÄRJESTYS"),
                    [laji](const QString&, bool l) {
                        return (l ? laji : QString()) + QStringLiteral("Vienti.Tositenumero");
                    }),
        kenttälista(QStringLiteral("PÄIVÄKIRJAJÄRJESTYSVALINNAT"),
                    [](const QString&, bool l) {
                        // Here each line is one order to choose from. The commas inside a line
                        // separate the fields of that order, which is why the choices themselves
                        // are separated by line ends.
                        QStringList r;
                        if (l)
                            r << QStringLiteral("Tositelaji,tositenumero") << QStringLiteral("Tositelaji,pvm,tositenumero");
                        r << QStringLiteral("Tositenumero,pvm") << QStringLiteral("Pvm,tositelaji,tositenumero")
                          << QStringLiteral("Pvm,tositenumero");
                        return rivit(r);
                    }),
        kenttälista(QStringLiteral("PÄÄKIRJAKENTÄT"),
                    [laji](const QString& p, bool l) {
                        // The account stays first in the general ledger, so the voucher type goes
                        // between it and the voucher number and not to the front as in the
                        // journal.
                        return QStringLiteral("Tilinro,") + (l ? laji : QString()) +
                               QStringLiteral("Vienti.Tositenumero,Vienti.Pvm,Vienti_") + p +
                               QStringLiteral(",Vientiselitys");
                    }),
        kenttälista(QStringLiteral("PÄÄKIRJATULOSTUSJÄRJESTYS"),
                    [laji](const QString&, bool l) {
                        // With voucher types the order is account, voucher type, date and voucher
                        // number; without them the date follows the account directly.
                        return QStringLiteral("Vienti.Tilinro,") + (l ? laji : QString()) +
                               QStringLiteral("Vienti.pvm,Vienti.Tositenumero");
                    }),
        kenttälista(QStringLiteral("PÄÄKIRJAJÄRJESTYSVALINNAT"),
                    [](const QString&, bool l) {
                        QStringList r{QStringLiteral("Pvm,tositenumero")};
                        if (l)
                            r << QStringLiteral("Tositelaji,pvm,tositenumero") << QStringLiteral("Tositelaji,tositenumero");
                        r << QStringLiteral("Tositenumero,pvm") << QStringLiteral("Pvm,tositelaji,tositenumero")
                          << QStringLiteral("Pvm,tositenumero");
                        return rivit(r);
                    }),
        kenttälista(QStringLiteral("TILILUETTELOKENTÄT"),
                    [](const QString&, bool) { return QStringLiteral("Tilinrolajittelu;Otsikko=Tilin_nro,Tilin_nimi"); }),
        kenttälista(QStringLiteral("TULOSLASKELMATULOSTUSKENTÄT"),
                    [](const QString&, bool) { return QStringLiteral("Vienti.Pvm"); }),
        kenttälista(QStringLiteral("TASEENTULOSTUSKENTÄT"),
                    [](const QString&, bool) { return QStringLiteral("Vienti.Pvm"); }),
        kenttälista(QStringLiteral("SALDOLUETTELONTULOSTUSKENTÄT"),
                    [](const QString&, bool) { return QStringLiteral("Tilit.Tilinro,Vienti.Pvm"); }),
        kenttälista(QStringLiteral("SALDORESKONTRANTULOSTUSJÄRJESTYS"),
                    [](const QString&, bool) {
                        // Both arguments are ignored, as this order depends on neither the
                        // currency nor the voucher types; they are in the signature only because
                        // kenttälista passes them to each list function.
                        return QStringLiteral(
                            "Vienti.Tilinro,Vienti.Saldoreskontra_asnro,Vienti.pvm,Vienti.Saldoreskontratos_yksilöinti");
                    }),
        kenttälista(QStringLiteral("SALDORESKONTRAKENTÄT"),
                    [](const QString&, bool) { return QStringLiteral("Vienti.Tilinro,Vienti.Saldoreskontra_asnro,Vienti.Pvm"); }),
        {QStringLiteral("OMATLASKENTAMÄÄRITYKSET"), omatLaskentamääritykset},
    };
}

}  // namespace zelvo
