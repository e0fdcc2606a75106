// The book's run: one pass over its parts, each opening a page whose number goes into the page
// record, then either the page stamps and the contents drawn over the finished pages before the
// job ends, or, when the job also writes an export file, a second pass that prints the contents
// and page headers in the flow. A run-time error names the step it happened in.

#include "reports/tasekirja.h"

#include "core/asetustiedosto.h"
#include "core/luvut.h"
#include "core/luvut_perusmuoto.h"
#include "core/odotusruutu.h"
#include "core/paivamaarat.h"
#include "core/tiedostot.h"
#include "core/viestit.h"
#include "core/virhe.h"
#include "database/parametrivarasto.h"
#include "database/taulut.h"
#include "database/taulut_kentat.h"
#include "database/tietokanta.h"
#include "forms/selausnappaimet_pyynto.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"
#include "platform/print/PrintSurface.h"
#include "platform/ui/UiServices.h"
#include "printing/taulukkotulostus.h"
#include "printing/tulostusapu.h"
#include "printing/tulostustekstit.h"
#include "printing/tulostustyo.h"
#include "reports/omalaskelma.h"
#include "reports/raporttikehys.h"
#include "reports/taseerittelyt.h"
#include "session/kaavamuuttujat.h"
#include "session/tilihaut.h"

#include <QDate>
#include <QRegularExpression>

namespace zelvo {

namespace {

constexpr double TwipsMillissä = 56.7;
constexpr int16_t PvmKoodi = 26;
constexpr int16_t EdellisenKuunLoppuKoodi = 7;
// A number as the print position correction is written: a leading blank unless negative.
QString etumerkillä(double luku) { return LukuPerusmuoto(luku); }

struct Sivut {
    int tuloslaskelma = 0;
    int vastaavaa = 0;
    int vastattavaa = 0;
    int liitetiedot = 0;
    int erittelyt = 0;
    int tuloserittelyt = 0;
    int allekirjoitukset = 0;
    int luettelo = 0;
    int tilintarkastus = 0;
    int yhteensä = 0;
};

struct Laskelmaosa {
    int kohta;
    double prosentti;
    const char* otsikko;
    const char* avain;
    const char* laskelmanOtsikko;
    const char* varoitus;
    bool tuloslaskelma;
};

class Tasekirja {
public:
    Tasekirja(QString& pyyntö, Raportinkuvaus& kuvaus) : pyyntö_(pyyntö), kuvaus_(kuvaus) {}

    void aja(const Raporttiajo& ajo);
    void lopeta();

private:
    QString asetus(const char* avain) const
    {
        return ParametritMemoArvo(QStringLiteral("ParametriMemo"), QStringLiteral("Tasekirja"), QString::fromUtf8(avain));
    }
    // Enters a step: its place for the error box and its progress figure; false after a cancel.
    bool kohta(int paikka, double prosentti);
    // A failed print operation of the step ends the book with the step's error box.
    void tarkista() const;
    int sivunvaihto();
    void perusmarginaalit();
    void suljettuVuosiValitse(const Raporttiajo& ajo);
    void kausitekstit();
    QString saldo(const QString& kenttä) const;
    void asiakirja(const char* avain, const char* varoitus);
    void laskelma(const Laskelmaosa& osa);
    void laskelmanAvaimet(const QString& tiedosto, const QString& vertailu = QStringLiteral("Edellinen_vuosi_euro"));
    QString taseenVertailu() const;
    void erittelyt();
    void kierros();
    QList<std::pair<QString, int>> sisällysrivit() const;
    void sisällysTaulukkona();
    void sisällysSivulle2();
    void sivunumerotLeimaa();

    QString& pyyntö_;
    Raportinkuvaus& kuvaus_;
    QString laite_;
    double skaala_ = 1;
    double siirto_ = 0;
    bool toinenKierros_ = false;
    bool vientitiedosto_ = false;
    QString kausi_, loppu_, edellinenKausi_, edellinenLoppu_;
    QString taseenVertailu_;
    // The closed year's copy of the chart ("Tilit_20111231") when its book is printed; empty for
    // the open year.
    QString tilit_;
    Sivut sivut_;
};

bool Tasekirja::kohta(int paikka, double prosentti)
{
    kuvaus_.virhepaikka = QStringLiteral("Virhe tasekirjan tulostuksessa. Virhekohta=") + etumerkillä(paikka);
    if (prosentti >= 0)
        OdotaRuutuNäytä(prosentti * skaala_ + siirto_);
    return OdotusKeskeytetty == 0;
}

void Tasekirja::tarkista() const
{
    if (TulostusPinta().error() != 0)
        Raporttiajo::virhe(TulostusPinta().error(), QStringLiteral("Tulostus ei onnistunut"));
}

int Tasekirja::sivunvaihto()
{
    VsPrinterSivunsiirto();
    tarkista();
    return TulostusPinta().pageCount();
}

void Tasekirja::perusmarginaalit()
{
    QString marginaalit;
    ToimintopyyntöAseta(marginaalit, QStringLiteral("Marginaalit"), QStringLiteral("AsetaPerusmääritykset"), QStringLiteral("1"));
    TulostusMarginaalitAseta(marginaalit);
}

// The book is a whole year's, chosen in the selection window's first period row: a closed year's
// copy of the chart ("Tilit_20111231_Vuosisaldo_euro") prints that year's book from its tables, as
// the other prints of a closed year do; the open year's balances, its months and dates (the
// window's default) print the open year's book. A choice of a closed year's months or opening
// balances, or of the previous year's or the opening balances, would print the open year's book in
// place of the one asked for: it stops the print before anything is printed.
void Tasekirja::suljettuVuosiValitse(const Raporttiajo& ajo)
{
    static const QRegularExpression suljettu(QStringLiteral("^(Tilit_\\d{8})_Vuosisaldo_(?:euro|mk)$"),
                                             QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression muuVuosi(QStringLiteral("(?:Tilit|Vienti)_\\d{8}|Alkusaldo_|Edellinen_vuosi_"),
                                             QRegularExpression::CaseInsensitiveOption);
    const QString valinta =
        ToimintopyyntöArvo(pyyntö_, QStringLiteral("Tulostusvalinnat"), QStringLiteral("Aikavalintateksti0")).trimmed();
    const QRegularExpressionMatch osuma = suljettu.match(valinta);
    if (!osuma.hasMatch()) {
        if (valinta.contains(muuVuosi))
            ajo.pysäytä(QStringLiteral("Tasekirja tulostetaan koko tilikaudelta: valitse aikavalinnaksi avoimen tilikauden "
                                       "Vuosisaldo_euro tai päättyneen tilikauden Tilit_vvvvkkpp_Vuosisaldo_euro"));
        return;
    }
    tilit_ = osuma.captured(1);
    if (TaulunroNimellä(tilit_) < 0)
        Raporttiajo::virhe(VirheNroVirheellinenArgumentti, QStringLiteral("Taulua ") + tilit_ + QStringLiteral(" ei ole"));
}

// A balance of the printed year: the open year's field, or the field of the closed year's copy.
QString Tasekirja::saldo(const QString& kenttä) const
{
    if (tilit_.isEmpty())
        return kenttä;
    const QString taulu = u'[' + tilit_ + u']';
    return QStringLiteral("(select ") + kenttä + QStringLiteral(" from ") + taulu + QStringLiteral(" where tilit.tilinro=") + taulu
           + QStringLiteral(".Tilinro)");
}

void Tasekirja::kausitekstit()
{
    // The year-end stores the closed year's days as "ddmmyy": they print as the current year's do,
    // and a text that reads as no date prints as it stands.
    const auto edellinen = [](const char* avain) {
        const QString tallennettu =
            ParametritMemoArvo(QStringLiteral("ParametriMemo"), QStringLiteral("EdellinenVuosi"), QString::fromUtf8(avain));
        const QString päivä = tallennettu.isEmpty() ? QString() : PvmMuotoile(PvmKoodi, tallennettu);
        return päivä.isEmpty() ? tallennettu : päivä;
    };
    QString edAlku = edellinen("EdellisenTilikaudenAlkupvm");
    QString edLoppu = edellinen("EdellisenTilikaudenLoppupvm");
    QVariant alku = KenttäLue(ParametritNro, QStringLiteral("Tilikauden_alkupvm"));
    QVariant loppu = KenttäLue(ParametritNro, QStringLiteral("Tilikauden_loppupvm"));
    if (!tilit_.isEmpty()) {
        // The closed year ends on the day its copies are named by; the year-end stored its first
        // day when it is the latest closed year, else it is the day after a year before its end.
        const QDate päättyi = QDate::fromString(tilit_.right(8), QStringLiteral("yyyyMMdd"));
        const QString edellisenLoppu = PvmMuotoile(PvmKoodi, päättyi);
        loppu = päättyi;
        alku = edLoppu == edellisenLoppu && !edAlku.isEmpty() ? QVariant(PvmTekstistä(edAlku)) : QVariant(päättyi.addYears(-1).addDays(1));
        edAlku.clear();
        edLoppu.clear();
    }
    kausi_ = PvmMuotoile(PvmKoodi, alku) + QStringLiteral(" - ") + PvmMuotoile(PvmKoodi, loppu);
    loppu_ = PvmMuotoile(PvmKoodi, loppu);
    if (!edAlku.isEmpty() && !edLoppu.isEmpty()) {
        edellinenKausi_ = edAlku + QStringLiteral(" - ") + edLoppu;
        edellinenLoppu_ = edLoppu;
    } else {
        edellinenKausi_ = QStringLiteral("Ed.tilikausi");
        edellinenLoppu_ = PvmMuotoile(PvmKoodi, PvmMuotoile(EdellisenKuunLoppuKoodi, alku));
    }
}

void Tasekirja::asiakirja(const char* avain, const char* varoitus)
{
    const QString tiedosto = asetus(avain);
    QString teksti = tiedosto.isEmpty() ? QString() : FileLueMerkkijonoksi(tiedosto);
    if (teksti.isEmpty()) {
        ViestiHuutomerkki(QString::fromUtf8(varoitus));
        return;
    }
    RtfMuuttujatKorvaa(teksti);
    VsPrinterKappaleTulosta(teksti);
    tarkista();
}

// The balance sheet is compared with the closing balance sheet of the year before, which is this
// year's opening one. In the first year in the books no balance-sheet account holds a figure of
// the year before, and the opening balances are that balance sheet.
QString Tasekirja::taseenVertailu() const
{
    const QString sql = QStringLiteral("Select count(*) from [") + (tilit_.isEmpty() ? QStringLiteral("Tilit") : tilit_)
                        + QStringLiteral("] where Tyyppi=-1 and Edellinen_vuosi_euro<>0 and TilinroLajittelu<=")
                        + LukuTekstinä(LajitteluavaimenRaja(VoitonPaikat[2]));
    auto rivit = Tietokanta->openRecordset(sql, jet::RecordsetType::Dynaset);
    if (!rivit || !rivit->hasCurrentRecord())
        Raporttiajo::virhe(VirheNroVirheellinenArgumentti, QStringLiteral("Tilien vertailusummia ei voitu lukea"));
    const bool edellinenVuosi = rivit->value(0).value_or(QVariant()).toLongLong() > 0;
    return edellinenVuosi ? QStringLiteral("Edellinen_vuosi_euro") : QStringLiteral("Alkusaldo_euro");
}

void Tasekirja::laskelmanAvaimet(const QString& tiedosto, const QString& vertailu)
{
    const auto aseta = [this](const char* osio, const char* avain, const QString& arvo) {
        ToimintopyyntöAseta(pyyntö_, QString::fromUtf8(osio), QString::fromUtf8(avain), arvo);
    };
    aseta("Tulostus", "Kokonaan", QStringLiteral("0"));
    aseta("Tulostus", "Otsikko", QString());
    aseta("Tulostusvalinnat", "Aikavalintalkm", QStringLiteral("2"));
    aseta("Tulostusvalinnat", "YksiAikavalintakausi", QStringLiteral("-1"));
    aseta("Tulostusvalinnat", "TulostaSarakkeidenOtsikot", QStringLiteral("-1"));
    aseta("Tulostusmääritys", "SqlSaldovalinnat0", saldo(QStringLiteral("Vuosisaldo_euro")));
    aseta("Tulostusmääritys", "SqlSaldovalinnat1", saldo(vertailu));
    aseta("Tulostusvalinta", "EiYksittäisiäTilejä", QStringLiteral("-1"));
    aseta("Tulostusvalinta", "Valintalistavalinta", tiedosto);
}

void Tasekirja::laskelma(const Laskelmaosa& osa)
{
    const int sivu = sivunvaihto();
    if (osa.kohta == 3000)
        sivut_.tuloslaskelma = sivu;
    else if (osa.kohta == 4000)
        sivut_.vastaavaa = sivu;
    else
        sivut_.vastattavaa = sivu;
    perusmarginaalit();
    if (osa.tuloslaskelma) {
        QString alatunniste;
        VsPrinterAlustus(QString(), alatunniste, 0, int16_t(LukuAlusta(laite_)), 0);
    }
    VsPrinterTable(etumerkillä(TulostusVaakasiirto) + QStringLiteral("|500|7000;||") + QString::fromUtf8(osa.otsikko)
                   + (osa.tuloslaskelma ? QStringLiteral(";|| ; ") : QStringLiteral(";| ; ")));
    tarkista();
    if (osa.tuloslaskelma)
        OhjelmahakemistoonSiirry();
    const QString tiedosto = asetus(osa.avain);
    if (tiedosto.isEmpty()) {
        ViestiHuutomerkki(QString::fromUtf8(osa.varoitus));
        return;
    }
    if (osa.tuloslaskelma)
        laskelmanAvaimet(tiedosto);
    else
        laskelmanAvaimet(tiedosto, taseenVertailu_);
    ToimintopyyntöAseta(pyyntö_, QStringLiteral("Tulostus"), QStringLiteral("Otsikko"), QString::fromUtf8(osa.laskelmanOtsikko));
    ToimintopyyntöAseta(pyyntö_, QStringLiteral("Tulostusvalinnat"), QStringLiteral("Aikavalintateksti0"),
                        osa.tuloslaskelma ? kausi_ : loppu_);
    ToimintopyyntöAseta(pyyntö_, QStringLiteral("Tulostusvalinnat"), QStringLiteral("Aikavalintateksti1"),
                        osa.tuloslaskelma ? edellinenKausi_ : edellinenLoppu_);
    OdotusAlueAlku = float(osa.prosentti * skaala_ + siirto_);
    OdotusAlueLaajuus = float(10 * skaala_);
    OmaLaskelmaTulosta(pyyntö_, 0);
    if (osa.kohta == 5000)
        OdotusAlueAlku = OdotusAlueLaajuus = 0;
    tarkista();
}

// Step 7000: the balance-sheet specifications and the page of the income statement ones.
void Tasekirja::erittelyt()
{
    if (LukuAlusta(asetus("Tulostetaan_taseErittelyt")) == 0)
        return;
    // The specifications read the open year's entries: a closed year's book goes without them.
    if (!tilit_.isEmpty()) {
        ViestiHuutomerkki(QStringLiteral("Suljetun tilikauden tasekirjaan ei tulosteta tase-erittelyjä"));
        return;
    }
    sivunvaihto();
    perusmarginaalit();
    sivut_.erittelyt = TulostusPinta().pageCount();
    laskelmanAvaimet(asetus("Taseen_vastattavan_määritystiedosto"));
    OdotusAlueAlku = float(70 * skaala_ + siirto_);
    OdotusAlueLaajuus = float(10 * skaala_);
    TaseErittelytTulosta(pyyntö_);
    OdotusAlueAlku = OdotusAlueLaajuus = 0;
    sivut_.tuloserittelyt =
        int(LukuAlusta(ToimintopyyntöArvo(pyyntö_, QStringLiteral("Tase_erittely"), QStringLiteral("TulosErittelyidenSivunro"))));
}

void Tasekirja::kierros()
{
    static const Laskelmaosa laskelmat[] = {
        {3000, 30, "TULOSLASKELMA", "Tuloslaskelman_määritystiedosto", "Tuloslaskelma",
         "Tasekirjan määrityksissä ei ole määritelty tuloslaskelman määritystiedostoa", true},
        {4000, 40, "TASE (vastaavaa)", "Taseen_vastaavan_määritystiedosto", "VASTAAVAA",
         "Tasekirjan määrityksissä ei ole määritelty taseen vastaavan määritystiedostoa", false},
        {5000, 50, "TASE (vastattavaa)", "Taseen_vastattavan_määritystiedosto", "VASTATTAVAA",
         "Tasekirjan määrityksissä ei ole määritelty taseen vastattavan määritystiedostoa", false},
    };
    kohta(1000, 10);
    asiakirja("Kansilehti", "Tasekirjan kansilehden määritystiedostoa ei ole parametreissa määritely");
    sivunvaihto();
    if (toinenKierros_) {
        VsPrinterOtsikkoAseta(QStringLiteral("||%d"));
        sisällysTaulukkona();
    }
    if (!kohta(2000, 20))
        return;
    sivunvaihto();
    asiakirja("Hallituksen_toimintakertomus",
              "Tasekirjaan tulostuvaa hallituksen toimintakertomuksen määritystiedostoa ei ole parametreissa määritely");
    for (const Laskelmaosa& osa : laskelmat) {
        if (!kohta(osa.kohta, -1))
            return;
        laskelma(osa);
    }
    if (!kohta(6000, 65))
        return;
    sivut_.liitetiedot = sivunvaihto();
    asiakirja("Tilinpäätöksen_liitetiedot", "Tasekirjaan tulostuvaa tilinpäätöksen liitetiedostoa ei ole parametreissa määritelty");
    if (!kohta(7000, 70))
        return;
    erittelyt();
    struct Asiakirjaosa {
        int kohta;
        double prosentti;
        int* sivu;
        const char* avain;
        const char* varoitus;
    };
    const Asiakirjaosa loput[] = {
        {8000, 83, &sivut_.allekirjoitukset, "Tilinpäätöksen_allekirjoitusmääritys",
         "Tasekirjaan tulostuvaa tilinpäätöksen allekirjoitusmääritystä ei ole parametreissa määritelty"},
        {8100, 88, &sivut_.luettelo, "Luettelo_kirjanpitokirjoista",
         "Tasekirjaan tulostuvaa luetteloa kirjanpitokirjoista ei ole parametreissa määritelty"},
        {8200, 90, &sivut_.tilintarkastus, "Tilintarkastuskertomus",
         "Tasekirjaan tulostuvaa tilintarkastuskertomuksen tiedostoa ei ole parametreissa määritelty"},
    };
    for (const Asiakirjaosa& osa : loput) {
        if (!kohta(osa.kohta, osa.prosentti))
            return;
        *osa.sivu = sivunvaihto();
        asiakirja(osa.avain, osa.varoitus);
    }
}

void Tasekirja::aja(const Raporttiajo& ajo)
{
    laite_ = ToimintopyyntöArvo(pyyntö_, QStringLiteral("Toiminto"), QStringLiteral("Tulostuslaite"));
    vientitiedosto_ = TulostusVientimuoto > 0;
    skaala_ = vientitiedosto_ ? 0.5 : 1;
    siirto_ = 0;
    OdotusTeksti = QStringLiteral("Tasekirjan tulostus");
    OdotaRuutuNäytä(-2);
    TulostusPinta().margins.top = MarginaaliYlä * TwipsMillissä;
    suljettuVuosiValitse(ajo);
    kausitekstit();
    TekstienTilikausi = {tilit_, tilit_.isEmpty() ? QString() : kausi_};
    taseenVertailu_ = taseenVertailu();
    kierros();
    if (OdotusKeskeytetty != 0)
        return;
    sivut_.yhteensä = TulostusPinta().pageCount();
    if (vientitiedosto_) {
        kohta(9100, -1);
        // The export file gets a second pass with the contents and the page numbers in the flow.
        TulostusPinta().startDocument();
        ui::uiServices().processEvents();
        siirto_ = 50;
        toinenKierros_ = true;
        const Sivut ensimmäinen = sivut_;
        kierros();
        sivut_ = ensimmäinen;
        return;
    }
    kohta(9200, -1);
    sisällysSivulle2();
    sivunumerotLeimaa();
    tarkista();
}

void Tasekirja::lopeta()
{
    TekstienTilikausi = {};
    kohta(9900, -1);
    OdotusAlueAlku = OdotusAlueLaajuus = 0;
    OdotaRuutuNäytä(99);
    VsPrinterLoppu();
    ui::uiServices().processEvents();
    OdotaRuutuNäytä(-1);
}

QList<std::pair<QString, int>> Tasekirja::sisällysrivit() const
{
    QList<std::pair<QString, int>> rivit{{QStringLiteral("Hallituksen toimintakertomus"), 3},
                                         {QStringLiteral("Tuloslaskelma"), sivut_.tuloslaskelma},
                                         {QStringLiteral("Tase (vastaavaa)"), sivut_.vastaavaa},
                                         {QStringLiteral("Tase (vastattavaa)"), sivut_.vastattavaa},
                                         {QStringLiteral("Tilinpäätöksen liitetiedot"), sivut_.liitetiedot}};
    if (sivut_.erittelyt > 0)
        rivit.append({QStringLiteral("Tase-erittelyt"), sivut_.erittelyt});
    if (sivut_.erittelyt > 0 && sivut_.tuloserittelyt != 0)
        rivit.append({QStringLiteral("Tuloserittelyt"), sivut_.tuloserittelyt});
    rivit.append({QStringLiteral("Tilinpäätöksen allekirjoitukset"), sivut_.allekirjoitukset});
    rivit.append({QStringLiteral("Luettelo kirjanpitokirjoista"), sivut_.luettelo});
    rivit.append({QStringLiteral("Tilintarkastuskertomus"), sivut_.tilintarkastus});
    return rivit;
}

void Tasekirja::sisällysTaulukkona()
{
    perusmarginaalit();
    const QString muoto = etumerkillä(TulostusVaakasiirto) + QStringLiteral("|1000|6000|>1500;");
    VsPrinterTable(muoto + QStringLiteral(" || ; | |. | ; "));
    print::PrintSurface& pinta = TulostusPinta();
    const print::FontStyle fontti = pinta.font;
    pinta.font.size = 12;
    pinta.font.bold = true;
    QString taulukko = muoto + QStringLiteral("||Sisällysluettelo;| ; |||Sivu;");
    for (const auto& [otsikko, sivu] : sisällysrivit())
        taulukko += QStringLiteral("||") + otsikko + u'|' + QString::number(sivu) + u';';
    VsPrinterTable(taulukko);
    pinta.font = fontti;
    tarkista();
}

// The contents drawn onto the free page 2, in the columns of the contents table.
void Tasekirja::sisällysSivulle2()
{
    print::PrintSurface& pinta = TulostusPinta();
    if (pinta.pageCount() < 2)
        return;
    const print::FontStyle fontti = pinta.font;
    pinta.beginOverlay(2);
    pinta.font.size = 12;
    pinta.font.bold = true;
    const double otsikonX = TulostusVaakasiirto + 1000;
    const double sivunLoppu = TulostusVaakasiirto + 1000 + 6000 + 1500;
    const double rivi = pinta.measureText(QStringLiteral("X")).height() * 1.5;
    double y = 1500;
    const auto kirjoita = [&](const QString& otsikko, const QString& sivu) {
        pinta.currentX = otsikonX;
        pinta.currentY = y;
        pinta.printText(otsikko);
        pinta.currentX = sivunLoppu - pinta.measureText(sivu).width();
        pinta.currentY = y;
        pinta.printText(sivu);
        y += rivi;
    };
    kirjoita(QStringLiteral("Sisällysluettelo"), QString());
    y += rivi;
    kirjoita(QString(), QStringLiteral("Sivu"));
    for (const auto& [otsikko, sivu] : sisällysrivit())
        kirjoita(otsikko, QString::number(sivu));
    pinta.endOverlay();
    pinta.font = fontti;
}

// "Sivu1 (n)" at 175 mm on the cover, the page number at 185 mm on the others, 2 mm from the top
// of the printable area.
void Tasekirja::sivunumerotLeimaa()
{
    print::PrintSurface& pinta = TulostusPinta();
    const print::FontStyle fontti = pinta.font;
    const int sivuja = pinta.pageCount();
    for (int sivu = 1; sivu <= sivuja; ++sivu) {
        pinta.beginOverlay(sivu);
        pinta.font.size = 10;
        pinta.font.bold = false;
        pinta.currentX = (sivu == 1 ? 175 : 185) * TwipsMillissä;
        pinta.currentY = 2 * TwipsMillissä;
        pinta.printText(sivu == 1 ? QStringLiteral("Sivu") + QString::number(sivu) + QStringLiteral(" (") + QString::number(sivuja) + u')'
                                  : etumerkillä(sivu));
        pinta.endOverlay();
    }
    pinta.font = fontti;
}

}  // namespace

void TasekirjaTulosta(QString& pyyntö)
{
    Raportinkuvaus kuvaus{QStringLiteral("Tasekirjan tulostus"), QStringLiteral("tasekirjan tulostuksessa"),
                          QStringLiteral("Virhe tasekirjan tulostuksessa. Virhekohta= 1000")};
    Tasekirja kirja(pyyntö, kuvaus);
    RaporttiSuorita(pyyntö, kuvaus, [&](Raporttiajo& ajo) { kirja.aja(ajo); });
    kirja.lopeta();
}

}  // namespace zelvo
