// The version steps 1.01 to 1.16 of the company database as field-add commands.

#include "database/paivitys.h"

#include "core/luvut.h"
#include "core/luvut_perusmuoto.h"
#include "database/tietokanta.h"

#include <QList>

namespace zelvo {

namespace {

// These numbers travel inside the commands, and Muutosajo turns them into table names by slot, so
// they must agree with the slot order. Aikaseuranta gets its table only in step 1.04.
constexpr int Parametrit = 0, Tilit = 1, Tosite = 2, Vienti = 3, Vertailusummat = 12, Aikaseuranta = 13;

// A positive type is a field type. With -1 the command creates the table named, and with -2 the
// name holds an index name and its fields. The flags are joined directly to the length, so they
// start with a slash.
struct Komento {
    const char16_t* nimi;
    int tyyppi;
    int taulu;
    int pituus = 0;
    const char16_t* liput = u"";
};

// The marker pair stays null in a step that adds only indexes, as in 1.08 and 1.09;
// RakenteenVersio then takes the step as present.
struct Askel {
    const char16_t* versio;
    QList<Komento> komennot;
    // A field the step adds, by which a structure shows that it has the step.
    const char16_t* tunnustaulu = nullptr;
    const char16_t* tunnuskenttä = nullptr;
};

// The steps must stand in rising order, since both readers below walk them from the start and keep
// the last version met. Versions are compared as text, which works because the minor part has two
// digits: "1.09" < "1.10". Within a step a new table comes before its fields, as in 1.04. There is
// no step 1.13; a database at 1.12 goes on to 1.14.
const QList<Askel>& Askeleet()
{
    static const QList<Askel> askeleet{
        {u"1.01", {{u"Kirjausohje_rtf", 12, Tilit}, {u"Tilikartan_tyyppi", 3, Parametrit}}, u"Tilit", u"Kirjausohje_rtf"},
        {u"1.02",
         {{u"Laskennalliset_tilit_käytössä", 1, Parametrit}, {u"Verolomakekoodi", 10, Tilit, 30},
          {u"Verolomakkeen_lisätietoa", 12, Parametrit}},
         u"Tilit", u"Verolomakekoodi"},
        {u"1.03", {{u"Ed_Vuoden_Tietojen_taulu", 10, Parametrit, 8}}, u"Parametrit", u"Ed_Vuoden_Tietojen_taulu"},
        {u"1.04",
         {{u"Aikaseuranta", -1, Aikaseuranta}, {u"Toiminto", 3, Aikaseuranta}, {u"Toimintanimi", 10, Aikaseuranta, 50},
          {u"Alkuaika", 8, Aikaseuranta}, {u"Loppuaika", 8, Aikaseuranta}, {u"Aika_sek", 4, Aikaseuranta},
          {u"Tositelkm", 4, Aikaseuranta}, {u"Vientilkm", 4, Aikaseuranta}, {u"Tiedot", 12, Aikaseuranta},
          {u"Selitystekstiä", 12, Aikaseuranta}, {u"Parametrit", 12, Aikaseuranta},
          {u"Yksilöinti", 4, Aikaseuranta, 0, u"/AUTOINC/UNIQUE/PRIM"}, {u"Luontipvm", 8, Aikaseuranta},
          {u"Muutospvm", 8, Aikaseuranta}, {u"Aika_sek", 4, Tosite}},
         u"Tosite", u"Aika_sek"},
        {u"1.05", {{u"Tunnuslukumääritys", 10, Tilit, 30}}, u"Tilit", u"Tunnuslukumääritys"},
        {u"1.06", {{u"Raporttiselausmääritykset", 12, Parametrit}}, u"Parametrit", u"Raporttiselausmääritykset"},
        {u"1.07", {{u"Viralliseen_tulostukseen", 3, Tilit}}, u"Tilit", u"Viralliseen_tulostukseen"},
        {u"1.08",
         {{u"Tilinro,Tilinro", -2, Vienti}, {u"Pvm,Pvm", -2, Vienti}, {u"Kustannuspaikka,Kustannuspaikka", -2, Vienti},
          {u"Laskentakohde,Laskentakohde", -2, Vienti}, {u"Projekti,Projekti", -2, Vienti}}},
        {u"1.09", {{u"Vienti,Tositteen_yksilöinti", -2, Vienti}}},
        {u"1.10", {{u"Perustilikartta", 3, Parametrit}}, u"Parametrit", u"Perustilikartta"},
        {u"1.11", {{u"Vanha_tilinro", 10, Vienti, 6}, {u"Vanha_tilinro", 10, Vertailusummat, 6}}, u"Vienti", u"Vanha_tilinro"},
        {u"1.12", {{u"Kielenkäännös", 12, Parametrit}, {u"Tilin_nimi_2", 10, Tilit, 100}}, u"Parametrit", u"Kielenkäännös"},
        {u"1.14", {{u"Tito", 12, Tosite}}, u"Tosite", u"Tito"},
        {u"1.15", {{u"Parametrit", 12, Tosite}}, u"Tosite", u"Parametrit"},
        {u"1.16", {{u"Tulostusrajaukset", 12, Parametrit}}, u"Parametrit", u"Tulostusrajaukset"},
    };
    return askeleet;
}

}  // namespace

bool OnkoKenttää(const QString& taulu, const QString& kenttä)
{
    // Gives false also when no database is open or the table does not exist.
    const jet::TableSchema* määritys = Tietokanta ? Tietokanta->table(taulu) : nullptr;
    return määritys && määritys->fieldIndex(kenttä) >= 0;
}

// The type, table and length must be in this order, as the reader splits at the slashes; a name
// may therefore not contain one. Verolomakekoodi with 10, 1 and 30 gives "Verolomakekoodi/10/1/30"
// and a line end.
QString Kenttälisäyskomento(const QString& nimi, int tyyppi, int taulu, int pituus, const QString& liput)
{
    return nimi + u'/' + LukuPerusmuoto(double(tyyppi)) + u'/' + LukuPerusmuoto(double(taulu)) + u'/'
        + LukuPerusmuoto(double(pituus)) + liput + QStringLiteral("\r\n");
}

QString VersioaskeleidenKomennot(const QString& versio, QString& uusiVersio)
{
    QString komennot;
    uusiVersio.clear();
    for (const Askel& askel : Askeleet()) {
        const QString askelVersio = QString::fromUtf16(askel.versio);
        // From "1.14" the steps 1.15 and 1.16 are collected and `uusiVersio` ends as "1.16"; from
        // "1.16" both results stay empty. An empty version sorts before every step, so it collects
        // them all.
        if (!(versio < askelVersio))
            continue;
        for (const Komento& k : askel.komennot)
            komennot += Kenttälisäyskomento(QString::fromUtf16(k.nimi), k.tyyppi, k.taulu, k.pituus,
                                            QString::fromUtf16(k.liput));
        uusiVersio = askelVersio;
    }
    return komennot;
}

// Stops at the first marker field that is missing. Without Perustilikartta the answer is "1.09",
// although 1.08 and 1.09 were passed without a look at their indexes; without Tito it is "1.12".
QString RakenteenVersio()
{
    QString versio = QStringLiteral("1.00");
    for (const Askel& askel : Askeleet()) {
        if (askel.tunnustaulu) {
            if (!OnkoKenttää(QString::fromUtf16(askel.tunnustaulu), QString::fromUtf16(askel.tunnuskenttä)))
                return versio;
        }
        versio = QString::fromUtf16(askel.versio);
    }
    return versio;
}

bool UusiRakenneVersioaskelin(const QString& ominaisuudet)
{
    QString versio;
    // "1.00" lies below the first step, so every step is collected. The version reached is dropped
    // and an empty one passed on, because mode 1 leaves the parameter record unstamped and returns
    // without a restart.
    return RakennemuutoksetSovella(1, VersioaskeleidenKomennot(QStringLiteral("1.00"), versio), ominaisuudet, QString());
}

}  // namespace zelvo
