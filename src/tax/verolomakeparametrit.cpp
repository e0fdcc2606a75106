/*
 * Turns the values of the tax-form parameter window into text in a settings memo and back again. A
 * table built once per year gives the listed sections and keys their value forms; the setters make
 * the stored text and write it into the object's own copy of the memo. Reading goes the other way,
 * from the copy by section and key to text, a number or rows of cells. Nothing reaches the
 * database before talleta(), so the calls run Lue(), the setters, leimaa() and then talleta().
 */
#include "tax/verolomakeparametrit.h"

#include "core/luvut_perusmuoto.h"
#include "core/parametriteksti.h"
#include "database/kirjaustapahtuma.h"
#include "database/taulut.h"
#include "database/taulut_kentat.h"
#include "database/taulut_tietueet.h"

#include <map>

namespace zelvo {

namespace {

// Lue() reads this field and talleta() writes it, so both must keep naming the same one.
const QString Asetusmuistio = QStringLiteral("ParametriMemo");
constexpr QChar Sarkain = u'\t';
constexpr QChar Cr = u'\r';
const QString CrLf = QStringLiteral("\r\n");

using A = Arvomuoto;

// The key is a plain UTF-16 pointer, which keeps the tables below constant data; Lisää() makes the
// QString when a year's table is built.
struct Avainrivi {
    const char16_t* avain;
    Arvomuoto muoto;
};

// Section Verolomakkeet: the general settings, form 6B page 1 and form 72, 73 and page 4.
const Avainrivi YleisetAvaimet[] = {
    {u"VerohallinnonYksikönNimi", A::Teksti},
    {u"VerohallinnonYksikönOsasto", A::Teksti},
    {u"VerohallinnonYksikönKatuosoite", A::Teksti},
    {u"VerohallinnonYksikönPnro", A::Teksti},
    {u"VeroilmoituksenAllekirjoittajanNimi", A::Teksti},
    {u"VeroilmoituksenAllekirjoittajanValtuutustieto", A::Teksti},
    {u"VeroilmoituksenAllekirjoittajanAsema", A::Teksti},
    {u"ToimialaKoodina", A::Teksti},
    {u"ToimialaTekstinä", A::Teksti},
    {u"KiinteäToimipaikkaUlkomailla", A::Ruutu},
    {u"OsakkaanaVäliyhteisössä", A::Ruutu},
    {u"OsakkaanaUlkomaisessaYhtymässä", A::Ruutu},
    {u"TilinpäätösKansainvälistenTilinpäätösstandardienMukainen", A::Ruutu},
    {u"YhtiöVaatiiUlkomaisenVeronHyvittämistä", A::Ruutu},
    {u"YhtiöOnVerovuodenAikanaTotEVLmukLiiketoimintasiirron", A::Ruutu},
    {u"YhtiöOnVerovuonnaOllutHankkivanaOsapuolenaEVL52osakevaihdossa", A::Ruutu},
    {u"TilinpäätösOnVahvistettuYhtiökokouksessa", A::Ruutu},
    {u"ToimialaOnMuuttunut", A::Ruutu},
    {u"PostiosoiteTaiToimipaikanOsoiteMuuttunut", A::Ruutu},
    {u"ToimintaaSekäMannersuomesaEttäAhvenanmaalla", A::Ruutu},
    {u"YhtiölläVelvollisuusLaatiaSiirtohinnoitteludokumentointi", A::Ruutu},
    {u"ToimipaikanOsoiteElleiSama", A::Teksti},
    {u"TilinumeroIban", A::Teksti},
    {u"BIC", A::Teksti},
    {u"Tilinumero", A::Teksti},
    {u"TilinumeroMuuttunut", A::Ruutu},
    {u"VeroilmoitustaTäydentäviäTietojaAntaa", A::Teksti},
    {u"VeroilmoitustaTäydentäviäTietojaAntaaPuhelin", A::Teksti},
    {u"VeroilmoitustaTäydentäviäTietojaAntaaSähköposti", A::Teksti},
    {u"YhtiönHallussaOlevatOmatOsakkeet", A::Teksti},
    {u"LykkäysMyönnettyViimeinenJättöpvm", A::Karsittu},
    {u"OsakkeenomistajiaYli10", A::Välilyöntiruutu},
    {u"KaikkienOsakkaidenOmistusosuusAlle10", A::Välilyöntiruutu},
    {u"Osingonjako_Osinko", A::Sääntö},
    {u"Osingonjako_PäätösTehtyPvm", A::Teksti},
    {u"Osingonjako_OsinkoNostettavissaPvm", A::Teksti},
    {u"VapaanOPnRahastostaJaettavaksi", A::Sääntö},
    {u"OsakepääomanMuutos_Korotettiin", A::Sääntö},
    {u"OsakepääomanMuutos_Alennettiin", A::Sääntö},
    {u"OsakepääomanMuutos_OsakelkmMuutoksenJälkeen", A::Sääntö},
    {u"OsakepääomanMuutos_NimArvoMuutoksenJälkeen", A::Sääntö},
    {u"OsakepääomanMuutos_UudenOsMerkHinta", A::Sääntö},
    {u"OsakepääomanMuutos_MerkHintaaKäytMatArvonaKYLLÄ", A::Ruutu},
    {u"OsakepääomanMuutos_MerkHintaaKäytMatArvonaEI", A::Ruutu},
    {u"OsakepääomanMuutos_POnKorotus", A::Teksti},
    {u"YhtiöOnLunastanutHankkinutLuovuttanutOmiaOsakkeitaan", A::Ruutu},
    {u"VerovelvollinenOnJulkisestiNoteerattuYhtiö", A::Ruutu},
    {u"OsakepääomanMuutos_OnkoYliPuoletVaihtanutOmistajaa", A::Ruutu},
    {u"OsakepääomanMuutos_VuosiJolloinVaihtoTapahtunut", A::Teksti},
};

const Avainrivi TyviAvaimet[] = {
    {u"Tiedoston_nimi", A::Teksti},
    {u"TyviaineistonLisäksiOnPaperiliitteitä", A::Ruutu},
    {u"TyviaineistonLisäksiOnPDFliitteitä", A::Ruutu},
    {u"LuetteloPaperiliitteistä", A::Teksti},
};

// These keys go into the section that carries the year, so each tax year keeps its own answers
// under the same key names.
const Avainrivi VuodenAvaimet[] = {
    {u"TilintarkastusSuoritettu", A::Karsittu},
    {u"TilintarkastuskertomusEiSisälläKielteisiäLausuntoja", A::Ruutu},
    {u"Liitteet101", A::Ruutu},
    {u"Liitteet103", A::Ruutu},
    {u"VapaamuotoisiaLiitteitä", A::Ruutu},
    {u"Liitteet106", A::Ruutu},
    {u"Liitteet107", A::Ruutu},
    {u"Liitteet108", A::Ruutu},
    {u"TalletettuVersiolla", A::Leima},
    {u"ParametriVersio", A::Leima},
};

QStringList Koodilista(std::initializer_list<int> koodit)
{
    QStringList lista;
    for (int koodi : koodit)
        lista << QString::number(koodi);
    return lista;
}

// Each code here must also stand in Verolomake73Koodit(): TeeAvaimet() walks that list and only
// asks this one whether a code is a box or a rule.
const QStringList Lomake73Ruudut = Koodilista({301, 312, 947, 304, 308, 315, 319});

// Copies the rows from alku up to, but not including, loppu; the row count of each entry stays 0.
void Lisää(std::vector<Verolomakeavain>& taulu, const QString& osio, const Avainrivi* alku, const Avainrivi* loppu)
{
    for (const Avainrivi* r = alku; r != loppu; ++r)
        taulu.push_back({osio, QString::fromUtf16(r->avain), r->muoto});
}

void LisääSäännöt(std::vector<Verolomakeavain>& taulu, const QString& osio, const QStringList& koodit)
{
    for (const QString& koodi : koodit)
        taulu.push_back({osio, koodi, A::Sääntö});
}

// The order of the calls is the order of the finished table, so moving a line moves its keys.
std::vector<Verolomakeavain> TeeAvaimet(int vuosi)
{
    std::vector<Verolomakeavain> taulu;
    // The first seven general keys, up to VeroilmoituksenAllekirjoittajanAsema, come before the
    // checking lists and the Tyvi keys; the rest follow from index 7 on. A key added among the
    // first seven means changing the 7 in both calls.
    Lisää(taulu, VerolomakkeetOsio, std::begin(YleisetAvaimet), std::begin(YleisetAvaimet) + 7);
    for (int n = 0; n < TarkastuslistojenMäärä; ++n)
        taulu.push_back({VerolomakkeetOsio, TarkastuslistanAvain(n), A::Tarkastuslista});
    Lisää(taulu, TyviOsio, std::begin(TyviAvaimet), std::end(TyviAvaimet));
    Lisää(taulu, VerolomakkeetOsio, std::begin(YleisetAvaimet) + 7, std::end(YleisetAvaimet));
    // These two carry the year in the key and not in the section, so the lists of all years lie
    // side by side in one section.
    taulu.push_back({VerolomakkeetOsio, OsakasluettelonAvain(vuosi), A::Osakasluettelo});
    taulu.push_back({VerolomakkeetOsio, HuoneistoluettelonAvain(vuosi), A::Huoneistoluettelo});
    Lisää(taulu, VerolomakevuodenOsio(vuosi), std::begin(VuodenAvaimet), std::end(VuodenAvaimet));
    taulu.push_back({Verolomake6BOsio, QStringLiteral("ErätJoitaEiOtetaHuomioonTappiotaVahvistettaessa"), A::Sääntö});
    LisääSäännöt(taulu, Verolomake62Osio, Verolomake62Koodit());
    LisääSäännöt(taulu, TuloverolaskelmaOsio, TuloverolaskelmaKoodit());
    LisääSäännöt(taulu, VarallisuuslaskelmaOsio, VarallisuuslaskelmaKoodit());
    for (const QString& koodi : Verolomake73Koodit())
        taulu.push_back({Verolomake73Osio, koodi, Verolomake73RuutuKoodi(koodi) ? A::Ruutu : A::Sääntö});
    // The last number is the table's row count, which asetaOsaketaulukko() reads back through
    // Etsi() to cut or fill the rows.
    taulu.push_back({Verolomake8AOsio, KäyttöomaisuusAvain, A::Osaketaulukko, 8});
    taulu.push_back({Verolomake8AOsio, RahoitusomaisuusAvain, A::Osaketaulukko, 8});
    taulu.push_back({Verolomake8AOsio, MuutSijoituksetAvain, A::Osaketaulukko, 2});
    return taulu;
}

// The pointer leads into the cached table of the year and stays valid, because that table is not
// changed once built. Null means the table does not list the key, and both callers handle it.
const Verolomakeavain* Etsi(int vuosi, const QString& osio, const QString& avain)
{
    for (const Verolomakeavain& a : Verolomakeavaimet(vuosi)) {
        if (a.osio.compare(osio, Qt::CaseInsensitive) == 0 && a.avain.compare(avain, Qt::CaseInsensitive) == 0)
            return &a;
    }
    return nullptr;
}

// Each row's cells (trimmed when asked), each followed by a TAB, and the row by its end.
QString RivitTekstiksi(const QList<QStringList>& rivit, int solut, bool karsitaan, const QString& rivinloppu)
{
    QString teksti;
    for (const QStringList& rivi : rivit) {
        // The number of cells is fixed by solut, not by the row: missing cells become empty and
        // extra ones are dropped. With solut 4, the row "a", "b" gives a TAB b TAB TAB TAB and
        // then the row end.
        for (int s = 0; s < solut; ++s) {
            const QString solu = s < rivi.size() ? rivi[s] : QString();
            teksti += (karsitaan ? solu.trimmed() : solu) + Sarkain;
        }
        teksti += rivinloppu;
    }
    return teksti;
}

// Only ended pieces count: text after the last row end, or after the last TAB of a row, is left
// out. With CR as the row end, "a TAB b TAB CR c" gives one row with the cells "a" and "b". An
// empty value gives no rows.
QList<QStringList> TekstiRiveiksi(const QString& arvo, const QString& rivinloppu)
{
    QList<QStringList> rivit;
    qsizetype alku = 0;
    for (qsizetype loppu = arvo.indexOf(rivinloppu); loppu >= 0; loppu = arvo.indexOf(rivinloppu, alku)) {
        const QString rivi = arvo.mid(alku, loppu - alku);
        QStringList solut;
        qsizetype solunAlku = 0;
        for (qsizetype t = rivi.indexOf(Sarkain); t >= 0; t = rivi.indexOf(Sarkain, solunAlku)) {
            solut << rivi.mid(solunAlku, t - solunAlku);
            solunAlku = t + 1;
        }
        rivit << solut;
        // The step is the length of the row end, 1 for CR and 2 for CR LF; a fixed step of 1 would
        // leave the LF at the head of the next row's first cell.
        alku = loppu + rivinloppu.size();
    }
    return rivit;
}

}  // namespace

QString VerolomakevuodenOsio(int vuosi) { return VerolomakkeetOsio + QString::number(vuosi); }
QString OsakasluettelonAvain(int vuosi) { return QStringLiteral("LuetteloOsakkeenomistajista") + QString::number(vuosi); }
QString HuoneistoluettelonAvain(int vuosi) { return QStringLiteral("ErittelyHuoneistoista") + QString::number(vuosi); }
QString TarkastuslistanAvain(int numero) { return QStringLiteral("Tarkastuslista") + QString::number(numero); }

// A year's table is built at the first call for it and then kept. Adding another year to a
// std::map does not move the existing ones, so references and pointers handed out earlier still
// hold.
const std::vector<Verolomakeavain>& Verolomakeavaimet(int vuosi)
{
    static std::map<int, std::vector<Verolomakeavain>> vuosittain;
    auto [paikka, uusi] = vuosittain.try_emplace(vuosi);
    if (uusi)
        paikka->second = TeeAvaimet(vuosi);
    return paikka->second;
}

Arvomuoto VerolomakeavaimenMuoto(int vuosi, const QString& osio, const QString& avain)
{
    const Verolomakeavain* a = Etsi(vuosi, osio, avain);
    // An unlisted key is handled as plain text, so aseta() stores it exactly as given.
    return a ? a->muoto : A::Teksti;
}

const QStringList& Verolomake62Koodit()
{
    static const QStringList koodit =
        Koodilista({871, 872, 873, 874, 877, 881, 865, 866, 867, 868, 869, 800, 801, 802, 803, 804, 805, 806, 807,
                    847, 848, 849, 808, 809, 810, 811, 812, 813, 814, 815, 850, 851, 852, 816, 817, 818, 819, 820,
                    821, 822, 823, 853, 854, 855, 824, 825, 826, 827, 828, 829, 830, 831, 856, 857, 858, 832, 833,
                    834, 835, 836, 837, 838, 839, 859, 860, 861, 840, 841, 842, 843, 844, 845, 862, 863, 864, 846});
    return koodit;
}

const QStringList& TuloverolaskelmaKoodit()
{
    static const QStringList koodit = [] {
        QStringList lista;
        // The range has 70 numbers and five are skipped, which leaves 65 rule keys.
        for (int koodi = 330; koodi <= 399; ++koodi) {
            if (koodi != 337 && koodi != 338 && koodi != 354 && koodi != 369 && koodi != 397)
                lista << QString::number(koodi);
        }
        return lista;
    }();
    return koodit;
}

const QStringList& VarallisuuslaskelmaKoodit()
{
    static const QStringList koodit =
        Koodilista({400, 401, 402, 403, 404, 406, 407, 408, 409, 411, 412, 413, 414, 415, 416, 417, 419,
                    420, 421, 422, 423, 425, 426, 427, 428, 431, 432, 433, 450, 451, 452, 453, 454, 455,
                    456, 457, 458, 459, 461, 462, 470, 495, 496, 497, 474, 677, 678, 679, 680, 681});
    return koodit;
}

// Codes 330 to 336 are also in TuloverolaskelmaKoodit(); only the section keeps the two forms'
// rules apart, so a code alone does not identify a key.
const QStringList& Verolomake73Koodit()
{
    // Row by row: percentage, listed box, total, tax-free and taxable part.
    static const QStringList koodit =
        Koodilista({301, 330, 944, 311, 312, 333, 945, 946, 947, 948, 949, 303, 304, 331, 305, 306, 308, 332,
                    309, 310, 314, 315, 334, 316, 317, 319, 335, 320, 321, 322, 336, 323, 324, 325, 337, 326,
                    951, 952, 953});
    return koodit;
}

bool Verolomake73RuutuKoodi(const QString& koodi) { return Lomake73Ruudut.contains(koodi.trimmed()); }

// The result has a digit even for state 0, so an unticked box is stored as "0" and does not count
// as an empty value.
QString RuudunArvo(int tila, bool välilyöntiEdellä)
{
    return (välilyöntiEdellä ? QStringLiteral(" ") : QString()) + QString::number(tila);
}

QString TarkastuslistanArvo(const QString& teksti)
{
    // The extension may stand anywhere in the text and in any case, and the text is returned
    // whole: "Lista.MÄÄ" passes unchanged, while "ei" gives an empty value.
    return teksti.contains(QStringLiteral(".mää"), Qt::CaseInsensitive) ? teksti : QString();
}

QString KorotuslajinArvo(bool maksullinen, bool maksuton)
{
    // Paid is tested first, so it wins when both flags are set.
    if (maksullinen)
        return QStringLiteral("2");
    return maksuton ? QStringLiteral("3") : QString();
}

QString OsakasluetteloArvo(const QList<QStringList>& rivit)
{
    QList<QStringList> talletettavat;
    // A row goes in when any cell holds something: a row of amounts only is kept too.
    for (const QStringList& rivi : rivit) {
        // Only the first ten cells are looked at, the same ones that are written; a row with text
        // only in its eleventh cell is left out.
        for (int s = 0; s < 10 && s < rivi.size(); ++s) {
            if (!rivi[s].trimmed().isEmpty()) {
                talletettavat << rivi;
                break;
            }
        }
    }
    return RivitTekstiksi(talletettavat, 10, true, QString(Cr));
}

// Unlike in the shareholder list, blank rows are kept: each becomes four TABs and a CR, so the
// rows after it hold their places.
QString HuoneistoluetteloArvo(const QList<QStringList>& rivit) { return RivitTekstiksi(rivit, 4, true, QString(Cr)); }

QString OsaketaulukkoArvo(const QList<QStringList>& rivit, int rivimäärä)
{
    // Surplus rows are cut off here and missing ones added below as rows without cells, which are
    // written as five TABs and CR LF. An empty table of 8 rows is therefore 8 times 7, or 56
    // characters, and not an empty value.
    QList<QStringList> kaikki = rivit.mid(0, rivimäärä);
    while (kaikki.size() < rivimäärä)
        kaikki << QStringList();
    return RivitTekstiksi(kaikki, 5, false, CrLf);
}

// The row end must be the one the matching writer uses: CR for the two lists here, CR LF for the
// share tables below.
QList<QStringList> LuetteloRiveiksi(const QString& arvo) { return TekstiRiveiksi(arvo, QString(Cr)); }
QList<QStringList> OsaketaulukkoRiveiksi(const QString& arvo) { return TekstiRiveiksi(arvo, CrLf); }

Verolomakeparametrit::Verolomakeparametrit(QString memo, int vuosi)
    : memo_(std::move(memo)), vuosi_(vuosi)
{
}

Verolomakeparametrit Verolomakeparametrit::Lue(int vuosi)
{
    return Verolomakeparametrit(KenttäLue(ParametritNro, Asetusmuistio).toString(), vuosi);
}

bool Verolomakeparametrit::talleta() const
{
    // Edit, field, update and commit must come in this order. Each later step first asks
    // kunnossa(), so after a failure the remaining writes are skipped. The field gets the whole
    // memo, so it replaces anything stored there since Lue().
    Kirjaustapahtuma tapahtuma;
    tapahtuma.tarkista(TauluEditoi(ParametritNro));
    tapahtuma.tarkista(tapahtuma.kunnossa() && KenttäTalleta(ParametritNro, Asetusmuistio, memo_));
    tapahtuma.tarkista(tapahtuma.kunnossa() && TauluTalleta(ParametritNro));
    if (tapahtuma.vahvista())
        return true;
    // A refused update leaves the record in edit with the new memo in its buffer, where every
    // later read of the settings would find it: the record goes back to what the file holds.
    jet::Recordset* tietue = TaulupaikanTietue(ParametritNro);
    // The failure may have come before the edit began or after it ended, so the edit is cancelled
    // only when one is open.
    if (tietue && tietue->editMode() != jet::EditMode::None)
        tietue->cancelUpdate();
    return false;
}

QString Verolomakeparametrit::teksti(const QString& osio, const QString& avain) const
{
    QString arvo;
    // ParametriKäsittele() takes the memo as something it may change, so this const method hands
    // it a copy.
    QString memo = memo_;
    ParametriKäsittele(osio, avain, arvo, memo, QStringLiteral("{Arvo}"));
    return arvo;
}

double Verolomakeparametrit::luku(const QString& osio, const QString& avain) const
{
    return LukuAlusta(teksti(osio, avain));
}

bool Verolomakeparametrit::onTallennettu() const
{
    // A year whose stamp is missing reads as 0 and so counts as not saved; the " 1" from leimaa()
    // reads as 1.
    return luku(VerolomakevuodenOsio(vuosi_), ParametriVersioAvain) >= 1;
}

void Verolomakeparametrit::aseta(const QString& osio, const QString& avain, const QString& ikkunanTeksti)
{
    switch (VerolomakeavaimenMuoto(vuosi_, osio, avain)) {
    case A::Karsittu:
        talletaArvo(osio, avain, ikkunanTeksti.trimmed());
        break;
    case A::Tarkastuslista:
        talletaArvo(osio, avain, TarkastuslistanArvo(ikkunanTeksti));
        break;
    // Rules and plain texts are stored untrimmed. Boxes and grid values get no conversion here and
    // need their own setters.
    default:
        talletaArvo(osio, avain, ikkunanTeksti);
        break;
    }
}

void Verolomakeparametrit::asetaRuutu(const QString& osio, const QString& avain, int tila)
{
    // The table decides about the blank: state 1 is stored as " 1" for OsakkeenomistajiaYli10 but
    // as "1" for ToimialaOnMuuttunut.
    const bool välilyönti = VerolomakeavaimenMuoto(vuosi_, osio, avain) == A::Välilyöntiruutu;
    talletaArvo(osio, avain, RuudunArvo(tila, välilyönti));
}

void Verolomakeparametrit::asetaOsakasluettelo(const QList<QStringList>& rivit)
{
    talletaArvo(VerolomakkeetOsio, OsakasluettelonAvain(vuosi_), OsakasluetteloArvo(rivit));
}

void Verolomakeparametrit::asetaHuoneistoluettelo(const QList<QStringList>& rivit)
{
    talletaArvo(VerolomakkeetOsio, HuoneistoluettelonAvain(vuosi_), HuoneistoluetteloArvo(rivit));
}

void Verolomakeparametrit::asetaOsaketaulukko(const QString& avain, const QList<QStringList>& rivit)
{
    const Verolomakeavain* a = Etsi(vuosi_, Verolomake8AOsio, avain);
    // The row count comes from the key table: five rows given for MuutSijoituksetAvain are cut to
    // 2. A key missing there keeps as many rows as were given.
    talletaArvo(Verolomake8AOsio, avain, OsaketaulukkoArvo(rivit, a ? a->rivit : int(rivit.size())));
}

QList<QStringList> Verolomakeparametrit::osakasluettelo() const
{
    return LuetteloRiveiksi(teksti(VerolomakkeetOsio, OsakasluettelonAvain(vuosi_)));
}

QList<QStringList> Verolomakeparametrit::huoneistoluettelo() const
{
    return LuetteloRiveiksi(teksti(VerolomakkeetOsio, HuoneistoluettelonAvain(vuosi_)));
}

QList<QStringList> Verolomakeparametrit::osaketaulukko(const QString& avain) const
{
    // Filled-up rows come back as rows of five empty cells, so a stored table keeps its full row
    // count.
    return OsaketaulukkoRiveiksi(teksti(Verolomake8AOsio, avain));
}

// Changes only the copy, so it has to run before talleta() for the stamps to be stored with the
// settings.
void Verolomakeparametrit::leimaa(const QString& ohjelmaversio)
{
    talletaArvo(VerolomakevuodenOsio(vuosi_), TalletettuVersiollaAvain, ohjelmaversio);
    talletaArvo(VerolomakevuodenOsio(vuosi_), ParametriVersioAvain, QStringLiteral(" 1"));
}

// The one place that changes memo_ after construction; it stores the value as it comes, so the
// caller must already have put it into its stored form.
void Verolomakeparametrit::talletaArvo(const QString& osio, const QString& avain, QString arvo)
{
    ParametriKäsittele(osio, avain, arvo, memo_, QStringLiteral("{Aseta}"));
}

}  // namespace zelvo
