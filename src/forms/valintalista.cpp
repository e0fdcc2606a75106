#include "forms/valintalista.h"

#include "core/ikkunapaikat.h"
#include "core/luvut_perusmuoto.h"
#include "core/odota.h"
#include "core/optiolista.h"
#include "core/tekstit_listat.h"
#include "core/valitysmuuttujat.h"
#include "forms/kenttakuvaus.h"
#include "forms/kontrollitaulukko.h"
#include "forms/ruutunappain.h"
#include "forms/valintalista_malli.h"
#include "forms/valintalista_tulos.h"
#include "platform/grid/DataGrid.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/KehysTila.h"
#include "platform/ui/Twips.h"


#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>

#include <algorithm>
#include <cmath>

namespace zelvo {

namespace {

using ui::ControlKind;

const QString RuudukkoNimi = QStringLiteral("Selausruutu");
const QString TietoNimi = QStringLiteral("LisättäväTieto");
const QString TietoTekstiNimi = QStringLiteral("LisättäväTietoTeksti");
const QString LaskuriNimi = QStringLiteral("MonivalintaLabel");
const QString OkNimi = QStringLiteral("Ok");
const QString PeruutusNimi = QStringLiteral("Peruutus");
const QString Rivinvaihto = QStringLiteral("\r\n");

constexpr int KysymyksenKorkeus = 300;
constexpr int YhdenSarakkeenLeveys = 4000;
constexpr int SarakkeenLeveys = 1500;
constexpr int16_t Enter = 13;
constexpr int16_t Esc = 27;
// Added entries come back joined by "/" inside "[...]": neither may stand in one.
const QString LisäyksenKielletyt = QStringLiteral("/]");

// An option's number: the leading number of its value, rounded; 0 when absent.
int16_t optioLuku(const QString& avain, const QString& optiot)
{
    const double arvo = std::round(LukuAlusta(HakasulkuArvo(avain, optiot)));
    return int16_t(std::clamp(arvo, -32768.0, 32767.0));
}

double optioArvo(const QString& avain, const QString& optiot)
{
    return LukuAlusta(HakasulkuArvo(avain, optiot));
}

// The rows of a CR LF list: an empty line between two CR LF is a row, nothing after the last
// CR LF is none.
QStringList rivitListasta(const QString& lista)
{
    QStringList rivit = lista.split(Rivinvaihto);
    if (!rivit.isEmpty() && rivit.last().isEmpty())
        rivit.removeLast();
    return rivit;
}

}  // namespace

ValintalistaForm::ValintalistaForm() : Form(ValintalistaFormNimi)
{
    setCaption(QStringLiteral("Valintalista"));
    WinParamNro = ValintalistaIkkunapaikka;
    hookUse = {true, true, false, false};
}

ValintalistaForm::~ValintalistaForm() = default;

void ValintalistaForm::build()
{
    window()->resize(420, 380);
    ui::Control& kysymys = addControl(ControlKind::Label, QStringLiteral("Otsikko"));
    kysymys.Move(150, 120, 6000, KysymyksenKorkeus);
    // Keeps the height its text needs when the window is made smaller.
    kysymys.Tag = QStringLiteral("/EIKORKEUSMUUTOSTA/");
    kysymys.widgetAs<QLabel>()->setWordWrap(true);
    kysymys.widgetAs<QLabel>()->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* ruudukko = new grid::DataGrid();
    ruudukko->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ruudukko->setSelectionBehavior(QAbstractItemView::SelectRows);
    ruudukko->setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab leaves the list for the next control; the arrow keys move between the rows.
    ruudukko->setTabKeyNavigation(false);
    malli_ = new ValintalistaMalli(rivit_, ruudukko);
    ruudukko->setModel(malli_);
    addWidgetControl(ruudukko, RuudukkoNimi).Move(150, 480, 6000, 3600);
    addControl(ControlKind::Label, TietoTekstiNimi).Move(150, 4230, 1600, 300);
    addControl(ControlKind::TextBox, TietoNimi).Move(1800, 4200, 4350, 330);
    ui::Control& laskuri = addControl(ControlKind::Label, LaskuriNimi);
    laskuri.Move(150, 4700, 3000, 300);
    laskuri.setVisible(false);
    ui::Control& ok = addControl(ControlKind::CommandButton, OkNimi);
    ok.setCaption(QStringLiteral("&Ok"));
    ok.Move(3300, 4650, 1350, 400);
    ui::Control& peruutus = addControl(ControlKind::CommandButton, PeruutusNimi);
    peruutus.setCaption(QStringLiteral("&Peruuta"));
    peruutus.Move(4800, 4650, 1350, 400);
    addControl(ControlKind::Label, QStringLiteral("HuomautusTeksti")).Move(150, 5200, 6000, 255);
    ok.setTabIndex(1);
    peruutus.setTabIndex(2);
    control(RuudukkoNimi)->setTabIndex(3);
    control(TietoNimi)->setTabIndex(0);
}

int32_t ValintalistaForm::ValintalistaSuorita(const QString& kysymys, QString& otsikko, int32_t& valinta,
                                              QString& valintalista, QString& parametrit)
{
    if (optioLuku(QStringLiteral("EiLajitella"), parametrit) == 0) {
        const QString muistettu = valinta != 0 ? ListanAlkio(valintalista, Rivinvaihto, valinta) : QString();
        valintalista = ListaLajittele(valintalista);
        if (!muistettu.isEmpty())
            valinta = ListanKohta(valintalista, muistettu, Rivinvaihto);
    }
    rivit_ = rivitListasta(valintalista);

    Load();
    optiot_ = Optiot();
    optiot_.sarakkeita = std::max<int16_t>(1, optioLuku(QStringLiteral("Sarakemäärä"), parametrit));
    for (const QString& nimi : {OkNimi, TietoTekstiNimi, TietoNimi})
        control(nimi)->setEnabled(true);
    KysymysPeruttu = 0;
    optiot_.kysyUusia = optioLuku(QStringLiteral("KYSYUUSI"), parametrit);
    lisätty_ = 0;
    if (rivit_.isEmpty() && optiot_.kysyUusia == 0) {
        valinta = -1;
        Unload();
        return 0;
    }

    if (otsikko.isEmpty())
        otsikko = QStringLiteral("Valintalista");
    sarakkeetAseta(otsikko);
    kysymysAseta(kysymys);
    merkit_ = QVector<bool>(rivit_.size(), false);
    if (valinta < 1 || valinta > rivit_.size())
        valinta = 1;
    if (optiot_.kysyUusia != 0) {
        control(TietoTekstiNimi)->setCaption(QStringLiteral("Lisättävä tieto:"));
        control(OkNimi)->setEnabled(false);
    } else {
        control(TietoTekstiNimi)->setCaption(QStringLiteral("Etsittävä tieto:"));
    }
    optiot_.pituus = optioLuku(QStringLiteral("MAX"), parametrit);
    if (optiot_.pituus == 0)
        optiot_.pituus = 30;
    optiot_.sallitut = HakasulkuArvo(QStringLiteral("MITA$"), parametrit);
    optiot_.kielletyt = HakasulkuArvo(QStringLiteral("EISAA$"), parametrit);
    optiot_.tyyppi = optioLuku(QStringLiteral("Nro"), parametrit);
    optiot_.minimi = optioArvo(QStringLiteral("NROMIN#"), parametrit);
    optiot_.maksimi = optioArvo(QStringLiteral("NROMAX#"), parametrit);
    optiot_.moniValinta = optioLuku(QStringLiteral("MoniValinta"), parametrit);
    optiot_.moniValintaMax = optioLuku(QStringLiteral("MoniValintaMaxLkm"), parametrit);
    optiot_.pakkovalinta = optioLuku(QStringLiteral("PakkovalintaLkm"), parametrit);
    valittuja_ = 0;

    ValintalistaSuljettu = 0;
    LisättäväIlmoitus();
    ValittujaIlmoitus();

    const bool avautumassa = RuutuAvautumassa != 0;
    RuutuAvautumassa = 0;
    OdotaPois();
    if (grid::DataGrid* ruudukko = this->ruudukko())
        ruudukko->setBookmarkRow(valinta - 1);
    ensimmäinenAktivointi_ = true;
    Show(true);
    if (avautumassa)
        RuutuAvautumassa = -1;
    Odota();

    int32_t tulos = 0;
    if (KysymysPeruttu != 0 || ValintalistaSuljettu != 0) {
        KysymysPeruttu = -1;
    } else {
        valinta = nykyinenRivi() > 0 ? nykyinenRivi() : valinta;
        if (optiot_.moniValinta != 0 && valittuja_ == 0)
            merkitse(valinta - 1);
        parametrit = ValintalistaTulos({rivit_, merkit_, valinta, optiot_.moniValinta != 0, optiot_.kysyUusia != 0});
        tulos = valinta;
    }
    Unload();
    return tulos;
}

QString ValintalistaForm::ValintalistanArvoRiviltä(int32_t rivi) const
{
    return rivit_.value(rivi - 1);
}

void ValintalistaForm::LisättäväIlmoitus()
{
    if (optiot_.kysyUusia == 0)
        return;
    ui::Control* laskuri = control(LaskuriNimi);
    laskuri->setVisible(true);
    laskuri->setCaption(QStringLiteral("Lisättävä: %1 (%2)").arg(optiot_.kysyUusia - lisätty_).arg(optiot_.kysyUusia));
}

void ValintalistaForm::ValittujaIlmoitus()
{
    if (optiot_.moniValinta == 0)
        return;
    ui::Control* laskuri = control(LaskuriNimi);
    laskuri->setVisible(true);
    laskuri->setCaption(QStringLiteral("Valittuja: %1 (%2)").arg(valittuja_).arg(optiot_.moniValintaMax));
    if (optiot_.pakkovalinta != 0)
        control(OkNimi)->setEnabled(valittuja_ == optiot_.pakkovalinta);
}

// A question longer than one line wraps; the label grows to hold it (at most four lines) and the
// grid gives up the room, so the window keeps its size and place.
void ValintalistaForm::kysymysAseta(const QString& kysymys)
{
    ui::Control& otsikko = *control(QStringLiteral("Otsikko"));
    otsikko.setCaption(kysymys);
    auto* label = otsikko.widgetAs<QLabel>();
    const QFontMetrics mitat(label->font());
    const int leveys = ui::twipsToPixels(otsikko.Width());
    const int tarve = mitat.boundingRect(QRect(0, 0, leveys, 10000), Qt::TextWordWrap, kysymys).height();
    const int korkeus = std::clamp(ui::pixelsToTwips(tarve), KysymyksenKorkeus, ui::pixelsToTwips(4 * mitat.lineSpacing()));
    const int lisä = korkeus - otsikko.Height();
    KontrolliSiirräJaKirjaa(*this, otsikko, 0, lisä);
    KontrolliSiirräJaKirjaa(*this, *control(RuudukkoNimi), lisä, -lisä);
}

void ValintalistaForm::sarakkeetAseta(const QString& otsikko)
{
    const int sarakkeita = optiot_.sarakkeita;
    const QStringList osat = otsikko.split(QLatin1Char('\t'));
    QStringList otsikot;
    for (int i = 0; i < sarakkeita; ++i)
        otsikot << (sarakkeita == 1 ? otsikko : osat.value(i));
    malli_->sarakkeetAseta(sarakkeita, otsikot);
    grid::DataGrid* ruudukko = this->ruudukko();
    // Each column is as wide as its longest text, at least its standard width; the last column
    // also fills what is left of the grid, so that no text is cut while the grid has room.
    ruudukko->horizontalHeader()->setStretchLastSection(true);
    const QFontMetrics mitat(ruudukko->font());
    constexpr int Reunat = 16;  // the cell's padding and the grid lines, in pixels
    for (int i = 0; i < sarakkeita; ++i) {
        ruudukko->setColumnHidden(i, false);
        int tarve = mitat.horizontalAdvance(otsikot.value(i));
        for (int rivi = 0; rivi < malli_->rowCount(); ++rivi)
            tarve = std::max(tarve, mitat.horizontalAdvance(ruudukko->cellText(rivi, i)));
        ruudukko->setColumnWidthTwips(i, sarakkeita == 1 ? YhdenSarakkeenLeveys : SarakkeenLeveys);
        ruudukko->setColumnWidth(i, std::max(ruudukko->columnWidth(i), tarve + Reunat));
    }
}

void ValintalistaForm::etsi(const QString& teksti)
{
    for (qsizetype i = 0; i < rivit_.size(); ++i) {
        if (rivit_[i].contains(teksti, Qt::CaseInsensitive)) {
            ruudukko()->setBookmarkRow(int32_t(i));
            return;
        }
    }
}

void ValintalistaForm::lisää()
{
    ui::Control* tieto = control(TietoNimi);
    rivit_ << tieto->Text().trimmed();
    merkit_ << false;
    merkitse(int(rivit_.size()) - 1);
    malli_->riviLisätty();
    ruudukko()->setBookmarkRow(int32_t(rivit_.size()) - 1);
    tieto->setText(QString());
    ++lisätty_;
    if (lisätty_ == optiot_.kysyUusia) {
        ui::Control* ok = control(OkNimi);
        ok->setEnabled(true);
        ok->SetFocus();
        control(TietoTekstiNimi)->setEnabled(false);
        tieto->setEnabled(false);
    }
    LisättäväIlmoitus();
}

void ValintalistaForm::merkitse(int rivi)
{
    if (rivi < 0 || rivi >= merkit_.size() || merkit_[rivi])
        return;
    merkit_[rivi] = true;
    ++valittuja_;
}

void ValintalistaForm::peruuta()
{
    KysymysPeruttu = -1;
    Hide();
}

int32_t ValintalistaForm::nykyinenRivi() const
{
    grid::DataGrid* ruudukko = this->ruudukko();
    return ruudukko ? ruudukko->row() + 1 : 0;
}

grid::DataGrid* ValintalistaForm::ruudukko() const
{
    ui::Control* c = control(RuudukkoNimi);
    return c ? c->widgetAs<grid::DataGrid>() : nullptr;
}

// The controls whose focus, key and mouse events go to the shared hooks.
bool ValintalistaForm::onKäsiteltävä(const ui::Control& kontrolli) const
{
    return kontrolli.Name() == TietoNimi || kontrolli.Name() == OkNimi || kontrolli.Name() == PeruutusNimi;
}

void ValintalistaForm::onLoad()
{
    Form::onLoad();
    IkkunanPaikka(*this, IkkunanPaikkaPalauta, ValintalistaIkkunapaikka);
    ui::uiServices().processEvents();
}

void ValintalistaForm::onActivate()
{
    LaskinKohde = control(OkNimi);
    OdotaPois();
    if (ensimmäinenAktivointi_) {
        ensimmäinenAktivointi_ = false;
        ui::Control* tieto = control(TietoNimi);
        if (tieto && tieto->Enabled())
            tieto->SetFocus();
    }
}

void ValintalistaForm::onDeactivate()
{
    LaskinKohde = ui::ControlRef();
}

void ValintalistaForm::onQueryUnload(int16_t&, ui::UnloadMode)
{
    IkkunanPaikka(*this, IkkunanPaikkaTalleta, ValintalistaIkkunapaikka);
    ValintalistaSuljettu = -1;
}

void ValintalistaForm::onGotFocus(ui::Control& kontrolli)
{
    if (onKäsiteltävä(kontrolli))
        Form::onGotFocus(kontrolli);
}

void ValintalistaForm::onLostFocus(ui::Control& kontrolli)
{
    if (onKäsiteltävä(kontrolli))
        Form::onLostFocus(kontrolli);
}

void ValintalistaForm::onKeyDown(ui::Control& kontrolli, int16_t& näppäin, int16_t& vaihto)
{
    if (kontrolli.Name() == RuudukkoNimi) {
        if (näppäin == Enter && vaihto == 0) {
            // Enter on a row chooses it, as a double click does.
            näppäin = 0;
            Hide();
            return;
        }
        NuoletSelausruudussa = -1;
        Form::onKeyDown(kontrolli, näppäin, vaihto);
        NuoletSelausruudussa = 0;
    } else if (onKäsiteltävä(kontrolli)) {
        Form::onKeyDown(kontrolli, näppäin, vaihto);
    }
}

void ValintalistaForm::onKeyPress(ui::Control& kontrolli, int16_t& merkki)
{
    if (kontrolli.Name() != TietoNimi) {
        if (!onKäsiteltävä(kontrolli) && kontrolli.Name() != RuudukkoNimi)
            return;
        KenttäPituus = 1;
        KenttäTyyppi = 0;
        Form::onKeyPress(kontrolli, merkki);
        return;
    }
    if (merkki == Enter) {
        merkki = 0;
        if (optiot_.kysyUusia != 0)
            lisää();
        return;
    }
    if (merkki == Esc) {
        merkki = 0;
        peruuta();
        return;
    }
    KenttäPituus = optiot_.pituus;
    KenttäSallitutMerkit = optiot_.sallitut;
    KenttäTyyppi = optiot_.tyyppi;
    KenttäMinimi = optiot_.minimi;
    KenttäMaksimi = optiot_.maksimi;
    KenttäKielletytMerkit = optiot_.kielletyt;
    if (optiot_.kysyUusia != 0)
        KenttäKielletytMerkit += LisäyksenKielletyt;
    Form::onKeyPress(kontrolli, merkki);
}

int16_t ValintalistaForm::onMouseDown(ui::Control& kontrolli, int16_t painike, int16_t vaihto, double x, double y)
{
    return onKäsiteltävä(kontrolli) ? Form::onMouseDown(kontrolli, painike, vaihto, x, y) : int16_t(0);
}

void ValintalistaForm::onMouseMove(ui::Control& kontrolli, int16_t painike, int16_t vaihto, double x, double y)
{
    if (onKäsiteltävä(kontrolli))
        Form::onMouseMove(kontrolli, painike, vaihto, x, y);
}

void ValintalistaForm::onClick(ui::Control& kontrolli)
{
    if (kontrolli.Name() == OkNimi)
        Hide();
    else if (kontrolli.Name() == PeruutusNimi)
        peruuta();
}

void ValintalistaForm::onDblClick(ui::Control& kontrolli)
{
    if (kontrolli.Name() == RuudukkoNimi)
        Hide();
}

void ValintalistaForm::onChange(ui::Control& kontrolli)
{
    if (kontrolli.Name() == TietoNimi && optiot_.kysyUusia == 0)
        etsi(kontrolli.Text());
}

void ValintalistaAsenna()
{
    ui::forms().registerForm(ValintalistaFormNimi, [] { return std::make_unique<ValintalistaForm>(); });
}

}  // namespace zelvo
