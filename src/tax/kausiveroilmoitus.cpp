// The periodic tax return: its request and checks, the VAT sections with the settlement listing and
// the control section when the VAT part is reported, then the form pages, the bank transfer page
// and the closing page, the end of the print job and the settlement posting.

#include "tax/kausiveroilmoitus.h"

#include "tax/alvasetukset.h"
#include "tax/alvkannat.h"
#include "tax/alvlaskenta.h"
#include "tax/alvsummat.h"
#include "tax/alvtosite.h"
#include "tax/alvvalvonta.h"
#include "tax/kausiveroilmoituslomake.h"
#include "tax/kausiveroilmoitusvalinnat.h"

#include "core/luvut.h"
#include "core/odotusruutu.h"
#include "core/viestit.h"
#include "database/tietokanta.h"
#include "forms/selausnappaimet_pyynto.h"
#include "platform/jet/Database.h"
#include "printing/tulostustyo.h"
#include "reports/raporttikehys.h"

#include <QRegularExpression>

namespace zelvo {

namespace {

const QString Tulostus = QStringLiteral("Tulostus");
const QString Valinnat = QStringLiteral("Tulostusvalinnat");

// The entry tables a return may read: this year's and the copies of earlier years.
bool vientitauluKelpaa(const QString& taulu)
{
    // The whole name has to match, so "Vienti" and "vienti_2010" pass and "vienti 2010" does not.
    // The table must also exist in the open database, because the name is later joined into the
    // SQL text of a query.
    static const QRegularExpression nimi(QStringLiteral("^vienti(_\\w+)?$"), QRegularExpression::CaseInsensitiveOption);
    return nimi.match(taulu).hasMatch() && Tietokanta && Tietokanta->tableDef(taulu).has_value();
}

// The period conditions the return's callers make: a month, quarter or year of the entry table's
// date (the dialog) or the entries of one settlement run (the reprint of the VAT postings browse).
bool kausiehtoKelpaa(const QString& ehto)
{
    // The pattern is anchored at both ends, so nothing can follow the condition. " and
    // (Format(vienti.pvm,'yyyymm')='201103')" passes with its leading space, and so does an empty
    // condition. The number of digits is not tied to the format chosen.
    static const QRegularExpression kausi(
        QStringLiteral("^ and \\(Format\\(vienti(_\\w+)?\\.pvm,'(yyyymm|yyyyQ|yyyy)'\\)='\\d{4,6}'\\)$|^ and Alv_käsitelty= ?\\d+$|^$"),
        QRegularExpression::CaseInsensitiveOption);
    return kausi.match(ehto).hasMatch();
}

// An amount that does not convert to Currency becomes zero instead of stopping the run.
Currency rahaa(double arvo) { return Currency::fromDouble(arvo).value_or(Currency()); }

}  // namespace

// Runs in three stages: the options and VAT accounts are read first, the body given to
// RaporttiSuorita prints the pages, and the print job is ended and the settlement posted after it.
// The flags in the result carry the outcome between the stages, so a run that ends early still
// returns what it had gathered.
Kausiveroilmoitusajo KausiveroilmoitusLaske(const QString& pyyntö)
{
    Kausiveroilmoitusajo tulos;
    const auto arvo = [&pyyntö](const QString& osio, const QString& avain) { return ToimintopyyntöArvo(pyyntö, osio, avain); };
    const bool alvIlmoitetaan = LukuAlusta(arvo(Valinnat, QStringLiteral("AlvIlmoitetaan"))) != 0;
    const bool uusinta = LukuAlusta(arvo(Valinnat, QStringLiteral("Uusintatulostus"))) != 0;
    QString otsikko = QStringLiteral("Kausiveroilmoitus");
    if (uusinta)
        otsikko += QStringLiteral(" (UUSINTATULOSTUS alv-selauksen automaattikirjauksista)");

    AlvValinta valinta;
    valinta.kausiveroilmoitus = true;
    const QString paikat = YrityksenKenttä(QStringLiteral("Kustannuspaikat_käytössä"));
    // Cost centres count as in use when the setting is empty; only a value that reads as zero
    // turns them off.
    valinta.kustannuspaikoittain = paikat.isEmpty() || LukuAlusta(paikat) != 0;
    valinta.valuutta = Raporttiajo::valuutanPääte();
    // A request that names no rate set (the reprint) takes the set in force in the period.
    const QString sarjaTeksti = arvo(Valinnat, QStringLiteral("KäsiteltävätAlvProsentit")).trimmed();
    // -1 stands for a request without a rate set, which keeps it apart from a set numbered 0.
    const int sarja = sarjaTeksti.isEmpty() ? -1 : int(LukuAlusta(sarjaTeksti));
    const bool eiHuomautusta = LukuAlusta(arvo(QStringLiteral("Lisämääritys"), QStringLiteral("EiHuomautustekstiäRuutuun"))) != 0;
    valinta.yksikuukausi = arvo(Valinnat, QStringLiteral("Yksikuukausi0")).trimmed();
    // Posting needs one single period, so an empty period code rules it out from the start.
    tulos.eiKirjausta = valinta.yksikuukausi.isEmpty();
    const int jakso = int(LukuAlusta(arvo(Valinnat, QStringLiteral("AlvIlmoitusjakso"))));
    // This check comes before any print job is started, so the early return has nothing to close
    // and leaves valmis false.
    if (!AlvTilitTarkasta(valinta.velkatili, valinta.saamistili))
        return tulos;

    // The form state and the totals below live outside the report body because the steps after it
    // still read them, above all työAuki, which tells whether there is a print job to end.
    Lomakeajo lomake;
    lomake.tyviTiedosto = AlvTyvitiedosto();
    const Raportinkuvaus kuvaus{QStringLiteral("Kausiveroilmoituksen tulostus"), QStringLiteral("kausiveroilmoituksen tulostuksessa"),
                                QStringLiteral("Virhe arvonlisäverolaskelman tulostuksessa")};
    AlvKertymät kertymät;
    RaporttiSuorita(pyyntö, kuvaus, [&](Raporttiajo& ajo) {
        valinta.vientitaulu = ajo.arvo(Tulostus, QStringLiteral("Vientitaulu")).trimmed();
        if (valinta.vientitaulu.isEmpty())
            valinta.vientitaulu = QStringLiteral("Vienti");
        if (!vientitauluKelpaa(valinta.vientitaulu))
            ajo.pysäytä(QStringLiteral("Vientitaulua ") + valinta.vientitaulu + QStringLiteral(" ei ole"));
        // Entries read from any table other than the current one, such as a copy named
        // "vienti_2010", can be printed but not posted.
        if (valinta.vientitaulu.compare(u"vienti", Qt::CaseInsensitive) != 0)
            tulos.eiKirjausta = true;
        const auto kenttä = [&](const char16_t* avain) {
            return rahaa(LukuTekstistä(ajo.arvo(QStringLiteral("Kausiveroilmoitus"), QString::fromUtf16(avain))));
        };
        const Currency liikevaihto = kenttä(u"315"), vero = kenttä(u"316"), huojennus = kenttä(u"317");
        valinta.tulEhto = ajo.toiminto(QStringLiteral("TulEhto0"));
        if (!kausiehtoKelpaa(valinta.tulEhto))
            ajo.pysäytä(QStringLiteral("Kausiveroilmoituksen kausi on virheellinen: ") + valinta.tulEhto);
        const int viennit = int(ajo.luku(Tulostus, QStringLiteral("MitkäViennit")));
        // The two kinds of entries cannot be mixed in one calculation, so choice 3 stops the run.
        // Of the rest, 2 selects viennin_tyyppi 1 and any other value selects 0.
        if (viennit == 3)
            ajo.pysäytä(QStringLiteral("Arvonlisäverolaskelmaan voidaan valita vain tilikauden tai seuraavan tilikauden vientejä, ei voi "
                                       "valita molempien kausien vientejä samaan laskelmaan"));
        valinta.vienninTyyppi = viennit == 2 ? QStringLiteral(" viennin_tyyppi=1 ") : QStringLiteral(" viennin_tyyppi=0 ");
        QString alatunniste = ajo.arvo(Tulostus, QStringLiteral("AlareunanOtsikko"));
        // Any nonzero orientation value is turned into -1, the Basic style of true.
        const auto vaaka = int16_t(ajo.luku(Tulostus, QStringLiteral("TulVaakatasossa")) != 0 ? -1 : 0);
        const auto laite = int16_t(ajo.luku(Tulostus, QStringLiteral("Tulostuslaite")));
        const QString aikavalinta = ajo.arvo(Valinnat, QStringLiteral("Aikavalintateksti0"));

        AlvLaskenta laskenta(ajo, valinta, kertymät);
        // The handled entries are counted only when the VAT part is reported. One such entry is
        // enough to prevent posting for the whole run; the request can silence the message, but
        // the flag is set regardless.
        if (alvIlmoitetaan && laskenta.käsitellytLue() >= 1) {
            if (!eiHuomautusta)
                ViestiHuutomerkki(QStringLiteral("Osasta/kaikista nyt käsiteltävistä vienneistä on jo alv-automaattikirjaus tehty, joten "
                                                 "tässä ajossa ei alv-automaattikirjausta voi tehdä"));
            tulos.eiKirjausta = true;
        }
        ajo.eteneminen(12);
        OdotaRuutuNäytä(-4);
        if (alvIlmoitetaan) {
            // The VAT part starts the print job here, and työAuki is set straight after it. The
            // form print then continues the same job with a page break instead of starting its
            // own, and the code after the body knows that it has to end the job.
            VsPrinterAloita(otsikko, alatunniste, vaaka, laite, 0, aikavalinta.isEmpty() ? QVariant() : QVariant(aikavalinta));
            lomake.työAuki = true;
            laskenta.osatTulosta();
            // The settlement listing is skipped altogether when the counter accounts are not in
            // order, and either failure prevents posting. The control section and the form are
            // printed in both cases.
            if (!kertymät.vastatilitKunnossa || !AlvTilitysTulosta(ajo, kertymät.tilitys, valinta.valuutta, 800))
                tulos.eiKirjausta = true;
            // The lines follow the rates in force in the period; the request's set serves a
            // selection that is no single period.
            const std::array<double, 3> kannat = alv::kausi(valinta.yksikuukausi).kelpaa()
                                                     ? KaudenAlvkannat(valinta.yksikuukausi)
                                                     : KausiveroilmoituksenKannat(sarja).value_or(KaudenAlvkannat(QString()));
            const Valvontamuoto muoto{valinta.valuutta};
            const Valvontaluvut luvut = KausivalvontaLaske(kertymät, muoto, kannat);
            // The month or quarter number; a whole year's return has none.
            const QString kausinumero = valinta.yksikuukausi.size() > 4
                                            ? QString::number(int(LukuAlusta(valinta.yksikuukausi.mid(4).remove(QChar(u'Q'), Qt::CaseInsensitive))))
                                            : QString();
            KausivalvontaTulosta(ajo, luvut, muoto, jakso, kausinumero);
            if (!luvut.muutKannat.empty())
                ViestiHuutomerkki(KannatIlmanRiviäViesti(luvut.muutKannat, muoto));
            // Filling lomake.alv is what makes the form print its VAT part; it stays empty when
            // VAT is not reported.
            lomake.alv = KausiveroilmoituksenAlv{KausiveroilmoituksenKentät(luvut, liikevaihto, vero, huojennus), luvut.muutKannat,
                                                 luvut.kannat};
            tulos.alvKentät = lomake.alv->kentät;
        }
        KausiveroilmoitusLomakeTulosta(ajo, lomake);
        // Set as the last step, so a stop anywhere above leaves it false and the posting below is
        // not made.
        tulos.valmis = true;
    }, 3);
    // The job is ended whenever it was started, also when the body stopped halfway. The query
    // picks the same entries as the calculation, by table and condition.
    if (lomake.työAuki)
        AlvTulostusLopeta(QStringLiteral("Select * from ") + valinta.vientitaulu + QStringLiteral(" where ") + valinta.vientiehto());
    tulos.maksettava = lomake.maksettava;
    tulos.tyviaineisto = lomake.tyviaineisto;
    const alv::Alvkausi kausi = alv::kausi(valinta.yksikuukausi);
    // Posting comes after printing and needs every condition at once: VAT reported, the run
    // finished, nothing having set eiKirjausta, counter accounts in order and a valid period. The
    // search for "1" in the type condition is true for " viennin_tyyppi=1 " and false for "
    // viennin_tyyppi=0 ", so that text must not gain other digits.
    if (alvIlmoitetaan && tulos.valmis && !tulos.eiKirjausta && kertymät.vastatilitKunnossa && kausi.kelpaa())
        tulos.kirjattu = AlvAutomaattikirjausTee({&kertymät.tilitys, valinta.käsitteleeMarkkoja(), valinta.vienninTyyppi.contains(u'1'), kausi,
                                                  arvo(Valinnat, QStringLiteral("Aikavalintateksti0")), valinta.vientiehto()});
    return tulos;
}

void KausiveroilmoitusTulosta(QString& pyyntö) { KausiveroilmoitusLaske(pyyntö); }

}  // namespace zelvo
