#include "core/kuusinumeroiset_pvm.h"

#include "core/lukuasetukset.h"
#include "core/luvut.h"
#include "core/paivamaarat.h"
#include "core/paivamaarat_kuvio.h"
#include "core/tekstit_pakatut.h"
#include "core/valitysmuuttujat.h"
#include "core/viestit.h"
#include "core/pvmsyottomuodot.h"

#include <algorithm>

namespace zelvo {

namespace {

const QString PakatutSellaisenaan = QStringLiteral("PAK");
constexpr int KuusinumeroisenVuosisadanRaja = 30;

// The digits at the start of a part after leading blanks; 0 when it starts with no digit.
int16_t osanArvo(const QString& osa)
{
    qsizetype i = 0;
    while (i < osa.size() && osa[i] == u' ')
        ++i;
    int arvo = 0;
    for (; i < osa.size() && osa[i] >= u'0' && osa[i] <= u'9'; ++i)
        arvo = arvo * 10 + osa[i].digitValue();
    return static_cast<int16_t>(arvo);
}

bool karkausvuosi(int kaksinumeroinenVuosi) { return kaksinumeroinenVuosi % 4 == 0; }

int kuukaudenPituus(int kuukausi, int kaksinumeroinenVuosi)
{
    switch (kuukausi) {
    case 4: case 6: case 9: case 11: return 30;
    case 2: return karkausvuosi(kaksinumeroinenVuosi) ? 29 : 28;
    default: return 31;
    }
}

bool pvmOsatVirheelliset(int päivä, int kuukausi, int vuosi)
{
    if (kuukausi < 1 || kuukausi > 12 || päivä < 1 || päivä > 31)
        return true;
    if (kuukausi == 2 && päivä > 28 && (!karkausvuosi(vuosi) || päivä > 29))
        return true;
    return (kuukausi == 4 || kuukausi == 6 || kuukausi == 9 || kuukausi == 11) && päivä == 31;
}

QString kaksinumeroinen(int luku)
{
    return QString::number(luku).rightJustified(2, u'0');
}

QString vuosisataKuusinumeroiselle(const QString& vuosi)
{
    return vuosi.toInt() >= KuusinumeroisenVuosisadanRaja ? QStringLiteral("19") : QStringLiteral("20");
}

}  // namespace

void PvmPakkaa()
{
    const bool tekstistä = KysymysVastaus != PakatutSellaisenaan;
    if (tekstistä) {
        const QString& t = KysymysVastaus;
        if (t.contains(u' '))
            VirheLippu = 8;
        if (t.isEmpty())
            VirheLippu = 9;
        if (t.size() != 6)
            VirheLippu = 10;
        PvmPäivä = osanArvo(t.mid(0, 2));
        PvmKuukausi = osanArvo(t.mid(2, 2));
        PvmVuosi = osanArvo(t.mid(4, 2));
        if (PvmPäivä == 0 && PvmKuukausi == 0 && PvmVuosi == 0) {
            PvmNumero = TyhjäPakattuPvm;
            return;
        }
        if (t.mid(4, 2) != QStringLiteral("00") && PvmVuosi == 0)
            VirheLippu = 8;
    }
    if (pvmOsatVirheelliset(PvmPäivä, PvmKuukausi, PvmVuosi))
        VirheLippu = 8;

    if (VirheLippu == 8 && DialogiAuki != 1) {
        VirheTeksti = QStringLiteral("Virheellinen päivämäärä: ") + LukuPerusmuoto(double(PvmPäivä)) + u'.'
                      + LukuPerusmuoto(double(PvmKuukausi)) + u'.' + LukuPerusmuoto(double(PvmVuosi)) + PvmSyöttömuodot;
        HuomautusNäytäKoukulla();
        PvmNumero = 0;
        return;
    }
    PvmNumero = static_cast<int16_t>(PvmVuosi * 416 + PvmKuukausi * 32 + PvmPäivä - 32768);
}

void PvmPurkaa()
{
    if (KysymysOletus != PakatutSellaisenaan) {
        if (KysymysOletus.size() < 2) {
            ViestiStop(QStringLiteral("Virheellinen pvm"));
            VirheLippu = 1;
            VirheTeksti = QStringLiteral("Virh.pvm");
            HuomautusNäytäKoukulla();
            VirheTeksti = QStringLiteral("Virh");
            return;
        }
        PvmNumero = CVI(KysymysOletus.left(2));
        if (PvmNumero != 0 && PvmNumero != TyhjäPakattuPvm) {
            int x = PvmNumero + 32768;
            PvmVuosi = static_cast<int16_t>(x / 416);
            x -= PvmVuosi * 416;
            PvmKuukausi = static_cast<int16_t>(x / 32);
            PvmPäivä = static_cast<int16_t>(x - PvmKuukausi * 32);
        } else {
            PvmPäivä = PvmKuukausi = PvmVuosi = 0;
        }
    }
    KysymysOletus = kaksinumeroinen(PvmPäivä) + kaksinumeroinen(PvmKuukausi) + kaksinumeroinen(PvmVuosi);
}

int16_t PvmTekstiVirheellinen(const QString& teksti)
{
    const int16_t kutsujanLippu = VirheLippu;
    VirheLippu = 0;
    KysymysVastaus = teksti;
    PvmPakkaa();
    const bool virheellinen = VirheLippu != 0;
    VirheLippu = kutsujanLippu;
    return virheellinen ? -1 : 0;
}

void PvmLisääPäiviä(int16_t& päivä, int16_t& kuukausi, int16_t& vuosi, int n)
{
    while (n > 0) {
        const int askel = std::min(n, 28);
        n -= askel;
        päivä = static_cast<int16_t>(päivä + askel);
        if (kuukaudenPituus(kuukausi, vuosi) == 31 && päivä >= 32) {
            päivä -= 31;
            ++kuukausi;
        }
        if (kuukaudenPituus(kuukausi, vuosi) == 30 && päivä > 30) {
            päivä -= 30;
            ++kuukausi;
        }
        if (kuukausi == 2 && päivä > kuukaudenPituus(2, vuosi)) {
            päivä = static_cast<int16_t>(päivä - kuukaudenPituus(2, vuosi));
            ++kuukausi;
        }
        if (kuukausi > 12) {
            kuukausi = 1;
            vuosi = vuosi == 99 ? 0 : static_cast<int16_t>(vuosi + 1);
        }
    }
    while (n < 0) {
        const int askel = std::min(-n, 28);
        n += askel;
        päivä = static_cast<int16_t>(päivä - askel);
        if (päivä <= 0) {
            --kuukausi;
            if (kuukausi == 0) {
                kuukausi = 12;
                vuosi = vuosi == 0 ? 99 : static_cast<int16_t>(vuosi - 1);
            }
            päivä = static_cast<int16_t>(päivä + kuukaudenPituus(kuukausi, vuosi));
        }
    }
}

void PvmAsetusmuotoon()
{
    const QString alkuperäinenPäivä = KysymysVastaus.mid(0, 2);
    QString päivä = alkuperäinenPäivä;
    QString kuukausi = KysymysVastaus.mid(2, 2);
    QString vuosi = KysymysVastaus.mid(4, 2);
    if (!PvmEtunollat) {
        if (päivä.startsWith(u'0'))
            päivä.remove(0, 1);
        if (kuukausi.startsWith(u'0'))
            kuukausi.remove(0, 1);
    }
    if (PvmJärjestys > 2) {
        const QString vuosisata = alkuperäinenPäivä == QStringLiteral("00") ? QStringLiteral("00")
                                                                            : vuosisataKuusinumeroiselle(vuosi);
        vuosi.prepend(vuosisata);
    }
    const QString erotin = PvmErotin == QStringLiteral("Q") ? QString() : PvmErotin;
    QString pvm;
    switch (PvmJärjestys % 3) {
    case 1: pvm = kuukausi + erotin + päivä + erotin + vuosi; break;
    case 2: pvm = vuosi + erotin + kuukausi + erotin + päivä; break;
    default: pvm = päivä + erotin + kuukausi + erotin + vuosi; break;
    }
    KysymysTeksti = (u' ' + pvm).leftJustified(12, u' ', true);
}

QDate PvmKuusinumeroisesta(const QString& teksti, int vuosisadanRaja)
{
    if (teksti.size() != 6 || !VainNumeroita(teksti))
        return QDate();
    const int vuosi = teksti.mid(4, 2).toInt();
    return QDate(vuosi >= vuosisadanRaja ? 1900 + vuosi : 2000 + vuosi, teksti.mid(2, 2).toInt(), teksti.mid(0, 2).toInt());
}

namespace {

// "d.m.yyyy", "d.m.yy" or "d.m." as typed with dots: the day and month take two digits each and
// the year stays as typed, so that "1.1.2026" reads as "01012026"; other texts as they stand.
QString pisteetPois(const QString& teksti)
{
    const QStringList osat = teksti.split(u'.');
    if (osat.size() < 2 || osat.size() > 3)
        return teksti;
    QString tulos;
    for (qsizetype i = 0; i < osat.size(); ++i) {
        const QString& osa = osat[i];
        if ((!osa.isEmpty() && !VainNumeroita(osa)) || (i < 2 && (osa.isEmpty() || osa.size() > 2)))
            return teksti;
        tulos += i < 2 ? osa.rightJustified(2, u'0') : osa;
    }
    return tulos;
}

}  // namespace

QString PvmKuusinumeroiseksi(const QString& kirjoitettu)
{
    const QString teksti = kirjoitettu.contains(u'.') ? pisteetPois(kirjoitettu) : kirjoitettu;
    if (teksti.size() != 8 || !VainNumeroita(teksti))
        return teksti;
    const int vuosi = teksti.mid(4).toInt();
    const int lyhyt = vuosi % 100;
    const bool luetaanSamaksi = lyhyt >= KuusinumeroisenVuosisadanRaja ? vuosi / 100 == 19 : vuosi / 100 == 20;
    return luetaanSamaksi ? teksti.left(4) + teksti.right(2) : teksti;
}

QString PvmPaloiksi(const QVariant& arvo)
{
    const QDate pvm = PvmPaikallisesti(arvo);
    return pvm.isValid() ? PvmKuviolla(pvm, QStringLiteral("ddmmyy")) : QString();
}

QString PvmSyöttömuotoon(const QVariant& arvo)
{
    const QDate pvm = PvmPaikallisesti(arvo);
    return pvm.isValid() ? PvmKuviolla(pvm, QStringLiteral("ddmmyy")) : arvo.toString();
}

QString PvmTekstiksi(const QString& teksti)
{
    const QDate pvm = PvmKuusinumeroisesta(teksti, KuusinumeroisenVuosisadanRaja);
    return pvm.isValid() ? PvmKuviolla(pvm, QStringLiteral("d/m/yyyy")) : QString();
}

QString PvmTekstiksiNollin(const QString& teksti)
{
    const QString vuosi = teksti.mid(4, 2);
    return teksti.mid(0, 2) + u'/' + teksti.mid(2, 2) + u'/' + vuosisataKuusinumeroiselle(vuosi) + vuosi;
}

}  // namespace zelvo
