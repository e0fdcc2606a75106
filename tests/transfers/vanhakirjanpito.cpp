/*
 * Builds the old bookkeeping files byte by byte from a VanhaKirjanpito's switches and record
 * lists, so that tests can give the readers known contents. Byte places are counted from 1, and a
 * record starts as zero bytes of its full length, with the fields then written over it. The length
 * functions and the record writers follow the same switches, and paramet() stores those lengths,
 * so a field added in one place has to be added in the others. kirjoita() puts the results into a
 * folder.
 */
#include "vanhakirjanpito.h"

#include <QFile>

#include <cstring>

namespace zelvo::test {

namespace {

void tavu(QByteArray& b, int paikka, uint8_t arvo)
{
    b[paikka - 1] = char(arvo);
}

void luku16(QByteArray& b, int paikka, int16_t arvo)
{
    // Going through uint16_t keeps the shift on an unsigned value. The low byte goes first, so
    // 1910 (0x0776) becomes 76 07.
    const auto u = uint16_t(arvo);
    b[paikka - 1] = char(u & 0xFF);
    b[paikka] = char(u >> 8);
}

void liukuluku(QByteArray& b, int paikka, double arvo)
{
    uint64_t bitit = 0;
    std::memcpy(&bitit, &arvo, sizeof(bitit));
    for (int i = 0; i < 8; ++i)
        b[paikka - 1 + i] = char((bitit >> (8 * i)) & 0xFF);
}

void teksti(QByteArray& b, int paikka, int pituus, const QByteArray& arvo)
{
    // Cut and padded to exactly pituus bytes, so the replacement doesn't move the fields after it:
    // "AB" in four bytes becomes AB and two spaces.
    QByteArray täytetty = arvo.left(pituus);
    täytetty.append(QByteArray(pituus - täytetty.size(), ' '));
    b.replace(paikka - 1, pituus, täytetty);
}

void tallenna(const QString& polku, const QByteArray& sisältö)
{
    QFile tiedosto(polku);
    if (tiedosto.open(QIODevice::WriteOnly))
        tiedosto.write(sisältö);
}

}  // namespace

int16_t Pakattu(const QDate& pvm)
{
    // Month and day reach at most 12 * 32 + 31 = 415, so the 416 values of one year stay apart
    // from the next. 2007-03-15 gives 2912 + 96 + 15 - 32768 = -29745; the century is lost.
    return int16_t((pvm.year() % 100) * 416 + pvm.month() * 32 + pvm.day() - 32768);
}

VanhaKirjanpito::VanhaKirjanpito() = default;

int VanhaKirjanpito::saldoja() const
{
    // The defaults give 1 + 13 = 14 balances; the previous year's 13 come last.
    return 1 + (lisäsaldo ? 1 : 0) + kustannuspaikkoja + (edellinenVuosi ? 13 : 0);
}

int VanhaKirjanpito::tiliTietueenPituus() const
{
    // With the defaults 20 + 91 + 8 * 14 = 223 bytes.
    return nimenPituus + 91 + 8 * saldoja() + (huomautukset ? 162 : 0);
}

int VanhaKirjanpito::vientiTietueenPituus() const
{
    return 15 + selitteenPituus + (kustannuspaikkoja > 0 ? 1 : 0) + (tositelajit ? 1 : 0) + 11 * reskontralohkoja
        + 12 * laskentakohdelohkoja + (määrät ? 8 : 0);
}

QByteArray VanhaKirjanpito::paramet() const
{
    QByteArray p(1024, '\0');
    teksti(p, 1, 40, yritysnimi);
    luku16(p, 41, Pakattu(alku));
    luku16(p, 43, Pakattu(loppu));
    luku16(p, 47, viimeinenTositenro);
    luku16(p, 53, int16_t(tilit.size()));
    tavu(p, 82, euroina ? 1 : 0);
    for (int i = 0; i < 9; ++i)
        luku16(p, 129 + 2 * i, avaintilit[i]);
    tavu(p, 147, kustannuspaikkoja);
    tavu(p, 152, lisäsaldo ? 1 : 0);
    tavu(p, 153, lvv ? 1 : 0);
    tavu(p, 154, tilikartanTyyppi);
    tavu(p, 155, nimenPituus);
    tavu(p, 156, selitteenPituus);
    luku16(p, 159, int16_t(tiliTietueenPituus()));
    luku16(p, 161, int16_t(vientiTietueenPituus()));
    luku16(p, 163, int16_t(saldoja()));
    tavu(p, 166, edellinenVuosi ? 1 : 0);
    tavu(p, 183, huomautukset ? 1 : 0);
    tavu(p, 204, reskontralohkoja);
    luku16(p, 211, voitonPaikka);
    tavu(p, 213, laskentakohdelohkoja);
    tavu(p, 218, määrät ? 1 : 0);
    tavu(p, 769, tositelajit ? 1 : 0);
    return p;
}

QByteArray VanhaKirjanpito::tilitTiedosto() const
{
    QByteArray kaikki;
    const int n = nimenPituus;
    for (const VanhaTiliKirjoitus& t : tilit) {
        QByteArray r(tiliTietueenPituus(), '\0');
        teksti(r, 1, n, t.nimi);
        luku16(r, n + 1, t.tilinro);
        tavu(r, n + 3, uint8_t(t.tyyppi));
        tavu(r, n + 6, t.alvKoodi);
        luku16(r, n + 7, t.alvProsenttiSadasosina);
        // The first pair goes to n + 10 and n + 12, the next five bytes further on; pairs after
        // the fifth are dropped.
        for (int k = 0; k < t.automaattiviennit.size() && k < 5; ++k) {
            luku16(r, n + 9 + 5 * k + 1, t.automaattiviennit[k].first);
            luku16(r, n + 9 + 5 * k + 3, t.automaattiviennit[k].second);
        }
        teksti(r, n + 69, 4, t.hakukoodi);
        luku16(r, n + 73, t.liput);
        liukuluku(r, n + 92, t.vuosisaldo);
        // Only the first of the 13 previous-year balances is filled; it follows the current, extra
        // and cost centre ones.
        if (edellinenVuosi)
            liukuluku(r, n + 92 + 8 * (1 + (lisäsaldo ? 1 : 0) + kustannuspaikkoja), t.edellinenVuosi);
        if (huomautukset) {
            const int h = n + 92 + 8 * saldoja();
            tavu(r, h, t.debetValinta);
            teksti(r, h + 1, 80, t.debetTeksti);
            tavu(r, h + 81, t.kreditValinta);
            teksti(r, h + 82, 80, t.kreditTeksti);
        }
        kaikki += r;
    }
    return kaikki;
}

QByteArray VanhaKirjanpito::päiväTiedosto() const
{
    QByteArray kaikki;
    const int d = selitteenPituus;
    for (const VanhaVientiKirjoitus& v : viennit) {
        QByteArray r(vientiTietueenPituus(), '\0');
        luku16(r, 1, v.tilinro);
        liukuluku(r, 3, v.summa);
        luku16(r, 11, v.pvm.isValid() ? Pakattu(v.pvm) : 0);
        luku16(r, 14, v.tositenumero);
        teksti(r, 16, d, v.selitys);
        // From here on a running place, moved only by the fields switched on, in the order
        // vientiTietueenPituus() counts them.
        int paikka = 16 + d;
        if (kustannuspaikkoja > 0)
            tavu(r, paikka++, v.kustannuspaikka);
        if (tositelajit)
            tavu(r, paikka++, v.tositelaji);
        // The number goes one byte into the first 11-byte block; further blocks stay zero.
        if (reskontralohkoja > 0)
            luku16(r, paikka + 1, v.asiakasnumero);
        paikka += 11 * reskontralohkoja;
        if (laskentakohdelohkoja > 0)
            teksti(r, paikka, 4, v.laskentakohde);
        paikka += 12 * laskentakohdelohkoja;
        if (määrät)
            liukuluku(r, paikka, v.määrä);
        kaikki += r;
    }
    return kaikki;
}

void VanhaKirjanpito::kirjoita(const QString& kansio, bool päivä) const
{
    tallenna(kansio + QStringLiteral("/Paramet.kp"), paramet());
    tallenna(kansio + QStringLiteral("/Tilit.kp"), tilitTiedosto());
    if (päivä)
        tallenna(kansio + QStringLiteral("/Paiva.kp"), päiväTiedosto());
    QByteArray p00(1024, '\0');
    p00[29] = '5';
    teksti(p00, 777, 40, yritysnimi);
    tallenna(kansio + QStringLiteral("/pparamet.p00"), p00);
}

}  // namespace zelvo::test
