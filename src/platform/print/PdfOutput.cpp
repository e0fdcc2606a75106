#include "platform/print/PdfOutput.h"

#include "platform/print/PagePainter.h"
#include "platform/print/Units.h"

#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

namespace zelvo::print {

namespace {

QPageSize pageSizeOf(const Page& page)
{
    return QPageSize(QSizeF(page.width / TwipsPerPoint, page.height / TwipsPerPoint), QPageSize::Point,
                     QString(), QPageSize::ExactMatch);
}

}  // namespace

bool writePdf(const PrintDocument& document, const QString& path, const PdfInfo& info, int firstPage, int lastPage)
{
    if (lastPage < 0)
        lastPage = document.pageCount();
    firstPage = qMax(1, firstPage);
    if (firstPage > lastPage || lastPage > document.pageCount())
        return false;

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    {
        QPdfWriter writer(&file);
        writer.setResolution(int(TwipsPerInch));  // one device unit is one twip
        writer.setTitle(info.title);
        writer.setCreator(info.creator);
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setPageSize(pageSizeOf(document.pages()[size_t(firstPage - 1)]));
        QPainter painter;
        if (!painter.begin(&writer)) {
            file.cancelWriting();
            return false;
        }
        for (int p = firstPage; p <= lastPage; ++p) {
            const Page& page = document.pages()[size_t(p - 1)];
            if (p > firstPage) {
                writer.setPageSize(pageSizeOf(page));
                writer.newPage();
            }
            painter.save();
            painter.translate(page.origin);
            paintPage(painter, document, p);
            painter.restore();
        }
        painter.end();
    }
    return file.commit();
}

}  // namespace zelvo::print
