#include "accounts/TilimuutosForm.h"

#include "accounts/alvmaaritys.h"
#include "accounts/rajausarvonappain.h"
#include "core/vakiotaulut.h"
#include "core/valitysmuuttujat.h"
#include "session/salasana.h"
#include "session/tilihaut.h"
#include "session/yritysvalinta.h"
#include "core/ikkunapaikat.h"
#include "core/tiedostot.h"
#include "core/odota.h"
#include "core/viestit.h"
#include "database/lopetus.h"
#include "database/taulut_kentat.h"
#include "database/tiivistys.h"
#include "forms/ikkunat.h"
#include "forms/kontrollikoukut.h"
#include "forms/listat.h"
#include "forms/popupvalikko.h"
#include "platform/grid/DataGrid.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/KehysTila.h"
#include "platform/ui/UiServices.h"

#include <QScrollArea>

namespace zelvo {

namespace {

using ui::ControlKind;

constexpr int16_t TilimuutosIkkunapaikka = 180;
constexpr int16_t OikeaPainike = 2;
constexpr int16_t Enter = 13;
constexpr int RivinKorkeus = 300;
constexpr int RiviVäli = 100;
const QString EiOle = QStringLiteral("<ei ole>");
const QString Valittu = QStringLiteral("-1");
const QString KopioiNimi = QStringLiteral("Kopioi tilin nimi valituille yrityksille");
const QString KopioiJaAvaa = QStringLiteral("Kopio (myös avaa) tilin tiedot valituille yrityksille");
const QString ValitseKaikki = QStringLiteral("Valitse kaikki yritykset");
const QString PoistaValinnat = QStringLiteral("Poista yritysvalinnat");
const QStringList TyyppiValinnat{QStringLiteral("-1=Tili"), QStringLiteral("0=katenimitys"),
                                 QStringLiteral("1=pääotsikko (ylin taso)"), QStringLiteral("2=otsikkotaso 2"),
                                 QStringLiteral("3=otsikkotaso 3 (alin taso)")};
const QColor Vaaleansininen(173, 216, 230);
const QColor Vaaleanvihreä(144, 238, 144);

bool sama(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

}  // namespace

TilimuutosForm::TilimuutosForm() : Form(TilimuutosFormNimi)
{
    WinParamNro = TilimuutosIkkunapaikka;
}

ui::Control& TilimuutosForm::c(const QString& nimi, int indeksi) const
{
    return *control(nimi, indeksi);
}

grid::DataGrid& TilimuutosForm::PääyritysTilitaulukko() const
{
    return *c(QStringLiteral("PääyritysTilitaulukko")).widgetAs<grid::DataGrid>();
}

grid::DataGrid& TilimuutosForm::TDBGrid1() const
{
    return *c(QStringLiteral("TDBGrid1")).widgetAs<grid::DataGrid>();
}

grid::DataGrid& TilimuutosForm::YritystenTiliTDBGrid() const
{
    return *c(QStringLiteral("YritystenTiliTDBGrid")).widgetAs<grid::DataGrid>();
}

void TilimuutosForm::build()
{
    setWidth(15000);
    setHeight(9600);
    const auto label = [this](const QString& nimi, const QString& teksti, int vasen, int ylä, int leveys) {
        ui::Control& l = addControl(ControlKind::Label, nimi);
        l.setCaption(teksti);
        l.Move(vasen, ylä, leveys, RivinKorkeus);
    };
    label(QStringLiteral("PääyritysLabel"), QStringLiteral("Pääyritys (yritys, jonka tilikarttaa verrataan muihin)"), 120, 120, 4600);
    addControl(ControlKind::ComboBox, QStringLiteral("PääyritysCombo")).Move(4800, 100, 3500, RivinKorkeus);
    label(QStringLiteral("Otsikko0"), QStringLiteral("Kenttä"), 120, 500, 2400);
    label(QStringLiteral("Otsikko1"), QStringLiteral("Rajausarvot pääyritykselle (filtteri)"), 2600, 500, 2000);
    label(QStringLiteral("Otsikko2"), QStringLiteral("Kentän arvo (pääyritys)"), 4700, 500, 2200);

    auto* näkymä = new QScrollArea;
    addWidgetControl(näkymä, QStringLiteral("VSViewPort1")).Move(120, 850, 7000, 4300);
    ui::Control& sisältö = addControl(ControlKind::PictureBox, QStringLiteral("Kenttärivit"));
    rivitRakenna(sisältö);
    näkymä->setWidget(sisältö.widget());

    ui::Control& suorita = addControl(ControlKind::CommandButton, QStringLiteral("SuoritaRajausarvojenKäsittely"));
    suorita.setCaption(QStringLiteral("Suorita rajausarvojen käsittely"));
    suorita.Move(120, 5250, 3500, 360);
    label(QStringLiteral("YrityksetLabel"), QStringLiteral("Käsiteltävät yritykset:"), 120, 5700, 3000);
    addWidgetControl(new grid::DataGrid, QStringLiteral("TDBGrid1")).Move(120, 6000, 7000, 2900);

    addWidgetControl(new grid::DataGrid, QStringLiteral("PääyritysTilitaulukko")).Move(7300, 100, 7500, 5000);
    label(QStringLiteral("ArvotLabel"), QStringLiteral("Valittujen yritysten saman tilin tiedot:"), 7300, 5250, 4000);
    addWidgetControl(new grid::DataGrid, QStringLiteral("YritystenTiliTDBGrid")).Move(7300, 5550, 7500, 3350);
    addControl(ControlKind::Label, QStringLiteral("Huomautusteksti")).Move(120, 9000, 14700, RivinKorkeus);

    grid::DataGrid& master = PääyritysTilitaulukko();
    master.setSelectionBehavior(QAbstractItemView::SelectRows);
    QObject::connect(&master, &grid::DataGrid::rowColChange, &master, [this](int, int) { tiliVaihtui(); });
    QObject::connect(&master, &grid::DataGrid::afterColUpdate, &master, [this](int sarake, int rivi) {
        masterinMuutosTalleta(rivi, sarake);
    });
    QObject::connect(&TDBGrid1(), &QAbstractItemView::clicked, &TDBGrid1(), [this](const QModelIndex& kohta) {
        if (kohta.column() != 0 || kohta.row() < 0 || kohta.row() >= int(valinnat_.size()))
            return;
        QString& valinta = valinnat_[size_t(kohta.row())][0];
        valinta = valinta == Valittu ? QStringLiteral("0") : Valittu;
        TDBGrid1().ReBind();
        valitutYrityksetRakenna();
    });
    QObject::connect(&YritystenTiliTDBGrid(), &grid::DataGrid::afterColUpdate, &YritystenTiliTDBGrid(), [this](int sarake, int rivi) {
        if (rivi < 0 || rivi >= int(arvot_.size()))
            return;
        PäivitäTietoKäsiteltäväänYritykseen(rivi, nykyinenTili(), KopioitavatKentät.value(sarake - 1),
                                            arvot_[size_t(rivi)][size_t(sarake)]);
    });
}

void TilimuutosForm::rivitRakenna(ui::Control& sisältö)
{
    const QList<TilikenttäRivi>& rivit = TilikenttäRivit();
    int ylä = 0;
    for (int k = 0; k < KopioitaviaKenttiä; ++k) {
        ui::Control& valinta = addControl(ControlKind::CheckBox, QStringLiteral("ValitutKentätCheck"), k, &sisältö);
        valinta.setCaption(rivit[k].otsikko);
        valinta.Move(0, ylä, 2400, RivinKorkeus);
        addControl(ControlKind::TextBox, QStringLiteral("Rajausarvot"), k, &sisältö).Move(2450, ylä, 2000, RivinKorkeus);
        const int vasen = 4550;
        if (k == 2 || k == 3) {
            ui::Control& lista = addControl(ControlKind::ComboBox, k == 2 ? QStringLiteral("TilinTyyppiCombo") : QStringLiteral("AlvMääritysCombo"),
                                            ui::NoIndex, &sisältö);
            lista.Move(vasen, ylä, 2200, RivinKorkeus);
            for (const QString& kohta : k == 2 ? TyyppiValinnat : AlvKoodiRivit())
                lista.AddItem(kohta);
            lista.setListIndex(0);
            lista.setEnabled(false);
        } else if (k < 5) {
            addControl(ControlKind::TextBox, QStringLiteral("KentänArvo"), k, &sisältö).Move(vasen, ylä, 2200, RivinKorkeus);
        }
        ylä += RivinKorkeus + RiviVäli;
    }
    sisältö.Move(0, 0, 6900, ylä + 500);
    c(QStringLiteral("KentänArvo"), 0).setEnabled(false);
    for (int k = 0; k < KopioitaviaKenttiä; ++k) {
        c(QStringLiteral("ValitutKentätCheck"), k).setValue(k < 2 ? 1 : 0);
        riviNäytä(k);
    }
}

void TilimuutosForm::riviNäytä(int k)
{
    const bool näkyy = c(QStringLiteral("ValitutKentätCheck"), k).Value() != 0;
    c(QStringLiteral("Rajausarvot"), k).setVisible(näkyy);
    if (k == 2)
        c(QStringLiteral("TilinTyyppiCombo")).setVisible(näkyy);
    else if (k == 3)
        c(QStringLiteral("AlvMääritysCombo")).setVisible(näkyy);
    else if (k < 5)
        c(QStringLiteral("KentänArvo"), k).setVisible(näkyy);
}

void TilimuutosForm::Aloitus()
{
    if (YrityksetLista.count(QStringLiteral("\r\n")) < 2) {
        ViestiStop(QStringLiteral("Vain yksi yritys asennettu => ei voi kopioida tilikartan tietoja muihin yrityksiin"));
        return;
    }
    MuutRuudutSulje();
    if (RuudutSuljettu == 0)
        return;
    Odota();
    TietokantaSulje();
    Load();
    setCaption(QStringLiteral("Tilimuutos useille yrityksille"));
    QStringList avaamatta, salasanatta;
    // The company in use gave its password at the start; every other one is opened to its own
    // password only, asked before anything is written to its file.
    const auto salasanaAnnettu = [&salasanatta](Yritystietokanta& y) {
        const bool käytössä = Yrityshakemisto.mid(1).compare(y.listateksti.left(5), Qt::CaseInsensitive) == 0;
        if (käytössä || SalasanaKysyYritykseltä(*y.kanta, y.listateksti) == -1)
            return true;
        salasanatta << y.listateksti;
        return false;
    };
    YritysTietokannat = YritysTietokannatAvaa(YrityksetLista, Käynnistyshakemisto, salasanaAnnettu);
    valinnat_.clear();
    for (Yritystietokanta& y : YritysTietokannat) {
        if (!y.kanta) {
            if (!salasanatta.contains(y.listateksti))
                avaamatta << y.listateksti;
            continue;
        }
        c(QStringLiteral("PääyritysCombo")).AddItem(y.listateksti);
        valinnat_.push_back({Valittu, y.numero, y.nimi});
    }
    TDBGrid1().bindArray(valinnat_, 3);
    TDBGrid1().setColumnCaption(0, QString());
    TDBGrid1().setColumnCaption(1, QStringLiteral("Nro"));
    TDBGrid1().setColumnCaption(2, QStringLiteral("Yritys"));
    TDBGrid1().setColumnLocked(0, true);
    TDBGrid1().setColumnLocked(1, true);
    TDBGrid1().setColumnLocked(2, true);
    TDBGrid1().setColumnWidthTwips(0, 300);
    TDBGrid1().setColumnWidthTwips(1, 600);
    valitutYrityksetRakenna();
    c(QStringLiteral("PääyritysCombo")).setListIndex(0);
    Form::onLoad();
    LaskinKohde = control(QStringLiteral("SuoritaRajausarvojenKäsittely"));
    IkkunanPaikka(*this, IkkunanPaikkaPalauta, TilimuutosIkkunapaikka);
    OdotaPois();
    if (!avaamatta.isEmpty())
        ViestiHuutomerkki(QStringLiteral("Yrityksen tietokantaa ei voitu avata, yritys jätetään pois:\r\n") + avaamatta.join(QStringLiteral("\r\n")));
    if (!salasanatta.isEmpty())
        ViestiHuutomerkki(QStringLiteral("Yrityksen salasanaa ei annettu, yritys jätetään pois:\r\n") + salasanatta.join(QStringLiteral("\r\n")));
    FormNäytä(*this);
}

void TilimuutosForm::onUnload(int16_t&)
{
    Odota();
    IkkunanPaikka(*this, IkkunanPaikkaTalleta, TilimuutosIkkunapaikka);
    YritysTietokannat.clear();
    OhjelmaLopeta();
}

Yritystietokanta* TilimuutosForm::pääyritys()
{
    const QString teksti = c(QStringLiteral("PääyritysCombo")).Text();
    for (Yritystietokanta& y : YritysTietokannat)
        if (y.kanta && y.listateksti == teksti)
            return &y;
    return nullptr;
}

QString TilimuutosForm::nykyinenTili() const
{
    const int rivi = PääyritysTilitaulukko().row();
    return rivi >= 0 && rivi < int(master_.size()) ? master_[size_t(rivi)].front() : QString();
}

QString TilimuutosForm::masterinArvo(const QString& kenttä) const
{
    const int rivi = PääyritysTilitaulukko().row();
    const int sarake = int(valinta_.sarakkeet.indexOf(kenttä));
    if (rivi < 0 || rivi >= int(master_.size()) || sarake < 0)
        return QString();
    return master_[size_t(rivi)][size_t(sarake)];
}

void TilimuutosForm::PääyritysTeeSQL()
{
    Yritystietokanta* pää = pääyritys();
    if (!pää)
        return;
    QList<int> rivit;
    QStringList rajaukset;
    for (int k = 0; k < KopioitaviaKenttiä; ++k) {
        if (c(QStringLiteral("ValitutKentätCheck"), k).Value() != 0)
            rivit << k;
        rajaukset << c(QStringLiteral("Rajausarvot"), k).Text();
    }
    const std::optional<Tilivalinta> valinta = TilivalintaRakenna(*pää->kanta, rivit, rajaukset, QString());
    std::unique_ptr<jet::Recordset> rs = valinta ? pää->kanta->openRecordset(valinta->sql) : nullptr;
    if (!rs) {
        ViestiHuutomerkki(QStringLiteral("Virheellinen rajausarvo"));
        return;
    }
    valinta_ = *valinta;
    master_.clear();
    for (bool on = rs->hasCurrentRecord(); on; on = rs->moveNext() && rs->hasCurrentRecord()) {
        std::vector<QString> rivi;
        for (int i = 0; i < valinta_.sarakkeet.size(); ++i)
            rivi.push_back(KenttäArvo(rs->value(i).value_or(QVariant())).toString().trimmed());
        master_.push_back(std::move(rivi));
    }
    grid::DataGrid& taulukko = PääyritysTilitaulukko();
    taulukko.bindArray(master_, int(valinta_.sarakkeet.size()));
    const int tyyppiSarake = int(valinta_.sarakkeet.indexOf(QStringLiteral("Tyyppi")));
    for (int i = 0; i < valinta_.sarakkeet.size(); ++i) {
        taulukko.setColumnCaption(i, valinta_.sarakkeet[i]);
        taulukko.setColumnLocked(i, i == 0);
        taulukko.setColumnHidden(i, valinta_.tyyppiLisätty && i == tyyppiSarake);
    }
    taulukko.setCellStyle([this, tyyppiSarake](int rivi, int sarake, grid::CellStyle& tyyli) {
        if (sarake > 1 || rivi < 0 || rivi >= int(master_.size()))
            return;
        SoluTyyli solu;
        const QString kenttä = valinta_.sarakkeet.value(sarake);
        TiliGridRivinTyyli(1, {master_[size_t(rivi)].at(size_t(tyyppiSarake)), kenttä, kenttä}, solu);
        tyyli.bold = solu.lihavoitu;
    });
    c(QStringLiteral("SuoritaRajausarvojenKäsittely")).setEnabled(false);
    tiliVaihtui();
}

void TilimuutosForm::tiliVaihtui()
{
    if (master_.empty())
        return;
    c(QStringLiteral("KentänArvo"), 0).setText(nykyinenTili());
    c(QStringLiteral("KentänArvo"), 1).setText(masterinArvo(QStringLiteral("Tilin_nimi")));
    c(QStringLiteral("KentänArvo"), 4).setText(masterinArvo(QStringLiteral("Alv_prosentit")));
    ListaValitseLuku(c(QStringLiteral("TilinTyyppiCombo")), masterinArvo(QStringLiteral("Tyyppi")).toDouble());
    c(QStringLiteral("TilinTyyppiCombo")).setEnabled(c(QStringLiteral("TilinTyyppiCombo")).ListIndex() > 0);
    ListaValitseLuku(c(QStringLiteral("AlvMääritysCombo")), masterinArvo(QStringLiteral("Alv_koodi")).toDouble());
    yritystenArvotRakenna();
}

void TilimuutosForm::yritystenArvotRakenna()
{
    KopioitavatKentät.clear();
    for (int k = 0; k < KopioitaviaKenttiä; ++k)
        if (c(QStringLiteral("ValitutKentätCheck"), k).Value() != 0)
            KopioitavatKentät << TilikenttäRivit()[k].kenttä;
    arvot_.clear();
    arvojenYritykset_.clear();
    const QString tilinro = nykyinenTili();
    for (Yritystietokanta& y : YritysTietokannat) {
        if (!y.kanta || !ValitutYritykset.contains(u'/' + y.numero))
            continue;
        std::vector<QString> rivi{y.numero};
        if (const auto arvot = TilinArvotYrityksessä(*y.kanta, tilinro, KopioitavatKentät)) {
            for (const QString& arvo : *arvot)
                rivi.push_back(arvo.trimmed());
        } else {
            rivi.push_back(EiOle);
        }
        arvot_.push_back(std::move(rivi));
        arvojenYritykset_.push_back(&y);
    }
    grid::DataGrid& taulukko = YritystenTiliTDBGrid();
    const int sarakkeita = int(KopioitavatKentät.size()) + 1;
    taulukko.bindArray(arvot_, sarakkeita);
    taulukko.setColumnCaption(0, QStringLiteral("Yritys"));
    taulukko.setColumnLocked(0, true);
    taulukko.setColumnWidthTwips(0, 600);
    for (int i = 1; i < sarakkeita; ++i) {
        taulukko.setColumnCaption(i, KopioitavatKentät[i - 1]);
        taulukko.setColumnLocked(i, sama(KopioitavatKentät[i - 1], QStringLiteral("Tilinro")));
    }
    taulukko.setCellStyle([this](int rivi, int sarake, grid::CellStyle& tyyli) {
        if (rivi < 0 || rivi >= int(arvot_.size()))
            return;
        const std::vector<QString>& solut = arvot_[size_t(rivi)];
        if (solut.size() > 1 && solut[1] == EiOle) {
            tyyli.backColor = Vaaleansininen;
        } else if (sarake >= 1 && size_t(sarake) < solut.size()
                   && solut[size_t(sarake)].trimmed() != masterinArvo(KopioitavatKentät.value(sarake - 1)).trimmed()) {
            tyyli.backColor = Vaaleanvihreä;
        }
    });
}

void TilimuutosForm::valitutYrityksetRakenna()
{
    ValitutYritykset.clear();
    for (const std::vector<QString>& rivi : valinnat_)
        if (rivi[0] == Valittu)
            ValitutYritykset += u'/' + rivi[1];
    if (!master_.empty())
        yritystenArvotRakenna();
}

void TilimuutosForm::kaikkiYrityksetValitse(bool valittu)
{
    for (std::vector<QString>& rivi : valinnat_)
        rivi[0] = valittu ? Valittu : QStringLiteral("0");
    TDBGrid1().ReBind();
    valitutYrityksetRakenna();
}

void TilimuutosForm::virheetNäytä(const QStringList& virheet)
{
    QStringList näytettävät;
    for (const QString& virhe : virheet)
        if (!virhe.isEmpty())
            näytettävät << virhe;
    if (!näytettävät.isEmpty())
        ViestiStop(näytettävät.join(QStringLiteral("\r\n")));
}

void TilimuutosForm::masterinMuutosTalleta(int rivi, int sarake)
{
    Yritystietokanta* pää = pääyritys();
    if (!pää || !pää->kanta || rivi < 0 || rivi >= int(master_.size()))
        return;
    std::vector<QString>& tili = master_[size_t(rivi)];
    const QString tilinro = tili.front();
    const QString kenttä = valinta_.sarakkeet.value(sarake);
    // The master's own record first; the grid then shows what it holds, stored or refused.
    const QString virhe = TilinTiedotYritykseen(*pää->kanta, tilinro, {{kenttä, tili[size_t(sarake)]}}, QString(), false);
    if (const std::optional<QStringList> tallennettu = TilinArvotYrityksessä(*pää->kanta, tilinro, {kenttä}))
        tili[size_t(sarake)] = tallennettu->value(0).trimmed();
    PääyritysTilitaulukko().ReBind();
    if (!virhe.isEmpty()) {
        virheetNäytä({virhe});
        return;
    }
    // Only what the master stored goes on to the other chosen companies.
    PäivitäTietoMuihinYrityksiin(tilinro, kenttä, tili[size_t(sarake)]);
}

void TilimuutosForm::PäivitäTietoMuihinYrityksiin(const QString& tilinro, const QString& kenttä, const QString& uusiTieto)
{
    const Yritystietokanta* pää = pääyritys();
    QStringList virheet;
    for (Yritystietokanta& y : YritysTietokannat) {
        if (!y.kanta || &y == pää || !ValitutYritykset.contains(u'/' + y.numero))
            continue;
        const QString virhe = TilinTiedotYritykseen(*y.kanta, tilinro, {{kenttä, uusiTieto}}, QString(), false);
        if (!virhe.isEmpty())
            virheet << y.listateksti + QStringLiteral(": ") + virhe + QStringLiteral(" (yritystä ei muutettu)");
    }
    yritystenArvotRakenna();
    virheetNäytä(virheet);
}

void TilimuutosForm::PäivitäTietoKäsiteltäväänYritykseen(int rivi, const QString& tilinro, const QString& kenttä,
                                                       const QString& uusiTieto)
{
    if (sama(kenttä, QStringLiteral("Yritys")) || sama(kenttä, QStringLiteral("Tilinro")) || kenttä.isEmpty()
        || rivi < 0 || rivi >= int(arvojenYritykset_.size()))
        return;
    Yritystietokanta& y = *arvojenYritykset_[size_t(rivi)];
    const QString virhe = TilinTiedotYritykseen(*y.kanta, tilinro, {{kenttä, uusiTieto}}, QString(), false);
    yritystenArvotRakenna();
    if (!virhe.isEmpty())
        virheetNäytä({y.listateksti + QStringLiteral(": ") + virhe + QStringLiteral(" (yritystä ei muutettu)")});
}

void TilimuutosForm::PäivitäValitutKentätMuihinYrityksiin()
{
    const QString tilinro = nykyinenTili();
    if (tilinro.isEmpty())
        return;
    Kenttäarvot arvot;
    for (const QString& kenttä : KopioitavatKentät)
        arvot << qMakePair(kenttä, masterinArvo(kenttä));
    const Yritystietokanta* pää = pääyritys();
    QStringList virheet;
    for (Yritystietokanta& y : YritysTietokannat) {
        if (!y.kanta || &y == pää || !ValitutYritykset.contains(u'/' + y.numero))
            continue;
        const QString virhe = TilinTiedotYritykseen(*y.kanta, tilinro, arvot, masterinArvo(QStringLiteral("Tyyppi")),
                                                    PuuttuvatTilitLuodaan);
        if (!virhe.isEmpty())
            virheet << y.listateksti + QStringLiteral(": ") + virhe + QStringLiteral(" (yritystä ei muutettu)");
    }
    yritystenArvotRakenna();
    virheetNäytä(virheet);
}

void TilimuutosForm::PopupToimintoSuorita()
{
    const QString komento = PopupKomento;
    if (komento == KopioiNimi && valinta_.sarakkeet.contains(QStringLiteral("Tilin_nimi"))) {
        PäivitäTietoMuihinYrityksiin(nykyinenTili(), QStringLiteral("Tilin_nimi"), masterinArvo(QStringLiteral("Tilin_nimi")));
    } else if (komento == KopioiJaAvaa) {
        PuuttuvatTilitLuodaan = true;
        PäivitäValitutKentätMuihinYrityksiin();
        PuuttuvatTilitLuodaan = false;
    } else if (komento == ValitseKaikki || komento == PoistaValinnat) {
        kaikkiYrityksetValitse(komento == ValitseKaikki);
    }
    PopupValittu = 0;
}

void TilimuutosForm::onClick(ui::Control& control)
{
    const QString& nimi = control.Name();
    if (nimi == QStringLiteral("PääyritysCombo") || nimi == QStringLiteral("SuoritaRajausarvojenKäsittely")) {
        PääyritysTeeSQL();
    } else if (nimi == QStringLiteral("ValitutKentätCheck") && Visible()) {
        riviNäytä(control.Index());
        PääyritysTeeSQL();
    }
}

void TilimuutosForm::onChange(ui::Control& control)
{
    if (control.Name() == QStringLiteral("Rajausarvot"))
        c(QStringLiteral("SuoritaRajausarvojenKäsittely")).setEnabled(true);
}

void TilimuutosForm::onActivate()
{
    Form::onActivate();
    LaskinKohde = control(QStringLiteral("SuoritaRajausarvojenKäsittely"));
}

void TilimuutosForm::onKeyPress(ui::Control& control, int16_t& keyAscii)
{
    if (control.Name() == QStringLiteral("Rajausarvot")) {
        if (!RajausarvoNäppäin(keyAscii, control.Index(), control.Text(), PääyritysTilitaulukko(), master_, valinta_.sarakkeet))
            Form::onKeyPress(control, keyAscii);
        return;
    }
    if (control.Name() == QStringLiteral("KentänArvo") && control.Index() == 1) {
        KenttäPituus = 100;
    } else if (control.Name() == QStringLiteral("KentänArvo") && control.Index() == 4) {
        KenttäPituus = 20;
        KenttäSallitutMerkit = Numerot + u',';
    }
    if (keyAscii == Enter && control.Name() == QStringLiteral("KentänArvo")) {
        keyAscii = 0;
        const int sarake = int(valinta_.sarakkeet.indexOf(QStringLiteral("Tilin_nimi")));
        const int rivi = PääyritysTilitaulukko().row();
        if (control.Index() != 1 || sarake < 0 || rivi < 0 || rivi >= int(master_.size()))
            return;
        master_[size_t(rivi)][size_t(sarake)] = control.Text();
        masterinMuutosTalleta(rivi, sarake);
        return;
    }
    Form::onKeyPress(control, keyAscii);
}

int16_t TilimuutosForm::onMouseDown(ui::Control& control, int16_t button, int16_t shift, double x, double y)
{
    if (button == OikeaPainike && control.Name() == QStringLiteral("PääyritysTilitaulukko"))
        PopupKomentolista = u'/' + KopioiNimi + u'/' + KopioiJaAvaa;
    else if (button == OikeaPainike && control.Name() == QStringLiteral("TDBGrid1"))
        PopupKomentolista = u'/' + ValitseKaikki + u'/' + PoistaValinnat;
    // The company database is closed here: the shared hook shows the menu only when told so.
    if (control.Name() == QStringLiteral("PääyritysTilitaulukko") || control.Name() == QStringLiteral("TDBGrid1"))
        HiiriTapahtumaOhita = -1;
    return Form::onMouseDown(control, button, shift, x, y);
}

TilimuutosForm& TilimuutosFormIkkuna()
{
    return ui::forms().instance<TilimuutosForm>();
}

}  // namespace zelvo
