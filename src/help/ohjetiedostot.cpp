/*
 * Reads and writes numbered help texts in files of 10-byte records, where an index pointer leads
 * from a number to its text and pointer 0 means no text. The inner functions work on an open file
 * number and return an error number; the outer ones take a file index and leave the error in the
 * shared OhjetiedostoVirhe. OhjetiedostotAvaa has to run first: while a file's number is 0, its
 * reads give an empty text and its writes do nothing.
 */
#include "help/ohjetiedostot.h"

#include "core/huomautus.h"
#include "core/luvut_perusmuoto.h"
#include "core/odota.h"
#include "core/polut.h"
#include "core/tekstit_korvaus.h"
#include "core/tekstit_pakatut.h"
#include "core/tekstit_perus.h"
#include "core/tiedostot.h"
#include "core/tietuetiedostot.h"
#include "core/valitysmuuttujat.h"
#include "core/viestit.h"
#include "platform/rtf/Windows1252.h"

namespace zelvo {

namespace {

constexpr int TietueenTekstiosa = OhjetietueenPituus - 1;  // the first record of a text
constexpr int32_t EnsimmäinenTekstitietue = OhjeIndeksinLoppu;  // pointer k is record k + 410
constexpr int KertymäEnintään = 255;  // the record count is one byte

QString tyhjäTietue() { return QString(OhjetietueenPituus, QChar(0)); }

int lue(int16_t tiedostonumero, int32_t tietue, QString& puskuri)
{
    // A fresh buffer for each read, so nothing of an earlier record is left in it.
    puskuri = tyhjäTietue();
    return TietueLue(tiedostonumero, double(tietue), puskuri);
}

int kirjoita(int16_t tiedostonumero, int32_t tietue, const QString& puskuri)
{
    return TietueKirjoita(tiedostonumero, double(tietue), puskuri);
}

// The 16-bit value at byte position `tavu` (from 1) of a record.
int16_t luku(const QString& tietue, int tavu) { return CVI(tietue.mid(tavu - 1, 2)); }

void asetaLuku(QString& tietue, int tavu, int16_t arvo) { tietue.replace(tavu - 1, 2, MKI(arvo)); }

// Five pointers share a record: help number 7 is in record 11 + 6 / 5 = 12 at byte 2 * (6 % 5) + 1
// = 3, and number 2000 in record 410 at byte 9.
int32_t indeksitietue(int16_t numero) { return OhjeIndeksinAlku + (numero - 1) / 5; }
int indeksitavu(int16_t numero) { return 2 * ((numero - 1) % 5) + 1; }

// Numbers must pass this test before the index is touched: 2001 would land in record 411, the
// first record of the text area.
bool onOhjenumero(int16_t numero) { return numero >= 1 && numero <= OhjenumeroEnintään; }

// Record bytes (one character per byte) as text, and text as record bytes filled with spaces.
QString tekstiksi(const QString& tavut)
{
    QString teksti;
    teksti.reserve(tavut.size());
    for (QChar tavu : tavut)
        teksti += rtf::windows1252Char(static_cast<unsigned char>(tavu.unicode()));
    return teksti;
}

QString tavuiksi(const QString& teksti, int pituus)
{
    QString tavut = QString::fromLatin1(rtf::toWindows1252(teksti));
    // leftJustified fills up but does not cut, so callers pass at most one record's worth of text.
    return tavut.leftJustified(pituus, QLatin1Char(' '));
}

QString lopustaVälilyönnit(QString teksti)
{
    qsizetype loppu = teksti.size();
    while (loppu > 0 && teksti.at(loppu - 1) == QLatin1Char(' '))
        --loppu;
    teksti.truncate(loppu);
    return teksti;
}

// The pointer of a help number's text, 0 when it has none.
int osoitin(int16_t tiedostonumero, int16_t numero, int16_t& k)
{
    QString indeksi;
    const int virhe = lue(tiedostonumero, indeksitietue(numero), indeksi);
    // A failed read also gives 0, so the returned error has to be looked at before 0 is taken to
    // mean no text.
    k = virhe == 0 ? luku(indeksi, indeksitavu(numero)) : 0;
    return virhe;
}

// The record count of the text at pointer k (byte 1 of its first record).
int tietuemäärä(int16_t tiedostonumero, int16_t k, int16_t& määrä)
{
    QString ensimmäinen;
    const int virhe = lue(tiedostonumero, k + EnsimmäinenTekstitietue, ensimmäinen);
    määrä = virhe == 0 ? int16_t(ensimmäinen.at(0).unicode()) : 0;
    return virhe;
}

// The text in lines of 77 characters, the last one filled out; more than 20 lines cannot be read.
bool riveiksiTäytä(QString& teksti)
{
    // Rounds up to whole lines: 80 characters make 2 lines and are filled to 154; 1540 make
    // exactly 20, and 1541 would need 21 and are refused.
    const qsizetype rivejä = (teksti.size() + OhjerivinPituus - 1) / OhjerivinPituus;
    if (rivejä > OhjerivejäEnintään)
        return false;
    teksti = teksti.leftJustified(rivejä * OhjerivinPituus, QLatin1Char(' '));
    return true;
}

bool tiedostoKäytössä(int16_t tiedosto)
{
    return tiedosto >= 0 && tiedosto < OhjetiedostojenLkm;
}

}  // namespace

int OhjetiedostoTekstiLue(int16_t tiedostonumero, int16_t numero, QString& teksti)
{
    teksti.clear();
    if (!onOhjenumero(numero))
        return 0;
    int16_t k = 0;
    // One return for two cases: a file error, or 0 with the text still empty when the number has
    // no text.
    if (const int virhe = osoitin(tiedostonumero, numero, k); virhe != 0 || k == 0)
        return virhe;
    QString tietue;
    if (const int virhe = lue(tiedostonumero, k + EnsimmäinenTekstitietue, tietue); virhe != 0)
        return virhe;
    const int määrä = tietue.at(0).unicode();
    QString tavut = tietue.mid(1);
    // The count includes the first record, already read. A count of 3 at pointer k reads records k
    // + 410 to k + 412 and gives 9 + 10 + 10 = 29 characters, from which the filling blanks are
    // then removed.
    for (int r = 1; r < määrä; ++r) {
        if (const int virhe = lue(tiedostonumero, k + EnsimmäinenTekstitietue + r, tietue); virhe != 0)
            return virhe;
        tavut += tietue;
    }
    teksti = lopustaVälilyönnit(tekstiksi(tavut));
    return 0;
}

int OhjetiedostoSuurinNumero(int16_t tiedostonumero, int16_t& suurin)
{
    QString otsikko;
    const int virhe = lue(tiedostonumero, OhjeOtsikkotietue, otsikko);
    suurin = virhe == 0 ? luku(otsikko, 7) : 0;
    return virhe;
}

int OhjetiedostoTekstiKirjoita(int16_t tiedostonumero, int16_t numero, const QString& teksti)
{
    // The count byte takes one place, so n characters need n / 10 + 1 records: 29 fit in 3, 30
    // need 4. With 2550 characters the count would be 256, too much for its byte.
    if (!onOhjenumero(numero) || teksti.size() / OhjetietueenPituus + 1 > KertymäEnintään)
        return VirheVirheellinenTietue;
    QString otsikko;
    if (const int virhe = lue(tiedostonumero, OhjeOtsikkotietue, otsikko); virhe != 0)
        return virhe;
    // Calculated in 32 bits, so that a last pointer of 32767 gives 32768 and is refused below
    // instead of wrapping round. The highest usable pointer is 32357, as 32357 + 410 = 32767.
    const int32_t ensimmäinen = int32_t(luku(otsikko, 3)) + 1;
    const int16_t määrä = int16_t(teksti.size() / OhjetietueenPituus + 1);
    const int32_t viimeinen = ensimmäinen + määrä - 1;
    if (ensimmäinen < 1 || viimeinen + EnsimmäinenTekstitietue > OhjeViimeinenTietue)
        return VirheVirheellinenTietue;

    // The text records first: until the index points at them, the old text stays in force.
    QString loput = teksti;
    QString tietue = QChar(määrä) + tavuiksi(loput.left(TietueenTekstiosa), TietueenTekstiosa);
    loput.remove(0, TietueenTekstiosa);
    int32_t p = ensimmäinen;
    if (const int virhe = kirjoita(tiedostonumero, p + EnsimmäinenTekstitietue, tietue); virhe != 0)
        return virhe;
    while (!loput.isEmpty()) {
        ++p;
        tietue = tavuiksi(loput.left(OhjetietueenPituus), OhjetietueenPituus);
        loput.remove(0, OhjetietueenPituus);
        if (const int virhe = kirjoita(tiedostonumero, p + EnsimmäinenTekstitietue, tietue); virhe != 0)
            return virhe;
    }

    // The size of the old text is read while the index still points at it; after the index is
    // rewritten its pointer is gone.
    int16_t vanha = 0;
    if (const int virhe = osoitin(tiedostonumero, numero, vanha); virhe != 0)
        return virhe;
    int16_t vanhanMäärä = 0;
    if (vanha != 0) {
        if (const int virhe = tietuemäärä(tiedostonumero, vanha, vanhanMäärä); virhe != 0)
            return virhe;
    }
    // The whole index record is read and written back, because it also holds the pointers of four
    // other help numbers.
    QString indeksi;
    if (const int virhe = lue(tiedostonumero, indeksitietue(numero), indeksi); virhe != 0)
        return virhe;
    asetaLuku(indeksi, indeksitavu(numero), int16_t(ensimmäinen));
    if (const int virhe = kirjoita(tiedostonumero, indeksitietue(numero), indeksi); virhe != 0)
        return virhe;

    if (const int virhe = lue(tiedostonumero, OhjeOtsikkotietue, otsikko); virhe != 0)
        return virhe;
    // For example, when the last pointer is 100 and a 25-character text replaces one of 2 records,
    // the last pointer becomes 103 and the count of abandoned records grows by 2.
    asetaLuku(otsikko, 3, int16_t(viimeinen));
    asetaLuku(otsikko, 5, int16_t(luku(otsikko, 5) + vanhanMäärä));
    // Only ever raised, so rewriting a lower number keeps the highest one.
    if (luku(otsikko, 7) < numero)
        asetaLuku(otsikko, 7, numero);
    return kirjoita(tiedostonumero, OhjeOtsikkotietue, otsikko);
}

void OhjetiedostotAvaa()
{
    if (OhjetiedostotAvattu != 0)
        return;
    Odota();
    for (int i = 0; i < OhjetiedostojenLkm; ++i) {
        const QString& nimi = OhjeTiedostot[size_t(i)];
        // The file number stays 0, which the reading and writing functions take as switched off.
        if (nimi.isEmpty())
            continue;
        // Delivered files are taken from the program folder (the current folder) only.
        if (!OnkoFile(nimi, 1)) {
            OhjetiedostoPuuttuu[size_t(i)] = -1;
            VIESTI(QStringLiteral("Ohjetiedostoa '") + nimi + QStringLiteral("' ei löydy"));
            continue;
        }
        OhjetiedostoAvattu[size_t(i)] = -1;
        // Opened as it is: a help file made read-only stays so, and writing to it fails.
        int virhe = 0;
        OhjetiedostoNumero[size_t(i)] = TiedostoNumerolleAvaa(PolkuLevyllä(nimi), TilaBinääri, virhe);
    }
    // Set even when files were missing, so their messages come only once in a run.
    OhjetiedostotAvattu = -1;
}

namespace {

// A help text as OhjetekstiLue reads it; the notice of a missing help window text only when asked.
QString ohjetekstiLue(int16_t tiedosto, int16_t numero, bool puuttuvastaHuomautus)
{
    // Set before any early return, so the caller has to set it back to 0 whatever the result.
    OhjeNäytössä = 1;
    OhjetiedostoVirhe = 0;
    if (!tiedostoKäytössä(tiedosto) || OhjetiedostoPuuttuu[size_t(tiedosto)] != 0
        || OhjetiedostoNumero[size_t(tiedosto)] == 0)
        return {};
    const int16_t tiedostonumero = OhjetiedostoNumero[size_t(tiedosto)];
    if (numero == SuurinOhjenumeroPyyntö) {
        int16_t suurin = 0;
        OhjetiedostoVirhe = OhjetiedostoSuurinNumero(tiedostonumero, suurin);
        return OhjetiedostoVirhe == 0 ? LukuPerusmuoto(double(suurin)) : QString();
    }
    QString teksti;
    OhjetiedostoVirhe = OhjetiedostoTekstiLue(tiedostonumero, numero, teksti);
    if (OhjetiedostoVirhe != 0)
        return {};
    // No error and no text: the number is simply undefined, and the notice is given only for the
    // help window's file.
    if (teksti.isEmpty()) {
        if (puuttuvastaHuomautus && tiedosto == OhjeikkunanTiedosto) {
            VirheTeksti = QStringLiteral("Ohjetta ei ole määritelty");
            Huomautus();
        }
        return {};
    }
    if (!riveiksiTäytä(teksti)) {
        OhjetiedostoVirhe = VirheLiianPitkäOhjeteksti;
        return {};
    }
    // Replaced after the length check, as "euro" is two characters longer than "mk": a full-length
    // text is not refused for its longer words. The file keeps the stored wording.
    teksti = KorvaaKaikki(teksti, QStringLiteral("mk"), QStringLiteral("euro"));
    return KorvaaKaikki(teksti, QStringLiteral("penniin"), QStringLiteral("senttiin"));
}

}  // namespace

QString OhjetekstiLue(int16_t tiedosto, int16_t numero) { return ohjetekstiLue(tiedosto, numero, true); }

QString OhjetekstiLueIlmoituksetta(int16_t tiedosto, int16_t numero) { return ohjetekstiLue(tiedosto, numero, false); }

void OhjetekstiKirjoita(int16_t tiedosto, int16_t numero, const QString& teksti)
{
    OhjetiedostoVirhe = 0;
    if (!tiedostoKäytössä(tiedosto) || OhjetiedostoPuuttuu[size_t(tiedosto)] != 0
        || OhjetiedostoNumero[size_t(tiedosto)] == 0 || !onOhjenumero(numero))
        return;
    const QString tallennettava = MrkVälilyönnitPois(teksti);
    // Measured after the blanks are removed. The limit of 1540 characters is stricter than the
    // 2549 the record count allows, so that whatever is stored can also be read back.
    if (tallennettava.size() > OhjetekstiEnintään) {
        VIESTI(QStringLiteral("Ohjeteksti on liian pitkä: enintään ") + QString::number(OhjetekstiEnintään)
               + QStringLiteral(" merkkiä. Tekstiä ei tallennettu."));
        return;
    }
    OhjetiedostoVirhe = OhjetiedostoTekstiKirjoita(OhjetiedostoNumero[size_t(tiedosto)], numero, tallennettava);
    // Number and length have been checked above, so this error is reported as a full file. It is
    // then cleared because the user has been told; other errors stay in OhjetiedostoVirhe for the
    // caller.
    if (OhjetiedostoVirhe == VirheVirheellinenTietue) {
        VIESTI(QStringLiteral("Ohjetiedosto '") + OhjeTiedostot[size_t(tiedosto)]
               + QStringLiteral("' on täynnä. Tekstiä ei tallennettu."));
        OhjetiedostoVirhe = 0;
    }
}

}  // namespace zelvo
