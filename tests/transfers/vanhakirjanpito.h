#pragma once
// A small writer of the earlier editions' binary files for the tests: "Paramet.kp" with the
// switches the readers use, "Tilit.kp" account records and "Paiva.kp" entry records, in the
// layout the switches give.

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>

#include <cstdint>
#include <utility>

namespace zelvo::test {

struct VanhaTiliKirjoitus {
    int16_t tilinro = 0;
    QByteArray nimi;
    char tyyppi = 'T';
    double vuosisaldo = 0;
    double edellinenVuosi = 0;
    uint8_t alvKoodi = 0;
    int16_t alvProsenttiSadasosina = 0;
    QList<std::pair<int16_t, int16_t>> automaattiviennit;
    int16_t liput = 0;
    QByteArray hakukoodi;
    uint8_t debetValinta = 0;
    QByteArray debetTeksti;
    uint8_t kreditValinta = 0;
    QByteArray kreditTeksti;
};

struct VanhaVientiKirjoitus {
    int16_t tilinro = 0;
    double summa = 0;
    QDate pvm;
    int16_t tositenumero = 0;
    QByteArray selitys;
    uint8_t kustannuspaikka = 0;
    uint8_t tositelaji = 0;
    int16_t asiakasnumero = 0;
    QByteArray laskentakohde;
    double määrä = 0;
};

class VanhaKirjanpito {
public:
    VanhaKirjanpito();

    // Switches of "Paramet.kp"; set before the records are added.
    uint8_t nimenPituus = 20;
    uint8_t selitteenPituus = 30;
    uint8_t kustannuspaikkoja = 0;
    bool lisäsaldo = false;
    bool edellinenVuosi = true;
    bool huomautukset = false;
    bool tositelajit = false;
    uint8_t reskontralohkoja = 0;
    uint8_t laskentakohdelohkoja = 0;
    bool määrät = false;
    bool euroina = false;
    bool lvv = false;
    uint8_t tilikartanTyyppi = 1;
    QByteArray yritysnimi = "Vanha Oy";
    QDate alku{2004, 1, 1};
    QDate loppu{2004, 12, 31};
    int16_t viimeinenTositenro = 0;
    int16_t avaintilit[9] = {199, 299, 0, 399, 0, 0, 599, 0, 0};
    int16_t voitonPaikka = 0;

    QList<VanhaTiliKirjoitus> tilit;
    QList<VanhaVientiKirjoitus> viennit;

    int tiliTietueenPituus() const;
    int vientiTietueenPituus() const;
    int saldoja() const;

    QByteArray paramet() const;
    QByteArray tilitTiedosto() const;
    QByteArray päiväTiedosto() const;
    // Writes "Paramet.kp", "Tilit.kp", "Paiva.kp" and, with a company name, "pparamet.p00".
    void kirjoita(const QString& kansio, bool päivä = true) const;
};

// The packed form of a date (two-digit year × 416 + month × 32 + day − 32768).
int16_t Pakattu(const QDate& pvm);

}  // namespace zelvo::test
