/*
 * Reads one key of an option list as a switch, given as a word or number.
 */
#include "designer/lomakeoptiot.h"

#include "core/luvut_perusmuoto.h"
#include "core/optiolista.h"

namespace zelvo {

bool LomakeoptioPäällä(const QString& avain, const QString& optiot)
{
    const QString arvo = OptioArvo(avain, optiot).trimmed();
    if (arvo.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 ||
        arvo.compare(QLatin1String("tosi"), Qt::CaseInsensitive) == 0)
        return true;
    // A nonzero number means on, so "1" and "-1" both do.
    return LukuAlusta(arvo) != 0;
}

}  // namespace zelvo
