// The SQL query window: opening, loading, the run of the query box's statement and the two views
// of its result.

#include "browse/SqlKysely.h"

#include "browse/selausruudukko.h"
#include "browse/sqlajo.h"
#include "core/huomautus.h"
#include "core/ikkunapaikat.h"
#include "core/fokus.h"
#include "core/odota.h"
#include "core/parametriteksti.h"
#include "core/valitysmuuttujat.h"
#include "core/viestit.h"
#include "database/avaus_palvelut.h"
#include "database/taulut.h"
#include "database/tietokanta.h"
#include "forms/ikkunaavaajat.h"
#include "forms/ikkunat.h"
#include "forms/kenttakuvaus.h"
#include "forms/kyselyform_data.h"
#include "forms/ruudukot_flex.h"
#include "forms/selausnappaimet_pyynto.h"
#include "printing/tietuetaulukko.h"
#include "core/luvut.h"
#include "platform/grid/DataGrid.h"
#include "platform/grid/ListGrid.h"
#include "platform/jet/Database.h"
#include "platform/jet/JetError.h"
#include "platform/jet/Recordset.h"
#include "platform/numeric/CheckedConversion.h"
#include "platform/ui/Control.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/KehysTila.h"
#include "platform/ui/KeyCodes.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QPlainTextEdit>

#include <algorithm>


namespace zelvo {

namespace {

const QString Taulukkonäkymä = QStringLiteral("SelaustaulukkoOption");
constexpr int16_t KeyUp = 38;
constexpr int16_t KeyDown = 40;
constexpr int16_t KeyF6 = 117;
constexpr int16_t KeyE = 69;
constexpr int16_t KeyDelete = 46;
constexpr int16_t CtrlShiftAlt = 7;
constexpr int16_t Enter = 13;
// The query text takes a long statement.
constexpr int16_t KyselynPituus = 2000;

QString määritelty(const QString& parametrit)
{
    QString kysely;
    QString varasto = parametrit;
    ParametriKäsittele(SqlKyselyNimi, QStringLiteral("Määritelty"), kysely, varasto, QStringLiteral("{Arvo}"));
    return kysely;
}

}  // namespace

SqlKysely::SqlKysely() : Form(SqlKyselyNimi), selData_(std::make_unique<Datakontrolli>())
{
    WinParamNro = SqlKyselyIkkunapaikka;
}

SqlKysely::~SqlKysely() = default;

SqlKysely& SqlKyselyVakioikkuna()
{
    return ui::forms().instance<SqlKysely>();
}

void SqlKysely::build()
{
    setCaption(QStringLiteral("Sql-kysely"));
    window()->resize(720, 540);
    addControl(ui::ControlKind::Label, QStringLiteral("Label1")).setCaption(QStringLiteral("Sql-kysely:"));
    control(QStringLiteral("Label1"))->Move(100, 100, 1500, 255);
    addControl(ui::ControlKind::MultiLineTextBox, QStringLiteral("SqlKyselyTietokenttä")).Move(100, 380, 7800, 1300);
    const QList<std::pair<QString, QString>> painikkeet{
        {QStringLiteral("SuoritaKysely"), QStringLiteral("Suorita &kysely")},
        {QStringLiteral("KyselyLue"), QStringLiteral("Lue kysely")},
        {QStringLiteral("KyselyTalleta"), QStringLiteral("Talleta kysely")},
        {QStringLiteral("Tulosta"), QStringLiteral("&Tulosta")},
        {QStringLiteral("Sulje"), QStringLiteral("&Sulje")},
    };
    for (int i = 0; i < painikkeet.size(); ++i) {
        ui::Control& painike = addControl(ui::ControlKind::CommandButton, painikkeet[i].first);
        painike.setCaption(painikkeet[i].second);
        painike.Move(8000, 380 + i * 420, 1500, 375);
    }
    addControl(ui::ControlKind::OptionButton, Taulukkonäkymä, 0).setCaption(QStringLiteral("Taulukko"));
    control(Taulukkonäkymä, 0)->Move(100, 1750, 1500, 255);
    addControl(ui::ControlKind::OptionButton, Taulukkonäkymä, 1).setCaption(QStringLiteral("Listataulukko"));
    control(Taulukkonäkymä, 1)->Move(1700, 1750, 1800, 255);
    control(Taulukkonäkymä, 1)->setValue(1);
    addControl(ui::ControlKind::Label, QStringLiteral("Infokenttä")).Move(3600, 1750, 5900, 255);
    addWidgetControl(new SelausRuudukko, QStringLiteral("Selausruutu")).Move(100, 2100, 9400, 4500);
    control(QStringLiteral("Selausruutu"))->setVisible(false);
    auto* lista = new grid::ListGrid;
    addWidgetControl(lista, QStringLiteral("vsFlexArray1")).Move(100, 2100, 9400, 4500);
    lista->horizontalHeader()->setSectionsMovable(true);
    QObject::connect(lista->horizontalHeader(), &QHeaderView::sectionMoved, [this] { listaJärjestäSarakkeittain(); });
    control(QStringLiteral("vsFlexArray1"))->Tag = QStringLiteral("/EIFONTMUUTOS");
    ui::Control& palautus = addControl(ui::ControlKind::TextBox, QStringLiteral("Palautusarvo"));
    palautus.setText(QStringLiteral("Palautusarvo"));
    palautus.Move(100, 6700, 1200, 315);
    palautus.setVisible(false);
    // The table and field picker finds the return box by this name.
    palautus.widget()->setObjectName(QStringLiteral("SqlKysely.Palautusarvo:%1").arg(quintptr(this)));
    addControl(ui::ControlKind::Label, QStringLiteral("Huomautusteksti")).Move(100, 6750, 9400, 255);
    selData_->sido(lista);
}

SelausRuudukko* SqlKysely::taulukko() const
{
    ui::Control* c = control(QStringLiteral("Selausruutu"));
    return c ? static_cast<SelausRuudukko*>(c->widgetAs<grid::DataGrid>()) : nullptr;
}

grid::ListGrid* SqlKysely::lista() const
{
    ui::Control* c = control(QStringLiteral("vsFlexArray1"));
    return c ? c->widgetAs<grid::ListGrid>() : nullptr;
}

jet::Recordset* SqlKysely::tulos() const { return selData_->Recordset(); }

SelausRuudukko& SqlKysely::sidottuTaulukko()
{
    SelausRuudukko& t = *taulukko();
    if (tulos() && t.recordset() != tulos())
        t.bind(tulos());
    return t;
}

// The text box keeps bare line feeds; the query's lines end in CR LF as everywhere in the program.
QString SqlKysely::kyselyteksti() const
{
    QString teksti = control(QStringLiteral("SqlKyselyTietokenttä"))->Text();
    return teksti.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

void SqlKysely::setKyselyteksti(const QString& teksti)
{
    control(QStringLiteral("SqlKyselyTietokenttä"))->setText(teksti);
}

bool SqlKysely::listanäkymä() const
{
    ui::Control* c = control(Taulukkonäkymä, 1);
    return c && c->Value() != 0;
}

void SqlKysely::FormAloita(const QString& parametrit)
{
    Odota();
    ValittuSarake = 0;
    KyselyMääritelty = 0;
    const QString kysely = määritelty(parametrit);
    if (!kysely.isEmpty())
        KyselyMääritelty = -1;
    Load();
    if (FormNäytäOnnistui(*this) == 0) {
        OdotaPois();
        return;
    }
    if (!kysely.isEmpty()) {
        setKyselyteksti(SqlKyselyRiveiksi(kysely));
        SuoritaKysely();
    }
    QCoreApplication::processEvents();
    OdotaPois();
}

void SqlKysely::onLoad()
{
    Form::onLoad();
    IkkunanPaikka(*this, IkkunanPaikkaPalauta, SqlKyselyIkkunapaikka);
    if (KyselyMääritelty == -1)
        return;
    QString pyyntö = Toimintopyyntö(QStringLiteral("SqlKyselyTietokenttä"));
    if (ToimintopyyntöSuorita(pyyntö) == -1)
        setKyselyteksti(ToimintopyyntöArvo(pyyntö, SqlKyselyNimi, QStringLiteral("Oletusarvo")));
    SuoritaKysely();
}

void SqlKysely::onActivate()
{
    LaskinKohde = ui::ControlRef(control(QStringLiteral("SuoritaKysely")));
    Form::onActivate();
}

void SqlKysely::onUnload(int16_t&)
{
    IkkunanPaikka(*this, IkkunanPaikkaTalleta, SqlKyselyIkkunapaikka);
}

void SqlKysely::onClick(ui::Control& kontrolli)
{
    const QString& nimi = kontrolli.Name();
    if (nimi == u"SuoritaKysely")
        SuoritaKysely();
    else if (nimi == u"KyselyLue")
        SqlMääritysLue();
    else if (nimi == u"KyselyTalleta")
        SqlMääritysTallenna();
    else if (nimi == u"Tulosta")
        TaulukkoTulosta(*this, sidottuTaulukko(), QString());
    else if (nimi == u"Sulje")
        FormSulje(*this);
    else if (nimi == Taulukkonäkymä)
        näkymäValitse(kontrolli.Index() == 1);
}

void SqlKysely::onKeyDown(ui::Control& kontrolli, int16_t& näppäin, int16_t& vaihto)
{
    if (kontrolli.Name() == u"SqlKyselyTietokenttä") {
        if (näppäin == KeyUp || näppäin == KeyDown)
            return;  // the box moves between the query's lines
        if (näppäin == KeyF6) {
            näppäin = 0;
            kenttävalinta();
            return;
        }
    }
    if (kontrolli.Name() == u"Selausruutu" && näppäin == KeyE && vaihto == CtrlShiftAlt) {
        näppäin = 0;
        MuokkaustilaValitse();
        return;
    }
    if (kontrolli.Name() == u"Selausruutu" && näppäin == KeyDelete && vaihto == 0 && muokkaustila()
        && !taulukko()->EditActive()) {
        näppäin = 0;
        rivitPoista();
        return;
    }
    Form::onKeyDown(kontrolli, näppäin, vaihto);
}

void SqlKysely::onKeyPress(ui::Control& kontrolli, int16_t& merkki)
{
    if (kontrolli.Name() == u"SqlKyselyTietokenttä") {
        if (merkki == Enter)
            return;  // a new line of the query
        KenttäTyyppi = 0;
        KenttäPituus = KyselynPituus;
    }
    // A cell of the edit mode takes what its column may hold: the write checks it, not the keys.
    if (kontrolli.Name() == u"Selausruutu")
        KenttäTyyppi = KenttäSuodattamaton;
    Form::onKeyPress(kontrolli, merkki);
}

void SqlKysely::kenttävalinta()
{
    QString pyyntö;
    const QList<std::pair<QString, QString>> valinnat{{QStringLiteral("Palautustyyppi"), QStringLiteral("0")},
                                                      {QStringLiteral("Palautataulu"), QStringLiteral("-1")},
                                                      {QStringLiteral("Palautakenttä"), QStringLiteral("-1")},
                                                      {QStringLiteral("Palautakentänarvo"), QStringLiteral("0")}};
    for (const auto& [avain, arvo] : valinnat) {
        QString teksti = arvo;
        ParametriKäsittele(QStringLiteral("KentänValinta"), avain, teksti, pyyntö, QStringLiteral("{Aseta}"));
    }
    IkkunaAvaa(QStringLiteral("TietokantakentänValinta.Aloitus"),
               {control(QStringLiteral("Palautusarvo"))->widget()->objectName(), pyyntö});
}

void SqlKysely::onChange(ui::Control& kontrolli)
{
    if (kontrolli.Name() == u"Palautusarvo")
        valintaKyselyyn(kontrolli.Text().trimmed());
}

// The picked name goes into the query at the cursor; a table picked into an empty query becomes
// a select of all its fields.
void SqlKysely::valintaKyselyyn(const QString& nimi)
{
    if (nimi.isEmpty())
        return;
    ui::Control& kysely = *control(QStringLiteral("SqlKyselyTietokenttä"));
    FokusAseta(&kysely);
    QString lisättävä = nimi;
    if (kysely.Text().trimmed().isEmpty() && Tietokanta && !Tietokanta->storedTableName(nimi).isEmpty())
        lisättävä = QStringLiteral("Select * from ") + nimi;
    QCoreApplication::processEvents();
    if (auto* ruutu = kysely.widgetAs<QPlainTextEdit>())
        ruutu->insertPlainText(lisättävä);
}

// After a column was dragged to a new place the list's data rows are ordered by its columns from
// left to right; the total rows stay where they are.
void SqlKysely::listaJärjestäSarakkeittain()
{
    grid::ListGrid& t = *lista();
    QList<int> sarakkeet;
    for (int näkyvä = 0; näkyvä < t.Cols(); ++näkyvä)
        sarakkeet << t.horizontalHeader()->logicalIndex(näkyvä);
    t.sortByColumns(sarakkeet);
    t.setCurrentCell(1, 0);
}

void SqlKysely::näkymäValitse(bool listana)
{
    control(QStringLiteral("Selausruutu"))->setVisible(!listana);
    control(QStringLiteral("vsFlexArray1"))->setVisible(listana);
    SuoritaKysely();
}

void SqlKysely::tulosrivi(const QString& teksti)
{
    control(QStringLiteral("Infokenttä"))->setCaption(teksti);
}

void SqlKysely::SuoritaKysely()
{
    Odota();
    tulosrivi(QString());
    lista()->bind(nullptr);
    const SqlLause lause = SqlLauseLuokittele(kyselyteksti());
    if (lause.laji == SqlLauseLaji::Toiminto) {
        toimintoSuorita(lause.teksti);
        FokusAseta(control(QStringLiteral("SqlKyselyTietokenttä")));
        OdotaPois();
        return;
    }
    selData_->RecordSource = lause.teksti;
    if (!Tietokanta || !selData_->Refresh()) {
        const jet::ErrorRecord virhe = Tietokanta ? jet::lastError() : jet::ErrorRecord{jet::ObjectClosed, jet::errorText(jet::ObjectClosed)};
        kyselyVirhe(lause.teksti, virhe.description, virhe.number);
        return;
    }
    jet::Recordset& rivit = *selData_->Recordset();
    // The list's totals first: their pass over the rows counts them too.
    if (listanäkymä()) {
        FlexVälisummat(rivit, *lista(), QString(), QString());
        if (EiMuotoiluja == 0) {
            int16_t muistio = 0;
            FlexSarakkeetMuotoile(rivit, *lista(), muistio);
        }
        lista()->settle();
    }
    // The hidden table view is bound only when a command reads its rows: binding costs a pass
    // over the row headers of the whole result.
    if (listanäkymä())
        taulukko()->setRows({});
    else
        taulukko()->bind(&rivit);
    QCoreApplication::processEvents();
    tulosrivi(SqlTulosrivi(SqlRivimäärä(rivit), rivit.fieldCount()));
    if (!listanäkymä())
        AsetaSarakkeidenFormaatti();
    FokusAseta(control(QStringLiteral("SqlKyselyTietokenttä")));
    OdotaPois();
}

void SqlKysely::kyselyVirhe(const QString& kysely, const QString& virhe, int numero)
{
    tulosrivi(SqlVirheteksti(virhe));
    HuomautusNäytä(this, QStringLiteral("Virhe=") + virhe);
    OdotaPois();
    HuomautusNäytä(this, QStringLiteral("Virhe %1: ").arg(numero) + virhe);
    const QString diagnoosi = Tietokanta ? SqlKyselyDiagnoosi(*Tietokanta, kysely, TaulunNimi(1)) : QString();
    if (!diagnoosi.isEmpty())
        tulosrivi(diagnoosi);
}

// An action statement changes the books: it is shown and asked first, and runs only after the
// safety archive of the database was made.
void SqlKysely::toimintoSuorita(const QString& lause)
{
    OdotaPois();
    if (KysymysKylläEi(QStringLiteral("Suoritetaanko tietokantaan muutoskysely?\r\n\r\n") + lause
                           + QStringLiteral("\r\n\r\nTietokannasta tehdään ensin automaattinen varmuuskopio."),
                       0)
        != -1)
        return;
    if (KopioiAutoVarmistukseen(Tietokantatiedosto,
                                u'_' + KellonaikaNimeen() + QStringLiteral("_Ennen_sql-muutoskyselyä_Zelvo.Zip"), 0)
        == 2) {
        ViestiStop(QStringLiteral("Varmuuskopiota ei voitu tehdä, joten muutoskyselyä ei suoritettu. Tiedot ovat ennallaan."));
        return;
    }
    const QString virhe = Tietokanta ? SqlToimintoSuorita(*Tietokanta, lause) : jet::errorText(jet::ObjectClosed);
    if (!virhe.isEmpty()) {
        tulosrivi(SqlVirheteksti(virhe));
        HuomautusNäytä(this, QStringLiteral("Virhe=") + virhe);
        return;
    }
    VIESTI(QStringLiteral("Tehtiin SQL-kyselyyn Execute: ") + lause);
}

void SqlKysely::AsetaSarakkeidenFormaatti()
{
    if (EiMuotoiluja == -1)
        return;
    jet::Recordset* rivit = tulos();
    SelausRuudukko& t = *taulukko();
    if (!rivit)
        return;
    for (int k = 0; k < rivit->fieldCount() && k < t.model()->columnCount(); ++k) {
        const jet::FieldDef& kenttä = rivit->field(k).def;
        const int koodi = int(kenttä.type);
        if (kenttä.type == jet::DataType::LongBinary)
            continue;
        if (kenttä.type == jet::DataType::Currency) {
            const QString nimi = t.columnCaption(k).toLower();
            t.sarakemuotoAseta(k, nimi.contains(QStringLiteral("euro"))       ? RahaMuoto + QStringLiteral(" euro")
                                 : nimi.contains(QStringLiteral("valuutta")) ? RahaMuoto
                                                                             : QStringLiteral("Currency"));
        } else if (kenttä.type == jet::DataType::Text) {
            const int koko = kenttä.size == 0 ? jet::MaxTextSize : kenttä.size;
            if (koko > 10)
                t.leveysAseta(0, k, (koko > 25 ? 25 : roundedTo<int>(koko * 0.8).value_or(0)) * 130);
        }
        if (koodi < 9)
            t.oikealleAseta(k);
    }
    if (ValittuSarake > t.model()->columnCount())
        ValittuSarake = 0;
}

SqlKysely& SqlKysely::TeeUusiSqlNäkymäruutu()
{
    Odota();
    auto& uusi = ui::forms().create<SqlKysely>();
    QString parametrit;
    QString kysely = kyselyteksti();
    ParametriKäsittele(SqlKyselyNimi, QStringLiteral("Määritelty"), kysely, parametrit, QStringLiteral("{Aseta}"));
    uusi.FormAloita(parametrit);
    uusi.setTop(Top() + 500);
    uusi.setLeft(Left() + 500);
    QCoreApplication::processEvents();
    OdotaPois();
    return uusi;
}

}  // namespace zelvo
