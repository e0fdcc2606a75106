#include "vouchers/tositetila.h"

#include "core/kuusinumeroiset_pvm.h"
#include "core/luvut.h"
#include "core/paivamaarat.h"
#include "database/taulut.h"
#include "database/taulut_kentat.h"
#include "database/tietokanta.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"
#include "vouchers/tositenumerot.h"
#include "vouchers/tositerahat.h"

namespace zelvo {

void TyhjennäVientirivitaulukko(Tositetila& tila)
{
    tila.rivit.clear();
    tila.DebetSummaMk = tila.KreditSummaMk = tila.DebetSummaEuro = tila.KreditSummaEuro = Currency();
    tila.EdellinenVientiselitys.clear();
    tila.korjataan = false;
    tila.KorjattavaRivi = 0;
}

void SummatLaske(Tositetila& tila)
{
    Currency debetMk, kreditMk, debetEuro, kreditEuro;
    for (const Vientirivi& rivi : tila.rivit) {
        if (rivi.mk < Currency()) {
            kreditMk += rivi.mk;
            kreditEuro += rivi.euro;
        } else {
            debetMk += rivi.mk;
            debetEuro += rivi.euro;
        }
    }
    tila.DebetSummaMk = Pyöristä(debetMk);
    tila.KreditSummaMk = Pyöristä(kreditMk);
    tila.DebetSummaEuro = Pyöristä(debetEuro);
    tila.KreditSummaEuro = Pyöristä(kreditEuro);
}

Currency TasausEuro(const Tositetila& tila)
{
    return -(tila.DebetSummaEuro + tila.KreditSummaEuro);
}

bool TositeTäsmää(const Tositetila& tila)
{
    return tila.DebetSummaEuro != Currency() && tila.DebetSummaEuro + tila.KreditSummaEuro == Currency();
}

Tositeehdotus TositenumeroJaPvmEhdota(bool seuraavanTilikauden, const QString& tositelaji)
{
    Tositeehdotus ehdotus;
    if (!seuraavanTilikauden) {
        const double seuraava = LukuTekstistä(KenttäLueVirhein(ParametritNro, QStringLiteral("Viimeinen_tositenro")).toString()) + 1;
        ehdotus.tositenumero = LukuTekstinä(VapaaTositenumero(seuraava, tositelaji, false));
        ehdotus.pvm = PvmSyöttömuotoon(KenttäLueVirhein(ParametritNro, QStringLiteral("Viimeinen_kirjauspvm")));
        return ehdotus;
    }
    ehdotus.tositenumero = QStringLiteral("1");
    if (!Tietokanta)
        return ehdotus;
    auto suurimmat = Tietokanta->openRecordset(
        QStringLiteral("Select max(Tositenumero), max(Pvm) from Vienti where Viennin_tyyppi=1 and Tositelaji=?"),
        QVariantList{tositelaji});
    if (!suurimmat || !suurimmat->hasCurrentRecord())
        return ehdotus;
    const QVariant numero = suurimmat->value(0).value_or(QVariant());
    const QVariant pvm = suurimmat->value(1).value_or(QVariant());
    if (numero.isNull())
        return ehdotus;
    ehdotus.tositenumero = LukuTekstinä(numero.toDouble() + 1);
    if (!pvm.isNull())
        ehdotus.pvm = PvmMuotoile(1, pvm);
    return ehdotus;
}

void UusiTositeTila(Tositetila& tila, bool ehdotaEdellistäSelitystä)
{
    tila.TositekuvaTeksti.clear();
    tila.Jatkotosite = false;
    TyhjennäVientirivitaulukko(tila);
    tila.KohdistettavaVienti = 0;
    const Tositeehdotus ehdotus = TositenumeroJaPvmEhdota(tila.SeuraavanTilikaudenTosite, tila.tositelaji);
    tila.tositenumero = tila.ehdotettuTositenumero = ehdotus.tositenumero;
    tila.pvm = ehdotus.pvm;
    tila.tositeselitys = ehdotaEdellistäSelitystä ? tila.EdellinenTositeselitys : QString();
    tila.tositeselitysRtf = ehdotaEdellistäSelitystä ? tila.EdellinenTositeselitysRtf : QString();
    tila.TositteenKäsittelyvaluutta = int16_t(LukuTekstistä(KenttäLue(ParametritNro, QStringLiteral("Käsittelyvaluutta")).toString()));
    tila.TositeAloitettu = QDateTime::currentDateTime();
}

}  // namespace zelvo
