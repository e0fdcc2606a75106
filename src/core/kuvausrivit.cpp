#include "core/kuvausrivit.h"

namespace zelvo {

QString KommenttiPois(const QString& rivi)
{
    bool lainauksessa = false;
    for (qsizetype i = 0; i < rivi.size(); ++i) {
        if (rivi.at(i) == u'"')
            lainauksessa = !lainauksessa;
        else if (rivi.at(i) == u'\'' && !lainauksessa)
            return rivi.left(i);
    }
    return rivi;
}

std::optional<QString> LainattuArvo(const QString& arvo)
{
    if (!arvo.startsWith(u'"'))
        return std::nullopt;
    QString kirjaimellinen = arvo.mid(1).trimmed();
    while (kirjaimellinen.endsWith(u'"'))
        kirjaimellinen.chop(1);
    return kirjaimellinen;
}

}  // namespace zelvo
