#pragma once
// A new .xlsx workbook of one worksheet, written row by row (a row once left is not written
// again, so large sheets need little memory): texts, numbers, truth values, bold cells, column
// widths in the spreadsheet's character units and number formats.

#include <QString>

#include <memory>

namespace zelvo::office {

class XlsxWorkbook {
public:
    // Starts the workbook at the path; the file is complete only after close().
    explicit XlsxWorkbook(const QString& path, const QString& sheetName = QStringLiteral("Taul1"));
    ~XlsxWorkbook();
    XlsxWorkbook(const XlsxWorkbook&) = delete;
    XlsxWorkbook& operator=(const XlsxWorkbook&) = delete;

    bool isOpen() const;

    // Rows and columns from 0 (row 0 is the sheet's row 1, column 0 its column A).
    void setColumn(int column, double width, const QString& numberFormat = {});
    // The whole row bold; set before the row's cells are written.
    void setRowBold(int row);
    void writeText(int row, int column, const QString& text, bool bold = false);
    void writeNumber(int row, int column, double value, const QString& numberFormat = {}, bool bold = false);
    void writeBoolean(int row, int column, bool value);

    // Writes the file; false when it could not be written (or nothing was started).
    bool close();

private:
    struct Workbook;
    std::unique_ptr<Workbook> workbook_;
};

}  // namespace zelvo::office
