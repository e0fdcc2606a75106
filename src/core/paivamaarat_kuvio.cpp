/*
 * Writes a date and time by a pattern in which runs of the letters d, m, y, h, n and s stand for
 * parts of the value. A single pass takes one run, quoted piece or other character at a time, and
 * the run's length chooses between number, padded number and name. A date alone goes through the
 * same pass as midnight. The one thing remembered between runs is whether an hour came before,
 * because "m" can mean month or minute. Names come from fixed Finnish tables.
 */
#include "core/paivamaarat_kuvio.h"

#include <array>

namespace zelvo {

namespace {

// Monday comes first, so Qt's weekday 1…7 minus one is the index. The texts are UTF-8 bytes and
// have to be read with fromUtf8 for "ä" to come out right.
const std::array<const char*, 7> ViikonpäivätPitkät = {
    "maanantai", "tiistai", "keskiviikko", "torstai", "perjantai", "lauantai", "sunnuntai"};
const std::array<const char*, 7> ViikonpäivätLyhyet = {"ma", "ti", "ke", "to", "pe", "la", "su"};
const std::array<const char*, 12> KuukaudetPitkät = {
    "tammikuu", "helmikuu", "maaliskuu", "huhtikuu", "toukokuu", "kesäkuu",
    "heinäkuu", "elokuu", "syyskuu", "lokakuu", "marraskuu", "joulukuu"};
const std::array<const char*, 12> KuukaudetLyhyet = {
    "tammi", "helmi", "maalis", "huhti", "touko", "kesä", "heinä", "elo", "syys", "loka", "marras", "joulu"};

QString kaksinumeroinen(int luku)
{
    return QString::number(luku).rightJustified(2, u'0');
}

// Length of the run of one letter from alku, in any case, so "Dd" counts as 2. alku must lie
// inside the pattern; the result is then at least 1, which keeps the main loop moving.
qsizetype toistoja(const QString& kuvio, qsizetype alku)
{
    const QChar kirjain = kuvio[alku].toLower();
    qsizetype loppu = alku;
    while (loppu < kuvio.size() && kuvio[loppu].toLower() == kirjain)
        ++loppu;
    return loppu - alku;
}

}  // namespace

QString ViikonpäivänNimi(int viikonpäivä, bool lyhyt)
{
    // Also catches an invalid date, whose dayOfWeek is 0.
    if (viikonpäivä < 1 || viikonpäivä > 7)
        return QString();
    return QString::fromUtf8(lyhyt ? ViikonpäivätLyhyet[viikonpäivä - 1] : ViikonpäivätPitkät[viikonpäivä - 1]);
}

QString PvmKuviolla(const QDate& pvm, const QString& kuvio)
{
    // A day's own midnight, in no time zone: the pattern reads only the date and the clock.
    return PvmKuviolla(pvm.startOfDay(Qt::UTC), kuvio);
}

QString PvmKuviolla(const QDateTime& aika, const QString& kuvio)
{
    const QDate pvm = aika.date();
    const QTime kello = aika.time();
    QString tulos;
    bool tuntiEdellä = false;  // "m" right after an hour means minutes
    for (qsizetype i = 0; i < kuvio.size();) {
        const QChar c = kuvio[i];
        const QChar pieni = c.toLower();
        if (c == u'"') {
            // Quoted text is copied without its quotes, and an unclosed quote runs to the end of
            // the pattern. The flag is not touched on this path, so an "m" after an hour and a
            // quoted text still means minutes.
            const qsizetype loppu = kuvio.indexOf(u'"', i + 1);
            const qsizetype pituus = (loppu < 0 ? kuvio.size() : loppu) - i - 1;
            tulos += kuvio.mid(i + 1, pituus);
            i = loppu < 0 ? kuvio.size() : loppu + 1;
            continue;
        }
        const qsizetype n = (pieni == u'd' || pieni == u'm' || pieni == u'y' || pieni == u'h'
                             || pieni == u'n' || pieni == u's')
                                ? toistoja(kuvio, i) : 1;
        if (pieni == u'd') {
            if (n == 1) tulos += QString::number(pvm.day());
            else if (n == 2) tulos += kaksinumeroinen(pvm.day());
            else tulos += ViikonpäivänNimi(pvm.dayOfWeek(), n == 3);
        } else if (pieni == u'm' && tuntiEdellä && n <= 2) {
            // In "hh:mm dd.mm" the first "mm" is minutes and the second the month, as the day in
            // between has cleared the flag. Three or more letters are a month name even after an
            // hour.
            tulos += n == 1 ? QString::number(kello.minute()) : kaksinumeroinen(kello.minute());
        } else if (pieni == u'm') {
            if (n == 1) tulos += QString::number(pvm.month());
            else if (n == 2) tulos += kaksinumeroinen(pvm.month());
            else if (pvm.isValid())
                tulos += QString::fromUtf8(n == 3 ? KuukaudetLyhyet[pvm.month() - 1] : KuukaudetPitkät[pvm.month() - 1]);
        } else if (pieni == u'y' && n >= 3) {
            // Three letters already give the full year; a single "y" matches no year branch and is
            // copied as it stands.
            tulos += QString::number(pvm.year()).rightJustified(4, u'0');
        } else if (pieni == u'y' && n == 2) {
            tulos += kaksinumeroinen(pvm.year() % 100);
        } else if (pieni == u'h') {
            tulos += n == 1 ? QString::number(kello.hour()) : kaksinumeroinen(kello.hour());
        } else if (pieni == u'n') {
            tulos += n == 1 ? QString::number(kello.minute()) : kaksinumeroinen(kello.minute());
        } else if (pieni == u's') {
            tulos += n == 1 ? QString::number(kello.second()) : kaksinumeroinen(kello.second());
        } else if (c == u'/') {
            tulos += u'.';
        } else {
            tulos += kuvio.mid(i, n);
        }
        // Separators and "n" leave the flag alone, which is what lets the "m" in "h:m" see the
        // hour before the colon.
        if (pieni == u'h')
            tuntiEdellä = true;
        else if (pieni == u'd' || pieni == u'm' || pieni == u'y' || pieni == u's')
            tuntiEdellä = false;
        i += n;
    }
    return tulos;
}

}  // namespace zelvo
