#include "editor/asiakirjaikkunat.h"

#include "core/parametriteksti.h"
#include "core/valitysmuuttujat.h"
#include "editor/asiakirjatiedostot.h"
#include "editor/frmMDIParent.h"
#include "editor/sivuasetukset.h"
#include "editor/tekstiohjain.h"
#include "editor/viivain.h"
#include "editor/yksikot.h"
#include "forms/ikkunaavaajat.h"
#include "forms/ikkunat.h"
#include "forms/kontrollikoukut.h"
#include "platform/ui/KeyCodes.h"
#include "platform/ui/UiServices.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QVBoxLayout>

namespace zelvo {

namespace {

const QString KentänValintaAvaaja = QStringLiteral("TietokantakentänValinta.Aloitus");
constexpr int16_t NäppäinInsert = 45;
constexpr int16_t NäppäinF6 = 117;

void paikkojaVähintään(size_t koko)
{
    if (Asiakirjatila.size() < koko) {
        Asiakirjatila.resize(koko);
        Asiakirjaikkunat.resize(koko);
    }
}

}  // namespace

int16_t AsiakirjapaikkaVaraa()
{
    paikkojaVähintään(1);
    for (size_t i = 1; i < Asiakirjatila.size(); ++i) {
        if (Asiakirjatila[i].Vapaa != 0) {
            Asiakirjatila[i].Vapaa = 0;
            Asiakirjatila[i].OhitaSeuraavaMuutos = 0;
            return static_cast<int16_t>(i);
        }
    }
    paikkojaVähintään(Asiakirjatila.size() + 1);
    Asiakirjatila.back() = AsiakirjaTila{};
    return static_cast<int16_t>(Asiakirjatila.size() - 1);
}

frmMDIChild& AsiakirjaikkunaLataa(int16_t paikka)
{
    paikkojaVähintään(static_cast<size_t>(paikka) + 1);
    auto& ikkuna = Asiakirjaikkunat[paikka];
    if (!ikkuna)
        ikkuna = std::make_unique<frmMDIChild>(paikka);
    ikkuna->Load();
    ikkuna->Tag = QString::number(paikka);
    return *ikkuna;
}

void UusiAsiakirja()
{
    const int16_t paikka = AsiakirjapaikkaVaraa();
    frmMDIChild& ikkuna = AsiakirjaikkunaLataa(paikka);
    ikkuna.setCaption(QStringLiteral("Asiakirja:") + QString::number(paikka));
    Asiakirjatila[paikka].Muuttunut = 0;
    ikkuna.Show();
}

AsiakirjaTila& AsiakirjanTila(const frmMDIChild& ikkuna)
{
    return Asiakirjatila.at(static_cast<size_t>(ikkuna.Tag.toInt()));
}

void AsiakirjaikkunaAsettele(frmMDIChild& ikkuna)
{
    if (!ikkuna.isLoaded())
        return;
    QWidget* sisältö = ikkuna.ikkuna()->widget();
    TekstiOhjain& ohjain = *ikkuna.TXTextControl1;
    const SivuasetusTietue sivu = ohjain.sivu();
    // The control is as wide as the page at the zoom; a wider window shows grey round it.
    const int sivunLeveys = static_cast<int>(sivu.PageWidth / 15.0 * ohjain.ZoomFactor() / 100.0) +
                            ohjain.verticalScrollBar()->sizeHint().width() + 2 * ohjain.frameWidth();
    ohjain.setMaximumWidth(sivunLeveys);
    const bool leveämpi = sisältö->width() > sivunLeveys;
    sisältö->setAutoFillBackground(true);
    QPalette tausta = sisältö->palette();
    tausta.setColor(QPalette::Window, leveämpi ? QColor(192, 192, 192) : QColor(Qt::white));
    sisältö->setPalette(tausta);
}

frmMDIChild::frmMDIChild(int16_t paikka) : paikka_(paikka) {}

frmMDIChild::~frmMDIChild()
{
    if (ikkuna_)
        delete ikkuna_.data();
}

void frmMDIChild::Load()
{
    if (isLoaded())
        return;
    // A closed window that Qt has not deleted yet goes now; the slot gets fresh controls.
    delete ikkuna_.data();
    suljettu_ = false;
    tiedosto.clear();
    frmMDIParent& kehys = EditoriKehys() ? *EditoriKehys() : EditoriNäytä();
    sisältö_ = new QWidget;
    auto* asettelu = new QVBoxLayout(sisältö_);
    asettelu->setContentsMargins(0, 0, 0, 0);
    asettelu->setSpacing(0);
    TXTextControl1 = new TekstiOhjain;
    TXRuler1 = new Viivain(*TXTextControl1);
    TXRuler1->setVisible(viivainMerkki);
    Palautusarvo = new QLineEdit;
    Palautusarvo->setObjectName(QStringLiteral("Palautusarvo:") + QString::number(paikka_));
    Palautusarvo->hide();
    asettelu->addWidget(TXRuler1);
    asettelu->addWidget(TXTextControl1, 1, Qt::AlignHCenter);
    asettelu->addWidget(Palautusarvo);

    ikkuna_ = kehys.alue().addSubWindow(sisältö_);
    ikkuna_->setAttribute(Qt::WA_DeleteOnClose);
    ikkuna_->setWindowTitle(QStringLiteral("Asiakirja"));
    ikkuna_->installEventFilter(this);
    sisältö_->installEventFilter(this);
    AsiakirjaohjainLiitä(*this);
    connect(ikkuna_, &QObject::destroyed, this, [this] {
        if (Dialogikohde == TXTextControl1)
            Dialogikohde = nullptr;
        TXTextControl1 = nullptr;
        TXRuler1 = nullptr;
        Palautusarvo = nullptr;
        sisältö_ = nullptr;
    });

    // The window's settings: centimetres in the dialogs and an A4 page.
    Mittayksikkö = 2;
    SivuasetusTietue sivu = TXTextControl1->sivu();
    sivu.PageWidth = A4Leveys;
    sivu.PageHeight = A4Korkeus;
    TXTextControl1->setSivu(sivu);
    connect(TXTextControl1->document(), &QTextDocument::contentsChanged, this, &frmMDIChild::muutosIlmoitettu);
    connect(TXTextControl1, &TekstiOhjain::sivuMuuttui, this, &frmMDIChild::muutosIlmoitettu);
    connect(TXTextControl1, &TekstiOhjain::oikeaPainike, this, [this] {
        TXTextControl1->setZoomFactor(TXTextControl1->ZoomFactor() == 100 ? 50 : 100);
        AsiakirjaikkunaAsettele(*this);
    });
    connect(Palautusarvo, &QLineEdit::textChanged, this, &frmMDIChild::palautusarvoMuuttui);
}

void frmMDIChild::Show()
{
    Load();
    ikkuna_->show();
    if (EditoriKehys())
        EditoriKehys()->alue().setActiveSubWindow(ikkuna_);
}

bool frmMDIChild::Close()
{
    return !isLoaded() || ikkuna_->close();
}


QString frmMDIChild::Caption() const
{
    return ikkuna_ ? ikkuna_->windowTitle() : QString();
}

void frmMDIChild::setCaption(const QString& teksti)
{
    Load();
    ikkuna_->setWindowTitle(teksti);
}

void frmMDIChild::muutosIlmoitettu()
{
    if (muutoksetOhitetaan || Tag.isEmpty())
        return;
    AsiakirjaTila& tila = AsiakirjanTila(*this);
    if (tila.OhitaSeuraavaMuutos != 0)
        tila.OhitaSeuraavaMuutos = 0;
    else
        tila.Muuttunut = -1;
}

bool frmMDIChild::sulkeminenSallitaan()
{
    AsiakirjaTila& tila = AsiakirjanTila(*this);
    if (Caption().contains(QLatin1String("tmp.rtf"), Qt::CaseInsensitive) || tila.Muuttunut == 0)
        return true;
    ui::MessageRequest kysymys;
    kysymys.caption = EditoriKehys() ? EditoriKehys()->windowTitle() : QStringLiteral("Zelvo-wördi");
    kysymys.text = QStringLiteral("Tekstiä [") + Caption() + QStringLiteral("] on muutettu.\r\nHaluatko tallentaa muutoksen?");
    kysymys.buttons = ui::MessageButtons::YesNoCancel;
    kysymys.icon = ui::MessageIcon::Exclamation;
    switch (ui::uiServices().showMessage(kysymys)) {
    case ui::MessageResult::No:
        return true;
    case ui::MessageResult::Yes: {
        // A save that fails has told so; the window stays open with its text.
        const QString nimi = TallennusnimiKysy();
        if (!nimi.isEmpty() && AsiakirjaKirjoita(nimi, *this))
            return true;
        break;
    }
    default:
        break;
    }
    RuudutSuljettu = 0;
    return false;
}

bool frmMDIChild::eventFilter(QObject* kohde, QEvent* tapahtuma)
{
    if (kohde == ikkuna_ && tapahtuma->type() == QEvent::Close) {
        if (!sulkeminenSallitaan()) {
            tapahtuma->ignore();
            return true;
        }
        AsiakirjanTila(*this).Vapaa = -1;
        suljettu_ = true;
        return false;
    }
    if (kohde == sisältö_ && tapahtuma->type() == QEvent::Resize) {
        AsiakirjaikkunaAsettele(*this);
        return false;
    }
    return QObject::eventFilter(kohde, tapahtuma);
}

void frmMDIChild::näppäinAlas(ui::Form& form, ui::Control& ohjain, int16_t& näppäin, int16_t& vaihto)
{
    if (näppäin == NäppäinF6) {
        näppäin = 0;
        kenttäLisäysAloita();
        return;
    }
    const bool lisäysVaihtuu = näppäin == NäppäinInsert && vaihto == 0;
    if (lisäysVaihtuu)
        TXTextControl1->vaihdaLisäysJaKorvaus();
    KontrolliKeyDown(form, &ohjain, näppäin, vaihto);
    if (lisäysVaihtuu)
        näppäin = 0;  // the control itself does nothing more with it
}

void frmMDIChild::merkkiNäppäilty(ui::Form& form, ui::Control& ohjain, int16_t& merkki)
{
    if (merkki == ui::KeyReturn)
        return;
    KenttäPituus = -1;
    KontrolliKeyPress(form, &ohjain, merkki);
}

// The table and field picker opens beside the editor with this window's return box as its target
// (named by its object name): its answer arrives as a change of the box's text.
void frmMDIChild::kenttäLisäysAloita()
{
    QString pyyntö;
    const std::pair<const char*, const char*> avaimet[] = {
        {"Palautustyyppi", "1"}, {"Palautataulu", "0"}, {"Palautakenttä", "-1"}, {"Palautakentänarvo", "-1"}};
    for (const auto& [avain, arvo] : avaimet) {
        QString teksti = QString::fromUtf8(arvo);
        ParametriKäsittele(QStringLiteral("KentänValinta"), QString::fromUtf8(avain), teksti, pyyntö, QStringLiteral("{Aseta}"));
    }
    IkkunaAvaa(KentänValintaAvaaja, {Palautusarvo->objectName(), pyyntö});
}

void frmMDIChild::palautusarvoMuuttui(const QString& teksti)
{
    const QString lisättävä = teksti.trimmed();
    if (!lisättävä.isEmpty() && TXTextControl1)
        TXTextControl1->valintaKorvaa(lisättävä);
}

}  // namespace zelvo
