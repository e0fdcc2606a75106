/*
 * Turns text and variants into numbers and numbers back into text. The readers swap the first
 * decimal separator for a point and pass the text to LukuAlusta, returning a number without
 * signalling bad input. The writers build on LukuPerusmuoto or on LukuKuviolla with a pattern, and
 * an export job switches money to an ungrouped one. ArvoMuotoile alone reports input it cannot
 * handle.
 */
#include "core/luvut.h"

#include "core/lukuasetukset.h"
#include "core/luvut_desimaali.h"
#include "core/paivamaarat_kuvio.h"
#include "core/tekstit_arvot.h"
#include "core/tekstit_merkit.h"
#include "core/valitysmuuttujat.h"
#include "core/viestit.h"
#include "platform/numeric/CheckedConversion.h"

#include <QDateTime>
#include <algorithm>
#include <cmath>

namespace zelvo {

namespace {

constexpr int OletusDesimaalit = 2;

// Replaces one occurrence at most. The isEmpty test matters because indexOf finds an empty string
// at 0, which would put millä in front of the text.
void korvaaEnsimmäinen(QString& teksti, const QString& mikä, const QString& millä)
{
    const qsizetype paikka = teksti.indexOf(mikä);
    if (paikka >= 0 && !mikä.isEmpty())
        teksti.replace(paikka, mikä.size(), millä);
}

bool onLukutyyppi(const QVariant& arvo)
{
    switch (arvo.typeId()) {
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Short: case QMetaType::UShort: case QMetaType::Char: case QMetaType::SChar:
    case QMetaType::UChar: case QMetaType::Long: case QMetaType::ULong:
    case QMetaType::Double: case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

// Money is written without grouping while a print job writes a spreadsheet, HTML or RTF file.
bool tulostusViePerusmuodossa()
{
    return TulostusKohde == 3 || TulostusAuki[0] == 1;
}

}  // namespace

// With a hook set, VirheTeksti and VirheLippu are left to it; without one the text is converted in
// place and shown, and the flag is raised.
void HuomautusNäytäKoukulla()
{
    if (HuomautusKoukku) {
        HuomautusKoukku();
        return;
    }
    VirheTeksti = MerkitDosAnsiksi(VirheTeksti);
    ViestiSuoraan(VirheTeksti);
    VirheLippu = 1;
}

double LukuTekstistä(const QString& teksti)
{
    QString s = teksti;
    // Group separators go before the decimal separator is swapped: with "." as TuhatErotin,
    // "1.234,5" becomes "1234,5" and then "1234.5".
    for (QChar c : TuhatErotin)
        s.remove(c);
    s.remove(u' ');
    s.remove(QChar(0xA0));
    korvaaEnsimmäinen(s, DesimaaliErotin, QStringLiteral("."));
    const double luku = LukuAlusta(s);
    // A minus anywhere makes the result negative, so "12,50-" gives -12.5; fabs keeps a leading
    // minus from being undone.
    return s.contains(u'-') ? -std::fabs(luku) : luku;
}

// Changes the caller's text too ("3,5" becomes "3.5") and leaves the number in ApuLuku.
double LukuPilkkutekstistä(QString& teksti)
{
    korvaaEnsimmäinen(teksti, QStringLiteral(","), QStringLiteral("."));
    ApuLuku = LukuAlusta(teksti);
    return ApuLuku;
}

// Types 1 to 3 give 0, not the nearest limit, when the size exceeds theirs: 300 as type 1 becomes
// 0, while -200 passes. Type 4 yields -1 or 0 and tests for "true" itself, since that word carries
// no number.
double LukuTyypille(const QVariant& arvo, int16_t tyyppi)
{
    QString teksti = VarTekstiksi(arvo);
    korvaaEnsimmäinen(teksti, QStringLiteral(","), QStringLiteral("."));
    const double luku = LukuAlusta(teksti);
    switch (tyyppi) {
    case 1: return std::fabs(luku) > 255 ? 0 : luku;
    case 2: return std::fabs(luku) > 32000 ? 0 : luku;
    case 3: return std::fabs(luku) > 2000000000 ? 0 : luku;
    case 4: return luku != 0 || teksti.trimmed().compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0 ? -1 : 0;
    default: return luku;
    }
}

QString LukuTekstinä(double arvo)
{
    return LukuPerusmuoto(arvo).trimmed();
}

QString LukuTekstinä(Currency arvo)
{
    return LukuPerusmuoto(arvo).trimmed();
}

QString LukuPisteellä(double arvo)
{
    const QString teksti = LukuPerusmuoto(arvo);
    return teksti.startsWith(u' ') ? teksti.mid(1) : teksti;
}

QString LukuTekstiksiPilkulla(double arvo)
{
    QString teksti = LukuPisteellä(arvo);
    korvaaEnsimmäinen(teksti, QStringLiteral("."), QStringLiteral(","));
    return teksti;
}

double Pyöristä(double arvo, const QVariant& desimaalit)
{
    if (!std::isfinite(arvo))
        return arvo;
    // Beyond a few hundred places every double is already whole or rounds to 0; the clamp keeps a
    // huge argument from overflowing.
    constexpr int RajaDesimaalit = 400;
    // A value that is no number type, even numeric text, means two places. Fractions are floored,
    // so 1.9 means one place. Halves go upwards: with 0 places 2.5 gives 3 and -2.5 gives -2.
    const double annettu = onLukutyyppi(desimaalit) ? desimaalit.toDouble() : std::nan("");
    const int n = std::isnan(annettu) ? OletusDesimaalit
                                      : clampedTo<int>(std::floor(annettu), -RajaDesimaalit, RajaDesimaalit);
    return Desimaaliluku::doublesta(arvo).pyöristetty(n, Desimaaliluku::Puolikas::KohtiPositiivista).arvo();
}

QString RahaTekstiksi(double arvo)
{
    if (tulostusViePerusmuodossa())
        return RahaTekstiksiPerus(arvo);
    return LukuKuviolla(arvo, RahaMuoto).trimmed();
}

QString RahaTekstiksiPerus(double arvo)
{
    return LukuKuviolla(arvo, QStringLiteral("#########0.00")).trimmed();
}

namespace {

// A choice of one character is a code; anything else is itself the pattern. "2" shows thousands
// and "3" millions: 1234567 with "2" goes to the pattern as 1234.567.
QString tarkkuudella(double arvo, const QString& valinta)
{
    if (valinta.size() != 1)
        return LukuKuviolla(arvo, valinta).trimmed();
    switch (valinta[0].unicode()) {
    case u'0': return LukuKuviolla(arvo, RahaMuoto).trimmed();
    case u'1': return LukuKuviolla(arvo, QStringLiteral("###########0")).trimmed();
    case u'2': return LukuKuviolla(arvo / 1000, QStringLiteral("########0")).trimmed();
    case u'3': return LukuKuviolla(arvo / 1000000, QStringLiteral("#######0")).trimmed();
    default: return LukuKuviolla(arvo, QString()).trimmed();
    }
}

}  // namespace

QString SummaTekstiksiTarkkuudella(double arvo, const QVariant& tarkkuus)
{
    QString teksti = tarkkuudella(arvo, tarkkuus.toString());
    // A small minus amount that rounds to nothing is a zero, not a minus zero.
    const bool nolla = std::none_of(teksti.cbegin(), teksti.cend(), [](QChar c) { return c.isDigit() && c != u'0'; });
    if (nolla && teksti.startsWith(u'-'))
        teksti.remove(0, 1);
    return teksti;
}

QString SummaEtumerkillä(double arvo)
{
    if (arvo == 0)
        return QStringLiteral("0.00+");
    // The blanks of the pattern stand between the digit groups.
    QString teksti = LukuKuviolla(std::fabs(arvo), QStringLiteral("## #### ### ###.00")).trimmed();
    // The point has to become a comma before the blanks become points, or both would end as
    // commas: 1234567.5 goes from "1 234 567.50" to "1.234.567,50+".
    teksti.replace(u'.', u',');
    teksti.replace(u' ', u'.');
    return teksti + (arvo < 0 ? u'-' : u'+');
}

// Returns 0 with the text in tulos, or -1 with tulos untouched.
int16_t ArvoMuotoile(QString& tulos, const QVariant& arvo, QString kuvio)
{
    // The grids' named format "Currency" is the money format: digit groups and two decimals.
    if (kuvio.compare(QLatin1StringView("Currency"), Qt::CaseInsensitive) == 0)
        kuvio = RahaMuoto;
    if (tulostusViePerusmuodossa() && kuvio.contains(u'#'))
        kuvio.remove(u',');
    switch (arvo.typeId()) {
    case QMetaType::QDate:
        tulos = PvmKuviolla(arvo.toDate().startOfDay(), kuvio);
        return 0;
    case QMetaType::QDateTime:
        tulos = PvmKuviolla(arvo.toDateTime(), kuvio);
        return 0;
    case QMetaType::Bool:
        tulos = LukuKuviolla(arvo.toBool() ? -1 : 0, kuvio);
        return 0;
    default:
        break;
    }
    double luku;
    if (arvo.metaType() == QMetaType::fromType<Currency>()) {
        luku = arvo.value<Currency>().toDouble();
    } else if (onLukutyyppi(arvo)) {
        luku = arvo.toDouble();
    } else if (arvo.typeId() == QMetaType::QString) {
        // The whole text must be a number here, so "12 kg" is refused with -1.
        QString teksti = arvo.toString().trimmed();
        korvaaEnsimmäinen(teksti, DesimaaliErotin, QStringLiteral("."));
        bool luettu = false;
        luku = teksti.toDouble(&luettu);
        if (!luettu)
            return -1;
    } else {
        return -1;
    }
    if (!std::isfinite(luku))
        return -1;
    tulos = LukuKuviolla(luku, kuvio);
    return 0;
}

}  // namespace zelvo
