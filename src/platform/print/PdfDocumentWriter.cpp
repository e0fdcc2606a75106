/*
 * Writes a range of pages as a complete PDF. The shared objects have fixed numbers, so each page
 * can refer to its parent and resources before those are written. The loop adds a content stream
 * and a page object per page; the font faces, resources, page tree, catalog and information follow
 * it. Both ends of the range count from 1, are included, and must lie within the document.
 */
#include "platform/print/PdfDocumentWriter.h"

#include "platform/print/PdfFile.h"
#include "platform/print/PdfFonts.h"
#include "platform/print/PdfImages.h"
#include "platform/print/PdfOutput.h"
#include "platform/print/PdfPageContent.h"
#include "platform/print/PrintDocument.h"
#include "platform/print/Units.h"

#include <QDateTime>

#include <vector>

namespace zelvo::print {

namespace {

constexpr int Catalog = 1, PageTree = 2, Resources = 3, Information = 4;

QByteArray informationDictionary(const PdfInfo& info)
{
    QByteArray d;
    PdfBytes out(d);
    out << "<<";
    if (!info.title.isEmpty()) {
        out << "/Title ";
        out.textString(info.title);
    }
    if (!info.creator.isEmpty()) {
        out << "/Creator ";
        out.textString(info.creator);
    }
    // The trailing Z states that the time is UTC, so the two must change together.
    out << "/CreationDate(D:" << QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1()
        << "Z)>>";
    return d;
}

}  // namespace

PdfWriteResult writePdfDocument(const PrintDocument& document, QIODevice& device, const PdfInfo& info, int firstPage,
                                int lastPage)
{
    PdfFile file(device);
    // Uses up the numbers to 4, so that no later takeNumber() can return one of the fixed ones. It
    // has to run before the fonts, images or pages take any.
    while (file.takeNumber() < Information) {
    }
    PdfFonts fonts(file, document);
    PdfImages images(file);

    std::vector<int> pageObjects;
    pageObjects.reserve(size_t(lastPage - firstPage + 1));
    QByteArray content;
    QByteArray pageObject;
    for (int p = firstPage; p <= lastPage; ++p) {
        const Page& page = document.pages()[size_t(p - 1)];
        // resize(0) keeps the allocated memory for the next page.
        content.resize(0);
        // Leaves without finish(), so the device may already hold part of a file with no
        // cross-reference table.
        if (!appendPageContent(page, fonts, images, content))
            return PdfWriteResult::Unsupported;
        const int contentObject = file.takeNumber();
        file.writeStream(contentObject, QByteArray(), content);
        const int pageNumber = file.takeNumber();
        pageObject.resize(0);
        PdfBytes out(pageObject);
        out << "<</Type/Page/Parent ";
        // PDF measures in points, 20 twips each: a width of 11906 twips is written as 595.3.
        out.reference(PageTree) << "/MediaBox[0 0 " << page.width / TwipsPerPoint << ' ' << page.height / TwipsPerPoint
                                << "]/Resources ";
        out.reference(Resources) << "/Contents ";
        out.reference(contentObject) << ">>";
        file.writeObject(pageNumber, pageObject);
        pageObjects.push_back(pageNumber);
    }

    // A font subset is complete only when the texts of all pages are known, so this stays after
    // the loop.
    fonts.writeFaces();
    QByteArray resources;
    PdfBytes(resources) << "<</ProcSet[/PDF/Text/ImageC]/Font<<" << fonts.resources() << ">>/XObject<<"
                        << images.resources() << ">>>>";
    file.writeObject(Resources, resources);

    QByteArray tree;
    PdfBytes out(tree);
    out << "<</Type/Pages/Count " << int(pageObjects.size()) << "/Kids[";
    for (const int page : pageObjects)
        out.reference(page) << ' ';
    out << "]>>";
    file.writeObject(PageTree, tree);

    QByteArray catalog;
    PdfBytes(catalog) << "<</Type/Catalog/Pages ";
    PdfBytes(catalog).reference(PageTree) << ">>";
    file.writeObject(Catalog, catalog);
    file.writeObject(Information, informationDictionary(info));
    // Write errors are not tested along the way; PdfFile remembers them and finish() reports them
    // here.
    return file.finish(Catalog, Information) ? PdfWriteResult::Written : PdfWriteResult::Failed;
}

}  // namespace zelvo::print
