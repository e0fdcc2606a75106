// Ending and restarting the program.

#include "database/lopetus.h"

#include "core/kaynnistys.h"
#include "core/tiedostot.h"
#include "database/taulut.h"
#include "database/tietokanta.h"
#include "platform/ui/UiServices.h"

#include <QCoreApplication>

namespace zelvo {

namespace {

void TietokantaJaTiedostotSulje()
{
    // The table slots are emptied while the database is still open, and only then is the database
    // closed and its pointer reset to null.
    TaulupaikatTyhjennä();
    if (Tietokanta)
        Tietokanta->close();
    Tietokanta.reset();
    TietokantaAuki = 0;
}

void Päätä(const OhjelmanPäättyminen& päättyminen)
{
    // Closing comes first, so that a restarted program does not meet the company file still held
    // open by this run.
    TietokantaJaTiedostotSulje();
    if (OhjelmanPäättymisKoukku) {
        OhjelmanPäättymisKoukku(päättyminen);
        return;
    }
    if (päättyminen.uudelleenkäynnistys)
        ui::uiServices().startProgram(QCoreApplication::applicationFilePath(), päättyminen.argumentit);
    OhjelmaLopetaHeti(0);
}

}  // namespace

void OhjelmaLopeta()
{
    Päätä(OhjelmanPäättyminen{});
}

void OhjelmaUudelleenkäynnistä(const QString& valitsimet)
{
    OhjelmanPäättyminen päättyminen;
    päättyminen.uudelleenkäynnistys = true;
    const QStringList annetut = valitsimet.split(u' ', Qt::SkipEmptyParts);
    const bool hakemistoAnnettu = std::any_of(annetut.begin(), annetut.end(), [](const QString& v) {
        return v.startsWith(QStringLiteral("/YrityksenHakemisto:"), Qt::CaseInsensitive);
    });
    // The folder is added as one list item of its own, after the switches have been split at
    // blanks, so a path such as "C:/Oma yritys" stays one argument.
    if (!hakemistoAnnettu && !Yrityshakemisto.isEmpty())
        päättyminen.argumentit << QStringLiteral("/YrityksenHakemisto:") + Yrityshakemisto;
    päättyminen.argumentit << annetut << QStringLiteral("/Uudelleenkäynnistys");
    Päätä(päättyminen);
}

}  // namespace zelvo
