#include "transfers/vanhatviennit.h"

#include "transfers/vanhatiedostot.h"

#include "core/luvut.h"
#include "core/odotusruutu.h"
#include "core/virhe.h"
#include "database/kirjaustapahtuma.h"
#include "database/parametrivarasto.h"
#include "database/taulut.h"
#include "database/taulut_kentat.h"
#include "database/taulut_tietueet.h"
#include "platform/jet/Euromuunnos.h"
#include "platform/jet/Recordset.h"

#include <QList>
#include <algorithm>
#include <numeric>

namespace zelvo {

namespace {

QString luku(double arvo)
{
    return LukuTekstinä(arvo).trimmed();
}

struct Kirjoitus {
    Kirjaustapahtuma& tapahtuma;
    bool operator()(int16_t paikka, const QString& kenttä, const QVariant& arvo) const
    {
        return tapahtuma.kunnossa() && tapahtuma.tarkista(KenttäTalleta(paikka, kenttä, arvo));
    }
};

struct Luettu {
    VanhaVienti vienti;
    QString laji;
    QDate pvm;
};

qint64 tosite(Kirjaustapahtuma& tapahtuma, const Luettu& l)
{
    if (!tapahtuma.tarkista(TauluLisää(TositeNro)))
        return 0;
    const qint64 avain = KenttäLue(TositeNro, QStringLiteral("Yksilöinti")).toLongLong();
    const Kirjoitus kirjoita{tapahtuma};
    kirjoita(TositeNro, QStringLiteral("Tositelaji"), l.laji);
    kirjoita(TositeNro, QStringLiteral("Tositenumero"), l.vienti.tositenumero);
    kirjoita(TositeNro, QStringLiteral("Pvm"), l.pvm);
    kirjoita(TositeNro, QStringLiteral("Tositeselitys"), l.vienti.selitys);
    kirjoita(TositeNro, QStringLiteral("Tositeselitys_rtf"), l.vienti.selitys);
    return tapahtuma.kunnossa() && tapahtuma.tarkista(TauluTalleta(TositeNro)) ? avain : 0;
}

// A customer number longer than its field would be cut into another customer's: refused.
bool asiakasnumeroMahtuu(const QString& asiakasnumero)
{
    const jet::Recordset* viennit = TaulupaikanTietue(VientiNro);
    const int kenttä = viennit ? viennit->fieldIndex(QStringLiteral("Saldoreskontra_asnro")) : -1;
    if (kenttä < 0 || asiakasnumero.size() <= viennit->field(kenttä).def.effectiveSize())
        return true;
    VirheAseta(3163, QStringLiteral("Asiakasnumero ") + asiakasnumero + QStringLiteral(" ei mahdu kenttään"));
    return false;
}

bool vienti(Kirjaustapahtuma& tapahtuma, const Luettu& l, const QString& tilinro, const VanhaRaha& summa, qint64 avain)
{
    const VanhaVienti& v = l.vienti;
    const QString asiakasnumero = v.asiakasnumero != 0 ? luku(v.asiakasnumero) : QString();
    if (!tapahtuma.tarkista(asiakasnumeroMahtuu(asiakasnumero) && TauluLisää(VientiNro)))
        return false;
    const std::pair<const char*, QVariant> kentät[] = {
        {"Tositelaji", l.laji},
        {"Tositenumero", v.tositenumero},
        {"Viennin_tyyppi", 0},
        {"Pvm", l.pvm},
        {"Tilinro", tilinro},
        {"Vienti_mk", QVariant::fromValue(summa.mk)},
        {"Vienti_euro", QVariant::fromValue(summa.euro)},
        {"Vientiselitys", v.selitys},
        {"Vientiselitys_rtf", v.selitys},
        {"Kustannuspaikka", v.kustannuspaikka != 0 ? luku(v.kustannuspaikka) : QString()},
        {"Laskentakohde", v.laskentakohde},
        {"Määrä", v.määrä},
        {"Saldoreskontra_asnro", asiakasnumero},
        {"Saldoreskontratila", 0},
        {"Täsmäytetty", 0},
        {"Tarkastettava", 0},
        {"Kirjausvaluutta", 0},
        {"Alv_koodi", 0},
        {"Alv_prosentti", 0},
        {"Tositteen_yksilöinti", avain},
    };
    const Kirjoitus kirjoita{tapahtuma};
    for (const auto& [kenttä, arvo] : kentät)
        kirjoita(VientiNro, QString::fromUtf8(kenttä), arvo);
    return tapahtuma.kunnossa() && tapahtuma.tarkista(TauluTalleta(VientiNro));
}

}  // namespace

VanhaRaha VanhaRahaMuunna(double summa, bool euroina)
{
    const Currency luettu = Currency::fromDouble(summa).value_or(Currency());
    return euroina ? VanhaRaha{EurotMarkoiksi(luettu, EuroKurssi), luettu} : VanhaRaha{luettu, MarkatEuroiksi(luettu, EuroKurssi)};
}

bool VanhatViennitKirjoita(Kirjaustapahtuma& tapahtuma, const QString& kansio, const VanhatAsetukset& asetukset,
                           const std::function<QString(int16_t)>& tili, VanhatViennit& tulos)
{
    Päivätiedosto päivä;
    if (!päivä.avaa(VanhaTiedosto(kansio, QStringLiteral("Paiva.kp")), asetukset.vientiTietueenPituus))
        return true;
    OdotusTeksti = QStringLiteral("Luetaan viennit");
    OdotaRuutuNäytä(-2);
    QList<Luettu> viennit;
    const qint64 tietueita = päivä.tietueita();
    for (qint64 n = 1; n <= tietueita; ++n) {
        const VanhaVienti v = VanhaVientiLue(päivä.tietue(n), asetukset);
        if (v.tositenumero != 0)
            viennit << Luettu{v, v.tositelaji != 0 && asetukset.tositelajit ? luku(v.tositelaji) : QString(),
                              PakattuPvmPäiväksi(v.pakattuPvm)};
        OdotaRuutuNäytä(16 + double(23 * n) / double(tietueita));
    }
    QList<int> järjestys(viennit.size());
    std::iota(järjestys.begin(), järjestys.end(), 0);
    std::stable_sort(järjestys.begin(), järjestys.end(), [&](int a, int b) {
        const Luettu& x = viennit[a];
        const Luettu& y = viennit[b];
        if (x.laji != y.laji)
            return x.laji < y.laji;
        if (x.vienti.tositenumero != y.vienti.tositenumero)
            return x.vienti.tositenumero < y.vienti.tositenumero;
        return x.pvm < y.pvm;
    });
    OdotusTeksti = QStringLiteral("Tehdään vienneistä tositteet");
    OdotaRuutuNäytä(-2);
    OdotaRuutuNäytä(40);
    const Luettu* edellinen = nullptr;
    qint64 avain = 0;
    for (int i : järjestys) {
        const Luettu& l = viennit[i];
        if (!edellinen || l.vienti.tositenumero != edellinen->vienti.tositenumero || l.laji != edellinen->laji) {
            avain = tosite(tapahtuma, l);
            if (avain == 0)
                return false;
            edellinen = &l;
        }
        const QString tilinro = tili(l.vienti.tilinro);
        const VanhaRaha summa = VanhaRahaMuunna(l.vienti.summa, asetukset.euroina);
        if (!vienti(tapahtuma, l, tilinro, summa, avain))
            return false;
        tulos.summatMk[tilinro] += summa.mk;
        tulos.summatEuro[tilinro] += summa.euro;
        if (!tulos.suurinPvm.isValid() || l.pvm > tulos.suurinPvm)
            tulos.suurinPvm = l.pvm;
        tulos.suurinTositenro = std::max<double>(tulos.suurinTositenro, l.vienti.tositenumero);
    }
    return true;
}

}  // namespace zelvo
