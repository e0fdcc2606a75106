/*
 * Turns a definition text into the bytes of its file line by line, and stops at the first line
 * that would not survive being read back.
 */
#include "lists/toimitettavat.h"

#include "core/tekstit_merkit.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <QStringList>

namespace zelvo {

bool ListamääritysToimitettavaksi(const QString& teksti, QByteArray& tavut, QString& virhe)
{
    tavut.clear();
    QStringList rivit = teksti.split(QLatin1Char('\n'));
    // A text ending in a line feed splits into one extra empty part; dropping it keeps "a\n" as
    // one line.
    if (!rivit.isEmpty() && rivit.back().isEmpty())
        rivit.removeLast();
    for (qsizetype n = 0; n < rivit.size(); ++n) {
        QString rivi = rivit[n];
        if (rivi.endsWith(QLatin1Char('\r')))
            rivi.chop(1);
        QStringEncoder koodaus("windows-1252");
        const QByteArray koodattu = koodaus.encode(rivi);
        const bool palautuu = !koodaus.hasError() && QStringDecoder("windows-1252").decode(koodattu) == rivi;
        if (!palautuu || MerkitDosAnsiksi(rivi) != rivi) {
            // The bytes of the earlier lines are still in tavut at this point, so the caller must
            // go by the return value.
            virhe = QStringLiteral("line %1: a character that a definition file cannot hold: %2").arg(n + 1).arg(rivi);
            return false;
        }
        tavut += koodattu + "\r\n";
    }
    return true;
}

}  // namespace zelvo
