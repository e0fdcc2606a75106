// Random bytes as RTF from a file or the clipboard: read into a document and as plain text, then
// written and read again. The written text must read back to the same plain text, and nothing may
// crash, hang or overflow.

#include "platform/rtf/RtfPlainText.h"
#include "platform/rtf/RtfReader.h"
#include "platform/rtf/RtfWriter.h"

#include <QGuiApplication>
#include <QTextDocument>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication application(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString rtf = zelvo::rtf::decodeRtfBytes(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    zelvo::rtf::plainText(rtf);
    QTextDocument document;
    zelvo::rtf::readRtf(rtf, document);
    const QString written = zelvo::rtf::toRtf(document);
    QTextDocument again;
    zelvo::rtf::readRtf(written, again);
    if (again.toPlainText() != document.toPlainText())
        std::abort();
    return 0;
}
