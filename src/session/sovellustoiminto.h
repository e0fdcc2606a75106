#pragma once
// The request dispatcher: the one entry through which the shared machinery (list engine, report
// selection, browses and popups, the formula evaluator, transfers, parameter windows) asks the
// bookkeeping application for what only it knows. A request is a parameter text whose section
// "Toiminto" names the request word in "Perustoiminto"; the answers are written into the same text.

#include "database/rajausehto.h"
#include "forms/selausnappaimet_pyynto.h"
#include "lists/tktulostus.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

namespace zelvo {

// Runs the request: -1 when it was handled, 0 when not (the asker then falls back to its own
// default). The word is compared in upper case; a word that matches nothing leaves the text as it is.
int16_t SovellusToiminto(QString& pyyntö);

// Installs the dispatcher and the application's services into the hooks of the lower layers:
// the dispatcher itself, the Ctrl-key shortcuts, the postal-code lookup and the profit places.
void SovellusToimintoAsenna();

// Routines of other parts that take a request text by reference and write their answers into it
// (the report selection, the report procedures). A part registers its routine by the routine's
// name; until one is registered the routine is run through the window openers with the request
// text as its first argument, which tells that the function is not in this version.
using Pyyntörutiini = std::function<void(QString& pyyntö, const QStringList& argumentit)>;
void PyyntörutiiniRekisteröi(const QString& nimi, Pyyntörutiini rutiini);
// False when no part has the routine (the notice was shown).
bool PyyntörutiiniSuorita(const QString& nimi, QString& pyyntö, const QStringList& argumentit = {});
// True when a routine or a window opener answers to the name.
bool PyyntörutiiniOnko(const QString& nimi);

// Removes a key of the request text.
void PyyntöPoista(QString& pyyntö, const QString& osio, const QString& avain);

// The suffix of the processing currency's fields: "mk" when no database is open or
// Parametrit.Käsittelyvaluutta is 0, else "euro".
QString KäsittelyvaluutanPääte();
// A switch of the Parametrit record read as a number: true when it is not 0; false when no
// database is open.
bool ParametriPäällä(const QString& kenttä);

}  // namespace zelvo
