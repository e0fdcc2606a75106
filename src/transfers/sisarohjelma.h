#pragma once
// The two sister programs whose postings the books take in: the purchase ledger and the invoicing
// program. Each keeps its own database Zelvo.mdb; this file holds what differs between their
// transfer windows (texts, tables, keys, limits) and the queries the windows run on them.

#include <QString>
#include <QStringList>

namespace zelvo {

enum class Sisarlaji { Ostoreskontra, Laskutus };

struct Sisarohjelma {
    Sisarlaji laji;
    QString lomakenimi;
    QString otsikko;
    QString painike;
    QString kansioavain;           // in the memo section KpSiirto
    QString kansioPuuttuu;
    QString tiedostoPuuttuu;       // the path follows
    QString tositelajitEivätKäytössä;
    QString versiokysely;
    QString pieninVersio;
    QString versioAlku;
    QString versioLoppu;
    QString ohjelmanimi;           // Ohjelma, lower-cased
    QString vieraanLoppu;          // after "Tietokanta '" and the path
    QString tositelajiavaimet[2];  // invoice vouchers, payment vouchers
    QString rajauskyselyt[2];      // the waiting rows' date and number ranges
    QStringList ajonumerokyselyt;
    QStringList piilotetut[2];     // hidden grid columns
    QString euroSarake[2];
    int ikkunapaikka;
    // The run.
    QString kysymys;
    QString odotusteksti;
    QString tositeselitys[2];
    QString lähdetaulu[2];         // the source table stamped, and the name stored in Viitetaulu
    QString viitetaulu[2];
    QString virheteksti;
};

const Sisarohjelma& Ostoreskontraohjelma();
const Sisarohjelma& Laskutusohjelma();

// The database file of a folder setting: the setting itself when it names Zelvo.mdb, else the
// folder with "/Zelvo.mdb" added.
QString SisarkannanPolku(const QString& asetus);

// The selections of a window's grid query: dates "ddmmyy", numbers as typed.
struct Sisarrajaus {
    QString pvmAlku, pvmLoppu;
    QString numeroAlku, numeroLoppu;
    QString arvopvmAlku, arvopvmLoppu;  // purchase ledger only, both kinds
};

// The grid query of invoice rows (kind 0) or payment rows (kind 1). Dates go in through
// DateValue of their day/month/year text, numbers as whole numbers: nothing typed reaches the
// text as typed. `versio` chooses the invoicing program's optional columns.
QString SisarGridKysely(const Sisarohjelma& ohjelma, int tyyppi, const Sisarrajaus& rajaus, const QString& versio);

// Plain text order, as the version limits are compared ("1.1" comes after "1.04").
bool VersioVähintään(const QString& versio, const QString& raja);

}  // namespace zelvo
