// Random texts as Jet SQL, and as an expression of a select, translated and run against the small
// company in memory: each must end in a result or a Jet error, never a crash, a hang or undefined
// behaviour.

#include "SqlFixture.h"

#include <cstdint>
#include <stdexcept>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    zelvo::test::SqlFixture db;
    // A small string limit keeps the texts the functions may build small.
    db.limitTextLength(1 << 20);
    try {
        db.run(text);
        db.run(QStringLiteral("select ") + text + QStringLiteral(" from Vienti"));
    } catch (const std::runtime_error&) {
        // The fixture's own table handling refused the statement (SELECT INTO an existing table).
    }
    return 0;
}
