#pragma once
// The engine's last-error record: the number and text of the most recent failure, as the callers
// test them. Every operation that fails returns false (or an empty result) and leaves its error here;
// nothing throws.

#include <QString>

namespace zelvo::jet {

// The engine's error numbers that callers tell apart.
enum ErrorNumber : int {
    NoError = 0,
    UpdateWithoutEdit = 3020,          // Update or CancelUpdate without AddNew or Edit
    NoCurrentRecord = 3021,
    DuplicateKey = 3022,
    FileNotFound = 3024,
    NotValidPassword = 3031,
    TransactionNotStarted = 3034,
    TooFewParameters = 3061,
    CouldNotLockFile = 3050,
    CannotOpenFile = 3051,             // in use, read-only or no permission
    LockCountExceeded = 3052,
    IndexNullValue = 3058,
    NoCurrentIndex = 3019,
    InvalidArgument = 3001,
    FieldTooSmall = 3163,
    RecordDeleted = 3167,
    FieldAlreadyExists = 3191,
    TableAlreadyExists = 3010,
    IndexAlreadyExists = 3284,
    ItemNotFound = 3265,               // no field, index or table of that name
    PropertyNotFound = 3270,
    ZeroLengthNotAllowed = 3315,
    UnrecognizedFormat = 3343,
    NumericOverflow = 3349,
    ConversionError = 3421,
    DatabaseReadOnly = 3027,
    ObjectClosed = 3420,
    CannotPerformOperation = 3032,
    DiskIo = 3040,
    OperationNotSupported = 3251,
    Corrupt = 3049,
    ActionInQuery = 3219,              // an action statement where only rows may be read
};

struct ErrorRecord {
    int number = NoError;
    QString description;
};

namespace detail {
inline ErrorRecord lastErrorRecord;
}  // namespace detail

namespace detail {
void resetErrorRecord();
}  // namespace detail

inline const ErrorRecord& lastError() { return detail::lastErrorRecord; }
// Checked inline, as every read clears it; the reset itself is out of line.
inline void clearError()
{
    if (detail::lastErrorRecord.number != NoError || !detail::lastErrorRecord.description.isNull())
        detail::resetErrorRecord();
}
// Records the error and returns false, so that failing paths read `return fail(...)`.
bool fail(int number, const QString& description);
// The engine's own text for a number.
QString errorText(int number);
bool fail(int number);

}  // namespace zelvo::jet
