/*
 * Shows a query as a cross table whose fields the user can drag between four areas, keeping that
 * arrangement in kuutio_. FormAloitus has to come first, since it stores the query and builds
 * kuutio_ from the field lists. Dropping a field, choosing a page value, toggling a summed field
 * or loading a layout changes kuutio_ and ends in näytä, which refills the areas, has PivotLaske
 * compute the sums and writes the grid from nothing. PivotJaksot turns the computed keys into the
 * data and total lines of each axis. A refused query leaves the grid empty and shows an error.
 */
#include "browse/analyysi/pivotselaus.h"

#include "core/ikkunapaikat.h"
#include "core/odota.h"
#include "core/tiedostot.h"
#include "core/valitysmuuttujat.h"
#include "core/viestit.h"
#include "core/virhe.h"
#include "core/tiedostodialogi.h"
#include "database/tietokanta.h"
#include "forms/kyselyform.h"
#include "forms/nappaimet.h"
#include "forms/popupvalikko.h"
#include "platform/grid/FlexGrid.h"
#include "platform/jet/JetError.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/KehysTila.h"
#include "platform/ui/Twips.h"
#include "platform/ui/UiServices.h"
#include "printing/ruudukkotulostus.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QSaveFile>

#include <array>
#include <memory>

namespace zelvo {

namespace {

const QString Kuutio = QStringLiteral("DCube1");
const QString Otsikko = QStringLiteral("Dynaaminen selaus");
const QString Summakenttä = QStringLiteral("Summakenttä: ");
const QString Suodatin = QStringLiteral("Selausmääritys (*.cub)|*.cub");
// The item role that holds a field's index in kuutio_.kentät; the visible text can't identify it,
// because two fields may share a caption.
constexpr int KenttäRooli = Qt::UserRole + 1;
constexpr int32_t Marginaali = 500;
constexpr int32_t AlueenKorkeus = 1100;
constexpr int32_t Reuna = 120;
constexpr int32_t SivuvalintojenKorkeus = 400;
const QString Sivuvalinnat = QStringLiteral("Sivuvalinnat");
const QString KaikkiArvot = QStringLiteral("(Kaikki)");

// Ties an area of the cube to its list. The name is both the tooltip and the control name by which
// alue() finds the list again, so a changed text changes both.
struct Alue {
    KuutionSuunta suunta;
    const char* nimi;
};
// The order here is the order of the lists from left to right, and the first entry is also what
// alue() falls back to.
constexpr std::array<Alue, 4> Alueet{{{KuutionSuunta::Rivi, "Rivikentät"},
                                      {KuutionSuunta::Sarake, "Sarakekentät"},
                                      {KuutionSuunta::Summa, "Summakentät"},
                                      {KuutionSuunta::Sivu, "Sivukentät"}}};

// An amount with two decimals and a decimal comma, from the exact sum.
QString rahana(Currency summa)
{
    // units() counts ten-thousandths, so dividing by 100 leaves cents: -1.2345 is rounded to
    // -12300 units, becomes -123 cents and is shown as "-1,23".
    const int64_t sentit = summa.rounded(2).units() / 100;
    const int64_t itseisarvo = sentit < 0 ? -sentit : sentit;
    // The sign is written apart from the digits, because the whole part of -5 cents is 0 and would
    // lose it; this way the text is "-0,05".
    return (sentit < 0 ? QStringLiteral("-") : QString()) + QString::number(itseisarvo / 100) + u',' +
           QStringLiteral("%1").arg(itseisarvo % 100, 2, 10, QLatin1Char('0'));
}

// The heading of a line in the place of field k: the field's value on a line of the data and on a
// subtotal of that field's group, the field's total text on the total over its values.
QString jaksonOtsake(const PivotJakso& jakso, int k, const QList<QStringList>& avaimet,
                     const std::vector<const KuutioKenttä*>& kentät)
{
    // The first key of the span can speak for all of it, since the keys of a subtotal share their
    // outer values. A grand total has tasot 0 and never gets here, so an axis without keys is not
    // indexed.
    if (k < jakso.tasot || !jakso.yhteensä)
        return avaimet[jakso.alku].value(k);
    // With three fields and tasot 1, place 0 shows the group's value, place 1 the total text of
    // field 1, and place 2 stays empty.
    return k == jakso.tasot ? kentät[size_t(k)]->yhteissummateksti : QString();
}

}  // namespace

DynamiCubeSelaus::DynamiCubeSelaus() : Form(DynamiCubeSelausNimi)
{
    WinParamNro = DynamiCubeSelausIkkunapaikka;
    hookUse.resize = false;
}

void DynamiCubeSelaus::build()
{
    window()->resize(ui::twipsToPixels(11000), ui::twipsToPixels(8000));
    int32_t vasen = Reuna;
    // Each list is 2600 twips wide and the next starts 2700 further on, so the four begin at 120,
    // 2820, 5520 and 8220 and end at 10820, within the window's 11000.
    for (const Alue& a : Alueet) {
        auto* lista = new QListWidget;
        lista->setDragDropMode(QAbstractItemView::DragDrop);
        lista->setDefaultDropAction(Qt::MoveAction);
        lista->setToolTip(QString::fromUtf8(a.nimi));
        addWidgetControl(lista, QString::fromUtf8(a.nimi)).Move(vasen, Reuna, 2600, AlueenKorkeus - Reuna);
        // A drop into the area moves the field there: the cells are computed again.
        QObject::connect(lista->model(), &QAbstractItemModel::rowsInserted, lista, [this] {
            if (!täytetään_)
                alueetLue();
        });
        vasen += 2700;
    }
    // A chooser of the value shown for each page field.
    auto* sivuvalinnat = new QWidget;
    auto* rivi = new QHBoxLayout(sivuvalinnat);
    rivi->setContentsMargins(0, 0, 0, 0);
    // The stretch stays the last item of the row for good: sivuvalinnatTäytä clears and inserts
    // only in front of it.
    rivi->addStretch();
    addWidgetControl(sivuvalinnat, Sivuvalinnat).Move(Reuna, AlueenKorkeus, 10500, SivuvalintojenKorkeus);
    addWidgetControl(new grid::FlexGrid, Kuutio).Move(Reuna, AlueenKorkeus + SivuvalintojenKorkeus + Reuna, 10500, 5900);
    addControl(ui::ControlKind::Label, QStringLiteral("Huomautusteksti")).Move(Reuna, 7700, 10500, 285);
}

grid::FlexGrid& DynamiCubeSelaus::taulukko() const
{
    return *control(Kuutio)->widgetAs<grid::FlexGrid>();
}

// Finds the list through its control name. A direction missing from Alueet gives the first list,
// so the result is a valid reference for any argument as long as build has made the lists.
QListWidget& DynamiCubeSelaus::alue(KuutionSuunta suunta) const
{
    for (const Alue& a : Alueet)
        if (a.suunta == suunta)
            return *control(QString::fromUtf8(a.nimi))->widgetAs<QListWidget>();
    return *control(QString::fromUtf8(Alueet[0].nimi))->widgetAs<QListWidget>();
}

void DynamiCubeSelaus::onLoad()
{
    setCaption(Otsikko);
    Form::onLoad();
    IkkunanPaikka(*this, IkkunanPaikkaPalauta, DynamiCubeSelausIkkunapaikka);
}

// The place is stored under the same number that onLoad restores it from; the two must stay alike.
// The unload itself is not stopped here.
void DynamiCubeSelaus::onQueryUnload(int16_t&, ui::UnloadMode)
{
    IkkunanPaikka(*this, IkkunanPaikkaTalleta, DynamiCubeSelausIkkunapaikka);
}

void DynamiCubeSelaus::onResize()
{
    ui::Control& kuutio = *control(Kuutio);
    // The margin also serves as the smallest size: a scale width of 800 would leave 300, which is
    // raised to 500, so a small window never gives the grid a zero or negative size.
    kuutio.setWidth(std::max(ScaleWidth() - Marginaali, Marginaali));
    kuutio.setHeight(std::max(ScaleHeight() - kuutio.Top() - Marginaali, Marginaali));
}

void DynamiCubeSelaus::onActivate()
{
    Form::onActivate();
    LaskinKohde = nullptr;
}

void DynamiCubeSelaus::onKeyPress(ui::Control& kontrolli, int16_t& merkki)
{
    // Set before the base handler runs, so that the handler already sees the value for a key
    // pressed in the grid.
    if (kontrolli.Name() == Kuutio)
        KenttäPituus = 1;
    Form::onKeyPress(kontrolli, merkki);
}

int16_t DynamiCubeSelaus::onMouseDown(ui::Control& kontrolli, int16_t painike, int16_t vaihto, double x, double y)
{
    // The commands have to be in PopupKomentolista before the base handler gets the click. The
    // button is not looked at here, so they are appended for any of them.
    if (kontrolli.Name() == Kuutio)
        PopupListaTee();
    return Form::onMouseDown(kontrolli, painike, vaihto, x, y);
}

void DynamiCubeSelaus::FormAloitus(const QString& sqlKysely, const QString& rivit, const QString& sarakkeet,
                                   const QString& summat, const QString& pageKentät)
{
    // The window is loaded before anything else, because the grid is looked up and filled further
    // down.
    Load();
    ViimeisinSqlKysely = sqlKysely;
    sqlKysely_ = sqlKysely;
    // Starting from an empty cube keeps the fields of an earlier browse out. The fields are then
    // numbered in the order of these calls: rows, columns, summed, pages. That number is what
    // kenttäSiirrä and the area items use.
    kuutio_ = PivotKuutio();
    kuutio_.kentätLisää(rivit, KuutionSuunta::Rivi);
    kuutio_.kentätLisää(sarakkeet, KuutionSuunta::Sarake);
    kuutio_.kentätLisää(summat, KuutionSuunta::Summa);
    kuutio_.kentätLisää(pageKentät, KuutionSuunta::Sivu);
    // Needs all the fields in place, and must come before näytä, which writes the total texts into
    // the headings.
    OletusYhteissummatekstit();
    QFont lihava = taulukko().font();
    lihava.setBold(true);
    taulukko().horizontalHeader()->setFont(lihava);
    näytä();
    Show();
    ui::uiServices().processEvents();
}

void DynamiCubeSelaus::OletusYhteissummatekstit()
{
    kuutio_.OletusYhteissummatekstit();
}

// The field keeps its index and only its area changes, so numbers held elsewhere stay valid. An
// index outside the cube is ignored without a message.
void DynamiCubeSelaus::kenttäSiirrä(int k, KuutionSuunta suunta)
{
    if (k < 0 || k >= int(kuutio_.kentät.size()))
        return;
    kuutio_.kentät[size_t(k)].suunta = suunta;
    OletusYhteissummatekstit();
    näytä();
}

void DynamiCubeSelaus::alueetTäytä()
{
    // Each addItem sends rowsInserted, just as a drop does. Without this flag the filling would
    // call alueetLue, which queues näytä, which fills the areas again, and so on without end.
    täytetään_ = true;
    for (const Alue& a : Alueet)
        alue(a.suunta).clear();
    for (size_t k = 0; k < kuutio_.kentät.size(); ++k) {
        const KuutioKenttä& kenttä = kuutio_.kentät[k];
        auto* kohta = new QListWidgetItem(kenttä.otsikko.isEmpty() ? kenttä.lauseke : kenttä.otsikko);
        kohta->setData(KenttäRooli, int(k));
        alue(kenttä.suunta).addItem(kohta);
    }
    täytetään_ = false;
}

void DynamiCubeSelaus::alueetLue()
{
    for (const Alue& a : Alueet) {
        const QListWidget& lista = alue(a.suunta);
        for (int i = 0; i < lista.count(); ++i) {
            const int k = lista.item(i)->data(KenttäRooli).toInt();
            if (k >= 0 && k < int(kuutio_.kentät.size()))
                kuutio_.kentät[size_t(k)].suunta = a.suunta;
        }
    }
    OletusYhteissummatekstit();
    // The drop finishes after this signal: the areas are filled again once it has.
    QMetaObject::invokeMethod(window(), [this] { näytä(); }, Qt::QueuedConnection);
}

// Removes the old choosers and, when solut is given, makes new ones. näytä calls it first with
// null, so that a refused or absent query leaves no choosers behind, and again once the cells are
// known.
void DynamiCubeSelaus::sivuvalinnatTäytä(const PivotSolut* solut)
{
    QWidget& alue = *control(Sivuvalinnat)->widget();
    auto& rivi = *static_cast<QHBoxLayout*>(alue.layout());
    // The choosers go later: one of them may be sending the change that brought us here.
    while (rivi.count() > 1) {
        // takeAt hands over only the layout item, which the unique_ptr frees; the widget is hidden
        // at once and deleted when control returns to the event loop.
        std::unique_ptr<QLayoutItem> kohta(rivi.takeAt(0));
        kohta->widget()->hide();
        kohta->widget()->deleteLater();
    }
    if (!solut)
        return;
    const std::vector<const KuutioKenttä*> sivukentät = kuutio_.suunnassa(KuutionSuunta::Sivu);
    for (size_t i = 0; i < sivukentät.size(); ++i) {
        const KuutioKenttä& kenttä = *sivukentät[i];
        // suunnassa gives pointers into kuutio_.kentät, so the distance from the start is the
        // field's index. The handler below keeps this index and not the pointer, as the vector may
        // be replaced by a loaded layout.
        const int k = int(&kenttä - kuutio_.kentät.data());
        auto* otsake = new QLabel((kenttä.otsikko.isEmpty() ? kenttä.lauseke : kenttä.otsikko) + u':');
        auto* valitsin = new QComboBox;
        valitsin->setObjectName(kenttä.lauseke);
        valitsin->addItem(KaikkiArvot);
        QStringList arvot = solut->sivut.value(qsizetype(i));
        // A chosen value that the query no longer returns is still offered; otherwise the chooser
        // could not show which value limits the cells.
        if (kenttä.sivuarvo && !arvot.contains(*kenttä.sivuarvo))
            arvot << *kenttä.sivuarvo;
        // The value is stored as item data too, so that a real value reading "(Kaikki)" is still
        // told apart from the first entry, which has none.
        for (const QString& arvo : arvot)
            valitsin->addItem(arvo, arvo);
        // Entry 0 stands for all values, so the value at index 2 of arvot is entry 3. The choice
        // is set before the signal is connected; the other order would start näytä again from
        // within itself.
        valitsin->setCurrentIndex(kenttä.sivuarvo ? int(arvot.indexOf(*kenttä.sivuarvo)) + 1 : 0);
        QObject::connect(valitsin, &QComboBox::currentIndexChanged, valitsin, [this, k, valitsin](int valinta) {
            KuutioKenttä& muutettu = kuutio_.kentät[size_t(k)];
            // Both the first entry and -1, which Qt sends when nothing is selected, remove the
            // limit.
            muutettu.sivuarvo = valinta <= 0 ? std::nullopt : std::optional<QString>(valitsin->itemData(valinta).toString());
            näytä();
        });
        // The place of the stretch: with one chooser already there the row holds three items, so
        // the new label goes to 2 and its combo box to 3.
        const int paikka = rivi.count() - 1;
        rivi.insertWidget(paikka, otsake);
        rivi.insertWidget(paikka + 1, valitsin);
        otsake->show();
        valitsin->show();
    }
}

// The grid is emptied before the query runs, so old sums never stand under a new arrangement when
// the computing fails. Without a database or a query the areas are still filled but the grid stays
// empty.
void DynamiCubeSelaus::näytä()
{
    alueetTäytä();
    sivuvalinnatTäytä(nullptr);
    grid::FlexGrid& t = taulukko();
    t.clearSpans();
    t.clearContents();
    t.setRows(0);
    t.setCols(0);
    if (!Tietokanta || sqlKysely_.isEmpty())
        return;
    Odota();
    const std::optional<PivotSolut> solut = PivotLaske(*Tietokanta, sqlKysely_, kuutio_);
    OdotaPois();
    if (!solut) {
        // The engine's error is copied at once, before ErrorShow or any other database call could
        // replace it.
        VirheAseta(jet::lastError().number, jet::lastError().description);
        ErrorShow(QStringLiteral("Dynaamisen selauksen laskennassa"));
        return;
    }
    sivuvalinnatTäytä(&*solut);
    const std::vector<const KuutioKenttä*> rivikentät = kuutio_.suunnassa(KuutionSuunta::Rivi);
    const std::vector<const KuutioKenttä*> sarakekentät = kuutio_.suunnassa(KuutionSuunta::Sarake);
    const QList<PivotJakso> rivit = PivotJaksot(solut->rivit, int(rivikentät.size()));
    const QList<PivotJakso> sarakkeet = PivotJaksot(solut->sarakkeet, int(sarakekentät.size()));
    const int summia = int(solut->summat.size());
    // Each column line takes one grid column for each summed field, and at least one, so that its
    // heading has a place even when nothing is summed.
    const int leveys = std::max(summia, 1);
    // One heading row for each column field and a last one for the captions of the row and summed
    // fields.
    const int otsakerivejä = int(sarakekentät.size()) + 1;
    const int otsakesarakkeita = std::max<int>(int(rivikentät.size()), 1);
    t.setFixedRows(otsakerivejä);
    t.setFixedCols(otsakesarakkeita);
    t.setRows(otsakerivejä + int(rivit.size()));
    // With two row fields, two summed fields and one column field of three values, there are four
    // column lines with the grand total, so 2 + 4 * 2 = 10 columns.
    t.setCols(otsakesarakkeita + int(sarakkeet.size()) * leveys);
    for (size_t k = 0; k < rivikentät.size(); ++k)
        t.setTextMatrix(otsakerivejä - 1, int(k), rivikentät[k]->otsikko);
    for (int c = 0; c < int(sarakkeet.size()); ++c) {
        const int sarake = otsakesarakkeita + c * leveys;
        for (int s = 0; s < summia; ++s)
            t.setTextMatrix(otsakerivejä - 1, sarake + s, solut->summat[s]);
        // The heading goes only to the first of the line's grid columns; the others stay blank.
        for (int k = 0; k < int(sarakekentät.size()); ++k)
            t.setTextMatrix(k, sarake, jaksonOtsake(sarakkeet[c], k, solut->sarakkeet, sarakekentät));
    }
    for (int r = 0; r < int(rivit.size()); ++r) {
        const PivotJakso& rivi = rivit[r];
        const int tauluRivi = otsakerivejä + r;
        for (int k = 0; k < int(rivikentät.size()); ++k)
            t.setTextMatrix(tauluRivi, k, jaksonOtsake(rivi, k, solut->rivit, rivikentät));
        // Without row fields no total text exists for the line, so the word goes into the single
        // heading column kept for it.
        if (rivikentät.empty() && rivi.yhteensä)
            t.setTextMatrix(tauluRivi, 0, QStringLiteral("Yhteensä"));
        // Data, subtotal and grand total cells are all made the same way, as a sum over half-open
        // ranges: a data line for key 3 covers [3, 4), a total covers all the keys it adds up.
        for (int c = 0; c < int(sarakkeet.size()); ++c) {
            const PivotJakso& sarake = sarakkeet[c];
            for (int s = 0; s < summia; ++s)
                t.setTextMatrix(tauluRivi, otsakesarakkeita + c * leveys + s,
                                rahana(solut->summa(rivi.alku, rivi.loppu, sarake.alku, sarake.loppu, s)));
        }
    }
}

void DynamiCubeSelaus::PopupListaTee()
{
    PopupKomentolista += QStringLiteral("/Tulosta esikatseluruutuun/Tallenna taulukon määritys/Lue taulukon määritys");
    // Each summed field becomes a command that toggles it: a shown field with the expression Netto
    // adds "/(check)Summakenttä: Netto", a hidden one the same without the mark.
    for (const KuutioKenttä* kenttä : kuutio_.suunnassa(KuutionSuunta::Summa))
        PopupKomentolista += u'/' + QString(kenttä->näkyvä ? QStringLiteral("(check)") : QString()) + Summakenttä +
                             kenttä->lauseke;
}

void DynamiCubeSelaus::PopupToimintoSuorita()
{
    // A copy, so the comparisons below don't depend on a shared variable that the called routines
    // could change.
    const QString komento = PopupKomento;
    if (komento.section(u'(', 0, 0).trimmed().startsWith(QStringLiteral("Etsi "))) {
        NäppäimetLähetä(QStringLiteral("{F7}"), 0);
    } else if (komento == QStringLiteral("Tulosta esikatseluruutuun")) {
        TaulukkoEsikatseluun(Otsikko, FlexTaulukoksi(taulukko()));
    } else if (komento == QStringLiteral("Tallenna taulukon määritys")) {
        SelausmääritysTallenna();
    } else if (komento == QStringLiteral("Lue taulukon määritys")) {
        SelausmääritysLue();
    } else if (komento.left(11) == Summakenttä.left(11)) {
        // "Summakenttä" has 11 characters and the colon and space make 13, so the rest is the
        // field's expression. The command must arrive without its "(check)" mark, or it matches no
        // branch.
        kuutio_.summakenttäVaihda(komento.mid(13));
        OletusYhteissummatekstit();
        näytä();
    }
    PopupValittu = 0;
}

void DynamiCubeSelaus::SelausmääritysTallenna()
{
    ui::FileDialogRequest pyyntö;
    pyyntö.mode = ui::FileDialogMode::Save;
    pyyntö.title = QStringLiteral("Tallenna dynaaminen selaus -määritys");
    pyyntö.filter = Suodatin;
    pyyntö.initialFolder = Käynnistyshakemisto.isEmpty() ? QDir::currentPath() : Käynnistyshakemisto;
    pyyntö.fileName = QDir(pyyntö.initialFolder).filePath(QStringLiteral("Dynaaminen selaus.cub"));
    pyyntö.flags = ui::FileDialogOverwritePrompt;
    const std::optional<ui::FileDialogResult> valinta = TiedostoKysy(pyyntö);
    // A cancelled dialog and a blank name both end up as an empty text and get the same message.
    const QString tiedosto = valinta ? valinta->fileName.trimmed() : QString();
    if (tiedosto.isEmpty()) {
        ViestiSuoraan(QStringLiteral("Tiedoston nimi puuttuu"));
        return;
    }
    Odota();
    // QSaveFile writes to a temporary file and replaces the target only in commit, so a failure at
    // any of the three steps leaves an existing layout file as it was.
    QSaveFile kohde(tiedosto);
    const bool kirjoitettu = kohde.open(QIODevice::WriteOnly) &&
                             kohde.write(kuutio_.tallennusteksti().toUtf8()) >= 0 && kohde.commit();
    OdotaPois();
    if (!kirjoitettu)
        ViestiStop(QStringLiteral("Unexpected Error Saving microCube !"));
}

void DynamiCubeSelaus::SelausmääritysLue()
{
    ui::FileDialogRequest pyyntö;
    pyyntö.mode = ui::FileDialogMode::Open;
    pyyntö.title = QStringLiteral("Lue dynaaminen selaus -määritys");
    pyyntö.filter = Suodatin;
    pyyntö.initialFolder = Käynnistyshakemisto.isEmpty() ? QDir::currentPath() : Käynnistyshakemisto;
    const std::optional<ui::FileDialogResult> valinta = ui::uiServices().chooseFile(pyyntö);
    const QString tiedosto = valinta ? valinta->fileName.trimmed() : QString();
    if (tiedosto.isEmpty()) {
        ViestiSuoraan(QStringLiteral("Tiedostonimi puuttuu."));
        return;
    }
    QFile lähde(tiedosto);
    // Stays empty both when the file can't be opened and when its text is not a layout, so one
    // check covers the two.
    std::optional<PivotKuutio> luettu;
    if (lähde.open(QIODevice::ReadOnly))
        luettu = PivotKuutio::tallennustekstistä(QString::fromUtf8(lähde.readAll()));
    if (!luettu) {
        VirheAseta(VirheNroVirheellinenArgumentti, QStringLiteral("Tiedosto ei ole selausmääritys: ") + tiedosto);
        ErrorShow(QStringLiteral("Virhe selausmäärityksen luvussa"));
        return;
    }
    // Replaced only after the whole text has been accepted; a bad file leaves the present
    // arrangement in use. The query stays the same, and the loaded fields are computed over it.
    kuutio_ = *luettu;
    näytä();
}

DynamiCubeSelaus& DynamiCubeSelausi()
{
    return ui::forms().instance<DynamiCubeSelaus>();
}

}  // namespace zelvo
