#pragma once
// The workbook stream of an .xls workbook (BIFF8, Excel 97 and later) read record by record: the
// sheets' names from the workbook's globals, the shared texts, and each worksheet's cells as
// texts. Every record and every value is checked against the stream before it is read.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace zelvo {

struct BiffTaulukot {
    QStringList nimet;
    QList<QList<QStringList>> rivit;  // a missing cell is an empty text
};

// The worksheets of the stream in workbook order; nullopt with the reason in `virhe`.
std::optional<BiffTaulukot> BiffTyökirjaLue(const QByteArray& virta, QString& virhe);

}  // namespace zelvo
