#include "platform/print/PdfOutput.h"

#include "platform/print/PagePainter.h"
#include "platform/print/PdfDocumentWriter.h"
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

// Draws the pages through Qt's PDF engine, which also takes what the own writer leaves to the
// painter (rich text, hatches, characters from a fallback font).
bool writeThroughPainter(const PrintDocument& document, QSaveFile& file, const PdfInfo& info, int firstPage,
                         int lastPage)
{
    keepPageBuffers();
    QPdfWriter writer(&file);
    writer.setResolution(int(TwipsPerInch));  // one device unit is one twip
    writer.setTitle(info.title);
    writer.setCreator(info.creator);
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setPageSize(pageSizeOf(document.pages()[size_t(firstPage - 1)]));
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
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
    return painter.end();
}

}  // namespace

bool writePdf(const PrintDocument& document, const QString& path, const PdfInfo& info, int firstPage, int lastPage)
{
    if (lastPage < 0)
        lastPage = document.pageCount();
    firstPage = qMax(1, firstPage);
    if (firstPage > lastPage || lastPage > document.pageCount())
        return false;

    {
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return false;
        switch (writePdfDocument(document, file, info, firstPage, lastPage)) {
        case PdfWriteResult::Written:
            return file.commit();
        case PdfWriteResult::Failed:
            file.cancelWriting();
            return false;
        case PdfWriteResult::Unsupported:
            file.cancelWriting();
            break;
        }
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (!writeThroughPainter(document, file, info, firstPage, lastPage)) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

}  // namespace zelvo::print
