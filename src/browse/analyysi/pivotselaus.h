#pragma once
// The pivot browse "Dynaaminen selaus": the rows of one query summed by row and column fields, with
// total rows and columns. The user drags field names between the row, column, summed and page
// areas and chooses the value of each page field that the cells take (all by default); the
// right-click menu prints, saves and loads the layout and shows or hides summed fields.

#include "browse/analyysi/pivotkuutio.h"
#include "browse/analyysi/pivotlaskenta.h"
#include "platform/ui/Form.h"
#include "platform/ui/LateBound.h"

#include <QString>

#include <cstdint>
#include <optional>

class QListWidget;

namespace zelvo {

namespace grid {
class FlexGrid;
}

inline const QString DynamiCubeSelausNimi = QStringLiteral("DynamiCubeSelaus");
inline constexpr int16_t DynamiCubeSelausIkkunapaikka = 178;

class DynamiCubeSelaus : public ui::Form, public ui::PopupToiminnot {
public:
    DynamiCubeSelaus();

    void FormAloitus(const QString& sqlKysely, const QString& rivit, const QString& sarakkeet, const QString& summat,
                     const QString& pageKentät);
    void OletusYhteissummatekstit();
    void PopupToimintoSuorita() override;
    // Appends the window's commands to PopupKomentolista.
    void PopupListaTee();
    // Moves field k (from 0, in the cube's order) to another area and computes the cells again.
    void kenttäSiirrä(int k, KuutionSuunta suunta);

    const PivotKuutio& kuutio() const { return kuutio_; }
    grid::FlexGrid& taulukko() const;

    void onLoad() override;
    void onQueryUnload(int16_t& peruuta, ui::UnloadMode tapa) override;
    void onResize() override;
    void onActivate() override;
    void onKeyPress(ui::Control& kontrolli, int16_t& merkki) override;
    int16_t onMouseDown(ui::Control& kontrolli, int16_t painike, int16_t vaihto, double x, double y) override;

protected:
    void build() override;

private:
    // Computes the cells and shows them with the areas' field lists.
    void näytä();
    void alueetTäytä();
    // A chooser for each page field, with its values in the cells computed (none without them).
    void sivuvalinnatTäytä(const PivotSolut* solut);
    void alueetLue();
    void SelausmääritysTallenna();
    void SelausmääritysLue();
    QListWidget& alue(KuutionSuunta suunta) const;

    QString sqlKysely_;
    PivotKuutio kuutio_;
    bool täytetään_ = false;
};

DynamiCubeSelaus& DynamiCubeSelausi();

}  // namespace zelvo
