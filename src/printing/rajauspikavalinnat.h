#pragma once
// The shortcuts of a selection row: date ranges from today's date ("Tämä pvm", "Tämä kk",
// "Tämä vuosi", "Viime kk", "Viime vuosi") and the first and last day of this month, all as
// "ddmmyy" texts; and the row's value-list file (the field name after its table, with ".Arv").

#include <QDate>
#include <QString>

#include <functional>
#include <optional>

namespace zelvo {

struct Pvmväli {
    QString mistä;
    QString mihin;
};

// Today's date for the shortcuts; tests set their own clock.
inline std::function<QDate()> RajausTänään = [] { return QDate::currentDate(); };

// The range of a date range command, nothing for another command.
std::optional<Pvmväli> PvmväliKomennolle(const QString& komento, const QDate& tänään);
QString KuukaudenEkaPvm(const QDate& tänään);
QString KuukaudenVikaPvm(const QDate& tänään);

// The value-list file of a row's options: the part of "Tietokantakenttä" after its first "." (the
// whole value without one) and ".Arv"; empty when the row names no field or the name is not a bare
// file name.
QString RajausarvotiedostonNimi(const QString& määritys);
// The file's lines joined by ",", without the "," at the end; empty when the file is missing.
QString RajausarvotiedostoLue(const QString& nimi);

}  // namespace zelvo
