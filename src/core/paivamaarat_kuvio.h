#pragma once
// Dates written by a format pattern, with Finnish names: d dd day, ddd dddd weekday name,
// m mm month (minutes right after an hour), mmm mmmm month name, yy yyyy year, h hh hour,
// n nn minutes, s ss seconds, "/" the date separator "."; text between double quotes and other
// characters stand as they are. Letters are read without regard to case.

#include <QDateTime>
#include <QString>

namespace zelvo {

QString PvmKuviolla(const QDateTime& aika, const QString& kuvio);
QString PvmKuviolla(const QDate& pvm, const QString& kuvio);

// Weekday names, Monday 1 to Sunday 7: "maanantai" or "ma".
QString ViikonpäivänNimi(int viikonpäivä, bool lyhyt);

}  // namespace zelvo
