#pragma once
// The chart window "Graafinen esitys" that the grid's chart command and the chart lists fill: the
// chart, its style list of twelve styles, printing, copying, saving as a picture and closing. There
// is one such window; a new fill while it is open draws the new chart in it.

#include "platform/ui/Form.h"

#include <QString>
#include <QStringList>

#include <cstdint>

namespace zelvo {

struct Kaaviotiedot;

namespace chart {
class ChartView;
struct Chart;
}  // namespace chart

inline constexpr int16_t GrafFormIkkunapaikka = 2;

// The entries of the style list, in order.
QStringList GrafFormTyylit();
// The chart type of a style list entry: its index, but 14 for the pie (10) and 16 for XY (11).
int GrafFormKaaviolaji(int tyyli);
// Draws the chart as a chart type: 0/1 bars, 2/3 lines, 4/5 areas, 6/7 steps, 8/9 the first series
// as bars and the others as lines, 14 pies, 16 XY; the even types of 0 to 8 three-dimensional.
void KaaviolajiAseta(chart::Chart& kaavio, int kaaviolaji);

class GrafForm : public ui::Form {
public:
    GrafForm();

    // Fills the chart from a filler's data and shows the window modeless. The chart is drawn as
    // two-dimensional bars whatever the style list shows.
    void Täytä(const Kaaviotiedot& tiedot);

    chart::ChartView& kaavio() const;
    // -1 while the window prints.
    int16_t TulostusKäynnissä = 0;

    void onLoad() override;
    void onResize() override;
    void onQueryUnload(int16_t& peruuta, ui::UnloadMode tapa) override;
    void onKeyPress(ui::Control& kontrolli, int16_t& merkki) override;
    int16_t onMouseDown(ui::Control& kontrolli, int16_t painike, int16_t vaihto, double x, double y) override;
    void onClick(ui::Control& kontrolli) override;

protected:
    void build() override;

private:
    void tulosta();
    void kopioi();
    void asetteleKaavio();
};

// The program's chart window.
GrafForm& GrafFormi();

}  // namespace zelvo
