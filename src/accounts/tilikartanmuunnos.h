#pragma once
// Carries the company's books over to the standard chart: the template's chart replaces Tilit (the
// old chart stays as KopioTilit), each old account's balances go to its target, the entries and
// comparison sums are renumbered keeping the old number in Vanha_tilinro, the chart's parameters
// come from the template, and a transfer list is printed.

#include <QList>
#include <QString>

namespace zelvo {

namespace jet {
class Database;
}

struct Tilisiirto {
    QString vanha;   // old account number
    QString nimi;    // old account name, given to a created target
    QString kohde;   // target number
};

// Refuses (with a message, nothing changed) a row without a target of at least 1 and a KopioTilit
// left by an earlier run; saves the mapping file; makes the automatic backup; then converts in one
// transaction. A failure rolls back and names the backup. True when converted; the caller then
// closes its window and shows TilikartanVaihtoValmis.
inline const QString TilikartanVaihtoValmis = QStringLiteral(
    "Siirretty tilien summat. Tulosta siirtolista kirjoittimelle ja sen jälkeen käynnistä ohjelma uudestaan.");
bool TilikarttaMuunna(const QList<Tilisiirto>& siirrot, jet::Database& malli, const QString& määritystiedosto);

}  // namespace zelvo
