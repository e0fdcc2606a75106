/*
 * Reads a definition file into rows of a lower-case key and a value worked out by KaavaLaske,
 * dropping comments and lines without a key.
 */
#include "reports/tulrajausmaaritys.h"

#include "core/luvut_perusmuoto.h"
#include "core/tekstit_jako.h"
#include "core/tekstit_merkit.h"
#include "core/tiedostot.h"
#include "database/kaava.h"

namespace zelvo {

namespace {

// The line up to the first apostrophe that stands outside double quotes.
QString ilmanKommenttia(const QString& rivi)
{
    // An apostrophe inside quotes is text: from a="x'y" 'note the part a="x'y" remains.
    bool lainauksessa = false;
    for (qsizetype i = 0; i < rivi.size(); ++i) {
        if (rivi[i] == u'"')
            lainauksessa = !lainauksessa;
        else if (rivi[i] == u'\'' && !lainauksessa)
            return rivi.left(i);
    }
    return rivi;
}

}  // namespace

QList<TulRajausMääritysrivi> TulRajausMäärityksetLue(const QString& tiedosto)
{
    QList<TulRajausMääritysrivi> rivit;
    QString lähde = FileLueMerkkijonoksi(tiedosto);
    while (!lähde.isEmpty()) {
        QString rivi;
        SeuraavaRivi(rivi, lähde);
        rivi = ilmanKommenttia(MerkitDosAnsiksi(rivi));
        const qsizetype erotin = rivi.indexOf(u'=');
        // A line without "=" is a key with an empty value.
        const QString avain = (erotin < 0 ? rivi : rivi.left(erotin)).trimmed().toLower();
        if (avain.isEmpty())
            continue;
        const QString arvo = erotin < 0 ? QString() : rivi.mid(erotin + 1);
        TulRajausMääritysrivi määritys{avain, KaavaLaske(arvo, QString())};
        // A value opening with a quote stays text and gets no number; a blank before the quote
        // already makes it count as unquoted.
        if (!arvo.startsWith(u'"'))
            määritys.luku = LukuAlusta(KaavaLaske(määritys.teksti, QString()));
        rivit.append(määritys);
    }
    return rivit;
}

}  // namespace zelvo
