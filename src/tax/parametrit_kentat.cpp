#include "tax/parametrit_kentat.h"

#include <vector>

namespace zelvo {

namespace {

using L = Parametrilaji;
using O = Parametriosio;
using S = Sijoitus;

constexpr const char16_t* Välilehdet[] = {u"Yleiset", u"6B (sivu 1)", u"6B (sivu 2 ja 3)", u"6B (sivu 4)", u"62", u"73", u"8A"};

// The boxes' numbers stay those the stored layout and the checks know them by.
// The boxes of the general tab and of form 6B pages 1 to 3, the same in every year.
constexpr Parametrikenttä YhteisetKentät[] = {
    {0, 0, 200, L::Teksti, 0, u"Verohallinnan yksikön nimi:", O::Verolomakkeet, u"VerohallinnonYksikönNimi"},
    {0, 0, 200, L::Teksti, 20, u"Osasto:", O::Verolomakkeet, u"VerohallinnonYksikönOsasto"},
    {0, 0, 200, L::Teksti, 1, u"Katuosoite:", O::Verolomakkeet, u"VerohallinnonYksikönKatuosoite"},
    {0, 0, 200, L::Teksti, 2, u"Pnro:", O::Verolomakkeet, u"VerohallinnonYksikönPnro"},
    {0, 0, 200, L::Teksti, 67, u"Veroilmoituksen allekirjoittajan nimi:", O::Verolomakkeet, u"VeroilmoituksenAllekirjoittajanNimi"},
    {0, 0, 200, L::Teksti, 68, u"Valtuutustieto:", O::Verolomakkeet, u"VeroilmoituksenAllekirjoittajanValtuutustieto"},
    {0, 0, 200, L::Teksti, 69, u"Asema:", O::Verolomakkeet, u"VeroilmoituksenAllekirjoittajanAsema"},
    {0, 0, 200, L::Tarkastuslista, 0, u"", O::Verolomakkeet, u"Tarkastuslista0", S::Rivi, u"Verolomakkeiden tulostusten jälkeen tulostettavat tuloslaskelma ja tase, joissa on mainittu mihin tulo- ja varallisuuslaskelman kenttään tilin summa tulostettu:"},
    {0, 0, 200, L::Tarkastuslista, 1, u"", O::Verolomakkeet, u"Tarkastuslista1", S::Vieressä},
    {0, 0, 200, L::Tarkastuslista, 2, u"", O::Verolomakkeet, u"Tarkastuslista2", S::Vieressä},
    {0, 0, 200, L::Tarkastuslista, 3, u"", O::Verolomakkeet, u"Tarkastuslista3", S::Vieressä},
    {0, 0, 200, L::Teksti, 35, u"Tyvi-aineiston tiedosto:", O::Tyvi, u"Tiedoston_nimi"},
    {0, 0, 200, L::Valinta, 11, u"757: Paperiliitteitä, luettelo liitteistä:", O::Tyvi, u"TyviaineistonLisäksiOnPaperiliitteitä"},
    {0, 0, 200, L::Monirivinen, 70, u"", O::Tyvi, u"LuetteloPaperiliitteistä", S::Vieressä},
    {0, 0, 200, L::Valinta, 24, u"756: PDF-liitteitä", O::Tyvi, u"TyviaineistonLisäksiOnPDFliitteitä"},
    {1, 0, 300, L::Teksti, 5, u"071, 072: Toimiala:", O::Verolomakkeet, u"ToimialaKoodina"},
    {1, 0, 300, L::Teksti, 6, u"", O::Verolomakkeet, u"ToimialaTekstinä", S::Vieressä},
    {1, 0, 300, L::Valinta, 29, u"175: Toimiala on muuttunut", O::Verolomakkeet, u"ToimialaOnMuuttunut"},
    {1, 0, 300, L::Teksti, 8, u"527: Toimipaikan osoite (ellei sama kuin yrityksen)", O::Verolomakkeet, u"ToimipaikanOsoiteElleiSama"},
    {1, 0, 300, L::Teksti, 12, u"090: Pankkitilin rahalaitostunnus ja tilinro:", O::Verolomakkeet, u"Tilinumero"},
    {1, 0, 300, L::Valinta, 15, u"093: Tilinumero on muuttunut", O::Verolomakkeet, u"TilinumeroMuuttunut"},
    {1, 0, 300, L::Teksti, 9, u"Iban:", O::Verolomakkeet, u"TilinumeroIban"},
    {1, 0, 300, L::Teksti, 10, u"BIC:", O::Verolomakkeet, u"BIC"},
    {1, 0, 300, L::Teksti, 75, u"196: Lykkäys myönnetty, viimeinen jättöpvm:", O::Verolomakkeet, u"LykkäysMyönnettyViimeinenJättöpvm"},
    {1, 0, 300, L::Teksti, 13, u"041: Veroilmoitusta täydentäviä tietoja antaa:", O::Verolomakkeet, u"VeroilmoitustaTäydentäviäTietojaAntaa"},
    {1, 0, 300, L::Teksti, 7, u"042: Puhelin:", O::Verolomakkeet, u"VeroilmoitustaTäydentäviäTietojaAntaaPuhelin"},
    {1, 0, 300, L::Teksti, 19, u"044: Sähköposti:", O::Verolomakkeet, u"VeroilmoitustaTäydentäviäTietojaAntaaSähköposti"},
    {1, 0, 300, L::Valinta, 13, u"167: Kiinteä toimipaikka ulkomailla", O::Verolomakkeet, u"KiinteäToimipaikkaUlkomailla"},
    {1, 0, 300, L::Valinta, 27, u"550: Yhtiö vaatii ulkomaisen veron hyvittämistä", O::Verolomakkeet, u"YhtiöVaatiiUlkomaisenVeronHyvittämistä"},
    {1, 0, 300, L::Valinta, 14, u"168: Osakkaana väliyhteisössä", O::Verolomakkeet, u"OsakkaanaVäliyhteisössä"},
    {1, 0, 300, L::Valinta, 25, u"172: Osakkaana ulkomaisessa yhtymässä", O::Verolomakkeet, u"OsakkaanaUlkomaisessaYhtymässä"},
    {1, 0, 300, L::Valinta, 26, u"173: Tilinpäätös kansainvälisten tilinpäätösstandard. mukainen", O::Verolomakkeet, u"TilinpäätösKansainvälistenTilinpäätösstandardienMukainen"},
    {1, 0, 300, L::Valinta, 28, u"174: Yhtiö on verovuoden aikana tot. EVL:n muk. liiketoim.siirron", O::Verolomakkeet, u"YhtiöOnVerovuodenAikanaTotEVLmukLiiketoimintasiirron"},
    {1, 0, 300, L::Valinta, 30, u"176: Yhtiö on verovuonna ollut hankkivana osapuol. EVL 52 f §", O::Verolomakkeet, u"YhtiöOnVerovuonnaOllutHankkivanaOsapuolenaEVL52osakevaihdossa"},
    {1, 0, 300, L::Valinta, 2, u"092: Postiosoite tai toimipaikan osoite on muuttunut", O::Verolomakkeet, u"PostiosoiteTaiToimipaikanOsoiteMuuttunut"},
    {1, 0, 300, L::Valinta, 3, u"184: Toimintaa sekä Manner-Suomessa että Ahvenanmaalla", O::Verolomakkeet, u"ToimintaaSekäMannersuomesaEttäAhvenanmaalla"},
    {1, 0, 300, L::Valinta, 23, u"182: Yhtiöllä on velvollisuus laatia siirtohinnoitteludokumentointi", O::Verolomakkeet, u"YhtiölläVelvollisuusLaatiaSiirtohinnoitteludokumentointi"},
    {1, 0, 400, L::Valinta, 12, u"Osakkeenomistajia enemmän kuin 4, Lisälomake (lomake 72) on täytetty", O::Verolomakkeet, u"OsakkeenomistajiaYli10"},
    {1, 0, 400, L::Valinta, 17, u"185: Kaikkien osakkaiden omistusosuus alle 10 %", O::Verolomakkeet, u"KaikkienOsakkaidenOmistusosuusAlle10"},
    {1, 1, 500, L::Teksti, 47, u"* 522: Osinko ja sijaisosinko yht:", O::Verolomakkeet, u"Osingonjako_Osinko"},
    {1, 1, 500, L::Teksti, 50, u"537: Osingonjakopäätös pvm:", O::Verolomakkeet, u"Osingonjako_PäätösTehtyPvm"},
    {1, 1, 500, L::Teksti, 51, u"538: Osinko nostettavissa pvm:", O::Verolomakkeet, u"Osingonjako_OsinkoNostettavissaPvm"},
    {1, 1, 500, L::Teksti, 3, u"* 293: Vap. op:n rahastostosta jaettavaksi", O::Verolomakkeet, u"VapaanOPnRahastostaJaettavaksi"},
    {1, 1, 500, L::Teksti, 54, u"* 591: Osakepääomaa korotettiin:", O::Verolomakkeet, u"OsakepääomanMuutos_Korotettiin"},
    {1, 1, 500, L::Teksti, 55, u"* 592: Alennettiin:", O::Verolomakkeet, u"OsakepääomanMuutos_Alennettiin"},
    {1, 1, 500, L::Teksti, 57, u"580: Osakelkm muutoksen jälkeen:", O::Verolomakkeet, u"OsakepääomanMuutos_OsakelkmMuutoksenJälkeen"},
    {1, 1, 500, L::Teksti, 58, u"* 582: Os.nim.arvo muut. jälk.", O::Verolomakkeet, u"OsakepääomanMuutos_NimArvoMuutoksenJälkeen"},
    {1, 1, 500, L::Teksti, 59, u"* 583: Uuden os. merk. hinta:", O::Verolomakkeet, u"OsakepääomanMuutos_UudenOsMerkHinta"},
    {1, 1, 500, L::Valinta, 6, u"Kyllä", O::Verolomakkeet, u"OsakepääomanMuutos_MerkHintaaKäytMatArvonaKYLLÄ", S::Rivi,
     u"585: Merk.hintaa käyt. os. mat. arvona:"},
    {1, 1, 500, L::Valinta, 7, u"Ei", O::Verolomakkeet, u"OsakepääomanMuutos_MerkHintaaKäytMatArvonaEI", S::Vieressä},
    {1, 1, 300, L::Valinta, 31, u"183: Tilinpäätös on vahvistettu yhtiökokouksessa", O::Verolomakkeet, u"TilinpäätösOnVahvistettuYhtiökokouksessa"},
    {1, 1, 500, L::Korotus, 8, u"Maksullinen (2)", O::Verolomakkeet, u"OsakepääomanMuutos_POnKorotus", S::Rivi, u"565: Korotus:"},
    {1, 1, 500, L::Korotus, 9, u"Maksuton (3)", O::Verolomakkeet, u"OsakepääomanMuutos_POnKorotus", S::Vieressä},
    {1, 1, 500, L::Valinta, 0, u"586: Yhtiö on lunastanut/hankkinut/luovuttanut omia osakkeitaan", O::Verolomakkeet, u"YhtiöOnLunastanutHankkinutLuovuttanutOmiaOsakkeitaan"},
    {1, 1, 300, L::Teksti, 16, u"571: Yhtiön hallussa olevat omat osakkeet:", O::Verolomakkeet, u"YhtiönHallussaOlevatOmatOsakkeet"},
    {2, 1, 600, L::Teksti, 22, u"* 504: Erät, joita ei oteta huomioon tappiota vahvistettaessa:", O::Verolomake6B, u"ErätJoitaEiOtetaHuomioonTappiotaVahvistettaessa"},
};

// Form 6B page 4: the audit answers, the change of owners and the attachments of the year.
constexpr Parametrikenttä Sivu4Kentät2011[] = {
    {3, 1, 600, L::Teksti, 4, u"177: Tilintarkastus suoritettu (1=kyllä, 2=ei, suoritetaan myöhemmin, 3=ei):", O::Vuosi, u"TilintarkastusSuoritettu"},
    {3, 1, 600, L::Valinta, 5, u"178: Sisältääkö tilintarkastuskertomus tilintarkastuslain 15 §:ssä tarkoitettuja kielteisiä lausuntoja, huomautuksia tai lisätietoja.", O::Vuosi, u"TilintarkastuskertomusEiSisälläKielteisiäLausuntoja"},
    {3, 1, 600, L::Valinta, 10, u"179: Onko yhteisön osakkeista tai osuuksista vaihtanut yli puolet omistajaa", O::Verolomakkeet, u"OsakepääomanMuutos_OnkoYliPuoletVaihtanutOmistajaa"},
    {3, 1, 600, L::Teksti, 62, u"531: Verovuosi jolloin vaihto on tapahtunut:", O::Verolomakkeet, u"OsakepääomanMuutos_VuosiJolloinVaihtoTapahtunut"},
    {3, 1, 600, L::Valinta, 18, u"101: Verohallinnon lomakkeita", O::Vuosi, u"Liitteet101", S::Rivi, u"Liitteet:"},
    {3, 1, 600, L::Valinta, 32, u"106: Tilinpäätös", O::Vuosi, u"Liitteet106"},
    {3, 1, 600, L::Valinta, 20, u"103: Tilintarkastuskertomus", O::Vuosi, u"Liitteet103"},
    {3, 1, 600, L::Valinta, 33, u"107: Konsernitilinpäätös", O::Vuosi, u"Liitteet107"},
    {3, 1, 600, L::Valinta, 34, u"108: Yhtiökokouksen pöytäkirjannote", O::Vuosi, u"Liitteet108"},
    {3, 1, 600, L::Valinta, 16, u"180 Muita liitteitä", O::Vuosi, u"VapaamuotoisiaLiitteitä"},
};

constexpr Parametrikenttä Sivu4Kentät2010[] = {
    {3, 1, 600, L::Teksti, 4, u"177: Tilintarkastus suoritettu (1=kyllä, 2=ei, suoritetaan myöhemmin, 3=ei):", O::Vuosi, u"TilintarkastusSuoritettu"},
    {3, 1, 600, L::Valinta, 5, u"178: Sisältääkö tilintarkastuskertomus tilintarkastuslain 15 §:ssä tarkoitettuja kielteisiä lausuntoja, huomautuksia tai lisätietoja.", O::Vuosi, u"TilintarkastuskertomusEiSisälläKielteisiäLausuntoja"},
    {3, 1, 600, L::Valinta, 10, u"179: Onko yhteisön osakkeista tai osuuksista vaihtanut yli puolet omistajaa", O::Verolomakkeet, u"OsakepääomanMuutos_OnkoYliPuoletVaihtanutOmistajaa"},
    {3, 1, 600, L::Teksti, 62, u"531: Verovuosi jolloin vaihto on tapahtunut:", O::Verolomakkeet, u"OsakepääomanMuutos_VuosiJolloinVaihtoTapahtunut"},
    {3, 1, 600, L::Valinta, 16, u"180 Muita liitteitä", O::Vuosi, u"VapaamuotoisiaLiitteitä"},
    {3, 1, 600, L::Valinta, 18, u"101: Verohallinnon lomakkeita", O::Vuosi, u"Liitteet101", S::Rivi, u"Liitteet:"},
    {3, 1, 600, L::Valinta, 19, u"102: Tuloslaskelma ja tase", O::Vuosi, u"Liitteet102"},
    {3, 1, 600, L::Valinta, 20, u"103: Tilintarkastuskertomus", O::Vuosi, u"Liitteet103"},
    {3, 1, 600, L::Valinta, 21, u"104: Toimintakertomus", O::Vuosi, u"Liitteet104"},
    {3, 1, 600, L::Valinta, 22, u"105: Yhtiökokouksen pöytäkirja", O::Vuosi, u"Liitteet105"},
};

// The listed-company box above the form-73 table.
constexpr Parametrikenttä Lomake73Kentät[] = {
    {5, 0, 400, L::Valinta, 1, u"Verovelvollinen on julkisesti noteerattu yhtiö", O::Verolomakkeet, u"VerovelvollinenOnJulkisestiNoteerattuYhtiö"},
};

// A year's boxes: the shared ones, its page 4 and the form-73 box, in the order of the tabs.
std::vector<Parametrikenttä> Yhdistä(std::span<const Parametrikenttä> sivu4)
{
    std::vector<Parametrikenttä> kentät(std::begin(YhteisetKentät), std::end(YhteisetKentät));
    kentät.insert(kentät.end(), sivu4.begin(), sivu4.end());
    kentät.insert(kentät.end(), std::begin(Lomake73Kentät), std::end(Lomake73Kentät));
    return kentät;
}

constexpr Lomake73Rivi Lomake73Taulu[] = {
    {u"1 VEROVAPAAT", {}},
    {u"a) Suomesta saadut", {{0, u""}, {40, u"301"}, {210, u"330"}, {220, u"944"}, {0, u""}}},
    {u"b) EU-valtiosta saadut", {{201, u"311"}, {41, u"312"}, {211, u"333"}, {221, u"945"}, {0, u""}}},
    {u"c) EU:n ulkopuolelta saadut (ks. verosopimus)", {{202, u"946"}, {42, u"947"}, {212, u"948"}, {222, u"949"}, {0, u""}}},
    {u"2 OSITTAIN VERONALAISET (25 % verovapaa, 75 % veronalainen)", {}},
    {u"a) Raha-, vakuutus- ja eläkelaitoksen sijoitusomaisuusosakkeille Suomesta maksetut osingot",
     {{203, u"303"}, {43, u"304"}, {213, u"331"}, {223, u"305"}, {233, u"306"}}},
    {u"b) Suomalaisesta listatusta yhtiöstä, jos omistusosuutenne yhtiöstä alle 10 %",
     {{0, u""}, {44, u"308"}, {214, u"332"}, {224, u"309"}, {234, u"310"}}},
    {u"c) Raha-, vakuutus- ja eläkelaitoksen sijoitusomaisuusosakkeille EU-valtiosta maksetut osingot",
     {{204, u"314"}, {45, u"315"}, {215, u"334"}, {225, u"316"}, {235, u"317"}}},
    {u"d) EU-valtion listatusta yhtiöstä, jos omistusosuutenne yhtiöstä alle 10 %",
     {{0, u""}, {46, u"319"}, {216, u"335"}, {226, u"320"}, {236, u"321"}}},
    {u"e) EU:n ulkopuolelta saadut osittain verovapaat (jos ei verosopimusta)",
     {{205, u"322"}, {0, u""}, {217, u"336"}, {227, u"323"}, {237, u"324"}}},
    {u"3 VERONALAINEN 100 %", {}},
    {u"A) EU:n ulkopuolelta saadut (jos ei verosopimusta)", {{206, u"325"}, {0, u""}, {218, u"337"}, {0, u""}, {238, u"326"}}},
    {u"B) REIT-yhtiöstä saadut", {{239, u"951"}, {0, u""}, {240, u"952"}, {0, u""}, {241, u"953"}}},
};

constexpr const char16_t* Lomake73Otsikot[] = {u"* Omistusosuus %", u"Jakajayhtiö on listattu", u"* Osingot yhteensä",
                                               u"* Verovapaa osuus (25 %)  euro", u"* Veronalainen osuus (75 %) euro"};

constexpr int16_t Lomake73Järjestys[] = {201, 202, 203, 204, 205, 206, 40,  41,  42,  43,  44,  45,  46,  210, 211, 212, 213,
                                         214, 215, 216, 217, 218, 220, 221, 222, 223, 224, 225, 226, 227, 233, 234, 235, 236,
                                         237, 238, 239, 240, 241};

}  // namespace

std::span<const Parametrikenttä> Parametrikentät2011()
{
    static const std::vector<Parametrikenttä> kentät = Yhdistä(Sivu4Kentät2011);
    return kentät;
}

std::span<const Parametrikenttä> Parametrikentät2010()
{
    static const std::vector<Parametrikenttä> kentät = Yhdistä(Sivu4Kentät2010);
    return kentät;
}
std::span<const char16_t* const> Parametrivälilehdet() { return Välilehdet; }
std::span<const Lomake73Rivi> Lomake73Rivit2011() { return Lomake73Taulu; }
// 2010 has no row of the REIT companies, the table's last.
std::span<const Lomake73Rivi> Lomake73Rivit2010() { return std::span(Lomake73Taulu).first(std::size(Lomake73Taulu) - 1); }
std::span<const char16_t* const> Lomake73Sarakeotsikot() { return Lomake73Otsikot; }
std::span<const int16_t> Lomake73Latausjärjestys2011() { return Lomake73Järjestys; }
// Without the REIT row's three boxes, the last of the order.
std::span<const int16_t> Lomake73Latausjärjestys2010() { return std::span(Lomake73Järjestys).first(std::size(Lomake73Järjestys) - 3); }

}  // namespace zelvo
