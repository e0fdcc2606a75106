#pragma once
// The memo file beside a Paradox table (.mb): the texts and binary values of the table's memo,
// blob and picture fields, read by the pointer that each such field ends with.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <optional>

namespace zelvo::paradox {

class ParadoxMemo {
public:
    // The memo file of that path, or none (an empty path) for a table without one.
    explicit ParadoxMemo(const QString& path);

    // The value of a memo field of `length` bytes in the record: an empty array for an empty
    // value, nullopt with the reason in `error` when the pointer leads nowhere inside the memo
    // file or there is no memo file for it.
    std::optional<QByteArray> value(const char* raw, int length, QString* error);

private:
    std::optional<QByteArray> readAt(qint64 offset, qint64 size);

    QFile file_;
    bool open_ = false;
};

}  // namespace zelvo::paradox
