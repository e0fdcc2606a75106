/*
 * Reads the mapping file into pairs and merges edited pairs back into it. Saving starts from the
 * pairs on disk, so those that the grid doesn't show survive. Each grid number is first brought to
 * its plain form, then the pair replaces or joins the others, and the whole sorted list is written
 * at once. A refused number returns before that write, leaving the file as it was.
 */
#include "accounts/siirtomaaritys.h"

#include "core/luvut.h"
#include "core/tiedostot.h"
#include "core/viestit.h"

#include <QFile>

#include <algorithm>
#include <optional>

namespace zelvo {

namespace {

// The plain number text of an account number ("0100" → "100"); nothing for an empty or zero
// number, an error text for one holding other characters than digits.
struct Numero {
    // Empty with kelvoton false means "skip this pair"; empty with kelvoton true means "refuse the
    // save".
    std::optional<QString> teksti;
    bool kelvoton = false;
};

Numero NumeroTekstinä(const QString& arvo)
{
    const QString numero = arvo.trimmed();
    if (numero.isEmpty())
        return {};
    if (!std::all_of(numero.begin(), numero.end(), [](QChar merkki) { return merkki.isDigit(); }))
        return {std::nullopt, true};
    // The round trip through a number drops leading zeros, so "000" becomes "0" and counts as no
    // number.
    const QString plain = LukuTekstinä(LukuTekstistä(numero));
    if (plain == QStringLiteral("0"))
        return {};
    return {plain, false};
}

}  // namespace

QList<Siirtopari> SiirtomääritysLue(const QString& tiedosto)
{
    QList<Siirtopari> parit;
    if (!QFile::exists(tiedosto))
        return parit;
    // Splitting at the line feed leaves a carriage return on each line of the file; the trimming
    // of the second part removes it.
    const QStringList rivit = FileLueMerkkijonoksi(tiedosto).split(QStringLiteral("\n"));
    for (const QString& rivi : rivit) {
        const qsizetype pilkku = rivi.indexOf(u',');
        if (pilkku < 0)
            continue;
        const Siirtopari pari{rivi.left(pilkku).trimmed(), rivi.mid(pilkku + 1).trimmed()};
        if (!pari.vanha.isEmpty() && !pari.uusi.isEmpty())
            parit << pari;
    }
    return parit;
}

bool SiirtomääritysTallenna(const QString& tiedosto, const QList<Siirtopari>& ruudukonParit)
{
    QList<Siirtopari> parit = SiirtomääritysLue(tiedosto);
    for (const Siirtopari& rivi : ruudukonParit) {
        const Numero vanha = NumeroTekstinä(rivi.vanha);
        const Numero uusi = NumeroTekstinä(rivi.uusi);
        // Skipping comes before refusing: a pair with one side empty is passed over even when its
        // other side holds letters.
        if ((!vanha.teksti && !vanha.kelvoton) || (!uusi.teksti && !uusi.kelvoton))
            continue;
        if (vanha.kelvoton || uusi.kelvoton) {
            ViestiStop(QStringLiteral("Tilinumerossa saa olla vain numeroita, määritystä ei talletettu: ")
                       + (vanha.kelvoton ? rivi.vanha : rivi.uusi).trimmed());
            return false;
        }
        // The search covers pairs added earlier in this loop too, so of two grid rows with the
        // same old number the later one decides the target.
        const auto löytyi = std::find_if(parit.begin(), parit.end(),
                                         [&](const Siirtopari& pari) { return pari.vanha == *vanha.teksti; });
        if (löytyi != parit.end())
            löytyi->uusi = *uusi.teksti;
        else
            parit << Siirtopari{*vanha.teksti, *uusi.teksti};
    }
    // The order is that of text, not of value: "1000" comes before "200".
    std::stable_sort(parit.begin(), parit.end(),
                     [](const Siirtopari& a, const Siirtopari& b) { return a.vanha < b.vanha; });
    // The pair 100 and 3000 becomes the line " 100, 3000", which SiirtomääritysLue trims back to
    // the same pair.
    QStringList rivit;
    for (const Siirtopari& pari : parit)
        rivit << u' ' + pari.vanha + QStringLiteral(", ") + pari.uusi;
    // The save appends the last line's end, which leaves the file's empty last line.
    if (FileTalletaMerkkijonoTiedostoon(rivit.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"), tiedosto) != 0) {
        ViestiStop(QStringLiteral("Tallennus ei onnistunut, tiedosto=") + tiedosto);
        return false;
    }
    return true;
}

}  // namespace zelvo
