/*
 * Turns the information part of a record into message lines and, for some types, into a value kept
 * apart: a count, a reference or an account. The type code picks one branch, and the branches
 * mostly use positions of the whole record, which the small helpers shift to the information that
 * starts at the record's 9th character. The caller's result is cleared first and its type and raw
 * text are filled even when the type is not known.
 */
#include "bank/titolisatieto.h"

#include "bank/titokentat.h"
#include "core/luvut.h"

namespace zelvo {

namespace {

constexpr qsizetype Rivinleveys = 35;
constexpr qsizetype LisäviitteenPituus = 20;

// Blanks are trimmed from each piece after the cut, so the 35-character columns are not shifted. A
// blank piece between two filled ones stays as an empty line.
QStringList riveinä(QStringView tieto)
{
    QStringList rivit = TitoLisätiedonPalat(tieto);
    for (QString& rivi : rivit)
        rivi = rivi.trimmed();
    return rivit;
}

// `paikka` counts from the start of the record: 9 becomes 1, the first character of `tieto`.
// Positions below 9 do not belong here.
QString kenttä(QStringView tieto, qsizetype paikka, qsizetype leveys)
{
    return TitoKenttä(tieto, paikka - 8, leveys);
}

// The number brings its own leading blank when it is not negative, so the labels before it end
// without one.
QString numerona(QStringView tieto, qsizetype paikka, qsizetype leveys)
{
    return TitoLukuVälilyönnillä(TitoKokonaisluku(tieto, paikka - 8, leveys));
}

// Only the characters 0 to 9 pass, not digits of other scripts, and an empty text is no number.
bool vainNumeroita(const QString& teksti)
{
    for (QChar c : teksti)
        if (c < u'0' || c > u'9')
            return false;
    return !teksti.isEmpty();
}

}  // namespace

// The test looks at everything from `i` on, not just at the next piece: 80 characters with text at
// the end give pieces of 35, 35 and 10, while a blank tail gives none.
QStringList TitoLisätiedonPalat(QStringView tieto)
{
    QStringList palat;
    for (qsizetype i = 0; i < tieto.size() && !tieto.mid(i).trimmed().isEmpty(); i += Rivinleveys)
        palat << tieto.mid(i, Rivinleveys).toString();
    return palat;
}

bool TitoLisätietoLue(const QString& tyyppi, QStringView tieto, TitoLisätieto& lisätieto)
{
    lisätieto = {};
    lisätieto.tyyppi = tyyppi;
    lisätieto.tieto = tieto.toString();
    QStringList& rivit = lisätieto.rivit;
    if (tyyppi == u"00" || tyyppi == u"07") {
        rivit = riveinä(tieto);
    } else if (tyyppi == u"01") {
        // The same digits are read twice: here by their place in `tieto` and without a leading
        // blank, to be put in brackets after the posting text, and below by their place in the
        // record for the message.
        lisätieto.kappalemäärä = QString::number(TitoKokonaisluku(tieto, 1, 8));
        rivit << QStringLiteral("Kappalemäärä") + numerona(tieto, 9, 8);
    } else if (tyyppi == u"02") {
        rivit << QStringLiteral("Asiakasnumero=") + numerona(tieto, 9, 10)
                     + QStringLiteral(", laskun numero=") + numerona(tieto, 20, 15)
                     + QStringLiteral(", laskun pvm=") + TitoPvmTekstiksi(kenttä(tieto, 36, 6));
    } else if (tyyppi == u"03") {
        rivit << QStringLiteral("Kortin numero= ") + kenttä(tieto, 9, 19)
                     + QStringLiteral(", kaupan arkistoviite= ") + kenttä(tieto, 29, 14).trimmed();
    } else if (tyyppi == u"04") {
        rivit << QStringLiteral("Korjattavan tapahtuman alkuperäinen arkistointitunnus= ")
                     + kenttä(tieto, 9, 18).trimmed();
    } else if (tyyppi == u"05") {
        // Shown only: the counter value and the rate are written, never summed.
        const Currency vastaarvo = TitoSumma(tieto, 1, 19).value_or(Currency());
        // The rate has seven decimals without a decimal sign: 00011234500 is 11234500 / 10,000,000
        // = 1.12345.
        const double kurssi = static_cast<double>(TitoKokonaisluku(tieto, 33 - 8, 11)) / 10'000'000.0;
        rivit << QStringLiteral("Vasta-arvo ") + SummaEtumerkillä(vastaarvo.toDouble())
                     + QStringLiteral(", valuutan ISO-koodi=") + kenttä(tieto, 29, 3)
                     + QStringLiteral(", valuuttakurssi ") + RahaTekstiksi(kurssi)
                     + QStringLiteral(", kurssiviite=") + kenttä(tieto, 44, 6).trimmed();
    } else if (tyyppi == u"06") {
        rivit << kenttä(tieto, 9, Rivinleveys).trimmed();
        const QString toinen = kenttä(tieto, 44, Rivinleveys).trimmed();
        if (!toinen.isEmpty())
            rivit << toinen;
        // The reference is looked for in both 35-character fields taken as one text of 70. It is
        // kept only when exactly 20 digits remain after trimming; an inner blank or any other text
        // leaves it empty, and the lines are shown either way.
        const QString koko = kenttä(tieto, 9, 2 * Rivinleveys).trimmed();
        if (koko.size() == LisäviitteenPituus && vainNumeroita(koko))
            lisätieto.lisäviite = koko;
    } else if (tyyppi == u"08") {
        rivit << QStringLiteral("Maksunaiheen tiedot: ") + kenttä(tieto, 9, Rivinleveys).trimmed();
    } else if (tyyppi == u"09") {
        rivit << kenttä(tieto, 9, Rivinleveys).trimmed();
    } else if (tyyppi == u"11" || tyyppi == u"81") {
        rivit << tieto.trimmed().toString();
    } else if (tyyppi == u"AN") {
        // Adds no message line; the account goes to the posting side of the transaction row.
        lisätieto.tili = kenttä(tieto, 9, 4).trimmed();
    } else {
        return false;
    }
    return true;
}

}  // namespace zelvo
