#pragma once
// The query of a browse window from its parts: select list, tables (or a complete query), join
// condition, sort and filter. A built query has every "ArvoPvm" replaced by the value date of the
// lists (today when none was chosen).

#include <QString>

namespace zelvo {

struct SelausKyselynOsat {
    QString kentät;
    QString taulut;
    QString relaatio;
    QString lajittelu;
    QString filtteri;
};

struct SelausKyselyteksti {
    QString järjestys;  // " order by " + sort, or empty
    QString ehto;       // " where " + filter, or empty
    QString relaatio;   // " and "/" where " + join condition, or empty
    QString kysely;     // the complete query
};

// `lajittelunTaulu` is the source table of the sort field in the rows now shown (empty when it
// is unknown); it qualifies a sort field that the join condition names.
SelausKyselyteksti SelausKyselyMuodosta(const SelausKyselynOsat& osat, const QString& lajittelunTaulu);

// The filter as the window shows it: " and " written as " ja ".
QString FiltteriNäytölle(const QString& filtteri);

// A date text "ddmmyy" as "dd/mm/yyyy" (years 30 to 99 in the 1900s).
QString ArvopäiväVuosisadalla(const QString& ddmmyy);

}  // namespace zelvo
