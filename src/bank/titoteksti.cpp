/*
 * Prepares a statement file's text for reading: the bytes are decoded, the first record is
 * checked, the characters are converted and the text is cut at statement headers. Positions carry
 * the meaning throughout, so the first record is judged by fixed character places, and it is
 * refused at the first check that fails.
 */
#include "bank/titoteksti.h"

#include "bank/titokentat.h"
#include "core/tekstit_merkit.h"
#include "core/tiedostot.h"

#include <QStringDecoder>

namespace zelvo {

namespace {


// The place counts from 1, as in the messages; a text that ends before it gives "puuttuu" instead
// of a read past the end.
QString merkkikoodi(const QString& teksti, qsizetype paikka)
{
    if (paikka > teksti.size())
        return QStringLiteral("puuttuu");
    return QString::number(teksti.at(paikka - 1).unicode());
}

}  // namespace

QString TitoTiedostoTekstiksi(const QByteArray& tavut)
{
    // UTF-8 is tried first because Windows-1252 would also accept its bytes and show wrong
    // letters.
    const std::optional<QString> utf8 = Utf8Tekstinä(tavut);
    QString teksti = utf8 ? *utf8 : MerkitDosAnsiksi(QStringDecoder("windows-1252").decode(tavut));
    if (!teksti.isEmpty() && !teksti.endsWith(TitoRivinvaihto))
        teksti += TitoRivinvaihto;
    return teksti;
}

TitoAlkutarkastus TitoAlkutietueTarkasta(const QString& teksti)
{
    if (!teksti.startsWith(u'T'))
        return {QStringLiteral("Tiedoston aineistotunnus (ensimmäinen merkki) ei ole 'T'"), false};
    if (teksti.mid(1, 2) != QStringLiteral("00"))
        return {QStringLiteral("Tiedoston Tietuetunnus (merkit 2 ja 3) eivät ole '00'"), false};
    if (TitoKokonaisluku(teksti, 4, 3) != 322)
        return {QStringLiteral("Tiedoston Tietueen pituus ei ole 322 tavua"), false};
    // Index 322 is the 323rd character, right after a record of 322.
    if (teksti.mid(322, 2) != TitoRivinvaihto)
        return {QStringLiteral("Tiedoston Tietueen jälkeen (paikoissa 323 ja 324) ei ole tietueen "
                               "päättymismerkkejä (chr(13)+chr(10))")
                    + TitoRivinvaihto + QStringLiteral("Merkit ovat 323=") + merkkikoodi(teksti, 323)
                    + QStringLiteral(" ja 324=") + merkkikoodi(teksti, 324)
                    + QStringLiteral(". Koko tiedoston pituus on") + TitoLukuVälilyönnillä(teksti.size())
                    + QStringLiteral(" mrk."),
                true};
    return {};
}

QString TitoMuotovirheViesti(const QString& tiedostonimi, const QString& virhe)
{
    QString viesti = QStringLiteral("Luettava tiedosto '") + tiedostonimi
                     + QStringLiteral("' ei ole TITO-muodossa:") + TitoRivinvaihto + virhe;
    return viesti.replace(u'\'', u'"');
}

QString TitoTekstiMuunna(const QString& teksti)
{
    return Merkit7bitAnsiksi(teksti).replace(u';', u':');
}

// With the line break found at 322, the statement ends at 323, CR included, and the next begins at
// 324; the LF between belongs to neither.
TitoTiliotteenRaja TitoTiliotteenRajaa(QStringView teksti, qsizetype alku)
{
    const qsizetype raja = teksti.indexOf(u"\r\nT00", alku);
    if (raja < 0)
        return {teksti.size(), teksti.size()};
    return {raja + 1, raja + 2};
}

}  // namespace zelvo
