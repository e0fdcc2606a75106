#pragma once
// The SQL query window "Sql-kysely": the user types or loads a query on the company database,
// runs it and sees the result as a table or as a list with grand totals, keeps queries in "*.SQL"
// files, saves a column's values as a value list and opens further SQL windows. Each open window
// has its own query, result and state; the one opened from the menu is the standard window.

#include "platform/ui/Form.h"
#include "platform/ui/LateBound.h"

#include <QString>

#include <cstdint>
#include <memory>

namespace zelvo {

namespace grid {
class ListGrid;
}
namespace jet {
class Recordset;
}
class Datakontrolli;
class SelausRuudukko;

inline const QString SqlKyselyNimi = QStringLiteral("SqlKysely");
// The window-position slot of every SQL window.
inline constexpr int16_t SqlKyselyIkkunapaikka = 77;

class SqlKysely : public ui::Form, public ui::PopupToiminnot {
public:
    SqlKysely();
    ~SqlKysely() override;

    // Opens or re-opens the window; section SqlKysely, key Määritelty of the parameter text is a
    // preset query that is broken into lines and run.
    void FormAloita(const QString& parametrit);
    // The window's base right-click list into PopupKomentolista.
    void FormMouseDown();
    void SqlMääritysLue();
    void SqlMääritysTallenna();
    void PopupToimintoSuorita() override;
    // Runs the query box's statement and sets up the chosen view.
    void SuoritaKysely();
    void AsetaSarakkeidenFormaatti();
    // Orders the list view's data rows by its columns in their shown order, left to right.
    void listaJärjestäSarakkeittain();
    // A further SQL window running this window's statement, 500 twips lower and further right.
    SqlKysely& TeeUusiSqlNäkymäruutu();
    // Writes one typed value into the column ValittuSarake of every row, after the question with
    // the row count and the safety archive; refused for the bookkeeping money fields.
    void SyötäArvoSarakkeeseen();
    // Fills the empty euro twins of the mark amounts in the result's rows, after a question.
    void SqlKyselyPäivitäMkSummatEuroiksi();
    // Ctrl+Shift+Alt+E on the table view: after the question and the safety archive, the cells of
    // the result's records can be changed in the table, a record added by typing into the empty
    // last row and the chosen records deleted with the Delete key, each change saved at once;
    // refused for the bookkeeping money fields, the columns that are not a field of the result's
    // table, and the deletion of entries and accounts.
    void MuokkaustilaValitse();
    bool muokkaustila() const;

    QString kyselyteksti() const;
    void setKyselyteksti(const QString& teksti);
    bool listanäkymä() const;
    SelausRuudukko* taulukko() const;
    // The table view bound to the result, also while the list view is shown.
    SelausRuudukko& sidottuTaulukko();
    grid::ListGrid* lista() const;
    jet::Recordset* tulos() const;

    // State of the window.
    QString SqlTiedostonNimi;
    int16_t ValittuSarake = 0;
    int16_t KyselyMääritelty = 0;
    int16_t EiMuotoiluja = 0;

protected:
    void build() override;

public:
    void onLoad() override;
    void onActivate() override;
    void onUnload(int16_t& cancel) override;
    void onClick(ui::Control& control) override;
    void onChange(ui::Control& control) override;
    void onKeyDown(ui::Control& control, int16_t& keyCode, int16_t& shift) override;
    void onKeyPress(ui::Control& control, int16_t& keyAscii) override;
    int16_t onMouseDown(ui::Control& control, int16_t button, int16_t shift, double x, double y) override;

private:
    void näkymäValitse(bool lista);
    void tulosrivi(const QString& teksti);
    void kyselyVirhe(const QString& kysely, const QString& virhe, int numero);
    void toimintoSuorita(const QString& lause);
    void ruudukkoValikko(bool lista, int sarake);
    QString valitunSarakkeenKenttä() const;
    void arvotTallenna(const QString& kenttä);
    void kenttävalinta();
    void valintaKyselyyn(const QString& nimi);
    void memoNäytä();
    // Saves a cell edited in the table view into its record; false (with the reason shown) when not.
    bool soluTallenna(int rivi, int sarake, const QVariant& arvo);
    bool riviLisää(int sarake, const QVariant& arvo);
    // The chosen rows of the table view (else its current row) deleted, after a question.
    void rivitPoista();
    // After records were added or deleted: the table's browse windows and the count line.
    void tulosMuuttui(const QString& taulu);

    std::unique_ptr<Datakontrolli> selData_;
};

// The standard window, the default instance of the form.
SqlKysely& SqlKyselyVakioikkuna();
void SqlKyselyAsenna();

}  // namespace zelvo
