/*
 * Turns a menu index into SQL text and hands it to a browse window, the statement routine or the
 * pivot window, each called by name. The company's switches decide which columns and sort fields a
 * query gets, and they are read again for each query. The query builders only return text and open
 * nothing, so they can be called without a window. An index must mean the same thing in the item
 * list, in the menu's switch and in the dimension table.
 */
#include "app/analyysivalikot.h"

#include "session/sovellustoiminto.h"
#include "session/tilihaut.h"
#include "core/luvut.h"
#include "core/viestit.h"
#include "database/metatiedot.h"
#include "database/vientitaulut.h"
#include "forms/ikkunaavaajat.h"

namespace zelvo {

namespace {

// The member initialisers read the parameters when an object is constructed, so one local instance
// gives a whole query the same set of switches.
struct Kytkimet {
    bool lajit = ParametriPäällä(QStringLiteral("Tositelajit_käytössä"));
    bool mk = ParametriPäällä(QStringLiteral("Mk_käytössä"));
    bool euro = ParametriPäällä(QStringLiteral("Euro_käytössä"));
    bool kustannuspaikat = ParametriPäällä(QStringLiteral("Kustannuspaikat_käytössä"));
    bool laskentakohteet = ParametriPäällä(QStringLiteral("Laskentakohteet_käytössä"));
    bool määrät = ParametriPäällä(QStringLiteral("Määräkäsittely_käytössä"));
    bool projektit = ParametriPäällä(QStringLiteral("Projektit_käytössä"));
};

void lisääJos(QStringList& lista, bool ehto, const QString& kohta)
{
    if (ehto)
        lista << kohta;
}

// The title travels inside a request text that starts empty, while the query is passed beside it
// as the window's first argument.
void analyysiselausAvaa(const QString& sql, const QString& nimi)
{
    QString parametrit;
    ToimintopyyntöAseta(parametrit, QStringLiteral("Analyysiselaus"), QStringLiteral("Nimitys"), nimi);
    IkkunaAvaa(QStringLiteral("AnalyysiselausAvaa"), {sql, parametrit});
}

// Takes 0 for the income statement and 1 for the balance sheet. The number selects the accounts in
// the query and also goes to the print routine as text, so the two must agree.
void laskelmaAvaa(int laskelma)
{
    QString parametrit;
    ToimintopyyntöAseta(parametrit, QStringLiteral("Tulostusmääritys"), QStringLiteral("sql"), LaskelmaRivitSql(laskelma));
    PyyntörutiiniSuorita(QStringLiteral("TuloslaskelmaTaseTulosta"), parametrit,
                         {QString::number(laskelma), QStringLiteral("1")});
}

// One dimension browse: indeksi is both the menu index and the argument of DimensioAnalyysiSql,
// kytkin is the parameter that must be on, huomautus is shown when it is off, and nimi is the
// title of the browse.
struct Dimensio {
    int indeksi;
    QString kytkin;
    QString huomautus;
    QString nimi;
};

const QList<Dimensio>& dimensiot()
{
    // A new entry also needs its item in AnalyysiselausKohdat and its own branch in
    // DimensioAnalyysiSql, where an index other than 4 or 5 gets the project columns.
    static const QList<Dimensio> lista = {
        {4, QStringLiteral("Kustannuspaikat_käytössä"), QStringLiteral("Kustannuspaikat eivät ole käytössä"),
         QStringLiteral("Kustannuspaikkojen_analyysiselaus")},
        {5, QStringLiteral("Laskentakohteet_käytössä"), QStringLiteral("Laskentakohteet eivät ole käytössä"),
         QStringLiteral("Laskentakohteiden_analyysiselaus")},
        {8, QStringLiteral("Projektit_käytössä"), QStringLiteral("Projektit eivät ole käytössä"),
         QStringLiteral("Projektien_analyysiselaus")},
    };
    return lista;
}

void dimensioAvaa(const Dimensio& dimensio)
{
    // The menu offers the item whether or not the dimension is in use, so the switch is tested
    // here, before a query is built.
    if (!ParametriPäällä(dimensio.kytkin)) {
        ViestiHuutomerkki(dimensio.huomautus);
        return;
    }
    analyysiselausAvaa(DimensioAnalyysiSql(dimensio.indeksi), dimensio.nimi);
}

void kaikkiVientiAvaa()
{
    // The lookup's answer is read as table names joined by slashes. Empty parts are dropped, so an
    // empty answer gives an empty list and not one blank name.
    const QStringList taulut = DblaskutusTietoja(QStringLiteral("Vienti_*"), QVariant(), QStringLiteral("taulut"))
                                   .toString()
                                   .split(u'/', Qt::SkipEmptyParts);
    const QString sql = KaikkiVientiSql(taulut);
    // Empty text is how KaikkiVientiSql tells that it accepted none of the tables as an earlier
    // year's.
    if (sql.isEmpty()) {
        ViestiHuutomerkki(QStringLiteral("Aikaisemman vuoden vientitietoja ei ole, käytä vientien normaaliselausta."));
        return;
    }
    analyysiselausAvaa(sql, QStringLiteral("Analyysiselaus_kaikista_vienneistä"));
}

}  // namespace

QList<std::pair<int, QString>> AnalyysiselausKohdat()
{
    // The indices are identifiers, not positions: they skip from 5 to 8 and from 8 to 20, so a
    // caller must pass on the number and not the row.
    return {{0, QStringLiteral("Päiväkirja")},      {1, QStringLiteral("Tuloslaskelma")},
            {2, QStringLiteral("Tase")},            {3, QStringLiteral("Pääkirja")},
            {4, QStringLiteral("Kustannuspaikat")}, {5, QStringLiteral("Laskentakohteet")},
            {8, QStringLiteral("Projektit")},       {20, QStringLiteral("Viennit (myös ed.vuodet)")}};
}

// Lists the entries in voucher order. With only the euro switch on, the columns are Tositenumero,
// Pvm, Vienti.Tilinro, Tilit.Tilin_nimi, Vienti_euro, Vientiselitys and the two Alv fields, sorted
// by Tositenumero and then Vienti.Yksilöinti, which orders the rows inside one voucher. The inner
// join leaves out an entry whose account is not in Tilit.
QString PäiväkirjaAnalyysiSql()
{
    const Kytkimet k;
    QStringList sarakkeet;
    lisääJos(sarakkeet, k.lajit, QStringLiteral("Tositelaji"));
    sarakkeet << QStringLiteral("Tositenumero") << QStringLiteral("Pvm") << QStringLiteral("Vienti.Tilinro")
              << QStringLiteral("Tilit.Tilin_nimi");
    lisääJos(sarakkeet, k.mk, QStringLiteral("Vienti_mk"));
    lisääJos(sarakkeet, k.euro, QStringLiteral("Vienti_euro"));
    sarakkeet << QStringLiteral("Vientiselitys");
    lisääJos(sarakkeet, k.kustannuspaikat, QStringLiteral("Kustannuspaikka"));
    lisääJos(sarakkeet, k.laskentakohteet, QStringLiteral("Laskentakohde"));
    lisääJos(sarakkeet, k.määrät, QStringLiteral("Määrä"));
    sarakkeet << QStringLiteral("Vienti.Alv_koodi") << QStringLiteral("Vienti.Alv_prosentti");
    QStringList järjestys;
    lisääJos(järjestys, k.lajit, QStringLiteral("Tositelaji"));
    järjestys << QStringLiteral("Tositenumero") << QStringLiteral("Vienti.Yksilöinti");
    return QStringLiteral("Select ") + sarakkeet.join(u',') +
           QStringLiteral(" from Tilit inner join Vienti on Tilit.Tilinro=Vienti.Tilinro order by ") + järjestys.join(u',');
}

QString LaskelmaRivitSql(int laskelma)
{
    // Both currencies come out under the name Summa0, so whoever reads the rows needs no knowledge
    // of the currency.
    const QString summa = (ParametriPäällä(QStringLiteral("Käsittelyvaluutta")) ? QStringLiteral("Vuosisaldo_euro")
                                                                               : QStringLiteral("Vuosisaldo_mk")) +
                          QStringLiteral(" as Summa0");
    // One limit divides the accounts between the statements. The income statement takes keys above
    // it and the balance sheet keys up to and including it: were the limit 500, key 500 would go
    // to the balance sheet and 501 to the income statement. Changing only one of the comparisons
    // would drop or double the accounts at the limit.
    const QString raja = LukuTekstinä(LajitteluavaimenRaja(VoitonPaikat[2]));
    if (laskelma == 0)
        return QStringLiteral("Select Laskennallinen_tili,Tyyppi,Tilinro,Tilinrolajittelu,Tilin_nimi,") + summa +
               QStringLiteral(" from Tilit where Tilinrolajittelu>") + raja + QStringLiteral(" order by Tilinrolajittelu,Tilinro");
    return QStringLiteral("Select Laskennallinen_tili,Tyyppi,Tilinro,Tilin_nimi,") + summa +
           QStringLiteral(",Tilinrolajittelu from Tilit where Tilinrolajittelu<=") + raja +
           QStringLiteral(" order by Tilinrolajittelu,Tilinro");
}

QString DimensioAnalyysiSql(int indeksi)
{
    const Kytkimet k;
    QStringList sarakkeet;
    QString taulut = QStringLiteral("Tilit inner join Vienti on Tilit.Tilinro=Vienti.Tilinro");
    // Every entry that carries a code, also one whose code has been deleted from its table: it
    // shows under the bare code, without a name.
    if (indeksi == 4) {
        sarakkeet << QStringLiteral("Vienti.Kustannuspaikka") << QStringLiteral("Kustannuspaikan_nimi");
        // The first join is bracketed, as Access SQL requires when a second join follows. The
        // where clause is carried at the end of taulut, which works because only the order by is
        // added after it.
        taulut = u'(' + taulut +
                 QStringLiteral(") left join Kustannuspaikka on Vienti.Kustannuspaikka=Kustannuspaikka.Kustannuspaikka"
                                " where Vienti.Kustannuspaikka<>''");
    } else if (indeksi == 5) {
        sarakkeet << QStringLiteral("Vienti.Laskentakohde") << QStringLiteral("Laskentakohteen_nimi");
        taulut = u'(' + taulut +
                 QStringLiteral(") left join Laskentakohde on Vienti.Laskentakohde=Laskentakohde.Laskentakohde"
                                " where Vienti.Laskentakohde<>''");
    } else {
        sarakkeet << QStringLiteral("Vienti.Projekti") << QStringLiteral("Vienti.Työkohde") << QStringLiteral("Vienti.Työlaji");
    }
    sarakkeet << QStringLiteral("Vienti.Tilinro") << QStringLiteral("Tilit.Tilin_nimi") << QStringLiteral("Vienti.Pvm");
    lisääJos(sarakkeet, k.lajit, QStringLiteral("Tositelaji"));
    sarakkeet << QStringLiteral("Vienti.Tositenumero");
    lisääJos(sarakkeet, k.mk, QStringLiteral("Vienti_mk"));
    lisääJos(sarakkeet, k.euro, QStringLiteral("Vienti_euro"));
    sarakkeet << QStringLiteral("Vientiselitys");
    QStringList järjestys{QStringLiteral("Vienti.Kustannuspaikka"), QStringLiteral("Vienti.Tilinro"),
                          QStringLiteral("Vienti.Pvm")};
    lisääJos(järjestys, k.lajit, QStringLiteral("Tositelaji"));
    järjestys << QStringLiteral("Tositenumero") << QStringLiteral("Vienti.Yksilöinti");
    return QStringLiteral("Select ") + sarakkeet.join(u',') + QStringLiteral(" from ") + taulut +
           QStringLiteral(" order by ") + järjestys.join(u',');
}

QString KaikkiVientiSql(const QStringList& edellisetVientitaulut)
{
    QStringList vientitaulut;
    // The accepted names are placed in the SQL text as table names, so only those that pass the
    // name check go on, trimmed in the same way as they were tested.
    for (const QString& taulu : edellisetVientitaulut)
        if (OnkoAikaisemmanVuodenVientitaulu(taulu.trimmed()))
            vientitaulut << taulu.trimmed();
    // This must come before the current year's table is added, since after that the list could no
    // longer be empty.
    if (vientitaulut.isEmpty())
        return {};
    vientitaulut << QStringLiteral("Vienti");
    const Kytkimet k;
    // The columns are qualified with Vienti and Tilit, which are aliases in each part of the
    // union, so the same list fits every year's tables.
    QStringList sarakkeet{QStringLiteral("Vienti.Pvm")};
    lisääJos(sarakkeet, k.lajit, QStringLiteral("Vienti.Tositelaji"));
    sarakkeet << QStringLiteral("Vienti.Tositenumero") << QStringLiteral("Vienti.Tilinro") << QStringLiteral("Tilit.Tilin_nimi");
    lisääJos(sarakkeet, k.mk, QStringLiteral("Vienti.Vienti_mk"));
    lisääJos(sarakkeet, k.euro, QStringLiteral("Vienti.Vienti_euro"));
    sarakkeet << QStringLiteral("Vienti.Vientiselitys");
    lisääJos(sarakkeet, k.kustannuspaikat, QStringLiteral("Vienti.Kustannuspaikka"));
    lisääJos(sarakkeet, k.laskentakohteet, QStringLiteral("Vienti.Laskentakohde"));
    lisääJos(sarakkeet, k.määrät, QStringLiteral("Vienti.Määrä"));
    // Every entry is its own row: identical entries of a year are not merged.
    sarakkeet << QStringLiteral("Vienti.Yksilöinti");
    QStringList kyselyt;
    for (const QString& vienti : vientitaulut) {
        // The account table of the same year is found by replacing the six letters of "Vienti":
        // "Vienti_2003" leaves "_2003" and gives "Tilit_2003", while plain "Vienti" leaves nothing
        // and gives "Tilit". The entries of a closed year thus get the account names of that year.
        const QString tilit = QStringLiteral("Tilit") + vienti.mid(6);
        kyselyt << QStringLiteral("Select ") + sarakkeet.join(u',') + QStringLiteral(" from [") + tilit +
                       QStringLiteral("] as Tilit inner join [") + vienti +
                       QStringLiteral("] as Vienti on Tilit.Tilinro=Vienti.Tilinro");
    }
    // The order applies to the whole union, not to its last part, so it uses the bare column names
    // of the result. Each field named here must also be among the selected columns.
    QStringList järjestys{QStringLiteral("Pvm")};
    lisääJos(järjestys, k.lajit, QStringLiteral("Tositelaji"));
    järjestys << QStringLiteral("Tositenumero") << QStringLiteral("Yksilöinti");
    return kyselyt.join(QStringLiteral(" union all ")) + QStringLiteral(" order by ") + järjestys.join(u',');
}

PivotMääritys PivotSelausMääritys()
{
    const Kytkimet k;
    PivotMääritys m;
    // Each field is written as name, semicolon, caption and a closing slash. With both currencies
    // on, the text is "Vienti_mk;Vienti mk /Vienti_euro;Vienti euro /"; with neither, it is empty.
    m.summat = QString(k.mk ? QStringLiteral("Vienti_mk;Vienti mk /") : QString()) +
               (k.euro ? QStringLiteral("Vienti_euro;Vienti euro /") : QString());
    QStringList summakentät;
    lisääJos(summakentät, k.mk, QStringLiteral("Vienti_mk"));
    lisääJos(summakentät, k.euro, QStringLiteral("Vienti_euro"));
    // The dimension columns are always fetched, and the switches only decide which of them are
    // offered as row fields below. The sums come with their own leading comma, so the list stays
    // valid when no currency is on.
    m.sql = QStringLiteral("Select Tositelaji,Tositenumero,Pvm,Tilit.Tilinro,Tilin_nimi,Kustannuspaikka,Laskentakohde,"
                           "Määrä,Projekti,Työkohde,Työlaji") +
            (summakentät.isEmpty() ? QString() : u',' + summakentät.join(u',')) +
            QStringLiteral(" from Vienti inner join Tilit on Vienti.Tilinro=Tilit.Tilinro order by "
                           "Tilit.Tilinro,Tositelaji,Pvm");
    m.rivit = QStringLiteral("Tilinro;Tilinro /");
    if (k.lajit)
        m.rivit += QStringLiteral(" Tositelaji;Tositelaji /");
    if (k.kustannuspaikat)
        m.rivit += QStringLiteral(" Kustannuspaikka;Kustannuspaikka /");
    if (k.laskentakohteet)
        m.rivit += QStringLiteral(" Laskentakohde;Laskentakohde /");
    if (k.määrät)
        m.rivit += QStringLiteral(" Määrä;Määrä /");
    // The one project switch brings in three row fields: the project, its Työkohde and its
    // Työlaji.
    if (k.projektit)
        m.rivit += QStringLiteral(" Projekti;Projekti / Työkohde;Työkohde / Työlaji;Työlaji ");
    // The single date column is grouped in three ways by expressions, so the query itself needs no
    // year, month or week columns.
    m.sarakkeet = QStringLiteral("format(Pvm,'yyyy');Vuosi / format(Pvm,'mm');Kuukausi /format(Pvm,'ww');Viikko");
    return m;
}

void AnalyysiselausValikko(int indeksi)
{
    switch (indeksi) {
    case 0:
        analyysiselausAvaa(PäiväkirjaAnalyysiSql(), QStringLiteral("Päiväkirjan_analyysiselaus"));
        break;
    case 1:
    case 2:
        // The menu counts the statements from 1 and the query from 0: item 1 becomes 0, the income
        // statement, and item 2 becomes 1, the balance sheet.
        laskelmaAvaa(indeksi - 1);
        break;
    case 3:
        IkkunaAvaa(QStringLiteral("PääkirjanAnalyysiselausAvaa"), {QString(), QString()});
        break;
    case 20:
        kaikkiVientiAvaa();
        break;
    default:
        // An index without an entry in the table, such as 6, matches nothing and opens nothing.
        for (const Dimensio& dimensio : dimensiot())
            if (dimensio.indeksi == indeksi)
                dimensioAvaa(dimensio);
        break;
    }
}

void DynaaminenSelausAvaa()
{
    const PivotMääritys m = PivotSelausMääritys();
    // The arguments go by position: query, rows, columns, sums and an empty last one. The sums
    // come after the columns, as in the structure.
    IkkunaAvaa(QStringLiteral("DynamiCubeSelaus.FormAloitus"), {m.sql, m.rivit, m.sarakkeet, m.summat, QString()});
}

}  // namespace zelvo
