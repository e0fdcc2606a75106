#pragma once
// A dBASE III/IV or FoxPro 2.x table file (.dbf) read whole, with the texts of its memo fields
// from the memo file beside it (.dbt for dBASE, .fpt for FoxPro). Read only; deleted records are
// left out. Texts are decoded by the table's code page mark (DOS 437/850, else Windows-1252).

#include <QList>
#include <QString>
#include <QVariant>
#include <optional>

namespace zelvo::dbf {

struct DbfField {
    QString name;
    char type = 'C';  // C text, N/F number, D date, L logical, M memo
    int length = 0;
    int decimals = 0;
};

class DbfTable {
public:
    // The table of the file; nullopt with the reason in `error` when it cannot be read.
    static std::optional<DbfTable> read(const QString& path, QString* error = nullptr);

    const QList<DbfField>& fields() const { return fields_; }
    qsizetype rowCount() const { return rows_.size(); }
    // Text, double, QDate, bool, or null for an empty number, date or logical.
    const QVariantList& row(qsizetype i) const { return rows_[i]; }

private:
    QList<DbfField> fields_;
    QList<QVariantList> rows_;
};

}  // namespace zelvo::dbf
