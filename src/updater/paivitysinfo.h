#pragma once
// The update server's information file "info.txt": blocks of a key line and value lines up to
// "<loppu>", read into what the update window shows and decides by.

#include <QList>
#include <QString>

namespace zelvo {

struct Versiotieto {
    QString versio;
    QString muutokset;  // each line ended by CR LF
};

struct Määritysvirhe {
    QString avain;
    QString arvo;
};

struct Päivitysinfo {
    QString yleisinfo;
    QString huomautusStop, huomautusHuutomerkki, huomautus;
    QString uusinVersio;
    QString tarkistekoodi;
    QList<Versiotieto> versiot;  // at most 100, in file order
    QList<Määritysvirhe> virheet;
};

// Reads the text (CR LF or LF line ends; keys in any letter case).
Päivitysinfo PäivitysinfoLue(const QString& teksti);

// The message of a definition error.
QString MääritysvirheTeksti(const Määritysvirhe& virhe);

struct Päivityspäätös {
    bool haettavissa = false;
    QString selitys;  // why not, when not
};

// Whether the update may be fetched by the running version.
Päivityspäätös PäivitysPäätä(const Päivitysinfo& info, const QString& käytössä);

// The change texts: every version entry, or only those newer than the running version.
QString MuutoksetTekstiksi(const Päivitysinfo& info, const QString& käytössä, bool kaikki);

}  // namespace zelvo
