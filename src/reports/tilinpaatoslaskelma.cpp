// The statement engine's run: the request and its options, the checks against the statement
// positions, the period expressions, the one query over the chart, the statement rows with their
// zero rules, and the hand-over of the finished lines. The layout is Laskelmaasettelu's.

#include "reports/tilinpaatoslaskelma.h"

#include "session/tilihaut.h"
#include "core/kaannokset.h"
#include "core/luvut.h"
#include "core/odotusruutu.h"
#include "core/raha.h"
#include "core/viestit.h"
#include "forms/kyselyform.h"
#include "database/taulut.h"
#include "database/taulut_kentat.h"
#include "forms/selausnappaimet_pyynto.h"
#include "platform/jet/Recordset.h"
#include "printing/grafiikkateksti.h"
#include "printing/htmltaulukko.h"
#include "reports/laskelmanajo.h"
#include "reports/raporttikehys.h"
#include "reports/tilinpaatosasettelu.h"
#include "reports/tilinpaatosruudukko.h"
#include "reports/tilinpaatossummat.h"

#include <cmath>
#include <limits>

namespace zelvo {

namespace {

const QString Tulostusvalinta = QStringLiteral("Tulostusvalinta");
const QString Tulostusvalinnat = QStringLiteral("Tulostusvalinnat");
const QString Tulostusmääritys = QStringLiteral("Tulostusmääritys");

// TuloslaskelmaTaseTulosta refuses kinds outside 0 to 2 before it calls this, so the default
// branch is not reached from there.
QString laskelmanimi(int16_t laji)
{
    switch (laji) {
    case 0: return QStringLiteral("Tuloslaskelman");
    case 1: return QStringLiteral("Taseen");
    case 2: return QStringLiteral("Saldoluettelon");
    default: return QStringLiteral("Määritellyn laskelman");
    }
}

// A plain text test on the lower-cased expression. The blank before sum( belongs to the match:
// "(select sum(" is found, while an expression that starts directly with "sum(" is not.
bool summaaVientejä(const QString& lauseke)
{
    const QString pienin = lauseke.toLower();
    return pienin.contains(QStringLiteral(" sum(")) || pienin.contains(QStringLiteral("(select"));
}

// One object serves one run. aja() fills the settings in a_ step by step and the helpers read what
// earlier steps left there, so the order of calls in aja() matters. The layout later works on the
// same a_ by reference.
class Laskenta {
public:
    Laskenta(Raporttiajo& ajo, QString& pyyntö, int16_t laji, int16_t palautustapa)
        : ajo_(ajo), pyyntö_(pyyntö), eteneminen_(ajo, palautustapa)
    {
        a_.laji = laji;
        a_.palautustapa = palautustapa;
    }

    void aja();

private:
    // A key read as a number, rounded to a whole.
    int luku(const QString& osio, const QString& avain) const
    {
        return ajo_.kokonaisluku(osio, avain);
    }
    bool valinta(const QString& avain) const { return luku(Tulostusvalinta, avain) != 0; }
    bool paikatTarkasta();
    void lausekkeet();
    void kaudentulos(int sarake);
    // The chart's query; the columns that the entry sums compute are left out of it unless
    // `kaikki`.
    QString kysely(bool kaikki) const;
    bool rivitLue(jet::Recordset& tilit);
    void tulosrivi(double lajittelu);
    void nollaryhmätPoista();
    void luovuta(const Laskelmaasettelu& asettelu);

    Raporttiajo& ajo_;
    QString& pyyntö_;
    Laskelmanasetukset a_;
    Laskelmanetenemä eteneminen_;
    // The currency ending of the amount columns, "euro" or "mk"; lausekkeet() builds names such as
    // Vuosisaldo_euro from it, so it has to be set first.
    QString pääte_;
    // Takes effect only together with nollaryhmät_: a zero account is then kept as an ordinary
    // account line.
    bool nollatilit_ = false;
    bool nollaryhmät_ = false;
    bool eiLaskennallisia_ = false;
    // One SQL expression per column, indexed by column. kaudentulos() may still replace one, so
    // the entry sums and the query must be built after it.
    QStringList lausekkeet_;
    QStringList kumulatiiviset_;
    // A complete query from the request. When it is not empty it replaces the built one, and no
    // entry sums are computed beside it.
    QString annettuKysely_;
    // One amount per column in a balance sheet. tulosrivi() empties the list when it has placed
    // the row, so an empty list also means there is nothing left to insert.
    QList<Currency> kaudentulos_;
    QList<Tilirivi> rivit_;
    // Stays unset with a given query; every column is then read from the recordset.
    std::optional<Vientisummat> vientisummat_;
};

void Laskenta::aja()
{
    a_.tilikartanTyyppi = int(ArvoLukuna(KenttäLue(ParametritNro, QStringLiteral("Tilikartan_tyyppi"))));
    const QString mkVaiEuro = ajo_.arvo(Tulostusvalinta, QStringLiteral("MkVaiEuro"));
    // A missing setting has to be tested apart from the number: blank and 1 both mean euro, and
    // any other value means mk.
    pääte_ = mkVaiEuro.trimmed().isEmpty() || luku(Tulostusvalinta, QStringLiteral("MkVaiEuro")) == 1
                 ? QStringLiteral("euro")
                 : QStringLiteral("mk");
    // At least one column is forced, because lausekkeet() and the layout's lists rely on column 0
    // being there.
    a_.sarakkeita = std::clamp(luku(Tulostusvalinnat, QStringLiteral("Aikavalintalkm")), 1, LaskelmanSarakkeitaEnintään);
    nollaryhmät_ = valinta(QStringLiteral("Nollaryhmät"));
    nollatilit_ = nollaryhmät_ && valinta(QStringLiteral("Nollatilit"));
    a_.eiYksittäisiäTilejä = valinta(QStringLiteral("EiYksittäisiäTilejä"));
    eiLaskennallisia_ = valinta(QStringLiteral("EiLaskennallisetTilit"));
    a_.myösGraafinen = valinta(QStringLiteral("MyösGraafinenTulostus"));
    a_.tarkkuus = std::clamp(luku(Tulostusvalinta, QStringLiteral("Tulostustarkkuus")), 0, 3);
    a_.vertPros = valinta(QStringLiteral("VertProsLvstä"));
    a_.sarakkeidenOtsikot = luku(Tulostusvalinnat, QStringLiteral("TulostaSarakkeidenOtsikot")) != 0;
    // Comes before the period's result and the query, since both take their account limits from
    // VoitonPaikat, and the check may also set position 3.
    if (!paikatTarkasta())
        return;
    lausekkeet();
    for (int i = 0; i < a_.sarakkeita; ++i)
        a_.aikavalintatekstit << ajo_.arvo(Tulostusvalinnat, QStringLiteral("Aikavalintateksti") + QString::number(i));
    // Has to run after the headings are read, because it may extend them, and before the entry
    // sums take over lausekkeet_, because it may swap an expression for its cumulative form.
    if (a_.laji == 1) {
        for (int i = 0; i < a_.sarakkeita; ++i)
            kaudentulos(i);
    }
    // Sized here because rivitLue() adds to the turnover by column index.
    a_.liikevaihto = QList<Currency>(a_.sarakkeita);
    if (annettuKysely_.isEmpty()) {
        vientisummat_.emplace(lausekkeet_);
        vientisummat_->laske();
    }
    // The SQL window keeps the query that computes every column itself.
    ViimeisinSqlKysely = kysely(true);
    std::unique_ptr<jet::Recordset> tilit = ajo_.apukysely(kysely(false));
    if (!eteneminen_(12))
        return;
    if (tilit->eof()) {
        VIESTI(QStringLiteral("Ei tulostettavia tilejä"));
        return;
    }
    if (!eteneminen_(15) || !rivitLue(*tilit))
        return;
    // A lone row that is not an account, such as a single heading, would give a statement without
    // content, so the layout gets an empty list instead.
    if (rivit_.size() == 1 && rivit_[0].laji != QStringLiteral("T"))
        rivit_.clear();
    if (!nollaryhmät_)
        nollaryhmätPoista();
    // The first set fixed-total position from the first one on (the balance list: the profit's).
    int j = a_.kiinteäPaikka;
    while (j <= a_.kiinteäLoppu && VoitonPaikat[size_t(j)] == 0)
        ++j;
    // For the income statement and the balance sheet paikatTarkasta() has already required the
    // first position to be set. The balance list starts and ends at position 0, so an unset
    // position 0 gives j = 1 and ends the run here.
    if (j > a_.kiinteäLoppu) {
        ViestiStop(QStringLiteral("Parametreissa ei ole määritelty kateryhmiin kuuluvia tilejä"));
        return;
    }
    a_.kiinteäPaikka = j;
    // The settings are passed by reference, so kiinteäPaikka must be final before this.
    // valmistele() comes before kävele() because it prepares the formats and headings that the
    // lines use.
    Laskelmaasettelu asettelu(ajo_, a_);
    asettelu.valmistele();
    if (!asettelu.kävele(rivit_, [this](double p) { return eteneminen_(p); }))
        return;
    // The last chance to cancel: after this the finished lines go to the grid, HTML, text or
    // chart.
    if (!eteneminen_(96))
        return;
    luovuta(asettelu);
}

// Sets the range of fixed totals for the kind of statement and returns false when a position the
// run depends on is unset. The balance list keeps the range 0 to 0 from the defaults. A balance
// sheet without position 0 only gets a message and goes on.
bool Laskenta::paikatTarkasta()
{
    if (a_.laji == 0) {
        a_.kiinteäPaikka = 3;
        a_.kiinteäLoppu = 7;
    } else if (a_.laji == 1) {
        a_.kiinteäPaikka = 1;
        a_.kiinteäLoppu = 2;
        if (VoitonPaikat[0] == 0)
            ViestiStop(QStringLiteral("Parametreissa ei ole määritelty, mihin taseessa tulostetaan tilikauden voitto"));
    }
    // With chart type 1 the income statement has a single fixed total, placed at the highest sort
    // key of the chart. This overwrites the shared VoitonPaikat[3], so it must come before the
    // check below, which rejects the 0 set when the query returns no row.
    if (a_.laji == 0 && a_.tilikartanTyyppi == 1) {
        auto suurin = ajo_.apukysely(QStringLiteral("Select max(tilinrolajittelu) as MaxTilinrolajittelu from Tilit"));
        VoitonPaikat[3] = suurin->eof() ? 0 : ArvoLukuna(Raporttiajo::sarake(*suurin, 0));
        a_.kiinteäLoppu = 3;
    }
    // Position 2 divides the chart between the balance sheet and the income statement in kysely(),
    // so without it neither could select its accounts.
    if (VoitonPaikat[1] == 0 || VoitonPaikat[2] == 0 || (a_.laji == 0 && VoitonPaikat[3] == 0)) {
        ViestiStop(QStringLiteral("Parametreissa ei kateryhmien tilejä ole määritelty"));
        return false;
    }
    return true;
}

// Collects one expression and one cumulative form per column. When the result is returned instead
// of printed, column 0 can be overridden by the key without a number.
void Laskenta::lausekkeet()
{
    const auto numeroitu = [this](const QString& osio, const QString& avain, int i) {
        return ajo_.arvo(osio, avain + QString::number(i));
    };
    for (int i = 0; i < a_.sarakkeita; ++i) {
        lausekkeet_ << numeroitu(Tulostusmääritys, QStringLiteral("SqlSaldovalinnat"), i);
        kumulatiiviset_ << numeroitu(Tulostusvalinnat, QStringLiteral("KumulatiivinenSaldo"), i);
    }
    if (a_.palautustapa != 0) {
        const QString oma = ajo_.arvo(Tulostusmääritys, QStringLiteral("SqlSaldovalinnat"));
        annettuKysely_ = ajo_.arvo(Tulostusmääritys, QStringLiteral("sql"));
        if (!annettuKysely_.isEmpty()) {
            // The given query supplies the row amounts itself, so this expression serves only the
            // period's result in kaudentulos(). Returning here leaves kokonaan and otsikko at
            // their defaults.
            lausekkeet_[0] = oma.isEmpty() ? QStringLiteral("Vuosisaldo_") + pääte_ : oma;
            return;
        }
        // Order of preference for column 0: the unnumbered key, then the numbered one already
        // read, and last a subquery that sums the account's entries with Viennin_tyyppi 0,
        // narrowed by TulEhto0.
        if (!oma.isEmpty())
            lausekkeet_[0] = oma;
        else if (lausekkeet_[0].isEmpty())
            lausekkeet_[0] = QStringLiteral("(select sum(vienti.vienti_") + pääte_ +
                             QStringLiteral(") from vienti where Viennin_tyyppi=0 and vienti.tilinro=tilit.tilinro ") +
                             ajo_.toiminto(QStringLiteral("TulEhto0")) + u')';
    }
    a_.kokonaan = ajo_.kokonaan();
    a_.otsikko = ajo_.arvo(QStringLiteral("Tulostus"), QStringLiteral("Otsikko"));
}

// The period's result of a balance-sheet column; a column that sums entries takes its
// cumulative form, or its heading says it is not cumulative.
void Laskenta::kaudentulos(int i)
{
    if (annettuKysely_.isEmpty() && summaaVientejä(lausekkeet_[i])) {
        if (!kumulatiiviset_[i].isEmpty()) {
            lausekkeet_[i] = kumulatiiviset_[i];
        } else {
            a_.aikavalintatekstit[i] += QStringLiteral(" (ei kum)");
            // The changed heading is also written back to the request, so that the request and a_
            // carry the same text.
            ToimintopyyntöAseta(pyyntö_, Tulostusvalinnat, QStringLiteral("Aikavalintateksti") + QString::number(i),
                                a_.aikavalintatekstit[i]);
        }
    }
    // Sums the accounts above position 2, which are the ones the balance sheet's own query leaves
    // out. The amount is appended, so the calls must follow column order.
    auto summa = ajo_.apukysely(QStringLiteral("Select sum(") + lausekkeet_[i] +
                                QStringLiteral(") as Summa0 from tilit where Tilinrolajittelu>") +
                                LukuPisteellä(LajitteluavaimenRaja(VoitonPaikat[2])));
    kaudentulos_ << (summa->eof() ? Currency() : RahaArvo(Raporttiajo::sarake(*summa, 0)));
}

// Builds the chart query. Amounts keep their column number in the alias even when some are left
// out: if the entry sums compute column 1 of three, the query has summa0 and summa2, and
// rivitLue() still finds each by its number.
QString Laskenta::kysely(bool kaikki) const
{
    if (!annettuKysely_.isEmpty())
        return annettuKysely_;
    QString sql = QStringLiteral("Select Tilit.Tyyppi,Tilit.Tilinro,Tilit.Tilin_nimi,Tilit.Tilin_nimi_2,"
                                 "Tilit.Tilinrolajittelu,Tilit.Laskennallinen_tili,Tilit.Raporttikoodi1,"
                                 "Viralliseen_tulostukseen");
    for (int i = 0; i < a_.sarakkeita; ++i) {
        if (kaikki || !vientisummat_ || !vientisummat_->laskee(i))
            sql += u',' + lausekkeet_[i] + QStringLiteral(" as summa") + QString::number(i);
    }
    sql += QStringLiteral(" from tilit ");
    // The income statement takes the keys above the limit and the balance sheet those up to it, so
    // no account falls in both. The balance list has no condition and covers the whole chart.
    if (a_.laji == 0)
        sql += QStringLiteral(" where Tilinrolajittelu>") + LukuPisteellä(LajitteluavaimenRaja(VoitonPaikat[2]));
    else if (a_.laji == 1)
        sql += QStringLiteral(" where Tilinrolajittelu<=") + LukuPisteellä(LajitteluavaimenRaja(VoitonPaikat[2]));
    return sql + QStringLiteral(" order by Tilinrolajittelu");
}

// Called before each chart row is added, so the period's result lands ahead of the first row whose
// key passes position 0. The key is narrowed to float before the comparison, as in rivitLue(); the
// two should stay alike.
void Laskenta::tulosrivi(double lajittelu)
{
    if (a_.laji != 1 || kaudentulos_.isEmpty() || float(lajittelu) <= LajitteluavaimenRaja(VoitonPaikat[0]))
        return;
    // Bit 1 marks a positive amount and bit 2 a negative one. Balance sheet amounts keep their
    // stored sign, where a positive result is a loss: 500 and 0 give 1, a loss; 500 and -200 give
    // 3, and all zeros give 0, both of which take the neutral heading.
    int liput = 0;
    for (const Currency& summa : kaudentulos_)
        liput |= (summa.units() > 0 ? 1 : 0) | (summa.units() < 0 ? 2 : 0);
    const bool yhdistys = a_.tilikartanTyyppi == 1 || a_.tilikartanTyyppi == 2;
    QString otsikko;
    if (liput == 1)
        otsikko = yhdistys ? QStringLiteral("Tilikauden alijäämä") : QStringLiteral("Tilikauden tappio");
    else if (liput == 2)
        otsikko = yhdistys ? QStringLiteral("Tilikauden ylijäämä") : QStringLiteral("Tilikauden voitto");
    else
        otsikko = yhdistys ? QStringLiteral("Tilikauden ylijäämä/alijäämä") : QStringLiteral("Tilikauden voitto/tappio");
    // Kind "T" makes the result an account line, so nollaryhmätPoista() keeps the heading above
    // it. It is added without a zero test, and nextafter gives the smallest place above position
    // 0, which leaves no room for an account between.
    rivit_.append({QStringLiteral("T"), QString(), otsikko, kaudentulos_,
                   std::nextafter(VoitonPaikat[0], std::numeric_limits<double>::infinity())});
    kaudentulos_.clear();
}

// Turns the recordset into rows in chart order and returns false on a cancel. A given query must
// also deliver the columns read here by name; only the second name and the calculated-account mark
// may be absent, which a negative index shows.
bool Laskenta::rivitLue(jet::Recordset& tilit)
{
    const qint64 määrä = Raporttiajo::rivimäärä(tilit);
    const int tyyppi = Raporttiajo::sarakeNro(tilit, QStringLiteral("Tyyppi"));
    const int tilinro = Raporttiajo::sarakeNro(tilit, QStringLiteral("Tilinro"));
    const int nimi = Raporttiajo::sarakeNro(tilit, QStringLiteral("Tilin_nimi"));
    const int nimi2 = tilit.fieldIndex(QStringLiteral("Tilin_nimi_2"));
    const int lajittelu = Raporttiajo::sarakeNro(tilit, QStringLiteral("Tilinrolajittelu"));
    const int laskennallinen = tilit.fieldIndex(QStringLiteral("Laskennallinen_tili"));
    QList<int> summat;
    // -1 marks a column whose amount comes from the entry sums and has no field in the recordset.
    for (int i = 0; i < a_.sarakkeita; ++i)
        summat << (vientisummat_ && vientisummat_->laskee(i) ? -1
                                                              : Raporttiajo::sarakeNro(tilit, QStringLiteral("Summa") + QString::number(i)));
    for (qint64 k = 1; !tilit.eof(); ++k, tilit.moveNext()) {
        const double tilinTyyppi = ArvoLukuna(Raporttiajo::sarake(tilit, tyyppi));
        const double järjestys = ArvoLukuna(Raporttiajo::sarake(tilit, lajittelu));
        tulosrivi(järjestys);
        Tilirivi rivi;
        // Type -1 is an account. Other types become their number as text, and nollaryhmätPoista()
        // compares the first character of it as the heading level.
        rivi.laji = tilinTyyppi == -1 ? QStringLiteral("T") : LukuTekstinä(tilinTyyppi);
        rivi.tilinro = KenttäArvo(Raporttiajo::sarake(tilit, tilinro)).toString();
        const QString toinenNimi = nimi2 < 0 ? QString() : KenttäArvo(Raporttiajo::sarake(tilit, nimi2)).toString().trimmed();
        rivi.nimi = TulostusToisellaKielellä != 0 && !toinenNimi.isEmpty()
                        ? toinenNimi
                        : KenttäArvo(Raporttiajo::sarake(tilit, nimi)).toString();
        bool nollia = true;
        for (int i = 0; i < a_.sarakkeita; ++i) {
            Currency summa = summat[i] < 0 ? vientisummat_->summa(rivi.tilinro, i)
                                           : RahaArvo(Raporttiajo::sarake(tilit, summat[i]));
            // Income is stored as negative, so the income statement turns the sign: -1000 becomes
            // 1000. Amounts up to position 3 build the turnover, and this happens before the
            // filters below, so an account dropped from the rows still counts in the base of the
            // percentages.
            if (a_.laji == 0) {
                summa = -summa;
                if (float(järjestys) <= LajitteluavaimenRaja(VoitonPaikat[3]))
                    a_.liikevaihto[i] += summa;
            }
            nollia = nollia && summa.units() == 0;
            rivi.summat << summa;
        }
        const bool laskettu = laskennallinen >= 0 && ArvoLukuna(Raporttiajo::sarake(tilit, laskennallinen)) != 0;
        if (!(eiLaskennallisia_ && laskettu)) {
            // Headings are kept here whatever their amounts. A zero account stays "T" with
            // nollatilit_, becomes "TN" with nollaryhmät_ alone, and is otherwise dropped; in that
            // last case nollaryhmätPoista() later clears the headings left empty.
            if (rivi.laji != QStringLiteral("T") || !nollia || nollatilit_) {
                rivit_.append(rivi);
            } else if (nollaryhmät_) {
                rivi.laji = QStringLiteral("TN");
                rivit_.append(rivi);
            }
        }
        if (rivit_.size() > LaskelmanRivejäEnintään)
            Raporttiajo::virhe(9, QStringLiteral("Taulukko ylittyi"));
        // Reading covers the progress from 15 to 50: row 100 of 200 reports 32.5. The lower bound
        // of 1 keeps a zero row count from dividing by zero.
        if (!eteneminen_(15 + 35.0 * double(k) / double(std::max<qint64>(määrä, 1))))
            return false;
    }
    return true;
}

// Headings that no account follows go, walking from the last row up; a heading enclosing a kept
// one stays, and so does a margin caption directly followed by another.
void Laskenta::nollaryhmätPoista()
{
    // pidetty is the level of the heading nearest above the accounts, and alin the outermost level
    // kept since then. Both start as null characters, so a heading after the last account is not
    // below them and goes.
    bool tilejä = false;
    QChar pidetty;
    QChar alin;
    for (qsizetype i = rivit_.size() - 1; i >= 0; --i) {
        const QChar merkki = rivit_[i].laji.isEmpty() ? QChar() : rivit_[i].laji[0];
        if (merkki == u'T') {
            tilejä = true;
            continue;
        }
        // For rows 1, 2, 2, 3, T from the top, 3 is kept as the nearest heading, the lower 2
        // encloses it and is kept, the upper 2 is not below alin and goes, and 1 stays.
        if (tilejä) {
            pidetty = merkki;
            alin = u'9';
            tilejä = false;
        } else if (merkki < pidetty && merkki < alin) {
            alin = merkki;
        } else if (!(merkki == u'0' && i + 1 < rivit_.size() && rivit_[i + 1].laji.startsWith(u'0'))) {
            // Walking upward makes the removal harmless to the index: only rows already handled
            // move, and rivit_[i + 1] is then the next row that was kept.
            rivit_.removeAt(i);
        }
    }
}

// Hands the lines over by return mode: 1 to the grid for an income statement or balance sheet, 2
// to HTML, 3 as text. Other modes reach only the chart step.
void Laskenta::luovuta(const Laskelmaasettelu& asettelu)
{
    const Laskelmarivit& taulukko = asettelu.taulukko();
    if (a_.palautustapa == 1 && (a_.laji == 0 || a_.laji == 1)) {
        VsFlexTaulukkotulostusAloitus(a_.laji == 0 ? QStringLiteral("Tuloslaskelma") : QStringLiteral("Tase"), taulukko, 3,
                                      pyyntö_);
    } else if (a_.palautustapa == 2) {
        Tekstitaulukko html{QStringList()};
        for (const Laskelmarivi& rivi : taulukko)
            html.push_back({rivi.laji, rivi.tilinro, rivi.otsikko, rivi.summat});
        HtmlTulostusTee(QStringLiteral("Tuloslaskelma"), asettelu.htmlSarakemuoto(), QString(), html,
                        int16_t(taulukko.size()), 3);
    } else if (a_.palautustapa == 3) {
        QString rivit;
        for (const Laskelmarivi& rivi : taulukko)
            rivit += rivi.laji + u'\t' + rivi.tilinro + u'\t' + rivi.otsikko + u'\t' + rivi.summat + QStringLiteral("\t\r\n");
        // The caller's request string doubles as the result, so it may be overwritten only when
        // nothing more is read from it. The return skips the chart in this mode.
        pyyntö_ = rivit;
        return;
    }
    if (a_.myösGraafinen && !asettelu.graafitiedot().isEmpty()) {
        QString otsikko = a_.otsikko;
        QString alaviite;
        GrafiikkaTekstistä(asettelu.otsikkoteksti(), asettelu.graafitiedot(), otsikko, alaviite);
    }
}

}  // namespace

// Entry point for kinds 0 income statement, 1 balance sheet and 2 balance list. Each run builds
// its own Laskenta, so rows and settings do not carry over to the next.
void TuloslaskelmaTaseTulosta(QString& pyyntö, int16_t laji, int16_t palautustapa)
{
    if (laji < 0 || laji > 2) {
        VIESTI(QStringLiteral("Toiminto ei ole käytettävissä tässä ohjelmaversiossa."));
        return;
    }
    const QString nimi = laskelmanimi(laji);
    LaskelmaSuorita(pyyntö, nimi, palautustapa, [&](Raporttiajo& ajo) { Laskenta(ajo, pyyntö, laji, palautustapa).aja(); });
}

}  // namespace zelvo
