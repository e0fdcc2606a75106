#pragma once
// "Tilimuutos useille yrityksille": keeps the charts of the companies of one program folder in
// step. Every company database is open while the window runs; the master company's accounts are
// listed, the same account is shown for every chosen company (missing ones and differing values
// coloured), and the name or the ticked fields are copied to the chosen companies, creating the
// account where asked. Closing the window ends the program.

#include "accounts/tilimassamuutos.h"
#include "accounts/tilimuutosyritykset.h"
#include "platform/grid/ArrayModel.h"
#include "platform/ui/Form.h"
#include "platform/ui/LateBound.h"

#include <QString>
#include <vector>

namespace zelvo {

namespace grid {
class DataGrid;
}

inline const QString TilimuutosFormNimi = QStringLiteral("TilimuutosForm");

class TilimuutosForm : public ui::Form, public ui::PopupToiminnot {
public:
    TilimuutosForm();

    void Aloitus();
    // The master company's accounts of the ticked fields and filters into the master grid.
    void PääyritysTeeSQL();
    // Writes one field of the account into every chosen company except the master.
    void PäivitäTietoMuihinYrityksiin(const QString& tilinro, const QString& kenttä, const QString& uusiTieto);
    // Writes one field of the account in the company of a row of the companies' values grid.
    void PäivitäTietoKäsiteltäväänYritykseen(int rivi, const QString& tilinro, const QString& kenttä,
                                            const QString& uusiTieto);
    // Copies the ticked fields of the master's current account into the chosen companies.
    void PäivitäValitutKentätMuihinYrityksiin();
    void PopupToimintoSuorita() override;

    grid::DataGrid& PääyritysTilitaulukko() const;
    grid::DataGrid& TDBGrid1() const;
    grid::DataGrid& YritystenTiliTDBGrid() const;
    ui::Control& c(const QString& nimi, int indeksi = ui::NoIndex) const;

    std::vector<Yritystietokanta> YritysTietokannat;
    QString ValitutYritykset;
    QStringList KopioitavatKentät;
    bool PuuttuvatTilitLuodaan = false;

protected:
    void build() override;
    void onActivate() override;
    void onUnload(int16_t& cancel) override;
    void onClick(ui::Control& control) override;
    void onChange(ui::Control& control) override;
    void onKeyPress(ui::Control& control, int16_t& keyAscii) override;
    int16_t onMouseDown(ui::Control& control, int16_t button, int16_t shift, double x, double y) override;

private:
    void rivitRakenna(ui::Control& sisältö);
    void riviNäytä(int rivi);
    Yritystietokanta* pääyritys();
    QString nykyinenTili() const;
    QString masterinArvo(const QString& kenttä) const;
    // Stores the master grid's edited cell into the master company and, when it was stored, into
    // the other chosen companies; the cell then shows the master's stored value.
    void masterinMuutosTalleta(int rivi, int sarake);
    void tiliVaihtui();
    void yritystenArvotRakenna();
    void valitutYrityksetRakenna();
    void kaikkiYrityksetValitse(bool valittu);
    void virheetNäytä(const QStringList& virheet);

    grid::GridArray master_;
    grid::GridArray valinnat_;
    grid::GridArray arvot_;
    Tilivalinta valinta_;
    std::vector<Yritystietokanta*> arvojenYritykset_;  // the company of each row of the values grid
};

TilimuutosForm& TilimuutosFormIkkuna();

}  // namespace zelvo
