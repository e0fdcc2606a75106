// The fixed-width mask formatter of amount columns and the routines that read a typed number and
// write it back by the mask.

#include "core/lukuasetukset.h"
#include "core/luvut.h"
#include "core/luvut_desimaali.h"
#include "core/valitysmuuttujat.h"

#include <algorithm>
#include <cmath>

namespace zelvo {

namespace {

const QString OletusMaski = QStringLiteral("###########.##");
constexpr int SuurinDesimaalimäärä = 15;
constexpr double SuurinMuotoiltava = 1e15;

// The whole part in five groups of 10^12, 10^9, 10^6, 10^3 and 1, from the first that is not 0:
// the first as a number with its leading blank, the rest as three digits; a blank before every
// group when the mask asks for one.
QString kokonaisosaRyhmiin(const QString& numerot, bool ryhmätErilleen)
{
    const QString kaikki = numerot.isEmpty() ? QStringLiteral("0") : numerot;
    // Everything from 10^12 up goes into the first group, so 10^15 with its 16 digits starts with
    // a group of four; 1234567 starts with one digit and goes on in threes.
    const qsizetype ensimmäisenPituus = kaikki.size() > 12 ? kaikki.size() - 12
                                        : (kaikki.size() - 1) % 3 + 1;
    QString tulos = ryhmätErilleen ? QStringLiteral("  ") : QStringLiteral(" ");
    tulos += kaikki.left(ensimmäisenPituus);
    for (qsizetype i = ensimmäisenPituus; i < kaikki.size(); i += 3) {
        if (ryhmätErilleen)
            tulos += u' ';
        tulos += kaikki.mid(i, 3);
    }
    return tulos;
}

// t is right-aligned in the mask's length plus the sign column.
void merkitseNegatiivinen(QString& t, int pituus)
{
    const qsizetype merkkisarake = pituus;  // position L + 1
    // Without a blank in front there is no room on the left, so the sign goes into the last
    // column. Past this test t[0] is blank, which keeps ensimmäinen at 1 or more and the index
    // ensimmäinen - 1 valid.
    if (t[0] != u' ' || MiinusMerkintä == 0) {
        t[merkkisarake] = u'-';
        return;
    }
    qsizetype ensimmäinen = 0;
    while (ensimmäinen < t.size() && t[ensimmäinen] == u' ')
        ++ensimmäinen;
    switch (MiinusMerkintä) {
    case 1: t[ensimmäinen - 1] = u'-'; break;
    case 2: t[0] = u'-'; break;
    case 3: t[ensimmäinen - 1] = u'('; t[merkkisarake] = u')'; break;
    case 4: t[0] = u'('; t[merkkisarake] = u')'; break;
    default: break;
    }
}

// Only the mask's length and the place of its first point count; its other characters are not
// looked at. The digits come from the absolute value and the sign is added last.
QString muotoileMaskilla(double arvo, const QString& maski)
{
    const int pituus = static_cast<int>(maski.size());
    const qsizetype piste = maski.indexOf(u'.');
    const int desimaaleja = piste < 0 ? 0 : std::min(SuurinDesimaalimäärä, static_cast<int>(pituus - piste - 1));
    // Room for the whole part with its leading blanks: 14 + 1 - 2 = 13 for the default mask.
    const int leveys = pituus + 1 - desimaaleja;

    const double suuruus = std::fabs(arvo);
    // The negated comparison catches NaN as well.
    if (!(suuruus <= SuurinMuotoiltava)) {
        VirheTeksti = QStringLiteral("Liian suuri numero") + LukuPerusmuoto(suuruus);
        HuomautusNäytäKoukulla();
        return QString(pituus + 1, u'!');
    }
    const Desimaaliluku luku = Desimaaliluku::doublesta(suuruus).pyöristetty(
        desimaaleja, Desimaaliluku::Puolikas::PoispäinNollasta);

    const bool ryhmätErilleen = (pituus - desimaaleja > 5 && desimaaleja > 0) || (pituus > 8 && desimaaleja == 0);
    QString t = kokonaisosaRyhmiin(luku.kokonaisosa(), ryhmätErilleen);
    // The blanks are given up first: by the default mask 1234567890 takes 15 characters grouped
    // but 10 without blanks. A whole part that is still too wide is shown as "!".
    if (t.size() > leveys)
        t.remove(u' ');
    if (t.size() > leveys)
        return QString(pituus - 1, u' ') + QStringLiteral("! ");

    if (t.startsWith(u' '))
        t.remove(0, 1);
    if (desimaaleja > 0)
        t += DesimaaliErotin + luku.desimaalit(desimaaleja);
    // Goes from the right, since a thousands mark that is not one character long then shifts only
    // places already dealt with. A blank at 0 is padding and stays.
    for (qsizetype i = t.size() - 1; i >= 1; --i) {
        if (t[i] == u' ')
            t.replace(i, 1, TuhatErotin);
    }
    if (t.size() > pituus) {
        // Wider than the mask: no sign column to write into, so the sign goes behind the text.
        if (arvo < 0)
            t += u'-';
        return t;
    }
    t = (QString(pituus, u' ') + t + u' ').right(pituus + 1);
    if (arvo < 0)
        merkitseNegatiivinen(t, pituus);
    return t;
}

}  // namespace

void LukuMuotoile(double arvo)
{
    KysymysTeksti = muotoileMaskilla(arvo, LukuMuoto.isEmpty() ? OletusMaski : LukuMuoto);
    LukuMuoto.clear();
}

void LukuTekstiMuotoile()
{
    const QString maski = LukuMuoto;
    const int16_t miinusmerkintä = MiinusMerkintä;
    // Mark 1 puts the minus directly before the digits where there is room. This setting and the
    // mask, which LukuMuotoile empties, are put back at the end.
    MiinusMerkintä = 1;

    QString s = KysymysOletus;
    // A minus behind the first character is moved to the front, because LukuAlusta takes a sign
    // only there: 123- becomes -123.
    const qsizetype miinus = s.indexOf(u'-', 1);
    if (miinus > 0) {
        s.remove(miinus, 1);
        s.prepend(u'-');
    }
    const qsizetype erotin = s.indexOf(DesimaaliErotin);
    if (erotin >= 0)
        s.replace(erotin, DesimaaliErotin.size(), QStringLiteral("."));
    ApuLuku = LukuAlusta(s);
    if (ApuLuku > 0 && s.contains(u'-'))
        ApuLuku = -ApuLuku;

    LukuMuotoile(ApuLuku);
    for (QChar c : TuhatErotin)
        KysymysTeksti.remove(c);
    KysymysTeksti.remove(u' ');

    LukuMuoto = maski;
    MiinusMerkintä = miinusmerkintä;
}

void LukuMuotoilePisteellä()
{
    KysymysOletus = LukuPerusmuoto(ApuLuku);
    // LukuTekstiMuotoile would take the exponent's minus for the sign and turn 1E-05 into -1E05;
    // the amount form has no exponent.
    if (KysymysOletus.contains(u'E')) {
        if (const auto raha = Currency::fromDouble(ApuLuku))
            KysymysOletus = LukuPerusmuoto(*raha);
    }
    const qsizetype piste = KysymysOletus.indexOf(u'.');
    if (piste >= 0)
        KysymysOletus.replace(piste, 1, DesimaaliErotin);
    LukuTekstiMuotoile();
    const qsizetype erotin = KysymysTeksti.indexOf(DesimaaliErotin);
    if (erotin >= 0)
        KysymysTeksti.replace(erotin, DesimaaliErotin.size(), QStringLiteral("."));
    // LukuTekstiMuotoile has put the mask back, so it is emptied here.
    LukuMuoto.clear();
}

QString SummaTekstiksiMuodolla(double arvo, const QString& maski)
{
    LukuMuoto = maski;
    LukuMuotoile(arvo);
    return KysymysTeksti;
}

// RahaMuoto serves here as a mask of 15 characters with two decimals; its comma only adds to the
// width.
QString SummaTekstiksi(double arvo)
{
    return SummaTekstiksiMuodolla(arvo, RahaMuoto);
}

QString SummaTekstiPerusmuotoon(const QString& teksti)
{
    LukuMuoto.remove(u',');
    QString s = teksti;
    s.remove(u' ');
    s.remove(QChar(0xA0));
    // Thousands marks must go before the decimal separator is replaced: with "." as the mark and
    // "," as the separator, 4.321,50 would otherwise become 4.321.50 and read as 4.321.
    for (QChar c : TuhatErotin)
        s.remove(c);
    const bool negatiivinen = s.contains(u'-');
    s.remove(u'-');
    if (DesimaaliErotin != QStringLiteral(".")) {
        const qsizetype erotin = s.indexOf(DesimaaliErotin);
        if (erotin >= 0)
            s.replace(erotin, DesimaaliErotin.size(), QStringLiteral("."));
    }
    ApuLuku = LukuAlusta(s);
    if (ApuLuku > 0 && negatiivinen)
        ApuLuku = -ApuLuku;

    QString tulos = LukuKuviolla(ApuLuku, LukuMuoto.isEmpty() ? QStringLiteral("#############0.00") : LukuMuoto);
    tulos.remove(u' ');
    tulos.remove(QChar(0xA0));
    // Zeros are cut only when there is a comma, or 100 would become 1; 4321,50 becomes 4321,5 and
    // 7,00 becomes 7.
    if (tulos.contains(u',')) {
        while (tulos.endsWith(u'0'))
            tulos.chop(1);
        if (tulos.endsWith(u','))
            tulos.chop(1);
        if (tulos.isEmpty())
            tulos = QStringLiteral("0");
    }
    LukuMuoto.clear();
    return tulos;
}

}  // namespace zelvo
