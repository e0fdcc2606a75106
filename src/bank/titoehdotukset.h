#pragma once
// The posting-suggestion rules of the bank statement window, apart from their grid: the stored
// text read and written, the test of a rule against a transaction with its score, the reference
// conditions, what a winning rule writes into the transaction (one account, or a split over
// several by the amounts of the bank's message), the remarks, the rows each rule won and the
// usage counts that follow a save.

#include "bank/titoluku.h"
#include "bank/titoruudukko.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

namespace zelvo {

inline constexpr int TitoEhdotusSarakkeita = 18;
enum TitoEhdotusSarake : int {
    EhdotusSuunta = 0,
    EhdotusDebet = 1,
    EhdotusKredit = 2,
    EhdotusTilinNimi = 3,
    EhdotusAlvKoodi = 4,
    EhdotusAlvProsentti = 5,
    EhdotusKirjausselite = 6,
    EhdotusYritys = 7,
    EhdotusSaajanTili = 8,
    EhdotusVientiselitys = 9,
    EhdotusKäyttölkm = 10,
    EhdotusViimKäytetty = 11,
    EhdotusLuontipvm = 12,
    EhdotusViitenumero = 13,
    EhdotusViitePakollinen = 14,
    EhdotusHuomauta = 15,
    EhdotusJako = 16,
    EhdotusRivinrot = 17,       // not stored: the transaction rows the rule won, ",3,5,12"
};
QStringList TitoEhdotusotsikot();

// One rule: TitoEhdotusSarakkeita cells as the suggestion grid shows them.
using TitoEhdotus = QStringList;
TitoEhdotus TitoTyhjäEhdotus();

inline const QString TitoEhdotuksetAvain = QStringLiteral("Ehdotukset");
inline const QString TitoOtto = QStringLiteral("Otto");
inline const QString TitoPano = QStringLiteral("Pano");

// The rules of the stored text, one a line. The names and VAT cells follow the accounts found
// (by number or search code); an account not found leaves "*** virheellinen tili ***".
QVector<TitoEhdotus> TitoEhdotuksetLue(const QString& tallennettu, const TitoTilihaku& tilihaku);
// The stored text of the rules that name an account; line breaks of the split as "|".
QString TitoEhdotuksetTekstiksi(const QVector<TitoEhdotus>& ehdotukset);
// The name and VAT cells of the rule from its account.
void TitoEhdotuksenTiliAseta(TitoEhdotus& ehdotus, const QString& tili, const TitoTilihaku& tilihaku,
                             const QString& puuttuvanNimi);

// The score of the rule on the transaction; 0 when it does not match.
int TitoEhdotuksenPisteet(const TitoEhdotus& ehdotus, const TitoTiliöintirivi& rivi);
// The reference condition's score, or -1 when it does not hold.
int TitoViiteehdonPisteet(const QString& viitenumero, const TitoTiliöintirivi& rivi);
// A reference condition the user may type: digits, "X:" and any text, or "V:"/"O:" and digits.
bool TitoViiteehtoKelpaa(const QString& viitenumero);
inline const QString TitoViiteehtoVirheellinen = QStringLiteral(
    "Virheellinen viitetietomääritys tai viestimääritys. Viitetieto on joko numeroita tai se alkaa 'V:' "
    "(=vasemmasta reunasta) tai 'O:' (=oikeasta reunasta), esim. '1232' tai 'V:123'.\r\n"
    "Viestitiedosta etsitään kun rivi alkaa määrityksellä 'X:'");

// The run over the transactions (mode 0): every unposted row (every row with myösTiliöidyt) gets
// the postings of the best-scoring rule, its remarks, and is listed in that rule's rows.
// varoitus shows the message of a faulty split definition.
void TitoEhdotuksetTee(QVector<TitoEhdotus>& ehdotukset, QVector<TitoTiliöintirivi>& rivit, bool myösTiliöidyt,
                       const std::function<void(const QString&)>& varoitus);
// Mode 1: for each transaction row, whether the rule matches it (collective rows never).
QVector<bool> TitoEhdotuksenTäyttävät(const TitoEhdotus& ehdotus, const QVector<TitoTiliöintirivi>& rivit);

// The rows the rules won count into their use: "Käyttölkm" grows by the count and
// "Viim.käytetty" becomes the date.
void TitoEhdotustenKäyttöPäivitä(QVector<TitoEhdotus>& ehdotukset, const QString& tänään);
// Takes the transaction row out of every rule's row list.
void TitoRiviPoistaEhdotuksilta(QVector<TitoEhdotus>& ehdotukset, int rivi);

// A part amount of a split, as written ("-1000,00") or typed ("12.50"), to the cent.
Currency TitoJakosumma(const QString& teksti);

}  // namespace zelvo
