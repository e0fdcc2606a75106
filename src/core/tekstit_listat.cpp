/*
 * Walks separated texts by cutting one item at a time off the front of a working copy until that
 * copy is empty. Searches fold both sides alike before comparing, while the text handed back keeps
 * its own letters. Lines are sorted by stable insertion, arrays by exchanging elements in place.
 */
#include "core/tekstit_listat.h"

#include "core/tekstit_jako.h"
#include "core/tekstit_merkit.h"
#include "core/tekstit_perus.h"

#include <utility>

namespace zelvo {

namespace {

// Conversion comes first: DOS byte 94 hex arrives as a closing quotation mark, becomes ö and then
// Ö. Upper-cased first, it would end as a small ö.
QString Vertailumuoto(const QString& teksti) { return MrkIsoksi(MerkitDosAnsiksi(teksti)); }

}  // namespace

int ListanKohta(const QString& lista, const QString& alkio, const QString& erotin)
{
    const QString haettava = Vertailumuoto(alkio);
    QString loput = lista;
    for (int numero = 1; !loput.isEmpty(); ++numero) {
        QString kohta;
        PalautaAlkuosa(kohta, loput, erotin);
        if (Vertailumuoto(kohta) == haettava)
            return numero;
    }
    return 0;
}

QString ListanAlkio(const QString& lista, const QString& erotin, int n)
{
    QString loput = lista;
    for (int numero = 1; !loput.isEmpty(); ++numero) {
        QString kohta;
        PalautaAlkuosa(kohta, loput, erotin);
        if (numero == n)
            return kohta;
    }
    return QString();
}

QString ListaMuotoile(const QString& lista, const QString& erotin, const QString& etuliite)
{
    QString tulos;
    QString loput = lista;
    while (!loput.isEmpty()) {
        const QString kohta = MrkVälilyönnitPois(PalautaAlkuosaPalautus(loput, erotin));
        if (!kohta.isEmpty())
            tulos += erotin + etuliite + kohta;
    }
    // With ";" and prefix "x", the items a and b give ";xa;xb" and so "xa;xb". One character goes
    // whatever the separator's length.
    return tulos.mid(1);
}

QString ListaLajittele(const QString& rivit)
{
    QStringList lajitellut;
    QStringList avaimet;
    QString loput = rivit;
    while (!loput.isEmpty()) {
        QString rivi;
        SeuraavaRivi(rivi, loput);
        const QString avain = MrkIsoksi(rivi);
        qsizetype kohta = 0;
        // Stepping past equal keys keeps equal lines in their order. Both lists are inserted at
        // the same index, so key and line stay paired.
        while (kohta < avaimet.size() && !(avaimet[kohta] > avain))
            ++kohta;
        avaimet.insert(kohta, avain);
        lajitellut.insert(kohta, rivi);
    }
    QString tulos;
    for (const QString& rivi : lajitellut)
        tulos += rivi + QStringLiteral("\r\n");
    return tulos;
}

void TaulukkoLajittele(QStringList& taulukko, int lukumäärä, int16_t laskeva)
{
    // A count beyond the array is cut to its size; zero or a negative count sorts nothing.
    const qsizetype n = qMin<qsizetype>(lukumäärä, taulukko.size());
    for (qsizetype i = 0; i + 1 < n; ++i) {
        for (qsizetype j = i + 1; j < n; ++j) {
            const QString a = taulukko[i].toLower();
            const QString b = taulukko[j].toLower();
            if (laskeva != 0 ? a < b : a > b)
                std::swap(taulukko[i], taulukko[j]);
        }
    }
}

}  // namespace zelvo
