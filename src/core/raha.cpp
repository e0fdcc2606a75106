/*
 * Turns stored values and typed amounts into exact Currency values. A stored value that holds no
 * amount falls back to zero, whereas typed text gives either an amount or a message for the user.
 * Typed text loses its blanks and sign, is split at its last separator, has its digit groups
 * checked and is then rebuilt as plain text for Currency::fromText. Text for editing goes through
 * the same reading, so both accept the same forms.
 */
#include "core/raha.h"

#include "core/lukuasetukset.h"

#include <QStringList>
#include <algorithm>

namespace zelvo {

Currency RahaArvo(const QVariant& arvo)
{
    // The type is tested before any conversion, so that a Currency keeps its exact value and a
    // text is read by Currency::fromText, not by way of a double.
    if (arvo.metaType() == QMetaType::fromType<Currency>())
        return arvo.value<Currency>();
    if (arvo.isNull())
        return Currency();
    if (arvo.metaType() == QMetaType::fromType<QString>())
        return Currency::fromText(arvo.toString().trimmed()).value_or(Currency());
    bool luku = false;
    const double arvoLukuna = arvo.toDouble(&luku);
    return luku ? Currency::fromDouble(arvoLukuna).value_or(Currency()) : Currency();
}

Currency RahaArvo(const std::optional<QVariant>& arvo)
{
    return arvo ? RahaArvo(*arvo) : Currency();
}

double MarkatEuroiksi(double markat, double kurssi)
{
    // The call below takes a Currency and so picks the other overload, not this function again.
    const std::optional<Currency> raha = Currency::fromDouble(markat);
    return raha ? MarkatEuroiksi(*raha, kurssi).toDouble() : 0.0;
}

double EurotMarkoiksi(double eurot, double kurssi)
{
    const std::optional<Currency> raha = Currency::fromDouble(eurot);
    return raha ? EurotMarkoiksi(*raha, kurssi).toDouble() : 0.0;
}

namespace {

bool Numeroita(QStringView osa)
{
    for (QChar c : osa)
        if (!c.isDigit())
            return false;
    return !osa.isEmpty();
}

// The whole part with its thousands separator `erotin` (none when null): a first group of one to
// three digits and then groups of exactly three.
bool KokonaisosaKelpaa(const QString& osa, QChar erotin)
{
    if (erotin.isNull())
        return Numeroita(osa);
    // A separator at either end, or two in a row, gives an empty group, which Numeroita refuses.
    const QStringList ryhmät = osa.split(erotin);
    for (qsizetype i = 0; i < ryhmät.size(); ++i) {
        const qsizetype pituus = ryhmät[i].size();
        if (!Numeroita(ryhmät[i]) || pituus > 3 || (i > 0 && pituus != 3))
            return false;
    }
    return true;
}

}  // namespace

Summasyöte SummaSyötteestä(const QString& teksti)
{
    QString s = teksti;
    s.remove(u' ');
    s.remove(QChar(0xA0));
    // "." and "," stay in even when they are the set thousands separator, because their role is
    // decided below from where they stand.
    for (QChar c : TuhatErotin)
        if (c != u'.' && c != u',')
            s.remove(c);
    // One sign is taken, in front or as a minus behind ("12-" is -12). A second one stays in the
    // text and fails the digit check.
    bool negatiivinen = false;
    if (s.startsWith(u'-') || s.startsWith(u'+')) {
        negatiivinen = s.front() == u'-';
        s.remove(0, 1);
    } else if (s.endsWith(u'-')) {
        negatiivinen = true;
        s.chop(1);
    }
    if (s.isEmpty())
        return {Currency(), {}};
    const qsizetype viimeinen = std::max(s.lastIndexOf(u'.'), s.lastIndexOf(u','));
    const QChar viimeinenErotin = viimeinen >= 0 ? s[viimeinen] : QChar();
    const QChar toinen = viimeinenErotin == u'.' ? QChar(u',') : QChar(u'.');
    QString kokonaiset = s;
    QString desimaalit;
    QChar tuhaterotin;
    if (viimeinen >= 0) {
        // In "1.234,56" the last separator is "," and "." occurs too, so the parts become "1.234"
        // and "56" with "." as the thousands separator.
        const bool molemmat = s.contains(toinen);
        if (molemmat || s.count(viimeinenErotin) == 1) {
            // The last separator is the decimal point; the other kind separates thousands.
            kokonaiset = s.left(viimeinen);
            desimaalit = s.mid(viimeinen + 1);
            tuhaterotin = molemmat ? toinen : QChar();
        } else {
            tuhaterotin = viimeinenErotin;  // "1.234.567": thousands only
        }
    }
    // Lets ",50" through without a whole part. A lone "," has no decimals either and is refused.
    const bool pelkätDesimaalit = kokonaiset.isEmpty() && tuhaterotin.isNull() && !desimaalit.isEmpty();
    if ((!pelkätDesimaalit && !KokonaisosaKelpaa(kokonaiset, tuhaterotin)) || (!desimaalit.isEmpty() && !Numeroita(desimaalit)))
        return {std::nullopt, QStringLiteral("Summa ") + teksti.trimmed()
                                  + QStringLiteral(" ei ole luku ==> kirjoita summa muodossa 1234,56")};
    // "10.000" or "2,500": three digits behind the only separator may as well be a group of
    // thousands as decimals, so the amount is refused as "1.234" is, never read as a small one.
    const bool ehkäTuhansia = tuhaterotin.isNull() && desimaalit.size() == 3 && !kokonaiset.isEmpty()
                              && kokonaiset.size() <= 3 && kokonaiset.front() != u'0';
    // Trailing zeros do not count as decimals: "12,3400" passes as 12,34. An amount that may mean
    // thousands keeps its zeros, so "10.000" still has three decimals and is refused below.
    while (!ehkäTuhansia && desimaalit.endsWith(u'0'))
        desimaalit.chop(1);
    if (desimaalit.size() > 2)
        return {std::nullopt, QStringLiteral("Summassa ") + teksti.trimmed()
                                  + QStringLiteral(" on enemmän kuin kaksi desimaalia ==> kirjoita summa senttien tarkkuudella")};
    kokonaiset.remove(tuhaterotin);
    const std::optional<Currency> summa =
        Currency::fromText((negatiivinen ? QStringLiteral("-") : QString()) + (kokonaiset.isEmpty() ? QStringLiteral("0") : kokonaiset) + u'.' + desimaalit);
    // The form has been checked by now, so a failure here is reported as an amount out of range.
    if (!summa)
        return {std::nullopt, QStringLiteral("Summa ") + teksti.trimmed() + QStringLiteral(" on liian suuri")};
    return {summa, {}};
}

QString SummaMuokattavaksi(const QString& teksti)
{
    const Summasyöte syöte = SummaSyötteestä(teksti);
    if (!syöte.summa)
        return teksti;
    return syöte.summa->toText().replace(u'.', DesimaaliErotin);
}

}  // namespace zelvo
