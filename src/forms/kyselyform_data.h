#pragma once
// The data control of a query form: its record source (an SQL text) run on the company database,
// and the flex grid bound to it, filled with the rows: row 0 the field names, column 0 fixed,
// grid column c the recordset's field c - 1; or a list grid, which shows the rows in the same
// places reading them as they are shown.

#include <QString>
#include <QVariantList>
#include <memory>

namespace zelvo {

namespace jet {
class Recordset;
}
namespace grid {
class FlexGrid;
class ListGrid;
}

class Datakontrolli {
public:
    Datakontrolli();
    ~Datakontrolli();
    Datakontrolli(const Datakontrolli&) = delete;
    Datakontrolli& operator=(const Datakontrolli&) = delete;

    QString RecordSource;
    // The values of the record source's "?" marks, in order; bound, never part of the text.
    QVariantList Parameters;
    // The grid that shows the rows; nullptr for none.
    void sido(grid::FlexGrid* taulukko) { taulukko_ = taulukko; }
    void sido(grid::ListGrid* lista) { lista_ = lista; }
    // Runs the record source as a read-only query and refills the bound grid. False when the
    // database refused it (the current error is then set): the previous rows and grid stay.
    bool Refresh();
    // The rows of the last run, standing on the first; nullptr before a run.
    jet::Recordset* Recordset() const { return tietue_.get(); }
    // Lets the rows of the last run go, as a closing window does: a write after it then has no
    // open query whose rows it would first have to take. A bound flex grid keeps what it shows, a
    // bound list lets go of its rows too.
    void Sulje();
    // Lets the bound flex grid keep of the rows of the last query only their values of field
    // `avainkenttä`, a whole number that tells each row from every other (as the rowid of the
    // query's main table does), and read the rows it shows back from the database by them, as
    // the query now gives them. Nothing changes when the last run has no such single field or
    // was no query. Made for a grid of many rows, once it has been measured and totalled.
    void RivitAvaimiksi(const QString& avainkenttä);

private:
    void taulukkoTäytä();

    // The record source and the values of its marks that the last run ran.
    QString ajettuLähde_;
    QVariantList ajetutParametrit_;

    std::unique_ptr<jet::Recordset> tietue_;
    grid::FlexGrid* taulukko_ = nullptr;
    grid::ListGrid* lista_ = nullptr;
};

}  // namespace zelvo
