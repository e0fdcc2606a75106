#include "tax/alvlaskenta.h"

#include "core/raha.h"
#include "tax/alvsummat.h"

#include "core/luvut.h"
#include "core/tekstit_korvaus.h"
#include "database/taulut.h"
#include "database/taulut_kentat.h"
#include "platform/jet/Recordset.h"
#include "reports/raporttikehys.h"

#include <algorithm>

namespace zelvo {

const QString AlvLaskenta::Koodilista = QStringLiteral("(10,11,20,21,30,31,32,43,44,50,60)");
const QString AlvLaskenta::IlmoituksenKoodilista =
    QStringLiteral("(10,11,12,13,20,21,30,31,32,33,43,44,46,47,50,60,70,72,73,74)");

const QString& AlvValinta::koodilista() const
{
    return kausiveroilmoitus ? AlvLaskenta::IlmoituksenKoodilista : AlvLaskenta::Koodilista;
}

QString AlvValinta::vientiehto() const { return vienninTyyppi + QStringLiteral(" and alv_koodi in ") + koodilista() + u' ' + tulEhto; }

AlvLaskenta::AlvLaskenta(Raporttiajo& ajo, AlvValinta valinta, AlvKertymät& kertymät)
    : ajo_(ajo), v_(std::move(valinta)), k_(kertymät)
{
}

int AlvLaskenta::käsitellytLue()
{
    // One pass over the period: every section takes its groups from these rows.
    std::unique_ptr<jet::Recordset> rivit = ajo_.kysely(
        QStringLiteral("Select Alv_koodi,Tilinro,Alv_prosentti,Kustannuspaikka,Sum(Vienti_") + v_.valuutta
        + QStringLiteral(") as Vientimk,Max(Alv_käsitelty) as Max_Alv_käsitelty from ") + v_.vientitaulu
        + QStringLiteral(" where ") + v_.vientiehto()
        + QStringLiteral(" group by Alv_koodi,Tilinro,Alv_prosentti,Kustannuspaikka order by Tilinro,Alv_prosentti,Kustannuspaikka"));
    const int koodi = Raporttiajo::sarakeNro(*rivit, QStringLiteral("Alv_koodi"));
    const int tili = Raporttiajo::sarakeNro(*rivit, QStringLiteral("Tilinro"));
    const int prosentti = Raporttiajo::sarakeNro(*rivit, QStringLiteral("Alv_prosentti"));
    const int paikka = Raporttiajo::sarakeNro(*rivit, QStringLiteral("Kustannuspaikka"));
    const int summa = Raporttiajo::sarakeNro(*rivit, QStringLiteral("Vientimk"));
    const int käsitelty = Raporttiajo::sarakeNro(*rivit, QStringLiteral("Max_Alv_käsitelty"));
    int suurin = 0;
    kaikki_.clear();
    for (; !rivit->eof(); rivit->moveNext()) {
        kaikki_.push_back({int16_t(ArvoLukuna(Raporttiajo::sarake(*rivit, koodi))),
                           KenttäArvo(Raporttiajo::sarake(*rivit, tili)).toString(),
                           alv::verokantana(Raporttiajo::sarake(*rivit, prosentti)),
                           KenttäArvo(Raporttiajo::sarake(*rivit, paikka)).toString(),
                           RahaArvo(Raporttiajo::sarake(*rivit, summa))});
        suurin = std::max(suurin, int(ArvoLukuna(Raporttiajo::sarake(*rivit, käsitelty))));
    }
    return suurin;
}

std::vector<AlvRyhmä> AlvLaskenta::ryhmät(int16_t koodi, bool kustannuspaikoittain, bool nollakantaMukaan) const
{
    // The rows come ordered by account, rate and cost centre, so the groups to merge are adjacent.
    std::vector<AlvRyhmä> tulos;
    for (const AlvRyhmä& r : kaikki_) {
        if (r.koodi != koodi || (!nollakantaMukaan && r.prosentti == 0))
            continue;
        AlvRyhmä ryhmä = r;
        if (!kustannuspaikoittain)
            ryhmä.kustannuspaikka.clear();
        if (!tulos.empty() && tulos.back().tilinro == ryhmä.tilinro && tulos.back().prosentti == ryhmä.prosentti
            && tulos.back().kustannuspaikka == ryhmä.kustannuspaikka)
            tulos.back().summa += ryhmä.summa;
        else
            tulos.push_back(ryhmä);
    }
    for (AlvRyhmä& r : tulos)
        r.summa = alv::sentteihin(r.summa);
    return tulos;
}

std::vector<std::pair<QString, Currency>> AlvLaskenta::tileittäin(int16_t koodi) const
{
    std::vector<std::pair<QString, Currency>> tulos;
    for (const AlvRyhmä& r : ryhmät(koodi, false, true)) {
        if (tulos.empty() || tulos.back().first != r.tilinro)
            tulos.emplace_back(r.tilinro, Currency());
        tulos.back().second += r.summa;
    }
    return tulos;
}

QString AlvLaskenta::tilisolu(const QString& tilinro) const
{
    ajo_.tiliHae(tilinro);
    return tilinro + u' ' + KenttäLue(TilitNro, QStringLiteral("Tilin_nimi")).toString();
}

void AlvLaskenta::tulosta(const QString& rivit) const { ajo_.tulosta(muoto_ + rivit, true); }

void AlvLaskenta::osatTulosta()
{
    verotonOsa();
    if (v_.kausiveroilmoitus) {
        muoto_ = ajo_.muoto(QStringLiteral("|3600|>1400|>800|>1600|>1400|>1400;"));
        tulosta(QStringLiteral("|VEROLLISET MYYNNIT|Viennit yht|Alv%|Veron peruste|Vero|Brutto;| ;"));
    } else {
        muoto_ = ajo_.muoto(QStringLiteral("|3600|>1600|>600|>1600|>1600|>1600;"));
        QString otsikko = QStringLiteral("|Tili|Viennit yht mk|Alv %|Veron peruste|Vero mk|Brutto mk;| ;");
        if (v_.valuutta == u"euro")
            otsikko = KorvaaKaikki(otsikko, QStringLiteral("mk"), QStringLiteral("euro"));
        tulosta(otsikko);
    }
    nettoOsa(21, QStringLiteral("Nettokirjatut myynnit"));
    nettoAlvOsa(50, QStringLiteral("Nettokirjatut myyntien alv-velat"));
    bruttoOsa(20);
    if (v_.kausiveroilmoitus)
        tulosta(QStringLiteral("|VEROLLISET OSTOT|Viennit yht|Alv%|Veron peruste|Vero|Brutto;| ;"));
    nettoOsa(31, QStringLiteral("Nettokirjatut vähennyskelpoiset hankinnat"));
    nettoAlvOsa(60, QStringLiteral("Nettokirjatut ostojen alv-saatavat"));
    bruttoOsa(30);
    if (v_.kausiveroilmoitus) {
        hankintaOsa(32, QStringLiteral("Yhteisöhankinnat (tavarat)"));
        hankintaOsa(33, QStringLiteral("Yhteisöhankinnat (palvelut)"));
        hankintaOsa(72, QStringLiteral("Rakennusalan käänteinen alv (alv-koodi 72, laskelman kohta 320)"));
        hankintaAlvOsa(43, QStringLiteral("Yhteisöhankintojen (tavarat) alv-velka"));
        hankintaAlvOsa(46, QStringLiteral("Yhteisöhankintojen (palvelut) alv-velka"));
        hankintaAlvOsa(73, QStringLiteral("Rakennusalan käänteinen alv-velka (alv-koodi 73, laskelman kohta 318)"));
        hankintaAlvOsa(44, QStringLiteral("Yhteisöhankintojen (tavarat) alv-saaminen"));
        hankintaAlvOsa(47, QStringLiteral("Yhteisöhankintojen (palvelut) alv-saaminen"));
        hankintaAlvOsa(74, QStringLiteral("Rakennusalan käänteinen alv-saaminen (alv-koodi 74, laskelman kohta 307)"));
        yhteisömyyntiOsa(11, QStringLiteral("Veroton tavaramyynti muihin eu-maihin"));
        yhteisömyyntiOsa(12, QStringLiteral("Veroton palvelumyynti muihin eu-maihin"));
        return;
    }
    hankintaOsa(32, QStringLiteral("Yhteisöhankinnat"));
    hankintaAlvOsa(43, QStringLiteral("Yhteisöhankintojen alv-velka"));
    hankintaAlvOsa(44, QStringLiteral("Yhteisöhankintojen alv-saaminen"));
    yhteisömyyntiOsa(11, QStringLiteral("Yhteisömyynti"));
    saamisenSiirto();
}

}  // namespace zelvo
