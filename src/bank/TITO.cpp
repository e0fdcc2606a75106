/*
 * Runs the window that reads a bank statement file (TITO), shows its rows for posting, prints the
 * statements and saves them as vouchers. A file name that exists enables reading;
 * KäsitteleTitoTiedosto fills luku_, luettuNäytä shows its sums, and TitoTiliöinnitFlexRuutuun
 * computes ruudukko_ from luku_ and draws it. Saving is refused until the statements have been
 * printed. TallennusEstetty keeps printing and saving disabled, tiliöintejäSyötetty_ makes the
 * window ask before entered postings are lost, and SuljeTallentamatta lets it close without
 * questions or stored settings.
 */
#include "bank/TITO.h"

#include "session/moottorikoukut.h"
#include "session/sovellustoiminto.h"
#include "session/sovellustoiminto_taulut.h"
#include "session/tilihaut.h"
#include "bank/titoikkuna_yhteiset.h"
#include "bank/titotulostus.h"
#include "core/huomautus.h"
#include "core/ikkunapaikat.h"
#include "core/luvut.h"
#include "core/odotusruutu.h"
#include "core/parametriteksti.h"
#include "core/polut.h"
#include "core/tiedostot.h"
#include "core/vakiotaulut.h"
#include "core/valitysmuuttujat.h"
#include "core/viestit.h"
#include "database/taulut.h"
#include "database/taulut_kentat.h"
#include "database/taulut_tietueet.h"
#include "forms/ikkunaavaajat.h"
#include "forms/selausnappaimet.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/Colours.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/Twips.h"
#include "platform/ui/UiServices.h"

#include <QApplication>
#include <QFile>
#include <QLabel>

namespace zelvo {

namespace {

const QString Tiedosto = QStringLiteral("TitoTiedosto");
const QString LueTiedosto = QStringLiteral("TitoLueTiedosto");
const QString Tulosta = QStringLiteral("TulostaTito");
const QString Tallenna = QStringLiteral("Ok");
const QString Tulostusmuoto = QStringLiteral("TitoTulostusmuoto");
const QString Nollatiliotteet = QStringLiteral("CheckBoxValinta");
const QString MenoTulo = QStringLiteral("NäytäMenoTulo");
const QString Tiliöintivalinta = QStringLiteral("NäytäTiliöintivalintaCheck");
const QString Saldo = QStringLiteral("SaldoLabel");
const QString Summa = QStringLiteral("Summalabel");
const QString Tositelabel = QStringLiteral("Tositelabel");
const QString Korjauksia = QStringLiteral("KorjauksiaLabel");
const QString KatsoHuomautukset = QStringLiteral("KatsoHuomautuksetLabel");
const QString PankkitilinLabel = QStringLiteral("PankkitilinTilinumeroLabel");
const QString KpTilinro = QStringLiteral("PankkitilinKpTilinro");
const QString Tositelaji = QStringLiteral("TositelajiTextBox");
const QString Selaus = QStringLiteral("Selauslabel");
const QString Ruudukko = QStringLiteral("flex");
const QString Muistio = QStringLiteral("Parametrimemo");
const QString PankkitilinLabelTeksti = QStringLiteral("Pankkitilin kirjanpidon tilinumero:");
constexpr int16_t F6 = 117;
// Key codes as onKeyDown receives them, counted from 112 for F1: 112 + 5 is F6 and 112 + 7 is F8.
constexpr int16_t F8 = 119;
constexpr int TiedostonimenPituus = 100;

const TitoEdistyminen edistyminen = [](int prosentti) { OdotaRuutuNäytä(prosentti); };

QString muistioLue()
{
    return KenttäLue(ParametritNro, Muistio).toString();
}

}  // namespace

TITO::TITO() : Form(TitoIkkunanNimi)
{
    WinParamNro = TitoIkkunapaikka;
}

grid::FlexGrid& TITO::flex() const
{
    // The result is dereferenced without a test, so this may be called only after build() has
    // added the grid.
    return *c(Ruudukko).widgetAs<grid::FlexGrid>();
}

void TITO::build()
{
    window()->resize(ui::twipsToPixels(11685), ui::twipsToPixels(10335));
    // Adds one control, with its place and size in twips. An empty text leaves the caption unset,
    // and the returned reference lets the caller set further properties in the same statement.
    auto lisää = [this](ui::ControlKind laji, const QString& nimi, int indeksi, const QString& teksti, int32_t vasen,
                        int32_t ylä, int32_t leveys, int32_t korkeus) -> ui::Control& {
        ui::Control& k = addControl(laji, nimi, indeksi);
        if (!teksti.isEmpty())
            k.setCaption(teksti);
        k.Move(vasen, ylä, leveys, korkeus);
        return k;
    };
    using K = ui::ControlKind;
    // Marks a control that stands alone. Controls given a number instead share one name and are
    // reached as c(name, number).
    const int E = ui::NoIndex;
    lisää(K::Label, QStringLiteral("Label1"), E, QStringLiteral("Tiliote tiedoston (TITO) nimi:"), 120, 240, 2535, 255);
    lisää(K::TextBox, Tiedosto, E, {}, 2760, 120, 5175, 405);
    lisää(K::Label, Selaus, 2, QStringLiteral("S"), 7920, 240, 195, 255).setFontBold(true);
    lisää(K::CommandButton, LueTiedosto, E, QStringLiteral("&Lue TITO-tiedosto"), 8880, 120, 2655, 495);
    lisää(K::CommandButton, Tulosta, E, QStringLiteral("T&ulosta tiliotteet"), 120, 720, 2295, 375);
    lisää(K::Label, Tositelabel, E, {}, 8160, 720, 3375, 615);
    lisää(K::OptionButton, Tulostusmuoto, 0, QStringLiteral("Tulosta Nordean muodossa"), 2640, 840, 3015, 195);
    lisää(K::OptionButton, Tulostusmuoto, 1, QStringLiteral("Tulosta Zelvo-muodossa"), 2640, 1080, 2895, 255);
    lisää(K::CheckBox, Nollatiliotteet, 0, QStringLiteral("Tulosta myös nollatiliotteet"), 120, 1080, 2535, 255);
    ui::Control& katso =
        lisää(K::Label, KatsoHuomautukset, E, QStringLiteral("KATSO HUOMAUTUKSET!"), 5640, 1080, 2295, 195);
    katso.setForeColor(ui::QBColor(12));
    katso.setFontBold(true);
    katso.setVisible(false);
    const QStringList saldot{QStringLiteral("Alkusaldo:"), QStringLiteral("Panot:"), QStringLiteral("Otot:"),
                             QStringLiteral("Loppusaldo:")};
    const int32_t saldonVasen[] = {8640, 8760, 8760, 8640};
    const int32_t saldonLeveys[] = {1335, 1695, 1575, 1335};
    // Four rows 240 twips apart, at 1440, 1680, 1920 and 2160: opening balance, deposits,
    // withdrawals, closing balance. luettuNäytä fills the amounts by the same index, so the order
    // must stay the same in both places. The amounts are hidden until a file has been read.
    for (int i = 0; i < 4; ++i) {
        const int32_t ylä = 1440 + 240 * i;
        ui::Control& nimi = lisää(K::Label, Saldo, i, saldot[i], saldonVasen[i], ylä, saldonLeveys[i], 255);
        ui::Control& summa = lisää(K::Label, Summa, i, QStringLiteral("0,00"), 9960, ylä, 1575, 255);
        summa.widgetAs<QLabel>()->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        summa.setVisible(false);
        const bool lihava = i == 0 || i == 3;
        nimi.setFontBold(lihava);
        summa.setFontBold(lihava);
    }
    lisää(K::Label, Korjauksia, E, {}, 4440, 1560, 3975, 735);
    lisää(K::CheckBox, MenoTulo, 0, QStringLiteral("Näytä &otot"), 120, 1680, 1575, 255).setValue(1);
    lisää(K::CheckBox, MenoTulo, 1, QStringLiteral("Näytä &panot"), 120, 2040, 1575, 255).setValue(1);
    lisää(K::CheckBox, Tiliöintivalinta, 0, QStringLiteral("Näytä tiliöi&mättömät"), 2040, 1680, 2175, 255).setValue(1);
    lisää(K::CheckBox, Tiliöintivalinta, 1, QStringLiteral("Näytä tiliöi&dyt"), 2040, 2040, 2175, 255).setValue(1);
    auto* ruudukko = new grid::FlexGrid();
    ui::Control& flex = addWidgetControl(ruudukko, Ruudukko);
    flex.Tag = QStringLiteral("/EIFONTMUUTOS");
    flex.Move(120, 2400, 11415, 3495);
    lisää(K::CommandButton, Tallenna, E, QStringLiteral("&Tallenna TITO-tositteet päiväkirjaan"), 120, 6000, 3255, 495);
    lisää(K::Label, PankkitilinLabel, E, PankkitilinLabelTeksti, 3600, 6000, 3735, 375)
        .widgetAs<QLabel>()
        ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lisää(K::TextBox, KpTilinro, E, {}, 7560, 6000, 975, 315);
    lisää(K::Label, QStringLiteral("Label2"), E, QStringLiteral("Tositelaji:"), 5400, 6480, 1935, 375)
        .widgetAs<QLabel>()
        ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lisää(K::TextBox, Tositelaji, E, {}, 7560, 6480, 975, 285);
    lisää(K::Label, TitoKpTilinnimi, E, {}, 8640, 6000, 2895, 315);
    lisää(K::Label, TitoTositelajinNimi, E, {}, 8640, 6480, 2895, 285);
    ui::Control& yritys = lisää(K::Label, TitoYrityksenNimi, E, {}, 120, 6540, 5175, 255);
    yritys.setForeColor(ui::QBColor(12));
    yritys.setVisible(false);
    // Never shown to the user: a change of its text makes onChange call haettuTiliVastaanota,
    // which is how a fetched account number comes back to the window.
    lisää(K::TextBox, TitoAutoTilinro, E, {}, 0, 0, 100, 100).setVisible(false);
    lisää(K::Label, QStringLiteral("Label3"), E, QStringLiteral("Tiliöintiehdotukset:"), 120, 6900, 1800, 255);
    lisää(K::CommandButton, TitoTeeEhdotukset, E, QStringLiteral("Käsittele tiliöintiehdotukset"), 2040, 6840, 2655, 375);
    lisää(K::CheckBox, TitoMyösTiliöidyt, 0, QStringLiteral("Käsittele myös jo tiliöidyt"), 4800, 6900, 2535, 255);
    lisää(K::CheckBox, TitoValitunEhdonTäyttävät, 0, QStringLiteral("Näytä ylätaulukossa vain valitun ehdon täyttävät"),
          7440, 6900, 4095, 255);
    auto* ehdotukset = new grid::FlexGrid();
    ui::Control& ehdotusruudukko = addWidgetControl(ehdotukset, TitoEhdotusruudukko);
    ehdotusruudukko.Tag = QStringLiteral("/EIFONTMUUTOS");
    ehdotusruudukko.Move(120, 7260, 11415, 2595);
    lisää(K::Label, QStringLiteral("Huomautusteksti"), E, {}, 120, 9960, 11295, 255);
    // Each button waits for its condition: reading for a file that exists, printing for a
    // successful read, and saving for rows without missing postings or for a filled account or
    // voucher type.
    for (const QString& nappi : {LueTiedosto, Tulosta, Tallenna, TitoTeeEhdotukset})
        c(nappi).setEnabled(false);
}

// Sets the columns and headings of the statement grid and connects its edit events. Cutting the
// grid to its heading row drops the data rows, so Aloitus draws them again from luku_ after this
// call.
void TITO::ruudukkoAlusta()
{
    grid::FlexGrid& g = flex();
    g.setCols(TitoSarakkeita);
    g.setRows(1);
    g.setFixedRows(1);
    g.setFixedCols(0);
    g.setColWidthMax(TitoSarakeEnintään);
    g.setColFormat(TitoSarakeSumma, RahaMuoto);
    const QStringList otsikot = TitoSarakeotsikot();
    for (int s = 0; s < TitoSarakkeita; ++s) {
        g.setTextMatrix(0, s, otsikot[s]);
        g.setCellBold(0, s, true);
    }
    g.setColWidth(TitoSarakeSuunta, 500);
    g.setColWidth(TitoSarakePvm, 1000);
    g.setColWidth(TitoSarakeSumma, 1500);
    g.setAllowUpdate(true);
    g.BeforeEdit = [this](int r, int s) { return tilioteEnnenMuokkausta(r, s); };
    g.AfterEdit = [this](int r, int s) { tilioteMuokattu(r, s); };
}

void TITO::onLoad()
{
    setCaption(QStringLiteral("Lue tiliote tositteeksi (TITO)"));
    Form::onLoad();
    IkkunanPaikka(*this, IkkunanPaikkaPalauta, TitoIkkunapaikka);
}

void TITO::Aloitus()
{
    // The statements are saved as vouchers of a voucher type, so the window does not open at all
    // while voucher types are not in use.
    if (!ParametriPäällä(QStringLiteral("Tositelajit_käytössä"))) {
        ViestiHuutomerkki(QStringLiteral("Konekielisen tiliotteen tallennus edellyttää että tositelajit ovat "
                                         "käytössä (Parametreissa ei ole määritelty, että tositelajit ovat käytössä)"));
        return;
    }
    PankkitilinNumero.clear();
    // Taken before Show, which loads the window; afterwards a new window could not be told from
    // one that was already open.
    const bool oliAuki = isLoaded();
    Show();
    if (oliAuki)
        ZOrder();
    // Setting the grid up again keeps the rows of a read.
    ruudukkoAlusta();
    // The proposal grid is set up for a new window only, so that the rules in an open window stay
    // as the user has edited them.
    if (!oliAuki)
        ehdotusruudukkoAlusta();
    if (oliAuki && !luku_.rivit.isEmpty())
        TitoTiliöinnitFlexRuutuun();
    asetuksetNäytä(TitoAsetuksetLue(muistioLue()), !oliAuki);
    // Opening the window again demands a new printout before the vouchers can be saved.
    TiliotteetTulostettu = false;
}

void TITO::asetuksetNäytä(const TitoAsetukset& a, bool avattu)
{
    // A name that differs forgets the read through the change; a new window checks its name.
    if (c(Tiedosto).Text() != a.tiedosto)
        c(Tiedosto).setText(a.tiedosto);
    else if (avattu)
        onChange(c(Tiedosto));
    // An option button is chosen with -1, while a check box is ticked with 1. The readers
    // therefore compare with 0 and do not look for a certain value.
    c(Tulostusmuoto, a.tulostusmuoto).setValue(-1);
    c(Nollatiliotteet, 0).setValue(a.tulostaMyösNollatiliotteet ? 1 : 0);
    // Each setValue may raise a click that checks the pair and redraws the grid. Going from
    // withdrawals only to deposits only passes through a moment with both boxes off, which the
    // user never chose. The flag keeps näyttöpariValittu out until the four boxes are set.
    näyttövalintaKäynnissä_ = true;
    c(MenoTulo, 0).setValue(a.näytäOtot ? 1 : 0);
    c(MenoTulo, 1).setValue(a.näytäPanot ? 1 : 0);
    c(Tiliöintivalinta, 0).setValue(a.näytäTiliöimättömät ? 1 : 0);
    c(Tiliöintivalinta, 1).setValue(a.näytäTiliöidyt ? 1 : 0);
    näyttövalintaKäynnissä_ = false;
}

TitoAsetukset TITO::asetuksetIkkunasta() const
{
    TitoAsetukset a;
    a.tiedosto = c(Tiedosto).Text();
    // With neither button chosen the result is 1, the Zelvo layout.
    a.tulostusmuoto = c(Tulostusmuoto, 0).Value() != 0 ? 0 : 1;
    a.tulostaMyösNollatiliotteet = c(Nollatiliotteet, 0).Value() != 0;
    a.näytäOtot = c(MenoTulo, 0).Value() != 0;
    a.näytäPanot = c(MenoTulo, 1).Value() != 0;
    a.näytäTiliöimättömät = c(Tiliöintivalinta, 0).Value() != 0;
    a.näytäTiliöidyt = c(Tiliöintivalinta, 1).Value() != 0;
    return a;
}

// Setting peruuta to 1 keeps the window open. With SuljeTallentamatta set, the window closes
// without the question, and neither the settings nor the window's place is stored.
void TITO::onQueryUnload(int16_t& peruuta, ui::UnloadMode)
{
    if (SuljeTallentamatta)
        return;
    if (!sulkeminenHyväksytään()) {
        peruuta = 1;
        return;
    }
    asetuksetTalleta();
    IkkunanPaikka(*this, IkkunanPaikkaTalleta, TitoIkkunapaikka);
}

// Stores the window's settings in the memo field of the parameter table. The changes are first
// gathered into the local text muistio and written once at the end, so the record is open for
// editing only for a moment.
void TITO::asetuksetTalleta()
{
    // Read afresh, so that what other windows set meanwhile stays.
    QString muistio = muistioLue();
    TitoAsetuksetAseta(muistio, asetuksetIkkunasta());
    // Only rules the grid has read go back; a window loaded without them keeps the stored ones.
    if (TiliöintiehdotuksetFlex().Cols() == TitoEhdotusSarakkeita) {
        QString säännöt = TitoEhdotuksetTekstiksi(ehdotukset());
        ParametriKäsittele(TitoAsetusosio, TitoEhdotuksetAvain, säännöt, muistio, QStringLiteral("{Aseta}"));
    }
    // The keys contain the bank account number, so each bank account keeps its own bookkeeping
    // account and voucher type, which luettuNäytä brings back when a statement of that account is
    // read.
    for (const auto& [avain, kenttä] : {std::pair{TitoPankkitilinKpTilinroAvain(PankkitilinNumero), KpTilinro},
                                       std::pair{TitoPankkitilinTositelajiAvain(PankkitilinNumero), Tositelaji}}) {
        QString arvo = c(kenttä).Text();
        ParametriKäsittele(TitoAsetusosio, avain, arvo, muistio, QStringLiteral("{Aseta}"));
    }
    // When the record cannot be taken for editing, nothing is written and the stored settings stay
    // as they were.
    if (TauluEditoi(ParametritNro)) {
        KenttäTalleta(ParametritNro, Muistio, muistio);
        TauluTalleta(ParametritNro);
    }
}

// Clears what a read has put on the screen and then the data behind it. The headings of deposits
// and withdrawals go back to their plain form, because luettuNäytä replaces them with texts made
// from the sums of the file.
void TITO::PoistaRuudustaTitoMääritykset()
{
    flex().setRows(1);
    for (int i = 0; i < 4; ++i)
        c(Summa, i).setCaption(QString());
    c(Saldo, 1).setCaption(QStringLiteral("Panot:"));
    c(Saldo, 2).setCaption(QStringLiteral("Otot:"));
    NollaaMuuttujat();
}

// Forgets the read file and the flags that belong to it. As tiliöintejäSyötetty_ is cleared too,
// no question about lost postings follows. A caller that wants SuljeTallentamatta set must set it
// after this call.
void TITO::NollaaMuuttujat()
{
    TitoTiedostonTeksti.clear();
    PankkitilinNumero.clear();
    luku_ = {};
    ruudukko_ = {};
    TiliotteetTulostettu = false;
    SuljeTallentamatta = false;
    TallennusEstetty = false;
    tiliöintejäSyötetty_ = false;
}

// Toiminto chooses the work: 1 reads the file named in the window, 2 prints the statements just
// read, and 4 prints stored statements from the text and postings given as parameters. Other
// values do nothing.
void TITO::KäsitteleTitoTiedosto(int16_t Toiminto, const QString& TitoMemo, const QString& TitonTiliöinnit)
{
    if (Toiminto == 2 || Toiminto == 4) {
        tulosta(Toiminto, TitoMemo, TitonTiliöinnit);
        return;
    }
    if (Toiminto != 1)
        return;
    TallennusEstetty = false;
    // The button stays off after the read; the next change of the file name sets it again by
    // whether that file exists.
    c(LueTiedosto).setEnabled(false);
    // Kept untrimmed, exactly as in the field, because tiedostonVaihtoHyväksytään compares it with
    // the field's text.
    luettuTiedosto_ = c(Tiedosto).Text();
    const QString nimi = luettuTiedosto_.trimmed();
    // An empty name or a file that cannot be opened leaves the bytes empty. The read still goes
    // through TitoTiedostoLue, which gets the name as well and gives the state and the message.
    QByteArray tavut;
    if (QFile tiedosto(PolkuLevyllä(nimi)); !nimi.isEmpty() && tiedosto.open(QIODevice::ReadOnly))
        tavut = tiedosto.readAll();
    OdotusTeksti = QStringLiteral("Luen TITO-tiedoston");
    OdotaRuutuNäytä(1);
    luku_ = TitoTiedostoLue(tavut, nimi, edistyminen);
    OdotaRuutuNäytä(99);
    QApplication::processEvents();
    OdotaRuutuNäytä(-1);
    switch (luku_.tila) {
    case TitoLukutulos::Tila::Luettu:
        // Set only after a successful read. NollaaMuuttujat empties it beforehand on the read
        // button's path, and tulosta prints nothing while it is empty.
        TitoTiedostonTeksti = luku_.teksti;
        luettuNäytä();
        return;
    case TitoLukutulos::Tila::EiTitoMuotoa:
        ViestiHuutomerkki(luku_.viesti);
        if (luku_.näytäMerkkikoodit)
            MerkkikooditNäytä(luku_.teksti, TitoMerkkikooditAlku, TitoMerkkikooditLoppu);
        // The result is dropped only after its message and text have been shown, since both are
        // held in luku_.
        luku_ = {};
        return;
    case TitoLukutulos::Tila::LopetaIkkuna:
        ViestiStop(luku_.viesti);
        // Must be set before Unload, which asks onQueryUnload: the window then closes without a
        // question and without storing its settings.
        SuljeTallentamatta = true;
        Unload();
        return;
    case TitoLukutulos::Tila::EiLöydy:
    case TitoLukutulos::Tila::Keskeytyi:
    case TitoLukutulos::Tila::Hylätty:
        // Nothing of a stopped read can be printed or saved; the rows read so far stay in the
        // table, unshown.
        ViestiHuutomerkki(luku_.viesti);
        return;
    }
}

void TITO::tulosta(int16_t Toiminto, const QString& TitoMemo, const QString& TitonTiliöinnit)
{
    if (!isLoaded())
        Load();
    // Without a layout chosen (a window loaded only for a reprint) the own layout is used.
    const TitoTulostusvalinnat valinnat{c(Tulostusmuoto, 0).Value() != 0, c(Nollatiliotteet, 0).Value() != 0};
    if (Toiminto == 2) {
        if (TitoTiedostonTeksti.isEmpty())
            return;
        OdotusTeksti = QStringLiteral("Tiliotteiden tulostus");
        OdotaRuutuNäytä(1);
        TitoTiliotteetTulosta(TitoTiedostonTeksti, luku_.rivit, valinnat, edistyminen);
        OdotaRuutuNäytä(-1);
        return;
    }
    // The order of these two lines matters, because NollaaMuuttujat clears SuljeTallentamatta.
    // With the flag set afterwards, a window used for a reprint closes without asking and without
    // storing its settings.
    NollaaMuuttujat();
    SuljeTallentamatta = true;
    // However the stored text ends, it gets exactly one line break at its end. The same string
    // goes to both calls below, so the postings are matched to the text that is printed.
    const QString teksti = TitoMemo.trimmed() + QStringLiteral("\r\n");
    TitoTiliotteetTulosta(teksti, TitoTallennetutTiliöinnit(teksti, TitonTiliöinnit), valinnat);
}

// Brings a successful read to the window. The bank account number is set first, because the
// setting keys further down are built from it, and the print button is decided last, from
// TallennusEstetty as the earlier steps have left it.
void TITO::luettuNäytä()
{
    const TitoSummat& s = luku_.summat;
    PankkitilinNumero = luku_.pankkitilinNumero;
    tiliotteetTarkasta();
    c(Tositelabel).setCaption(TitoTositelabelTeksti(s));
    const QString korjauksia = TitoKorjauksiaTeksti(s);
    c(Korjauksia).setCaption(korjauksia);
    if (!korjauksia.isEmpty())
        ViestiHuutomerkki(korjauksia);
    const Currency summat[] = {s.alkusaldo, s.panot, s.otot, s.loppusaldo};
    for (int i = 0; i < 4; ++i) {
        c(Summa, i).setVisible(true);
        c(Summa, i).setCaption(RahaTekstiksi(summat[i].toDouble()));
    }
    c(Saldo, 1).setCaption(TitoPanotOtsikko(s));
    c(Saldo, 2).setCaption(TitoOtotOtsikko(s));
    TiliöintiehdotuksetTee(0);
    const QString muistio = muistioLue();
    // Setting the text works like typing: the change reaches onChange, which shows the name of the
    // account and, if the account exists and saving is not barred, enables the save button.
    c(KpTilinro).setText(TitoAsetusArvo(muistio, TitoPankkitilinKpTilinroAvain(PankkitilinNumero)));
    c(Tositelaji).setText(TitoAsetusArvo(muistio, TitoPankkitilinTositelajiAvain(PankkitilinNumero)));
    c(PankkitilinLabel).setCaption(QStringLiteral("Pankin tilinumero: ") + PankkitilinNumero
                                   + QStringLiteral(", kirjanpidon tilinro:"));
    c(Tulosta).setEnabled(!TallennusEstetty);
    // The choice to print empty statements can be changed only when the file contains some.
    c(Nollatiliotteet, 0).setEnabled(s.nollatiliotteita > 0);
}

TitoNäytettävät TITO::näytettävät() const
{
    // The order is fixed by TitoNäytettävät: withdrawals, deposits, rows without postings, posted
    // rows. The values are given by position, so swapped lines would compile and show the wrong
    // rows.
    return {c(MenoTulo, 0).Value() != 0, c(MenoTulo, 1).Value() != 0, c(Tiliöintivalinta, 0).Value() != 0,
            c(Tiliöintivalinta, 1).Value() != 0};
}

// Draws the whole statement grid anew from luku_.rivit with the present show choices. Grid row r
// stands for ruudukko_.rivit[r - 1], as row 0 holds the headings: three rows of data make four
// grid rows. Rows left out by the choices are hidden and not removed, which keeps this numbering.
void TITO::TitoTiliöinnitFlexRuutuun()
{
    grid::FlexGrid& g = flex();
    ruudukko_ = TitoRuudukkoLaske(luku_.rivit, näytettävät(), TitoKirjanpidonTiliHae);
    g.setRedraw(false);
    g.setRows(2);
    g.setRows(static_cast<int>(ruudukko_.rivit.size()) + 1);
    const int otsikonKorkeus = g.RowHeight(0);
    for (int r = 1; r <= ruudukko_.rivit.size(); ++r) {
        const TitoRuudukonRivi& rivi = ruudukko_.rivit[r - 1];
        for (int s = 0; s < TitoSarakkeita; ++s) {
            // An empty text in the sum column means that the amount goes in as a number, so that
            // the column's money format applies to it. A text given for the cell takes its place.
            if (s == TitoSarakeSumma && rivi.solut[s].isEmpty())
                g.setTextMatrix(r, s, rivi.summa.toDouble());
            else
                g.setTextMatrix(r, s, rivi.solut[s]);
            if (rivi.rivinTausta != TitoVäri::Ei)
                g.setCellBackColor(r, s, TitoVäriRgb(rivi.rivinTausta));
            else
                g.setCellBackColor(r, s, QColor());
        }
        for (int s : {int(TitoSarakeSuunta), int(TitoSarakeSumma)}) {
            g.setCellBold(r, s, true);
            g.setCellForeColor(r, s, TitoVäriRgb(rivi.etuväri));
        }
        // The debit and credit cells are coloured after the row, so their own colour wins over the
        // row's.
        if (rivi.debetTausta != TitoVäri::Ei)
            g.setCellBackColor(r, TitoSarakeDebet, TitoVäriRgb(rivi.debetTausta));
        if (rivi.kreditTausta != TitoVäri::Ei)
            g.setCellBackColor(r, TitoSarakeKredit, TitoVäriRgb(rivi.kreditTausta));
        if (rivi.huomautus) {
            g.setCellBold(r, TitoSarakeHuomautukset, true);
            g.setCellForeColor(r, TitoSarakeHuomautukset, TitoVäriRgb(TitoVäri::Punainen));
        }
        // A message of three lines makes the row three times as high as the heading row.
        if (rivi.rivejäViestissä > 1)
            g.setRowHeight(r, otsikonKorkeus * rivi.rivejäViestissä);
        g.setRowHidden(r, rivi.piilossa);
    }
    for (int s = 0; s < TitoSarakkeita; ++s)
        g.autoSizeColumn(s);
    g.setRedraw(true);
    c(KatsoHuomautukset).setVisible(false);
    if (ruudukko_.huomautuksia > 0) {
        QApplication::beep();
        c(KatsoHuomautukset).setVisible(true);
    }
    // This place only enables the button: when no row lacks its postings and saving is not barred.
    // A row that lacks them does not disable a button that is already on.
    if (ruudukko_.tiliöimättömiä == 0 && !TallennusEstetty)
        c(Tallenna).setEnabled(true);
    HuomautusNäytä(this, ruudukko_.huomautusteksti());
}

// Handles a click in either pair of show boxes. When the check returns a message for the pair,
// both boxes are ticked again, so the grid is not left without rows to choose from; after that the
// grid is redrawn in either case.
void TITO::näyttöpariValittu(const QString& nimi)
{
    if (näyttövalintaKäynnissä_)
        return;
    const bool suunta = nimi.compare(MenoTulo, Qt::CaseInsensitive) == 0;
    const QString& pari = suunta ? MenoTulo : Tiliöintivalinta;
    const TitoNäyttöpari tulos = TitoNäyttöpariTarkista(c(pari, 0).Value() != 0, c(pari, 1).Value() != 0,
                                                       suunta ? TitoSuuntapariViesti : TitoTiliöintipariViesti);
    if (!tulos.viesti.isEmpty()) {
        // Ticking the boxes raises clicks that come back to this method. The flag is set before
        // the message and held over processEvents, so those clicks end at the first test and the
        // grid is drawn once, below.
        näyttövalintaKäynnissä_ = true;
        ViestiHuutomerkki(tulos.viesti);
        c(pari, 0).setValue(1);
        c(pari, 1).setValue(1);
        QApplication::processEvents();
        näyttövalintaKäynnissä_ = false;
    }
    TitoTiliöinnitFlexRuutuun();
}

void TITO::onClick(ui::Control& kontrolli)
{
    const QString& nimi = kontrolli.Name();
    if (nimi == LueTiedosto) {
        NollaaMuuttujat();
        KäsitteleTitoTiedosto(1);
    } else if (nimi == Tulosta) {
        // The button is off during printing, and processEvents runs before it is enabled again, so
        // clicks made meanwhile meet a disabled button and do not start a second printout.
        kontrolli.setEnabled(false);
        KäsitteleTitoTiedosto(2);
        TiliotteetTulostettu = true;
        QApplication::processEvents();
        kontrolli.setEnabled(true);
    } else if (nimi == Tallenna) {
        if (!TiliotteetTulostettu) {
            ViestiHuutomerkki(QStringLiteral("Tiliotteet täytyy tulostaa ennen kuin ne voi tallentaa tositteiksi"));
        } else {
            kontrolli.setEnabled(false);
            tallenna();
        }
    } else if (nimi == TitoTeeEhdotukset) {
        // Stays off after the run until the box for handling posted rows as well is clicked.
        kontrolli.setEnabled(false);
        TiliöintiehdotuksetTee(0);
    } else if (nimi == TitoMyösTiliöidyt) {
        c(TitoTeeEhdotukset).setEnabled(true);
    } else if (nimi == TitoEhdotusruudukko) {
        // Choosing a rule in the lower grid affects the upper one only while the box for showing
        // matching rows is ticked.
        if (c(TitoValitunEhdonTäyttävät, 0).Value() != 0)
            TiliöintiehdotuksetTee(1);
    } else if (nimi == MenoTulo || nimi == Tiliöintivalinta) {
        näyttöpariValittu(nimi);
    } else if (nimi == Selaus && kontrolli.Index() == 2) {
        TiedostoValitse();
    }
}

void TITO::onDblClick(ui::Control& kontrolli)
{
    // A double click works as F6 in the same field. The key is held in a variable because the
    // search routines take it by reference.
    int16_t f6 = F6;
    if (kontrolli.Name() == Tiedosto) {
        TiedostoValitse();
    } else if (kontrolli.Name() == KpTilinro) {
        HakuKohde = 3;
        tilihaku(f6, 0, kontrolli.Text().trimmed());
    } else if (kontrolli.Name() == Tositelaji) {
        if (jet::Recordset* lajit = TaulupaikanTietue(TositelajiNro))
            SelausNäppäin(f6, *lajit);
    }
}

// HakuKohde tells where a searched account belongs: 1 the statement grid, 2 the proposal grid, 3
// the bank's bookkeeping account. It follows the focus, and other controls leave the last value in
// force.
void TITO::onGotFocus(ui::Control& kontrolli)
{
    if (kontrolli.Name() == Ruudukko)
        HakuKohde = 1;
    else if (kontrolli.Name() == TitoEhdotusruudukko)
        HakuKohde = 2;
    else if (kontrolli.Name() == KpTilinro)
        HakuKohde = 3;
    Form::onGotFocus(kontrolli);
}

// Reacts to changed text, whether typed or set by the code. The hidden field, the account and the
// voucher type are handled first and return; what remains is the file name, where an accepted
// change throws away the present read.
void TITO::onChange(ui::Control& kontrolli)
{
    const QString& nimi = kontrolli.Name();
    if (nimi == TitoAutoTilinro) {
        haettuTiliVastaanota();
        return;
    }
    if (nimi == KpTilinro) {
        const std::optional<TitoKirjanpidonTili> tili = TitoKirjanpidonTiliHae(kontrolli.Text().trimmed());
        c(TitoKpTilinnimi).setCaption(tili ? tili->nimi : QString());
        if (tili && !TallennusEstetty)
            c(Tallenna).setEnabled(true);
        return;
    }
    if (nimi == Tositelaji) {
        QString kenttä;
        c(TitoTositelajinNimi).setCaption(TaulunPääkenttäArvo(TositelajiNro, kontrolli.Text().trimmed(), kenttä));
        if (!TallennusEstetty)
            c(Tallenna).setEnabled(true);
        return;
    }
    // The flag is tested before the question, because restoring the old name raises this same
    // event. A refused change stops here, so the read and its postings stay.
    if (nimi != Tiedosto || tiedostonimiPalautetaan_ || !tiedostonVaihtoHyväksytään(kontrolli))
        return;
    c(LueTiedosto).setEnabled(OnkoFile(kontrolli.Text().trimmed(), 1));
    PoistaRuudustaTitoMääritykset();
}

bool TITO::tiedostonVaihtoHyväksytään(ui::Control& tiedosto)
{
    // No question while there are no entered postings to lose. Once a change is accepted, onChange
    // clears the flag, so typing a long new name asks at the first character only.
    if (!tiliöintejäSyötetty_ || tiedosto.Text() == luettuTiedosto_)
        return true;
    if (KysymysKylläEi(QStringLiteral("Tiliotteen riveille syötetyt tiliöinnit menetetään, jos tiedosto vaihdetaan. "
                                      "Vaihdetaanko tiedosto?"),
                       0)
        != 0)
        return true;
    // setText raises onChange again. Without the flag that nested call would accept the restored
    // name and clear the rows that the user has just chosen to keep.
    tiedostonimiPalautetaan_ = true;
    tiedosto.setText(luettuTiedosto_);
    tiedostonimiPalautetaan_ = false;
    return false;
}

bool TITO::sulkeminenHyväksytään()
{
    // The question is asked only when postings have been entered; otherwise the first part is
    // already true and the window closes at once.
    return !tiliöintejäSyötetty_
           || KysymysKylläEi(QStringLiteral("Tiliotteen riveille syötetyt tiliöinnit menetetään, jos ikkuna suljetaan. "
                                            "Suljetaanko ikkuna?"),
                             0)
                  != 0;
}

void TITO::onKeyDown(ui::Control& kontrolli, int16_t& näppäin, int16_t& vaihto)
{
    const QString& nimi = kontrolli.Name();
    if (nimi == Tiedosto && näppäin == F6) {
        TiedostoValitse();
    } else if (nimi == Ruudukko) {
        const grid::FlexGrid& g = flex();
        TilioteRivi = g.currentRow();
        TilioteSarake = g.currentColumn();
        const QString suunta = g.TextMatrix(TilioteRivi, TitoSarakeSuunta);
        // The bank account takes one side of each entry, so the user fills in the other: credit
        // for a deposit, debit for a withdrawal. The account search opens only in that column.
        if (TilioteRivi > 1 && ((suunta == TitoPano && TilioteSarake == TitoSarakeKredit)
                                || (suunta == TitoOtto && TilioteSarake == TitoSarakeDebet)))
            tilihaku(näppäin, vaihto, g.TextMatrix(TilioteRivi, TilioteSarake));
    } else if (nimi == TitoEhdotusruudukko) {
        const grid::FlexGrid& g = TiliöintiehdotuksetFlex();
        const int sarake = g.currentColumn();
        EhdotusRivi = g.currentRow();
        EhdotusSarake = sarake;
        // Keys do not edit this column: F8 opens the question about the split, and the others are
        // dropped. Setting the key to 0 and returning here keeps it from the general key handling
        // too.
        if (sarake == EhdotusJako) {
            if (näppäin == F8)
                jakoMäärityskysy();
            näppäin = 0;
            return;
        }
        const QString suunta = g.TextMatrix(g.currentRow(), EhdotusSuunta);
        // A rule bound to one direction accepts an account on one side only; a rule whose
        // direction is neither deposit nor withdrawal accepts both. Row 2 is the first one where
        // the search opens.
        const bool sopii = (sarake == EhdotusDebet && suunta != TitoPano) || (sarake == EhdotusKredit && suunta != TitoOtto);
        if (g.currentRow() >= 2 && sopii)
            tilihaku(näppäin, vaihto, g.TextMatrix(g.currentRow(), sarake));
    } else if (nimi == KpTilinro) {
        tilihaku(näppäin, vaihto, kontrolli.Text().trimmed());
    }
    // The key is passed by reference, so the base class gets it as the searches above have left
    // it.
    Form::onKeyDown(kontrolli, näppäin, vaihto);
}

// Describes the field to the key filter through shared variables, such as its longest length and
// capital letters, and then calls Form::onKeyPress. The description must be set before that call,
// and for each key, since the variables are common to the fields.
void TITO::onKeyPress(ui::Control& kontrolli, int16_t& merkki)
{
    if (kontrolli.Name() == Tiedosto) {
        KenttäPituus = TiedostonimenPituus;
        // Paths on this system are separated by "/".
        KenttäSallitutMerkit = TiedostonimiMerkit + u'/';
    } else if (kontrolli.Name() == KpTilinro) {
        TilinroNäppäilyAseta(QStringLiteral("keypress"));
    } else if (kontrolli.Name() == Tositelaji) {
        KenttäPituus = 4;
        KenttäIsotKirjaimet = 1;
    } else if (kontrolli.Name() == Ruudukko) {
        // The statement grid's cells take their keys as typed: the window describes no field for
        // them, so their keys do not go through the key filter.
        return;
    } else if (kontrolli.Name() == TitoEhdotusruudukko) {
        // The limits follow the column where the cursor stands: account numbers have their own
        // rule, the text conditions take 50 characters, and the reference number takes 20 in
        // capitals. Other columns set no limits here.
        switch (TiliöintiehdotuksetFlex().currentColumn()) {
        case EhdotusDebet:
        case EhdotusKredit:
            TilinroNäppäilyAseta(QStringLiteral("keypress"));
            break;
        case EhdotusKirjausselite:
        case EhdotusYritys:
        case EhdotusSaajanTili:
        case EhdotusVientiselitys:
        case EhdotusHuomauta:
            KenttäPituus = 50;
            break;
        case EhdotusViitenumero:
            KenttäPituus = 20;
            KenttäIsotKirjaimet = 1;
            break;
        default:
            break;
        }
    }
    Form::onKeyPress(kontrolli, merkki);
}

void TITO::TiedostoValitse()
{
    const QString nimi = c(Tiedosto).Text().trimmed();
    const TitoTiedostosuodatin suodatin = TitoTiedostonSuodatin(nimi);
    ui::FileDialogRequest pyyntö;
    pyyntö.mode = ui::FileDialogMode::Save;
    pyyntö.filter = suodatin.suodatin;
    // The filters are counted from one, so an index of 0 or less becomes 1.
    pyyntö.filterIndex = qMax(1, suodatin.indeksi);
    pyyntö.fileName = nimi;
    pyyntö.flags = ui::FileDialogHideReadOnly;
    const std::optional<ui::FileDialogResult> valittu = ui::uiServices().chooseFile(pyyntö);
    if (!valittu)
        return;
    // The chosen name goes through onChange like a typed one, so the question about entered
    // postings and the test that the file exists apply here as well. A cancelled dialog has
    // already returned and changes nothing.
    c(Tiedosto).setText(valittu->fileName);
    OhjelmahakemistoonSiirry();
}

TITO& TitoIkkuna()
{
    return ui::forms().instance<TITO>();
}

}  // namespace zelvo
