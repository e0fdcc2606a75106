#include "core/asetustiedosto.h"

#include "core/kaynnistys.h"
#include "core/lukuasetukset.h"
#include "core/luvut.h"
#include "core/tekstit.h"
#include "core/tiedostot.h"
#include "core/tietuetiedostot.h"
#include "core/valitysmuuttujat.h"
#include "core/viestit.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <cstdlib>

#include <algorithm>
#include <cmath>

namespace zelvo {

namespace {

constexpr int FontinPituus = 20;
constexpr int16_t ToimitettujaTietueita = 16;

QChar tavu(int16_t arvo) { return QChar(static_cast<char16_t>(arvo & 0xFF)); }
int16_t tavunArvo(const QString& tietue, int paikka) { return static_cast<int16_t>(tietue.at(paikka - 1).unicode() & 0xFF); }

// Filled out with blanks, or cut, to a whole record.
QString tietueeksi(QString alku)
{
    alku.resize(AsetusTietuePituus, QLatin1Char(' '));
    return alku;
}

QString täydennettyTietue(const QString& tietue)
{
    return tietue.size() >= AsetusTietuePituus ? tietue : tietueeksi(tietue);
}

// The font name in the record's bytes (Windows-1252), one character a byte.
QString fonttiTavuiksi(const QString& nimi)
{
    QStringEncoder enkooderi("windows-1252");
    const QByteArray koodattu = enkooderi(nimi);
    QString tavut = QString::fromLatin1(koodattu.left(FontinPituus));
    tavut.resize(FontinPituus, QLatin1Char(' '));
    return tavut;
}

QString fonttiTavuista(const QString& tavut)
{
    QStringDecoder dekooderi("windows-1252");
    // The name ends at its first NUL byte, as a NUL first byte means no font.
    const QString nimi = dekooderi(tavut.toLatin1());
    return nimi.left(nimi.indexOf(QChar())).trimmed();
}

QString parametritiedostonNimi()
{
    QString nimi = AsetustiedostonNimi;
    if (!Yrityshakemisto.isEmpty()) {
        const QString yrityksen = Käynnistyshakemisto + Yrityshakemisto + QLatin1Char('\\') + AsetustiedostonNimi;
        if (OnkoFile(yrityksen))
            nimi = yrityksen;
    }
    const qsizetype kohta = Komentorivi.indexOf(QLatin1String("/P:"));
    if (kohta >= 0) {
        const QString loput = Komentorivi.mid(kohta + 3);
        nimi = loput.left(loput.indexOf(QLatin1Char(' ')));  // to the end when there is no blank
        VirheTeksti = QStringLiteral("Parametritiedosto: '") + nimi + QLatin1Char('\'');
        HuomautusNäytäKoukulla();
    }
    return nimi;
}

}  // namespace

QString NumeroasetusTietue()
{
    QString tietue(1, QLatin1Char(' '));
    tietue += DesimaaliErotin.left(1);
    tietue += TuhatErotin.isEmpty() ? QString(QLatin1Char(' ')) : TuhatErotin.left(1);
    tietue += tavu(MiinusMerkintä);
    tietue += tavu(PvmJärjestys);
    tietue += PvmErotin.isEmpty() ? QStringLiteral("Q") : PvmErotin.left(1);
    tietue += tavu(PvmEtunollat);
    return tietueeksi(tietue);
}

void NumeroasetuksetTietueesta(const QString& tietue)
{
    const QString t = täydennettyTietue(tietue);
    DesimaaliErotin = t.mid(1, 1);
    TuhatErotin = t.mid(2, 1);
    MiinusMerkintä = tavunArvo(t, 4);
    PvmJärjestys = tavunArvo(t, 5);
    PvmErotin = t.mid(5, 1);
    PvmEtunollat = tavunArvo(t, 7);
}

QString OptioTietue()
{
    std::array<int16_t, 7> optiot = AsetusOptiot;
    optiot[1] = MerkkiKoodi1;
    optiot[2] = MerkkiKoodi2;
    optiot[5] = MerkkiKoodi3;
    QString tietue;
    for (const int16_t optio : optiot)
        tietue += tavu(optio);
    return tietueeksi(tietue);
}

void OptiotTietueesta(const QString& tietue)
{
    const QString t = täydennettyTietue(tietue);
    for (int i = 0; i < 7; ++i)
        AsetusOptiot[i] = tavunArvo(t, i + 1);
    for (const int i : {5, 6}) {
        if (AsetusOptiot[i] != 1)
            AsetusOptiot[i] = 0;
    }
    if (AsetusOptiot[4] != 1)
        AsetusOptiot = {1, 1, 1, 1, 1, 0, 0};
    MerkkiKoodi1 = AsetusOptiot[1];
    MerkkiKoodi2 = AsetusOptiot[2];
    MerkkiKoodi3 = AsetusOptiot[5];
}

QString TulostusasetusTietue()
{
    const double sata = std::round(TulostusFonttikoko * 100);
    const auto koko = static_cast<int16_t>(std::clamp(sata, -32768.0, 32767.0));
    return tietueeksi(MKI(MarginaaliVasen) + MKI(MarginaaliOikea) + MKI(MarginaaliYlä) + MKI(MarginaaliAla)
                      + fonttiTavuiksi(TulostusFontti) + MKI(koko));
}

void TulostusasetuksetTietueesta(const QString& tietue)
{
    const QString t = täydennettyTietue(tietue);
    MarginaaliVasen = CVI(t.mid(0, 2));
    MarginaaliOikea = CVI(t.mid(2, 2));
    MarginaaliYlä = CVI(t.mid(4, 2));
    MarginaaliAla = CVI(t.mid(6, 2));
    TulostusFontti = t.at(8).unicode() == 0 ? QString() : fonttiTavuista(t.mid(8, FontinPituus));
    TulostusFonttikoko = CVI(t.mid(28, 2)) / 100.0;
    if (TulostusFonttikoko < 5)
        TulostusFonttikoko = 10;
}

int AsetustiedostoOletuksinKirjoita(const QString& polku)
{
    FilePoista(polku);
    const int16_t numero = FileAvaa(polku, TilaBinääri, AsetusTietuePituus);
    if (numero == 0)
        return VirhePolkuTaiTiedosto;

    AsetusOptiot = {1, 1, 1, 1, 1, 0, 0};
    MerkkiKoodi1 = 1;
    MerkkiKoodi2 = 1;
    MerkkiKoodi3 = 0;
    MarginaaliVasen = 20;
    MarginaaliOikea = 15;
    MarginaaliYlä = 15;
    MarginaaliAla = 15;
    TulostusFontti = QStringLiteral("Arial");
    TulostusFonttikoko = 10;

    int virhe = 0;
    for (int16_t n = 1; n <= ToimitettujaTietueita && virhe == 0; ++n) {
        QString tietue = tietueeksi(QString());
        if (n == NumeroasetusTietueNro)
            tietue = NumeroasetusTietue();
        else if (n == OptioTietueNro)
            tietue = OptioTietue();
        else if (n == TulostusasetusTietueNro)
            tietue = TulostusasetusTietue();
        virhe = TietueKirjoita(numero, n, tietue);
    }
    FileSulje(numero);
    return virhe;
}

void ParametritiedostoAvaa(int16_t& numero)
{
    numero = 0;
    AsetusTietue = QString(AsetusTietuePituus, QLatin1Char(' '));
    const QString nimi = parametritiedostonNimi();
    if (TiedostoAvautuu(nimi) == 0) {
        ViestiSuoraan(QStringLiteral("Tiedostoa '") + nimi + QStringLiteral("' ei löydy"));
        OhjelmaLopetaHeti(EXIT_FAILURE);
        return;
    }
    numero = FileAvaa(nimi, TilaBinääri, AsetusTietuePituus);
}

void ParametritiedostoTalleta(int16_t n)
{
    int16_t numero = 0;
    ParametritiedostoAvaa(numero);
    if (numero == 0)
        return;
    TietueLue(numero, n, AsetusTietue);
    if (n == OptioTietueNro)
        AsetusTietue = OptioTietue();
    else if (n == TulostusasetusTietueNro)
        AsetusTietue = TulostusasetusTietue();
    TietueKirjoita(numero, n, AsetusTietue);
    FileSuljeLoki(numero);
}

bool DesimaalierotinTarkasta()
{
    if (LukuKuviolla(1.2, QStringLiteral("##.##")).contains(QLatin1Char(',')))
        return false;
    ViestiStop(QStringLiteral("Huom! Windowsissa on desimaalieroittimeksi määritelty piste.\r\n"
                              "Tämä ohjelma edellyttää, että desimaalieroittimena käytetään pilkkua ==> muuta "
                              "windows-määrityksestä desimaalieroittimeksi pilkku"));
    return true;
}

}  // namespace zelvo
