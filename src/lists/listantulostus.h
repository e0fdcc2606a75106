#pragma once
// The print stages of a list file on top of its selection stages: after the query opens, the row
// count, the empty result, the list's print font, the column layout, the title's heading-field
// values and the progress window; then the rows, groups and totals.

#include "lists/listansarakkeet.h"
#include "lists/listarajaus.h"

#include <QString>

#include <optional>

namespace zelvo {

class ListanTulostusvaiheet : public ListanRajausvaiheet {
public:
    bool sarakkeetAsettele(ListaAjo& ajo, jet::Recordset* tietueet) override;
    void rivitTulosta(ListaAjo& ajo, jet::Recordset* tietueet) override;
    void fonttiPalauta() override;

private:
    void tyhjäTulos(ListaAjo& ajo);

    ListanAsettelu asettelu_;
    qint64 rivejä_ = 0;
    int tulosteita_ = 1;
    // The user's font and size while the list's own are in force; an empty one too is given back.
    std::optional<QString> vanhaFontti_;
    std::optional<double> vanhaKoko_;
};

}  // namespace zelvo
