/*
 * Books a read statement file as vouchers: TitoTositteetTallenna runs the checks that need no
 * database, walks the text a second time to learn which table rows belong to which statement, and
 * then writes voucher after voucher into one Kirjaustapahtuma. For each statement the rows become
 * TitoVienti entries, VAT rows are added to them, marks are computed over the finished list, and
 * then the entries and year balances are written. The order matters: marks computed before the VAT
 * rows would not net to zero over what is written. A failure on the way leads to peru(), which
 * takes back the earlier vouchers of the run as well.
 */
#include "bank/titotallennus.h"

#include "session/tilihaut.h"
#include "bank/titoehdotukset.h"
#include "bank/titokavely.h"
#include "bank/titokentat.h"
#include "bank/titokirjatut.h"
#include "core/luvut.h"
#include "core/paivamaarat.h"
#include "core/parametriteksti.h"
#include "core/tekstit_jako.h"
#include "database/kirjaustapahtuma.h"
#include "database/parametrivarasto.h"
#include "database/selaus.h"
#include "database/taulut.h"
#include "database/taulut_kentat.h"
#include "database/taulut_tietueet.h"
#include "platform/jet/Euromuunnos.h"
#include "vouchers/kirjauspvm.h"
#include "vouchers/lisarivit.h"
#include "vouchers/tilitiedot.h"
#include "vouchers/tositenumerot.h"
#include "vouchers/vuosisaldo.h"

#include <QStringList>
#include <QVariant>
#include <cmath>

namespace zelvo {

namespace {

const QString Tito = QStringLiteral("TITO");
// What the entry's text field holds.
constexpr qsizetype VientiselitysEnintään = 100;

// The statements of the text in file order, and where each one's transactions begin among the
// rows of the transaction table (one row a transaction, in file order): statements of two bank
// accounts may carry the same number.
class Tiliotekeräjä : public TitoKuuntelija {
public:
    void tiliote(const TitoTiliote& tiliote) override
    {
        // Zero statements are collected too, so an index here is the statement's place in the
        // text, the same count that ohitettavat uses.
        tiliotteet << tiliote;
        // The transactions counted so far are the index of this statement's first row. A statement
        // without transactions gets the same start as the one after it, and so an empty range.
        alut << tapahtumia;
    }
    void tapahtuma(const TitoTapahtuma&) override { ++tapahtumia; }
    // The rows of the statement at the index.
    QVector<TitoTiliöintirivi> rivit(const QVector<TitoTiliöintirivi>& kaikki, qsizetype indeksi) const
    {
        // The last statement runs to the end of the table. With starts 0 and 3 and 5 transactions,
        // index 0 gives rows 0 to 2 and index 1 rows 3 and 4. The table must have as many rows as
        // the text has transactions, which TitoTositteetTallenna checks first.
        const qsizetype loppu = indeksi + 1 < alut.size() ? alut[indeksi + 1] : tapahtumia;
        return kaikki.mid(alut[indeksi], loppu - alut[indeksi]);
    }
    QVector<TitoTiliote> tiliotteet;
    QVector<qsizetype> alut;
    qsizetype tapahtumia = 0;
};

// Field writes of one slot's pending record, each reported to the transaction.
struct Kentät {
    Kirjaustapahtuma& tapahtuma;
    int16_t paikka;
    void operator()(const QString& kenttä, const QVariant& arvo) const
    {
        // After a failure the remaining writes do nothing, so a run of field writes needs one
        // check at its end instead of one for each field.
        if (tapahtuma.kunnossa())
            tapahtuma.tarkista(KenttäTalleta(paikka, kenttä, arvo));
    }
};

// Writes the vouchers of one run. One instance serves all the statements, so numeronMuutokset
// gathers over the run, while virhe holds the reason of the refusal that ended it. A false from
// tosite() can leave rows already written in the transaction, and the caller must then call
// peru().
class Tositekirjoittaja {
public:
    Tositekirjoittaja(Kirjaustapahtuma& tapahtuma, const TitoTallennettavat& t) : t_(tapahtuma), tiedot_(t) {}

    // The voucher of one numbered statement; false after a failure, with the message set.
    bool tosite(const TitoTiliote& tiliote, const QVector<TitoTiliöintirivi>& rivit, QDate& pvm)
    {
        pvm = TitoPvm(tiliote.loppupvm);
        // Without a valid end of the fiscal year, every statement counts as belonging to the
        // current one. The flag steers the date limits, the voucher number, the type of the
        // entries and whether year balances are raised.
        const bool seuraavanKauden = tiedot_.tilikaudenLoppu.isValid() && pvm > tiedot_.tilikaudenLoppu;
        // As in voucher entry: a date outside the fiscal year would raise this year's balances
        // with another year's money.
        if (const KirjauspvmTulos rajat = KirjausPvmTarkasta(pvm.toString(QStringLiteral("d.M.yyyy")), seuraavanKauden);
            !rajat.rajoissa) {
            virhe = rajat.viesti + QStringLiteral(": ") + pvm.toString(QStringLiteral("d.M.yyyy"));
            return false;
        }
        // An account missing from the table gives an empty text, so it is refused in the same way
        // as one with an empty ledger account, before a record is begun.
        const QString pankkitili = tiedot_.pankkitilit.value(tiliote.tilinumero);
        if (pankkitili.isEmpty()) {
            virhe = TitoPankkitiliPuuttuu(tiliote.tilinumero);
            return false;
        }
        // The vouchers written before this one in the run count too: they are in the transaction.
        const double numero = VapaaTositenumero(static_cast<double>(tiliote.numero), tiedot_.tositelaji, seuraavanKauden);
        // The number differs from the statement's own when that one was taken. The voucher is
        // still written, and the notice tells the user which number to look for.
        if (numero != static_cast<double>(tiliote.numero))
            numeronMuutokset << QStringLiteral("Tiliotteen ") + QString::number(tiliote.numero) + QStringLiteral(" (")
                                    + TitoPvmTekstiksi(tiliote.loppupvm) + QStringLiteral(") tositteen numero on ")
                                    + tiedot_.tositelaji + u' ' + LukuTekstinä(numero).trimmed()
                                    + QStringLiteral(", koska numero ") + QString::number(tiliote.numero)
                                    + QStringLiteral(" on jo käytössä.");
        if (!t_.tarkista(TauluLisää(TositeNro)))
            return false;
        const Kentät kenttä{t_, TositeNro};
        kenttä(QStringLiteral("Tositelaji"), tiedot_.tositelaji);
        kenttä(QStringLiteral("Tositenumero"), numero);
        kenttä(QStringLiteral("Pvm"), pvm);
        kenttä(QStringLiteral("Tositeselitys"), Tito);
        kenttä(QStringLiteral("Tositeselitys_rtf"), Tito);
        kenttä(QStringLiteral("Tito"), tiliote.raakateksti);
        // Each entry stores this value in Tositteen_yksilöinti, which ties it to its voucher row.
        const qint64 yksilöinti = KenttäLue(TositeNro, QStringLiteral("Yksilöinti")).toLongLong();
        QString parametrit;
        QString tiliöinnit = TitoTiliotteenTiliöinnit(rivit);
        ParametriKäsittele(QStringLiteral("Tito"), QStringLiteral("TiliotteenTiliöinnit"), tiliöinnit,
                           parametrit, QStringLiteral("{Aseta}"));
        kenttä(QStringLiteral("Parametrit"), parametrit);
        if (!t_.tarkista(TauluTalletaJaPäivitä(TositeNro)))
            return false;
        // A refusal from here on comes after the Tosite row was saved, so returning false relies
        // on the caller to cancel the transaction.
        QVector<TitoVienti> viennit;
        if (!alvRivein(TitoTiliotteenViennit(rivit, pankkitili, tiedot_.tilinumero), viennit))
            return false;
        // Index i means the same entry in both lists, so nothing may be added to or removed from
        // viennit after this.
        const QVector<Currency> markat = TitoVientienMarkat(viennit);
        for (qsizetype i = 0; i < viennit.size() && t_.kunnossa(); ++i) {
            vienti(viennit[i], markat[i], pvm, numero, yksilöinti, seuraavanKauden);
            // An entry of the next fiscal year is written but leaves the balances alone, as they
            // hold this year's money.
            if (!seuraavanKauden)
                vuosisaldo(viennit[i].tilinro, markat[i], viennit[i].euro);
        }
        return t_.kunnossa();
    }

    // The dates of Parametrit after the last voucher.
    bool parametrit(const QDate& viimeinen)
    {
        if (!t_.tarkista(TauluEditoi(ParametritNro)))
            return false;
        const Kentät kenttä{t_, ParametritNro};
        // This is the date of the voucher written last in file order, which need not be the latest
        // date in the file.
        kenttä(QStringLiteral("Viimeinen_kirjauspvm"), viimeinen);
        const QDate suurin = PvmTekstistä(KenttäLue(ParametritNro, QStringLiteral("Suurin_pvm")));
        // Suurin_pvm only moves forward: an older statement leaves it as it is, and an empty field
        // takes the date at once.
        if (KenttäLue(ParametritNro, QStringLiteral("Suurin_pvm")).toString().isEmpty() || suurin < viimeinen)
            kenttä(QStringLiteral("Suurin_pvm"), viimeinen);
        return t_.tarkista(TauluTalleta(ParametritNro));
    }

    QString virhe;
    QStringList numeronMuutokset;

private:
    // The entries with the VAT rows that the voucher window makes for their accounts: a VAT code
    // that splits the amount or pairs a VAT debt with a receivable gets the same rows here.
    bool alvRivein(const QVector<TitoVienti>& viennit, QVector<TitoVienti>& tulos)
    {
        for (const TitoVienti& v : viennit) {
            std::optional<Tilitiedot> tili;
            // Bank entries and VAT codes that make no extra rows pass through unchanged, without
            // an account lookup. An account that the lookup does not find passes through in the
            // same way.
            if (!v.pankki && !AlvRivienKoodit(v.alvKoodi).isEmpty())
                tili = TilitiedotHae(v.tilinro, true);
            if (!tili) {
                tulos << v;
                continue;
            }
            const Currency euro = v.euro;
            // The percentage is handed over with a decimal point, while the row may carry a comma.
            const Vientijako jako = VientiJaa(*tili, EurotMarkoiksi(euro, EuroKurssi), euro,
                                              QString(v.alvProsentti).replace(u',', u'.'), 0, false);
            if (!jako.hyväksytty) {
                virhe = QStringLiteral("Tilin ") + v.tilinro + QStringLiteral(" alv-vientejä ei voitu muodostaa.");
                return false;
            }
            // The account's own entry takes the amount and VAT code from the split, not from the
            // row, since part of the money may have moved to the extra rows. Those rows repeat the
            // text and percentage, and their pankki stays false, so the mark rounding is not put
            // on them when there is a bank entry.
            tulos << TitoVienti{v.tilinro, jako.euro, v.selitys, jako.alvKoodi, v.alvProsentti};
            for (const Lisärivi& lisä : jako.lisärivit)
                tulos << TitoVienti{lisä.tilinro, lisä.euro, v.selitys, lisä.alvKoodi, v.alvProsentti};
        }
        return true;
    }

    // Writes one entry to the Vienti table. It returns nothing: a failure stays in the
    // transaction, where the loop in tosite() sees it through kunnossa() and stops.
    void vienti(const TitoVienti& v, Currency mk, const QDate& pvm, double numero, qint64 tosite, bool seuraavanKauden)
    {
        if (!t_.tarkista(TauluLisää(VientiNro)))
            return;
        const Kentät kenttä{t_, VientiNro};
        kenttä(QStringLiteral("Tositelaji"), tiedot_.tositelaji);
        kenttä(QStringLiteral("Tositenumero"), numero);
        kenttä(QStringLiteral("Pvm"), pvm);
        kenttä(QStringLiteral("Tilinro"), v.tilinro);
        kenttä(QStringLiteral("Vienti_mk"), QVariant::fromValue(mk));
        kenttä(QStringLiteral("Vienti_euro"), QVariant::fromValue(v.euro));
        kenttä(QStringLiteral("Vientiselitys"), v.selitys);
        kenttä(QStringLiteral("Vientiselitys_rtf"), v.selitys);
        // A statement carries no cost centre, project or subledger data, so these fields get
        // explicit empty and zero values.
        for (const char* tyhjä : {"Kustannuspaikka", "Laskentakohde", "Projekti", "Työkohde", "Työlaji"})
            kenttä(QString::fromUtf8(tyhjä), QString());
        for (const char* nolla : {"Saldoreskontratyyppi", "Saldoreskontratila", "Saldoreskontratos_yksilöinti", "Määrä"})
            kenttä(QString::fromUtf8(nolla), 0);
        kenttä(QStringLiteral("Saldoreskontra_asnro"), QStringLiteral("0"));
        kenttä(QStringLiteral("Täsmäytetty"), false);
        kenttä(QStringLiteral("Tarkastettava"), false);
        kenttä(QStringLiteral("Alv_koodi"), v.alvKoodi);
        kenttä(QStringLiteral("Alv_prosentti"), TitoJakosumma(v.alvProsentti).toDouble());
        kenttä(QStringLiteral("Tositteen_yksilöinti"), tosite);
        kenttä(QStringLiteral("Viennin_tyyppi"), seuraavanKauden ? 1 : 0);
        t_.tarkista(TauluTalleta(VientiNro));
    }

    // Raises the account's year balance by one entry. A missing account gets a message of its own
    // here, because the transaction's state alone would not tell which account it was.
    void vuosisaldo(const QString& tilinro, Currency mk, Currency euro)
    {
        if (VuosisaldoLisää(t_, tilinro, mk, euro, true) == Vuosisaldonpäivitys::TiliPuuttuu)
            virhe = QStringLiteral("Tiliä ") + tilinro + QStringLiteral(" ei löydy saldon päivityksessä");
    }

    // Both are references, so the transaction and the data to save must outlive the writer.
    Kirjaustapahtuma& t_;
    const TitoTallennettavat& tiedot_;
};

// Begins in lower case and in the genitive, because keskeytysviesti puts it in the middle of a
// sentence.
QString tiliotteenNimi(const TitoTiliote& tiliote)
{
    return QStringLiteral("tiliotteen ") + QString::number(tiliote.numero) + QStringLiteral(" (")
           + TitoPvmTekstiksi(tiliote.loppupvm) + QStringLiteral(")");
}

// The place must be in the genitive, as "kohdalla" follows it. An empty reason leaves out the line
// break too, so the message does not begin with a blank line.
QString keskeytysviesti(const QString& syy, const QString& missä)
{
    return syy + (syy.isEmpty() ? QString() : TitoRivinvaihto) + QStringLiteral("Tallennus keskeytyi ") + missä
           + QStringLiteral(" kohdalla. Yhtään tositetta ei tallennettu.");
}

}  // namespace

// An answer of -1 from TiliHakukoodilla means that the account was found; a blank text or another
// answer gives no number. TitoTiliotteenViennit then books on the trimmed text itself.
std::optional<QString> TitoKirjanpidonTilinumero(const QString& tiliteksti)
{
    QString tilinro = tiliteksti.trimmed();
    if (tilinro.isEmpty() || TiliHakukoodilla(tilinro, 1) != -1)
        return std::nullopt;
    return tilinro;
}

QString TitoPankkitiliPuuttuu(const QString& pankkitili)
{
    return QStringLiteral("Pankkitilin ") + pankkitili + QStringLiteral(" kirjanpidon tilinumero puuttuu");
}

QString TitoRivinSelitys(const TitoTiliöintirivi& rivi)
{
    // A text of the row's own is returned as it stands; trimming and the cut to 100 characters
    // apply only to the text composed below.
    if (!rivi.vientiselitys.isEmpty())
        return rivi.vientiselitys;
    QStringList osat{!rivi.yritys.trimmed().isEmpty() ? rivi.yritys.trimmed()
                                                      : (rivi.kirjausselite + rivi.vientiselityksenLiite).trimmed()};
    for (const QString& viestinRivi : rivi.selitys.split(TitoRivinvaihto))
        osat << viestinRivi.trimmed();
    // Blank message lines and a missing name go before joining, so no doubled commas appear: the
    // name "Kauppa" with the message lines "Lasku 12" and "" gives "Kauppa, Lasku 12".
    osat.removeAll(QString());
    return osat.join(QStringLiteral(", ")).left(VientiselitysEnintään);
}

// The first pass adds up the rows and the second makes a counter entry of opposite sign for each,
// so the voucher nets to zero. Rows of -30 and +100 total 70: the bank gets -30 and +100, then the
// counter accounts +30 and -100. Rows of -100 and +30 total -70: the counter accounts get +100 and
// -30, then the bank a single -70.
QVector<TitoVienti> TitoTiliotteenViennit(const QVector<TitoTiliöintirivi>& rivit, const QString& pankkitili,
                                          const TitoTilinumerohaku& tilinumero)
{
    int lukumäärä = 0;
    Currency summa;
    Currency panot;
    Currency otot;
    QString viimeinenSelitys;
    for (const TitoTiliöintirivi& rivi : rivit) {
        if (rivi.koonti)
            continue;
        ++lukumäärä;
        summa += rivi.summa;
        (rivi.summa > Currency() ? panot : otot) += rivi.summa;
        viimeinenSelitys = TitoRivinSelitys(rivi);
    }
    // With just one non-collective row the bank entry can carry that row's text; with several, the
    // text of one would mislead, so a general text is used.
    auto pankinSelitys = [&](const QString& koonti) { return lukumäärä == 1 ? viimeinenSelitys : koonti; };
    auto tilinro = [&](const QString& teksti) { return tilinumero(teksti.trimmed()).value_or(teksti.trimmed()); };
    QVector<TitoVienti> viennit;
    // Withdrawals and deposits stay apart even when they cancel out to 0. A side with no money
    // gives no entry, so a statement without rows gives none at all.
    if (summa >= Currency()) {
        if (otot != Currency())
            viennit << TitoVienti{pankkitili, otot, pankinSelitys(QStringLiteral("Koonti debet")), 0, {}, true};
        if (panot != Currency())
            viennit << TitoVienti{pankkitili, panot, pankinSelitys(QStringLiteral("Koonti kredit")), 0, {}, true};
    }
    for (const TitoTiliöintirivi& rivi : rivit) {
        if (rivi.koonti)
            continue;
        if (rivi.jakosummat.isEmpty()) {
            viennit << TitoVienti{tilinro(rivi.onPano() ? rivi.kreditTili : rivi.debetTili), -rivi.summa,
                                  TitoRivinSelitys(rivi), rivi.alvKoodi, rivi.alvProsentti};
            continue;
        }
        // The accounts of a split stand on one side, and joining the two texts finds them
        // whichever side it is. No separator is put between, so this counts on the other side
        // being empty.
        QString tilit = rivi.debetTili + rivi.kreditTili;
        QString summat = rivi.jakosummat;
        QString selitykset = rivi.vientiselitys;
        // The three lists are consumed in step, and the accounts decide how many entries are made.
        // Accounts 4000 and 4010 with the parts -60 and -40 give entries of +60 and +40.
        while (!tilit.isEmpty()) {
            const QString tili = PalautaAlkuosaPalautus(tilit, TitoRivinvaihto);
            const Currency osa = TitoJakosumma(PalautaAlkuosaPalautus(summat, TitoRivinvaihto));
            viennit << TitoVienti{tilinro(tili), -osa, PalautaAlkuosaPalautus(selitykset, TitoRivinvaihto), rivi.alvKoodi,
                                  rivi.alvProsentti};
        }
    }
    if (summa < Currency())
        viennit << TitoVienti{pankkitili, summa, pankinSelitys(QStringLiteral("Koonti")), 0, {}, true};
    return viennit;
}

QVector<Currency> TitoVientienMarkat(const QVector<TitoVienti>& viennit)
{
    QVector<Currency> markat;
    Currency yhteensä;
    // Without a bank entry the last entry takes the difference. An empty list gives -1, which the
    // check before the subtraction catches.
    qsizetype tasaaja = viennit.size() - 1;
    for (qsizetype i = 0; i < viennit.size(); ++i) {
        // Rounding each entry alone can leave a remainder. If 2.00 euros on the bank gives 11.89
        // marks and two counter entries of -1.00 give -5.95 each, the sum is -0.01, and
        // subtracting it makes the bank entry 11.90.
        markat << EurotMarkoiksi(viennit[i].euro, EuroKurssi);
        yhteensä += markat.last();
        if (viennit[i].pankki)
            tasaaja = i;
    }
    // The bank entry written last takes the rounding, so the voucher nets to zero in marks too.
    if (tasaaja >= 0)
        markat[tasaaja] -= yhteensä;
    return markat;
}

// A row of -25.00 on account 4000 gives "D 4000" and a tab; an amount of 0 counts as "K". The tab
// follows the last entry too, and a split row keeps the line breaks between its accounts.
QString TitoTiliotteenTiliöinnit(const QVector<TitoTiliöintirivi>& rivit)
{
    QString teksti;
    for (const TitoTiliöintirivi& rivi : rivit) {
        if (rivi.koonti)
            continue;
        if (rivi.jakosummat.isEmpty())
            teksti += rivi.summa < Currency() ? QStringLiteral("D ") + rivi.debetTili : QStringLiteral("K ") + rivi.kreditTili;
        else
            teksti += (rivi.summa < Currency() ? QStringLiteral("D ") : QStringLiteral("K ")) + rivi.debetTili
                      + rivi.kreditTili;
        teksti += u'\t';
    }
    return teksti;
}

// The bank entry is built from the row's amount but the counter entries from its parts, so a
// difference between them would leave the voucher out of balance. Parts of 60 and 30 on a row of
// 100 add up to 90 and are reported. The row number counts collective rows too.
QString TitoJakovirhe(const QVector<TitoTiliöintirivi>& rivit)
{
    for (qsizetype i = 0; i < rivit.size(); ++i) {
        const TitoTiliöintirivi& rivi = rivit[i];
        if (rivi.koonti || rivi.jakosummat.isEmpty())
            continue;
        Currency yhteensä;
        for (const QString& osa : rivi.jakosummat.split(TitoRivinvaihto))
            yhteensä += TitoJakosumma(osa);
        if (yhteensä != rivi.summa)
            return QStringLiteral("Rivin ") + QString::number(i + 1)
                   + QStringLiteral(" jakosummat eivät täsmää tapahtuman summaan, joten tositteet eivät täsmäisi. "
                                    "Korjaa rivin tiliöinti ennen tallennusta.");
    }
    return {};
}

// The checks before the Kirjaustapahtuma is made can simply return, as nothing has been written;
// after it, a failed write must go through peru().
TitoTallennustulos TitoTositteetTallenna(const TitoTallennettavat& tallennettavat)
{
    TitoTallennustulos tulos;
    if (const QString jakovirhe = TitoJakovirhe(tallennettavat.rivit); !jakovirhe.isEmpty()) {
        tulos.virhe = jakovirhe;
        return tulos;
    }
    Tiliotekeräjä keräjä;
    const TitoKävely kävely = TitoTekstiKäy(tallennettavat.teksti, keräjä);
    // The walk has stopped early, so the last statement collected is the closest known place of
    // the trouble; with none collected it is the start of the file.
    if (kävely.tila != TitoKävely::Tila::Valmis) {
        tulos.virhe = keskeytysviesti(kävely.viesti, keräjä.tiliotteet.isEmpty()
                                                         ? QStringLiteral("tiedoston alun")
                                                         : tiliotteenNimi(keräjä.tiliotteet.last()));
        return tulos;
    }
    // The rows are handed out to statements by count alone, so a table of another length would
    // book rows on the wrong statement.
    if (keräjä.tapahtumia != tallennettavat.rivit.size()) {
        tulos.virhe = keskeytysviesti(QStringLiteral("Tiliotteiden tapahtumat eivät vastaa luettua tiedostoa."),
                                      QStringLiteral("tiedoston alun"));
        return tulos;
    }
    Kirjaustapahtuma tapahtuma;
    Tositekirjoittaja kirjoittaja(tapahtuma, tallennettavat);
    QDate viimeinen;
    for (qsizetype i = 0; i < keräjä.tiliotteet.size(); ++i) {
        const TitoTiliote& tiliote = keräjä.tiliotteet[i];
        // A zero statement gets no voucher and no notice, but it still uses up its index, which
        // keeps i in step with ohitettavat and the row ranges.
        if (tiliote.numero == 0)
            continue;
        if (tallennettavat.ohitettavat.contains(i)) {
            tulos.ohitetut << TitoOhitettuTiliote(tiliote);
            continue;
        }
        QDate pvm;
        if (!kirjoittaja.tosite(tiliote, keräjä.rivit(tallennettavat.rivit, i), pvm)) {
            tapahtuma.peru();
            // The count covers vouchers that have just been cancelled, so it goes back to 0.
            tulos.tositteita = 0;
            tulos.virhe = keskeytysviesti(kirjoittaja.virhe, tiliotteenNimi(tiliote));
            return tulos;
        }
        viimeinen = pvm;
        ++tulos.tositteita;
    }
    // When every statement was a zero statement or left out, Parametrit keeps its dates; the run
    // still goes on to vahvista() and counts as saved.
    if (tulos.tositteita > 0) {
        if (!kirjoittaja.parametrit(viimeinen)) {
            tapahtuma.peru();
            tulos.tositteita = 0;
            tulos.virhe = keskeytysviesti(QString(), QStringLiteral("parametrien päivityksen"));
            return tulos;
        }
        for (int16_t paikka : {TositeNro, VientiNro, TilitNro})
            SelausPäivitä(paikka);
    }
    if (!tapahtuma.vahvista()) {
        tulos.virhe = keskeytysviesti(QString(), QStringLiteral("tallennuksen vahvistuksen"));
        tulos.tositteita = 0;
        return tulos;
    }
    tulos.tallennettu = true;
    // Handed over only after a successful commit, since the numbers of cancelled vouchers would
    // mean nothing to the user. The ohitetut lines, by contrast, are gathered in the loop and
    // remain in a failed result.
    tulos.numeronMuutokset = kirjoittaja.numeronMuutokset;
    return tulos;
}

}  // namespace zelvo
