#include "core/parametriteksti.h"

#include "core/tekstit_perus.h"
#include "core/viestit.h"
#include "core/virhe.h"

namespace zelvo {

namespace {

const QString Erikoismerkit = QStringLiteral("#[]{}");

QString Koodaa(const QString& arvo)
{
    QString tulos;
    tulos.reserve(arvo.size());
    for (QChar merkki : arvo) {
        const qsizetype indeksi = Erikoismerkit.indexOf(merkki);
        if (indeksi < 0)
            tulos += merkki;
        else
            tulos += u'#' + QString::number(indeksi);
    }
    return tulos;
}

QString Pura(const QString& tallennettu)
{
    QString tulos;
    tulos.reserve(tallennettu.size());
    for (qsizetype i = 0; i < tallennettu.size(); ++i) {
        const QChar merkki = tallennettu[i];
        if (merkki == u'#' && i + 1 < tallennettu.size() && tallennettu[i + 1] >= u'0' && tallennettu[i + 1] <= u'4') {
            tulos += Erikoismerkit[tallennettu[i + 1].unicode() - u'0'];
            ++i;
        } else {
            tulos += merkki;
        }
    }
    return tulos;
}

// Where an entry stands in a store, as 1-based positions: s the section's "{", e its "}", k the
// entry's "[" and r the entry's "]"; 0 for what is missing.
struct Sijainti {
    int s = 0;
    int e = 0;
    int k = 0;
    int r = 0;
    // The entry has no "]" of its own: it runs into the next entry or section.
    bool merkintäRikki = false;
    // The section has no "}" of its own, or the entry is damaged: nothing in it can be changed safely.
    bool osioRikki = false;
};

// True when the text between two 1-based positions (both excluded) holds one of the characters.
bool Välissä(const QString& teksti, int alku, int loppu, const QString& merkit)
{
    for (int i = alku; i < loppu - 1; ++i) {
        if (merkit.contains(teksti[i]))
            return true;
    }
    return false;
}

Sijainti Etsi(const QString& varasto, const QString& osio, const QString& avain)
{
    Sijainti paikka;
    paikka.s = MrkEtsi(varasto, u'{' + osio + u'=');
    if (paikka.s == 0)
        return paikka;
    paikka.e = MrkEtsi(varasto, QStringLiteral("}"), paikka.s + 1);
    paikka.k = MrkEtsi(varasto, u'[' + avain + u'=', paikka.s);
    if (paikka.k > paikka.e)
        paikka.k = 0;  // the key belongs to a later section, or the section has no end
    if (paikka.k > 0) {
        paikka.r = MrkEtsi(varasto, QStringLiteral("]"), paikka.k + 1);
        paikka.merkintäRikki = paikka.r == 0 || paikka.r > paikka.e
                               || Välissä(varasto, paikka.k, paikka.r, QStringLiteral("[{"));
    }
    paikka.osioRikki = paikka.e == 0 || Välissä(varasto, paikka.s, paikka.e, QStringLiteral("{"))
                       || paikka.merkintäRikki;
    return paikka;
}

void RikkinäinenVarasto(const QString& osio)
{
    VirheArgumentti(QStringLiteral("Virheellinen parametriteksti osiossa ") + osio);
}

// The stored value of a found entry; false for an entry too short to hold its quotes.
bool Lue(const QString& varasto, const Sijainti& paikka, const QString& avain, QString& arvo)
{
    const int pituus = paikka.r - paikka.k - static_cast<int>(avain.size()) - 4;
    if (pituus < 0)
        return false;
    arvo = Pura(varasto.mid(paikka.k + avain.size() + 2, pituus));
    return true;
}

void Aseta(const QString& osio, const QString& avain, QString& arvo, QString& varasto)
{
    const Sijainti paikka = Etsi(varasto, osio, avain);
    if (paikka.osioRikki) {
        RikkinäinenVarasto(osio);
        return;
    }
    arvo = Koodaa(arvo);
    const QString merkintä = u'[' + avain + QStringLiteral("=\"") + arvo + QStringLiteral("\"]");
    if (paikka.k > 0)
        varasto = varasto.left(paikka.k - 1) + merkintä + varasto.mid(paikka.r);
    else if (paikka.s > 0)
        varasto = varasto.left(paikka.e - 1) + merkintä + varasto.mid(paikka.e - 1);
    else
        varasto += u'{' + osio + u'=' + merkintä + u'}';
}

void Poista(const QString& osio, const QString& avain, QString& varasto)
{
    const Sijainti paikka = Etsi(varasto, osio, avain);
    if (paikka.osioRikki) {
        RikkinäinenVarasto(osio);
        return;
    }
    if (paikka.k == 0)
        return;
    const bool ainoa = paikka.k == paikka.s + osio.size() + 2 && paikka.r + 1 == paikka.e;
    if (ainoa)
        varasto.remove(paikka.s - 1, paikka.e - paikka.s + 1);
    else
        varasto.remove(paikka.k - 1, paikka.r - paikka.k + 1);
}

// Reads the entry into arvo; a missing entry leaves arvo alone and gives false.
bool Hae(const QString& osio, const QString& avain, QString& arvo, const QString& varasto)
{
    const Sijainti paikka = Etsi(varasto, osio, avain);
    if (paikka.k == 0)
        return false;
    if (paikka.merkintäRikki || !Lue(varasto, paikka, avain, arvo)) {
        RikkinäinenVarasto(osio);
        return false;
    }
    return true;
}

QString Osioluettelo(const QString& varasto)
{
    QString luettelo;
    QString loput = varasto;
    while (!loput.isEmpty() && loput[0] == u'{') {
        const qsizetype yhtäsuuri = loput.indexOf(u'=');
        luettelo += loput.mid(1, yhtäsuuri < 0 ? -1 : yhtäsuuri - 1) + u'\t';
        const qsizetype loppu = loput.indexOf(u'}');
        if (loppu < 0)
            break;
        loput = loput.mid(loppu + 1);
    }
    return luettelo;
}

bool OnKomento(const QString& komento, const char16_t* nimi)
{
    return komento.compare(QString::fromUtf16(nimi), Qt::CaseInsensitive) == 0;
}

}  // namespace

void ParametriKäsittele(const QString& osio, const QString& avain, QString& arvo, QString& varasto,
                        const QString& komento)
{
    if (OnKomento(komento, u"{Arvo}")) {
        QString luettu;
        Hae(osio, avain, luettu, varasto);
        arvo = luettu;
    } else if (OnKomento(komento, u"{Aseta}")) {
        if (arvo.isEmpty())
            Poista(osio, avain, varasto);
        else
            Aseta(osio, avain, arvo, varasto);
    } else if (OnKomento(komento, u"{Poista}")) {
        Poista(osio, avain, varasto);
    } else if (OnKomento(komento, u"{AsetaTaiPoista}")) {
        const QString karsittu = MrkVälilyönnitPois(arvo);
        if (karsittu.isEmpty() || karsittu == u"0")
            Poista(osio, avain, varasto);
        else
            Aseta(osio, avain, arvo, varasto);
    } else if (OnKomento(komento, u"{Päätaulut}")) {
        arvo = Osioluettelo(varasto);
    } else {
        VIESTI(QStringLiteral("Virheellinen parametrikäsittely:") + komento);
        Hae(osio, avain, arvo, varasto);
    }
}

}  // namespace zelvo
