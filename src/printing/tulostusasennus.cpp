/*
 * Connects the print job code to the windows: TulostusAsenna registers the print forms and fills
 * the hooks through which jobs, menus and grids reach the functions here. A preview job calls
 * esikatseluAvaa at its start and esikatseluValmis with the finished document at its end;
 * EsikatseluNäytäLopuksi carries over from the first to the second that the window could not be
 * shown yet. The other handlers turn a grid, a table or table strings into preview jobs.
 * ikkunaTulosta alone bypasses the job and sends a page it builds itself straight to the printer.
 */
#include "printing/tulostusasennus.h"

#include "core/fokus.h"
#include "platform/grid/DataGrid.h"
#include "platform/grid/FlexGrid.h"
#include "database/taulut.h"
#include "database/taulut_kentat.h"
#include "database/tietojensiirto.h"
#include "forms/ikkunaavaajat.h"
#include "forms/ikkunat.h"
#include "forms/ruudukot_flexvalikko.h"
#include "forms/runkoyhteydet.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/UiServices.h"
#include "printing/KirjoittimenMarginaalit.h"
#include "printing/TulRajausform.h"
#include "printing/TulRuutu.h"
#include "printing/kirjoittimet.h"
#include "printing/ruudukkotulostus.h"
#include "printing/ruudukkovientiasennus.h"
#include "printing/taulukkotulostus.h"
#include "printing/tulostustyo.h"

#include <QImage>
#include <QPixmap>
#include <QScrollBar>

#include <algorithm>

namespace zelvo {

namespace {

// At the start of a preview job: the previous window and its pages go, a new window shows the
// pages as they are produced, with the printer of the last one.
void esikatseluAvaa()
{
    // Read before the old window is unloaded, so that the new one can be given the same printer.
    const QString kirjoitin = TulostusKirjoittimenNimi();
    TulRuutu& ruutu = Esikatseluruutu();
    if (ruutu.isLoaded()) {
        FormPura(ruutu);
    }
    ruutu.Load();
    ruutu.näytäDokumentti(TulostusPinta().document());
    if (!kirjoitin.isEmpty()) {
        ruutu.AsetaKirjoitin(kirjoitin);
    }
    ruutu.TulostustapaValitse(TulostusPinta().orientation());
    // A modeless window cannot be shown while a modal one is open. The job goes on without it, and
    // the flag makes esikatseluValmis show the window at the end.
    if (ruutu.Show(false) == ui::ModelessWhileModalError) {
        EsikatseluNäytäLopuksi = -1;
    }
    ui::uiServices().processEvents();
}

// At the end of a preview job: the page scroller over the pages, the orientation, the zoom.
void esikatseluValmis(std::shared_ptr<const print::PrintDocument> dokumentti)
{
    TulRuutu& ruutu = Esikatseluruutu();
    // The window may no longer be loaded by the end of the job; it is then loaded again to take
    // the finished pages.
    if (!ruutu.isLoaded()) {
        ruutu.Load();
    }
    // Counted before the move below, which leaves `dokumentti` empty.
    const int sivuja = dokumentti->pageCount();
    ruutu.näytäDokumentti(std::move(dokumentti));
    ui::Control& vieritys = *ruutu.control(QStringLiteral("SivunroScroll"));
    // A document without pages still gets the range 1 to 1, so that the value 1 set next is within
    // it.
    vieritys.setRange(1, std::max(1, sivuja));
    vieritys.setValue(1);
    ruutu.näytönSivunumero();
    ruutu.TulostustapaValitse(TulostusPinta().orientation());
    ui::uiServices().processEvents();
    ui::Control& zoom = *ruutu.control(QStringLiteral("cmbZoom"));
    zoom.setEnabled(true);
    FokusAseta(&zoom);
    ruutu.cmbZoom_click();
    if (EsikatseluNäytäLopuksi != 0) {
        FormNäytä(ruutu);
    }
}

QVariant parametriKenttä(const QString& kenttä)
{
    // With no database open the answer is an empty QVariant, so a job can ask for a parameter
    // field before any database is there.
    return TietokantaOnAuki() ? KenttäLue(ParametritNro, kenttä) : QVariant();
}

// The window's image on one page of the printer's paper, as large as fits.
void ikkunaTulosta(ui::Form& form)
{
    if (!form.window()) {
        return;
    }
    const QImage kuva = form.window()->grab().toImage();
    const QString kirjoitin = TulostusKirjoittimenNimi();
    const print::PageGeometry paperi = kirjoitinpalvelut().paperi(kirjoitin);
    print::PrintDocument dokumentti;
    print::Page sivu;
    sivu.width = paperi.paperWidth;
    sivu.height = paperi.paperHeight;
    // Half of the unprintable width and height on each side: paper 12000 wide with 11400 printable
    // puts the origin at 300. The picture's own position (0, 0) is counted from there.
    sivu.origin = QPointF((paperi.paperWidth - paperi.printableWidth) / 2, (paperi.paperHeight - paperi.printableHeight) / 2);
    // Only the proportions of this size matter, because scale() replaces it with the largest size
    // of the same shape that fits the printable area. A small window is therefore enlarged, and a
    // large one reduced.
    QSizeF koko(kuva.width() * 15.0, kuva.height() * 15.0);
    koko.scale(QSizeF(paperi.printableWidth, paperi.printableHeight), Qt::KeepAspectRatio);
    sivu.items.push_back(print::PictureItem{QRectF(QPointF(0, 0), koko), kuva});
    dokumentti.pages().push_back(std::move(sivu));
    kirjoitinpalvelut().tulosta(kirjoitin, dokumentti, 1, 1, print::Orientation::Portrait);  // a failure is ignored
}

bool tekstiEsikatseluun(const print::TableData& taulukko, bool vaaka)
{
    QString otsikko;
    QString alatunniste;
    // The job is landscape with -1 and portrait with 0. When it does not start, no table is sent
    // and VsPrinterLoppu is not called, as there is no job to end.
    if (VsPrinterAloita(otsikko, alatunniste, vaaka ? -1 : 0, 0, 0) != 0) {
        return false;
    }
    VsPrinterTable(taulukko);
    VsPrinterLoppu();
    return true;
}

// The grid of the right-click menu, under the window's caption.
void taulukkoEsikatseluun(ui::Form& form, ui::Control& taulukko)
{
    // qobject_cast gives null for a widget of another class, so a control that is neither kind of
    // grid prints nothing.
    if (auto* dataGrid = qobject_cast<grid::DataGrid*>(taulukko.widget())) {
        TaulukkoEsikatseluun(form.Caption(), DataGridTaulukoksi(*dataGrid));
    } else if (auto* flexGrid = qobject_cast<grid::FlexGrid*>(taulukko.widget())) {
        TaulukkoEsikatseluun(form.Caption(), FlexTaulukoksi(*flexGrid));
    }
}

// Table strings one after another in a print job to the preview.
bool taulukotEsikatseluun(const QString& otsikko, const QStringList& taulukot)
{
    QString jobinOtsikko = otsikko;
    QString alatunniste;
    if (VsPrinterAloita(jobinOtsikko, alatunniste, 0, 0, 0) != 0)
        return false;
    // The result of a single table is not looked at: a failing one does not stop those after it,
    // and the answer depends on how the job ends.
    for (const QString& taulukko : taulukot)
        VsPrinterTable(taulukko);
    return VsPrinterLoppu() == 0;
}

}  // namespace

void TulostusAsenna()
{
    // The registry gets functions that make the forms, so no window is built here at installation.
    ui::forms().registerForm(TulRuutuNimi, [] { return std::make_unique<TulRuutu>(); });
    ui::forms().registerForm(KirjoittimenMarginaalitNimi, [] { return std::make_unique<KirjoittimenMarginaalit>(); });
    ui::forms().registerForm(TulRajausformNimi, [] { return std::make_unique<TulRajausform>(); });
    TulostusEsikatseluAvaa = esikatseluAvaa;
    TulostusEsikatseluValmis = esikatseluValmis;
    TulostusParametriKenttä = parametriKenttä;
    TaulukotEsikatseluunKoukku = taulukotEsikatseluun;
    IkkunanAvaajaRekisteröi(KirjoittimenMarginaalitNimi, [](const QStringList&) { KirjoittimenMarginaalitNäytä(); });
    runkoKoukut().ikkunaTulosta = ikkunaTulosta;
    runkoKoukut().tekstiEsikatseluun = tekstiEsikatseluun;
    runkoKoukut().taulukkoEsikatseluun = taulukkoEsikatseluun;
    // The menu hands over its own heading and the grid itself, and the grid is turned into a table
    // only when the command is chosen, so the print shows its contents at that moment.
    flexValikkoKoukut().tulosta = [](const QString& otsikko, grid::FlexGrid& taulukko) {
        TaulukkoEsikatseluun(otsikko, FlexTaulukoksi(taulukko));
    };
    RuudukkoVientiAsenna();
}

}  // namespace zelvo
