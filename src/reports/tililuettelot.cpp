// The chart-of-accounts list and the account balance list: one line per selected account.

#include "reports/raportit.h"
#include "reports/raporttikehys.h"

#include "core/luvut.h"
#include "core/viestit.h"
#include "database/taulut.h"
#include "database/taulut_kentat.h"
#include "platform/jet/Recordset.h"
#include "platform/numeric/CheckedConversion.h"
#include "printing/tulostusapu.h"

namespace zelvo {

namespace {

// Reads from the account record that tilitTulosta made current with tiliHae, so it holds good only
// inside the row callback.
QString tilinKenttä(const QString& kenttä) { return KenttäLue(TilitNro, kenttä).toString(); }

// The type serves both as a marker and as an indentation depth. The bounds keep the
// two-spaces-per-level indentation of a heading at 200 characters or less.
int tilinTyyppi() { return clampedTo<int>(ArvoLukuna(KenttäLue(TilitNro, QStringLiteral("Tyyppi"))), -100, 100); }

// Codes other than 1, 2 and 3, zero included, give an empty cell.
QString taseErittely(int laji)
{
    switch (laji) {
    case 1: return QStringLiteral("Saldo");
    case 2: return QStringLiteral("S+Vi");
    case 3: return QStringLiteral("AS+Vi");
    default: return QString();
    }
}

QString saldoreskontra(int laji)
{
    switch (laji) {
    case 1: return QStringLiteral("Osre");
    case 2: return QStringLiteral("Myre");
    default: return QString();
    }
}

// A chart line: a heading indented by its level in the heading columns, an account in the
// account columns with its VAT, tax-form, balance-sheet breakdown and ledger cells.
void tililuettelonRivi(Raporttiajo& ajo, const QString& muoto)
{
    // -1 marks an account and 0 upwards a heading of that level. A type below -1 gets the account
    // layout for number and name but none of the account-only cells, since those are tied to
    // exactly -1.
    const int t = tilinTyyppi();
    const QString tilinro = tilinKenttä(QStringLiteral("Tilinro"));
    const QString nimi = tilinKenttä(QStringLiteral("Tilin_nimi"));
    QStringList solut;
    if (t > -1) {
        // Two spaces a level: a heading of type 3 is moved in by six, in both the number and the
        // name cell.
        const QString sisennys(2 * t, u' ');
        solut << sisennys + tilinro << QString() << sisennys + nimi;
    } else {
        // Nine spaces put account names to the right of headings down to level 4, which are moved
        // in by eight.
        solut << QString() << tilinro << QString(9, u' ') + nimi;
    }
    // An account's -1 is only a marker, so its type cell is left blank; the cell itself must stay
    // to keep the later columns in place.
    solut << (t == -1 ? QString() : QString::number(t));
    if (t > 0)
        VsPrinterTilaaSivulla(5);
    const bool tili = t == -1;
    // A heading ends after four cells. An account adds six more and so fills the ten columns set
    // up in TililuetteloTulosta; a new cell here needs a width and a heading there too.
    if (tili) {
        // Code 0 is shown as an empty cell, not as the digit 0.
        const int alv = clampedTo<int>(ArvoLukuna(KenttäLue(TilitNro, QStringLiteral("Alv_koodi"))), INT32_MIN, INT32_MAX);
        solut << (alv == 0 ? QString() : QString::number(alv)) << tilinKenttä(QStringLiteral("Alv_prosentit"))
              << tilinKenttä(QStringLiteral("Alv_autom_vastatilit")) << tilinKenttä(QStringLiteral("Verolomakekoodi"))
              << taseErittely(clampedTo<int>(ArvoLukuna(KenttäLue(TilitNro, QStringLiteral("Tase_erittely"))), -1, 9))
              << saldoreskontra(clampedTo<int>(ArvoLukuna(KenttäLue(TilitNro, QStringLiteral("Saldoreskontratili"))), -1, 9));
    }
    ajo.tulosta(muoto, solut, !tili);
}

// The walk over the selected accounts shared by both lists: the heading before the first row,
// one line per account, the progress after each and a stop on a cancel.
void tilitTulosta(Raporttiajo& ajo, const QString& sql, const QString& tyhjäViesti, const QString& sarakkeet,
                  const QString& otsikkorivi, const std::function<void(const QString& muoto)>& rivi)
{
    // The query is needed just for the account numbers; the callback reads its cells from the
    // account record fetched for each row.
    std::unique_ptr<jet::Recordset> tilit = ajo.kysely(sql);
    ajo.eteneminen(12);
    // An empty selection ends here with a message, before a format or heading is made.
    if (tilit->eof()) {
        VIESTI(tyhjäViesti);
        return;
    }
    const qint64 määrä = Raporttiajo::rivimäärä(*tilit);
    ajo.eteneminen(15);
    QString muoto;
    for (qint64 rivejä = 1; !tilit->eof(); ++rivejä) {
        // Must come before the callback, which reads its fields through TilitNro and not from this
        // recordset.
        ajo.tiliHae(KenttäArvo(Raporttiajo::sarake(*tilit, QStringLiteral("Tilinro"))).toString());
        // The empty format doubles as the first-row flag, so the format is made and the heading
        // set once.
        if (muoto.isEmpty()) {
            muoto = ajo.muoto(sarakkeet);
            ajo.sarakeotsikko(muoto, otsikkorivi + u';', true);
        }
        rivi(muoto);
        // Moves from 15 to 90 over the walk: row 5 of 10 gives 15 + 75 * 0.5 = 52.5.
        ajo.eteneminen(15 + 75.0 * double(rivejä) / double(määrä));
        // Tested after the row is printed, so a cancelled list still ends with a whole line.
        if (ajo.keskeytetty())
            break;
        tilit->moveNext();
    }
    ajo.eteneminen(95);
}

}  // namespace

void TililuetteloTulosta(QString& pyyntö)
{
    const Raportinkuvaus kuvaus{QStringLiteral("Tililuettelon tulostus"), QStringLiteral("tililuettelon tulostuksessa"),
                                QStringLiteral("Virhe tililuettelon tulostuksessa")};
    RaporttiSuorita(pyyntö, kuvaus, [](Raporttiajo& ajo) {
        // Tilinro is selected ahead of the fields from the request because the walk looks it up by
        // that name; the condition and the order come from the request as well.
        const QString sql = QStringLiteral("Select Tilinro,") + ajo.toiminto(QStringLiteral("TulKentät"))
                            + QStringLiteral(" from tilit ") + ajo.toiminto(QStringLiteral("TulEhto"))
                            + ajo.toiminto(QStringLiteral("TulJärjestys"));
        tilitTulosta(ajo, sql, QStringLiteral("Ei tulostettavia tilitietoja"),
                     QStringLiteral("|1400|1000|5000|1000|800|1200|2400|1300|1000|1000;"),
                     QStringLiteral("|Otsnro|Tilinro|Tilin/otsikon nimi|Tyyppi|Alv|Alv-pros|Alv va.t.|Vlom|TasEr|SalRe;"),
                     [&ajo](const QString& muoto) { tililuettelonRivi(ajo, muoto); });
    });
}

// Sets no condition of its own: which accounts are listed rests wholly on TulEhto in the request.
void VerokoodittomatTilitTulosta(QString& pyyntö)
{
    const Raportinkuvaus kuvaus{QStringLiteral("Verokoodittomien tilien tulostus"),
                                QStringLiteral("verokoodittomien tulostuksessa"),
                                QStringLiteral("Virhe verokoodittomien listan tulostuksessa")};
    RaporttiSuorita(pyyntö, kuvaus, [](Raporttiajo& ajo) {
        // The same suffix ends the balance heading and the name of the field read, so the heading
        // and the amounts stay in one currency.
        const QString pääte = Raporttiajo::valuutanPääte();
        const QString sql = QStringLiteral("Select Tilinro  from tilit ") + ajo.toiminto(QStringLiteral("TulEhto"))
                            + ajo.toiminto(QStringLiteral("TulJärjestys"));
        tilitTulosta(ajo, sql, QStringLiteral("Ei tulostettavia tietoja"), QStringLiteral("|1400|4000|>1300;"),
                     QStringLiteral("|Tilinro|Tilin/otsikon nimi|Saldo ") + pääte + u';', [&](const QString& muoto) {
                         ajo.tulosta(muoto, {tilinKenttä(QStringLiteral("Tilinro")), tilinKenttä(QStringLiteral("Tilin_nimi")),
                                             RahaTekstiksi(ArvoLukuna(KenttäLue(TilitNro, QStringLiteral("Vuosisaldo_") + pääte)))});
                     });
    });
}

}  // namespace zelvo
