#pragma once
// The outside database of "Tietojen siirto muista ohjelmista", only read: a database of this
// program's format or another SQLite file through the engine, or a table of an Access database of
// another program, or a dBASE, FoxPro or Paradox table, which is read into a scratch database of
// the engine so that the window's queries run on it alike. Btrieve has no reader here and fails as
// a missing driver.

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <memory>

namespace zelvo {

namespace jet {
class Database;
}

struct UlkoinenTietokanta {
    std::unique_ptr<QTemporaryDir> työkansio;  // the scratch database of a table file
    std::unique_ptr<jet::Database> kanta;
    QString taulu;  // the table read (LähdeTaulu)
};

// What the open asks of its caller: the choice of a table or of the dBASE format from a list.
// An empty answer is a cancel.
using UlkoinenValinta = std::function<QString(const QString& otsikko, const QStringList& vaihtoehdot)>;

enum class UlkoinenAvaus { Avattu, Peruttu, Virhe };

// Opens the file by its ending ("MDB", "DBF", ".DB", "DDF"). On an error the message is in
// `virhe` as the window shows it. `vainLuku` (the open dialog's read-only box) opens a database
// file so that nothing can be written to it; a table file, and a company file of this program, are
// only ever read anyway. A company file with a program password is opened only once that password
// is given; a cancelled question is a cancel.
UlkoinenAvaus UlkoinenTietokantaAvaa(const QString& tiedosto, const UlkoinenValinta& valitse, UlkoinenTietokanta& tulos,
                                     QString& virhe, bool vainLuku = false);

// A name as an identifier of the engine's SQL: in brackets, or in backquotes when it holds a "]".
// Empty when it holds both, or nothing: such a name cannot be quoted and must be refused.
QString HakasulkuNimi(const QString& nimi);

}  // namespace zelvo
