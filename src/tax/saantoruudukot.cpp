#include "tax/saantoruudukot.h"

#include "tax/verolomakeparametrit.h"

#include <iterator>
#include <utility>
#include <vector>

namespace zelvo {

namespace {

constexpr Sääntörivi Lomake62Rivit[] = {
    {u"", u"I Erittely kirjanpidossa tehdyistä varauksista [kredit]"},
    {u"871", u"  1 Toimintavaraus [kredit]"},
    {u"872", u"  2 Jälleenhankintavaraus [kredit]"},
    {u"873", u"  3 Luottotappiovaraus [kredit]"},
    {u"874", u"  4 Takuuvaraus [kredit]"},
    {u"877", u"  5 Asuintalovaraus [kredit]"},
    {u"881", u"  6 Pakolliset varaukset (KPL 5:14§) [kredit]"},
    {u"865", u"  7 Muut varaukset [kredit]"},
    {u"", u"II Erittely arvonmuutoksista"},
    {u"866", u"  Tulosvaikutteiset arvonlisäykset"},
    {u"867", u"  Arvonlisäysten veronalainen osuus"},
    {u"868", u"  Tulosvaikutteiset arvonalentumiset"},
    {u"869", u"  Arvonalentumisten vähennyskelpoinen osuus"},
    {u"", u"III Erittely poistoista"},
    {u"", u"Irtain käyttöomaisuus (EVL 30 ja 31 §)"},
    {u"800", u"  1 Verotuksessa jäljellä oleva menojäännös verovuoden alussa"},
    {u"801", u"  2 Lisäykset"},
    {u"", u"Vähennykset"},
    {u"802", u"  3 Luovutushinnat ja vakuutuskorvaukset [kredit]"},
    {u"803", u"  4 Katettu jälleenhankintavaruksella [kredit]"},
    {u"804", u"  5 Säännönmukainen poisto (EVL) [kredit]"},
    {u"805", u"  6 Lisäpoisto (EVL 32 §) ja kehitysalueiden veronhuojennuspoisto [kredit]"},
    {u"806", u"  7 Verotuksessa jäljellä oleva menojäännös verovuoden lopussa"},
    {u"807", u"  8 Kirjanpidossa tulosta rasittava poisto (suunnitelman mukainen poisto +/- poistoeron muutos)"},
    {u"847", u"  9 Poistoeron lisäys"},
    {u"848", u"  10 Poistoeron vähennys"},
    {u"849", u"  11 Poistoero yhteensä"},
    {u"", u"Rakennukset, esim. myymälä, tehdas"},
    {u"808", u"  1 Poistamaton hankintameno verovuoden alussa"},
    {u"809", u"  2 Lisäykset"},
    {u"", u"Vähennykset"},
    {u"810", u"  3 Luovutushinnat ja vakuutuskorvaukset [kredit]"},
    {u"811", u"  4 Katettu jälleenhankintavarauksella [kredit]"},
    {u"812", u"  5 Säännönmukainen poisto (7 %) [kredit]"},
    {u"813", u"  6 Lisäpoisto (EVL 40 §), kehitysalueiden ym. [kredit]"},
    {u"814", u"  7 Poistamaton hankintameno verovuoden lopussa"},
    {u"815", u"  8 Kirjanpidossa tulosta rasittava poisto (suunnitelman mukainen poisto +/- poistoeron muutos)"},
    {u"850", u"  9 Poistoeron lisäys"},
    {u"851", u"  10 Poistoeron vähennys"},
    {u"852", u"  11 Poistoero yhteensä"},
    {u"", u"Rakennukset, esim. toimisto, asunto (EVL 34.2 § 2 k)"},
    {u"816", u"  1 Poistamaton hankintameno verovuoden alussa"},
    {u"817", u"  2 Lisäykset"},
    {u"", u"Vähennykset"},
    {u"818", u"  3 Luovutushinnat ja vakuutuskorvaukset [kredit]"},
    {u"819", u"  4 Katettu jälleenhankintavarauksella [kredit]"},
    {u"820", u"  5 Säännönmukainen poisto (4 %) [kredit]"},
    {u"821", u"  6 Lisäpoisto (EVL 40 §), kehitysalueiden ym. [kredit]"},
    {u"822", u"  7 Poistamaton hankintameno verovuoden lopussa"},
    {u"823", u"  8 Kirjanpidossa tulosta rasittava poisto (suunnitelman mukainen poisto +/- poistoeron muutos)"},
    {u"853", u"  9 Poistoeron lisäys"},
    {u"854", u"  10 Poistoeron vähennys"},
    {u"855", u"  11 Poistoero yhteensä"},
    {u"", u"Rakennukset, esim. säiliöt (EVL 34.2 § 3-5 k)"},
    {u"824", u"  1 Poistamaton hankintameno verovuoden alussa"},
    {u"825", u"  2 Lisäykset"},
    {u"", u"Vähennykset"},
    {u"826", u"  3 Luovutushinnat ja vakuutuskorvaukset [kredit]"},
    {u"827", u"  4 Katettu jälleenhankintavarauksella [kredit]"},
    {u"828", u"  5 Säännönmukainen poisto (4 %) [kredit]"},
    {u"829", u"  6 Lisäpoisto (EVL 40 §), kehitysalueiden ym. [kredit]"},
    {u"830", u"  7 Poistamaton hankintameno verovuoden lopussa"},
    {u"831", u"  8 Kirjanpidossa tulosta rasittava poisto (suunnitelman mukainen poisto +/- poistoeron muutos)"},
    {u"856", u"  9 Poistoeron lisäys"},
    {u"857", u"  10 Poistoeron vähennys"},
    {u"858", u"  11 Poistoero yhteensä"},
    {u"", u"Muut poistot, esim. ATK-ohjelmat ja patentit (EVL 33.3 §, 33a §, 36-39 §)"},
    {u"832", u"  1 Poistamaton hankintameno verovuoden alussa"},
    {u"833", u"  2 Lisäykset"},
    {u"", u"Vähennykset"},
    {u"834", u"  3 Luovutushinnat ja vakuutuskorvaukset [kredit]"},
    {u"835", u"  4 Katettu jälleenhankintavarauksella [kredit]"},
    {u"836", u"  5 Säännönmukainen poisto (EVL) [kredit]"},
    {u"837", u"  6 Lisäpoisto (EVL 40 §) sekä myydyn hyödykkeen jäljellä olevan hankintamenon vähentäminen (EVL 41 §) [kredit]"},
    {u"838", u"  7 Poistamaton hankintameno verovuoden lopussa"},
    {u"839", u"  8 Kirjanpidossa tulosta rasittava poisto (suunnitelman mukainen poisto +/- poistoeron muutos)"},
    {u"859", u"  9 Poistoeron lisäys"},
    {u"860", u"  10 Poistoeron vähennys"},
    {u"861", u"  11 Poistoero yhteensä"},
    {u"", u"Pitkävaikutteiset menot (EVL 24 §)"},
    {u"840", u"  1 Poistamaton hankintameno verovuoden alussa"},
    {u"841", u"  2 Lisäykset"},
    {u"842", u"  3 Säännönmukainen poisto (EVL) [kredit]"},
    {u"843", u"  4 Lisäpoisto [kredit]"},
    {u"844", u"  5 Poistamaton hankintameno verovuoden lopussa"},
    {u"845", u"  6 Kirjanpidossa tulosta rasittava poisto (suunnitelman mukainen poisto +/- poistoeron muutos)"},
    {u"862", u"  9 Poistoeron lisäys"},
    {u"863", u"  10 Poistoeron vähennys"},
    {u"864", u"  11 Poistoero yhteensä"},
    {u"846", u"Kehitysalueiden veronhuojennuspoistoja on tehty yhteensä [kredit]"},
    // The increased depreciation of productive investments, on the 2010 form only.
    {u"", u"B Tuotannollisten inverstointien korotetut poistot 2009 ja 2010"},
    {u"890", u"  890 Kone- ja kalustoinvestoinnit 2009"},
    {u"891", u"  891 Kone- ja kalustoinvestoinnit 2010"},
    {u"892", u"  892 Poisto kone- ja kalustoinvestoinneista 2009"},
    {u"893", u"  893 Poisto kone- ja kalustoinvestoinneista 2010"},
    {u"894", u"  894 Rakennus- ja rakennelmainvestoinnit 2009"},
    {u"895", u"  895 Rakennus- ja rakennelmainvestoinnit 2010"},
    {u"896", u"  896 Poisto rakennus- ja rakennelmainvestoinneista 2009"},
    {u"897", u"  897 Poisto rakennus- ja rakennelmainvestoinneista 2010"},
};
// The form-62 rows up to the closing field 846, without the 2010 block.
constexpr size_t Lomake62PerusRivejä = 90;
constexpr Sääntörivi TuloverolaskelmaRivit[] = {
    {u"", u"A Elinkeinotoiminnan tuotot"},
    {u"330", u"* Liikevaihto"},
    {u"331", u"* Valmistus omaan käyttöön"},
    {u"", u"* Liiketoiminnan muut tuotot"},
    {u"332", u"*   Käyttöom. osakk. luovutusvoitot ja purkuvoitot"},
    {u"333", u"*     Veronalainen osuus"},
    {u"334", u"*   Muun käyttöomaisuuden luovutusvoitot"},
    {u"335", u"*   Saadut avustukset ja tuet"},
    {u"336", u"*   Muut liiketoiminnan muut tuotot"},
    {u"", u"* Rahoitustuotot"},
    {u"", u"*   Saadut osingot (kts. Lomake 73)"},
    {u"", u"*     Veronalainen osuus"},
    {u"339", u"*   Korkotuotot saman konsernin yrityksiltä"},
    {u"340", u"*   Korkotuotot omistusyrityksiltä"},
    {u"341", u"*   Muut korkotuotot"},
    {u"342", u"*   Voitto-osuudet yhtymistä"},
    {u"343", u"*     Tulo-osuuksien veronalainen osuus"},
    {u"344", u"*   Rahoitusomaisuuden luovutusvoitot"},
    {u"345", u"*   Muut rahoitustuotot"},
    {u"346", u"* Palautuvat arvonalennukset"},
    {u"347", u"*  Veronalainen osuus"},
    {u"348", u"* Satunnaiset tuotot"},
    {u"349", u"*   Veronalainen osuus"},
    {u"350", u"* Varausten vähennykset"},
    {u"351", u"*   Veronalainen osuus"},
    {u"352", u"* Osuus väliyhteisön tuottoon (erittely lomakkeella 74)"},
    {u"353", u"* Muut veronalaiset tuotot (ei tilikauden tuloslaskelmassa)"},
    {u"", u"* "},
    {u"355", u"* Henkilökohtaisen tulolähteen tuotot ja veronalainen luovutusvoitto"},
    {u"356", u"* Maatalouden tulolähteen tuotot"},
    {u"357", u"* Veronpalautus"},
    {u"358", u"* Tuloslaskelman muut verottomat tuotot"},
    {u"", u""},
    {u"", u"B Elinkeinotoiminnan kulut"},
    {u"", u"Materiaalit ja palvelut"},
    {u"359", u"  Ostot ja varastojen muutokset"},
    {u"360", u"  Ulkopuoliset palvelut"},
    {u"", u"Henkilöstökulut"},
    {u"361", u"  Palkat ja palkkiot"},
    {u"362", u"  Eläkekulut"},
    {u"363", u"  Muut henkilösivukulut"},
    {u"", u"Poistot ja käyttöomaisuuden arvonalentumiset"},
    {u"364", u"  Poistot (erittely lomakkeella 62)"},
    {u"365", u"    Vähennyskelpoinen osuus"},
    {u"366", u"  Käyttöomaisuuden arvonalentumiset"},
    {u"367", u"    Vähennyskelpoinen osuus"},
    {u"", u"Liiketoiminnan muut kulut"},
    {u"368", u"  Edustuskulut"},
    {u"", u"    Vähennyskelpoinen osuus (50% ed.rivistä)"},
    {u"370", u"  Annetut lahjoitukset"},
    {u"371", u"    Vähennyskelpoinen osuus"},
    {u"372", u"  Käyttöomaisuusosakkeiden luovutustappiot ja purkutappiot"},
    {u"373", u"    Vähennyskelpoinen osuus"},
    {u"374", u"  Muun käyttöomaisuuden luovutustappiot"},
    {u"375", u"  Leasingmaksut"},
    {u"376", u"  Myyntisaamisten arvonalentumiset"},
    {u"377", u"  Muut vähennyskelpoiset liiketoiminnan muut kulut"},
    {u"", u"  Vähennyskelvottomat kulut"},
    {u"378", u"    Välittömät verot"},
    {u"379", u"    Veronkorotukset"},
    {u"380", u"    Sakot ja muut rangaistusmaksut"},
    {u"381", u"    Fuusiotappio"},
    {u"382", u"    Käyttöomaisuusosakkeiden arvonalentumiset"},
    {u"383", u"    Pakolliset varaukset"},
    {u"384", u"    Muut vähennyskelvottomat kulut"},
    {u"", u"Rahoituskulut"},
    {u"385", u"  Korkokulut saman konsernin yrityksille"},
    {u"386", u"  Korkokulut omistusyhteysyrityksille"},
    {u"387", u"  Muut korkokulut"},
    {u"388", u"  Konsernituki ja saamisten arvonalentumiset"},
    {u"389", u"  Muun rah.om. menetykset"},
    {u"390", u"    Vähennyskelpoinen osuus"},
    {u"391", u"  Rahoitusomaisuuden luovutustappiot"},
    {u"392", u"  Muut rahoituskulut"},
    {u"393", u"Satunnaiset kulut"},
    {u"394", u"Varausten lisäykset"},
    {u"395", u"  Vähennyskelpoinen osuus"},
    {u"396", u"Muut vähennyskelpoiset kulut (ei tilikauden tuloslaskelmassa)"},
    {u"", u""},
    {u"398", u"Henkilökohtaisen tulolähteen kulut (erittely lomakkeella 7A)"},
    {u"399", u"Maatalouden tulolähteen kulut"},
};
constexpr Sääntörivi VarallisuuslaskelmaRivit[] = {
    {u"", u"A Varat"},
    {u"", u"Käyttöomaisuus"},
    {u"400", u"Aineettomat oikeudet"},
    {u"401", u"Pitkävaikutteiset menot"},
    {u"402", u"Kiinteistöt (erittely lomakkeella 18)"},
    {u"403", u"Koneet ja kalusto"},
    {u"404", u"Ennakkomaksut"},
    {u"", u"Käyttöomaisuusarvopaperit (lomakkeelta 8A)"},
    {u"406", u"Saamiset saman konsernin yrityksiltä"},
    {u"407", u"Saamiset omistusyrityksiltä"},
    {u"408", u"Muut käyttöomaisuussaamiset"},
    {u"409", u"Muu käyttöomaisuus"},
    {u"", u"Vaihto-omaisuus"},
    {u"411", u"Aineet ja tarvikkeet"},
    {u"412", u"Keskeneräiset tuotteet"},
    {u"413", u"Valmiit tuotteet"},
    {u"414", u"Tavarat"},
    {u"415", u"Vaihto-omaisuuskiinteistöt"},
    {u"416", u"Vaihto-omaisuusarvopaperit"},
    {u"417", u"Muu vaihto-omaisuus"},
    {u"", u"Rahoitusomaisuus"},
    {u"419", u"Myyntisaamiset"},
    {u"420", u"Saamiset saman konsernin yrityksiltä"},
    {u"421", u"Saamiset omistusyhteysyrityksiltä"},
    {u"422", u"Lainasaamiset"},
    {u"423", u"Muut saamiset"},
    {u"", u"Rahoitusomaisuusarvopaperit (lomakkeelta 8A)"},
    {u"425", u"Siirtosaamiset"},
    {u"426", u"Rahat"},
    {u"427", u"Pankkisaamiset"},
    {u"428", u"Muu rahoitusomaisuus"},
    {u"", u"Muut pitkäaikaiset sijoitukset"},
    {u"", u"Arvopaperit (lomakkeelta 8A)"},
    {u"431", u"Kiinteistöt"},
    {u"432", u"Osakaslainat"},
    {u"433", u"Muu TVL-omaisuus"},
    {u"", u"* B Velat"},
    {u"450", u"* Joukkovelkakirjalainat"},
    {u"451", u"* Vaihtovelkakirjalainat"},
    {u"452", u"* Lainat rahoituslaitoksilta"},
    {u"453", u"* Ostovelat"},
    {u"454", u"* Velat saman konsernin yrityksille"},
    {u"455", u"* Velat omistusyhteysyrityksille"},
    {u"456", u"* Velat osakkaille"},
    {u"457", u"* Siirtovelat"},
    {u"458", u"* Muut velat"},
    {u"459", u"* Pääomalainat"},
    {u"", u""},
    {u"461", u"* Lyhytaikaiset velat yhteensä"},
    {u"462", u"* Pitkäaikaiset velat yhteensä"},
    {u"", u"* C Oma pääoma"},
    {u"470", u"* Osakepääoma"},
    {u"495", u"* Muu sidottu oma pääoma"},
    {u"496", u"* Sijoitetun vapaan oman pääoman rahasto"},
    {u"497", u"* Muut rahastot"},
    {u"474", u"* Edellisten tilikausien voitto/tappio (474 ja 475)"},
    {u"677", u"* Verotettava tulos"},
    {u"678", u"* Verotuksessa vahvistettava tappio"},
    {u"679", u"* Verovapaat tuotot"},
    {u"680", u"* Verotuksessa vähennyskelvottomat kulut"},
    {u"681", u"* Muut kirjanpidon ja verotuksen tulosten erot"},
};

// The 2009 wealth rows: the assets and liabilities up to 459, the equity, then the blank row and
// the two liability totals; the result fields 677 to 681 are not on the 2009 form.
std::span<const Sääntörivi> Varallisuuslaskelma2009Rivit()
{
    static const std::vector<Sääntörivi> rivit = [] {
        const Sääntörivi* alku = std::begin(VarallisuuslaskelmaRivit);
        std::vector<Sääntörivi> r(alku, alku + 47);    // "A Varat" to 459
        r.insert(r.end(), alku + 50, alku + 56);       // "* C Oma pääoma" to 474
        r.insert(r.end(), alku + 47, alku + 50);       // the blank row, 461 and 462
        return r;
    }();
    return rivit;
}

constexpr Ruudukkosarake SääntöSarakkeet[] = {{u"Kentän nimitys", 30}, {u"", 20}, {u"Määritys", 40}};


constexpr Ruudukkosarake Lomake8aOtsikot[] = {{u"Osakeyhtiön tai osuuskunnan täydellinen nimi", 30},
                                              {u"Tuloverotuksessa poistamaton hankintameno", 15},
                                              {u"á E (Vert.arvo vuod. päätt.)", 15},
                                              {u"Yhteensä E (Vert.arvo vuod. päätt.)", 15},
                                              {u"Lukumäärä kpl", 10}};

// The head of the text up to the separator; the text keeps what follows it, or nothing when the
// separator is not there.
QString alkuKatkaise(QString& teksti, const QString& erotin)
{
    const qsizetype kohta = teksti.indexOf(erotin);
    if (kohta < 0)
        return std::exchange(teksti, QString());
    QString alku = teksti.left(kohta);
    teksti.remove(0, kohta + erotin.size());
    return alku;
}

// Form 62 takes rules of up to 100 characters and moves down on Enter; the income-tax grid takes
// 50; the wealth grid has no limit and lets the cursor rest on its headings.
Sääntöruudukko Lomake62(std::span<const Sääntörivi> rivit)
{
    return {u"Lomake62Grid", Verolomake62Osio, u"Verolomakekoodi", rivit, 100, true, true};
}
Sääntöruudukko Varallisuuslaskelma(std::span<const Sääntörivi> rivit)
{
    return {u"VarallisuuslaskelmaGrid", VarallisuuslaskelmaOsio, u"Verolomakkeen kentän nro", rivit, 0, false, false};
}

}  // namespace

const Sääntöruudukko& Lomake62Sääntöruudukko()
{
    static const Sääntöruudukko r = Lomake62(std::span(Lomake62Rivit).first(Lomake62PerusRivejä));
    return r;
}

const Sääntöruudukko& TuloverolaskelmaSääntöruudukko()
{
    static const Sääntöruudukko r{u"TuloverolaskelmaGrid", TuloverolaskelmaOsio, u"Verolomakkeen kentän nro", TuloverolaskelmaRivit, 50,
                                  true, false};
    return r;
}

const Sääntöruudukko& VarallisuuslaskelmaSääntöruudukko()
{
    static const Sääntöruudukko r = Varallisuuslaskelma(VarallisuuslaskelmaRivit);
    return r;
}

const Vuodensääntöruudukot& Sääntöruudukot(int vuosi)
{
    static const Sääntöruudukko lomake62_2010 = Lomake62(Lomake62Rivit);
    static const Sääntöruudukko varallisuus2009 = Varallisuuslaskelma(Varallisuuslaskelma2009Rivit());
    static const Vuodensääntöruudukot v2009{Lomake62Sääntöruudukko(), TuloverolaskelmaSääntöruudukko(), varallisuus2009};
    static const Vuodensääntöruudukot v2010{lomake62_2010, TuloverolaskelmaSääntöruudukko(), VarallisuuslaskelmaSääntöruudukko()};
    static const Vuodensääntöruudukot v2011{Lomake62Sääntöruudukko(), TuloverolaskelmaSääntöruudukko(), VarallisuuslaskelmaSääntöruudukko()};
    switch (vuosi) {
    case 2009: return v2009;
    case 2010: return v2010;
    default: return v2011;
    }
}

const Sääntöruudukko* SääntöruudukkoNimellä(const Vuodensääntöruudukot& ruudukot, const QString& nimi)
{
    for (const Sääntöruudukko* r : {&ruudukot.lomake62, &ruudukot.tuloverolaskelma, &ruudukot.varallisuuslaskelma}) {
        if (nimi == QString::fromUtf16(r->ruudukko))
            return r;
    }
    return nullptr;
}

std::span<const Ruudukkosarake> SääntöruudukonSarakkeet() { return SääntöSarakkeet; }

grid::GridArray SääntöruudukkoTaulukoksi(const Sääntöruudukko& ruudukko, const Parametriarvo& arvo)
{
    grid::GridArray taulukko;
    taulukko.reserve(ruudukko.rivit.size());
    const QString& osio = ruudukko.osio;
    for (const Sääntörivi& rivi : ruudukko.rivit) {
        const QString koodi = QString::fromUtf16(rivi.koodi);
        taulukko.push_back({QString::fromUtf16(rivi.otsikko), koodi, koodi.isEmpty() ? QString() : arvo(osio, koodi)});
    }
    return taulukko;
}

std::span<const Lomake8aTaulu> Lomake8aTaulut()
{
    static const Lomake8aTaulu taulut[] = {{KäyttöomaisuusAvain, u"Käyttöomaisuus:", 8},
                                           {RahoitusomaisuusAvain, u"Rahoitusomaisuus:", 8},
                                           {MuutSijoituksetAvain, u"Muut pitkäaikaiset sijoitukset (TVL)", 2}};
    return taulut;
}
std::span<const Ruudukkosarake> Lomake8aSarakkeet() { return Lomake8aOtsikot; }

grid::GridArray Lomake8aTaulukoksi(const QString& teksti, int rivejä)
{
    grid::GridArray taulukko(static_cast<size_t>(rivejä), std::vector<QString>(Lomake8aSarakkeita));
    QString loput = teksti;
    for (std::vector<QString>& rivi : taulukko) {
        QString solut = alkuKatkaise(loput, QStringLiteral("\r\n"));
        for (QString& solu : rivi)
            solu = alkuKatkaise(solut, QStringLiteral("\t"));
    }
    return taulukko;
}

QString SääntöohjeTeksti()
{
    return QStringLiteral("Saldomääritys:  S:<summa> => esim. S:123,45    T:<tilit>  => esim. T:1200-1290,1350    "
                          "VL:<verolomakekoodit> => esim. VL:205-207,210\r\n"
                          "Voidaan lisäksi valita alkusaldo, esim. T:1215[Alkusaldo]  tai viennit, esim.  T:1215[Debetviennit]  "
                          "tai  T:1215[Kreditviennit] tai T:1215[Viennit]\r\n"
                          "Jos kentän määrityksen loppuun laitetaan kertomerkki (*), niin tulostus kääntää summan (kredit <-> "
                          "debet). Esim. T:1200-1290*");
}

}  // namespace zelvo
