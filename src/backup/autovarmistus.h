#pragma once
// The automatic backups: the start-up run that archives the company database once per chosen
// period (day, week, month, year) and keeps the newest n start-day archives, and the single-file
// archive that every change replacing data makes first. Neither shows an error to its caller's
// code: the start-up run tells the user in one box, the single-file archive answers with a code.

#include <QDate>
#include <QDateTime>
#include <QString>

#include <cstdint>
#include <functional>

namespace zelvo::autovarmistus {

// The clock of the backups; tests set it. Unset, the system clock.
inline std::function<QDateTime()> Kello;
QDateTime Nyt();

// The week number of a date: weeks begin on Sunday, and week 1 holds 1 January.
int ViikkoNumero(const QDate& päivä);

// The folder of the start-up archives: the settings' folder, and when that lies outside the
// company folder, its sub-folder named after the company folder, so that two companies sharing a
// folder keep archives of their own. Ends in "/".
QString KäynnistysarkistojenHakemisto(const QString& asetustenHakemisto);

// Zips one file, stored (see Arkistointi::EnnenMuutosta), into the automatic-backup folder as today
// "yyyymmdd" + "_" + name; a database only when it passes its check. A bare name means that file
// of the company folder, and comes back as its full path. 0 made; 1 an archive of that name is
// there and korvaa is 0 (nothing done); 2 zipping failed. Logged either way but for 1.
int16_t KopioiAutoVarmistukseen(QString& tiedosto, const QString& nimi, int16_t korvaa);

// The start-up run. The parameter text's section "Autovarmistus" may name the periods
// ("Aikatyyppi") and the files ("Tiedostot"); empty, everything comes from the settings file.
void VarmuuskopiointiTee(const QString& parametrit);

}  // namespace zelvo::autovarmistus
