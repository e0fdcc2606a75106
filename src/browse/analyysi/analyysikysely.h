#pragma once
// The query of an analysis browse rebuilt from its selection fields: the given query split into its
// select, WHERE and order parts, each selection appended to the WHERE part as a condition, and the
// parts joined again; a union query gets the selections in front of the condition of each part.

#include <QString>

#include <optional>
#include <vector>

namespace zelvo {

struct AnalyysiKyselynOsat {
    QString valinta;   // up to the first "Where" or "Order"
    QString ehto;      // "Where …" up to "Order"; empty when the query has none
    QString järjestys; // "Order …" to the end; empty when the query has none
};

// Splits at the first "where" or "order" (any case, also inside a longer word) and then at the
// first "order" after it, both outside quoted texts. The words found are written "Where" and
// "Order". A query with neither is all select part.
AnalyysiKyselynOsat AnalyysiKyselyJaa(const QString& kysely);

// One selection field: its qualified name, the user's text and the type option
// ("KentänTyyppi=<type>", empty when the result has no field of that name).
struct AnalyysiValinta {
    QString kenttä;
    QString rajaus;
    QString tyyppiOptio;
};

struct AnalyysiKysely {
    QString sql;
    QString rajausehtoteksti;  // the WHERE part with the selections, before it was tidied
};

// The query to run; nothing when a selection could not be made a condition (its message was shown).
std::optional<AnalyysiKysely> AnalyysiKyselyRakenna(const QString& perusKysely, bool unionKysely,
                                                    const std::vector<AnalyysiValinta>& valinnat);

// A union query's field name qualified by the alias the query puts in front of it: in a query that
// begins "select a.Tilinro", Tilinro becomes a.Tilinro; a name that the query does not qualify stays.
QString UnionKentänNimi(const QString& perusKysely, const QString& kenttä);

}  // namespace zelvo
