// The run of an own statement: the definition file read row by row, each sum definition turned
// into a bound account query at once, the account amounts carried into their row and the headings
// above it, the rows no account reached removed, and the walk that prints the heading, account and
// level-sum lines with the statement layout's column headings.

#include "reports/omalaskelma.h"

#include "session/tilihaut.h"
#include "core/kaannokset.h"
#include "core/luvut.h"
#include "core/tiedostot.h"
#include "core/viestit.h"
#include "database/taulut_kentat.h"
#include "platform/jet/Recordset.h"
#include "printing/grafiikkateksti.h"
#include "printing/htmltaulukko.h"
#include "reports/omalaskelmatiedosto.h"
#include "reports/laskelmanajo.h"
#include "reports/raporttikehys.h"
#include "reports/tilinpaatosasettelu.h"
#include "reports/valintaehto.h"

#include <array>
#include <cmath>

namespace zelvo {

namespace {

const QString Tulostusvalinta = QStringLiteral("Tulostusvalinta");
const QString Tulostusvalinnat = QStringLiteral("Tulostusvalinnat");
const QString Tulostusmääritys = QStringLiteral("Tulostusmääritys");
const QString Laskelmanimi = QStringLiteral("Määritellyn laskelman");
const QString Tab = QStringLiteral("\t");
const QString CrLf = QStringLiteral("\r\n");
constexpr int VirheNroTaulukkoYlittyi = 9;
// Level of the account rows that rivinSummat appends behind a definition row. It lies below level
// 0, so a test such as ylempi >= 0 passes over accounts when looking for headings.
constexpr int Tilirivi = -1;
// Deepest heading level with running sums; the per-level arrays have one slot more, for level 0.
constexpr int SuurinOtsikkotaso = 8;

// One statement row, read from the definition or made for an account. summat holds one amount per
// period column, except in row 0, where the list is empty and must not be indexed; the loops that
// add to rows therefore stop at row 1.
struct Määritysrivi {
    int taso = 0;
    QString otsikko;
    QString tilinro;
    bool näytetään = false;
    QList<Currency> summat;
};

// An amount of a query column, cents rounded as the statement's sums are.
Currency sentteinä(const QVariant& arvo)
{
    // A value that Currency cannot hold counts as zero.
    return Currency::fromDouble(Pyöristä(ArvoLukuna(arvo), 2)).value_or(Currency());
}

// The last digit of a sum row's level names the heading level it closes: 12 closes level 2 and
// what is still open below it.
bool summarivi(int taso) { return taso >= 10 && taso <= 19; }

// The condition over Tilit of a sum definition other than the period's result: tax-form codes
// ("vl"), report codes ("ra" and the field's digit) or a list of account positions. False when
// the definition gives no condition.
bool määrityksenEhto(const QString& määritys, QString& ehto, QVariantList& arvot)
{
    // The lower-case copy serves the prefix tests alone; the codes are cut from the text as
    // written.
    const QString pienin = määritys.toLower();
    QString valinta;
    int16_t like = 0;
    QString etuliite, jälkiliite;
    // One colon after the prefix is optional, so "vl:12" and "vl12" give the same selection.
    const auto koodit = [](QString loput) { return loput.startsWith(u':') ? loput.mid(1) : loput; };
    if (pienin.startsWith(QStringLiteral("vl"))) {
        valinta = QStringLiteral("Tilit.Verolomakekoodi(") + koodit(määritys.mid(2)) + u')';
        like = 1;
        etuliite = jälkiliite = QStringLiteral(",");
    } else if (pienin.startsWith(QStringLiteral("ra"))) {
        // The digit is the third character and picks the field: "ra2:5" becomes
        // Tilit.Raporttikoodi2(5). With no digit from 1 to 4 the user gets a message and field 1
        // is used, so "ra:5" reads as Raporttikoodi1(5).
        QChar numero = määritys.size() > 2 ? määritys[2] : QChar();
        if (numero < u'1' || numero > u'4') {
            VIESTI(QStringLiteral("Määrityksestä '") + määritys + QStringLiteral("' puuttuu raporttiapukoodin numero 1..4"));
            numero = u'1';
        }
        valinta = QStringLiteral("Tilit.Raporttikoodi") + numero + u'(' + koodit(määritys.mid(3)) + u')';
    } else {
        valinta = QStringLiteral("Tilit.Tilinrolajittelu(") + määritys + u')';
    }
    return !ValintaehtoSqlksiSidottuna(valinta, ehto, arvot, like, etuliite, jälkiliite).isEmpty();
}

// One run of the statement, used once: aja reads the settings, builds rivit_, drops empty groups
// and then walks the rows. Account rows stand right after the definition row that selected them,
// and the printing walk relies on that order to know which heading they belong to.
class Omalaskenta {
public:
    Omalaskenta(Raporttiajo& ajo, QString& pyyntö, int16_t palautustapa)
        : ajo_(ajo), pyyntö_(pyyntö), eteneminen_(ajo, palautustapa)
    {
        a_.laji = 3;
        a_.palautustapa = palautustapa;
    }

    void aja();

private:
    int luku(const QString& osio, const QString& avain) const
    {
        return ajo_.kokonaisluku(osio, avain);
    }
    bool valinta(const QString& avain) const { return luku(Tulostusvalinta, avain) != 0; }
    // Usable once asetukset has set the column count; before that the list would not match the
    // columns of the rows.
    QList<Currency> nollat() const { return QList<Currency>(a_.sarakkeita); }

    void asetukset();
    bool määritysLue();
    void rivinSummat(int r, const QString& määritys);
    void nollaryhmätPoista();
    bool rivitTulosta();
    void tasotSulje(int r, int ryhmä);
    void lisää(const Määritysrivi& rivi);

    void muodotTee();
    QString rahaTeksti(Currency summa) const;
    // One statement line: stored, and printed when printing. muoto is the index of the line
    // format, -1 for the account lines'.
    void lähetä(const QString& laji, const QString& tilinro, const QString& otsikko, const QList<Currency>* summat,
                const QString& merkki, int muoto, bool lihava, bool tili);
    void välirivi();
    void luovuta(const Laskelmaasettelu& asettelu);

    Raporttiajo& ajo_;
    QString& pyyntö_;
    Laskelmanasetukset a_;
    Laskelmanetenemä eteneminen_;
    bool summienKääntö_ = false;
    bool nollatilit_ = false;
    bool nollaryhmät_ = false;
    QStringList lausekkeet_;

    // Row 0 stands before the first row: level 0, no caption.
    QList<Määritysrivi> rivit_;
    // Deepest level below 10 among the rows that remain; it sets the number of marks after a sum
    // and the indent of the account lines.
    int suurinTaso_ = 0;
    // Sums collected since each level was last closed. Level 0 is not cleared at closing, so it
    // holds the total of all accounts walked so far.
    std::array<QList<Currency>, SuurinOtsikkotaso + 1> tasosummat_;
    // Tells whether an account has been added to the level since it was last closed, which a zero
    // sum could not show.
    std::array<bool, SuurinOtsikkotaso + 1> tasollaSummia_{};
    // Level whose heading was printed together with its sums, so that tasotSulje leaves out its
    // sum line; -1 when there is none.
    int tiivistettyTaso_ = -1;

    Laskelmarivit taulukko_;
    QString graafitiedot_;
    std::array<QString, 10> rivimuodot_;
    QString tilirivimuoto_;
};

void Omalaskenta::aja()
{
    asetukset();
    // rivinSummat takes the lower bound of the period's result from VoitonPaikat[2], so the run
    // ends here before the definition is read.
    if (VoitonPaikat[1] == 0 || VoitonPaikat[2] == 0) {
        ViestiStop(QStringLiteral("Parametreissa ei kateryhmien tilejä ole määritelty"));
        return;
    }
    if (!määritysLue())
        return;
    if (!nollaryhmät_)
        nollaryhmätPoista();
    // Counted after the removal, so that a deep heading that was dropped does not add marks to the
    // sums or indent to the accounts.
    suurinTaso_ = 0;
    for (const Määritysrivi& rivi : rivit_) {
        if (rivi.taso < 10)
            suurinTaso_ = std::max(suurinTaso_, rivi.taso);
    }
    if (!eteneminen_(44))
        return;
    Laskelmaasettelu asettelu(ajo_, a_);
    asettelu.valmistele();
    // The statement lines are appended to the table that the layout has prepared.
    taulukko_ = asettelu.taulukko();
    muodotTee();
    // The walk adds to these lists by column index, so each needs its full length first.
    for (QList<Currency>& summat : tasosummat_)
        summat = nollat();
    if (!rivitTulosta() || !eteneminen_(96))
        return;
    luovuta(asettelu);
}

void Omalaskenta::asetukset()
{
    // At least one column is computed and at most eleven: a count of 0 becomes 1 and 14 becomes
    // 11. The expression and caption lists below get exactly this many entries, which the query
    // building depends on.
    a_.sarakkeita = std::clamp(luku(Tulostusvalinnat, QStringLiteral("Aikavalintalkm")), 1, OmanLaskelmanSarakkeitaEnintään);
    nollaryhmät_ = valinta(QStringLiteral("Nollaryhmät"));
    nollatilit_ = valinta(QStringLiteral("Nollatilit"));
    a_.eiYksittäisiäTilejä = valinta(QStringLiteral("EiYksittäisiäTilejä"));
    a_.myösGraafinen = valinta(QStringLiteral("MyösGraafinenTulostus"));
    a_.tarkkuus = std::clamp(luku(Tulostusvalinta, QStringLiteral("Tulostustarkkuus")), 0, 3);
    a_.sarakkeidenOtsikot = luku(Tulostusvalinnat, QStringLiteral("TulostaSarakkeidenOtsikot")) != 0;
    a_.kokonaan = ajo_.kokonaan();
    a_.otsikko = ajo_.arvo(QStringLiteral("Tulostus"), QStringLiteral("Otsikko"));
    // Balance expression for the columns whose own expression is blank.
    const QString oletus = QStringLiteral("Vuosisaldo_") + Raporttiajo::valuutanPääte();
    for (int i = 0; i < a_.sarakkeita; ++i) {
        const QString lauseke = ajo_.arvo(Tulostusmääritys, QStringLiteral("SqlSaldovalinnat") + QString::number(i));
        lausekkeet_ << (lauseke.trimmed().isEmpty() ? oletus : lauseke);
        a_.aikavalintatekstit << ajo_.arvo(Tulostusvalinnat, QStringLiteral("Aikavalintateksti") + QString::number(i));
    }
}

bool Omalaskenta::määritysLue()
{
    // Comes before the file is read because OmalaskelmanPolku may return a bare name, which is
    // then looked up in the current directory.
    OhjelmahakemistoonSiirry();
    // The request's sign switch is a default; an option line at the top of the file replaces it
    // below.
    summienKääntö_ = luku(Tulostusvalinnat, QStringLiteral("SummienKääntö")) != 0;
    const QString nimi = ajo_.arvo(Tulostusvalinta, QStringLiteral("Valintalistavalinta"));
    if (!eteneminen_(12))
        return false;
    const QString polku = OmalaskelmanPolku(nimi);
    // A name that is refused gives an empty path and so an empty text, and ends in the same
    // message as a missing or empty file.
    const QString teksti = polku.isEmpty() ? QString() : FileLueMerkkijonoksi(polku);
    if (!eteneminen_(14))
        return false;
    if (teksti.isEmpty()) {
        ErrorShow(QStringLiteral("Virhe oman määrityksen tulostuksessa, määritystiedostoa '") + nimi + QStringLiteral("' ei ole"));
        return false;
    }
    // An option line is taken out of the list here, so that it is not read as a statement row.
    QStringList rivit = teksti.split(u'\n');
    if (teksti.startsWith(u'{'))
        summienKääntö_ = OmalaskelmanSummienKääntö(rivit.takeFirst()) != 0;
    if (!eteneminen_(15))
        return false;
    // The empty row 0 lets real rows start at 1 and serves as the closing row, level 0 without a
    // caption, when the walk ends with levels still open.
    rivit_ = {Määritysrivi{}};
    qsizetype luettu = 0;
    for (const QString& rivi : std::as_const(rivit)) {
        luettu += rivi.size() + 1;
        if (!eteneminen_(20 + 20.0 * double(luettu) / double(teksti.size())))
            return false;
        const std::optional<Omalaskelmarivi> määritys = OmalaskelmariviLue(QString(rivi).remove(u'\r'));
        if (!määritys)
            continue;
        // The row goes in before its accounts, and rivinSummat gets its index instead of a
        // reference, since each further append may move the list in memory.
        lisää({määritys->taso, määritys->teksti, QString(), false, nollat()});
        if (!määritys->tilit.trimmed().isEmpty())
            rivinSummat(int(rivit_.size()) - 1, määritys->tilit.trimmed());
    }
    return true;
}

// Row 0 is not counted against the limit: the test trips when the list already holds the full
// number of real rows besides it.
void Omalaskenta::lisää(const Määritysrivi& rivi)
{
    if (rivit_.size() > LaskelmanRivejäEnintään)
        Raporttiajo::virhe(VirheNroTaulukkoYlittyi, QStringLiteral("Taulukko ylittyi"));
    rivit_.append(rivi);
}

// The accounts of one sum definition follow its row; their totals go to the row and to the
// headings above it, each level once, up to the first level-0 row.
void Omalaskenta::rivinSummat(int r, const QString& määritys)
{
    const bool kaudenTulos = määritys.compare(QStringLiteral("tilikaudenvoitto"), Qt::CaseInsensitive) == 0;
    QString ehto;
    QVariantList arvot;
    if (kaudenTulos) {
        // Every income-statement account, as the period's result of the other reports takes them.
        ehto = QStringLiteral("Tilit.Tilinrolajittelu>?");
        arvot << LajitteluavaimenRaja(VoitonPaikat[2]);
    } else if (!määrityksenEhto(määritys, ehto, arvot)) {
        // The row stays with zero sums and not marked as shown, so nollaryhmätPoista may remove
        // it.
        return;
    }

    // The two queries differ in shape. The period's result is one summed row without account
    // fields, which still goes in as an account row with empty number and caption; the other
    // definitions give one row per account in chart order.
    QString sql = QStringLiteral("Select ");
    if (kaudenTulos) {
        for (int i = 0; i < a_.sarakkeita; ++i)
            sql += (i ? QStringLiteral(",sum(") : QStringLiteral("sum(")) + lausekkeet_[i] + QStringLiteral(") as summa") + QString::number(i);
        sql += QStringLiteral(" from Tilit where ") + ehto;
    } else {
        sql += QStringLiteral("Tilit.Tilinro,Tilin_nimi,Tilin_nimi_2");
        for (int i = 0; i < a_.sarakkeita; ++i)
            sql += u',' + lausekkeet_[i] + QStringLiteral(" as summa") + QString::number(i);
        sql += QStringLiteral(" from Tilit where ") + ehto + QStringLiteral(" order by TilinroLajittelu");
    }
    std::unique_ptr<jet::Recordset> tilit = ajo_.apukysely(sql, arvot);
    // The columns are looked up by alias once, ahead of the loop.
    QList<int> sarakkeet;
    for (int i = 0; i < a_.sarakkeita; ++i)
        sarakkeet << Raporttiajo::sarakeNro(*tilit, QStringLiteral("summa") + QString::number(i));
    QList<Currency> yhteensä = nollat();
    bool tilejä = false;
    for (; !tilit->eof(); tilit->moveNext()) {
        Määritysrivi tili{Tilirivi, QString(), QString(), true, nollat()};
        bool nollia = true;
        for (int i = 0; i < a_.sarakkeita; ++i) {
            // Each amount is rounded before it is added, so a total equals the sum of the lines
            // above it: 1.004 and 1.004 give 1.00 + 1.00 = 2.00, not 2.01. The sign is turned here
            // too, which carries it into every sum built from the account.
            Currency summa = sentteinä(Raporttiajo::sarake(*tilit, sarakkeet[i]));
            if (summienKääntö_)
                summa = -summa;
            tili.summat[i] = summa;
            yhteensä[i] += summa;
            nollia = nollia && summa.units() == 0;
        }
        // An account is skipped when all its columns are zero; one period with an amount is enough
        // to keep it.
        if (nollia && !nollatilit_)
            continue;
        if (!kaudenTulos) {
            tili.tilinro = KenttäArvo(Raporttiajo::sarake(*tilit, QStringLiteral("Tilinro"))).toString();
            const QString toinen = KenttäArvo(Raporttiajo::sarake(*tilit, QStringLiteral("Tilin_nimi_2"))).toString().trimmed();
            // The second-language name is used when that language is on and the name is not blank;
            // otherwise the first name stands.
            tili.otsikko = TulostusToisellaKielellä != 0 && !toinen.isEmpty()
                               ? toinen
                               : KenttäArvo(Raporttiajo::sarake(*tilit, QStringLiteral("Tilin_nimi"))).toString();
        }
        lisää(tili);
        tilejä = true;
    }
    // Without any account row the definition row and its headings stay unmarked, unless zero
    // accounts were asked for.
    if (!tilejä && !nollatilit_)
        return;
    const auto lisääSummat = [&](Määritysrivi& rivi) {
        for (int i = 0; i < a_.sarakkeita; ++i)
            rivi.summat[i] += yhteensä[i];
        rivi.näytetään = true;
    };
    lisääSummat(rivit_[r]);
    // alin is the lowest level served so far, and a heading gets the totals when its level is
    // smaller still. With levels 1, 2, 2, 3 and the definition on the 3, the nearer 2 and then the
    // 1 receive them, while the farther 2, a sibling group, is passed over. Account and sum rows
    // on the way match no branch.
    int alin = rivit_[r].taso;
    for (int k = r - 1; k >= 1 && alin != 1; --k) {
        const int taso = rivit_[k].taso;
        if (taso == 0)
            break;
        if (taso >= 1 && taso <= SuurinOtsikkotaso && taso < alin) {
            lisääSummat(rivit_[k]);
            alin = taso;
        }
    }
}

// Headings and sum rows that no account reached go; the title rows at the top, margin captions
// and level-0 totals stay, and a sum row stays when the heading it closes stays.
void Omalaskenta::nollaryhmätPoista()
{
    // Marks the unbroken run of rows at level 1 or less from the top; the first deeper row ends
    // it.
    for (int r = 1; r < rivit_.size() && rivit_[r].taso <= 1; ++r)
        rivit_[r].näytetään = true;
    QList<bool> pidetään(rivit_.size());
    for (int r = 1; r < rivit_.size(); ++r) {
        const int taso = rivit_[r].taso;
        // Level-0 and level-10 rows stay whether or not an account reached them.
        pidetään[r] = rivit_[r].näytetään || taso == 0 || taso == 10;
        if (pidetään[r] || taso <= 10 || taso > 19)
            continue;
        // A sum row 12 looks upward for the nearest level-2 row and shares its fate. The search
        // gives up at a shallower heading, or at a sum row from 11 to 12, because the group above
        // that point has already been closed; a 13 is passed over as part of the same group.
        const int otsikontaso = taso % 10;
        for (int k = r - 1; k >= 1; --k) {
            const int ylempi = rivit_[k].taso;
            if (ylempi == otsikontaso) {
                pidetään[r] = rivit_[k].näytetään;
                break;
            }
            if ((ylempi >= 0 && ylempi < otsikontaso) || (ylempi > 10 && ylempi <= taso))
                break;
        }
    }
    // Removal runs from the end so that the indexes still match pidetään. Row 0 is outside the
    // loop and stays.
    for (qsizetype r = rivit_.size() - 1; r >= 1; --r) {
        if (!pidetään[r])
            rivit_.removeAt(r);
    }
}

// Prints the rows in order and closes levels as the next row demands. ryhmä is the index of the
// heading whose accounts are being read; it is set together with lohkoAuki and cleared with it, so
// outside a block it points at row 0 and accounts there add to level 0 alone. With no rows left
// the loop is skipped, which also avoids dividing by zero.
bool Omalaskenta::rivitTulosta()
{
    const int m = int(rivit_.size()) - 1;
    bool lohkoAuki = false;
    int ryhmä = 0;
    bool viimeinenSuljettu = false;
    for (int v = 1; v <= m; ++v) {
        if (!eteneminen_(45 + 50.0 * double(v) / double(m)))
            return false;
        const Määritysrivi& rivi = rivit_[v];
        bool suljettu = false;
        // The first row after a block of accounts closes what that block filled, before the row
        // itself is handled.
        if ((rivi.taso != Tilirivi && lohkoAuki) || rivi.taso == 10) {
            tasotSulje(v, ryhmä);
            suljettu = true;
            lohkoAuki = false;
            ryhmä = 0;
        }
        if (rivi.taso == Tilirivi) {
            lähetä(QStringLiteral("T"), rivi.tilinro, rivi.otsikko, &rivi.summat, QString(), -1, false, true);
            // An account under a level-3 heading adds to levels 3, 2, 1 and 0. The check keeps the
            // level within the arrays.
            const int ylin = rivit_[ryhmä].taso;
            if (ylin > SuurinOtsikkotaso)
                Raporttiajo::virhe(VirheNroTaulukkoYlittyi, QStringLiteral("Taulukko ylittyi"));
            for (int t = ylin; t >= 0; --t) {
                for (int i = 0; i < a_.sarakkeita; ++i)
                    tasosummat_[size_t(t)][i] += rivi.summat[i];
                tasollaSummia_[size_t(t)] = true;
            }
        } else if (summarivi(rivi.taso)) {
            // Sum rows can follow one another: after 12 has closed level 2, a following 11 has no
            // open block and closes level 1 here.
            if (!suljettu) {
                tasotSulje(v, ryhmä);
                suljettu = true;
            }
            lohkoAuki = false;
            ryhmä = 0;
        } else {
            // For a heading straight after a heading this prints nothing, since ryhmä is 0 and the
            // level range is empty. A level-0 row gets its total line here, which is why no
            // heading line is printed for it below.
            if (!suljettu && v != 1) {
                tasotSulje(v, ryhmä);
                suljettu = true;
            }
            if (rivi.taso != 0) {
                const Määritysrivi* seuraava = v < m ? &rivit_[v + 1] : nullptr;
                if (seuraava && seuraava->taso == Tilirivi) {
                    lohkoAuki = true;
                    ryhmä = v;
                }
                // With account lines left out, a heading whose accounts or a shallower row come
                // next is printed on one line with the sums rivinSummat gave it.
                const bool tiivis = a_.eiYksittäisiäTilejä && seuraava
                                    && (seuraava->taso == Tilirivi || (seuraava->taso >= 0 && seuraava->taso < rivi.taso));
                const int muoto = std::clamp(rivi.taso, 0, 9);
                const bool lihava = !(a_.eiYksittäisiäTilejä && rivi.taso % 10 > 2);
                if (tiivis) {
                    tiivistettyTaso_ = rivi.taso;
                    // The marks count the levels below the heading: with 4 as the deepest, level 2
                    // gets two and level 4 none.
                    lähetä(QString::number(rivi.taso), rivi.tilinro, rivi.otsikko, &rivi.summat,
                           QString(std::max(0, suurinTaso_ - rivi.taso), u'*'), muoto, lihava, false);
                } else {
                    lähetä(QString::number(rivi.taso), rivi.tilinro, rivi.otsikko, nullptr, QString(), muoto, lihava, false);
                }
            }
        }
        viimeinenSuljettu = suljettu;
    }
    // A statement that does not end in a closing row gets its open levels and the total closed
    // with the captionless row 0.
    if (!viimeinenSuljettu)
        tasotSulje(0, ryhmä);
    return true;
}

// Prints the sums from the deepest open level up to the level row r asks for, clearing each but
// level 0. For a sum row 12 after accounts under a level-2 heading, ylä is raised to 3, falls back
// to 2 because nothing was added at 3, and one line for level 2 comes out. A plain heading of
// level 1 after the same accounts closes 2 and then 1, both without a caption.
void Omalaskenta::tasotSulje(int r, int ryhmä)
{
    const Määritysrivi& rivi = rivit_[r];
    const int taso = std::max(rivi.taso, 0);
    const int ala = taso % 10;
    int ylä = rivit_[ryhmä].taso;
    if (taso > 10) {
        if (ylä < ala + 1)
            ylä = ala + 1;
        if (ylä > SuurinOtsikkotaso || !tasollaSummia_[size_t(ylä)])
            --ylä;
    }
    ylä = std::min(ylä, SuurinOtsikkotaso);
    for (int t = ylä; t >= ala; --t) {
        const QString merkki(std::max(0, suurinTaso_ - t), suurinTaso_ > 4 ? u'.' : u'*');
        // The row's caption goes on the last line alone, the one for the level being closed.
        const bool otsikollinen = t == 0 || (t == ala && taso > 10);
        const QString otsikko = otsikollinen ? rivi.otsikko : QString();
        if (t == tiivistettyTaso_) {
            tiivistettyTaso_ = -1;
        } else {
            const bool lihava = !(a_.eiYksittäisiäTilejä && t > 2);
            lähetä(QStringLiteral("1") + QString::number(t), QString(), otsikko, &tasosummat_[size_t(t)], merkki,
                   std::min(t, 4), lihava, false);
            if (!otsikko.isEmpty())
                välirivi();
        }
        if (t > 0) {
            tasosummat_[size_t(t)] = nollat();
            tasollaSummia_[size_t(t)] = false;
        }
    }
}

// The amount column's width in twips by the print precision, as the statement layout's.
int summanLeveys(int tarkkuus)
{
    static constexpr int leveydet[] = {1750, 1220, 900, 660};
    return leveydet[std::clamp(tarkkuus, 0, 3)];
}

void Omalaskenta::muodotTee()
{
    // The formats are needed for printing only.
    if (a_.palautustapa != 0)
        return;
    const int n = a_.sarakkeita;
    // Each amount takes two columns, the number and its marks. With a single period the pair is
    // doubled: account amounts use the first pair, headings and sums the second.
    const QString summa = QStringLiteral("|>") + QString::number(summanLeveys(a_.tarkkuus)) + QStringLiteral("|700");
    const QString summat = n == 1 ? summa + summa : summa.repeated(n);
    tilirivimuoto_ = ajo_.muoto(QStringLiteral("|500|4500") + (n == 1 ? summa : summat) + u';');
    // What a level gains in indent it loses in caption width, so amounts line up: level 3 has 300
    // + 4700, level 0 has 0 + 5000.
    for (int l = 0; l < int(rivimuodot_.size()); ++l)
        rivimuodot_[size_t(l)] =
            ajo_.muoto(u'|' + QString::number(l * 100) + u'|' + QString::number(5000 - l * 100) + summat + u';');
}

QString Omalaskenta::rahaTeksti(Currency summa) const
{
    if (a_.tarkkuus == 0)
        return RahaTekstiksi(summa.toDouble());
    return SummaTekstiksiTarkkuudella(summa.toDouble(), QString::number(a_.tarkkuus));
}

void Omalaskenta::lähetä(const QString& laji, const QString& tilinro, const QString& otsikko,
                         const QList<Currency>* summat, const QString& merkki, int muoto, bool lihava, bool tili)
{
    // The account's amount has no line of its own here, but rivitTulosta still adds it to the
    // level sums.
    if (tili && a_.eiYksittäisiäTilejä)
        return;
    // Type "10" is the level-0 total, set apart by a blank line.
    if (laji == QStringLiteral("10"))
        välirivi();
    if (taulukko_.size() >= LaskelmanRivejäEnintään)
        Raporttiajo::virhe(VirheNroTaulukkoYlittyi, QStringLiteral("Taulukko ylittyi"));
    Laskelmarivi rivi{laji, tilinro, otsikko, QString()};
    QString pelkät;
    bool numeroita = false;
    if (summat) {
        for (const Currency& summa : *summat) {
            pelkät += summa.toText() + Tab;
            rivi.summat += (a_.palautustapa == 2 ? RahaTekstiksi(summa.toDouble()) : summa.toText()) + Tab;
            numeroita = numeroita || summa.units() != 0;
        }
    }
    taulukko_.append(rivi);
    // Two characters beginning with 1 mark a line from tasotSulje. Those lines feed the graph when
    // account lines are left out; otherwise the accounts do, so no amount is drawn twice.
    const bool summaviiva = laji.size() == 2 && laji.startsWith(u'1');
    if (a_.myösGraafinen && numeroita && (tili || (a_.eiYksittäisiäTilejä && summaviiva)))
        graafitiedot_ += tilinro + u' ' + otsikko + Tab + pelkät + CrLf;
    if (a_.palautustapa != 0)
        return;
    QStringList solut{QString(), tilinro.isEmpty() ? otsikko : tilinro + u' ' + otsikko};
    // Empty cells for the first amount pair, which moves the sums of a one-period statement into
    // the second.
    if (!tili && a_.sarakkeita == 1 && !a_.eiYksittäisiäTilejä)
        solut << QString() << QString();
    if (summat) {
        for (const Currency& summa : *summat)
            solut << rahaTeksti(summa) << merkki;
    }
    // Account lines take the format one step deeper than the deepest heading: with 3 as the
    // deepest, format 4 and an indent of 400.
    ajo_.tulosta(muoto < 0 ? rivimuodot_[size_t(std::min(suurinTaso_ + 1, 9))] : rivimuodot_[size_t(muoto)], solut, lihava);
}

void Omalaskenta::välirivi()
{
    if (a_.palautustapa == 0)
        ajo_.tulosta(tilirivimuoto_, QStringList{QStringLiteral(" ")}, false);
}

// When printing, the lines have already gone out one by one. Mode 3 returns before the graph, so a
// pure computation opens none.
void Omalaskenta::luovuta(const Laskelmaasettelu& asettelu)
{
    if (a_.palautustapa == 2) {
        Tekstitaulukko html{QStringList()};
        for (const Laskelmarivi& rivi : std::as_const(taulukko_))
            html.push_back({rivi.laji, rivi.tilinro, rivi.otsikko, rivi.summat});
        HtmlTulostusTee(QStringLiteral("Tuloslaskelma"), asettelu.htmlSarakemuoto(), QString(), html,
                        int16_t(taulukko_.size()), 3);
    } else if (a_.palautustapa == 3) {
        QString rivit;
        for (const Laskelmarivi& rivi : std::as_const(taulukko_))
            rivit += rivi.laji + Tab + rivi.tilinro + Tab + rivi.otsikko + Tab + rivi.summat + QStringLiteral("\t\r\n");
        pyyntö_ = rivit;
        return;
    }
    if (a_.myösGraafinen && !graafitiedot_.isEmpty()) {
        QString otsikko = a_.otsikko;
        QString alaviite;
        GrafiikkaTekstistä(asettelu.otsikkoteksti(), graafitiedot_, otsikko, alaviite);
    }
}

}  // namespace

void OmaLaskelmaTulosta(QString& pyyntö, int16_t palautustapa)
{
    // The request is captured by reference, so the lines written by mode 3 reach the caller.
    LaskelmaSuorita(pyyntö, Laskelmanimi, palautustapa, [&](Raporttiajo& ajo) { Omalaskenta(ajo, pyyntö, palautustapa).aja(); });
}

}  // namespace zelvo
