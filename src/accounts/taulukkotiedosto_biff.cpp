/*
 * Turns a workbook stream into sheet names and rows of cell texts. The stream is first cut into
 * records up to an end record; the globals give the sheets' names, their offsets and the shared
 * texts, and then each sheet's part is cut and decoded the same way. The globals must come first,
 * because cells refer to shared texts by number. Any failure stores its reason in one member and
 * the whole result is dropped, so a caller gets either complete tables or an error.
 */
#include "accounts/taulukkotiedosto_biff.h"

#include "accounts/taulukkotiedosto.h"

#include <QHash>
#include <QtEndian>

#include <cstring>

namespace zelvo {

namespace {

// The kinds of records read.
enum Tietue : quint16 {
    Alku = 0x0809,
    Loppu = 0x000A,
    Salasana = 0x002F,
    Taulukko = 0x0085,
    JaetutTekstit = 0x00FC,
    // Carries on the record before it; it is read here only behind JaetutTekstit.
    Jatko = 0x003C,
    JaettuTeksti = 0x00FD,
    Teksti = 0x0204,
    MuotoiltuTeksti = 0x00D6,
    Luku = 0x0203,
    PakattuLuku = 0x027E,
    PakatutLuvut = 0x00BD,
    Totuusarvo = 0x0205,
    Kaava = 0x0006,
    // Holds the text result of the formula record right before it and is read together with that
    // one.
    KaavanTeksti = 0x0207,
};

constexpr quint16 Biff8 = 0x0600;
// Column numbers run from 0 to 255; solu refuses a larger one.
constexpr int TaulukonSarakkeita = 256;

// Reads two bytes at any alignment without a bounds check, so the caller must have compared the
// size first; the same goes for kaksoissana.
quint16 sana(const QByteArray& t, qsizetype i) { return qFromLittleEndian<quint16>(t.constData() + i); }
quint32 kaksoissana(const QByteArray& t, qsizetype i) { return qFromLittleEndian<quint32>(t.constData() + i); }

struct Tietueosa {
    quint16 laji;
    qsizetype alku;  // the record's head in the stream
    QByteArray data;
};

// The bytes of a record and the continuation records after it, read as one: the characters of a
// text split between two records take a new flag byte at the start of the second.
class Jatkettu {
public:
    // The first part must start at the first text, with the record's own head already cut off.
    explicit Jatkettu(QList<QByteArray> osat) : osat_(std::move(osat)) {}

    std::optional<quint8> tavu()
    {
        if (!siirry())
            return std::nullopt;
        return quint8(osat_[osa_][kohta_++]);
    }
    // Builds a little-endian number byte by byte, so it may straddle two records: 0x34 then 0x12
    // gives 0x1234. At most four bytes fit the result.
    std::optional<quint32> luku(int tavuja)
    {
        quint32 arvo = 0;
        for (int i = 0; i < tavuja; ++i) {
            const std::optional<quint8> t = tavu();
            if (!t)
                return std::nullopt;
            arvo |= quint32(*t) << (8 * i);
        }
        return arvo;
    }
    // Skipped bytes run on into the next record without a flag byte; only characters get a new one
    // there.
    bool ohita(quint64 tavuja)
    {
        while (tavuja > 0) {
            if (!siirry())
                return false;
            const quint64 tässä = std::min<quint64>(tavuja, quint64(osat_[osa_].size() - kohta_));
            kohta_ += qsizetype(tässä);
            tavuja -= tässä;
        }
        return true;
    }
    // `merkkejä` characters, one or two bytes each as `leveät` says; past a record's end the next
    // record's first byte tells that anew.
    std::optional<QString> merkit(quint32 merkkejä, bool leveät)
    {
        QString teksti;
        for (quint32 i = 0; i < merkkejä; ++i) {
            // Checked before each character, since the flag byte must be taken before luku would
            // cross the boundary and read it as text. With five one-byte characters of which three
            // fit, a next record starting with 1 makes the last two two bytes wide. Past the last
            // part value() gives an empty array, so the test holds there too.
            if (kohta_ >= osat_.value(osa_).size()) {
                if (!siirry())
                    return std::nullopt;
                leveät = (quint8(osat_[osa_][kohta_++]) & 1) != 0;
            }
            const std::optional<quint32> merkki = luku(leveät ? 2 : 1);
            if (!merkki)
                return std::nullopt;
            teksti += QChar(char16_t(*merkki));
        }
        return teksti;
    }
    // A text with its count, flags and the runs and extra bytes the flags announce.
    std::optional<QString> pitkäTeksti()
    {
        const std::optional<quint32> merkkejä = luku(2);
        const std::optional<quint8> liput = tavu();
        if (!merkkejä || !liput)
            return std::nullopt;
        // Zero stands for "not announced", so an empty value below can only mean that reading the
        // count failed.
        std::optional<quint32> muotoiluja = quint32(0), lisätavuja = quint32(0);
        if (*liput & 0x08)
            muotoiluja = luku(2);
        if (*liput & 0x04)
            lisätavuja = luku(4);
        if (!muotoiluja || !lisätavuja)
            return std::nullopt;
        std::optional<QString> teksti = merkit(*merkkejä, *liput & 1);
        // The runs, four bytes each, and the extra bytes lie after the characters and must be
        // skipped to reach the next text: two runs and ten extra bytes make 18. The sum is taken
        // in 64 bits because the extra size alone may fill 32.
        if (!teksti || !ohita(quint64(*muotoiluja) * 4 + *lisätavuja))
            return std::nullopt;
        return teksti;
    }

private:
    // Onto a byte to read, into the next record when this one is read through.
    bool siirry()
    {
        // A loop and not a single step, so that empty records in between are passed over.
        while (osa_ < osat_.size() && kohta_ >= osat_[osa_].size()) {
            ++osa_;
            kohta_ = 0;
        }
        return osa_ < osat_.size();
    }

    QList<QByteArray> osat_;
    qsizetype osa_ = 0;
    qsizetype kohta_ = 0;
};

// A number of a packed record: 30 bits of an integer or of a double's high bits, divided by 100
// when the lowest bit says so.
QString pakattuLuku(quint32 rk)
{
    // Bit 0 asks for the division by 100 and bit 1 marks an integer. The integer 1234 with both
    // bits set is 4939 and reads as 12.34; 0x3FF00000 has neither and is the upper half of the
    // double 1.0.
    const bool sadasosat = rk & 1;
    double arvo = 0;
    if (rk & 2) {
        // The shift is made on the signed type so that negative numbers keep their sign:
        // 0xFFFFFFFE gives -1.
        const qint32 kokonainen = qint32(rk) >> 2;
        if (!sadasosat)
            return QString::number(kokonainen);
        arvo = kokonainen;
    } else {
        const quint64 bitit = quint64(rk & 0xFFFFFFFC) << 32;
        std::memcpy(&arvo, &bitit, sizeof arvo);
    }
    return TaulukonLukuTekstinä(sadasosat ? arvo / 100 : arvo);
}

// Needs eight bytes from `i`; callers check the record's size before the call.
QString liukuluku(const QByteArray& t, qsizetype i)
{
    const quint64 bitit = qFromLittleEndian<quint64>(t.constData() + i);
    double arvo = 0;
    std::memcpy(&arvo, &bitit, sizeof arvo);
    return TaulukonLukuTekstinä(arvo);
}

// A text of one record: its count in one or two bytes, its flags and characters.
std::optional<QString> tietueenTeksti(const QByteArray& data, qsizetype alku, int laskurinTavut)
{
    // Covers the count and the flag byte, so both can be read before the length of the characters
    // is known.
    if (data.size() < alku + laskurinTavut + 1)
        return std::nullopt;
    const quint32 merkkejä = laskurinTavut == 1 ? quint8(data[alku]) : sana(data, alku);
    const bool leveät = quint8(data[alku + laskurinTavut]) & 1;
    // With a one-byte count at 6, the flag is at 7 and the characters start at 8.
    const qsizetype merkit = alku + laskurinTavut + 1;
    if (data.size() < merkit + qsizetype(merkkejä) * (leveät ? 2 : 1))
        return std::nullopt;
    QString teksti;
    for (quint32 i = 0; i < merkkejä; ++i)
        teksti += QChar(char16_t(leveät ? sana(data, merkit + 2 * i) : quint8(data[merkit + i])));
    return teksti;
}

class Lukija {
public:
    explicit Lukija(const QByteArray& virta) : virta_(virta) {}

    std::optional<BiffTaulukot> lue(QString& virhe);

private:
    // The records from `alku` to the end of their part; false with the reason when one does not
    // fit the stream.
    bool tietueet(qsizetype alku, QList<Tietueosa>& osa);
    bool yleiset(const QList<Tietueosa>& osa, QList<std::pair<QString, quint32>>& taulukot);
    bool taulukko(const QList<Tietueosa>& osa, QList<QStringList>& rivit);
    bool solu(QList<QStringList>& rivit, quint16 rivi, int sarake, const QString& arvo);
    // Returns false so that a failing step can record its reason and leave in one statement.
    bool vika(const QString& teksti)
    {
        virhe_ = teksti;
        return false;
    }

    // Held by reference, so the stream must outlive the reader.
    const QByteArray& virta_;
    // Filled by yleiset and indexed by taulukko for the cells that hold only a text's number.
    QStringList jaetut_;
    QString virhe_;
};

bool Lukija::tietueet(qsizetype alku, QList<Tietueosa>& osa)
{
    // A record's head is four bytes, kind and length; the step is therefore at least four and an
    // empty record can't stall the loop.
    for (qsizetype kohta = alku; kohta + 4 <= virta_.size();) {
        const quint16 laji = sana(virta_, kohta);
        const quint16 koko = sana(virta_, kohta + 2);
        if (kohta + 4 + koko > virta_.size())
            return vika(QStringLiteral("Työkirjan tietue kohdassa %1 ei mahdu työkirjaan.").arg(kohta));
        osa.append({laji, kohta, virta_.mid(kohta + 4, koko)});
        kohta += 4 + koko;
        // The end record is itself in the list. A part that runs out of stream without one is an
        // error, not a short sheet.
        if (laji == Loppu)
            return true;
    }
    return vika(QStringLiteral("Työkirjan osa kohdasta %1 ei pääty.").arg(alku));
}

bool Lukija::yleiset(const QList<Tietueosa>& osa, QList<std::pair<QString, quint32>>& taulukot)
{
    for (qsizetype i = 0; i < osa.size(); ++i) {
        const Tietueosa& t = osa[i];
        // The contents after this record are encrypted, so reading stops instead of showing
        // garbled texts.
        if (t.laji == Salasana)
            return vika(QStringLiteral("Työkirja on salattu."));
        if (t.laji == Taulukko) {
            const std::optional<QString> nimi = tietueenTeksti(t.data, 6, 1);
            if (!nimi)
                return vika(QStringLiteral("Työkirjan taulukon nimi ei mahdu tietueeseensa."));
            // The name's success proves at least eight bytes in the record, which is what lets
            // byte 5 and the offset in bytes 0 to 3 be read without a check of their own.
            if (quint8(t.data[5]) == 0)  // a worksheet, not a chart or macro sheet
                taulukot.append({*nimi, kaksoissana(t.data, 0)});
        } else if (t.laji == JaetutTekstit) {
            QList<QByteArray> osat{t.data.mid(8)};
            // Gathers the continuations directly behind the record; the outer loop then walks over
            // them, as they match neither branch.
            for (qsizetype j = i + 1; j < osa.size() && osa[j].laji == Jatko; ++j)
                osat << osa[j].data;
            if (t.data.size() < 8)
                return vika(QStringLiteral("Työkirjan jaetut tekstit eivät mahdu tietueeseensa."));
            Jatkettu tekstit(osat);
            const quint32 määrä = kaksoissana(t.data, 4);
            // The count comes from the file and nothing is reserved by it. Each text takes at
            // least three bytes, so too large a count ends in the error below once the records run
            // out.
            for (quint32 n = 0; n < määrä; ++n) {
                std::optional<QString> teksti = tekstit.pitkäTeksti();
                if (!teksti)
                    return vika(QStringLiteral("Työkirjan jaettu teksti %1 ei mahdu tietueisiinsa.").arg(n + 1));
                jaetut_ << *teksti;
            }
        }
    }
    return true;
}

bool Lukija::solu(QList<QStringList>& rivit, quint16 rivi, int sarake, const QString& arvo)
{
    if (sarake >= TaulukonSarakkeita)
        return vika(QStringLiteral("Työkirjan solu rivillä %1 on sarakkeessa %2, taulukon rajojen ulkopuolella.").arg(rivi + 1).arg(sarake + 1));
    // Only what the window shows is kept: the field names' row, the records after it, each its
    // first fields, as far as a field holds a text.
    if (rivi > TaulukonTietueitaEnintään || sarake >= TaulukonKenttiäEnintään)
        return true;
    // Rows and cells may be left out of the file, so the gaps are filled with empties to keep
    // indexes equal to the file's. A first cell at row 3, column 2 creates rows 0 to 3 and, in row
    // 3, cells 0 to 2.
    while (rivit.size() <= rivi)
        rivit << QStringList();
    QStringList& solut = rivit[rivi];
    while (solut.size() <= sarake)
        solut << QString();
    // A later record for the same cell replaces the earlier text.
    solut[sarake] = arvo.left(TaulukonSolunPituusEnintään);
    return true;
}

bool Lukija::taulukko(const QList<Tietueosa>& osa, QList<QStringList>& rivit)
{
    const QString rikki = QStringLiteral("Työkirjan solu kohdassa %1 ei mahdu tietueeseensa.");
    for (qsizetype i = 0; i < osa.size(); ++i) {
        const Tietueosa& t = osa[i];
        const QByteArray& d = t.data;
        // True when the record has the bytes; otherwise it records the error at the record's place
        // in the stream and gives false.
        const auto vähintään = [&](qsizetype koko) { return d.size() >= koko || vika(rikki.arg(t.alku)); };
        // The cell kinds share a start: row at byte 0, column at byte 2, and a value from byte 6.
        // PakatutLuvut differs in holding several cells, with its first value at byte 6.
        switch (t.laji) {
        case JaettuTeksti: {
            if (!vähintään(10))
                return false;
            const quint32 numero = kaksoissana(d, 6);
            // The number comes from the file, so it is held against the texts read before it is
            // used as an index.
            if (numero >= quint32(jaetut_.size()))
                return vika(QStringLiteral("Työkirjan solu kohdassa %1 viittaa jaettuun tekstiin, jota ei ole.").arg(t.alku));
            if (!solu(rivit, sana(d, 0), sana(d, 2), jaetut_[qsizetype(numero)]))
                return false;
            break;
        }
        case Teksti:
        case MuotoiltuTeksti: {
            const std::optional<QString> teksti = tietueenTeksti(d, 6, 2);
            if (!teksti)
                return vika(rikki.arg(t.alku));
            if (!solu(rivit, sana(d, 0), sana(d, 2), *teksti))
                return false;
            break;
        }
        case Luku:
            // The order of the tests matters: the size check must stop the expression before
            // liukuluku reads bytes 6 to 13.
            if (!vähintään(14) || !solu(rivit, sana(d, 0), sana(d, 2), liukuluku(d, 6)))
                return false;
            break;
        case PakattuLuku:
            if (!vähintään(10) || !solu(rivit, sana(d, 0), sana(d, 2), pakattuLuku(kaksoissana(d, 6))))
                return false;
            break;
        case PakatutLuvut: {
            if (!vähintään(12))
                return false;
            const quint16 rivi = sana(d, 0);
            const quint16 ensimmäinen = sana(d, 2);
            // After the row and first column come six-byte entries, two bytes of format and four
            // of number, and the last two bytes are no entry. A record of 18 bytes has its entries
            // in bytes 4 to 15, which gives two cells in adjoining columns.
            for (qsizetype n = 0; 4 + 6 * n + 6 <= d.size() - 2; ++n)
                if (!solu(rivit, rivi, int(ensimmäinen + n), pakattuLuku(kaksoissana(d, 4 + 6 * n + 2))))
                    return false;
            break;
        }
        case Totuusarvo:
            if (!vähintään(8))
                return false;
            // A nonzero byte 7 says that byte 6 is an error code and not a truth value; such a
            // cell is left out. Truth values are written as "1" and "0".
            if (quint8(d[7]) == 0 && !solu(rivit, sana(d, 0), sana(d, 2), QString::number(quint8(d[6]) != 0)))
                return false;
            break;
        case Kaava: {
            if (!vähintään(14))
                return false;
            QString arvo;
            // 0xFFFF in the top two bytes of the result says it is not a number, and byte 6 then
            // gives its kind: 0 a text in the next record, 1 a truth value in byte 8. Any other
            // kind leaves the text empty.
            if (sana(d, 12) != 0xFFFF) {
                arvo = liukuluku(d, 6);
            } else if (quint8(d[6]) == 0 && i + 1 < osa.size() && osa[i + 1].laji == KaavanTeksti) {
                const std::optional<QString> teksti = tietueenTeksti(osa[i + 1].data, 0, 2);
                if (!teksti)
                    return vika(rikki.arg(osa[i + 1].alku));
                arvo = *teksti;
            } else if (quint8(d[6]) == 1) {
                arvo = QString::number(quint8(d[8]) != 0);
            }
            if (!solu(rivit, sana(d, 0), sana(d, 2), arvo))
                return false;
            break;
        }
        default:
            break;
        }
    }
    return true;
}

std::optional<BiffTaulukot> Lukija::lue(QString& virhe)
{
    QList<Tietueosa> yleisosa;
    QList<std::pair<QString, quint32>> taulukot;
    // Run at once; the globals are interpreted only if their records were cut without error. The
    // size test comes first, as the two reads after it need six bytes.
    const bool luettu = [&] {
        if (virta_.size() < 8 || sana(virta_, 0) != Alku || sana(virta_, 4) != Biff8)
            return vika(QStringLiteral("Työkirja ei ole Excel 97 -muotoinen tai uudempi."));
        return tietueet(0, yleisosa) && yleiset(yleisosa, taulukot);
    }();
    BiffTaulukot tulos;
    // The table list offers the first sheets only: the others are not read. A sheet that several
    // entries point to is read once.
    QHash<quint32, QList<QStringList>> luetut;
    for (qsizetype i = 0; luettu && i < qMin<qsizetype>(taulukot.size(), TaulukkotiedostonTaulujaEnintään); ++i) {
        const auto& [nimi, alku] = taulukot[i];
        // Keyed by the sheet's offset, so entries that share one cost a single pass while each
        // still gets its own place in the result.
        if (!luetut.contains(alku)) {
            QList<Tietueosa> osa;
            // The offset is the file's own claim: it must lie inside the stream and point to an
            // opening record.
            if (qsizetype(alku) + 4 > virta_.size() || sana(virta_, qsizetype(alku)) != Alku) {
                vika(QStringLiteral("Työkirjan taulukon '%1' alkua ei löydy.").arg(nimi));
                break;
            }
            QList<QStringList> rivit;
            if (!tietueet(qsizetype(alku), osa) || !taulukko(osa, rivit))
                break;
            luetut.insert(alku, rivit);
        }
        // Name and rows are appended together, which keeps the two lists in step by index.
        tulos.nimet << nimi;
        tulos.rivit << luetut.value(alku);
    }
    // The stored reason decides, not `luettu`, which stays true when a sheet fails inside the
    // loop. Sheets already read are then dropped.
    if (!virhe_.isEmpty()) {
        virhe = virhe_;
        return std::nullopt;
    }
    return tulos;
}

}  // namespace

std::optional<BiffTaulukot> BiffTyökirjaLue(const QByteArray& virta, QString& virhe)
{
    // The reader lives just for this call; the result is returned by value and keeps nothing of
    // the stream.
    return Lukija(virta).lue(virhe);
}

}  // namespace zelvo
