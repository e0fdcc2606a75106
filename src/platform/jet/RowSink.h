#pragma once
// A taker of a query's rows value by value, in the order of the fields asked for, each in the
// form the program sees it (FieldValue.h). Made for readers that keep many rows in a form of their
// own and need no QVariant for each value.

#include "platform/jet/Currency.h"

#include <QString>
#include <QVariant>

namespace zelvo::jet {

class RowSink {
public:
    virtual ~RowSink() = default;
    virtual void startRow() {}
    virtual void endRow() {}
    virtual void putNull() = 0;
    virtual void putBool(bool value) = 0;
    virtual void putInt(int value) = 0;
    virtual void putSingle(float value) = 0;
    virtual void putDouble(double value) = 0;
    virtual void putMoney(Currency value) = 0;
    virtual void putText(QString&& value) = 0;
    // A value of any other type (a date, bytes), or one as it came.
    virtual void putValue(QVariant&& value) = 0;
};

}  // namespace zelvo::jet
