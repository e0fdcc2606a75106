#include "vouchers/tositepohjatiedosto.h"

#include "core/tiedostot.h"

namespace zelvo {

namespace {

const QString Rivinvaihto = QStringLiteral("\r\n");
const QString Lohkonloppu = QStringLiteral("\r\n\x01");

}  // namespace

QList<Tositepohja> TositepohjatTekstistä(const QString& teksti)
{
    QList<Tositepohja> pohjat;
    qsizetype alku = 0;
    while (alku < teksti.size()) {
        qsizetype loppu = teksti.indexOf(Lohkonloppu, alku);
        if (loppu < 0)
            loppu = teksti.size();
        const QString lohko = teksti.mid(alku, loppu - alku);
        alku = loppu + Lohkonloppu.size();
        const qsizetype nimenLoppu = lohko.indexOf(Rivinvaihto);
        Tositepohja pohja;
        pohja.nimi = (nimenLoppu < 0 ? lohko : lohko.left(nimenLoppu)).trimmed();
        if (pohja.nimi.isEmpty())
            continue;
        pohja.rivit = nimenLoppu < 0 ? QString() : lohko.mid(nimenLoppu + Rivinvaihto.size());
        pohjat << pohja;
    }
    return pohjat;
}

QString TositepohjatTekstiksi(const QList<Tositepohja>& pohjat)
{
    QString teksti;
    for (const Tositepohja& pohja : pohjat) {
        const QString nimi = pohja.nimi.trimmed();
        if (nimi.isEmpty() || nimi.compare(UusiTositepohja, Qt::CaseInsensitive) == 0)
            continue;
        teksti += pohja.nimi + Rivinvaihto + pohja.rivit + Lohkonloppu;
    }
    return teksti;
}

QList<Pohjarivi> PohjarivitTekstistä(const QString& rivit)
{
    QList<Pohjarivi> tulos;
    QStringList rivitekstit = rivit.split(Rivinvaihto);
    rivitekstit.removeLast();  // after the last CR LF
    for (const QString& riviteksti : rivitekstit) {
        const QStringList solut = riviteksti.split(u'\t');
        Pohjarivi rivi;
        int solu = 0;
        for (int sarake = 0; sarake < PohjaSarakkeita; ++sarake) {
            if (sarake == PohjaTilinNimi)
                continue;
            QString arvo = solut.value(solu++);
            if (arvo.startsWith(u'#')) {
                rivi[size_t(sarake)].kysytään = true;
                arvo.remove(0, 1);
            }
            rivi[size_t(sarake)].teksti = arvo;
        }
        tulos << rivi;
    }
    return tulos;
}

QString PohjarivitTekstiksi(const QList<Pohjarivi>& rivit)
{
    QString teksti;
    for (const Pohjarivi& rivi : rivit) {
        for (int sarake = 0; sarake < PohjaSarakkeita; ++sarake) {
            if (sarake == PohjaTilinNimi)
                continue;
            const Pohjasolu& solu = rivi[size_t(sarake)];
            teksti += (solu.kysytään ? QStringLiteral("#") : QString()) + solu.teksti + u'\t';
        }
        teksti += Rivinvaihto;
    }
    return teksti;
}

Pohjatiedosto TositepohjatTiedostoValitse(const QString& datahakemisto, const QString& käynnistyshakemisto, int yrityksiä)
{
    const QString oma = datahakemisto + TositepohjatTiedostonimi;
    if (OnkoFile(oma, 1) || yrityksiä <= 1)
        return {oma, false};
    return {käynnistyshakemisto + u'/' + TositepohjatTiedostonimi, true};
}

}  // namespace zelvo
