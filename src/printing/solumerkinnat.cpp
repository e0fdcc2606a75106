#include "printing/solumerkinnat.h"

#include "core/huomautus.h"
#include "core/viestit.h"
#include "platform/print/FontStyle.h"
#include "platform/print/PrintSurface.h"
#include "printing/taulukkotulostus.h"
#include "printing/tulostustyo.h"
#include "printing/viivat.h"

#include <QRegularExpression>

#include <cmath>
#include <string>

namespace zelvo {

namespace {

void soluvirhe(const QString& kuvaus, int kohta)
{
    const QString viesti = QStringLiteral("Virhe 5:") + kuvaus +
                           QStringLiteral(". Virhepaikka: TulRuutu,BeforeTableCell. Virhekohta: ") +
                           QString::number(kohta);
    if (SoluvirheLaskuri < 5) {
        ++SoluvirheLaskuri;
        ViestiHuutomerkki(viesti);
        if (SoluvirheLaskuri == 5) {
            VIESTI(QStringLiteral("Edellisestä virheestä ei enää huomauteta ennenkuin ohjelma on käynnistetty uudestaan"));
        }
        return;
    }
    ++SoluvirheLaskuri;
    HuomautusNäytä(nullptr, viesti + QStringLiteral(". Virhe tapahtunut ") + QString::number(SoluvirheLaskuri) +
                                QStringLiteral(" kertaa."));
}

bool alkaa(const QString& teksti, QStringView merkintä)
{
    return teksti.startsWith(merkintä, Qt::CaseInsensitive);
}

struct VäriMerkintä {
    const char16_t* merkintä;
    print::RgbColour väri;
    bool lihava;
};

// "<p>", "<v>", "<s>", "<m>", "<h>": the cell's text colour and weight.
constexpr VäriMerkintä VäriMerkinnät[] = {
    {u"<p>", 128, true}, {u"<v>", 32768, true}, {u"<s>", 8388608, true}, {u"<m>", 8388736, true}, {u"<h>", 8421504, false}};

struct RiviväriMerkintä {
    const char16_t* merkintä;
    print::RgbColour väri;
};

// Background colours of row 1 of the table.
constexpr RiviväriMerkintä RiviväriMerkinnät[] = {
    {u"<rtk>", 65535}, {u"<rtvk>", 13697023}, {u"<rtm>", 16711935}, {u"<rtc>", 16776960}};

// The list of "<sarakeattr:list>" as the cell's own settings.
void solunAttribuutit(print::TableCellEvent& solu, QString lista)
{
    lista.replace(QLatin1Char(':'), QLatin1Char(';'));
    for (const QString& osa : lista.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const qsizetype erotin = osa.indexOf(QLatin1Char(';'));
        const int koodi = (erotin < 0 ? osa : osa.left(erotin)).trimmed().toInt();
        const QString arvo = erotin < 0 ? QString() : osa.mid(erotin + 1);
        switch (koodi) {
        case 1: solu.format.fontName = arvo; break;
        case 2: solu.format.fontSize = AttribuuttiLuku(arvo); break;
        case 3: solu.format.bold = AttribuuttiLuku(arvo) != 0; break;
        case 4: solu.format.italic = AttribuuttiLuku(arvo) != 0; break;
        case 13: solu.format.textColour = print::RgbColour(std::lround(AttribuuttiLuku(arvo))); break;
        default: break;
        }
    }
}

void täytä(print::TableCellEvent& solu)
{
    const QChar merkki = solu.text.back();
    const double leveys = print::fontMetrics(solu.surface.font).horizontalAdvance(merkki);
    if (leveys <= 0) {
        soluvirhe(QStringLiteral("Täyttömerkin leveys on nolla"), 40);
        return;
    }
    solu.text = QString(int(std::floor(solu.contentWidth / leveys)), merkki);
}

// The tags that replace the attribute step; true when one matched.
bool muuMerkintä(print::TableCellEvent& solu)
{
    const QString& teksti = solu.text;
    if (alkaa(teksti, u"<sarakeattr:")) {
        const qsizetype loppu = teksti.indexOf(QLatin1Char('>'));
        if (loppu < 0) {
            soluvirhe(QStringLiteral("Merkinnästä puuttuu >"), 210);
            return true;
        }
        solunAttribuutit(solu, teksti.mid(12, loppu - 12));
        solu.text = teksti.mid(loppu + 1);
        return true;
    }
    for (const auto& merkintä : VäriMerkinnät) {
        if (alkaa(teksti, merkintä.merkintä)) {
            solu.format.textColour = merkintä.väri;
            solu.format.bold = merkintä.lihava;
            solu.text = teksti.mid(3);
            return true;
        }
    }
    if (alkaa(teksti, u"<b>")) {
        solu.format.bold = true;
        solu.text = teksti.mid(3);
        return true;
    }
    for (const auto& merkintä : RiviväriMerkinnät) {
        if (alkaa(teksti, merkintä.merkintä)) {
            solu.setRowBackground(1, merkintä.väri);
            solu.text = teksti.mid(qsizetype(std::char_traits<char16_t>::length(merkintä.merkintä)));
            return true;
        }
    }
    return false;
}

void attribuuttivaihe(print::TableCellEvent& solu)
{
    auto& pinta = solu.surface;
    if (Taulukkolaji & 2) {
        AttribuuttilistaKäytä(PalautettavatAttribuutit);
    } else if (!PalautettavatAttribuutit.isEmpty()) {
        PalautettavatAttribuutit.clear();
        VsPrinterPerusAsetus(1);
    }
    if (solu.column > 100) {
        soluvirhe(QStringLiteral("Sarakkeen numero on yli 100"), 500);
    } else {
        AttribuuttilistaKäytä(SarakeAttribuutit[size_t(solu.column)]);
    }
    if (solu.row == 1 && !pinta.font.bold && !(Taulukkolaji & 1)) {
        pinta.font.bold = true;
        PalautettavatAttribuutit += QStringLiteral(",3;0");
    }
}

}  // namespace

double AttribuuttiLuku(const QString& arvo)
{
    static const QRegularExpression luku(QStringLiteral("^\\s*[-+]?(\\d+\\.?\\d*|\\.\\d+)"));
    const auto osuma = luku.match(arvo);
    return osuma.hasMatch() ? osuma.captured(0).trimmed().toDouble() : 0;
}

void AttribuuttilistaKäytä(const QString& annettu)
{
    const QString lista = annettu;  // may be the restore list itself, emptied below
    auto& pinta = TulostusPinta();
    PalautettavatAttribuutit.clear();
    for (const QString& osa : lista.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const qsizetype erotin = osa.indexOf(QLatin1Char(';'));
        const int koodi = (erotin < 0 ? osa : osa.left(erotin)).trimmed().toInt();
        const QString arvo = erotin < 0 ? QString() : osa.mid(erotin + 1);
        QString ennen;
        switch (koodi) {
        case 1:
            ennen = pinta.font.name;
            pinta.font.name = arvo;
            break;
        case 2:
            ennen = QString::number(pinta.font.size);
            pinta.font.size = AttribuuttiLuku(arvo);
            break;
        case 3:
            ennen = pinta.font.bold ? QStringLiteral("1") : QStringLiteral("0");
            pinta.font.bold = AttribuuttiLuku(arvo) != 0;
            break;
        case 4:
            ennen = pinta.font.italic ? QStringLiteral("1") : QStringLiteral("0");
            pinta.font.italic = AttribuuttiLuku(arvo) != 0;
            break;
        case 13:
            ennen = QStringLiteral("0");
            pinta.textColour = print::RgbColour(std::lround(AttribuuttiLuku(arvo)));
            break;
        default:
            continue;
        }
        PalautettavatAttribuutit += QStringLiteral(",") + QString::number(koodi) + QStringLiteral(";") + ennen;
    }
}

void TaulukkosoluTapahtuma(print::TableCellEvent& solu)
{
    solu.wordWrap = true;
    if (solu.text.trimmed().isEmpty()) {
        return;
    }
    if (solu.text.startsWith(QLatin1Char('<'))) {
        bool perusmerkintä = false;
        if (alkaa(solu.text, u"<TÄYTÄ>")) {
            täytä(solu);
            perusmerkintä = true;
        }
        if (solu.text.compare(u"<sivunlevyinenviiva>", Qt::CaseInsensitive) == 0) {
            VaakaviivaTulosta(QString());
            solu.text.clear();
            perusmerkintä = true;
        }
        if (!perusmerkintä && muuMerkintä(solu)) {
            return;
        }
    }
    attribuuttivaihe(solu);
}

}  // namespace zelvo
