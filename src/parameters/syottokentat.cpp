/*
 * Describes the seventy input fields of the parameters dialog: for each its tab, caption, kind,
 * length and key filter flags. Small builders make one description per kind of field, and Kentät
 * lists the results in index order. The list is built once and shared by Syöttökentät, from which
 * KentänKuvaus picks by position. An entry's own number must therefore equal its place in the
 * list. OnTilikenttä repeats the numbers of the account fields and has to be kept in step with the
 * list by hand.
 */
#include "parameters/syottokentat.h"

#include <algorithm>

namespace zelvo {

namespace {

using L = Syöttölaji;

// The base of the other text builders, which set one flag on its result. Captions are decoded as
// UTF-8 because they contain letters such as ä and ö.
Syöttökenttäkuvaus Teksti(int i, int sivu, const char* otsikko, int pituus)
{
    return {i, sivu, QString::fromUtf8(otsikko), L::Teksti, pituus};
}
// A multi-line field still has the kind Teksti; only monirivinen tells it from a one-line field,
// so a test of laji alone does not separate them.
Syöttökenttäkuvaus Pitkä(int i, int sivu, const char* otsikko, int pituus)
{
    Syöttökenttäkuvaus k = Teksti(i, sivu, otsikko, pituus);
    k.monirivinen = true;
    return k;
}
// A bank account field takes the longest IBAN, 34 characters, also as written in groups of four.
constexpr int PankkitilinPituus = 34 + 8;

// Bank accounts use this builder with the length 42: 34 characters in groups of four make eight
// full groups and one of two, with eight spaces between them.
Syöttökenttäkuvaus Isot(int i, int sivu, const char* otsikko, int pituus)
{
    Syöttökenttäkuvaus k = Teksti(i, sivu, otsikko, pituus);
    k.isotKirjaimet = true;
    return k;
}
// The kind stays Teksti and only a length applies, with no greatest value as in Luku. That suits
// codes such as the 20-digit field 69, which is longer than a double can hold exactly.
Syöttökenttäkuvaus Numerot(int i, int sivu, const char* otsikko, int pituus)
{
    Syöttökenttäkuvaus k = Teksti(i, sivu, otsikko, pituus);
    k.numerot = true;
    return k;
}
Syöttökenttäkuvaus Tiedosto(int i, int sivu, const char* otsikko)
{
    Syöttökenttäkuvaus k = Teksti(i, sivu, otsikko, 60);
    k.tiedostonimi = true;
    return k;
}
// Every date field gets the same length, and the limits minimi and maksimi stay at zero.
Syöttökenttäkuvaus Pvm(int i, int sivu, const char* otsikko)
{
    return {i, sivu, QString::fromUtf8(otsikko), L::Pvm, 6};
}
// The members are filled by position: the four false values are isotKirjaimet, numerot,
// tiedostonimi and monirivinen, and the 0 is minimi. A new member placed before maksimi in the
// struct would shift them. Length and greatest value belong together: 99999999 goes with 8 digits
// and 999 with 3, so change both at once.
Syöttökenttäkuvaus Luku(int i, int sivu, const char* otsikko, double maksimi, int pituus)
{
    return {i, sivu, QString::fromUtf8(otsikko), L::Luku, pituus, false, false, false, false, 0, maksimi};
}
// The length keeps its default 0, so pituus says nothing about how long an account number may be.
Syöttökenttäkuvaus Tili(int i, int sivu, const char* otsikko)
{
    return {i, sivu, QString::fromUtf8(otsikko), L::Tili};
}

// The order is by index and not by tab: field 10 is on tab 1, 11 on tab 4 and 13 on tab 3. To move
// a field to another tab change its second number only; moving the line would break the lookup by
// position. A new field goes at the end with the next free number.
std::vector<Syöttökenttäkuvaus> Kentät()
{
    std::vector<Syöttökenttäkuvaus> k{
        Teksti(0, 1, "Yrityksen nimi:", 50),
        Teksti(1, 1, "Katuosoite:", 30),
        Teksti(2, 1, "Pnro:", 20),
        Teksti(3, 1, "Puhelinnumero:", 20),
        Teksti(4, 1, "Faxi:", 20),
        Teksti(5, 1, "Yhteyshenkilö:", 40),
        Teksti(6, 1, "Yhteyshenkilön puh:", 20),
        Pvm(7, 1, "Tilikauden avauspvm:"),
        Pvm(8, 1, "Tilikauden päättymispvm:"),
        Teksti(9, 1, "Y-tunnus:", 20),
        Pitkä(10, 1, "Huomautustekstiä:", 5000),
        Luku(11, 4, "Suurin tositenumero:", 99999999, 8),
        Luku(12, 4, "Viimeinen tositenumero:", 99999999, 8),
        Luku(13, 3, "Tositenumeroon hyväksytään myös desimaaliarvot:", 999, 3),
        Tili(14, 5, "Viimeinen VASTAAVAA-tili"),
        Tili(15, 5, "Viimeinen VASTATTAVAA-tili"),
        Tili(16, 5, "Viimeinen LIIKEVAIHTO-tili"),
        Tili(17, 5, "Viimeinen LIIKEVOITTO-tili"),
        Tili(18, 5, "Viim. VOITTO ennen satunnaisia eriä"),
        Tili(19, 5, "Viim. VOITTO ennen tilinpäätössiirtoja ja veroja"),
        Tili(20, 5, "Voiton paikka taseessa"),
        Tili(21, 2, "Alv-velkatili (Maksettava alv):"),
        Tili(22, 2, "Alv-pyöristys -tili:"),
        Pitkä(23, 5, "Verolomakkeen 60 lisätietoa:", 1000),
        {24, 3, QStringLiteral("Ed.vuosien tietojen taulu:"), L::EiNäppäilyä},
        Isot(25, 2, "Alv-automaattikirjauksen tositelaji:", 4),
        Teksti(26, 4, "Ostoreskontran hakemisto:", 100),
        Pvm(27, 4, "Suurin kirjattu päivämäärä:"),
        Tili(28, 5, "Voittovarat tili (ed. tilikauden voittovarat)"),
        Teksti(29, 6, "Kielen nimitys:", 30),
        Teksti(30, 1, "Kaupparekisterinro:", 10),
        Pvm(31, 4, "Seuraavan tilikauden avauspvm:"),
        Pvm(32, 4, "Seuraavan tilikauden päättymispvm:"),
        Pitkä(33, 6, "Tekstien käännökset:", 9999),
        Numerot(34, 1, "Kuntanumero:", 3),
        Tiedosto(35, 5, "Tyvi-aineiston tiedosto:"),
        Teksti(36, 4, "Laskutusohjelman hakemisto:", 100),
        Teksti(37, 2, "Alv (kausiveroilmoituksen) Tyvi-tiedoston nimi:", 100),
        Tiedosto(38, 7, "Kansilehden tiedosto:"),
        Tiedosto(39, 7, "Hallituksen toimintakertomuksen tiedosto:"),
        Teksti(40, 2, "Varmuuskopiointimääritys:", 50),
        Teksti(41, 2, "Varmuuskopioinnin palautus:", 50),
        Pvm(42, 3, "Edellisen tilikauden avauspvm:"),
        Pvm(43, 3, "Edellisen tilikauden päättymispvm:"),
        Tiedosto(44, 7, "Tilinpäätöksen liitetiedot:"),
        Tiedosto(45, 7, "Tilinpäätöksen allekirjoitusten määritystiedosto:"),
        Teksti(46, 7, "Hallituksen allekirjoitusteksti (paikka+pvm)", 100),
        Pitkä(47, 7, "Toimitusjohtaja ja hallituksen jäsenet (1 rivi/hlö, välissä pystyviiva: nimi | titteli)", 2000),
        Pitkä(48, 7, "Tilintarkastajien merkintä:", 2000),
        Pitkä(49, 7, "Tilintarkastajat (nimi | titteli)", 2000),
        Teksti(50, 7, "Tilintarkastajien allekirjoitusteksti (paikka+pvm)", 100),
        Tiedosto(51, 7, "Luettelo kirjanpitokirjoista"),
        Tiedosto(52, 7, "Tilintarkastuskertomus"),
        Tili(53, 2, "Alv-saaminen käsitellään automaattisesti tilillä:"),
        Teksti(54, 8, "601 Ennakonpidätyksen alaiset palkat ja muut suoritukset", 50),
        Teksti(55, 8, "602 Toimitettu ennakonpidätys", 50),
        Teksti(56, 8, "603 Ennakonpidätyksestä vähennettävä matalapalkkatuki", 50),
        Teksti(57, 8, "604 Maksettava ennakonpidätys", 50),
        Teksti(58, 8, "605 Lähdeveron alaiset palkat ja muut suoritukset", 50),
        Teksti(59, 8, "606 Lähdevero palkoista yms.", 50),
        Teksti(60, 8, "607 Lähdeverosta vähennettävä matalapalkkatuki", 50),
        Teksti(61, 8, "608 Maksettava lähdevero", 50),
        Teksti(62, 8, "609 Sosiaaliturvamaksun alaiset palkat", 50),
        Teksti(63, 8, "610 Maksettava työnantajan sosiaaliturvamaksu", 50),
        Teksti(64, 8, "Kausiveroilmoituksen allekirjoittaja:", 50),
        Teksti(65, 8, "Puhelin:", 20),
        Isot(66, 8, "Maksajan(oman yrityksen) pankkitilin nro:", PankkitilinPituus),
        Teksti(67, 8, "Maksun saajan nimi (verottaja):", 40),
        Isot(68, 8, "Saajan pankkitili (verottaja):", PankkitilinPituus),
        Numerot(69, 8, "Viitenro:", 20),
    };
    return k;
}

}  // namespace

// The list is made on the first call and lives until the program ends, so references to it and to
// its entries stay valid.
const std::vector<Syöttökenttäkuvaus>& Syöttökentät()
{
    static const std::vector<Syöttökenttäkuvaus> kentät = Kentät();
    return kentät;
}

// Looks up by position without comparing the entry's indeksi. An index outside the list, such as
// 70 or -1, makes at() throw std::out_of_range.
const Syöttökenttäkuvaus& KentänKuvaus(int indeksi)
{
    return Syöttökentät().at(indeksi);
}

// These are the numbers built with Tili above: 14 to 22, 28 and 53. A new account field must be
// added here as well. An unknown index gives false and does not throw.
bool OnTilikenttä(int indeksi)
{
    return (indeksi >= 14 && indeksi <= 22) || indeksi == 28 || indeksi == 53;
}

}  // namespace zelvo
