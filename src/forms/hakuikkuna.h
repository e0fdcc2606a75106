#pragma once
// The quick lookup window "Selaushaku nimellä": the rows of one table beside a field of the
// calling window, narrowed as the user types part of a name; the current row's first column is
// written into the calling control at every change.

#include "platform/ui/Form.h"

#include <memory>

class QTimer;

namespace zelvo {

namespace jet {
class Database;
class Recordset;
}  // namespace jet
namespace grid {
class DataGrid;
}

class DynasetSelaus : public ui::Form {
public:
    static constexpr double Viive = 0.3;  // seconds of quiet typing before a search

    DynasetSelaus();
    ~DynasetSelaus() override;

    // Opens for the request; false when the query was refused or had no rows (nothing opens).
    bool TkPikaselaus(const QString& parametrit, ui::Form& apuFormi, ui::Control& apuPalautettavaKenttä);
    bool TkPikaselausEriTietokannalla(QString parametrit, ui::Form& apuFormi, ui::Control& apuPalautettavaKenttä,
                                      jet::Database& eriTietokanta);
    void DataRefresh();
    void KäväisePääformissa();
    void SuoritaEtsintä();
    // One tick of the typing timer: searches once the typing has been quiet long enough.
    void ajastinTikki();

    grid::DataGrid* ruudukko() const;
    QString sql() const { return sql_; }

protected:
    void build() override;
    void onResize() override;
    void onDeactivate() override;
    void onUnload(int16_t& cancel) override;
    void onChange(ui::Control& control) override;
    void onClick(ui::Control& control) override;
    void onDblClick(ui::Control& control) override;
    void onKeyDown(ui::Control& control, int16_t& keyCode, int16_t& shift) override;
    void onKeyPress(ui::Control& control, int16_t& keyAscii) override;
    int16_t onMouseDown(ui::Control& control, int16_t button, int16_t shift, double x, double y) override;

private:
    bool avaa(const QString& sql);
    void kirjoitaPalautus();
    void sijoita();

    jet::Database* kanta_ = nullptr;
    bool eriTietokanta_ = false;
    ui::Form* apuFormi_ = nullptr;
    ui::Control* apuKenttä_ = nullptr;
    QString valinta_, ehto_, järjestys_, haettava_, sql_;
    double muutosAika_ = 0;
    bool siirtoVahti_ = false;  // the window itself visits the calling window
    bool hiiriVahti_ = false;   // a mouse-down hook (with its right-click menu) runs
    std::unique_ptr<jet::Recordset> tietue_;
    QTimer* ajastin_ = nullptr;
};

}  // namespace zelvo
