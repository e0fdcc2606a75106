// The generic browse window: opening and re-activation, the query, the sort and filter lists,
// the linked value, Ok and closing.

#include "browse/SelausForm2.h"

#include "browse/selauskysely.h"
#include "browse/selausruudukko.h"
#include "core/huomautus.h"
#include "core/ikkunapaikat.h"
#include "core/luvut_perusmuoto.h"
#include "core/odota.h"
#include "core/parametriteksti.h"
#include "core/valitysmuuttujat.h"
#include "core/viestit.h"
#include "database/tietokanta.h"
#include "forms/ikkunat.h"
#include "forms/kytketytkentat.h"
#include "forms/ruutunappain.h"
#include "forms/selausnappaimet_pyynto.h"
#include "forms/suodatin.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"
#include "platform/ui/Control.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/UiServices.h"

namespace zelvo {

namespace {

// Compared for equality with the shift state, so a state of any other value than exactly 1 counts
// as no Shift and replaces the sort or filter instead of extending it.
constexpr int16_t VaihtoShift = 1;

const QString Selruutu = QStringLiteral("Selruutu");

// Reads one key of the Selruutu section. The parser is handed a copy of the text, so the caller's
// definition stays as it was whatever the parser does with its argument.
QString avain(const QString& parametrit, const QString& nimi)
{
    QString arvo;
    QString varasto = parametrit;
    ParametriKäsittele(Selruutu, nimi, arvo, varasto, QStringLiteral("{Arvo}"));
    return arvo;
}

// The range is tested before the cast because converting a double outside the range of int16_t is
// undefined in C++. A value of 40000 gives 0, and 12.7 is cut to 12.
int16_t lukuna(const QString& teksti)
{
    const double luku = LukuAlusta(teksti);
    return luku >= -32768 && luku <= 32767 ? int16_t(luku) : 0;
}

// Wraps a name list so that a whole name can be found with commas on both sides: "A,B" becomes
// ",A,B,". An empty list stays empty rather than becoming two commas.
QString pilkkujenVäliin(const QString& nimet)
{
    return nimet.isEmpty() ? QString() : QLatin1Char(',') + nimet + QLatin1Char(',');
}

// A value typed into the linked field as the value of a field of the rows; nullopt when a number
// field is given no number.
std::optional<QVariant> haettavaArvo(const jet::RecordsetField& kenttä, const QString& teksti)
{
    // The type of the QVariant returned here decides how osuu compares: a string for text fields,
    // a double for the rest.
    if (jet::isTextType(kenttä.def.type))
        return QVariant(teksti);
    bool luku = false;
    const double arvo = QString(teksti).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&luku);
    if (!luku)
        return std::nullopt;
    return QVariant(arvo);
}

bool osuu(const QVariant& arvo, const QVariant& haettava)
{
    // A null cell matches nothing. Without this test a null would convert to 0 or to an empty
    // string and be found by a search for those values.
    if (arvo.isNull() || !arvo.isValid())
        return false;
    // Text must match as a whole, ignoring case; numbers must be exactly equal.
    if (haettava.typeId() == QMetaType::QString)
        return arvo.toString().compare(haettava.toString(), Qt::CaseInsensitive) == 0;
    return arvo.toDouble() == haettava.toDouble();
}

// Every browse window made, so that a closed one is used again before a new one is made.
std::vector<SelausForm2*>& ikkunat()
{
    // Holds plain pointers that own nothing. The constructor adds the window and the destructor
    // removes it, so no pointer in the list outlives its window.
    static std::vector<SelausForm2*> kaikki;
    return kaikki;
}

}  // namespace

SelausForm2::SelausForm2() : Form(SelausForm2Nimi)
{
    ikkunat().push_back(this);
}

SelausForm2::~SelausForm2()
{
    std::erase(ikkunat(), this);
}

// Opens a browse in a window that is not loaded, or in a new one when all are in use. The search
// does not stop at the first hit, so the last closed window in the list is taken. The definition
// goes into SelausParametrit before Load, because lataa reads it from there while loading.
void SelausForm2Avaa(const QString& määritys)
{
    SelausParametrit = määritys;
    SelausForm2* ikkuna = nullptr;
    for (SelausForm2* vanha : ikkunat())
        if (!vanha->isLoaded())
            ikkuna = vanha;
    if (!ikkuna)
        ikkuna = &ui::forms().create<SelausForm2>();
    ikkuna->Load();
    FormNäytä(*ikkuna);
}

// Gives nullptr when the Selausruutu control does not exist. Apart from onUnload, the callers in
// this class use the result without testing it, so they need build to have run. The cast relies on
// build having put a SelausRuudukko in that control.
SelausRuudukko* SelausForm2::ruudukko() const
{
    ui::Control* c = control(QStringLiteral("Selausruutu"));
    return c ? static_cast<SelausRuudukko*>(c->widgetAs<grid::DataGrid>()) : nullptr;
}

// Creates the controls under the names by which the other methods look them up with control(); a
// name changed here must change there too.
void SelausForm2::build()
{
    setCaption(QStringLiteral("Selausform2"));
    window()->resize(640, 480);
    const QStringList otsikot{QStringLiteral("Lajittelukenttä:"), QStringLiteral("Filtteri:"), QStringLiteral("Selausmääritys")};
    for (int i = 0; i < otsikot.size(); ++i)
        addControl(ui::ControlKind::Label, QStringLiteral("Label"), i).setCaption(otsikot[i]);
    control(QStringLiteral("Label"), 0)->Move(100, 100, 1500, 255);
    control(QStringLiteral("Label"), 1)->Move(3300, 100, 900, 255);
    control(QStringLiteral("Label"), 2)->Move(6200, 100, 1500, 255);
    addControl(ui::ControlKind::ComboBox, QStringLiteral("LajitteluCombo")).Move(100, 360, 3000, 315);
    addControl(ui::ControlKind::ComboBox, QStringLiteral("FiltteriCombo")).Move(3300, 360, 2700, 315);
    addControl(ui::ControlKind::ComboBox, QStringLiteral("SelausmääritysCombo")).Move(6200, 360, 3200, 315);
    addControl(ui::ControlKind::Label, QStringLiteral("LajittelukentätLabel")).Move(100, 720, 3000, 255);
    addControl(ui::ControlKind::Label, QStringLiteral("Filtteriarvot")).Move(3300, 720, 6100, 255);
    auto* taulukko = new SelausRuudukko;
    // A browse can show a table of any size: the grid holds only the rows it shows.
    taulukko->setRowWindow(true);
    addWidgetControl(taulukko, QStringLiteral("Selausruutu")).Move(100, 1050, 9300, 4500);
    // The signal comes for column moves as well; ruudukonRiviVaihtui sorts these out by comparing
    // the row number.
    QObject::connect(taulukko, &grid::DataGrid::rowColChange, [this](int, int) { ruudukonRiviVaihtui(); });
    taulukko->soluTyyliAseta([this](int rivi, int sarake, grid::CellStyle& tyyli) { soluTyyliHae(rivi, sarake, tyyli); });
    // This hidden text box is what lataa registers as the linked field for the first return field.
    // linkitettyArvoEtsi reads the value to look for from it.
    ui::Control& palautus = addControl(ui::ControlKind::TextBox, QStringLiteral("AutoPalautustieto"));
    palautus.Move(100, 5700, 1200, 315);
    palautus.setVisible(false);
    addControl(ui::ControlKind::Label, QStringLiteral("Huomautusteksti")).Move(100, 6200, 6000, 255);
    addControl(ui::ControlKind::PictureBox, QStringLiteral("Tulosta")).Move(6300, 5700, 400, 400);
    addControl(ui::ControlKind::CommandButton, QStringLiteral("Ok")).setCaption(QStringLiteral("&Ok"));
    control(QStringLiteral("Ok"))->Move(6900, 5700, 1200, 375);
    addControl(ui::ControlKind::CommandButton, QStringLiteral("Sulje")).setCaption(QStringLiteral("&Sulje"));
    control(QStringLiteral("Sulje"))->Move(8200, 5700, 1200, 375);
}

// Takes the settings out of the definition text. A number that does not fit in 16 bits is read as
// 0, and for WinParamNro 0 makes lataa ask for the number elsewhere.
void SelausForm2::asetuksetLue(const QString& parametrit)
{
    Kentät = avain(parametrit, QStringLiteral("Kentät"));
    Lajittelu = avain(parametrit, QStringLiteral("Lajittelu"));
    Filtteri = avain(parametrit, QStringLiteral("Filtteri"));
    Taulut = avain(parametrit, QStringLiteral("Taulut"));
    Relaatio = avain(parametrit, QStringLiteral("Relaatio"));
    Paluukentät = avain(parametrit, QStringLiteral("Paluukentät"));
    Yksilöintinimi = avain(parametrit, QStringLiteral("Yksilöintinimi"));
    LukittavatSarakkeet = pilkkujenVäliin(avain(parametrit, QStringLiteral("LukittavatSarakkeet")));
    WinParamNro = lukuna(avain(parametrit, QStringLiteral("WinParamNro")));
    FetchToimintonro = lukuna(avain(parametrit, QStringLiteral("FetchToimintonro")));
    DatabaseName = avain(parametrit, QStringLiteral("DatabaseName"));
}

void SelausForm2::onLoad()
{
    Form::onLoad();
    lataa();
    // Called here rather than at the end of lataa, so that the wait state also ends when lataa
    // returns early for lack of a database.
    OdotaPois();
}

// Sets the window up from SelausParametrit: settings, window place, lists, linked field, database
// and first query, in that order.
void SelausForm2::lataa()
{
    Avausparametrit = SelausParametrit;
    asetuksetLue(Avausparametrit);
    const QString otsikko = avain(Avausparametrit, QStringLiteral("Otsikko"));
    Tag = Yksilöintinimi;
    setCaption(otsikko.isEmpty() ? Yksilöintinimi : otsikko);
    // A closed window object is used again for another browse, so what the previous one left in
    // these members has to be reset by hand.
    PoistetutSarakkeet.clear();
    ValitutSarakkeet.clear();
    EiMuotoiluja = 0;
    HiirenSarake = 0;
    ViimeisinRivi = 0;
    ViimeisinPalautusarvo.clear();
    // With no number in the definition, the number is asked for by the browse's identifying name.
    // This has to come before IkkunanPaikka, which restores the place by that number; if the
    // request returns 0, the number stays 0.
    if (WinParamNro == 0) {
        QString pyyntö = Toimintopyyntö(QStringLiteral("KysyArvo"));
        ToimintopyyntöAseta(pyyntö, QStringLiteral("KysyArvo"), QStringLiteral("Muuttuja"), Yksilöintinimi);
        if (ToimintopyyntöSuorita(pyyntö) != 0)
            WinParamNro = lukuna(ToimintopyyntöArvo(pyyntö, QStringLiteral("KysyArvo"), QStringLiteral("Arvo")));
    }
    IkkunanPaikka(*this, IkkunanPaikkaPalauta, WinParamNro);
    määrityslistaTäytä();
    if (!Paluukentät.isEmpty()) {
        // Only the first return field is linked for searching. From "Asiakas.Nro,Asiakas.Nimi" the
        // first part is "Asiakas.Nro", which is registered as table "Asiakas" and field "Nro".
        const QString ensimmäinen = Paluukentät.section(QLatin1Char(','), 0, 0);
        KytketytKentätRekisteröi(this, 0, ensimmäinen.section(QLatin1Char('.'), 0, 0),
                                 ensimmäinen.section(QLatin1Char('.'), 1), control(QStringLiteral("AutoPalautustieto")));
    }
    // kanta_ is a plain pointer to the database in use, either the shared one or the one omaKanta_
    // owns. When DatabaseName is given and opening it fails, kanta_ becomes null rather than
    // falling back to the shared database.
    omaKanta_.reset();
    kanta_ = Tietokanta.get();
    if (!DatabaseName.isEmpty()) {
        omaKanta_ = jet::Database::open(DatabaseName);
        kanta_ = omaKanta_.get();
    }
    if (!kanta_) {
        MoottorinVirheAseta();
        ErrorShow(QStringLiteral("Selausruudussa, virhekohta=0"));
        return;
    }
    // State 1 runs the query without the linked-value search, row count and formatting that follow
    // it in state 0.
    SqlKäsittele(1);
    TeePerusmääritykset(0);
}

// Brings an open window to the front and queries again only if the definition text has changed.
// Just the sort, filter, fields and return fields are read anew; tables, relation, database and
// identifying name keep the values from loading.
void SelausForm2::AktivoiUusillaMäärityksillä(QString& määritys)
{
    OdotaPois();
    FormNäytä(*this);
    if (määritys == Avausparametrit)
        return;
    Avausparametrit = määritys;
    Lajittelu = avain(määritys, QStringLiteral("Lajittelu"));
    Filtteri = avain(määritys, QStringLiteral("Filtteri"));
    Kentät = avain(määritys, QStringLiteral("Kentät"));
    Paluukentät = avain(määritys, QStringLiteral("Paluukentät"));
    SqlKäsittele(0);
}

// Builds the query from the current settings, runs it and binds the rows to the grid. In any state
// but 1 it also looks up the linked value, shows the row count and formats the columns, or handles
// an empty result. Does nothing without a database.
void SelausForm2::SqlKäsittele(int16_t tila)
{
    if (!kanta_)
        return;
    Odota();
    int16_t askel = 10;
    QString lajittelunTaulu;
    // The sort field's table is looked up in the previous result, so this must happen before
    // kyselyAja replaces tulos_. On the first query there is no result and the name stays empty.
    if (tulos_ && !Lajittelu.isEmpty()) {
        const int kenttä = tulos_->fieldIndex(Lajittelu);
        if (kenttä >= 0)
            lajittelunTaulu = tulos_->field(kenttä).sourceTable;
    }
    const SelausKyselyteksti kysely =
        SelausKyselyMuodosta({Kentät, Taulut, Relaatio, Lajittelu, Filtteri}, lajittelunTaulu);
    askel = 20;
    control(QStringLiteral("Filtteriarvot"))->setCaption(FiltteriNäytölle(Filtteri));
    kyselyteksti_ = kysely.kysely;
    askel = 41;
    // Read before the new rows are bound; the test after the query needs the row the grid was on
    // before it.
    const int rivi = ruudukko()->row();
    askel = 42;
    if (!kyselyAja(kyselyteksti_, askel)) {
        kyselyVirhe(askel);
        OdotaPois();
        return;
    }
    const bool rivejä = tulos_->hasCurrentRecord();
    if (tila != 1) {
        if (rivejä) {
            // Clearing the remembered value makes linkitettyArvoEtsi search the new rows even if
            // the linked text is unchanged. Empty linked text equals the cleared value, so then no
            // search is made.
            ViimeisinPalautusarvo.clear();
            linkitettyArvoEtsi();
            HuomautusNäytä(this, QStringLiteral("Taulussa ") + QString::number(tulos_->fullRecordCount())
                                     + QStringLiteral(" kpl rivejä"));
            AsetaSarakkeidenFormaatti();
            if (rivi <= 0)
                SelausPäivitäTaulunArvo(0);
        } else if (!kysely.ehto.isEmpty()) {
            VIESTI(QStringLiteral("Ei löytynyt yhtään ehtoa täyttävää.\r\nEhto: ") + kysely.ehto);
            // Must come before Filtteri is cleared: filtteriValittu compares the new filter with
            // the old one, and with the old one already gone it would see no change and skip the
            // new query.
            suodatinPois();
            Filtteri.clear();
        } else {
            control(QStringLiteral("Filtteriarvot"))->setCaption(QString());
        }
    }
    OdotaPois();
}

// Runs the query and swaps the result in. If opening fails, false is returned and the old
// recordset stays in place, still bound to the grid.
bool SelausForm2::kyselyAja(const QString& kysely, int16_t& askel)
{
    std::unique_ptr<jet::Recordset> uusi = kanta_->openRecordset(kysely, jet::RecordsetType::Dynaset);
    if (!uusi)
        return false;
    askel = 43;
    uusi->moveFirst();
    ruudukko()->muodotTyhjennä();
    // The grid is moved to the new recordset while tulos_ still holds the old one. The assignment
    // to tulos_ below destroys the old recordset, so nothing may show its rows by then. The bound
    // pointer stays valid, as the move changes only the owner.
    ruudukko()->bind(uusi.get());
    ruudukko()->jaotKiinnitä();
    tulos_ = std::move(uusi);
    return true;
}

void SelausForm2::kyselyVirhe(int16_t askel)
{
    MoottorinVirheAseta();
    QString kohta = QStringLiteral("Virhe kyselyssä, virhekohta= ") + QString::number(askel);
    // The query text is added for the steps that open the query or take its rows into use.
    if (askel == 42 || askel == 43)
        kohta += QStringLiteral("\r\nSql-kysely=\r\n") + kyselyteksti_;
    ErrorShow(kohta);
    // As with an empty result, the list is reset while Filtteri still holds the failed filter, so
    // that the change is noticed and the query is run without it.
    suodatinPois();
    Filtteri.clear();
    control(QStringLiteral("Filtteriarvot"))->setCaption(QString());
}

// The filter list back on "Ei": its handling drops the filter and, when there was one, queries again.
void SelausForm2::suodatinPois()
{
    ui::Control* lista = control(QStringLiteral("FiltteriCombo"));
    if (lista->ListCount() == 0)
        return;
    // When the first entry is already chosen, the handler is called directly, so that it runs
    // although the choice does not change.
    if (lista->ListIndex() == 0)
        filtteriValittu();
    else
        lista->setListIndex(0);
}

// Moves the recordset and the grid to the first row whose first return field equals the text of
// the linked field. Does nothing while an automatic update is running or when the text was already
// handled.
void SelausForm2::linkitettyArvoEtsi()
{
    if (AutomaattiPäivitysKäynnissä != 0)
        return;
    const QString teksti = control(QStringLiteral("AutoPalautustieto"))->Text().trimmed();
    if (teksti == ViimeisinPalautusarvo)
        return;
    // Stored before the search, so that a value that is not found or not a number is not tried
    // again until the text changes or a new query clears it.
    ViimeisinPalautusarvo = teksti;
    if (Paluukentät.isEmpty() || !tulos_)
        return;
    const QString kenttä = Paluukentät.section(QLatin1Char(','), 0, 0).section(QLatin1Char('.'), 1);
    const int sarake = tulos_->fieldIndex(kenttä);
    if (sarake < 0)
        return;
    const std::optional<QVariant> haettava = haettavaArvo(tulos_->field(sarake), teksti);
    if (!haettava) {
        ErrorShow(QStringLiteral("Virhe tiedon palautuksessa pääohjelmaan"));
        return;
    }
    // The search moves the recordset itself, so the old place is kept to return to when nothing
    // matches.
    const std::optional<qint64> paikka = tulos_->bookmark();
    bool löytyi = false;
    // Goes through the rows from the first one and stops at the first match; with duplicates the
    // earliest row wins, and a missing value costs a pass over the whole result.
    for (bool on = tulos_->moveFirst(); on && !tulos_->eof(); on = tulos_->moveNext()) {
        if (osuu(tulos_->value(sarake).value_or(QVariant()), *haettava)) {
            löytyi = true;
            break;
        }
    }
    if (!löytyi && paikka)
        tulos_->setBookmark(*paikka);
    ruudukko()->followRecordset();
    AsetaSarakkeidenFormaatti();
}

// Applies the choice in the sort list. Filling the lists also changes their choice, so nothing is
// done meanwhile, nor before the window is visible.
void SelausForm2::lajitteluValittu()
{
    if (!Visible() || ListojenTäyttöKäynnissä != 0)
        return;
    const int16_t vaihto = ViimeisinVaihtotila;
    const QString vanha = Lajittelu;
    ui::Control* lista = control(QStringLiteral("LajitteluCombo"));
    const int valinta = lista->ListIndex();
    if (valinta <= 0) {
        Lajittelu.clear();
    } else {
        Lajittelu = lista->List(valinta);
        const int kenttä = tulos_ ? tulos_->fieldIndex(Lajittelu) : -1;
        if (kenttä >= 0) {
            // The list holds the names of the result's columns, but the sort needs the name of the
            // source field. A column without one, such as a calculated one, cannot be sorted by.
            Lajittelu = tulos_->field(kenttä).sourceField;
            if (Lajittelu.isEmpty()) {
                VIESTI(QStringLiteral("Valitun sarakkeen mukaan ei voida lajitella"));
                lista->setListIndex(0);
                return;
            }
        }
    }
    // Choosing no sort ends here too: the setting is emptied, but no query is run at this point.
    if (Lajittelu == vanha || Lajittelu.isEmpty())
        return;
    // With Shift the new field becomes a further sort key: "Nimi" followed by "Nro" gives
    // "Nimi,Nro". The label shows the sort only when it has several fields, as the list shows just
    // one.
    if (vaihto == VaihtoShift && !vanha.isEmpty())
        Lajittelu = vanha + QLatin1Char(',') + Lajittelu;
    control(QStringLiteral("LajittelukentätLabel"))->setCaption(Lajittelu.contains(QLatin1Char(',')) ? Lajittelu : QString());
    SqlKäsittele(0);
}

void SelausForm2::filtteriValittu()
{
    if (ListojenTäyttöKäynnissä != 0)
        return;
    // The shift state is taken before the filter dialog opens, since keys pressed in the dialog
    // could change it.
    const int16_t vaihto = ViimeisinVaihtotila;
    ui::Control* lista = control(QStringLiteral("FiltteriCombo"));
    QString kenttä = lista->List(lista->ListIndex());
    if (ruudukko()->jakoja() > 1 && tulos_) {
        const int sarake = tulos_->fieldIndex(kenttä);
        if (sarake >= 0)
            HiirenSarake = int16_t(sarake);
    }
    // A field on the left side of a join needs its table name, as the same name can occur in both
    // tables. With the relation "Asiakas.Ryhmä=Ryhmä.Ryhmä" the field "Ryhmä" is found as
    // ".Ryhmä=" and becomes "Asiakas.Ryhmä".
    if (Relaatio.contains(QLatin1Char('.') + kenttä + QLatin1Char('=')))
        kenttä = Relaatio.section(QLatin1Char('.'), 0, 0) + QLatin1Char('.') + kenttä;
    const QString vanha = Filtteri;
    QString uusi = Filtteri;
    if (ui::forms().instance<FiltteriForm>().FiltteriKysy(*this, kenttä, uusi) == 0 || uusi == vanha) {
        OdotaPois();
        return;
    }
    // A filter removed with Shift held is removed, not joined as an empty condition.
    Filtteri = vaihto == VaihtoShift && !vanha.isEmpty() && !uusi.isEmpty() ? vanha + QStringLiteral(" and ") + uusi : uusi;
    SqlKäsittele(0);
    ui::uiServices().processEvents();
    OdotaPois();
}

void SelausForm2::okValittu()
{
    // State 1 sends the Ok mark along with the values, unlike the plain updates sent on row
    // changes. The values go out before the window is hidden.
    SelausPäivitäTaulunArvo(1);
    FormPiilota(*this);
}

void SelausForm2::ruudukonRiviVaihtui()
{
    const int rivi = ruudukko()->row();
    // A move within the same row changes no values, so the linked fields are updated only when the
    // row number differs from the last one.
    if (rivi != ViimeisinRivi) {
        ViimeisinRivi = int16_t(rivi);
        SelausPäivitäTaulunArvo(0);
    }
    OdotaPois();
}

void SelausForm2::onQueryUnload(int16_t&, ui::UnloadMode)
{
    // Stored under the same number that lataa uses to restore the place.
    IkkunanPaikka(*this, IkkunanPaikkaTalleta, WinParamNro);
}

void SelausForm2::onUnload(int16_t&)
{
    if (SelausRuudukko* taulukko = ruudukko()) {
        // No split may keep showing rows of the recordset that goes.
        taulukko->bind(nullptr);
        taulukko->jaotKiinnitä();
    }
    // The order matters: the grid has let go of the recordset above, and the recordset goes before
    // the database it may have been opened from. The null kanta_ makes a later SqlKäsittele return
    // at once.
    tulos_.reset();
    omaKanta_.reset();
    kanta_ = nullptr;
}

QString SelausForm2::sarakkeenKenttä(int sarake) const
{
    if (!tulos_ || sarake < 0 || sarake >= tulos_->fieldCount())
        return QString();
    return tulos_->field(sarake).def.name;
}

// The type code as a plain number, with -1 for a column that does not exist, so that callers can
// compare without testing the column first.
int SelausForm2::kentänTyyppi(int sarake) const
{
    if (!tulos_ || sarake < 0 || sarake >= tulos_->fieldCount())
        return -1;
    return int(tulos_->field(sarake).def.type);
}

// Finds the field by name without regard to case. No result and no such field both give nullopt,
// which compares unequal to every type code.
std::optional<int16_t> SelausForm2::kentänTyyppiNimellä(const QString& nimi) const
{
    if (!tulos_)
        return std::nullopt;
    for (int i = 0; i < tulos_->fieldCount(); ++i)
        if (tulos_->field(i).def.name.compare(nimi, Qt::CaseInsensitive) == 0)
            return int16_t(tulos_->field(i).def.type);
    return std::nullopt;
}

}  // namespace zelvo
