#pragma once
// The query of the journal browser: the fields it lists (each only while its company switch is
// on), their option lists, the tables and joins, and the default order.

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

namespace zelvo {

struct Kirjauskytkimet;

struct Päiväkirjakysely {
    // Per field (0-based) the expression it was declared with and its option list.
    QStringList KyselynKentät;
    QStringList KenttäMääritykset;
    // Grid position -> field; 0-based indexes into the lists above.
    QList<int16_t> KenttäJärjestys;
    QString KyselynTaulut;
    QString KyselynJärjestys;
};

inline const QString PäiväkirjanOletusjärjestys = QStringLiteral("Vienti.Tositelaji,Vienti.Tositenumero,Vienti.Yksilöinti");

// The fields in their declared order for the switches.
Päiväkirjakysely PäiväkirjakyselyMääritä(const Kirjauskytkimet& kytkimet);

}  // namespace zelvo
