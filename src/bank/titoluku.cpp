/*
 * Reads a statement file in stages: bytes to text, a check of the first record, conversion of the
 * characters, and a walk that hands the records one by one to a listener. The listener appends a
 * row per transaction, completes the latest row from the records that follow it, and gathers the
 * totals. A statement's sums can be settled only when the next statement begins or the walk ends,
 * so the walk must be followed by one closing call. The outcome of the walk then decides whether
 * the rows stay, and the last functions write the totals as label texts.
 */
#include "bank/titoluku.h"

#include "bank/titokavely.h"
#include "bank/titokentat.h"
#include "bank/titoteksti.h"
#include "core/luvut.h"
#include "platform/jet/FieldValue.h"

namespace zelvo {

namespace {

constexpr qsizetype LyhinTiedosto = 10;

// The whole text must convert: an empty text, letters or a number beyond 64 bits fail, while a
// leading sign passes.
bool numeerinen(const QString& teksti)
{
    bool ok = false;
    teksti.toLongLong(&ok);
    return ok;
}

// The sum while it is an amount the program can hold.
std::optional<Currency> yhteensä(Currency summa, Currency lisä)
{
    // The units are added with an overflow test first, because signed overflow is undefined in C++
    // and could not be noticed afterwards. The sum must then also fit what the database stores
    // exactly, which is the second test.
    int64_t yksiköt = 0;
    if (__builtin_add_overflow(summa.units(), lisä.units(), &yksiköt))
        return std::nullopt;
    const Currency tulos = Currency::fromUnits(yksiköt);
    if (!jet::currencyStoresExactly(tulos))
        return std::nullopt;
    return tulos;
}

// Fills the transaction table and the totals from the records of one walk.
class Tauluntäyttäjä : public TitoKuuntelija {
public:
    // Keeps a reference to the result, which must outlive the listener.
    explicit Tauluntäyttäjä(TitoLukutulos& tulos) : tulos_(tulos) {}

    void tiliote(const TitoTiliote& tiliote) override
    {
        // Comes first, since it settles the previous statement before anything of the new one is
        // recorded. At the first statement nothing has been gathered and it adds zeros.
        tiliotteenSummatLisää();
        tulos_.pankkitilinNumero = tiliote.tilinumero;
        TitoSummat& summat = tulos_.summat;
        // The opening balance is that of the first statement, while the account and the closing
        // balance are overwritten as the walk goes on, so those of the last one remain.
        if (summat.tiliotteita == 0) {
            summat.alkusaldo = tiliote.alkusaldo;
            summat.alkusaldonPvm = tiliote.alkusaldonPvm;
        }
        ++summat.tiliotteita;
        if (tiliote.numero == 0)
            ++summat.nollatiliotteita;
        // Kept for the transactions that follow, which get their statement number from here.
        tiliotenro_ = tiliote.numero;
        tulos_.tiliotteet << tiliote;
    }

    void tapahtuma(const TitoTapahtuma& tapahtuma) override
    {
        TitoTiliöintirivi rivi;
        rivi.summa = tapahtuma.summa;
        rivi.pvm = tapahtuma.päivämäärä();
        rivi.kirjausselite = tapahtuma.kirjausselite;
        rivi.yritys = tapahtuma.nimi;
        rivi.saajanPankkitili = tapahtuma.saajanTili;
        rivi.tiliotenro = tiliotenro_;
        rivi.taso = tapahtuma.taso();
        if (tapahtuma.onKorjaus())
            rivi.huomautukset = QStringLiteral("KORJAUS!");
        tulos_.rivit << rivi;
        // A place, not a pointer, because a later append may move the rows in memory.
        const qsizetype tämä = tulos_.rivit.size() - 1;
        // Levels 1 and 2 itemise a sum already counted on its main row. Rows of 100, 60 and 40 on
        // levels 0, 1 and 1 count as one deposit of 100, and the first row is marked as collective
        // when the second arrives.
        if (rivi.taso != 1 && rivi.taso != 2)
            omat_.lisää(rivi.summa);
        if (rivi.taso == 0)
            pääTaso_ = tämä;
        else if ((rivi.taso == 1 || rivi.taso == 2) && pääTaso_ >= 0)
            tulos_.rivit[pääTaso_].koonti = true;
    }

    // The information belongs to the row added last; without any row there is nothing to complete.
    void lisätieto(const TitoLisätieto& lisätieto) override
    {
        if (tulos_.rivit.isEmpty())
            return;
        TitoTiliöintirivi& rivi = tulos_.rivit.last();
        // Counts are appended, so a second one stands after the first, whereas a later reference
        // replaces an earlier one.
        if (!lisätieto.kappalemäärä.isEmpty())
            rivi.vientiselityksenLiite += QStringLiteral(" (") + lisätieto.kappalemäärä + QStringLiteral(" kpl)");
        if (!lisätieto.lisäviite.isEmpty())
            rivi.lisäviite = lisätieto.lisäviite;
        if (lisätieto.tyyppi == u"AN") {
            rivi.vientiselitys = rivi.yritys;
            // A zero amount is a deposit, posted to the credit account like every deposit.
            if (!lisätieto.tili.isEmpty() && numeerinen(lisätieto.tili))
                (rivi.summa >= Currency() ? rivi.kreditTili : rivi.debetTili) = lisätieto.tili;
        }
    }

    // The message is complete only after the transaction's information records, so it is set here
    // and not when the row is added.
    void tapahtumaValmis(const QString& viesti) override
    {
        if (!tulos_.rivit.isEmpty())
            tulos_.rivit.last().selitys = viesti;
    }

    void saldo(const TitoSaldo& saldo) override
    {
        tulos_.summat.loppusaldo = saldo.saldo;
        tulos_.summat.loppusaldonPvm = saldo.kirjauspvm;
    }

    // Corrections overwrite, so the last such record stands, and totals of period code "1" add up
    // over the statements. Other period codes change nothing. The two pairs are not in the same
    // order: corrections give withdrawals first, the totals give deposits first.
    bool kertymät(const TitoKertymät& kertymät) override
    {
        TitoSummat& summat = tulos_.summat;
        if (kertymät.korjaukset) {
            summat.korjausottoja = kertymät.lukumäärä1;
            summat.korjausotot = kertymät.summa1;
            summat.korjauspanoja = kertymät.lukumäärä2;
            summat.korjauspanot = kertymät.summa2;
        } else if (kertymät.jaksokoodi == u"1") {
            kokonaissummat_ = true;
            // The counts are at most eight digits a record, so only the sums can outgrow their type.
            const std::optional<Currency> panot = yhteensä(summat.panot, kertymät.summa1);
            const std::optional<Currency> otot = yhteensä(summat.otot, kertymät.summa2);
            // Both sums are worked out before either is stored, so a sum that does not fit leaves
            // counts and sums as they were.
            if (!panot || !otot)
                return false;
            summat.panoja += kertymät.lukumäärä1;
            summat.panot = *panot;
            summat.ottoja += kertymät.lukumäärä2;
            summat.otot = *otot;
        }
        return true;
    }

    // The walk has ended: the last statement's sums are added.
    void loppu() { tiliotteenSummatLisää(); }

private:
    // Deposits and withdrawals of one statement, the withdrawals as a positive sum as the bank's
    // totals give them.
    struct Kertymät {
        int64_t panoja = 0;
        Currency panot;
        int64_t ottoja = 0;
        Currency otot;
        void lisää(Currency summa)
        {
            const bool pano = summa >= Currency();
            Currency& kertymä = pano ? panot : otot;
            // A withdrawal of -25.00 adds 25.00 to `otot`. A sum that would not fit keeps its
            // earlier value.
            kertymä = yhteensä(kertymä, pano ? summa : -summa).value_or(kertymä);
            ++(pano ? panoja : ottoja);
        }
    };

    // A statement without its total (sums of the period, the month or the year only) counts its
    // own transactions, the itemisations of a collective transaction left out.
    void tiliotteenSummatLisää()
    {
        TitoSummat& summat = tulos_.summat;
        // The bank's own total, when the statement had one, is already in the sums; adding the
        // counted transactions too would double them.
        if (!kokonaissummat_) {
            summat.panoja += omat_.panoja;
            summat.panot = yhteensä(summat.panot, omat_.panot).value_or(summat.panot);
            summat.ottoja += omat_.ottoja;
            summat.otot = yhteensä(summat.otot, omat_.otot).value_or(summat.otot);
        }
        // The reset starts the next statement from zero and makes a repeated call add nothing.
        omat_ = {};
        kokonaissummat_ = false;
    }

    TitoLukutulos& tulos_;
    int64_t tiliotenro_ = 0;
    // The latest row of level 0, or -1 before the first one.
    qsizetype pääTaso_ = -1;
    Kertymät omat_;
    bool kokonaissummat_ = false;
};

}  // namespace

// Each stage returns early on failure with its own state and message, so the rows stay empty
// unless the first record passes its check.
TitoLukutulos TitoTiedostoLue(const QByteArray& tavut, const QString& tiedostonimi, const TitoEdistyminen& edistyminen)
{
    TitoLukutulos tulos;
    const QString teksti = TitoTiedostoTekstiksi(tavut);
    // An empty text ends here too and is reported as a file that is not found.
    if (teksti.size() < LyhinTiedosto) {
        tulos.tila = TitoLukutulos::Tila::EiLöydy;
        tulos.viesti = QStringLiteral("Tito-tiedostoa ") + tiedostonimi + QStringLiteral(" ei löydy");
        return tulos;
    }
    const TitoAlkutarkastus tarkastus = TitoAlkutietueTarkasta(teksti);
    if (!tarkastus.virhe.isEmpty()) {
        tulos.tila = TitoLukutulos::Tila::EiTitoMuotoa;
        tulos.viesti = TitoMuotovirheViesti(tiedostonimi, tarkastus.virhe);
        tulos.näytäMerkkikoodit = tarkastus.näytäMerkkikoodit;
        // The text as it was before conversion, the one the check looked at.
        tulos.teksti = teksti;
        return tulos;
    }
    tulos.teksti = TitoTekstiMuunna(teksti);
    TitoTekstiLue(tulos, edistyminen);
    return tulos;
}

// Expects the converted text in `tulos.teksti`. Rows are appended and totals added to what `tulos`
// holds, so its rows and totals should be empty at the start.
void TitoTekstiLue(TitoLukutulos& tulos, const TitoEdistyminen& edistyminen)
{
    Tauluntäyttäjä täyttäjä(tulos);
    const TitoKävely kävely = TitoTekstiKäy(tulos.teksti, täyttäjä, edistyminen);
    // Must come before the state is handled: it adds the last statement's sums, and a rejected
    // read clears the totals after it.
    täyttäjä.loppu();
    tulos.viesti = kävely.viesti;
    switch (kävely.tila) {
    case TitoKävely::Tila::Valmis:
        break;
    // The rows read before the stopping record stay, with their totals.
    case TitoKävely::Tila::TuntematonTietue:
    case TitoKävely::Tila::VirheellinenTietue:
        tulos.tila = TitoLukutulos::Tila::Keskeytyi;
        break;
    case TitoKävely::Tila::TuntematonLisätieto:
        tulos.tila = TitoLukutulos::Tila::LopetaIkkuna;
        break;
    // Rows, statements and totals are emptied together, so that no totals are left without their
    // rows; the message stays to tell the reason.
    case TitoKävely::Tila::LiikaaTapahtumia:
        tulos.tila = TitoLukutulos::Tila::Hylätty;
        tulos.rivit.clear();
        tulos.tiliotteet.clear();
        tulos.summat = {};
        break;
    }
}

// Begins for example "Tiliotteita yhteensä 3 kpl, 01.01.24 - 31.01.24". The walk does not set the
// next fiscal year's count, so that line appears only once someone else has filled it in.
QString TitoTositelabelTeksti(const TitoSummat& summat)
{
    QString teksti = QStringLiteral("Tiliotteita yhteensä") + TitoLukuVälilyönnillä(summat.tiliotteita)
                     + QStringLiteral(" kpl, ") + TitoPvmTekstiksi(summat.alkusaldonPvm) + QStringLiteral(" - ")
                     + TitoPvmTekstiksi(summat.loppusaldonPvm) + TitoRivinvaihto;
    if (summat.nollatiliotteita != 0)
        teksti += QStringLiteral(" (nollatiliotteita") + TitoLukuVälilyönnillä(summat.nollatiliotteita)
                  + QStringLiteral(" kpl)") + TitoRivinvaihto;
    if (summat.seuraavanTilikaudenTositteita != 0)
        teksti += QStringLiteral(" (seur. tilikauden tositteita")
                  + TitoLukuVälilyönnillä(summat.seuraavanTilikaudenTositteita) + QStringLiteral(" kpl)");
    return teksti;
}

// One correction of either kind brings out both lines, the other with a count of 0.
QString TitoKorjauksiaTeksti(const TitoSummat& summat)
{
    if (summat.korjausottoja == 0 && summat.korjauspanoja == 0)
        return {};
    return QStringLiteral("HUOM! Korjausotot") + TitoLukuVälilyönnillä(summat.korjausottoja) + QStringLiteral(" kpl ")
           + RahaTekstiksi(summat.korjausotot.toDouble()) + TitoRivinvaihto + QStringLiteral("HUOM! Korjauspanot")
           + TitoLukuVälilyönnillä(summat.korjauspanoja) + QStringLiteral(" kpl ")
           + RahaTekstiksi(summat.korjauspanot.toDouble()) + TitoRivinvaihto;
}

QString TitoPanotOtsikko(const TitoSummat& summat)
{
    return QStringLiteral("Panot") + TitoLukuVälilyönnillä(summat.panoja) + QStringLiteral(" kpl:");
}

QString TitoOtotOtsikko(const TitoSummat& summat)
{
    return QStringLiteral("Otot") + TitoLukuVälilyönnillä(summat.ottoja) + QStringLiteral(" kpl:");
}

}  // namespace zelvo
