#pragma once
// The window "Tietojen siirto muista ohjelmista": an outside database's table in the first grid,
// a company table in the second; columns dragged from the first onto the second make the mapping,
// the third grid previews the rows under the target names, and the transfer adds one record per
// previewed row to the company table, in one transaction.

#include "transfers/kenttaparit.h"
#include "transfers/ulkoinentietokanta.h"

#include "platform/ui/Form.h"
#include "platform/ui/LateBound.h"

#include <memory>

namespace zelvo {

namespace jet {
class Recordset;
}
namespace grid {
class DataGrid;
}

inline const QString DbTietojenSiirtoNimi = QStringLiteral("DbTietojenSiirto");

class DbTietojenSiirto : public ui::Form, public ui::PopupToiminnot {
public:
    DbTietojenSiirto();
    ~DbTietojenSiirto() override;

    // Shows the window modeless.
    static void Aloitus();

    // The open dialog, then OpenFile of the chosen file.
    void AvaaUlkopuolinenTietokanta_Click();
    // Opens the outside database and shows its table; false after a cancel or a failure (told).
    // `vainLuku`: the dialog's read-only box was ticked.
    bool OpenFile(const QString& tiedosto, bool vainLuku = false);
    // The company table chosen in TauluCombo: its rows shown, the mapping freed.
    void TauluValitse(const QString& taulu);
    // Rebuilds the preview from the pairs; 0 when done, -1 after an error (told).
    int16_t Data3Määritys();
    // A column of the outside grid dropped on a column of the company grid (columns from 0; -1
    // where the drop found no column).
    void Pudota(int lähdesarake, int kohdesarake);
    void PopupToimintoSuorita() override;
    // Adds the previewed rows to the company table and closes the window.
    void SiirräTiedot_Click();

    int16_t TietokantaAvattu() const { return tietokantaAvattu_; }
    const QString& LähdeTaulu() const { return lähde_.taulu; }
    jet::Database* LähdeKanta() const { return lähde_.kanta.get(); }
    const Kenttäparit& parit() const { return parit_; }
    jet::Recordset* Data(int i) const { return data_[i - 1].get(); }
    grid::DataGrid& TDBGrid(int i) const;
    // The grid and column of the last mouse press (PopupRuudukko, PopupSarake).
    void popupKohta(int ruudukko, int sarake);

    void onLoad() override;
    void onActivate() override;
    void onUnload(int16_t& cancel) override;
    void onClick(ui::Control& kontrolli) override;
    int16_t onMouseDown(ui::Control& kontrolli, int16_t painike, int16_t vaihto, double x, double y) override;

protected:
    void build() override;

private:
    bool näytä(int i, const QString& lähde, jet::Database& kanta);
    void lähdeRuudukkoNäytä(bool näkyy);
    QStringList sarakkeet(int i) const;
    QString valitse(const QString& otsikko, const QStringList& vaihtoehdot);

    UlkoinenTietokanta lähde_;
    std::unique_ptr<jet::Recordset> data_[3];
    Kenttäparit parit_;
    QString kohdetaulu_;
    int16_t tietokantaAvattu_ = 0;
    int popupRuudukko_ = 0;
    int popupSarake_ = -1;
};

}  // namespace zelvo
