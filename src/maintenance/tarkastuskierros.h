#pragma once
// One checking run of the company database: its error place, the report it prints, each step's
// repairs as one transaction, and the walk of a query's rows that every check makes.

#include "platform/jet/Currency.h"
#include "platform/jet/JetError.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <cstdint>
#include <functional>
#include <optional>

namespace zelvo {

namespace jet {
class Recordset;
}

class Tarkastuskierros {
public:
    // The place that the error message names; the steps set it as they go.
    int16_t virhekohta = 0;
    // Parametrit.Käsittelyvaluutta at the start: 0 marks, 1 euros.
    int16_t käsittelyvaluutta = 0;
    // A step met something it could not go on from and ended the run without an error.
    bool pysäytetty = false;
    // The engine's error of the step that failed.
    jet::ErrorRecord virhe;

    // The report step: a section of the second column's rows (the title first), each row one cell,
    // so that whatever text the rows hold cannot break the table. A step's sections wait for its
    // repairs to be saved; a step that fails reports none.
    void osio(const QStringList& rivit);
    bool raporttiAloitettu() const { return raporttiAloitettu_; }

    // Runs one step: its repairs land together or, when it fails, not at all (false; the error is
    // kept in `virhe`). Sections handed over during the step are printed once its repairs are saved.
    bool vaihe(const std::function<bool()>& korjaukset);

    // Walks the rows of the query (a dynaset, its "?" marks bound to the parameters), fixed as the
    // query found them: a row changed during the walk stays in its place, a deleted one is passed.
    // The error place becomes `avattuKohta` once the query is open (0 keeps it). The number of
    // rows, or nothing when the query or a row failed.
    std::optional<qint64> käy(const QString& sql, int16_t avattuKohta, const std::function<bool(jet::Recordset&)>& rivi,
                              const QVariantList& parametrit = {});

    // A check that adds a piece to a list for each row (and may repair the row): when it listed
    // any, its section is the title and the list without its first separator of two characters.
    bool luettelo(const QString& sql, const QString& otsikko, const std::function<bool(jet::Recordset&, QString& lista)>& rivi);

    // Ends the report's print job when one was started; false when there was none.
    bool raporttiLopeta();

private:
    void tulosta(const QStringList& rivit);

    bool raporttiAloitettu_ = false;
    QList<QStringList> odottavat_;
};

// A field of the current row as text: empty for Null, a text as stored, a number in the plain
// number form (" 12", "-3.5"), a date in the short date form.
QString Arvo(jet::Recordset& rivi, const QString& kenttä);
// A field read as a number; Null reads 0.
double Luku(jet::Recordset& rivi, const QString& kenttä);
// A money field, exactly; Null reads 0.
Currency Raha(jet::Recordset& rivi, const QString& kenttä);
// True when the field holds no value.
bool Tyhjä(jet::Recordset& rivi, const QString& kenttä);
// A count or a number in the plain number form, a blank before one that is not negative.
QString Numerona(double luku);
// ", tos " and the voucher number, " tili " and the account, as the entry lists have them.
QString TositeJaTili(jet::Recordset& rivi);
// ", tili " and the account, " tos " and the voucher number.
QString TiliJaTosite(jet::Recordset& rivi);
// Edits the current row, sets the fields in order and saves it.
bool RiviKorjaa(jet::Recordset& rivi, const QList<std::pair<QString, QVariant>>& arvot);
// The money value for a field.
QVariant Rahana(Currency arvo);

}  // namespace zelvo
