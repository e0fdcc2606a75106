/*
 * Reads and sets single entries of a request text through ParametriKäsittele and passes the whole
 * text to the installed dispatcher hook.
 */
#include "forms/selausnappaimet_pyynto.h"

#include "core/parametriteksti.h"
#include "database/taulut_tietueet.h"

namespace zelvo {

QString ToimintopyyntöArvo(const QString& pyyntö, const QString& osio, const QString& avain)
{
    QString arvo;
    // A local copy serves as the storage argument, so the caller's request stays as it was.
    QString varasto = pyyntö;
    ParametriKäsittele(osio, avain, arvo, varasto, QStringLiteral("{Arvo}"));
    return arvo;
}

void ToimintopyyntöAseta(QString& pyyntö, const QString& osio, const QString& avain, const QString& arvo)
{
    QString tieto = arvo;
    ParametriKäsittele(osio, avain, tieto, pyyntö, QStringLiteral("{Aseta}"));
}

QString Toimintopyyntö(const QString& perustoiminto)
{
    QString pyyntö;
    ToimintopyyntöAseta(pyyntö, QStringLiteral("Toiminto"), QStringLiteral("Perustoiminto"), perustoiminto);
    return pyyntö;
}

int16_t ToimintopyyntöSuorita(QString& pyyntö)
{
    return SovellusToimintoKoukku ? SovellusToimintoKoukku(pyyntö) : 0;
}

}  // namespace zelvo
