#pragma once
// The selection stages of a list file: the dialog rows of its fields, the caller's presets, the
// proposals of each field's smallest and largest value, the dialog shown modeless with a nested
// wait, the answers read back, and the list query built and opened.

#include "lists/listaajo.h"

namespace zelvo {

class ListanRajausvaiheet : public ListanVaiheet {
public:
    void rajausikkunaValmistele(ListaAjo& ajo) override;
    bool rajausikkunaAuki() const override;
    void rajausikkunaEteen() override;
    void rajausrivitTäytä(ListaAjo& ajo) override;
    bool rajausKysy(ListaAjo& ajo) override;
    std::unique_ptr<jet::Recordset> kyselyAvaa(ListaAjo& ajo) override;
};

}  // namespace zelvo
