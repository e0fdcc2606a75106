#include "platform/print/PdfOutput.h"

#include "platform/print/PagePainter.h"
#include "platform/print/PdfJoin.h"
#include "platform/print/Units.h"

#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTemporaryFile>
#include <QThread>

#include <memory>
#include <thread>
#include <variant>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace zelvo::print {

namespace {

// A long document is written by several threads, each a run of at least this many pages into a
// file of its own, and the runs are joined.
constexpr int PagesPerPart = 32;
constexpr int MostParts = 4;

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

// Writes pages `firstPage` to `lastPage` into `device`.
bool writePages(const PrintDocument& document, const PaintFonts& fonts, QIODevice& device, const PdfInfo& info,
                int firstPage, int lastPage)
{
    QPdfWriter writer(&device);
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
        paintPage(painter, document, p, fonts);
        painter.restore();
    }
    return painter.end();
}

// Rich text is drawn through its document, which one thread at a time may use.
bool holdsRichText(const PrintDocument& document, int firstPage, int lastPage)
{
    for (int p = firstPage; p <= lastPage; ++p)
        if (document.pages()[size_t(p - 1)].items.holdsRichText())
            return true;
    return false;
}

int partsFor(const PrintDocument& document, int firstPage, int lastPage, int mostThreads)
{
    const int most = mostThreads > 0 ? mostThreads : qMin(MostParts, QThread::idealThreadCount());
    const int parts = qBound(1, (lastPage - firstPage + 1) / PagesPerPart, qMax(1, most));
    return parts > 1 && !holdsRichText(document, firstPage, lastPage) ? parts : 1;
}

// The pages in `parts` runs, each written by a thread of its own into a temporary file, joined
// into `out`. False when a run could not be written or joined.
bool writeInParts(const PrintDocument& document, const PaintFonts& fonts, QIODevice& out, const PdfInfo& info,
                  int firstPage, int lastPage, int parts)
{
    std::vector<std::unique_ptr<QTemporaryFile>> files;
    std::vector<QIODevice*> devices;
    for (int k = 0; k < parts; ++k) {
        files.push_back(std::make_unique<QTemporaryFile>());
        if (!files.back()->open())
            return false;
        devices.push_back(files.back().get());
    }
    const int pages = lastPage - firstPage + 1;
    std::vector<char> written(size_t(parts), 0);
    std::vector<std::thread> threads;
    for (int k = 0; k < parts; ++k) {
        const int from = firstPage + pages * k / parts;
        const int to = firstPage + pages * (k + 1) / parts - 1;
        threads.emplace_back([&, k, from, to] {
            written[size_t(k)] = writePages(document, fontsFor(fonts), *files[size_t(k)], info, from, to);
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    for (const char ok : written)
        if (!ok)
            return false;
    for (const auto& file : files)
        if (!file->flush())
            return false;
    return joinPdfParts(devices, out);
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
    const PaintFonts fonts = paintFonts(document);
    const int parts = partsFor(document, firstPage, lastPage, info.mostThreads);
    bool ok = parts > 1 && writeInParts(document, fonts, file, info, firstPage, lastPage, parts);
    if (!ok) {
        // One run on this thread: the way for short documents, and for any the parts failed for.
        ok = file.seek(0) && file.resize(0) && writePages(document, fonts, file, info, firstPage, lastPage);
    }
    if (!ok) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

}  // namespace zelvo::print
