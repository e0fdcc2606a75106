#pragma once
// Set-up of the run tests: the print job state of a fresh program, a main window with its print
// menu, recorded preview documents, and stages whose dialog, query and rows the test scripts.

#include "ListaTesti.h"

#include "lists/listaajo.h"

#include "platform/print/PrintDocument.h"

#include <QList>

#include <functional>
#include <memory>

namespace zelvo::test {

class KirjattavatVaiheet : public ListanVaiheet {
public:
    void rajausikkunaValmistele(ListaAjo&) override { ++valmisteltu; }
    bool rajausikkunaAuki() const override { return auki; }
    void rajausikkunaEteen() override { ++eteen; }
    bool rajausKysy(ListaAjo& ajo) override;
    std::unique_ptr<jet::Recordset> kyselyAvaa(ListaAjo& ajo) override;
    void rivitTulosta(ListaAjo& ajo, jet::Recordset* tietueet) override;

    // What the scripted user and query do; unset, the dialog is accepted, no query is opened
    // and a row with the list's title is printed.
    std::function<bool(ListaAjo&)> kysy;
    std::function<std::unique_ptr<jet::Recordset>(ListaAjo&)> kysely;
    std::function<void(ListaAjo&)> rivit;

    int valmisteltu = 0;
    bool auki = false;
    int eteen = 0;
    // Seen at each dialog: the proposed orientation and whether the print menu was enabled.
    QList<int16_t> suunnat;
    QList<bool> valikkoKäytössä;
};

class AjoTesti : public ListaTesti {
protected:
    void SetUp() override;
    void TearDown() override;

    // Whether the main window's print menu is enabled.
    bool tulostusvalikkoKäytössä() const;
    // The text of a page of the last previewed document.
    QString sivunTeksti(int sivu) const;

    KirjattavatVaiheet* vaiheet = nullptr;
    QList<std::shared_ptr<const print::PrintDocument>> esikatsellut;
};

}  // namespace zelvo::test
