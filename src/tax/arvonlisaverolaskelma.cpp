// The VAT calculation: its request and settings with their checks, the already-settled test, the
// print job it runs its sections in, and the end of that job on every way out once it started.

#include "tax/verot.h"

#include "core/raha.h"
#include "tax/alvasetukset.h"
#include "tax/alvlaskenta.h"
#include "tax/alvsummat.h"
#include "tax/alvtosite.h"
#include "tax/alvvalvonta.h"
#include "tax/tyviaineisto.h"

#include "core/luvut.h"
#include "core/odotusruutu.h"
#include "core/viestit.h"
#include "forms/selausnappaimet_pyynto.h"
#include "platform/jet/Recordset.h"
#include "printing/tulostustyo.h"
#include "reports/raporttikehys.h"

namespace zelvo {

namespace {

const QString Tulostus = QStringLiteral("Tulostus");
const QString Valinnat = QStringLiteral("Tulostusvalinnat");

// Row 207: the receivable carried by the calculation when the receivable account is set, else the
// year balances of every account of VAT code 45, unless the run posts nothing.
Currency edellisenKuunVero(const AlvValinta& valinta, const Alvlaskelma& tulos, Raporttiajo& ajo)
{
    if (!valinta.saamistili.isEmpty())
        return tulos.kertymät.siirtyväSaaminen;
    if (tulos.eiKirjausta)
        return Currency();
    std::unique_ptr<jet::Recordset> summa =
        ajo.apukysely(QStringLiteral("Select Sum(Vuosisaldo_") + valinta.valuutta + QStringLiteral(") as summa from tilit where Alv_koodi=45"));
    return summa->eof() ? Currency() : RahaArvo(Raporttiajo::sarake(*summa, QStringLiteral("summa")));
}

// The month "mmyyyy" of the filing record, from a period chosen as one calendar month.
QString tyvikuukausi(const QString& tulEhto)
{
    const QString merkki = QStringLiteral("Vienti.pvm,'yyyymm')='");
    const qsizetype kohta = tulEhto.indexOf(merkki);
    if (kohta < 0)
        return QString();
    const QString vuosikuu = tulEhto.mid(kohta + merkki.size(), 6);
    return vuosikuu.size() == 6 ? vuosikuu.mid(4, 2) + vuosikuu.left(4) : QString();
}

// The monthly control section with its filing record: the record is saved before the body is
// printed, which then ends with the name of the file saved.
void kuukausivalvonta(Raporttiajo& ajo, const AlvValinta& valinta, const QString& aikavalinta, Alvlaskelma& tulos)
{
    const Valvontamuoto muoto{valinta.valuutta};
    tulos.valvonta =
        KuukausivalvontaLaske(tulos.kertymät, muoto, KaudenAlvkannat(valinta.yksikuukausi), edellisenKuunVero(valinta, tulos, ajo));
    QString lisärivit;
    if (!tulos.tyviTiedosto.isEmpty()) {
        const QString kuukausi = tyvikuukausi(valinta.tulEhto);
        if (kuukausi.isEmpty()) {
            ViestiHuutomerkki(QStringLiteral("Tyvi-aineisto tehdään vain yhden kalenterikuukauden laskelmasta, joten tiedostoa ei tehty"));
        } else {
            Tyviaineisto aineisto;
            VsralvkkLisää(aineisto, YrityksenKenttä(QStringLiteral("Ly_tunnus")), kuukausi, tulos.valvonta.kentät);
            if (TyviaineistoTallenna(aineisto.teksti(false), tulos.tyviTiedosto))
                lisärivit = QStringLiteral(" | ; | ; | ;||Tallennettu Tyvi-aineisto tiedostoon: ") + tulos.tyviTiedosto + u';';
        }
    }
    KuukausivalvontaTulosta(ajo, tulos.valvonta, muoto, aikavalinta, lisärivit);
}

QString aikavalintateksti(const QString& pyyntö) { return ToimintopyyntöArvo(pyyntö, Valinnat, QStringLiteral("Aikavalintateksti0")); }

}  // namespace

Alvlaskelma ArvonlisäverolaskelmaLaske(const QString& pyyntö)
{
    Alvlaskelma tulos;
    AlvValinta valinta;
    const QString paikat = YrityksenKenttä(QStringLiteral("Kustannuspaikat_käytössä"));
    valinta.kustannuspaikoittain = paikat.isEmpty() || LukuAlusta(paikat) != 0;
    valinta.valuutta = Raporttiajo::valuutanPääte();
    const auto arvo = [&pyyntö](const QString& osio, const QString& avain) { return ToimintopyyntöArvo(pyyntö, osio, avain); };
    const bool eiHuomautusta = LukuAlusta(arvo(QStringLiteral("Lisämääritys"), QStringLiteral("EiHuomautustekstiäRuutuun"))) != 0;
    valinta.yksikuukausi = arvo(Valinnat, QStringLiteral("Yksikuukausi0")).trimmed();
    tulos.eiKirjausta = valinta.yksikuukausi.isEmpty();
    if (!AlvTilitTarkasta(valinta.velkatili, valinta.saamistili))
        return tulos;
    tulos.tyviTiedosto = AlvTyvitiedosto();

    bool työAuki = false;
    const Raportinkuvaus kuvaus{QStringLiteral("Arvonlisäverolaskelman tulostus"), QStringLiteral("arvonlisäverolaskelman tulostuksessa"),
                                QStringLiteral("Virhe arvonlisäverolaskelman tulostuksessa")};
    RaporttiSuorita(pyyntö, kuvaus, [&](Raporttiajo& ajo) {
        valinta.tulEhto = ajo.toiminto(QStringLiteral("TulEhto0"));
        const int viennit = int(ajo.luku(Tulostus, QStringLiteral("MitkäViennit")));
        if (viennit == 3) {
            OdotaRuutuNäytä(-1);
            ViestiStop(QStringLiteral("Arvonlisäverolaskelmaan voidaan valita vain tilikauden tai seuraavan tilikauden vientejä, ei voi "
                                      "valita molempien kausien vientejä samaan laskelmaan"));
            return;
        }
        valinta.vienninTyyppi = viennit == 2 ? QStringLiteral(" viennin_tyyppi=1 ") : QStringLiteral(" viennin_tyyppi=0 ");
        QString otsikko = ajo.arvo(Tulostus, QStringLiteral("Otsikko"));
        if (otsikko.isEmpty())
            otsikko = QStringLiteral("Arvonlisäverolaskelma");
        QString alatunniste = ajo.arvo(Tulostus, QStringLiteral("AlareunanOtsikko"));
        const auto vaaka = int16_t(ajo.luku(Tulostus, QStringLiteral("TulVaakatasossa")) != 0 ? -1 : 0);
        const auto laite = int16_t(ajo.luku(Tulostus, QStringLiteral("Tulostuslaite")));
        const QString aikavalinta = ajo.arvo(Valinnat, QStringLiteral("Aikavalintateksti0"));

        AlvLaskenta laskenta(ajo, valinta, tulos.kertymät);
        if (laskenta.käsitellytLue() >= 1) {
            if (!eiHuomautusta)
                ViestiHuutomerkki(QStringLiteral("Osasta/kaikista nyt käsiteltävistä vienneistä on jo alv-automaattikirjaus tehty, joten "
                                                 "tässä ajossa ei alv-automaattikirjausta voi tehdä"));
            tulos.eiKirjausta = true;
        }
        VsPrinterAloita(otsikko, alatunniste, vaaka, laite, 0, aikavalinta.isEmpty() ? QVariant() : QVariant(aikavalinta));
        työAuki = true;
        ajo.eteneminen(12);
        OdotaRuutuNäytä(-4);
        laskenta.osatTulosta();
        if (!tulos.kertymät.vastatilitKunnossa)
            tulos.eiKirjausta = true;
        if (!AlvTilitysTulosta(ajo, tulos.kertymät.tilitys, valinta.valuutta, 600))
            tulos.eiKirjausta = true;
        kuukausivalvonta(ajo, valinta, aikavalinta, tulos);
        tulos.valmis = true;
    }, 3);
    if (!tulos.kertymät.vastatilitKunnossa)
        tulos.eiKirjausta = true;
    if (työAuki)
        AlvTulostusLopeta(QStringLiteral("Select * from Vienti where ") + valinta.vientiehto());
    if (tulos.valmis && !tulos.eiKirjausta)
        tulos.kirjattu = AlvAutomaattikirjausTee({&tulos.kertymät.tilitys, valinta.käsitteleeMarkkoja(),
                                                   valinta.vienninTyyppi.contains(u'1'), alv::kausi(valinta.yksikuukausi),
                                                   aikavalintateksti(pyyntö), valinta.vientiehto()});
    return tulos;
}

void ArvonlisäverolaskelmaTulosta(QString& pyyntö) { ArvonlisäverolaskelmaLaske(pyyntö); }

}  // namespace zelvo
