/*
 * Finds the handler of a request word in a table merged from the four request families and runs it
 * on the request text, which also receives the answers. A second table holds routines that other
 * parts register by name at run time; a name without a routine there goes on to the window
 * openers. Both tables are searched by the upper-cased name, so the case used by the asker does
 * not matter. Installing puts the dispatcher and the services into global hooks, through which the
 * lower layers call upwards.
 */
#include "session/sovellustoiminto.h"

#include "session/pikanappaimet.h"
#include "session/postinumerot.h"
#include "session/sovellustoiminto_perheet.h"
#include "session/tilihaut.h"
#include "core/luvut_perusmuoto.h"
#include "core/parametriteksti.h"
#include "database/parametrivarasto.h"
#include "database/taulut.h"
#include "database/taulut_kentat.h"
#include "database/taulut_tietueet.h"
#include "database/tietokanta.h"
#include "forms/ikkunaavaajat.h"
#include "forms/runkoyhteydet.h"
#include "forms/sidonta.h"

#include <QHash>

namespace zelvo {

namespace {

const QHash<QString, Pyyntösana>& pyyntösanat()
{
    static const QHash<QString, Pyyntösana> sanat = [] {
        QHash<QString, Pyyntösana> taulu;
        // A later insert replaces an earlier one, so when two families give the same word, the
        // family further right in this list wins.
        for (auto perhe : {MuuttujaPyynnöt, RaporttiPyynnöt, SelausPyynnöt, TauluPyynnöt})
            for (Pyyntösana& sana : perhe())
                taulu.insert(sana.sana, sana);
        return taulu;
    }();
    return sanat;
}

QHash<QString, Pyyntörutiini>& pyyntörutiinit()
{
    // Being local to the function, the table is built on the first call, so a registration made
    // during another file's static initialisation also finds it ready.
    static QHash<QString, Pyyntörutiini> rutiinit;
    return rutiinit;
}

}  // namespace

void PyyntörutiiniRekisteröi(const QString& nimi, Pyyntörutiini rutiini)
{
    pyyntörutiinit().insert(nimi.toUpper(), std::move(rutiini));
}

bool PyyntörutiiniSuorita(const QString& nimi, QString& pyyntö, const QStringList& argumentit)
{
    const auto rutiini = pyyntörutiinit().constFind(nimi.toUpper());
    // An empty function registered under the name counts as no routine and falls through to the
    // window openers.
    if (rutiini != pyyntörutiinit().constEnd() && *rutiini) {
        (*rutiini)(pyyntö, argumentit);
        return true;
    }
    // The opener gets a copy of the request text in the list, so it cannot change the caller's
    // text as a registered routine can.
    return IkkunaAvaa(nimi, QStringList{pyyntö} + argumentit);
}

bool PyyntörutiiniOnko(const QString& nimi)
{
    const auto rutiini = pyyntörutiinit().constFind(nimi.toUpper());
    return (rutiini != pyyntörutiinit().constEnd() && *rutiini) || IkkunanAvaajaOnko(nimi);
}

void PyyntöPoista(QString& pyyntö, const QString& osio, const QString& avain)
{
    QString tyhjä;
    ParametriKäsittele(osio, avain, tyhjä, pyyntö, QStringLiteral("{Poista}"));
}

bool ParametriPäällä(const QString& kenttä)
{
    if (TietokantaAuki == 0)
        return false;
    return LukuAlusta(KenttäLue(ParametritNro, kenttä).toString()) != 0;
}


QString KäsittelyvaluutanPääte()
{
    return ParametriPäällä(QStringLiteral("Käsittelyvaluutta")) ? QStringLiteral("euro") : QStringLiteral("mk");
}

int16_t SovellusToiminto(QString& pyyntö)
{
    const QString pääte = KäsittelyvaluutanPääte();
    const QString sana = ToimintopyyntöArvo(pyyntö, QStringLiteral("Toiminto"), QStringLiteral("Perustoiminto")).toUpper();
    const auto käsittelijä = pyyntösanat().constFind(sana);
    if (käsittelijä == pyyntösanat().constEnd())
        return 0;
    return käsittelijä->suorita(pyyntö, pääte);
}

void SovellusToimintoAsenna()
{
    SovellusToimintoKoukku = [](QString& pyyntö) { return SovellusToiminto(pyyntö); };
    runkoKoukut().pikavalinta = [](int16_t& koodi) { PikavalintaSuorita(koodi); };
    PnroHaeKoukku = [](const QString& postinumero, QVariant& läänikoodi, QVariant& kuntakoodi) {
        QString koodi = postinumero;
        // Only the result 0 counts as found; otherwise both output codes keep their old values.
        if (PnroHae(koodi) != 0)
            return false;
        läänikoodi = KuntakoodiPostinumerosta2;
        kuntakoodi = KuntakoodiPostinumerosta;
        return true;
    };
    ViimeinenTilitLueKoukku = [] { ViimeinenTilitLue(); };
}

}  // namespace zelvo
