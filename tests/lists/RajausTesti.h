#pragma once
// Set-up of the selection tests: the shared company opened as the program's database (with a few
// vouchers and a table Muistiot of a long text, a memo and a mark amount without a euro twin), the real selection stages with the dialog, a scripted user
// who acts in each shown dialog, and a record of the list queries and their rows.

#include "AjoTesti.h"
#include "Yritysaineisto.h"

#include "lists/listarajaus.h"

#include <QStringList>
#include <QTimer>

#include <deque>
#include <functional>

namespace zelvo {
class TulRajausform;
}

namespace zelvo::test {

// The real stages; the rows of every opened list query are kept as texts, the values of a row
// joined by "|".
class KirjaavatRajausvaiheet : public ListanRajausvaiheet {
public:
    std::unique_ptr<jet::Recordset> kyselyAvaa(ListaAjo& ajo) override;
    void rivitTulosta(ListaAjo& ajo, jet::Recordset* tietueet) override;

    QStringList kyselyt;
    QList<QStringList> rivit;
    QStringList kuvaukset;
    QStringList kysymysvastaukset;
    QStringList otsikot;
    QList<int16_t> laitteet;
};

class RajausTesti : public AjoTesti {
protected:
    void SetUp() override;
    void TearDown() override;

    // What the user does in the next shown dialog; Ok is pressed after it unless the action
    // answered. A dialog without an action is accepted as it is.
    void käyttäjä(std::function<void(TulRajausform&)> toiminta);
    // Types the text into a box as the user would: focus on it, the text, focus away.
    void syötä(TulRajausform& d, const QString& laatikko, int rivi, const QString& teksti);
    int16_t aja(const QString& tiedostot);

    Yritysaineisto aineisto;
    KirjaavatRajausvaiheet* rajaus = nullptr;
    int näytetytIkkunat = 0;

private:
    void vastaaNäytettyyn();
    std::deque<std::function<void(TulRajausform&)>> toiminnat_;
    QTimer vahti_;
};

}  // namespace zelvo::test
