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

// Starts the count of "VmHWM" again from what is resident now, so that the peak of one part of a
// benchmark can be read on its own. False when the kernel does not allow it.
inline bool resetPeakMemory()
{
    QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
    return clearRefs.open(QIODevice::WriteOnly) && clearRefs.write("5") == 1;
}

}  // namespace zelvo::bench
