/*
 * Turns a formula into text. A quoted constant is answered at once; otherwise the SQL queries are
 * replaced by their values first, and what remains goes either through the expression steps
 * (comparison bracketed, groups reduced, flat rest computed) or to the reading of a single
 * operand. Each evaluation has its own Laskenta, which carries the format and the error mark
 * between the steps, while the nesting counter is shared because evaluations can start inside one
 * another.
 */
#include "database/kaava.h"

#include "core/luvut.h"
#include "core/optiolista.h"
#include "core/tekstit.h"
#include "database/kaava_laskenta.h"

namespace zelvo {

namespace {

using namespace kaava;

// A formula reached again through its own variables is cut off at this depth.
constexpr int SuurinSisäkkäisyys = 20;
int sisäkkäisyys = 0;

// Tied to scope, so that each way out of an evaluation gives its level back.
struct SisäkkäisyysLaskuri {
    SisäkkäisyysLaskuri() { ++sisäkkäisyys; }
    ~SisäkkäisyysLaskuri() { --sisäkkäisyys; }
};

bool onEtAsemerkkiSulkeidenUlkopuolella(const QString& kaava)
{
    // The part before the first outer "&" is shorter than the formula just when there is such a
    // mark.
    QString lähde = kaava;
    return PalautaAlkuosaSulkeidenUlkopuolelta(lähde, QStringLiteral("&"), QString()).size() != kaava.size();
}

// Empty, or opening with a quote mark, and no "&" outside quotes and parentheses.
bool onTekstivakio(const QString& kaava)
{
    const QString t = MrkVälilyönnitPois(kaava);
    return (t.isEmpty() || OnLainausmerkki(t[0])) && !onEtAsemerkkiSulkeidenUlkopuolella(kaava);
}

QString tekstivakionArvo(const QString& kaava)
{
    // Spaces after the closing quote go before the quote itself, so those inside it survive:
    // "Summa: " in quotes keeps its last space. A missing closing quote is accepted.
    QString arvo = MrkVälilyönnitPois(kaava).mid(1);
    while (arvo.endsWith(u' '))
        arvo.chop(1);
    if (arvo.endsWith(u'"'))
        arvo.chop(1);
    return arvo;
}

bool onLauseke(const QString& kaava)
{
    if (kaava.contains(u'&') || kaava.contains(u';'))
        return true;
    // Tested before the operators, because field{ARVO=section:key} holds a "=" and is still one
    // operand.
    if (kaava.contains(u'"') || kaava.contains(QStringLiteral("{arvo="), Qt::CaseInsensitive))
        return false;
    for (QChar c : QStringLiteral("+*/(=<>")) {
        if (kaava.contains(c))
            return true;
    }
    // The search starts at the second character, since a leading minus is a sign: "-5" is an
    // operand, "5-3" an expression.
    return MrkVälilyönnitPois(kaava).indexOf(u'-', 1) > 0;
}

QString viimeistelty(QString arvo)
{
    arvo = MrkVälilyönnitPois(arvo);
    while (arvo.endsWith(u','))
        arvo.chop(1);
    return arvo;
}

QString yksiOperandiLaske(Laskenta& laskenta, const QString& kaava)
{
    laskenta.yksiOperandi = true;
    QString arvo = OperandinArvo(laskenta, kaava);
    // Read after the operand, not before: a currency field may just have replaced "MK" by
    // SummaMuoto. An "MK" still here means no mask.
    const QString muoto = laskenta.muoto.compare(QStringLiteral("MK"), Qt::CaseInsensitive) == 0 ? QString()
                                                                                                  : laskenta.muoto;
    if (!muoto.isEmpty() && !laskenta.virhemerkki)
        arvo = MaskillaMuotoiltu(arvo, muoto);
    return viimeistelty(arvo);
}

QString lausekeLaske(Laskenta& laskenta, const QString& kaava)
{
    QString lauseke = VertailuSulkeisiin(kaava);
    if (!RyhmätLaske(laskenta, lauseke))
        return QString();
    const TasainenArvo tulos = TasainenLaske(laskenta, lauseke);
    if (tulos.tekstina)
        return tulos.teksti;
    // In an expression both amount forms give the basic number form, with no mask applied.
    QString muoto = laskenta.muoto;
    if (muoto.compare(QStringLiteral("MK"), Qt::CaseInsensitive) == 0
        || muoto.compare(QStringLiteral("EURO"), Qt::CaseInsensitive) == 0)
        muoto.clear();
    const QString arvo = !muoto.isEmpty() && !laskenta.virhemerkki ? MaskillaMuotoiltu(tulos.luku, muoto)
                                                                   : LukuPerusmuoto(tulos.luku);
    return viimeistelty(arvo);
}

}  // namespace

QString KaavaLaske(const QString& kaava, const QString& muoto)
{
    if (onTekstivakio(kaava))
        return tekstivakionArvo(kaava);
    // With 20 evaluations already open the next one gives an empty text; constants were answered
    // above and do not count.
    if (sisäkkäisyys >= SuurinSisäkkäisyys)
        return QString();
    const SisäkkäisyysLaskuri laskuri;

    const QString kyselyitta = KyselytKorvaa(kaava);
    Laskenta laskenta;
    laskenta.muoto = muoto;
    return onLauseke(kyselyitta) ? lausekeLaske(laskenta, kyselyitta) : yksiOperandiLaske(laskenta, kyselyitta);
}

void OptioKaavatKäyttöön()
{
    OptioKaavaLaske = &KaavaLaske;
}

}  // namespace zelvo
