#pragma once
// Reading a QTextDocument back in tests: its paragraphs with their formatted runs.

#include <QColor>
#include <QList>
#include <QString>
#include <QTextDocument>

#include <ostream>

namespace zelvo::test {

struct RunInfo {
    QString text;
    QString family;  // empty: not set
    double points = 0;  // 0: not set
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    QColor colour;  // invalid: not set
    bool operator==(const RunInfo&) const = default;
};

struct BlockInfo {
    Qt::Alignment alignment;
    QList<RunInfo> runs;
};

// The top-level paragraphs of `document`, in order (tables are left out).
QList<BlockInfo> blocksOf(const QTextDocument& document);

// The runs of the one paragraph at `index`.
QList<RunInfo> runsOf(const QTextDocument& document, int index = 0);

void PrintTo(const RunInfo& run, std::ostream* out);

}  // namespace zelvo::test

