#include "database/rakennemuutostekstit.h"

#include "core/luvut_perusmuoto.h"

namespace zelvo {

std::optional<Kenttäkomento> KenttäkomentoLue(const QString& rivi)
{
    const QStringList osat = rivi.split(u'/');
    Kenttäkomento komento;
    komento.nimi = osat.value(0);
    if (komento.nimi.startsWith(u'+')) {
        komento.levennys = true;
        komento.nimi.remove(0, 1);
    }
    komento.tyyppi = int(LukuAlusta(osat.value(1)));
    komento.taulunro = int(LukuAlusta(osat.value(2)));
    komento.koko = int(LukuAlusta(osat.value(3)));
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
