/*
 * Keeps a window's saved browse definitions as keys inside one section of a shared parameter text.
 * The text is read from the record by lue, changed in memory by the other methods, and reaches the
 * database only through kirjoita. A change made without a later kirjoita is therefore lost, and
 * kirjoita without an earlier lue or asetaTeksti would write an empty memo.
 */
#include "browse/selausmaaritykset.h"

#include "core/luvut_perusmuoto.h"
#include "core/parametriteksti.h"
#include "database/taulut.h"
#include "database/taulut_kentat.h"
#include "database/tietokanta.h"

namespace zelvo {

namespace {

const QString Muistio = QStringLiteral("ParSelausruudut");
const QString Määrä = QStringLiteral("Määrityslkm");
const QString Oletus = QStringLiteral("Oletusarvo");
const QChar Erotin = QLatin1Char('|');

int luku(const QString& teksti)
{
    // Counts and default numbers outside 0 to 1000 read as 0, so a damaged count such as "5000"
    // cannot drive a long loop.
    const double arvo = LukuAlusta(teksti);
    return arvo >= 0 && arvo <= 1000 ? int(arvo) : 0;
}

// The text up to the first separator, removed from `loput` with it; all of it when none.
QString otaOsa(QString& loput)
{
    const qsizetype kohta = loput.indexOf(Erotin);
    if (kohta < 0) {
        QString osa = loput;
        loput.clear();
        return osa;
    }
    QString osa = loput.left(kohta);
    loput = loput.mid(kohta + 1);
    return osa;
}

}  // namespace

Selausmääritys Selausmääritys::luettu(const QString& teksti)
{
    QString loput = teksti;
    Selausmääritys m;
    m.nimi = otaOsa(loput);
    m.kentät = otaOsa(loput);
    m.lajittelu = otaOsa(loput);
    // What is left is taken unsplit: "a|b|c|x|y" gives the filter "x|y". Missing parts come out
    // empty.
    m.filtteri = loput;
    return m;
}

QString Selausmääritys::teksti() const
{
    return nimi + Erotin + kentät + Erotin + lajittelu + Erotin + filtteri;
}

bool SelausmääritysVarasto::lue()
{
    jet::Recordset* tietue = TaulupaikanTietue(ParametritNro);
    // A missing record and a missing field both end as -1, so one test covers them.
    const int kenttä = tietue ? tietue->fieldIndex(Muistio) : -1;
    if (kenttä < 0) {
        MoottorinVirheAseta();
        return false;
    }
    teksti_ = KenttäArvo(*tietue, kenttä).toString();
    return true;
}

bool SelausmääritysVarasto::kirjoita()
{
    jet::Recordset* tietue = TaulupaikanTietue(ParametritNro);
    if (tietue && tietue->edit()) {
        if (tietue->setValue(Muistio, teksti_) && tietue->update())
            return true;
        // A failed setValue or update would otherwise leave the record in its edit state.
        tietue->cancelUpdate();
    }
    MoottorinVirheAseta();
    return false;
}

QString SelausmääritysVarasto::arvo(const QString& avain) const
{
    QString tulos;
    // ParametriKäsittele takes the text by reference, so a const read works on a copy.
    QString varasto = teksti_;
    ParametriKäsittele(osio_, avain, tulos, varasto, QStringLiteral("{Arvo}"));
    return tulos;
}

void SelausmääritysVarasto::aseta(const QString& avain, const QString& arvo)
{
    QString kopio = arvo;
    ParametriKäsittele(osio_, avain, kopio, teksti_, QStringLiteral("{Aseta}"));
}

void SelausmääritysVarasto::poistaAvain(const QString& avain)
{
    QString tyhjä;
    ParametriKäsittele(osio_, avain, tyhjä, teksti_, QStringLiteral("{Poista}"));
}

int SelausmääritysVarasto::määrä() const
{
    return luku(arvo(Määrä));
}

int SelausmääritysVarasto::oletus() const
{
    return luku(arvo(Oletus));
}

void SelausmääritysVarasto::asetaOletus(int numero)
{
    aseta(Oletus, QString::number(numero));
}

QString SelausmääritysVarasto::määritysteksti(int i) const
{
    return arvo(QString::number(i));
}

void SelausmääritysVarasto::lisää(const Selausmääritys& määritys)
{
    // The new number comes from the stored count, which is raised together with the added key to
    // keep the keys 1 to n without gaps.
    const int n = määrä() + 1;
    aseta(Määrä, QString::number(n));
    aseta(QString::number(n), määritys.teksti());
}

void SelausmääritysVarasto::korvaa(int i, const Selausmääritys& määritys)
{
    aseta(QString::number(i), määritys.teksti());
}

void SelausmääritysVarasto::poista(int k)
{
    const int n = määrä();
    // Going upwards reads each definition before it is overwritten. With n = 4 and k = 2, number 3
    // moves to 2 and 4 to 3; key 4 is then removed and the count becomes 3.
    for (int i = k + 1; i <= n; ++i)
        aseta(QString::number(i - 1), määritysteksti(i));
    poistaAvain(QString::number(n));
    aseta(Määrä, QString::number(n - 1));
    // In the same example a default of 3 becomes 2, a default of 2 is removed and a default of 1
    // stays.
    const int d = oletus();
    if (d == k)
        poistaAvain(Oletus);
    else if (d > k)
        asetaOletus(d - 1);
}

}  // namespace zelvo
