// XML read through the bound on its texts: every long run is cut, between characters and outside
// entity references, and what comes out still parses to the same elements.

#include "platform/zip/BoundedXmlStream.h"

#include <QBuffer>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

using zelvo::zip::BoundedXmlStream;

namespace {

QByteArray bounded(const QByteArray& xml, qsizetype bound)
{
    QBuffer source;
    source.setData(xml);
    source.open(QIODevice::ReadOnly);
    BoundedXmlStream stream(source, bound);
    return stream.readAll();
}

// The parsed texts and attribute values in order, or the parse error.
QStringList parsed(const QByteArray& xml)
{
    QStringList parts;
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            parts << reader.name().toString();
            for (const QXmlStreamAttribute& attribute : reader.attributes())
                parts << attribute.name().toString() + u'=' + attribute.value().toString();
        } else if (reader.isCharacters() || reader.isComment()) {
            parts << reader.text().toString();
        }
    }
    if (reader.hasError())
        return {QStringLiteral("error: ") + reader.errorString()};
    return parts;
}

TEST(BoundedXmlStream, LongRunsAreCutAndTheXmlStaysWellFormed)
{
    const struct {
        QByteArray xml;
        QStringList expected;  // read with a bound of 4 bytes
    } cases[] = {
        {"<a>short</a>", {"a", "shor"}},
        {"<a x=\"123456\" y='ab'>t</a>", {"a", "x=1234", "y=ab", "t"}},
        // A cut inside a character or an entity reference finishes it.
        {"<a>abcäö</a>", {"a", "abcä"}},
        {"<a>ab&amp;&lt;x</a>", {"a", "ab&"}},
        {"<a x=\"a&#x10FFFF;bc\"/>", {"a", QStringLiteral("x=a") + QString::fromUcs4(U"\U0010FFFF")}},
        // Names are cut alike in a start tag and its end tag.
        {"<longname><b/></longname>", {"long", "b"}},
        // Sections keep their ends.
        {"<a><![CDATA[12345]]]></a>", {"a", "1234"}},
        {"<a><!--12345--></a>", {"a", "1234"}},
        {"<a><!--123-5--></a>", {"a", "123- "}},
        {"<a><?pi 1234567?>x</a>", {"a", "x"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(parsed(bounded(c.xml, 4)), c.expected) << c.xml.constData() << " -> " << bounded(c.xml, 4).constData();
    }

    // Within the bound nothing changes, nor does UTF-16.
    const QByteArray sheet = "<?xml version=\"1.0\"?><row r=\"1\"><c t=\"s\"><v>12</v></c><!-- x --></row>";
    EXPECT_EQ(bounded(sheet, 4096), sheet);
    const QByteArray utf16 = QByteArray("\xff\xfe", 2) + QByteArray(reinterpret_cast<const char*>(u"<a>123456</a>"), 26);
    EXPECT_EQ(bounded(utf16, 4), utf16);
}

}  // namespace
