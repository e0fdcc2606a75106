/*
 * Writes a one-sheet workbook through libxlsxwriter, whose functions are looked up at run time.
 * The constructor creates the book, the sheet and a shared bold format; the setters and writers
 * then work on that sheet, and close() produces the file and drops the pointers. When the library
 * or the book is not there, isOpen() is false and each setter and writer does nothing, so callers
 * learn of it from isOpen() or from close() returning false.
 */
#include "platform/office/XlsxWorkbook.h"

#include "platform/dynlib/SharedLibrary.h"

#include <xlsxwriter.h>

#include <QByteArray>
#include <QHash>

namespace zelvo::office {

namespace {

// libxlsxwriter's functions, opened at the first workbook written: the library brings OpenSSL's
// libcrypto and minizip with it.
struct Libxlsxwriter {
    dynlib::SharedLibrary library{ZELVO_SONAME_XLSXWRITER};
    ZELVO_LIBRARY_FUNCTION(workbook_new_opt);
    ZELVO_LIBRARY_FUNCTION(workbook_add_worksheet);
    ZELVO_LIBRARY_FUNCTION(workbook_add_format);
    ZELVO_LIBRARY_FUNCTION(workbook_close);
    ZELVO_LIBRARY_FUNCTION(format_set_bold);
    ZELVO_LIBRARY_FUNCTION(format_set_num_format);
    ZELVO_LIBRARY_FUNCTION(worksheet_set_column);
    ZELVO_LIBRARY_FUNCTION(worksheet_set_row);
    ZELVO_LIBRARY_FUNCTION(worksheet_write_string);
    ZELVO_LIBRARY_FUNCTION(worksheet_write_number);
    ZELVO_LIBRARY_FUNCTION(worksheet_write_boolean);
};

}  // namespace

struct XlsxWorkbook::Workbook {
    const Libxlsxwriter* lxw = dynlib::functions<Libxlsxwriter>();
    lxw_workbook* book = nullptr;
    lxw_worksheet* sheet = nullptr;
    lxw_format* bold = nullptr;
    QHash<QString, lxw_format*> numberFormats;
    QHash<QString, lxw_format*> boldNumberFormats;

    // Finds or makes the format for a pattern, so that a thousand cells with "0.00" share one
    // format, with a second one for bold cells. An empty pattern needs no entry: it gives the
    // common bold format, or nullptr for no cell format.
    lxw_format* numberFormat(const QString& pattern, bool bolded = false)
    {
        if (pattern.isEmpty())
            return bolded ? bold : nullptr;
        // The reference is to the slot in the hash, which starts as nullptr, so assigning to it
        // below also stores the new format for the next call.
        lxw_format*& format = (bolded ? boldNumberFormats : numberFormats)[pattern];
        if (!format) {
            format = lxw->workbook_add_format(book);
            lxw->format_set_num_format(format, pattern.toUtf8().constData());
            if (bolded)
                lxw->format_set_bold(format);
        }
        return format;
    }
};

XlsxWorkbook::XlsxWorkbook(const QString& path, const QString& sheetName) : workbook_(std::make_unique<Workbook>())
{
    const Libxlsxwriter* lxw = workbook_->lxw;
    if (!lxw)
        return;
    lxw_workbook_options options{};
    // In this mode libxlsxwriter keeps only the current row in memory, so rows have to be written
    // in ascending order.
    options.constant_memory = LXW_TRUE;
    const QByteArray file = path.toUtf8();
    workbook_->book = lxw->workbook_new_opt(file.constData(), &options);
    if (!workbook_->book)
        return;
    workbook_->sheet = lxw->workbook_add_worksheet(workbook_->book, sheetName.toUtf8().constData());
    workbook_->bold = lxw->workbook_add_format(workbook_->book);
    lxw->format_set_bold(workbook_->bold);
}

XlsxWorkbook::~XlsxWorkbook()
{
    // Finishes a workbook the caller left open; after an explicit close() this does nothing. The
    // result is lost here, so a caller who needs it calls close() first.
    close();
}

bool XlsxWorkbook::isOpen() const
{
    return workbook_->book && workbook_->sheet;
}

void XlsxWorkbook::setColumn(int column, double width, const QString& numberFormat)
{
    if (isOpen())
        workbook_->lxw->worksheet_set_column(workbook_->sheet, lxw_col_t(column), lxw_col_t(column), width,
                                             workbook_->numberFormat(numberFormat));
}

void XlsxWorkbook::setRowBold(int row)
{
    // The height stays at its default, so only the format changes. A cell with a format of its own
    // uses that instead of the row's: a number with a pattern needs bold passed to writeNumber()
    // as well.
    if (isOpen())
        workbook_->lxw->worksheet_set_row(workbook_->sheet, lxw_row_t(row), LXW_DEF_ROW_HEIGHT, workbook_->bold);
}

void XlsxWorkbook::writeText(int row, int column, const QString& text, bool bold)
{
    if (isOpen())
        workbook_->lxw->worksheet_write_string(workbook_->sheet, lxw_row_t(row), lxw_col_t(column),
                                               text.toUtf8().constData(), bold ? workbook_->bold : nullptr);
}

void XlsxWorkbook::writeNumber(int row, int column, double value, const QString& numberFormat, bool bold)
{
    if (isOpen())
        workbook_->lxw->worksheet_write_number(workbook_->sheet, lxw_row_t(row), lxw_col_t(column), value,
                                               workbook_->numberFormat(numberFormat, bold));
}

void XlsxWorkbook::writeBoolean(int row, int column, bool value)
{
    if (isOpen())
        workbook_->lxw->worksheet_write_boolean(workbook_->sheet, lxw_row_t(row), lxw_col_t(column), value ? 1 : 0,
                                                nullptr);
}

bool XlsxWorkbook::close()
{
    if (!workbook_->book)
        return false;
    const lxw_error result = workbook_->lxw->workbook_close(workbook_->book);
    // workbook_close frees the book with its sheet and formats, even when it fails. Clearing both
    // pointers makes isOpen() false, so the freed formats in the hashes are not reached again, and
    // a second close() returns false.
    workbook_->book = nullptr;
    workbook_->sheet = nullptr;
    return result == LXW_NO_ERROR;
}

}  // namespace zelvo::office
