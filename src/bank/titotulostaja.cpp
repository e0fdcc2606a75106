/*
 * Takes a statement walk's records one call at a time and lays each out as print tables in the
 * bank's layout or the program's own, chosen by valinnat_.pankinMuoto; notices look the same in
 * both. tiliote() has to come first for a statement, since it stores the statement and settles the
 * last-of-month and last-of-file flags that headings and sums read later. Tables are built as
 * strings by taulukko() and printed by tulosta(), while heading tables also collect in
 * SivunAlkurivit.
 */
#include "bank/titotulostaja.h"

#include "bank/titokentat.h"
#include "core/luvut.h"
#include "printing/sivutapahtumat.h"
#include "printing/taulukkotulostus.h"
#include "printing/tulostustyo.h"

namespace zelvo {

namespace {

constexpr int TavallinenTaulukko = 1;

// The month is only compared for equality, so it stays text.
QString kuukausi(QStringView tiliotteenAlku)
{
    return TitoKenttä(tiliotteenAlku, 29, 2);
}

}  // namespace

// Reads the date as yymmdd: "240315" gives "15.03.", and an empty text gives "..".
QString TitoPäiväJaKuu(const QString& kuusinumeroinen)
{
    return kuusinumeroinen.mid(4, 2) + u'.' + kuusinumeroinen.mid(2, 2) + u'.';
}

QString TitoSummaTulosteeseen(Currency summa)
{
    return SummaEtumerkillä(summa.toDouble());
}

QString TitoKausi(const TitoTiliote& tiliote)
{
    QString kausi = TitoPvmTekstiksi(tiliote.alkupvm);
    if (tiliote.loppupvm != tiliote.alkupvm)
        kausi += QStringLiteral(" .. ") + TitoPvmTekstiksi(tiliote.loppupvm);
    return kausi;
}

// A field filled with zeros, such as "000000", counts as not given.
bool TitoYliNollan(const QString& teksti)
{
    return TitoKokonaisluku(teksti.trimmed(), 1, 19) > 0;
}

// Code 4 has no test of its own: whatever is not 1, 2 or 3 gets the yearly label.
QString TitoKertymänNimi(const QString& jaksokoodi, bool panot)
{
    const QString laji = panot ? QStringLiteral("Panot") : QStringLiteral("Otot");
    if (jaksokoodi == u"1")
        return laji + QStringLiteral(" yhteensä");
    if (jaksokoodi == u"2")
        return laji + QStringLiteral("/kausi");
    if (jaksokoodi == u"3")
        return laji + QStringLiteral("/kk");
    return laji + QStringLiteral("/vv");
}

// The text and the table are held by reference, so the caller must keep both alive as long as this
// object; the choices are copied.
TitoTulostaja::TitoTulostaja(const QString& teksti, const QVector<TitoTiliöintirivi>& taulu,
                             const TitoTulostusvalinnat& valinnat)
    : teksti_(teksti), taulu_(taulu), valinnat_(valinnat)
{
}

// The format must bring its own closing ";". With "|500|1700;" and the row {"", "A"} the result is
// the offset followed by "|500|1700;||A;".
QString TitoTulostaja::taulukko(const QString& muoto, const QList<QStringList>& rivit)
{
    // The offset column opens the format with no "|" before it; every row begins with "|", the
    // offset column's empty cell.
    QString taulukko = TitoLukuVälilyönnillä(TulostusVaakasiirto) + muoto;
    for (const QStringList& rivi : rivit)
        taulukko += u'|' + rivi.join(u'|') + u';';
    return taulukko;
}

void TitoTulostaja::tulosta(const QString& taulukko, bool tavallinen)
{
    if (tavallinen)
        Taulukkolaji = TavallinenTaulukko;
    VsPrinterTable(taulukko);
}

void TitoTulostaja::otsakeTaulu(const QString& taulukko)
{
    // Only the printed copy gets the page number. SivunAlkurivit keeps the placeholder, so a later
    // page is not tied to this page's number.
    QString tulostettava = taulukko;
    tulostettava.replace(QStringLiteral("#TulostuksenSivunro#"), QString::number(TulostusKorostusLkm));
    tulosta(tulostettava, valinnat_.pankinMuoto);
    SivunAlkurivit += taulukko + TitoRivinvaihto;
}

// Looks ahead from the end of the current statement. Zero statements of the same month are stepped
// over, so a statement followed only by those is still the last of its month and of the file. A
// different month ends the search with only the month flag set.
void TitoTulostaja::viimeisyysPäätä()
{
    tiedostonViimeinen_ = tiliote_.seuraavanAlku >= teksti_.size();
    const QString kk = kuukausi(tiliote_.raakateksti);
    qsizetype seuraava = tiliote_.seuraavanAlku;
    while (seuraava < teksti_.size()) {
        const QStringView otsake = QStringView(teksti_).mid(seuraava);
        if (kuukausi(otsake) != kk) {
            kuukaudenViimeinen_ = true;
            return;
        }
        if (TitoKokonaisluku(otsake, 24, 3) != 0) {
            kuukaudenViimeinen_ = false;
            return;
        }
        const qsizetype raja = teksti_.indexOf(QStringLiteral("\r\nT00"), seuraava);
        if (raja < 0)
            break;
        // Steps over the CR LF so that the next round starts at the "T00" itself.
        seuraava = raja + 2;
    }
    kuukaudenViimeinen_ = true;
    tiedostonViimeinen_ = true;
}

void TitoTulostaja::tiliote(const TitoTiliote& tiliote)
{
    // The old flag is saved before viimeisyysPäätä() overwrites it, and tiliote_ is set first
    // because that method reads it.
    edellinenKuukaudenViimeinen_ = kuukaudenViimeinen_;
    tiliote_ = tiliote;
    saldo_ = {};
    viimeisyysPäätä();
    // A zero statement gets a heading only in the own layout, when asked for, and at the end of a
    // month or the file. The state above is updated even when the heading is skipped.
    if (tiliote.numero == 0
        && (valinnat_.pankinMuoto || !valinnat_.nollatiliotteet || !(tiedostonViimeinen_ || kuukaudenViimeinen_)))
        return;
    if (valinnat_.pankinMuoto)
        pankinOtsake();
    else
        omaOtsake();
}

void TitoTulostaja::tapahtuma(const TitoTapahtuma& tapahtuma)
{
    // The counter runs over the whole text and does not restart per statement. A transaction past
    // the table's end gets the empty row, thus no account and no split amounts.
    static const TitoTiliöintirivi tyhjä;
    const TitoTiliöintirivi& rivi = tapahtumia_ < taulu_.size() ? taulu_[tapahtumia_] : tyhjä;
    ++tapahtumia_;
    if (valinnat_.pankinMuoto)
        pankinTapahtuma(tapahtuma, rivi);
    else
        omaTapahtuma(tapahtuma, rivi);
}

void TitoTulostaja::lisätieto(const TitoLisätieto& lisätieto)
{
    if (valinnat_.pankinMuoto)
        pankinLisätieto(lisätieto);
}

void TitoTulostaja::tapahtumaValmis(const QString& viesti)
{
    if (!valinnat_.pankinMuoto)
        omaValmis(viesti);
}

void TitoTulostaja::saldo(const TitoSaldo& saldo)
{
    // Kept for both layouts, because the own layout prints the closing balance later, with the
    // sums.
    saldo_ = saldo;
    if (valinnat_.pankinMuoto)
        pankinSaldo(saldo);
}

bool TitoTulostaja::kertymät(const TitoKertymät& kertymät)
{
    if (valinnat_.pankinMuoto)
        pankinKertymät(kertymät);
    else
        omaKertymät(kertymät);
    return true;
}

void TitoTulostaja::tiedote(const TitoTiedote& tiedote)
{
    if (tiedote.laji == u"T60") {
        tulosta(taulukko(QStringLiteral("|500|1700|13000;"),
                         {{QString(), QStringLiteral("Pankkiryhmän tunnus"), QStringLiteral("Erityistieto")},
                          {QString(), tiedote.pankkiryhmä, tiedote.teksti}}),
                true);
        return;
    }
    QList<QStringList> rivit{{QStringLiteral("Pankkiryhmän tunnus=") + tiedote.pankkiryhmä + QStringLiteral(", tiedote:")}};
    constexpr qsizetype Leveys = 80;
    // A text of 170 characters gives rows of 80, 80 and 10; an empty one leaves just the heading
    // row.
    for (qsizetype i = 0; i < tiedote.teksti.size(); i += Leveys)
        rivit << QStringList{tiedote.teksti.mid(i, Leveys)};
    tulosta(taulukko(QStringLiteral("|10000;"), rivit), true);
}

}  // namespace zelvo
