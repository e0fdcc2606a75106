#include "Verolomaketesti.h"
#include "Sivutekstit.h"

#include "tax/tyviaineisto.h"

#include "core/luvut.h"
#include "core/optiolista.h"
#include "core/tiedostot.h"
#include "database/kaava.h"
#include "platform/print/PrintDocument.h"
#include "printing/tulostustyo.h"
#include "reports/raporttikehys.h"

#include <QFile>

#include <cmath>

namespace zelvo::test {

namespace {

constexpr double SivunOtsikonAlaraja = 15;  // mm

}  // namespace

void Verolomaketesti::aineisto()
{
    parametrit = Verolomakeparametrit(QString(), vuosi);
    OptioKaavatKäyttöön();
    for (const char* kuva : {"Verolomake2011_6b_s1.bmp", "Verolomake2011_72.bmp", "Verolomake2011_73.bmp", "Verolomake2011_8A.bmp",
                             "Verolomake2010_73.bmp", "Verolomake2010_8A.bmp"})
        ASSERT_TRUE(QFile::copy(QStringLiteral(ZELVO_LOMAKKEET_KANSIO "/") + QString::fromUtf8(kuva),
                                ohjelma.filePath(QString::fromUtf8(kuva))));
    Käynnistyshakemisto = ohjelma.path();
    sql(QStringLiteral("UPDATE Parametrit SET Ly_tunnus='1234567-1', Katuosoite='Katu 1', Pnro='00100 Helsinki', "
                       "Yhteyshlö='Maija Meikäläinen'"));
    parametritLue();
}

void Verolomaketesti::TearDown()
{
    OptioKaavaLaske = nullptr;
    TulostusOhitetaan = 0;
    Raporttitesti::TearDown();
}

void Verolomaketesti::täysiYritys()
{
    aseta(QStringLiteral("YrityksenTiedot"), QStringLiteral("Kuntanumero"), QStringLiteral("091"));
    asetaYleinen(QStringLiteral("ToimialaKoodina"), QStringLiteral("62010"));
    asetaYleinen(QStringLiteral("ToimialaTekstinä"), QStringLiteral("Ohjelmistot"));
    asetaYleinen(QStringLiteral("TilinumeroIban"), QStringLiteral("FI2112345600000785"));
    asetaYleinen(QStringLiteral("BIC"), QStringLiteral("NDEAFIHH"));
}

void Verolomaketesti::aja(const std::function<void(Verolomakeajo&)>& lomake, bool tyvi)
{
    parametrit.leimaa(QStringLiteral("14d"));
    ASSERT_TRUE(parametrit.talleta());
    QString otsikko = QStringLiteral("Verolomakkeet"), alatunniste;
    ASSERT_EQ(VsPrinterAloita(otsikko, alatunniste, 0, 0, 0), 0);
    TulostusVaakasiirto = 0;
    TulostusPystysiirto = 0;
    {
        QString pyyntö;
        Raporttiajo raportti(pyyntö, {QStringLiteral("Verolomakkeet"), QString(), QStringLiteral("Virhe")}, 2, true);
        Verolomakeajo ajo(vuosi, tyvi ? 9 : 2, Verolomakeparametrit::Lue(vuosi), raportti);
        ajo.tehty = TyviaineistonTekohetki();
        ajo.tilikausi = QStringLiteral("0101%1-3112%1").arg(vuosi);
        ajo.tilikaudenLoppuvuosi = QString::number(vuosi);
        if (ennen)
            ennen(ajo);
        TulostusOhitetaan = tyvi ? -1 : 0;
        lomake(ajo);
        TulostusOhitetaan = 0;
        rivit = ajo.tyvi.teksti(false).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        virheet = ajo.virhelista.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        lomakekohtaLopuksi = ajo.lomakekohta;
        tehty = ajo.tehty.toString(QStringLiteral("ddMMyyyyhhmmss"));
    }
    VsPrinterLoppu();
    dokumentti = TulostusPinta().document();
    tekstit.clear();

    for (const test::Sivuteksti& t : SivujenTekstit(*dokumentti)) {
        // The job's page heading sits above every form field.
        if (t.teksti.isEmpty() || t.ylä < SivunOtsikonAlaraja)
            continue;
        tekstit.append({t.teksti, t.sivu, std::lround(t.vasen), std::lround(t.oikea), std::lround(t.ylä)});
    }
}

QStringList Verolomaketesti::arvot(const QString& koodi) const
{
    QStringList l;
    for (const QString& r : rivit)
        if (r.startsWith(koodi + u':'))
            l << r.mid(koodi.size() + 1);
    return l;
}

bool Verolomaketesti::onVirhe(const QString& alku) const
{
    for (const QString& v : virheet)
        if (v.startsWith(alku))
            return true;
    return false;
}

bool Verolomaketesti::onTeksti(int sivu, const QString& teksti, int x, int y, bool oikeaReuna) const
{
    for (const Sivuteksti& t : tekstit)
        if (t.sivu == sivu && t.teksti == teksti && t.ylä == y && (oikeaReuna ? t.oikea : t.vasen) == x)
            return true;
    return false;
}

int Verolomaketesti::sivuJollaOn(const QString& teksti) const
{
    for (const Sivuteksti& t : tekstit)
        if (t.teksti == teksti)
            return t.sivu;
    return 0;
}

int Verolomaketesti::tekstejäSivulla(int sivu) const
{
    return int(std::count_if(tekstit.begin(), tekstit.end(), [sivu](const Sivuteksti& t) { return t.sivu == sivu; }));
}

int Verolomaketesti::kuvanSivu(double x, double y, double leveys, double korkeus) const
{
    const auto lähellä = [](double a, double b) { return std::abs(a - b) < 0.5; };
    for (size_t s = 0; s < dokumentti->pages().size(); ++s)
        for (const print::PageItem& item : dokumentti->pages()[s].items)
            if (const auto* k = std::get_if<print::PictureItem>(&item)) {
                const QRectF r = k->rect;
                if (lähellä(r.x() / TwipsMillissä, x) && lähellä(r.y() / TwipsMillissä, y) && lähellä(r.width() / TwipsMillissä, leveys)
                    && lähellä(r.height() / TwipsMillissä, korkeus))
                    return int(s) + 1;
            }
    return 0;
}

QString Verolomaketesti::lomakesumma(double euroa) { return RahaTekstiksi(euroa).replace(u',', QStringLiteral("   ")); }

}  // namespace zelvo::test
