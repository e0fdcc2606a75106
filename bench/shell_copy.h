#pragma once
// `cp` of a file, as a user copies it in a shell: the plain side of the benchmarks of a safety
// archive.

#include <QProcess>
#include <QString>
#include <QStringList>

namespace zelvo::bench {

inline bool shellCopy(const QString& from, const QString& to)
{
    return QProcess::execute(QStringLiteral("cp"), {from, to}) == 0;
}

}  // namespace zelvo::bench
