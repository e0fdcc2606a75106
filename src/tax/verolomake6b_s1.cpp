#include "tax/verolomake6b_s1.h"

#include "tax/verolomake6b_s1_kentat.h"
#include "tax/verolomake6b_s1_osakkaat.h"
#include "tax/verolomake6b_s1_tulostus.h"
#include "tax/verolomakeajo.h"
#include "tax/verolomakkeet2010_kentat.h"
#include "tax/verolomaketarkistukset.h"

#include "core/luvut_perusmuoto.h"
#include "core/paivamaarat.h"
#include "core/tunnukset.h"
#include "database/avaus_palvelut.h"
#include "database/taulut.h"
#include "database/taulut_kentat.h"
#include "printing/tulostustyo.h"
#include "reports/raporttikehys.h"

#include <span>

namespace zelvo {

using namespace verolomakekentat;

namespace {

// What the page of a tax year has beyond the fields every year shares.
struct Sivu1Vuosi {
    const Lomakesivu& sivu;
    std::span<const Kenttä> verotoimisto;  // printed only
    const Kenttä* vahvistettu;             // the financial statements confirmed, 183
    const Kenttä& päätösPvm;
    const Kenttä& nostettavissaPvm;
    QString yritysvirheenAlku;             // before the company block's own error lines
    bool yliNeljäTallennetaan;             // the box of more than ten shareholders also filed, "700:1"
};

const Sivu1Vuosi& sivu1Vuodelle(int vuosi)
{
    static const Sivu1Vuosi v2011{sivu1::Sivu, {}, nullptr, sivu1::PäätösPvm, sivu1::NostettavissaPvm, QString(), false};
    static const Sivu1Vuosi v2010{vuosi2010::Sivu1, vuosi2010::Verotoimisto, &vuosi2010::Vahvistettu,
                                  vuosi2010::PäätösPvm, vuosi2010::NostettavissaPvm, QStringLiteral(":"), true};
    return vuosi == 2010 ? v2010 : v2011;
}

QString yritykseltä(const char* kenttä) { return KenttäLue(ParametritNro, QString::fromUtf8(kenttä)).toString(); }

QString asetus(const Verolomakeajo& ajo, const QString& avain) { return ajo.asetus(VerolomakkeetOsio, avain); }
bool rastitettu(const Verolomakeajo& ajo, const QString& avain) { return ajo.parametrit.luku(VerolomakkeetOsio, avain) != 0; }

// A box of page 1: the "X" when ticked, and then the line code:1.
void ruutu(Verolomakeajo& ajo, const Kenttä& kenttä, const QString& avain)
{
    const bool päällä = rastitettu(ajo, avain);
    RuutuTulosta(kenttä, päällä);
    if (päällä)
        ajo.rivi(QString::fromUtf8(kenttä.koodi), QStringLiteral("1"));
}

// A text printed at its field and filed when not empty.
void tekstikenttä(Verolomakeajo& ajo, const Kenttä& kenttä, const QString& arvo)
{
    KenttäTulosta(kenttä, arvo);
    if (!arvo.isEmpty())
        ajo.rivi(QString::fromUtf8(kenttä.koodi), arvo);
}

// A rule field of section III, handled only when its rule is not empty.
bool sääntökenttä(Verolomakeajo& ajo, const Kenttä& kenttä, const QString& avain, const QString& kuvaus)
{
    const QString sääntö = asetus(ajo, avain);
    if (sääntö.isEmpty())
        return false;
    ajo.rivi(QString::fromUtf8(kenttä.koodi), SääntökenttäTulosta(ajo, kenttä, sääntö, kuvaus));
    return true;
}

// The boxes of the general facts, in the order of sivu1::Ruudut.
const QString YleisetRuudut[] = {
    QStringLiteral("PostiosoiteTaiToimipaikanOsoiteMuuttunut"),
    QStringLiteral("KiinteäToimipaikkaUlkomailla"),
    QStringLiteral("OsakkaanaVäliyhteisössä"),
    QStringLiteral("OsakkaanaUlkomaisessaYhtymässä"),
    QStringLiteral("TilinpäätösKansainvälistenTilinpäätösstandardienMukainen"),
    QStringLiteral("ToimintaaSekäMannersuomesaEttäAhvenanmaalla"),
    QStringLiteral("YhtiölläVelvollisuusLaatiaSiirtohinnoitteludokumentointi"),
    QStringLiteral("YhtiöOnVerovuodenAikanaTotEVLmukLiiketoimintasiirron"),
    QStringLiteral("YhtiöOnVerovuonnaOllutHankkivanaOsapuolenaEVL52osakevaihdossa"),
};
static_assert(std::size(YleisetRuudut) == std::size(sivu1::Ruudut));

const QString VerotoimistonAvaimet[] = {
    QStringLiteral("VerohallinnonYksikönNimi"),
    QStringLiteral("VerohallinnonYksikönOsasto"),
    QStringLiteral("VerohallinnonYksikönKatuosoite"),
    QStringLiteral("VerohallinnonYksikönPnro"),
};

void tunnistetiedot(Verolomakeajo& ajo, const Sivu1Vuosi& vuosi)
{
    ajo.rivi(QStringLiteral("045"), QStringLiteral("x"));
    ajo.rivi(QStringLiteral("046"), Ohjelmaversio);
    ajo.rivi(QStringLiteral("198"), ajo.tehty.toString(QStringLiteral("ddMMyyyyhhmmss")));
    const QString lykkäys = asetus(ajo, QStringLiteral("LykkäysMyönnettyViimeinenJättöpvm"));
    if (!lykkäys.isEmpty())
        ajo.rivi(QStringLiteral("196"), PvmMuotoile(20, lykkäys));

    for (size_t i = 0; i < vuosi.verotoimisto.size() && i < std::size(VerotoimistonAvaimet); ++i)
        KenttäTulosta(vuosi.verotoimisto[i], asetus(ajo, VerotoimistonAvaimet[i]));

    const QString& v = vuosi.yritysvirheenAlku;
    const QString nimi = yritykseltä("Yrityksen_nimi");
    KenttäTulosta(sivu1::Nimi, nimi);
    ajo.rivi(QStringLiteral("020"), nimi);
    if (nimi.trimmed().isEmpty())
        ajo.virheLisää(v + QStringLiteral("020: Parametreissa ei ole määritelty yrityksen nimeä"));
    tekstikenttä(ajo, sivu1::Yhteyshenkilö, yritykseltä("Yhteyshlö"));
    const QString katu = yritykseltä("Katuosoite");
    KenttäTulosta(sivu1::Katuosoite, katu);
    ajo.rivi(QStringLiteral("031"), katu);
    if (katu.trimmed().isEmpty())
        ajo.virheLisää(v + QStringLiteral("031: Parametreissa ei ole määritelty yrityksen katuosoitetta"));
    const QString pnro = yritykseltä("Pnro");
    KenttäTulosta(sivu1::Postinumero, pnro);
    const QString numero = pnro.left(5);
    const QString toimipaikka = pnro.mid(5).trimmed();
    ajo.rivi(QStringLiteral("032"), numero);
    if (numero.isEmpty())
        ajo.virheLisää(v + QStringLiteral("032: Parametreissa ei ole määritelty yrityksen postinumeroa"));
    ajo.rivi(QStringLiteral("033"), toimipaikka);
    if (toimipaikka.isEmpty())
        ajo.virheLisää(v + QStringLiteral("033: Parametreissa ei ole määritelty yrityksen postitoimipaikkaa"));

    const QString ytunnus = yritykseltä("Ly_tunnus");
    KenttäTulosta(sivu1::Ytunnus, ytunnus);
    ajo.rivi(QStringLiteral("010"), ytunnus);
    TunnusTarkasta(ajo, ytunnus, QStringLiteral("010: Yrityksen y-tunnus"));
    ajo.kuntanumeroRivi(true);
    KenttäTulosta(sivu1::TilikausiAlku, ajo.tilikausi.left(8));
    KenttäTulosta(sivu1::TilikausiLoppu, ajo.tilikausi.mid(9));
    ajo.rivi(QStringLiteral("054"), ajo.tilikausi);
    PvmVäliTarkasta(ajo, ajo.tilikausi, QStringLiteral(": Tilikausi"));

    for (size_t i = 0; i < std::size(YleisetRuudut); ++i)
        ruutu(ajo, sivu1::Ruudut[i], YleisetRuudut[i]);
}

void toimialaJaPankki(Verolomakeajo& ajo)
{
    tekstikenttä(ajo, sivu1::Toimialakoodi, asetus(ajo, QStringLiteral("ToimialaKoodina")));
    const QString toimiala = asetus(ajo, QStringLiteral("ToimialaTekstinä"));
    KenttäTulosta(sivu1::Toimiala, toimiala);
    ajo.rivi(QStringLiteral("072"), toimiala);
    if (toimiala.isEmpty())
        ajo.virheLisää(QStringLiteral(":072: Parametreissa ei ole määritelty toimialaa tekstinä"));
    ruutu(ajo, sivu1::ToimialaMuuttunut, QStringLiteral("ToimialaOnMuuttunut"));
    const QString toimipaikka = asetus(ajo, QStringLiteral("ToimipaikanOsoiteElleiSama"));
    tekstikenttä(ajo, sivu1::Toimipaikka, toimipaikka);
    if (!toimipaikka.isEmpty())
        RuutuTulosta(sivu1::ToimipaikkaMuuttunut, rastitettu(ajo, YleisetRuudut[0]));

    const QString iban = asetus(ajo, QStringLiteral("TilinumeroIban"));
    KenttäTulosta(sivu1::Iban, iban.trimmed());
    ajo.rivi(QStringLiteral("094"), iban);
    if (iban.trimmed().isEmpty())
        ajo.virheLisää(QStringLiteral(":094: Pankkitilin iban-tilinumeroa ei ole määritelty"));
    else if (IbanTarkasta(iban.trimmed()) != 0)
        ajo.virheLisää(QStringLiteral(":094: Pankkitilin iban-tilinumero on virheellinen:") + iban);
    const QString bic = asetus(ajo, QStringLiteral("BIC"));
    KenttäTulosta(sivu1::Bic, bic);
    ajo.rivi(QStringLiteral("095"), bic);
    if (bic.isEmpty())
        ajo.virheLisää(QStringLiteral(":095: Pankkitilin BIC-koodia ei ole määritelty"));
    ruutu(ajo, sivu1::TilinumeroMuuttunut, QStringLiteral("TilinumeroMuuttunut"));
    tekstikenttä(ajo, sivu1::Lisätiedot, asetus(ajo, QStringLiteral("VeroilmoitustaTäydentäviäTietojaAntaa")));
    tekstikenttä(ajo, sivu1::LisätiedotPuhelin, asetus(ajo, QStringLiteral("VeroilmoitustaTäydentäviäTietojaAntaaPuhelin")));
}

void osakkaat(Verolomakeajo& ajo, const Sivu1Vuosi& vuosi)
{
    ajo.lomakekohta = QStringLiteral("6B:Sivu 1, I Osakkeenomistajat sekä heille kirjatut korot, vuokrat, luovutushinnat");
    const QList<QStringList> rivit = ajo.parametrit.osakasluettelo();
    if (rivit.isEmpty())
        return;
    const bool yliNeljä = rastitettu(ajo, QStringLiteral("OsakkeenomistajiaYli10"));
    RuutuTulosta(sivu1::YliNeljäOsakasta, yliNeljä);
    if (yliNeljä && vuosi.yliNeljäTallennetaan)
        ajo.rivi(QStringLiteral("700"), QStringLiteral("1"));
    ruutu(ajo, sivu1::KaikkiAlle10, QStringLiteral("KaikkienOsakkaidenOmistusosuusAlle10"));
    ajo.rivi(QStringLiteral("001"), QString::number(rivit.size()));
    OsakasrivitTulosta(ajo, rivit, false);
}

void huoneistot(Verolomakeajo& ajo)
{
    ajo.lomakekohta = QStringLiteral("6B:Sivu 2, II Yhtiön om. huoneistot ja kiinteistöt");
    ajo.virhekohta = 630;
    const QList<QStringList> rivit = ajo.parametrit.huoneistoluettelo();
    if (rivit.isEmpty())
        return;
    ajo.rivi(QStringLiteral("001"), QString::number(rivit.size()));
    for (int r = 0; r < rivit.size(); ++r) {
        QStringList solut = rivit[r];
        while (solut.size() < 4)
            solut << QString();
        const bool tulostetaan = r == 0;
        if (tulostetaan)
            TunnusTulosta(sivu1::AsuvanTunnus, solut[0]);
        TunnusTarkasta(ajo, solut[0], QStringLiteral("722: Huoneistossa asuvan osakkaan y-tunnus tai sotu"));
        ajo.rivi(QStringLiteral("722"), solut[0]);
        if (!solut[1].isEmpty()) {
            if (tulostetaan)
                KenttäTulosta(sivu1::Kohde, solut[1]);
            ajo.rivi(QStringLiteral("724"), solut[1]);
        }
        if (tulostetaan)
            KenttäTulosta(sivu1::Käyttöaika, TilikausiTulostettavaksi(solut[2], 9));
        PvmVäliTarkasta(ajo, solut[2], QStringLiteral("729: Käyttöaika"));
        ajo.rivi(QStringLiteral("729"), solut[2]);
        const double summa = LaskentasääntöLaske(solut[3], ajo).toDouble();
        if (tulostetaan)
            SummaKenttäänTulosta(ajo, sivu1::Hankintameno, summa);
        ajo.kenttäkuvaus = QStringLiteral("730: Huoneiston tuloverotuksessa poistamaton hankintameno");
        ajo.rivi(QStringLiteral("730"), SummaTyviarvoksi(ajo, summa));
        ajo.rivi(QStringLiteral("009"), QString::number(r + 1));
    }
}

// A date of the dividend decision: printed, and when given filed and checked.
bool osingonPvm(Verolomakeajo& ajo, const Kenttä& kenttä, const QString& avain, const QString& kuvaus)
{
    const QString pvm = asetus(ajo, avain);
    KenttäTulosta(kenttä, pvm);
    if (pvm.isEmpty())
        return false;
    ajo.rivi(QString::fromUtf8(kenttä.koodi), pvm);
    PvmTarkasta(ajo, pvm, kuvaus);
    return true;
}

// The number a text begins with, in the filing file's form: a decimal comma, no thousands marks.
QString lukuTekstinAlusta(const QString& teksti)
{
    return QString::number(LukuAlusta(teksti), 'g', 15).replace(u'.', u',');
}

void osinkoJaOsakepääoma(Verolomakeajo& ajo, const Sivu1Vuosi& vuosi)
{
    ajo.raportti.eteneminen(15);
    ajo.lomakekohta = QStringLiteral("6B:Sivu 1, III Jaettavaksi päätetty osinko");
    if (vuosi.vahvistettu)
        ruutu(ajo, *vuosi.vahvistettu, QStringLiteral("TilinpäätösOnVahvistettuYhtiökokouksessa"));
    const bool osinko = sääntökenttä(ajo, sivu1::Osinko, QStringLiteral("Osingonjako_Osinko"),
                                     QStringLiteral("522: Osinko ja sijaisosinko"));
    sääntökenttä(ajo, sivu1::Korotettiin, QStringLiteral("OsakepääomanMuutos_Korotettiin"), QStringLiteral("591: Korotuksen määrä"));
    sääntökenttä(ajo, sivu1::Alennettiin, QStringLiteral("OsakepääomanMuutos_Alennettiin"), QStringLiteral("592: Alentamisen määrä"));
    const QString osakkeita = asetus(ajo, QStringLiteral("OsakepääomanMuutos_OsakelkmMuutoksenJälkeen"));
    if (!osakkeita.isEmpty()) {
        KenttäTulosta(sivu1::OsakkeitaMuutoksenJälkeen, osakkeita);
        ajo.rivi(QStringLiteral("580"), lukuTekstinAlusta(osakkeita));
    }
    sääntökenttä(ajo, sivu1::NimellisarvoMuutoksenJälkeen, QStringLiteral("OsakepääomanMuutos_NimArvoMuutoksenJälkeen"),
                 QStringLiteral("582: Osakkeen nimellisarvo muutoksen jälkeen"));
    const bool päätetty = osingonPvm(ajo, vuosi.päätösPvm, QStringLiteral("Osingonjako_PäätösTehtyPvm"),
                                     QStringLiteral("537: Osingonjaon päätöspvm"));
    const bool nostettavissa = osingonPvm(ajo, vuosi.nostettavissaPvm, QStringLiteral("Osingonjako_OsinkoNostettavissaPvm"),
                                          QStringLiteral("538: Osinko nostettavissapvm"));
    sääntökenttä(ajo, sivu1::RahastostaJaettava, QStringLiteral("VapaanOPnRahastostaJaettavaksi"),
                 QStringLiteral("293: Vapaan oman pääoman rahastosta jaettava"));
    sääntökenttä(ajo, sivu1::Merkintähinta, QStringLiteral("OsakepääomanMuutos_UudenOsMerkHinta"),
                 QStringLiteral("583: Uuden osakkeen merkintähinta"));

    const bool kyllä = rastitettu(ajo, QStringLiteral("OsakepääomanMuutos_MerkHintaaKäytMatArvonaKYLLÄ"));
    RuutuTulosta(sivu1::MatemaattinenArvoKyllä, kyllä);
    if (kyllä)
        ajo.rivi(QStringLiteral("585"), QStringLiteral("1"));
    const bool ei = rastitettu(ajo, QStringLiteral("OsakepääomanMuutos_MerkHintaaKäytMatArvonaEI"));
    RuutuTulosta(sivu1::MatemaattinenArvoEi, ei);
    if (ei)
        ajo.rivi(QStringLiteral("585"), QStringLiteral("0"));
    const double korotus = ajo.parametrit.luku(VerolomakkeetOsio, QStringLiteral("OsakepääomanMuutos_POnKorotus"));
    if (korotus == 2 || korotus == 3) {
        const QString laji = QString::number(int(korotus));
        KenttäTulosta(korotus == 2 ? sivu1::MaksullinenKorotus : sivu1::RahastoKorotus, laji);
        ajo.rivi(QStringLiteral("565"), laji);
    }
    ruutu(ajo, sivu1::OmatOsakkeet, QStringLiteral("YhtiöOnLunastanutHankkinutLuovuttanutOmiaOsakkeitaan"));
    tekstikenttä(ajo, sivu1::HallussaOlevat, asetus(ajo, QStringLiteral("YhtiönHallussaOlevatOmatOsakkeet")));

    const int annettuja = int(osinko) + int(päätetty) + int(nostettavissa);
    if (annettuja > 0 && annettuja < 3)
        ajo.virheLisää(QStringLiteral(":6B: Osinkokentät: Jos kenttä 522, 537 tai 538 sisältää arvon niin niissä jokaisessa täytyy olla arvo."));
}

}  // namespace

void Verolomake6BSivu1(Verolomakeajo& ajo)
{
    ajo.lomakekohta = QStringLiteral("6B:Sivu 1");
    ajo.summaKäännetään = false;
    ajo.tilitMerkitään = false;
    const Sivu1Vuosi& vuosi = sivu1Vuodelle(ajo.vuosi);
    LomakesivuAloita(ajo, vuosi.sivu, false);
    ajo.raportti.eteneminen(10);
    tunnistetiedot(ajo, vuosi);
    ajo.virhekohta = 610;
    toimialaJaPankki(ajo);
    osakkaat(ajo, vuosi);
    huoneistot(ajo);
    osinkoJaOsakepääoma(ajo, vuosi);
    ajo.raportti.eteneminen(20);
    VsPrinterSivunsiirto();
}

}  // namespace zelvo
