#pragma once
// The books of the earlier editions: the fixed-layout binary files "Paramet.kp" (the company's
// parameters, which also give the layout of the other two), "Tilit.kp" (accounts with balances)
// and "Paiva.kp" (entries), and the company name of the settings file "pparamet.p00". The files
// are read as bytes (16-bit little-endian integers, little-endian IEEE doubles, packed dates)
// and never written. Positions in the comments are 1-based.

#include <QByteArray>
#include <QDate>
#include <QFile>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>

namespace zelvo {

// "Paramet.kp" as the readers use it.
struct VanhatAsetukset {
    QByteArray yritysnimi;                 // 1, 40 bytes as they stand
    int16_t alkuPakattu = 0;               // 41, the fiscal period's start
    int16_t loppuPakattu = 0;              // 43, its end
    int16_t viimeinenTositenro = 0;        // 47
    int16_t tilejä = 0;                    // 53, records of "Tilit.kp"
    bool euroina = false;                  // 82
    std::array<int16_t, 9> avaintilit{};  // 129
    uint8_t kustannuspaikkoja = 0;         // 147
    bool kaksitoistaSaldoa = false;        // 150
    bool lisäsaldo = false;                // 152
    bool lvvSaldot = false;                // 153, such books are refused
    uint8_t tilikartanTyyppi = 0;          // 154: 1 company, 2 housing company, 3 association
    uint8_t nimenPituus = 0;               // 155, N
    uint8_t selitteenPituus = 0;           // 156, D
    int16_t tiliTietueenPituus = 0;        // 159, L
    int16_t vientiTietueenPituus = 0;      // 161, R
    int16_t saldoja = 0;                   // 163, K
    bool edellinenVuosi = false;           // 166, the group whose first value is last year's balance
    bool ryhmäB = false;                   // 168
    bool huomautukset = false;             // 183, a 162-byte remark block per account
    uint8_t reskontralohkoja = 0;          // 204
    bool viimeinenRyhmä = false;           // 210
    int16_t voitonPaikka = 0;              // 211
    uint8_t laskentakohdelohkoja = 0;      // 213
    bool määrät = false;                   // 218
    bool tositelajit = false;              // 769

    // The number (from 1) of the previous year's balance among an account's values; 0 when the
    // records hold none.
    int edellisenVuodenSaldonNumero() const;
};

// Nothing when the file's content is empty.
std::optional<VanhatAsetukset> VanhatAsetuksetLue(const QByteArray& paramet);

// An account record of "Tilit.kp".
struct VanhaTili {
    QString nimi;
    int16_t tilinro = 0;
    int tyyppi = 0;                 // -1 posting account ("T"), else the digit (0 for a non-digit)
    uint8_t alvKoodi = 0;
    int16_t alvProsenttiSadasosina = 0;
    std::array<std::pair<int16_t, int16_t>, 5> automaattiviennit{};  // account, share × 100
    uint8_t saldoreskontralaji = 0;
    uint8_t taseErittely = 0;
    QString hakukoodi;
    int16_t liput = 0;               // 2 cost centre, 4 calculated, 8 cost object, 16 quantity asked
    int16_t alvVastatili = 0;
    std::optional<double> vuosisaldo;      // nothing when the record holds no such value
    std::optional<double> edellinenVuosi;  // 0 when the file keeps none
    bool huomautus = false;
    uint8_t debetValinta = 0;
    QString debetTeksti;
    uint8_t kreditValinta = 0;
    QString kreditTeksti;
};

// Record i (from 1) of the file's content; bytes beyond the content read as empty.
VanhaTili VanhaTiliLue(const QByteArray& tilit, int i, const VanhatAsetukset& asetukset);

// An entry record of "Paiva.kp".
struct VanhaVienti {
    int16_t tilinro = 0;
    double summa = 0;
    int16_t pakattuPvm = 0;
    int16_t tositenumero = 0;  // 0: the record holds no entry
    QString selitys;
    uint8_t kustannuspaikka = 0;
    uint8_t tositelaji = 0;
    int16_t asiakasnumero = 0;
    QString laskentakohde;     // 4 characters as read; empty when cost objects are not in use
    double määrä = 0;
};

VanhaVienti VanhaVientiLue(const QByteArray& tietue, const VanhatAsetukset& asetukset);

// Positions (1-based) of the optional fields of an entry record.
struct VientitietueenPaikat {
    int kustannuspaikka = 0;
    int tositelaji = 0;
    int reskontra = 0;
    int laskentakohde = 0;
    int määrä = 0;
};
VientitietueenPaikat VientitietueenPaikatLaske(const VanhatAsetukset& asetukset);

// "Paiva.kp" opened read-only for record access: record n (from 1) is the R bytes at
// (n - 1) × R; a short last record is filled with zero bytes.
class Päivätiedosto {
public:
    bool avaa(const QString& polku, int tietueenPituus);
    qint64 tietueita() const;
    QByteArray tietue(qint64 n);

private:
    QFile tiedosto_;
    int pituus_ = 0;
};

// The date of a packed date, as the shared date reader takes "ddmmyy": the empty date (0 or
// -32768) is today.
QDate PakattuPvmPäiväksi(int16_t pakattu);
// The little-endian double at the position; nothing when fewer than 8 bytes lie there.
std::optional<double> BinääriDoubleksi(const QByteArray& tavut, int paikka);
// The file of the folder whose name matches without regard to case ("Paramet.Kp").
QString VanhaTiedosto(const QString& kansio, const QString& nimi);
// The whole file, in 128-byte blocks; empty when it does not open.
QByteArray VanhaTiedostoLue(const QString& polku);
// The company name from "pparamet.p00" (and "Paramet.kp" for edition 8).
QString VanhaYritysnimi(const QString& kansio, const VanhatAsetukset& asetukset);

}  // namespace zelvo
