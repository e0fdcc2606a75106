/*
 * Turns the text of a form description into key lines for a handler and script modules for the
 * module table. KuvausLue drives the work: it cleans each line with KuvausriviSiivoa, gathers
 * module lines itself and passes the rest through KuvausriviJaa to the handler. The handler runs
 * during the reading, whereas the modules are handed over together after the last line. Misplaced
 * module marks give a message and the reading goes on.
 */
#include "browse/omat/kuvaustiedosto.h"

#include "browse/omat/ohjelmointikieli.h"
#include "core/kuvausrivit.h"
#include "core/polut.h"
#include "core/tiedostot.h"
#include "core/tekstit_merkit.h"
#include "core/viestit.h"
#include "database/kaava.h"

#include <QStringList>

namespace zelvo {

namespace {

bool alkaa(const QString& rivi, const QString& sana)
{
    return rivi.left(sana.size()).compare(sana, Qt::CaseInsensitive) == 0;
}

}  // namespace

QString KuvaustiedostoLue(const QString& tiedosto)
{
    return tiedosto.isEmpty() ? QString() : FileLueMerkkijonoksi(PolkuLevyllä(tiedosto));
}

QString KuvausriviSiivoa(const QString& raaka)
{
    return KommenttiPois(MerkitDosAnsiksi(raaka).trimmed());
}

Kuvausrivi KuvausriviJaa(const QString& rivi, Kuvausarvo tapa)
{
    // Just the first "=" separates, so "a=b=c" gives the key "a" and "b=c" as the value to
    // evaluate.
    const qsizetype yhtä = rivi.indexOf(u'=');
    if (yhtä < 0)
        return {rivi.trimmed().toLower(), QString()};
    QString arvo = rivi.mid(yhtä + 1);
    if (tapa == Kuvausarvo::Trimmattuna)
        arvo = arvo.trimmed();
    const std::optional<QString> kirjaimellinen = LainattuArvo(arvo);
    return {rivi.left(yhtä).trimmed().toLower(), kirjaimellinen ? *kirjaimellinen : KaavaLaske(arvo, QString())};
}

void KuvausLue(const QString& teksti, const QString& kuvaustiedosto, Kuvausarvo tapa,
               const std::function<void(const Kuvausrivi&)>& avainrivi)
{
    QString etuliite;
    QString moduli;
    bool modulissa = false;
    QStringList modulit;
    for (const QString& raaka : teksti.split(QStringLiteral("\r\n"))) {
        const QString rivi = KuvausriviSiivoa(raaka);
        // Matched with exact letter case, unlike the module lines. The line is not used up here:
        // outside a module it also reaches the handler as the key "formi".
        if (rivi.startsWith(QStringLiteral("Formi=")))
            etuliite = KaavaLaske(rivi.mid(6), QString());
        // Must be tested before the plain "moduli" below, which an end line would match too.
        if (alkaa(rivi, QStringLiteral("moduli loppu"))) {
            if (modulissa) {
                modulit.append(moduli);
                moduli.clear();
                modulissa = false;
            } else {
                ViestiStop(QStringLiteral("Modulin loppumerkki ilman modulin määritystä"));
            }
        } else if (alkaa(rivi, QStringLiteral("moduli"))) {
            if (modulissa) {
                ViestiStop(QStringLiteral("Moduli ei voi sisältää toista modulia"));
            } else {
                modulissa = true;
                // The first line of a module is its prefixed name: after the prefix "Oma", "moduli
                // Laske" starts the text "OmaLaske" and a carriage return.
                moduli = etuliite + rivi.mid(6).trimmed() + u'\r';
            }
        } else if (modulissa && !rivi.isEmpty()) {
            moduli += rivi + u'\r';
        } else if (!rivi.isEmpty()) {
            avainrivi(KuvausriviJaa(rivi, tapa));
        }
    }
    // A module still open at the end is dropped.
    OhjelmaModulitKorvaa(kuvaustiedosto, modulit);
}

}  // namespace zelvo
