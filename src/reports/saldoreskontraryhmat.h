#pragma once
// What the two balance-ledger prints share: the condition text their queries continue, the links
// of a result row, the entry and voucher behind it with the joined description, and the account
// and party groups with their heading lines.

#include "platform/jet/Currency.h"

#include <QString>

#include <functional>

namespace zelvo {

class Raporttiajo;

namespace jet {
class Recordset;
}

// The selection followed by " and ", or " where " without one, so that the report's own
// conditions follow.
QString SaldoreskontraEhtoteksti(const QString& tulEhto);

// The links of a result row: the voucher (-1 in an opening-balance row), the entry and the invoice.
struct Saldoreskontralinkit {
    qint64 tosite = 0;
    qint64 vienti = 0;
    qint64 lasku = 0;
};
// Reads the links of each row by the columns TositeYksilöinti, VientiYksilöinti and
// Saldoreskontratos_yksilöinti of the query.
class SaldoreskontralinkitLukija {
public:
    explicit SaldoreskontralinkitLukija(jet::Recordset& rivit);
    Saldoreskontralinkit lue() const;

private:
    jet::Recordset& rivit_;
    int tosite_, vienti_, lasku_;
};

// Seeks the entry of the row and, unless it was carried over from an earlier year, its voucher;
// gives the printed description. A miss stops the run.
QString SaldoreskontravientiHae(const Raporttiajo& ajo, const Saldoreskontralinkit& linkit);

// A money field of a slot's current record.
Currency KenttäRahana(int16_t paikka, const QString& kenttä);
// Cells of amounts and of voucher numbers as the prints write them; TositenumeroSolu() writes the
// number of the entry slot's current record.
QString RahaSolu(Currency summa);
QString TositenumeroSolu(double numero);
QString TositenumeroSolu();

// The account and party groups of a print. A change of account ends the open party group, keeps
// eight lines on the page and prints the account heading; a new party group (after any change of
// account or party) prints the party heading. The group is ended by the print's own total row.
class Saldoreskontraryhmät {
public:
    Saldoreskontraryhmät(Raporttiajo& ajo, std::function<void()> ryhmänSumma, std::function<void()> ryhmänAlku,
                         bool asiakasTilaaSivulla);
    // Headings for the row's account and party where they change.
    void vaihda(const QString& tilinro, const QString& asnro);
    // Ends the open party group with its total row; nothing when none is open.
    void päätä();

private:
    void otsikko(const QString& teksti);

    Raporttiajo& ajo_;
    std::function<void()> ryhmänSumma_;
    std::function<void()> ryhmänAlku_;
    bool asiakasTilaaSivulla_;
    bool tiliAloitettu_ = false;
    QString tili_;
    bool ryhmäAuki_ = false;
    QString asiakas_;
};

// The blank line between groups.
void SaldoreskontraväliTulosta();

}  // namespace zelvo
