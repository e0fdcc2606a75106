#pragma once
// The print stages of a list file on top of its selection stages: after the query opens, the row
// count, the empty result, the list's print font, the column layout, the title's heading-field
// values and the progress window; then the rows, groups and totals.

#include "lists/listansarakkeet.h"
#include "lists/listarajaus.h"

#include <QString>

namespace zelvo {

class ListanTulostusvaiheet : public ListanRajausvaiheet {
public:
    bool sarakkeetAsettele(ListaAjo& ajo, jet::Recordset* tietueet) override;
    void rivitTulosta(ListaAjo& ajo, jet::Recordset* tietueet) override;

private:
    void tyhjäTulos(ListaAjo& ajo);
    void fonttiPalauta();

    ListanAsettelu asettelu_;
    qint64 rivejä_ = 0;
    int tulosteita_ = 1;
    QString vanhaFontti_;
    double vanhaKoko_ = 0;
};

}  // namespace zelvo
