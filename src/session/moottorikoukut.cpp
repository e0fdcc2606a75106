/*
 * Answers engine hooks with fixed results and lays out a text's character codes as a table for a
 * message box. MerkkikooditTekstinä builds the table from the helpers here, and MerkkikooditNäytä
 * only displays it.
 */
#include "session/moottorikoukut.h"

#include "core/viestit.h"
#include "database/taulut.h"

namespace zelvo {

namespace {

const QString CrLf = QStringLiteral("\r\n");

QString oikeaReunaTyhjäksi(QString rivi)
{
    while (rivi.endsWith(u' '))
        rivi.chop(1);
    return rivi;
}

void kirjoitaSarakkeeseen(QString& rivi, int sarake, const QString& teksti)
{
    rivi.replace(sarake - 1, std::min<int>(teksti.size(), rivi.size() - sarake + 1), teksti);
}

// Line breaks appear by number alone, as "(13),", since the raw character would split the row; "A"
// gives "A 65,".
QString merkinKoodi(QChar merkki)
{
    const int koodi = merkki.unicode();
    if (koodi == 10 || koodi == 13)
        return u'(' + QString::number(koodi) + QStringLiteral("),");
    return QString(merkki) + u' ' + QString::number(koodi) + u',';
}

}  // namespace

int16_t TulostusKoukkuEi(const QVariant&)
{
    return 0;
}

void TulostusKoukkuVirhe(ui::Form*, int16_t&, QString&) {}

void TulostusOletustaulut(QString& tulos)
{
    const int16_t toinenTaulu = 0;
    // The zero is stored as a real character, so the result stays two characters long.
    tulos = QString(QChar(ParametritNro)) + QChar(toinenTaulu);
}

QString MerkkikooditTekstinä(const QString& teksti, int alku, int loppu)
{
    loppu = std::min<int>(loppu, teksti.size());
    QString tulos;
    QString rivi = QStringLiteral("Sarake (ja merkit)");
    int paikka = 0;
    for (int kohta = alku; kohta <= loppu; ++kohta, ++paikka) {
        // Every tenth character flushes the previous row, first of all the heading; the last row
        // is added at the return.
        if (paikka % 10 == 0) {
            tulos += oikeaReunaTyhjäksi(rivi) + CrLf;
            rivi = QString(250, u' ');
            kirjoitaSarakkeeseen(rivi, 1, QString::number(kohta));
        }
        // Cells start at columns 10 to 100, leaving the row's start for the position number.
        kirjoitaSarakkeeseen(rivi, 10 * (paikka % 10 + 1), merkinKoodi(teksti[kohta - 1]));
    }
    return QStringLiteral("Käsiteltävä tieto:") + CrLf + tulos + oikeaReunaTyhjäksi(rivi);
}

void MerkkikooditNäytä(const QString& teksti, int alku, int loppu)
{
    VIESTI(MerkkikooditTekstinä(teksti, alku, loppu));
}

}  // namespace zelvo
