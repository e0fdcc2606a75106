// Writes the delivered postal-code file (218-byte records sorted by postal code) and municipality
// file (23-byte records sorted by number) from the postal service's register as JSON. Names are
// written in the DOS code page the program reads them in; the columns the program does not read
// hold blanks.
//
// Usage: postinumerot_tee postcodes.json PnroPak.Dat Kunnat.Dat

#include <QByteArray>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QString>

#include <cstdio>

namespace {

constexpr int PnroTietue = 218;
constexpr int KuntaTietue = 23;

// The letters of Finnish names in the DOS code page; the rest are plain ASCII in the register.
QByteArray dosMerkeiksi(const QString& teksti)
{
    QByteArray tavut;
    for (const QChar c : teksti) {
        switch (c.unicode()) {
        case 0xC4: tavut += char(0x8E); break;  // Ä
        case 0xD6: tavut += char(0x99); break;  // Ö
        case 0xC5: tavut += char(0x8F); break;  // Å
        case 0xE4: tavut += char(0x84); break;  // ä
        case 0xF6: tavut += char(0x94); break;  // ö
        case 0xE5: tavut += char(0x86); break;  // å
        default: tavut += c.unicode() < 128 ? char(c.unicode()) : '?'; break;
        }
    }
    return tavut;
}

// Writes the bytes into the record from the 1-based column, cut or padded with blanks to the width.
void sarakkeeseen(QByteArray& tietue, int sarake, int leveys, const QByteArray& arvo)
{
    tietue.replace(sarake - 1, leveys, arvo.left(leveys).leftJustified(leveys, ' '));
}

QByteArray numerona(const QString& luku, int leveys)
{
    return QByteArray::number(luku.toInt()).rightJustified(leveys, '0');
}

// The province of the region (the old division into provinces).
QByteArray lääni(const QString& alue)
{
    static const QMap<QString, int> läänit = {
        {QStringLiteral("FI1B1"), 1}, {QStringLiteral("FI1C2"), 1}, {QStringLiteral("FI1C3"), 1},
        {QStringLiteral("FI1C4"), 1}, {QStringLiteral("FI1C5"), 1}, {QStringLiteral("FI1C1"), 2},
        {QStringLiteral("FI196"), 2}, {QStringLiteral("FI197"), 2}, {QStringLiteral("FI193"), 2},
        {QStringLiteral("FI194"), 2}, {QStringLiteral("FI195"), 2}, {QStringLiteral("FI1D5"), 2},
        {QStringLiteral("FI1D1"), 3}, {QStringLiteral("FI1D2"), 3}, {QStringLiteral("FI1D3"), 3},
        {QStringLiteral("FI1D8"), 4}, {QStringLiteral("FI1D9"), 4}, {QStringLiteral("FI1D7"), 5},
        {QStringLiteral("FI200"), 6},
    };
    return QByteArray::number(läänit.value(alue, 0)).rightJustified(2, '0');
}

bool kirjoita(const QString& polku, const QByteArray& sisältö)
{
    QFile tiedosto(polku);
    if (!tiedosto.open(QIODevice::WriteOnly) || tiedosto.write(sisältö) != sisältö.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(polku));
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: postinumerot_tee postcodes.json PnroPak.Dat Kunnat.Dat\n");
        return 2;
    }
    QFile lähde(QString::fromLocal8Bit(argv[1]));
    if (!lähde.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    const QJsonArray rekisteri = QJsonDocument::fromJson(lähde.readAll()).array();
    if (rekisteri.isEmpty()) {
        std::fprintf(stderr, "no postal codes in %s\n", argv[1]);
        return 1;
    }
    QMap<QString, QByteArray> postinumerot;
    QMap<int, QByteArray> kunnat;
    for (const QJsonValue& arvo : rekisteri) {
        const QJsonObject rivi = arvo.toObject();
        const QString koodi = rivi.value(QStringLiteral("postcode")).toString();
        const QString kunta = rivi.value(QStringLiteral("municipal_code")).toString();
        QByteArray tietue(PnroTietue, ' ');
        sarakkeeseen(tietue, 14, 5, koodi.toLatin1());
        sarakkeeseen(tietue, 19, 30, dosMerkeiksi(rivi.value(QStringLiteral("postcode_fi_name")).toString()));
        sarakkeeseen(tietue, 111, 1, rivi.value(QStringLiteral("type_code")).toString().toLatin1());
        sarakkeeseen(tietue, 112, 2, lääni(rivi.value(QStringLiteral("ad_area_code")).toString()));
        sarakkeeseen(tietue, 173, 3, numerona(kunta, 3));
        sarakkeeseen(tietue, 216, 1, rivi.value(QStringLiteral("municipal_language_ratio_code")).toString().toLatin1());
        sarakkeeseen(tietue, 217, 2, QByteArray("\r\n"));
        postinumerot.insert(koodi, tietue);

        QByteArray kuntatietue(KuntaTietue, ' ');
        sarakkeeseen(kuntatietue, 1, 3, numerona(kunta, 3));
        sarakkeeseen(kuntatietue, 4, 20, dosMerkeiksi(rivi.value(QStringLiteral("municipal_name_fi")).toString()));
        kunnat.insert(kunta.toInt(), kuntatietue);
    }
    QByteArray pnroPak;
    for (const QByteArray& tietue : postinumerot)
        pnroPak += tietue;
    QByteArray kuntaTiedosto;
    for (const QByteArray& tietue : kunnat)
        kuntaTiedosto += tietue;
    return kirjoita(QString::fromLocal8Bit(argv[2]), pnroPak) && kirjoita(QString::fromLocal8Bit(argv[3]), kuntaTiedosto)
               ? 0
               : 1;
}
