#include "database/rakennemuutostekstit.h"

#include "core/luvut_perusmuoto.h"
#include "platform/numeric/CheckedConversion.h"

#include <limits>

namespace zelvo {

namespace {

// A number of the line; one beyond the range of int stays beyond every valid type, table and size.
int luku(const QString& osa)
{
    return clampedTo<int>(LukuAlusta(osa), std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

}  // namespace

std::optional<Kenttäkomento> KenttäkomentoLue(const QString& rivi)
{
    const QStringList osat = rivi.split(u'/');
    Kenttäkomento komento;
    komento.nimi = osat.value(0);
    if (komento.nimi.startsWith(u'+')) {
        komento.levennys = true;
        komento.nimi.remove(0, 1);
    }
    komento.tyyppi = luku(osat.value(1));
    komento.taulunro = luku(osat.value(2));
    komento.koko = luku(osat.value(3));
    for (qsizetype i = 4; i < osat.size(); ++i) {
        const QString lippu = osat[i].trimmed().toUpper();
        if (lippu.isEmpty())
            continue;
        if (lippu == u"IDX") {
            komento.indeksi = true;
        } else if (lippu == u"PRIM") {
            komento.pääavain = komento.yksilöivä = komento.indeksi = true;
        } else if (lippu == u"UNIQUE") {
            komento.yksilöivä = komento.indeksi = true;
        } else if (lippu == u"AUTOINC") {
            komento.automaattinen = true;
        } else {
            return std::nullopt;
        }
    }
    return komento;
}

std::optional<Kenttäominaisuus> KenttäominaisuusLue(const QString& rivi)
{
    const qsizetype a = rivi.indexOf(u',');
    const qsizetype b = a < 0 ? -1 : rivi.indexOf(u',', a + 1);
    const qsizetype c = b < 0 ? -1 : rivi.indexOf(u',', b + 1);
    if (c < 0)
        return std::nullopt;
    return Kenttäominaisuus{rivi.left(a), rivi.mid(a + 1, b - a - 1), rivi.mid(b + 1, c - b - 1), rivi.mid(c + 1)};
}

QStringList MuutosrivitErota(const QString& lista)
{
    QStringList rivit;
    for (const QString& rivi : lista.split(QStringLiteral("\r\n"))) {
        if (!rivi.isEmpty())
            rivit << rivi;
    }
    return rivit;
}

}  // namespace zelvo
