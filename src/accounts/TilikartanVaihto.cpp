#include "accounts/TilikartanVaihto.h"

#include "accounts/siirtomaaritys.h"
#include "accounts/tilikartanmuunnos.h"
#include "session/tilihaut.h"
#include "core/huomautus.h"
#include "core/luvut.h"
#include "core/odotusruutu.h"
#include "core/tiedostot.h"
#include "core/viestit.h"
#include "database/taulut.h"
#include "database/taulut_kentat.h"
#include "database/tietokanta.h"
#include "forms/ikkunat.h"
#include "forms/kyselyform.h"
#include "forms/ruudukot_flexvalikko.h"
#include "platform/grid/DataGrid.h"
#include "platform/grid/FlexGrid.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"
#include "platform/ui/Control.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/Twips.h"
#include "platform/ui/UiServices.h"

#include <QDir>
#include <QDrag>
#include <QDropEvent>
#include <QHeaderView>
#include <QMimeData>
#include <QMouseEvent>

namespace zelvo {

namespace {

const QString Ruudukko = QStringLiteral("flex");
const QString UusiLista = QStringLiteral("TDBGrid1");
const QString Talleta = QStringLiteral("TalletaMääritys");
const QString Siirrä = QStringLiteral("TeeSiirto");
// Colours 9 and 10 of the classic 16-colour palette.
const QColor KirkasSininen(0, 0, 255);
const QColor KirkasVihreä(0, 255, 0);
const QString VedonTyyppi = QStringLiteral("application/x-zelvo-tilinvaihto");

// The mapping grid: only the target column is edited; a press on an old account starts a drag.
class Siirtoruudukko : public grid::FlexGrid {
public:
    std::function<void(int rivi, int sarake)> vetoAlkaa;

protected:
    bool cellEditable(const QModelIndex& index) const override
    {
        return index.column() == TilikartanVaihto::Kohde && FlexGrid::cellEditable(index);
    }
    void mousePressEvent(QMouseEvent* event) override
    {
        const QModelIndex solu = indexAt(event->position().toPoint());
        if (event->button() == Qt::LeftButton && solu.row() >= 1 && solu.column() <= TilikartanVaihto::VanhaNimi
            && vetoAlkaa) {
            vetoAlkaa(solu.row(), solu.column());
            event->accept();
            return;
        }
        FlexGrid::mousePressEvent(event);
    }
};

// The template's list: an old account dragged onto a row takes that row's number.
class Pudotuslista : public grid::DataGrid {
public:
    Pudotuslista()
    {
        setAcceptDrops(true);
        viewport()->setAcceptDrops(true);
    }
    std::function<void(int rivi)> pudotettu;

protected:
    void dragEnterEvent(QDragEnterEvent* event) override
    {
        if (event->mimeData()->hasFormat(VedonTyyppi))
            event->acceptProposedAction();
    }
    void dragMoveEvent(QDragMoveEvent* event) override
    {
        if (event->mimeData()->hasFormat(VedonTyyppi))
            event->acceptProposedAction();
    }
    void dropEvent(QDropEvent* event) override
    {
        const int rivi = indexAt(event->position().toPoint()).row();
        if (rivi >= 0 && pudotettu)
            pudotettu(rivi);
        event->acceptProposedAction();
    }
};

QString Teksti(jet::Recordset& tietue, int kenttä)
{
    return KenttäArvo(tietue, kenttä).toString();
}

}  // namespace

TilikartanVaihto::TilikartanVaihto() : Form(TilikartanVaihtoNimi) {}

TilikartanVaihto::~TilikartanVaihto() = default;

void TilikartanVaihto::build()
{
    window()->resize(ui::twipsToPixels(12000), ui::twipsToPixels(8000));
    auto painike = [this](const QString& nimi, const QString& teksti, int32_t vasen) {
        ui::Control& nappi = addControl(ui::ControlKind::CommandButton, nimi);
        nappi.setCaption(teksti);
        nappi.Move(vasen, 120, 2400, 375);
    };
    painike(Talleta, QStringLiteral("Talleta määritys"), 120);
    painike(Siirrä, QStringLiteral("Suorita siirto"), 2640);
    auto* taulukko = new Siirtoruudukko;
    taulukko->setRows(1);
    taulukko->setCols(Sarakkeita);
    taulukko->vetoAlkaa = [this, taulukko](int rivi, int sarake) {
        taulukko->setCurrentCell(rivi, sarake);
        HuomautusNäytä(this, taulukko->TextMatrix(rivi, sarake));
        auto* tiedot = new QMimeData;
        tiedot->setData(VedonTyyppi, QByteArray::number(rivi));
        auto* veto = new QDrag(taulukko);
        veto->setMimeData(tiedot);
        veto->exec(Qt::CopyAction);
    };
    addWidgetControl(taulukko, Ruudukko).Move(120, 600, 7000, 7200);
    auto* lista = new Pudotuslista;
    lista->pudotettu = [this](int rivi) { UusiTkPudotus(rivi); };
    addWidgetControl(lista, UusiLista).Move(7240, 600, 4600, 7200);
    QObject::connect(lista->horizontalHeader(), &QHeaderView::sectionClicked, lista,
                     [this](int sarake) { UusiTkOtsikkoClick(sarake); });
    QObject::connect(taulukko, &grid::FlexGrid::cellChanged, taulukko, [this](int rivi, int sarake) {
        if (sarake == Kohde && rivi >= 1 && !ohitaMuutokset_)
            KohdeTarkista(rivi);
    });
}

void TilikartanVaihto::onLoad()
{
    setCaption(QStringLiteral("Kirjanpidon tilikartan vaihto (tietojen siirto toiseen tilikarttaan)"));
}

void TilikartanVaihto::onClick(ui::Control& kontrolli)
{
    if (kontrolli.Name().compare(Talleta, Qt::CaseInsensitive) == 0)
        TalletaMääritys_Click();
    else if (kontrolli.Name().compare(Siirrä, Qt::CaseInsensitive) == 0)
        TeeSiirto_Click();
}

void TilikartanVaihto::onKeyPress(ui::Control& kontrolli, int16_t& merkki)
{
    if (kontrolli.Name() == Ruudukko && ruudukko().currentColumn() == Kohde)
        TilinroNäppäilyAseta(QStringLiteral("KeyPress"));
    Form::onKeyPress(kontrolli, merkki);
}

int16_t TilikartanVaihto::onMouseDown(ui::Control& kontrolli, int16_t painike, int16_t vaihto, double x, double y)
{
    if (kontrolli.Name() != Ruudukko)
        return Form::onMouseDown(kontrolli, painike, vaihto, x, y);
    grid::FlexGrid& taulukko = ruudukko();
    if (taulukko.MouseRow() >= 1 && taulukko.MouseCol() >= 0)
        taulukko.setCurrentCell(taulukko.MouseRow(), taulukko.MouseCol());
    return FlexPopupValikkoRaportti(*this, painike, vaihto, x, y, nullptr, taulukko, hiirenSarake_);
}

grid::FlexGrid& TilikartanVaihto::ruudukko() const
{
    return *control(Ruudukko)->widgetAs<grid::FlexGrid>();
}

grid::DataGrid& TilikartanVaihto::uusiTilikartta() const
{
    return *control(UusiLista)->widgetAs<grid::DataGrid>();
}

void TilikartanVaihto::Aloitus()
{
    if (KysymysKylläEi(QStringLiteral("Ohjelma siirtää kirjanpidon tiedot toiseen tilikarttaan, vaihdetaanko tilikartta?"), 0)
        != -1)
        return;
    if (LukuTekstistä(KenttäLue(ParametritNro, QStringLiteral("Perustilikartta")).toString()) == 1) {
        ViestiStop(QStringLiteral("Käytössä on jo perustilikartta, ei voi vaihtaa uudestaan"));
        return;
    }
    if (!OnkoFile(QDir::current().filePath(PerustilikarttaMalliNimi), 1)) {
        ViestiStop(QStringLiteral("Ei löydy perustilikartan määritystä"));
        return;
    }
    TilikartanVaihto& ikkuna = ui::forms().instance<TilikartanVaihto>();
    if (!ikkuna.MallinAvaa()) {
        ErrorShow(QStringLiteral("Virhe tietojen siirto-ohjelmassa, virhekohta=1006"));
        FormSulje(ikkuna);
        return;
    }
    ikkuna.ruudukko().setAllowUpdate(true);
    ikkuna.TeeSqlKyselyUusiTk();
    if (ikkuna.TilitTaulukkoonVanhaTk()) {
        if (!ikkuna.vanhaTkVirhe_)
            ViestiHuutomerkki(QStringLiteral(
                "Yhdelläkään tilillä ei ole summia, kopioi tyhjä uusi tilikartta suoraan vanhan tilalle"));
        FormSulje(ikkuna);
        return;
    }
    FormNäytä(ikkuna);
    ui::uiServices().processEvents();
}

bool TilikartanVaihto::MallinAvaa()
{
    Load();
    malli_ = jet::Database::open(QDir::current().filePath(PerustilikarttaMalliNimi));
    return malli_ != nullptr;
}

void TilikartanVaihto::TeeSqlKyselyUusiTk()
{
    if (järjestys_.isEmpty())
        järjestys_ = QStringLiteral("Tilinro");
    QString järjestys = järjestys_;
    järjestys.replace(QStringLiteral("Tilinro"), QStringLiteral("Tilinrolajittelu"), Qt::CaseInsensitive);
    ViimeisinSqlKysely = QStringLiteral("Select Tilinro, Tilin_nimi, Tyyppi, Tilinrolajittelu from Tilit where Tyyppi=-1 order by ")
                         + järjestys;
    grid::DataGrid& lista = uusiTilikartta();
    lista.bind(nullptr);
    uudetTilit_ = malli_->openRecordset(ViimeisinSqlKysely, jet::RecordsetType::Dynaset);
    if (!uudetTilit_) {
        ErrorShow(QStringLiteral("Virhe tietojen siirto-ohjelmassa SQL-kyselyn teossa, virhekohta=2006"));
        return;
    }
    lista.bind(uudetTilit_.get());
    lista.setColumnHidden(2, true);
    lista.setColumnHidden(3, true);
    lista.setColumnWidthTwips(0, 1000);
    lista.setColumnWidthTwips(1, 3000);
}

void TilikartanVaihto::UusiTkOtsikkoClick(int sarake)
{
    static const QStringList kentät{QStringLiteral("Tilinro"), QStringLiteral("Tilin_nimi"), QStringLiteral("Tyyppi"),
                                    QStringLiteral("Tilinrolajittelu")};
    const QString kenttä = kentät.value(sarake);
    järjestys_ = kenttä.compare(järjestys_, Qt::CaseInsensitive) == 0 ? kenttä + QStringLiteral(" desc ") : kenttä;
    TeeSqlKyselyUusiTk();
}

bool TilikartanVaihto::TilitTaulukkoonVanhaTk()
{
    OdotusTeksti = QStringLiteral("Luen käsiteltävän tilikartan tiedot");
    OdotaRuutuNäytä(-2);
    const QString kentät = QStringLiteral("Tilit.Tilinro, Tilit.Tilin_nimi, Tilit.Vuosisaldo_euro, Tilit.Edellinen_vuosi_euro, "
                                          "Tilit.Tilinrolajittelu");
    ViimeisinSqlKysely =
        QStringLiteral("Select ") + kentät
        + QStringLiteral(" from Tilit where Alkusaldo_euro<>0 or Vuosisaldo_euro<>0 or Edellinen_vuosi_euro<>0 union Select ")
        + kentät + QStringLiteral(" from Tilit inner join Vienti on Tilit.Tilinro=Vienti.Tilinro union Select ") + kentät
        + QStringLiteral(" from Tilit inner join Vertailusummat on Tilit.Tilinro=Vertailusummat.Tilinro order by 5");
    auto tilit = Tietokanta->openRecordset(ViimeisinSqlKysely, jet::RecordsetType::Dynaset);
    vanhaTkVirhe_ = !tilit;
    if (!tilit || !tilit->hasCurrentRecord()) {
        OdotaRuutuNäytä(-1);
        // A chart that cannot be read is no chart without sums.
        if (vanhaTkVirhe_)
            ErrorShow(QStringLiteral("Virhe tietojen siirto-ohjelmassa, virhekohta=1040"));
        return true;
    }
    QList<QStringList> rivit;
    for (; tilit->hasCurrentRecord(); tilit->moveNext())
        rivit << QStringList{Teksti(*tilit, 0), Teksti(*tilit, 1), SummaTekstiksi(Teksti(*tilit, 2).toDouble()),
                             SummaTekstiksi(Teksti(*tilit, 3).toDouble())};
    grid::FlexGrid& taulukko = ruudukko();
    ohitaMuutokset_ = true;
    taulukko.setRows(int(rivit.size()) + 1);
    taulukko.setCols(Sarakkeita);
    const QStringList otsikot{QStringLiteral("Tnro"), QStringLiteral("Tilin nimi"), QStringLiteral("Mihin siirretään"),
                              QStringLiteral("Vuosisaldo euro"), QStringLiteral("Ed. vuosisaldo euro")};
    for (int s = 0; s < Sarakkeita; ++s)
        taulukko.setTextMatrix(0, s, otsikot[s]);
    for (int r = 0; r < rivit.size(); ++r) {
        taulukko.setTextMatrix(r + 1, VanhaNro, rivit[r][0]);
        taulukko.setTextMatrix(r + 1, VanhaNimi, rivit[r][1]);
        taulukko.setTextMatrix(r + 1, Kohde, QString());
        taulukko.setCellBackColor(r + 1, Kohde, KirkasSininen);
        taulukko.setTextMatrix(r + 1, Vuosisaldo, rivit[r][2]);
        taulukko.setTextMatrix(r + 1, EdVuosisaldo, rivit[r][3]);
        for (const int s : {int(Vuosisaldo), int(EdVuosisaldo)})
            taulukko.setCellAlignment(r + 1, s, Qt::AlignRight | Qt::AlignVCenter);
    }
    for (const Siirtopari& pari : SiirtomääritysLue(QDir::current().filePath(SiirtomääritysNimi))) {
        for (int r = 1; r < taulukko.rowCount(); ++r) {
            if (taulukko.TextMatrix(r, VanhaNro).trimmed() == pari.vanha) {
                taulukko.setTextMatrix(r, Kohde, pari.uusi);
                KohdeTarkista(r);
            }
        }
    }
    ohitaMuutokset_ = false;
    taulukko.resizeColumnsToContents();
    taulukko.setColumnWidth(VanhaNimi, taulukko.columnWidth(VanhaNimi) / 2);
    OdotaRuutuNäytä(-1);
    HuomautusNäytä(this, QString::number(rivit.size()) + QStringLiteral(":n tilin summat siirrettävä"));
    return false;
}

void TilikartanVaihto::KohdeTarkista(int rivi)
{
    grid::FlexGrid& taulukko = ruudukko();
    const bool ohitettiin = ohitaMuutokset_;
    ohitaMuutokset_ = true;
    const QString numero = taulukko.TextMatrix(rivi, Kohde).trimmed();
    auto väri = [&](const QColor& c) { taulukko.setCellBackColor(rivi, Kohde, c); };
    if (numero.isEmpty()) {
        väri(KirkasSininen);
    } else if (auto tili = malli_->openRecordset(QStringLiteral("Select Tyyppi from Tilit where Tilinro=?"), {numero});
               !tili || !tili->hasCurrentRecord()) {
        väri(KirkasVihreä);
        HuomautusNäytä(this, QStringLiteral("Tiliä ") + numero + QStringLiteral(" ei ole uudessa tilikartassa (siirrettäessä kopiodaan tili)"));
    } else if (Teksti(*tili, 0).toInt() != -1) {
        ViestiHuutomerkki(QStringLiteral("Otsikkotilille ") + numero + QStringLiteral(" ei voi siirtää"));
        taulukko.setTextMatrix(rivi, Kohde, QString());
        väri(KirkasSininen);
    } else {
        väri(QColor());
        for (int r = 0; uudetTilit_ && r < uusiTilikartta().model()->rowCount(); ++r) {
            if (uusiTilikartta().cellText(r, 0).trimmed() == numero) {
                uusiTilikartta().selectRow(r);
                break;
            }
        }
    }
    ohitaMuutokset_ = ohitettiin;
}

void TilikartanVaihto::UusiTkPudotus(int uudenRivi)
{
    const int rivi = ruudukko().currentRow();
    if (rivi < 1)
        return;
    uusiTilikartta().selectRow(uudenRivi);
    ohitaMuutokset_ = true;
    ruudukko().setTextMatrix(rivi, Kohde, uusiTilikartta().cellText(uudenRivi, 0));
    ohitaMuutokset_ = false;
    KohdeTarkista(rivi);
}

namespace {

QList<Tilisiirto> RuudukonSiirrot(grid::FlexGrid& taulukko)
{
    QList<Tilisiirto> siirrot;
    auto teksti = [&](int r, int s) { return taulukko.TextMatrix(r, s); };
    for (int r = 1; r < taulukko.rowCount(); ++r)
        siirrot << Tilisiirto{teksti(r, TilikartanVaihto::VanhaNro), teksti(r, TilikartanVaihto::VanhaNimi),
                              teksti(r, TilikartanVaihto::Kohde)};
    return siirrot;
}

}  // namespace

void TilikartanVaihto::TalletaMääritys_Click()
{
    OdotusTeksti = QStringLiteral("Talletan määrityksen");
    OdotaRuutuNäytä(-2);
    QList<Siirtopari> parit;
    for (const Tilisiirto& siirto : RuudukonSiirrot(ruudukko()))
        parit << Siirtopari{siirto.vanha, siirto.kohde};
    const QString tiedosto = QDir::current().filePath(SiirtomääritysNimi);
    if (SiirtomääritysTallenna(tiedosto, parit))
        HuomautusNäytä(this, QStringLiteral("Talletettu määritys, tiedosto=") + tiedosto);
    OdotaRuutuNäytä(-1);
}

void TilikartanVaihto::TeeSiirto_Click()
{
    if (!TilikarttaMuunna(RuudukonSiirrot(ruudukko()), *malli_, QDir::current().filePath(SiirtomääritysNimi)))
        return;
    uusiTilikartta().bind(nullptr);
    uudetTilit_.reset();
    FormSulje(*this);
    ui::uiServices().processEvents();
    // The closing message comes once the window is gone.
    VIESTI(TilikartanVaihtoValmis);
}

}  // namespace zelvo
