// Times what the user waits for when a grid of 100,000 records leaves the program: the table print
// of the records laid out and written to PDF (against the same cells laid out as plain tables),
// and the spreadsheet copy of 100,000 x 8 cells (against libxlsxwriter writing the same cells,
// already in memory, directly). Prints the times and their ratios.

#include "company_generator.h"

#include "platform/grid/DataGrid.h"
#include "platform/jet/Currency.h"
#include "platform/jet/Database.h"
#include "platform/jet/FieldValue.h"
#include "platform/jet/Recordset.h"
#include "platform/print/PdfOutput.h"
#include "platform/ui/Form.h"
#include "printing/excelvienti.h"
#include "printing/taulukkotulostus.h"
#include "printing/tietuetaulukko.h"
#include "printing/tulostustyo.h"

#include <xlsxwriter.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <vector>

namespace {

using namespace zelvo;

constexpr int Records = 100000;
const QString Query = QStringLiteral(
    "select Tositenumero, Pvm, Tilinro, Vientiselitys, Vienti_euro, Kustannuspaikka, Alv_koodi, Alv_prosentti "
    "from Vienti");

double seconds(QElapsedTimer& timer)
{
    const double s = timer.nsecsElapsed() / 1e9;
    timer.restart();
    return s;
}

// The table print to PDF: the records through TaulukkoTulosta, then the PDF of the pages.
double tablePrint(jet::Database& db, const QString& pdf)
{
    auto records = db.openRecordset(Query);
    grid::DataGrid grid;
    grid.bind(records.get());
    for (int c = 0; c < records->fieldCount(); ++c)
        grid.setColumnWidthTwips(c, 1200);
    ui::Form window(QStringLiteral("SqlKysely"));
    window.setCaption(QStringLiteral("Viennit"));
    QElapsedTimer timer;
    timer.start();
    TaulukkoTulosta(window, grid, QString());
    print::writePdf(*TulostusPinta().document(), pdf);
    return seconds(timer);
}

// The baseline: the same cells, already as texts, laid out one table a row and written to PDF.
double plainTables(const std::vector<QStringList>& rows, const QString& pdf)
{
    QElapsedTimer timer;
    timer.start();
    QString title = QStringLiteral("Viennit");
    QString footer;
    VsPrinterAloita(title, footer, -1, 0, 0);
    for (const QStringList& row : rows) {
        print::TableData table;
        table.columns.assign(size_t(row.size()), print::TableColumn{1800, print::CellAlignment::Right, QString()});
        table.rows = {row};
        VsPrinterTable(std::move(table));
    }
    VsPrinterLoppu();
    print::writePdf(*TulostusPinta().document(), pdf);
    return seconds(timer);
}

// The baseline of the copy: the cells, already in memory, written by libxlsxwriter as the copy
// writes them (constant memory, a bold heading row, a number format for money).
double directXlsx(const std::vector<QVariantList>& rows, const QString& path)
{
    QElapsedTimer timer;
    timer.start();
    lxw_workbook_options options{};
    options.constant_memory = LXW_TRUE;
    lxw_workbook* book = workbook_new_opt(path.toUtf8().constData(), &options);
    lxw_worksheet* sheet = workbook_add_worksheet(book, "Taul1");
    lxw_format* bold = workbook_add_format(book);
    format_set_bold(bold);
    lxw_format* money = workbook_add_format(book);
    format_set_num_format(money, "########0.00");
    worksheet_set_row(sheet, 1, LXW_DEF_ROW_HEIGHT, bold);
    for (int c = 0; c < 8; ++c)
        worksheet_write_string(sheet, 1, lxw_col_t(c), "Kenttä", bold);
    lxw_row_t r = 2;
    for (const QVariantList& row : rows) {
        for (int c = 0; c < row.size(); ++c) {
            const QVariant& v = row[c];
            if (!v.isValid())
                continue;
            if (v.typeId() == QMetaType::QString)
                worksheet_write_string(sheet, r, lxw_col_t(c), v.toString().toUtf8().constData(), nullptr);
            else if (v.typeId() == QMetaType::QDateTime)
                worksheet_write_string(sheet, r, lxw_col_t(c),
                                       v.toDateTime().date().toString(QStringLiteral("dd.MM.yyyy")).toUtf8().constData(), nullptr);
            else if (v.typeId() == qMetaTypeId<Currency>())
                worksheet_write_number(sheet, r, lxw_col_t(c), v.value<Currency>().toDouble(), money);
            else
                worksheet_write_number(sheet, r, lxw_col_t(c), v.toDouble(), nullptr);
        }
        ++r;
    }
    workbook_close(book);
    return seconds(timer);
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const auto company = bench::generateCompany(Records);
    QTemporaryDir folder;

    // The cells as the copies read them, for the baselines.
    std::vector<QVariantList> values;
    std::vector<QStringList> texts;
    {
        auto records = company->db->openRecordset(Query);
        for (bool on = records->moveFirst(); on && !records->eof(); on = records->moveNext()) {
            QVariantList row;
            QStringList text;
            for (int c = 0; c < records->fieldCount(); ++c) {
                row << records->value(c).value_or(QVariant());
                text << row.last().toString();
            }
            values.push_back(row);
            texts.push_back(text);
        }
    }

    const double printed = tablePrint(*company->db, folder.filePath(QStringLiteral("taulukko.pdf")));
    const int pages = TulostusPinta().document()->pageCount();
    const double plain = plainTables(texts, folder.filePath(QStringLiteral("tavallinen.pdf")));
    std::printf("table print: %d records, %d pages, %.2f s, %.0f records/s (target >= 2000); plain tables %.2f s, ratio %.2f\n",
                Records, pages, printed, Records / printed, plain, printed / plain);

    QElapsedTimer timer;
    timer.start();
    auto records = company->db->openRecordset(Query);
    const QString copy = ExcelTiedostoKirjoita(*records, Records);
    const double copied = seconds(timer);
    const double direct = directXlsx(values, folder.filePath(QStringLiteral("suoraan.xlsx")));
    std::printf("xlsx copy: %d x 8 cells, %.2f s; libxlsxwriter directly %.2f s; ratio %.2f (target <= 1.5)\n", Records,
                copied, direct, copied / direct);
    QFile::remove(copy);
    return copy.isEmpty() ? 1 : 0;
}
