#pragma once
// Account data kept in step across the companies of one program folder: every company's database
// opened from the company list, the same account read in each, and one field or the ticked fields
// of the master's account written into the chosen companies, creating the account where asked.
// Each company is written in a transaction of its own.

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace zelvo {

namespace jet {
class Database;
}

struct Yritystietokanta {
    Yritystietokanta();
    ~Yritystietokanta();
    Yritystietokanta(Yritystietokanta&&) noexcept;
    Yritystietokanta& operator=(Yritystietokanta&&) noexcept;

    QString numero;       // the folder's three digits
    QString listateksti;  // the line of the company list
    QString nimi;
    QString polku;
    std::unique_ptr<jet::Database> kanta;  // nullptr when the file could not be opened
};

// Asked of each company opened, before anything is written to it: false leaves the company out.
using YrityksenPääsy = std::function<bool(Yritystietokanta&)>;

// The companies of the list (lines "Kp001 Name" ended by CR LF) under the start folder, each opened
// only when `pääsy` lets it in (an empty check lets none in). A company let in has the triggers and
// views of its file dropped, with a message, and is left closed when its structure is not the
// program's own.
std::vector<Yritystietokanta> YritysTietokannatAvaa(const QString& yrityslista, const QString& hakemisto,
                                                    const YrityksenPääsy& pääsy);

// The account's values of the fields in the company, as texts; empty when it has no such account.
std::optional<QStringList> TilinArvotYrityksessä(jet::Database& kanta, const QString& tilinro, const QStringList& kentät);

// The fields and values to write, in order.
using Kenttäarvot = QList<QPair<QString, QString>>;

// Writes the values into the company's account; Tilin_nimi goes into Tilin_nimi_rtf too and a new
// Tyyppi recomputes the sort key under the company's chart. A missing account is created with zero
// balances and the given type when luodaan is set, else left alone. A posting account with
// balances or entries keeps its type. Empty when written or left alone; else the reason, and the
// company is unchanged.
QString TilinTiedotYritykseen(jet::Database& kanta, const QString& tilinro, const Kenttäarvot& arvot,
                              const QString& tyyppi, bool luodaan);

}  // namespace zelvo
