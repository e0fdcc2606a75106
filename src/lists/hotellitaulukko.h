#pragma once
// The table of a list whose first field has the option Erikoistoiminto="HOTELLILISTA": every
// record's cells become a row of one five-column table under the heading "Lkm" and "Summa" in
// place of the list's own heading and rows. Rows are collected and printed as one table when
// the collected text grows past 20 000 characters, and before the totals.

#include <QString>
#include <QStringList>

#include <vector>

namespace zelvo {

struct Kenttätaulukko;

// True when the first field's option Erikoistoiminto asks for the table (in any case).
bool HotellilistaOnko(const Kenttätaulukko& kentät);
// The table's format and heading row as a table string, also repeated on the pages after the first.
QString HotellitaulukonOtsikko();

class ListanHotellitaulukko {
public:
    void lisää(QStringList solut);
    // The collected rows under the heading as one table; nothing when none were collected.
    void tulosta();

private:
    std::vector<QStringList> rivit_;
    qsizetype pituus_ = 0;  // the rows' length as table text
};

}  // namespace zelvo
