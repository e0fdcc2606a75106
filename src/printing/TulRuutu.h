#pragma once
// The print preview window: the pages of the last print job with a zoom, a page scroller, the
// printer and the orientation, printing the shown page or every page, saving the print or the
// shown page as a PDF file, and finding a text.

#include "platform/print/PageView.h"
#include "platform/print/PrintSurface.h"
#include "platform/ui/Form.h"
#include "platform/ui/FormSurface.h"
#include "platform/ui/LateBound.h"

#include <QPointer>
#include <QString>

#include <cstdint>
#include <memory>

class QScrollArea;

namespace zelvo {

inline const QString TulRuutuNimi = QStringLiteral("TulRuutu");
inline constexpr int16_t TulRuutuIkkunapaikka = 11;

// The PDF file chosen last in the preview during this run; offered by the next save.
inline QString EsikatselunPdfTiedosto;

class TulRuutu : public ui::Form, public ui::PopupToiminnot, public ui::FormSurfaceEvents {
public:
    TulRuutu();

    // The preview control.
    print::PageView& VSPrinter() const { return *näkymä_; }
    void näytäDokumentti(std::shared_ptr<const print::PrintDocument> dokumentti);
    // The orientation the pages are printed in.
    print::Orientation Orientation() const { return suunta_; }

    // Selects the printer of that name (exactly) in the printer list; see the warning otherwise.
    void AsetaKirjoitin(const QString& nimi);
    void PopupToimintoSuorita() override;
    // Applies the chosen zoom and lays the preview out again.
    void cmbZoom_click();
    // Selects an orientation button as a click would.
    void TulostustapaValitse(print::Orientation suunta);
    // Writes the page display: the page shown and the page count.
    void näytönSivunumero();

    void onLoad() override;
    void onResize() override;
    void onActivate() override;
    void onDeactivate() override;
    void onQueryUnload(int16_t& peruuta, ui::UnloadMode tapa) override;
    void onKeyDown(ui::Control& kontrolli, int16_t& näppäin, int16_t& vaihto) override;
    void onKeyPress(ui::Control& kontrolli, int16_t& merkki) override;
    void onClick(ui::Control& kontrolli) override;
    void onChange(ui::Control& kontrolli) override;
    int16_t onFormMouseDown(int16_t painike, int16_t vaihto, double x, double y) override;

protected:
    void build() override;

private:
    ui::Control& c(const QString& nimi, int indeksi = ui::NoIndex) const { return *control(nimi, indeksi); }
    void cmbZoom_Change();
    void SivunroScroll_Change();
    void Kirjoitinvalinta_Click();
    void Tulostustapa_Click(int indeksi);
    void TulostaSivu_Click();
    void TulostaTeksti_Click();
    void Sulje_Click();
    void etsi();
    void pdfTallenna(bool kokoTulostus);
    // The print buttons on a machine without printers: the whole print or the shown page saved as PDF.
    bool pdfKirjoittimenSijaan(bool kokoTulostus);
    void esikatseluKorkeusAseta();

    QPointer<QScrollArea> alue_;
    QPointer<print::PageView> näkymä_;
    print::Orientation suunta_ = print::Orientation::Portrait;
    QString viimeisinHaku_;
    bool sivunvaihtoKesken_ = false;
};

// The preview window of the print jobs, made on first use.
TulRuutu& Esikatseluruutu();

}  // namespace zelvo
