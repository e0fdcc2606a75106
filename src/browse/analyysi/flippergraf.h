#pragma once
// The chart window "Graafinen esitys" of the margin comparison: series against labelled points,
// filled once through Aloitus; a style list that gives every series one type, and a right-click
// menu to print, copy, switch the three-dimensional look, value lines and number labels, and turn
// one series into a line or bars.

#include "browse/analyysi/flipperaineisto.h"
#include "platform/ui/Form.h"
#include "platform/ui/LateBound.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace zelvo {

namespace chart {
class ChartView;
}

inline const QString FlipperGrafNimi = QStringLiteral("FlipperGraf");
inline constexpr int16_t FlipperGrafIkkunapaikka = 179;

// The entries of the style list, in order.
QStringList FlipperGrafTyylit();

class FlipperGraf : public ui::Form, public ui::PopupToiminnot {
public:
    FlipperGraf();

    void Aloitus(int16_t dataTyyppi, const QString& xsarData, const QString& ysarNimet, const QString& ysarData,
                 const QString& parametrit);
    // Fills PopupKomentolista for a press on the chart; `dataColumn` the series under the pointer,
    // 0 or less for none.
    void TeePopUpValikot(int dataColumn);
    void PopupToimintoSuorita() override;

    int16_t SarakeLkm() const { return sarakeLkm_; }
    // The chart type of data set k (1 to SarakeLkm), and whether its number labels show.
    int sarjanTyyppi(int k) const;
    bool sarjanNumeroarvot(int k) const;
    bool Kolmiulotteinen() const { return kolmiulotteinen_; }
    bool ArvoviivatPäällä() const { return arvoviivat_; }
    bool NumeroarvotPäällä() const { return numeroarvot_; }
    chart::ChartView& kaavio() const;

    void onLoad() override;
    void onUnload(int16_t& peruuta) override;
    void onQueryUnload(int16_t& peruuta, ui::UnloadMode tapa) override;
    void onActivate() override;
    void onResize() override;
    int16_t onMouseDown(ui::Control& kontrolli, int16_t painike, int16_t vaihto, double x, double y) override;
    void onClick(ui::Control& kontrolli) override;

protected:
    void build() override;

private:
    struct Sarja {
        int tyyppi = FlipperPylväs;
        bool numeroarvot = false;
    };
    // Draws the chart again from the window's state.
    void piirrä();
    void sarjalleTyyppi(int k, int tyyppi);
    void tulosta(bool asetuksinEnsin);

    int16_t sarakeLkm_ = 1;
    FlipperAineisto aineisto_;
    std::vector<Sarja> sarjat_;  // data sets 1 to SarakeLkm
    QString pääotsikko_;
    QString xOtsikko_;
    QString yOtsikko_;
    int legendaSarakkeet_ = -1;
    bool kolmiulotteinen_ = false;
    bool arvoviivat_ = false;
    bool numeroarvot_ = false;
};

FlipperGraf& FlipperGrafi();

}  // namespace zelvo
