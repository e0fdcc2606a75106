#include "transfers/vanhatiedostot.h"

#include "core/kuusinumeroiset_pvm.h"
#include "core/paivamaarat.h"
#include "core/polut.h"
#include "core/tekstit_merkit.h"
#include "core/tekstit_pakatut.h"
#include "core/valitysmuuttujat.h"

#include <QDir>
#include <QStringDecoder>

#include <cstring>

namespace zelvo {

namespace {

constexpr int Lohko = 128;

uint8_t tavu(const QByteArray& tavut, int paikka)
{
    return paikka >= 1 && paikka <= tavut.size() ? uint8_t(tavut[paikka - 1]) : 0;
}

bool lippu(const QByteArray& tavut, int paikka)
{
    return tavu(tavut, paikka) != 0;
}

// Two bytes as the shared reader of two-character numbers takes them; a short field shows its
// message and reads 0.
int16_t luku16(const QByteArray& tavut, int paikka)
{
    return CVI(QString::fromLatin1(tavut.mid(paikka - 1, 2)));
}

// A text of the DOS-era files: Windows code page, then the DOS letters converted.
QString teksti(const QByteArray& tavut, int paikka, int pituus)
{
    if (paikka > tavut.size() || pituus <= 0)
        return QString();
    QStringDecoder dekooderi("windows-1252");
    return MerkitDosAnsiksi(dekooderi(tavut.mid(paikka - 1, pituus)));
}

}  // namespace

int VanhatAsetukset::edellisenVuodenSaldonNumero() const
{
    if (!edellinenVuosi)
        return 0;
    return 2 + (lisäsaldo ? 1 : 0) + (kaksitoistaSaldoa ? 12 : 0) + kustannuspaikkoja;
}

std::optional<VanhatAsetukset> VanhatAsetuksetLue(const QByteArray& p)
{
    if (p.isEmpty())
        return std::nullopt;
    VanhatAsetukset a;
    a.yritysnimi = p.left(40);
    a.alkuPakattu = luku16(p, 41);
    a.loppuPakattu = luku16(p, 43);
    a.viimeinenTositenro = luku16(p, 47);
    a.tilejä = luku16(p, 53);
    a.euroina = lippu(p, 82);
    for (int i = 0; i < 9; ++i)
        a.avaintilit[size_t(i)] = luku16(p, 129 + 2 * i);
    a.kustannuspaikkoja = tavu(p, 147);
    a.kaksitoistaSaldoa = lippu(p, 150);
    a.lisäsaldo = lippu(p, 152);
    a.lvvSaldot = lippu(p, 153);
    a.tilikartanTyyppi = tavu(p, 154);
    a.nimenPituus = tavu(p, 155);
    a.selitteenPituus = tavu(p, 156);
    a.tiliTietueenPituus = luku16(p, 159);
    a.vientiTietueenPituus = luku16(p, 161);
    a.saldoja = luku16(p, 163);
    a.edellinenVuosi = lippu(p, 166);
    a.ryhmäB = lippu(p, 168);
    a.huomautukset = lippu(p, 183);
    a.reskontralohkoja = tavu(p, 204);
    a.viimeinenRyhmä = lippu(p, 210);
    a.voitonPaikka = luku16(p, 211);
    a.laskentakohdelohkoja = tavu(p, 213);
    a.määrät = lippu(p, 218);
    a.tositelajit = lippu(p, 769);
    return a;
}

VanhaTili VanhaTiliLue(const QByteArray& tilit, int i, const VanhatAsetukset& a)
{
    const int pituus = std::max<int>(0, a.tiliTietueenPituus);
    QByteArray tietue = tilit.mid(qsizetype(i - 1) * pituus, pituus);
    const int n = a.nimenPituus;
    VanhaTili t;
    t.nimi = teksti(tietue, 1, n).trimmed();
    t.tilinro = luku16(tietue, n + 1);
    const char tyyppi = char(tavu(tietue, n + 3));
    t.tyyppi = tyyppi == 'T' ? -1 : (tyyppi >= '0' && tyyppi <= '9' ? tyyppi - '0' : 0);
    t.alvKoodi = tavu(tietue, n + 6);
    t.alvProsenttiSadasosina = luku16(tietue, n + 7);
    for (int k = 0; k < 5; ++k)
        t.automaattiviennit[size_t(k)] = {luku16(tietue, n + 9 + 5 * k + 1), luku16(tietue, n + 9 + 5 * k + 3)};
    t.saldoreskontralaji = tavu(tietue, n + 59);
    t.taseErittely = tavu(tietue, n + 60);
    t.hakukoodi = teksti(tietue, n + 69, 4).trimmed();
    t.liput = luku16(tietue, n + 73);
    t.alvVastatili = luku16(tietue, n + 75);
    const int saldot = n + 92;
    if (a.saldoja >= 1)
        t.vuosisaldo = BinääriDoubleksi(tietue, saldot);
    const int edellinen = a.edellisenVuodenSaldonNumero();
    t.edellinenVuosi = edellinen == 0 ? std::optional<double>(0.0)
                                      : (edellinen <= a.saldoja ? BinääriDoubleksi(tietue, saldot + 8 * (edellinen - 1))
                                                                : std::nullopt);
    if (a.huomautukset) {
        const int h = saldot + 8 * std::max<int>(0, a.saldoja);
        t.huomautus = true;
        t.debetValinta = tavu(tietue, h);
        t.debetTeksti = teksti(tietue, h + 1, 80).trimmed();
        t.kreditValinta = tavu(tietue, h + 81);
        t.kreditTeksti = teksti(tietue, h + 82, 80).trimmed();
    }
    return t;
}

VientitietueenPaikat VientitietueenPaikatLaske(const VanhatAsetukset& a)
{
    VientitietueenPaikat p;
    p.kustannuspaikka = 16 + a.selitteenPituus;
    p.tositelaji = p.kustannuspaikka + (a.kustannuspaikkoja > 0 ? 1 : 0);
    p.reskontra = p.tositelaji + (a.tositelajit ? 1 : 0);
    p.laskentakohde = p.reskontra + 11 * a.reskontralohkoja;
    p.määrä = p.laskentakohde + 12 * a.laskentakohdelohkoja;
    return p;
}

VanhaVienti VanhaVientiLue(const QByteArray& tietue, const VanhatAsetukset& a)
{
    const VientitietueenPaikat p = VientitietueenPaikatLaske(a);
    VanhaVienti v;
    v.tilinro = luku16(tietue, 1);
    v.summa = BinääriDoubleksi(tietue, 3).value_or(0);
    v.pakattuPvm = luku16(tietue, 11);
    v.tositenumero = luku16(tietue, 14);
    v.selitys = teksti(tietue, 16, a.selitteenPituus).trimmed();
    if (a.kustannuspaikkoja > 0)
        v.kustannuspaikka = tavu(tietue, p.kustannuspaikka);
    if (a.tositelajit)
        v.tositelaji = tavu(tietue, p.tositelaji);
    if (a.reskontralohkoja > 0)
        v.asiakasnumero = luku16(tietue, p.reskontra + 1);
    if (a.laskentakohdelohkoja > 0)
        v.laskentakohde = teksti(tietue, p.laskentakohde, 4);
    if (a.määrät)
        v.määrä = BinääriDoubleksi(tietue, p.määrä).value_or(0);
    return v;
}

bool Päivätiedosto::avaa(const QString& polku, int tietueenPituus)
{
    pituus_ = tietueenPituus;
    tiedosto_.setFileName(polku);
    return pituus_ > 0 && tiedosto_.open(QIODevice::ReadOnly);
}

qint64 Päivätiedosto::tietueita() const
{
    return pituus_ > 0 ? (tiedosto_.size() + pituus_ - 1) / pituus_ : 0;
}

QByteArray Päivätiedosto::tietue(qint64 n)
{
    QByteArray tavut(pituus_, '\0');
    if (n >= 1 && tiedosto_.seek((n - 1) * pituus_)) {
        const QByteArray luettu = tiedosto_.read(pituus_);
        tavut.replace(0, luettu.size(), luettu);
    }
    return tavut;
}

QDate PakattuPvmPäiväksi(int16_t pakattu)
{
    const QString talteen = KysymysOletus;
    KysymysOletus = MKI(pakattu);
    PvmPurkaa();
    const QString kuusinumeroinen = KysymysOletus;
    KysymysOletus = talteen;
    return PvmTekstistä(kuusinumeroinen);
}

std::optional<double> BinääriDoubleksi(const QByteArray& tavut, int paikka)
{
    if (paikka < 1 || paikka + 7 > tavut.size())
        return std::nullopt;
    uint64_t bitit = 0;
    for (int i = 7; i >= 0; --i)
        bitit = (bitit << 8) | uint8_t(tavut[paikka - 1 + i]);
    double arvo = 0;
    static_assert(sizeof(arvo) == sizeof(bitit));
    std::memcpy(&arvo, &bitit, sizeof(arvo));
    return arvo;
}

QString VanhaTiedosto(const QString& kansio, const QString& nimi)
{
    const QString hakemisto = kansio.isEmpty() ? QStringLiteral(".") : PolkuLevyllä(kansio);
    const QDir dir(hakemisto);
    for (const QString& tiedosto : dir.entryList(QDir::Files))
        if (NimetSamat(tiedosto, nimi))
            return dir.filePath(tiedosto);
    return dir.filePath(nimi);
}

QByteArray VanhaTiedostoLue(const QString& polku)
{
    QFile tiedosto(polku);
    if (!tiedosto.open(QIODevice::ReadOnly))
        return QByteArray();
    QByteArray tavut = tiedosto.readAll();
    if (tavut.size() % Lohko != 0)
        tavut.append(QByteArray(Lohko - tavut.size() % Lohko, '\0'));
    return tavut;
}

QString VanhaYritysnimi(const QString& kansio, const VanhatAsetukset& asetukset)
{
    const QByteArray p00 = VanhaTiedostoLue(VanhaTiedosto(kansio, QStringLiteral("pparamet.p00")));
    if (p00.isEmpty())
        return QString();
    auto numero = [&](int paikka) {
        const char merkki = char(tavu(p00, paikka));
        return merkki >= '0' && merkki <= '9' ? merkki - '0' : 0;
    };
    const int painos = numero(30) != 0 ? numero(30) : numero(1);
    if (painos == 8)
        return teksti(asetukset.yritysnimi, 1, 40);
    return painos < 8 ? teksti(p00, 777, 40).trimmed() : QString();
}

}  // namespace zelvo
