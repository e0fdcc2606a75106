#pragma once
// The memory of the benchmark's process, as the kernel counts it.

#include <QFile>

namespace zelvo::bench {

// A figure of /proc/self/status in MB: "VmRSS" now resident, "VmHWM" the most resident so far.
inline double statusMegabytes(const char* key = "VmRSS")
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray prefix = QByteArray(key) + ':';
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').value(0).toDouble() / 1024;
    return 0;
}

}  // namespace zelvo::bench
