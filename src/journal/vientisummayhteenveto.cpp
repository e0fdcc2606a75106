/*
 * Shows sums of vienti_euro grouped by the dimensions the user ticks, such as account or project.
 * Three constant tables tie the box numbers to SQL pieces and captions; valitut collects the
 * ticked numbers and VientisummaSql joins the pieces into one query. A click on a box goes through
 * onClick to TiedotTaulukkoon, which runs that query and lays out the grid. Aloitus loads the form
 * to set the default ticks and shows it before the first query, because TiedotTaulukkoon does
 * nothing while the window is not visible.
 */
#include "journal/vientisummayhteenveto.h"

#include "session/sovellustoiminto.h"
#include "core/huomautus.h"
#include "core/tekstit_korvaus.h"
#include "core/odota.h"
#include "forms/formikoukut.h"
#include "forms/ikkunat.h"
#include "journal/kaynnissa.h"
#include "platform/ui/UiServices.h"

#include <array>

namespace zelvo {

namespace {

using namespace Vientisummavalinta;

constexpr int16_t YhteenvetoIkkunapaikka = 200;

// A grouping box: its field of Vienti (none: the account and its name) and its "Ei tyhjiä" box.
struct Ryhmittely {
    int valinta;
    const char* kenttä;
    int eiTyhjiä;  // -1 none
};

// The order here is the order of the columns in the result. The account brings two columns, the
// others one each.
const std::array<Ryhmittely, 6> Ryhmittelyt = {{
    {Tilit, nullptr, -1},
    {Kustannuspaikat, "Kustannuspaikka", KustannuspaikatEiTyhjiä},
    {Projektit, "Projekti", ProjektitEiTyhjiä},
    {Työkohde, "Työkohde", TyökohdeEiTyhjiä},
    {Työlaji, "Työlaji", TyölajiEiTyhjiä},
    {Laskentakohteet, "Laskentakohde", LaskentakohteetEiTyhjiä},
}};

// The SQL pieces of a grouping: its select item, its group item, its correlation with a sum's copy
// of Vienti ("<TAULU>") and its "Ei tyhjiä" filter. A dimension stored as Null and one stored
// empty are one group: both are read as the empty text.
struct Ryhmittelyosat {
    QString valinta;
    QString ryhmä;
    QString korrelaatio;
    QString suodatin;
};

// A piece that is not empty starts with a comma or " and", so pieces can be appended in any number
// and the caller cuts the first separator. Projekti gives ",Nz(Vienti.Projekti,'') as Projekti"
// for the select part and the same without the name for the group part.
Ryhmittelyosat Osat(const Ryhmittely& r)
{
    if (!r.kenttä)
        return {QStringLiteral(",Vienti.Tilinro,Tilin_nimi"), QStringLiteral(",Vienti.Tilinro,Tilin_nimi"),
                QStringLiteral(" and <TAULU>.tilinro=vienti.tilinro"), QString()};
    const QString kenttä = QString::fromUtf8(r.kenttä);
    const QString pieni = kenttä.toLower();
    const QString arvo = QStringLiteral("Nz(Vienti.") + kenttä + QStringLiteral(",'')");
    // In SQL a comparison with Null is not true, so the filter drops Null dimensions as well as
    // empty ones.
    return {u',' + arvo + QStringLiteral(" as ") + kenttä, u',' + arvo,
            QStringLiteral(" and Nz(<TAULU>.") + pieni + QStringLiteral(",'')=Nz(vienti.") + pieni + QStringLiteral(",'')"),
            QStringLiteral(" and vienti.") + pieni + QStringLiteral("<>'' ")};
}

// A sum is a subquery over its own copy of Vienti. The correlation goes between alikysely and
// etumerkki, which is why the text is kept in parts.
struct Summa {
    int valinta;
    const char* alikysely;
    const char* kopio;
    const char* etumerkki;
    const char* sarake;
};

// Entries of 100, 50 and -30 in one group give Debet 150, Kredit -30 and Euro 120.
const std::array<Summa, 3> Summat = {{
    {Debet, ",(select sum(vienti_euro) from vienti vienti2 ", "vienti2", " and vienti_euro>0 ", ") as Debet"},
    {Kredit, ",(select sum(vienti_euro) from vienti vienti3 ", "vienti3", " and vienti_euro<0 ", ") as Kredit"},
    {Euro, ",(select sum(vienti_euro) from vienti vienti4 ", "vienti4", "", ") as Euro"},
}};

// Each box and the switch of Parametrit that shows it (empty: always shown).
struct Valintaruutu {
    int valinta;
    const char* otsikko;
    const char* näkyvyys;
};

// The boxes are placed from left to right in this order. A filter box has the same switch as its
// grouping, so the two are shown or hidden together.
const std::array<Valintaruutu, 14> Valintaruudut = {{
    {Tilit, "Tilit", ""},
    {Kustannuspaikat, "Kustannuspaikat", "Kustannuspaikat_käytössä"},
    {KustannuspaikatEiTyhjiä, "Ei tyhjiä", "Kustannuspaikat_käytössä"},
    {Projektit, "Projektit", "Projektit_käytössä"},
    {ProjektitEiTyhjiä, "Ei tyhjiä", "Projektit_käytössä"},
    {Työkohde, "Työkohde", "Projektit_käytössä"},
    {TyökohdeEiTyhjiä, "Ei tyhjiä", "Projektit_käytössä"},
    {Työlaji, "Työlaji", "Projektit_käytössä"},
    {TyölajiEiTyhjiä, "Ei tyhjiä", "Projektit_käytössä"},
    {Laskentakohteet, "Laskentakohteet", "Laskentakohteet_käytössä"},
    {LaskentakohteetEiTyhjiä, "Ei tyhjiä", "Laskentakohteet_käytössä"},
    {Debet, "Debet", ""},
    {Kredit, "Kredit", ""},
    {Euro, "Debet+Kredit", ""},
}};

QString teksti(const char* t) { return QString::fromUtf8(t); }

}  // namespace

// Tilit and Euro, for example, give a select of Vienti.Tilinro, Tilin_nimi and a subquery limited
// to vienti4.tilinro=vienti.tilinro, grouped by the first two.
QString VientisummaSql(const QSet<int>& valitut)
{
    QString kentät, ryhmät, korrelaatiot, suodattimet;
    for (const Ryhmittely& r : Ryhmittelyt) {
        if (!valitut.contains(r.valinta))
            continue;
        const Ryhmittelyosat osat = Osat(r);
        kentät += osat.valinta;
        ryhmät += osat.ryhmä;
        korrelaatiot += osat.korrelaatio;
        // The filter counts only together with its grouping, so a ticked filter beside an unticked
        // grouping changes nothing. It removes whole groups, which is why the subqueries don't
        // need it.
        if (r.eiTyhjiä >= 0 && valitut.contains(r.eiTyhjiä))
            suodattimet += osat.suodatin;
    }
    // Sums alone make no query, and cutting the first separator below relies on at least one
    // grouping being there.
    if (kentät.isEmpty())
        return QString();
    const QString korrelaatioehto = QStringLiteral(" where ") + korrelaatiot.mid(4);
    QString summat;
    for (const Summa& s : Summat) {
        // The copy's name is put in after joining, since every chosen grouping brings its own
        // placeholder into the correlation.
        if (valitut.contains(s.valinta))
            summat += KorvaaKaikki(teksti(s.alikysely) + korrelaatioehto + teksti(s.etumerkki) + teksti(s.sarake),
                                   QStringLiteral("<TAULU>"), teksti(s.kopio));
    }
    return QStringLiteral("Select ") + kentät.mid(1) + summat + QStringLiteral(" from vienti ,tilit") + QStringLiteral(" where ")
        + QStringLiteral(" and Tilit.Tilinro=Vienti.Tilinro ").mid(4) + suodattimet + QStringLiteral(" group by ") + ryhmät.mid(1);
}

YhteenvetoVientisummista::YhteenvetoVientisummista()
    : Selausikkunakehys(YhteenvetoVientisummistaNimi, QStringLiteral("Yhteenveto vientisummista"), YhteenvetoIkkunapaikka)
{
    // Presses of buttons other than the right one then keep the form's ordinary handling and open
    // no menu.
    kaikkiPainikkeet = false;
}

void YhteenvetoVientisummista::build()
{
    int vasen = 120;
    for (const Valintaruutu& v : Valintaruudut) {
        ui::Control& ruutu = addControl(ui::ControlKind::CheckBox, QStringLiteral("ValintaCheck"), v.valinta);
        ruutu.setCaption(teksti(v.otsikko));
        // The width follows the caption's length in bytes: Tilit has 5, so its box is 850 wide and
        // the next one starts at 1030.
        const int leveys = 300 + int(qstrlen(v.otsikko)) * 110;
        ruutu.Move(vasen, 120, leveys, 300);
        vasen += leveys + 60;
    }
    kehysRakenna(qMax(vasen + 240, 9000), 7500, 600);
}

void YhteenvetoVientisummista::omatLataukset()
{
    for (const Valintaruutu& v : Valintaruudut) {
        ui::Control& ruutu = c(QStringLiteral("ValintaCheck"), v.valinta);
        // A box hidden by its switch also starts unticked, as only Tilit and Euro, which have no
        // switch, are set below.
        ruutu.setVisible(*v.näkyvyys == '\0' || ParametriPäällä(teksti(v.näkyvyys)));
        ruutu.setValue(v.valinta == Tilit || v.valinta == Euro ? 1 : 0);
    }
}

void YhteenvetoVientisummista::Aloitus()
{
    Odota();
    Load();
    FormNäytä(*this);
    TiedotTaulukkoon();
    ui::uiServices().processEvents();
    OdotaPois();
}

QSet<int> YhteenvetoVientisummista::valitut() const
{
    QSet<int> joukko;
    for (const Valintaruutu& v : Valintaruudut)
        if (c(QStringLiteral("ValintaCheck"), v.valinta).Value() != 0)
            joukko.insert(v.valinta);
    return joukko;
}

void YhteenvetoVientisummista::onClick(ui::Control& control)
{
    if (control.Name() != QStringLiteral("ValintaCheck") || valintaKäynnissä_)
        return;
    // The flag is held to the end of the method, so a click raised by the changes below is not
    // handled inside this one.
    const Käynnissä lippu(valintaKäynnissä_);
    for (const Ryhmittely& r : Ryhmittelyt)
        if (r.valinta == control.Index() && r.eiTyhjiä >= 0)
            c(QStringLiteral("ValintaCheck"), r.eiTyhjiä).setEnabled(control.Value() != 0);
    TiedotTaulukkoon();
}

void YhteenvetoVientisummista::TiedotTaulukkoon()
{
    if (OnkoFormNäkyvissä(this) == 0)
        return;
    const QString sql = VientisummaSql(valitut());
    // The grid is left as it was here; only the notice line changes.
    if (sql.isEmpty()) {
        HuomautusNäytä(this, QStringLiteral("Ei ole valittu yhtään tietokenttää"));
        return;
    }
    sql_ = sql;
    if (!kyselyAja(sql)) {
        c(QStringLiteral("FlexKontrolli")).setVisible(false);
        return;
    }
    taulukkoMuotoile({0, 1, 2});
}

}  // namespace zelvo
