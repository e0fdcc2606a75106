#pragma once
// The transfer windows of the sister programs: "Siirto Zelvo-ostoreskontrasta" and "Siirto
// Zelvo-laskutusohjelmasta". The start checks the settings and the sister database, fills the
// ranges of the waiting rows and queries them into two read-only grids; the button turns the
// chosen rows into vouchers of the books and closes the window.

#include "transfers/sisarohjelma.h"

#include "platform/ui/Form.h"
#include "platform/ui/LateBound.h"

#include <QPointer>

#include <memory>

namespace zelvo {

namespace jet {
class Database;
class Recordset;
}  // namespace jet
class MuotoiltuSarake;

namespace grid {
class DataGrid;
}

class SiirtoSisarohjelmasta : public ui::Form, public ui::PopupToiminnot {
public:
    explicit SiirtoSisarohjelmasta(const Sisarohjelma& ohjelma);
    ~SiirtoSisarohjelmasta() override;

    const Sisarohjelma& ohjelma() const { return ohjelma_; }

    // Shows the window filled and queried, or a stop message with the window hidden.
    void Aloitus();
    // Queries both grids from the selection fields; false when a date field stops it (the focus
    // is then on that field).
    bool TeeSqlKysely();
    // The run of the button: checks, the question, the transfer, the summary, the window closes.
    void SiirräTiedot_Click();

    // The grid's own commands of a mouse press on grid i over the column (from 0) and row.
    void ruudukkoPainettu(int i, int sarake, int rivi);
    void PopupToimintoSuorita() override;

    // Window state.
    jet::Database* LähdeTietokanta() const { return lähde_.get(); }
    const QString& LähdeVersio() const { return lähdeVersio_; }
    qint32 SiirtoNumero() const { return siirtoNumero_; }
    jet::Recordset* Data(int i) const { return data_[i - 1].get(); }
    grid::DataGrid& TDBGrid(int i) const;

    void onLoad() override;
    void onUnload(int16_t& cancel) override;
    void onKeyPress(ui::Control& kontrolli, int16_t& merkki) override;
    void onClick(ui::Control& kontrolli) override;
    void onChange(ui::Control& kontrolli) override;
    int16_t onMouseDown(ui::Control& kontrolli, int16_t painike, int16_t vaihto, double x, double y) override;

protected:
    void build() override;

private:
    bool pysäytä(const QString& viesti);
    bool avaa(const QString& polku);
    bool rajatTäytä(const QString& polku);
    bool pvmKelpaa(int indeksi);
    bool gridKysely(int tyyppi);
    Sisarrajaus rajaus(int tyyppi) const;
    QString teksti(const QString& nimi, int indeksi) const;

    const Sisarohjelma& ohjelma_;
    std::unique_ptr<jet::Database> lähde_;
    std::unique_ptr<jet::Recordset> data_[2];
    QString lähdeVersio_;
    qint32 siirtoNumero_ = 1;
    bool rullaus_ = false;
    int popupTaulukko_ = 1;
    int popupSarake_ = 0;  // the column of the last press
    // Draws each grid's euro column in the number format "Currency".
    QPointer<MuotoiltuSarake> euroMuoto_[2];
};

class SiirtoOstoreskontrasta : public SiirtoSisarohjelmasta {
public:
    SiirtoOstoreskontrasta() : SiirtoSisarohjelmasta(Ostoreskontraohjelma()) {}
};

class SiirtoLaskutuksesta : public SiirtoSisarohjelmasta {
public:
    SiirtoLaskutuksesta() : SiirtoSisarohjelmasta(Laskutusohjelma()) {}
};

}  // namespace zelvo
