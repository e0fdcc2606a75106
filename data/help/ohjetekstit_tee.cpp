// Writes the delivered help text files from their source texts:
//   ohjetekstit_tee <source folder> <target folder>
// "ohjeet.txt" gives the field and window help: a line "[n]" starts help number n, and the lines
// "ikkuna:", "rivi:" and "keltainen:" start its help window text, notice-line text and floating
// label text. "vinkit.txt" gives the tips of the day: "[n]" starts tip n. A text goes on over the
// following lines, joined with a blank; lines beginning with "//" and empty lines are skipped.
// The texts are checked first: lengths the boxes can hold, letters of the code page, no "mk" or
// "penniin" (read back as "euro" and "senttiin"), and tips numbered from 2 without a gap.

#include "help/ohjetiedostot.h"
#include "platform/rtf/Windows1252.h"
#include "core/tiedostot_numerot.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QStringList>

#include <cstdio>

namespace {

using namespace zelvo;

struct Teksti {
    int16_t tiedosto = 0;
    int16_t numero = 0;
    QString teksti;
    int rivi = 0;  // in the source, for messages
};

bool virhe(const QString& lähde, int rivi, const QString& viesti)
{
    std::fprintf(stderr, "%s:%d: %s\n", qPrintable(lähde), rivi, qPrintable(viesti));
    return false;
}

const QMap<QString, int16_t>& avaimet()
{
    static const QMap<QString, int16_t> kartta{{QStringLiteral("ikkuna"), OhjeikkunanTiedosto},
                                               {QStringLiteral("rivi"), OhjerivinTiedosto},
                                               {QStringLiteral("keltainen"), KeltaisenOhjeenTiedosto}};
    return kartta;
}

// Reads the texts of one source; with vinkit every section is a tip.
bool lue(const QString& polku, bool vinkit, QList<Teksti>& tekstit)
{
    QFile tiedosto(polku);
    if (!tiedosto.open(QIODevice::ReadOnly))
        return virhe(polku, 0, QStringLiteral("cannot read"));
    const QStringList rivit = QString::fromUtf8(tiedosto.readAll()).split(QLatin1Char('\n'));
    static const QRegularExpression otsikko(QStringLiteral("^\\[(\\d+)\\]$"));
    static const QRegularExpression avain(QStringLiteral("^(ikkuna|rivi|keltainen):\\s*(.*)$"));
    int16_t numero = 0;
    Teksti* kesken = nullptr;
    for (int i = 0; i < rivit.size(); ++i) {
        const QString rivi = rivit.at(i).trimmed();
        if (rivi.isEmpty() || rivi.startsWith(QStringLiteral("//")))
            continue;
        if (const auto osuma = otsikko.match(rivi); osuma.hasMatch()) {
            numero = int16_t(osuma.captured(1).toInt());
            kesken = nullptr;
            if (vinkit) {
                tekstit.append({VinkkienTiedosto, numero, QString(), i + 1});
                kesken = &tekstit.last();
            }
            continue;
        }
        if (numero == 0)
            return virhe(polku, i + 1, QStringLiteral("text before the first [number]"));
        if (const auto osuma = avain.match(rivi); !vinkit && osuma.hasMatch()) {
            tekstit.append({avaimet().value(osuma.captured(1)), numero, osuma.captured(2), i + 1});
            kesken = &tekstit.last();
            continue;
        }
        if (!kesken)
            return virhe(polku, i + 1, QStringLiteral("a text needs a key (ikkuna:, rivi:, keltainen:)"));
        kesken->teksti += (kesken->teksti.isEmpty() ? QString() : QStringLiteral(" ")) + rivi;
    }
    return true;
}

bool tarkista(const QString& lähde, const QList<Teksti>& tekstit)
{
    const int enintään[] = {OhjetekstiEnintään, 200, 50, OhjetekstiEnintään};
    static const QRegularExpression muunnettavat(QStringLiteral("mk|penniin"),
                                                 QRegularExpression::CaseInsensitiveOption);
    bool kunnossa = true;
    QList<int16_t> vinkit;
    for (const Teksti& t : tekstit) {
        if (t.numero < 1 || t.numero > OhjenumeroEnintään)
            kunnossa = virhe(lähde, t.rivi, QStringLiteral("help number outside 1 to 2000"));
        if (t.teksti.isEmpty() || t.teksti.size() > enintään[t.tiedosto])
            kunnossa = virhe(lähde, t.rivi, QStringLiteral("text empty or longer than %1").arg(enintään[t.tiedosto]));
        if (rtf::fromWindows1252(rtf::toWindows1252(t.teksti)) != t.teksti)
            kunnossa = virhe(lähde, t.rivi, QStringLiteral("a character outside Windows-1252"));
        // Bytes the program reads as DOS letters.
        for (QChar merkki : t.teksti) {
            if (QStringLiteral("™Ž”„†").contains(merkki))
                kunnossa = virhe(lähde, t.rivi, QStringLiteral("a character read as a DOS letter"));
        }
        if (muunnettavat.match(t.teksti).hasMatch())
            kunnossa = virhe(lähde, t.rivi, QStringLiteral("\"mk\" or \"penniin\" is read as another word"));
        if (t.tiedosto == VinkkienTiedosto)
            vinkit.append(t.numero);
    }
    for (int i = 0; i < vinkit.size(); ++i) {
        if (vinkit.at(i) != i + 1)
            kunnossa = virhe(lähde, 0, QStringLiteral("tips must be numbered 1, 2, 3 … without a gap"));
    }
    return kunnossa;
}

// A new help file: the records up to the end of the index, all zero.
int16_t luo(const QString& polku)
{
    QFile::remove(polku);
    QFile tiedosto(polku);
    if (!tiedosto.open(QIODevice::WriteOnly)
        || tiedosto.write(QByteArray(OhjeIndeksinLoppu * OhjetietueenPituus, '\0')) < 0)
        return 0;
    tiedosto.close();
    int virhenumero = 0;
    return TiedostoNumerolleAvaa(polku, TilaBinääri, virhenumero);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: ohjetekstit_tee <source folder> <target folder>\n");
        return 2;
    }
    const QDir lähde(QString::fromLocal8Bit(argv[1]));
    const QDir kohde(QString::fromLocal8Bit(argv[2]));
    const QString nimet[] = {QStringLiteral("ZelvoKp.Ohj"), QStringLiteral("ZelvoKpM.Ohj"),
                             QStringLiteral("ZelvoKpK.Ohj"), QStringLiteral("ZelvoKpV.Ohj")};

    QList<Teksti> ohjeet;
    QList<Teksti> vinkit;
    const QString ohjeLähde = lähde.filePath(QStringLiteral("ohjeet.txt"));
    const QString vinkkiLähde = lähde.filePath(QStringLiteral("vinkit.txt"));
    if (!lue(ohjeLähde, false, ohjeet) || !lue(vinkkiLähde, true, vinkit) || !tarkista(ohjeLähde, ohjeet)
        || !tarkista(vinkkiLähde, vinkit))
        return 1;

    int16_t numerot[OhjetiedostojenLkm] = {};
    for (int i = 0; i < OhjetiedostojenLkm; ++i) {
        numerot[i] = luo(kohde.filePath(nimet[i]));
        if (numerot[i] == 0) {
            std::fprintf(stderr, "ohjetekstit_tee: cannot write %s\n", qPrintable(kohde.filePath(nimet[i])));
            return 1;
        }
    }
    for (const QList<Teksti>* lista : {&ohjeet, &vinkit}) {
        for (const Teksti& t : *lista) {
            if (const int virhenumero = OhjetiedostoTekstiKirjoita(numerot[t.tiedosto], t.numero, t.teksti);
                virhenumero != 0) {
                std::fprintf(stderr, "ohjetekstit_tee: error %d writing text %d\n", virhenumero, t.numero);
                return 1;
            }
        }
    }
    TiedostotSuljeKaikki();
    return 0;
}
