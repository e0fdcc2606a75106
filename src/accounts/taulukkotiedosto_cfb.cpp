/*
 * Takes the workbook stream out of a compound document, a file split into sectors that are linked
 * into chains by an allocation table. The header gives the sector size and the table's own
 * sectors, the table gives the directory's chain, and the directory entry gives the start and size
 * of the stream. Each step rests on the one before it, so the order in tarkista is fixed. Errors
 * come back as a message, and an empty message means success.
 */
#include "accounts/taulukkotiedosto_cfb.h"

#include <QList>
#include <QtEndian>

#include <optional>

namespace zelvo {

namespace {

constexpr quint32 KetjunLoppu = 0xFFFFFFFE;
constexpr int OtsikonKoko = 512;
constexpr int HakemistonRivi = 128;
// The header's list starts at 0x4C, and 109 entries of four bytes fill it exactly to byte 512.
constexpr int OtsikonTaulukkosektoreita = 109;

class Yhdistelmätiedosto {
public:
    explicit Yhdistelmätiedosto(const QByteArray& tavut) : tavut_(tavut) {}

    QString tarkista(QByteArray& työkirja);

private:
    quint32 luku32(qsizetype kohta) const { return qFromLittleEndian<quint32>(tavut_.constData() + kohta); }
    quint16 luku16(qsizetype kohta) const { return qFromLittleEndian<quint16>(tavut_.constData() + kohta); }
    // The header takes up the first sector's room, so with 512-byte sectors sector 0 starts at 512
    // and sector 3 at 2048. The number must already be known to be below sektoreita_.
    qsizetype sektorinAlku(quint32 sektori) const { return qsizetype(sektori + 1) * sektorinKoko_; }
    // The sectors of a chain from `alku` in the table; nullopt when it leaves the table or loops.
    static std::optional<QList<quint32>> ketju(const QList<quint32>& taulu, quint32 alku);
    QByteArray ketjunTavut(const QList<quint32>& sektorit) const;

    const QByteArray& tavut_;
    qsizetype sektorinKoko_ = 0;
    quint32 sektoreita_ = 0;
};

std::optional<QList<quint32>> Yhdistelmätiedosto::ketju(const QList<quint32>& taulu, quint32 alku)
{
    QList<quint32> sektorit;
    // Each entry holds the number of the next sector. The range test in the body runs before the
    // step indexes the table. A start equal to KetjunLoppu gives an empty list, not a failure.
    for (quint32 sektori = alku; sektori != KetjunLoppu; sektori = taulu[sektori]) {
        // A chain without a loop can't have more sectors than the table has entries, so reaching
        // that length means it goes round.
        if (sektori >= quint32(taulu.size()) || sektorit.size() >= taulu.size())
            return std::nullopt;
        sektorit << sektori;
    }
    return sektorit;
}

QByteArray Yhdistelmätiedosto::ketjunTavut(const QList<quint32>& sektorit) const
{
    QByteArray tulos;
    tulos.reserve(sektorit.size() * sektorinKoko_);
    for (const quint32 sektori : sektorit)
        tulos += tavut_.mid(sektorinAlku(sektori), sektorinKoko_);
    return tulos;
}

QString Yhdistelmätiedosto::tarkista(QByteArray& työkirja)
{
    if (tavut_.size() < OtsikonKoko)
        return QStringLiteral("Työkirja on katkennut otsikkonsa kohdalta.");
    const int sektorinPotenssi = luku16(0x1E);
    // The powers stand for sectors of 512 or 4096 bytes, and 6 for the 64-byte small sectors that
    // the code below counts on.
    if ((sektorinPotenssi != 9 && sektorinPotenssi != 12) || luku16(0x20) != 6)
        return QStringLiteral("Työkirjan sektorikoko on tuntematon.");
    sektorinKoko_ = qsizetype(1) << sektorinPotenssi;
    if (tavut_.size() < sektorinKoko_ || (tavut_.size() - sektorinKoko_) % sektorinKoko_ != 0)
        return QStringLiteral("Työkirja on katkennut kesken sektorin.");
    sektoreita_ = quint32((tavut_.size() - sektorinKoko_) / sektorinKoko_);
    const QString rikki = QStringLiteral("Työkirjan sektoriketjut ovat rikki.");

    // The allocation table: its sectors listed in the header and in the chain of further lists.
    const quint32 taulukkosektoreita = luku32(0x2C);
    // The table's sectors are part of the file, so a larger count can't be true; the test also
    // bounds the lists built from it.
    if (taulukkosektoreita > sektoreita_)
        return rikki;
    QList<quint32> taulukonSektorit;
    for (int i = 0; i < OtsikonTaulukkosektoreita && quint32(taulukonSektorit.size()) < taulukkosektoreita; ++i)
        taulukonSektorit << luku32(0x4C + 4 * i);
    quint32 lisälista = luku32(0x44);
    // Each further list sector holds sector numbers and, in its last four bytes, the next list's
    // sector: 127 numbers in 512 bytes. The round count ends a chain of lists that loops.
    for (quint32 kierros = 0; quint32(taulukonSektorit.size()) < taulukkosektoreita; ++kierros) {
        if (lisälista >= sektoreita_ || kierros >= sektoreita_)
            return rikki;
        const qsizetype alku = sektorinAlku(lisälista);
        for (qsizetype i = 0; i + 1 < sektorinKoko_ / 4 && quint32(taulukonSektorit.size()) < taulukkosektoreita; ++i)
            taulukonSektorit << luku32(alku + 4 * i);
        lisälista = luku32(alku + sektorinKoko_ - 4);
    }
    QList<quint32> taulu;
    for (const quint32 sektori : taulukonSektorit) {
        if (sektori >= sektoreita_)
            return rikki;
        for (qsizetype i = 0; i < sektorinKoko_ / 4; ++i)
            taulu << luku32(sektorinAlku(sektori) + 4 * i);
    }
    // The table comes in whole sectors and usually has entries past the file's end. Cutting them
    // makes ketju refuse sectors that the file lacks, which ketjunTavut relies on.
    taulu.resize(qMin<qsizetype>(taulu.size(), sektoreita_));

    const std::optional<QList<quint32>> hakemistonSektorit = ketju(taulu, luku32(0x30));
    // Also guarantees a first directory entry, whose start field is read further down.
    if (!hakemistonSektorit || hakemistonSektorit->isEmpty())
        return rikki;
    const QByteArray hakemisto = ketjunTavut(*hakemistonSektorit);
    const auto rivinNimi = [&](qsizetype rivi) {
        // The length is in bytes and counts the closing null, which the loop leaves out:
        // "Workbook" has 18, giving nine units and eight characters. The cap of 64 keeps the read
        // within the entry's name field.
        const int pituus = qMin<int>(qFromLittleEndian<quint16>(hakemisto.constData() + rivi + 0x40), 64) / 2;
        QString nimi;
        for (int i = 0; i + 1 < pituus; ++i)
            nimi += QChar(qFromLittleEndian<quint16>(hakemisto.constData() + rivi + 2 * i));
        return nimi;
    };
    const auto hakemistonLuku32 = [&](qsizetype kohta) { return qFromLittleEndian<quint32>(hakemisto.constData() + kohta); };
    qsizetype kirjanRivi = -1;
    for (qsizetype rivi = 0; rivi + HakemistonRivi <= hakemisto.size(); rivi += HakemistonRivi) {
        const QString nimi = rivinNimi(rivi);
        // Type 2 is a stream; a storage with the same name is passed over.
        if (quint8(hakemisto[rivi + 0x42]) == 2 && (nimi == u"Workbook" || nimi == u"Book")) {
            kirjanRivi = rivi;
            break;
        }
    }
    if (kirjanRivi < 0)
        return QStringLiteral("Työkirjassa ei ole taulukoita.");
    const quint32 koko = hakemistonLuku32(kirjanRivi + 0x78);
    const quint32 alku = hakemistonLuku32(kirjanRivi + 0x74);
    if (koko < luku32(0x38)) {
        // A small stream lies in the mini stream, in 64-byte sectors of its own table.
        const std::optional<QList<quint32>> miniTaulunSektorit = ketju(taulu, luku32(0x3C));
        // The first directory entry is the root, and its start field leads to the stream that
        // holds all the small sectors.
        const std::optional<QList<quint32>> miniVirta = ketju(taulu, hakemistonLuku32(0x74));
        if (!miniTaulunSektorit || !miniVirta)
            return rikki;
        const QByteArray miniTaulunTavut = ketjunTavut(*miniTaulunSektorit);
        QList<quint32> miniTaulu;
        for (qsizetype i = 0; i + 4 <= miniTaulunTavut.size(); i += 4)
            miniTaulu << qFromLittleEndian<quint32>(miniTaulunTavut.constData() + i);
        const QByteArray miniTavut = ketjunTavut(*miniVirta);
        // Cut for the same reason as the main table: 1024 bytes of small sectors allow the numbers
        // 0 to 15.
        miniTaulu.resize(qMin<qsizetype>(miniTaulu.size(), miniTavut.size() / 64));
        const std::optional<QList<quint32>> sektorit = ketju(miniTaulu, alku);
        // A chain shorter than the stated size would give a stream cut short without notice. A
        // size of 100 needs two sectors of 64.
        if (!sektorit || qint64(sektorit->size()) * 64 < koko)
            return rikki;
        for (const quint32 sektori : *sektorit)
            työkirja += miniTavut.mid(qsizetype(sektori) * 64, 64);
    } else {
        const std::optional<QList<quint32>> sektorit = ketju(taulu, alku);
        if (!sektorit || qint64(sektorit->size()) * sektorinKoko_ < koko)
            return rikki;
        työkirja = ketjunTavut(*sektorit);
    }
    // Drops the filling of the last sector: 100 bytes remain of the 128 in two small sectors.
    työkirja.truncate(koko);
    return QString();
}

}  // namespace

std::optional<QByteArray> XlsTyökirjanVirta(const QByteArray& tiedosto, QString& virhe)
{
    QByteArray työkirja;
    virhe = Yhdistelmätiedosto(tiedosto).tarkista(työkirja);
    if (!virhe.isEmpty())
        return std::nullopt;
    return työkirja;
}

}  // namespace zelvo
