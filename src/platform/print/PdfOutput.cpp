#include "platform/print/PdfOutput.h"

#include "platform/print/PagePainter.h"
#include "platform/print/Units.h"

#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace zelvo::print {

namespace {

// Qt's PDF engine compresses each page's stream through two buffers of ten megabytes. With glibc's
// sliding thresholds those come from the top of the heap, and the heap is trimmed back and mapped
// in again for every page; fixed thresholds above their size keep the memory for the next page.
void keepPageBuffers()
{
#if defined(__GLIBC__)
    static const bool set = [] {
        mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
        mallopt(M_TRIM_THRESHOLD, 128 * 1024 * 1024);
        return true;
    }();
    (void)set;
#endif
}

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
    keepPageBuffers();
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
