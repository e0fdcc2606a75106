#include "forms/hakuikkuna.h"

#include "core/huomautus.h"
#include "core/odota.h"
#include "core/parametriteksti.h"
#include "core/valitysmuuttujat.h"
#include "core/viestit.h"
#include "database/tietokanta.h"
#include "forms/ikkunat.h"
#include "platform/grid/DataGrid.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"
#include "platform/ui/Control.h"
#include "platform/ui/KehysTila.h"
#include "platform/ui/KeyCodes.h"
#include "platform/ui/KeySender.h"
#include "platform/ui/UiServices.h"

#include <QTimer>

namespace zelvo {

namespace {

constexpr int16_t NuoliYlös = 38;
constexpr int16_t NuoliAlas = 40;
constexpr int Minimikoko = 3000;

QString arvo(const QString& parametrit, const QString& osio, const QString& avain)
{
    QString tulos;
    QString varasto = parametrit;
    ParametriKäsittele(osio, avain, tulos, varasto, QStringLiteral("{Arvo}"));
    return tulos;
}

// A typed text as a quoted literal of the query language, its quotes doubled.
QString literaali(const QString& teksti)
{
    QString sisus = teksti;
    sisus.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + sisus + QLatin1Char('"');
}

}  // namespace

DynasetSelaus::DynasetSelaus() : Form(QStringLiteral("DynasetSelaus")) {}

DynasetSelaus::~DynasetSelaus() = default;

grid::DataGrid* DynasetSelaus::ruudukko() const
{
    ui::Control* c = control(QStringLiteral("Selausruutu"));
    return c ? qobject_cast<grid::DataGrid*>(c->widget()) : nullptr;
}

void DynasetSelaus::build()
{
    window()->resize(420, 400);
    auto* taulukko = new grid::DataGrid;
    addWidgetControl(taulukko, QStringLiteral("Selausruutu")).Move(100, 100, 6000, 3500);
    QObject::connect(taulukko, &grid::DataGrid::rowColChange, [this](int, int) {
        if (Visible() && tietue_ && tietue_->hasCurrentRecord()) {
            kirjoitaPalautus();
            KäväisePääformissa();
        }
    });
    addControl(ui::ControlKind::Label, QStringLiteral("Label1")).setCaption(QStringLiteral("Etsittävä:"));
    addControl(ui::ControlKind::TextBox, QStringLiteral("Text1"));
    ui::Control& vasen = addControl(ui::ControlKind::OptionButton, QStringLiteral("EtsintätapaOption"), 0);
    vasen.setCaption(QStringLiteral("Etsitään vasemmasta reunasta"));
    ui::Control& keski = addControl(ui::ControlKind::OptionButton, QStringLiteral("EtsintätapaOption"), 1);
    keski.setCaption(QStringLiteral("Etsitään tekstin keskeltä"));
    keski.setValue(1);
    addControl(ui::ControlKind::Label, QStringLiteral("Huomautusteksti"));
    ajastin_ = new QTimer(window());
    ajastin_->setInterval(100);
    QObject::connect(ajastin_, &QTimer::timeout, [this] { ajastinTikki(); });
}

bool DynasetSelaus::TkPikaselausEriTietokannalla(QString parametrit, ui::Form& apuFormi, ui::Control& apuPalautettavaKenttä,
                                                 jet::Database& eriTietokanta)
{
    kanta_ = &eriTietokanta;
    eriTietokanta_ = true;
    QString yksi = QStringLiteral("1");
    ParametriKäsittele(QStringLiteral("Pikaselaus"), QStringLiteral("EriTietokanta"), yksi, parametrit, QStringLiteral("{Aseta}"));
    return TkPikaselaus(parametrit, apuFormi, apuPalautettavaKenttä);
}

bool DynasetSelaus::TkPikaselaus(const QString& parametrit, ui::Form& apuFormi, ui::Control& apuPalautettavaKenttä)
{
    const QString taulu = arvo(parametrit, QStringLiteral("Pikaselaus"), QStringLiteral("Taulu"));
    const QString kentät = arvo(parametrit, QStringLiteral("Pikaselaus"), QStringLiteral("Kentät"));
    const QString where = arvo(parametrit, QStringLiteral("Pikaselaus"), QStringLiteral("WhereEhto"));
    const QString order = arvo(parametrit, QStringLiteral("Pikaselaus"), QStringLiteral("Järjestys"));
    const QString alkuehto = arvo(parametrit, QStringLiteral("Etsintä"), QStringLiteral("AlkukohdanWhereEhto"));
    if (arvo(parametrit, QStringLiteral("Pikaselaus"), QStringLiteral("EriTietokanta")).toDouble() == 0 || !eriTietokanta_) {
        kanta_ = Tietokanta.get();
        eriTietokanta_ = false;
    }
    apuFormi_ = &apuFormi;
    apuKenttä_ = &apuPalautettavaKenttä;
    Load();
    setCaption(QStringLiteral("Selaushaku nimellä (taulu=") + taulu + QLatin1Char(')'));
    valinta_ = QStringLiteral("Select ") + kentät + QStringLiteral(" from ") + taulu;
    ehto_ = where.isEmpty() ? QString() : QStringLiteral(" where ") + where;
    järjestys_ = order.isEmpty() ? QString() : QStringLiteral(" order by ") + order;
    haettava_ = kentät.section(QLatin1Char(','), -1).trimmed();
    const QString lajittelu = järjestys_.isEmpty() ? QStringLiteral(" order by ") + kentät : järjestys_;

    if (!avaa(valinta_ + ehto_ + lajittelu)) {
        HuomautusNäytä(&apuFormi, QStringLiteral("Ei voi selata"));
        ui::uiServices().beep();
        OdotaPois();
        Unload();
        return false;
    }
    if (!tietue_->hasCurrentRecord()) {
        ViestiHuutomerkki(QStringLiteral("Ei selattavia tietoja"));
        Unload();
        return false;
    }
    control(QStringLiteral("Text1"))->setText(QString());
    ajastin_->stop();
    DataRefresh();
    sijoita();
    FormNäytä(*this);
    if (!alkuehto.isEmpty()) {
        // The starting row: the first row of the same query that meets the condition.
        auto alku = kanta_->openRecordset(valinta_ + QStringLiteral(" where (") + alkuehto + QLatin1Char(')')
                                              + (ehto_.isEmpty() ? QString() : QStringLiteral(" and (") + where + QLatin1Char(')')) + lajittelu,
                                          jet::RecordsetType::Dynaset);
        if (alku && alku->moveFirst() && alku->hasCurrentRecord()) {
            const QVariant avain = alku->value(0).value_or(QVariant());
            for (bool on = tietue_->moveFirst(); on && !tietue_->eof(); on = tietue_->moveNext())
                if (tietue_->value(0).value_or(QVariant()) == avain)
                    break;
            if (tietue_->hasCurrentRecord())
                ruudukko()->followRecordset();
        }
    }
    OdotaPois();
    return true;
}

bool DynasetSelaus::avaa(const QString& sql)
{
    if (!kanta_)
        return false;
    auto uusi = kanta_->openRecordset(sql, jet::RecordsetType::Dynaset);
    if (!uusi)
        return false;
    sql_ = sql;
    tietue_ = std::move(uusi);
    tietue_->moveFirst();
    ruudukko()->bind(tietue_.get());
    return true;
}

void DynasetSelaus::DataRefresh()
{
    if (!tietue_)
        return;
    tietue_->moveLast();
    tietue_->moveFirst();
    ruudukko()->refresh();
    ruudukko()->setColumnWidthTwips(0, 1000);
    ruudukko()->setColumnWidthTwips(1, 4000);
}

void DynasetSelaus::kirjoitaPalautus()
{
    if (!apuKenttä_ || !tietue_ || !tietue_->hasCurrentRecord())
        return;
    SelausKäynnissä = -1;
    apuKenttä_->setText(tietue_->value(0).value_or(QVariant()).toString());
    SelausKäynnissä = 0;
}

void DynasetSelaus::KäväisePääformissa()
{
    if (!apuKenttä_ || !apuKenttä_->Visible())
        return;
    ui::Control* haku = control(QStringLiteral("Text1"));
    siirtoVahti_ = true;
    const int kohta = haku->SelStart();
    // The Tab must reach the calling window: focus alone does not make that window the active one.
    ui::uiServices().activateWindowOf(*apuKenttä_->widget());
    ui::sendKeys(QStringLiteral("{TAB}"));
    ui::uiServices().processEvents();
    ui::uiServices().activateWindowOf(*haku->widget());
    siirtoVahti_ = false;
    haku->setSelStart(kohta);
}

void DynasetSelaus::SuoritaEtsintä()
{
    const bool keskeltä = control(QStringLiteral("EtsintätapaOption"), 1)->Value() != 0;
    const QString kuvio = (keskeltä ? QStringLiteral("*") : QString()) + control(QStringLiteral("Text1"))->Text() + QLatin1Char('*');
    const QString hakuehto = haettava_ + QStringLiteral(" like ") + literaali(kuvio);
    const QString where = ehto_.isEmpty() ? QStringLiteral(" where ") + hakuehto : ehto_ + QStringLiteral(" and ") + hakuehto;
    if (!avaa(valinta_ + where + järjestys_)) {
        HuomautusNäytä(this, QStringLiteral("Virheellinen hakuehto"));
        return;
    }
    DataRefresh();
    kirjoitaPalautus();
    HuomautusNäytä(this, QStringLiteral("Selauksessa ") + QString::number(tietue_->fullRecordCount()) + QStringLiteral(" riviä"));
    KäväisePääformissa();
}

void DynasetSelaus::ajastinTikki()
{
    if (ui::uiServices().secondsOfDay() - muutosAika_ < Viive)
        return;
    ajastin_->stop();
    SuoritaEtsintä();
}

void DynasetSelaus::sijoita()
{
    int32_t vasen = apuKenttä_->Left();
    if (vasen < -10000)
        vasen += 75000;
    int32_t ylä = apuFormi_->Top() + apuKenttä_->Top() + 100;
    int32_t x = apuFormi_->Left() + vasen + apuKenttä_->Width() + 100;
    const QList<QRect> näytöt = ui::uiServices().screens();
    const QRect näyttö = näytöt.isEmpty() ? QRect(0, 0, 1024, 768) : näytöt.front();
    if (näyttö.height() * 15 - Height() < ylä)
        ylä = 100;
    if (x + 0.8 * Width() > näyttö.width() * 15) {
        x = apuFormi_->Left() + vasen - Width() - 100;
        if (x < 1)
            x = 100;
    }
    Move(x, ylä);
}

void DynasetSelaus::onResize()
{
    if (Width() < Minimikoko || Height() < Minimikoko) {
        setWidth(std::max(Width(), Minimikoko));
        setHeight(std::max(Height(), Minimikoko));
        return;
    }
    control(QStringLiteral("Selausruutu"))->Move(100, 100, ScaleWidth() - 200, ScaleHeight() - 1500);
    ui::Control* nimiö = control(QStringLiteral("Label1"));
    const int32_t ylä = ScaleHeight() - int32_t(4.5 * 255);
    nimiö->Move(100, ylä, 900, 255);
    control(QStringLiteral("Text1"))->Move(1100, ylä, ScaleWidth() - 1300, 300);
    control(QStringLiteral("EtsintätapaOption"), 0)->Move(100, ylä + 500, 3000, 255);
    control(QStringLiteral("EtsintätapaOption"), 1)->Move(3200, ylä + 500, 3000, 255);
    control(QStringLiteral("Huomautusteksti"))->Move(100, ScaleHeight() - 300, ScaleWidth() - 200, 255);
}

void DynasetSelaus::onDeactivate()
{
    if (!siirtoVahti_ && !hiiriVahti_)
        Unload();
}

void DynasetSelaus::onUnload(int16_t&)
{
    if (ajastin_)
        ajastin_->stop();
    eriTietokanta_ = false;
    ruudukko()->bind(nullptr);
    tietue_.reset();
}

void DynasetSelaus::onChange(ui::Control& kontrolli)
{
    if (kontrolli.Name() != QStringLiteral("Text1"))
        return;
    muutosAika_ = ui::uiServices().secondsOfDay();
    ajastin_->start();
}

void DynasetSelaus::onClick(ui::Control& kontrolli)
{
    if (kontrolli.Name() == QStringLiteral("EtsintätapaOption"))
        SuoritaEtsintä();
}

void DynasetSelaus::onDblClick(ui::Control& kontrolli)
{
    if (kontrolli.Name() == QStringLiteral("Selausruutu"))
        Unload();
}

void DynasetSelaus::onKeyDown(ui::Control& kontrolli, int16_t& keyCode, int16_t& shift)
{
    if (kontrolli.Name() == QStringLiteral("Selausruutu"))
        HuomautusPoistaViiveellä(this);
    if (kontrolli.Name() != QStringLiteral("Text1") || !tietue_) {
        Form::onKeyDown(kontrolli, keyCode, shift);
        return;
    }
    if (keyCode == NuoliYlös || keyCode == NuoliAlas) {
        const int rivi = ruudukko()->row() + (keyCode == NuoliYlös ? -1 : 1);
        if (rivi >= 0)
            ruudukko()->setBookmarkRow(rivi);
        keyCode = 0;
    } else if (keyCode == ui::KeyReturn || keyCode == ui::KeyEscape) {
        keyCode = 0;
        Unload();
    }
}

void DynasetSelaus::onKeyPress(ui::Control& kontrolli, int16_t& keyAscii)
{
    const bool ruudukossa = kontrolli.Name() == QStringLiteral("Selausruutu");
    const bool valinnassa = kontrolli.Name() == QStringLiteral("EtsintätapaOption") && keyAscii != 32 && keyAscii != 9;
    if (ruudukossa || valinnassa) {
        // A character typed elsewhere is meant for the search box (not the grid's own search).
        ui::Control* haku = control(QStringLiteral("Text1"));
        haku->SetFocus();
        ui::sendKeyStrokes(ui::literalKeyStrokes(QString(QChar(keyAscii))));
        keyAscii = 0;
        return;
    }
    if (kontrolli.Name() == QStringLiteral("Text1"))
        KenttäPituus = 30;
    Form::onKeyPress(kontrolli, keyAscii);
}

int16_t DynasetSelaus::onMouseDown(ui::Control& kontrolli, int16_t painike, int16_t vaihto, double x, double y)
{
    // The right-click menu takes the focus for a moment; the window stays open meanwhile.
    hiiriVahti_ = true;
    const int16_t tulos = Form::onMouseDown(kontrolli, painike, vaihto, x, y);
    hiiriVahti_ = false;
    return tulos;
}

}  // namespace zelvo
