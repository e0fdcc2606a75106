#pragma once
// The choices of the periodic tax return dialog and the selection text they make for the return's
// print: the VAT and employer-payment rows (period, entry source and table, months without
// activity), the lower-limit relief figures and the rows of other self-assessed taxes. The text is
// made afresh for every print; the checks run in a fixed order and the first failure is shown and
// ends the print.

#include <QDate>
#include <QString>
#include <array>
#include <optional>

namespace zelvo {

// The VAT row (period kinds 0 month, 1 quarter, 2 year) or the employer-payment row (no year).
struct Ilmoitusosa {
    bool ilmoitetaan = false;
    int jakso = 0;
    QString kausiteksti;   // the chosen period item: "2011 Maaliskuu", "2011 Q1" or "2011"
    bool seuraavaTilikausi = false;
    QString vientitaulu = QStringLiteral("VIENTI");
    std::array<QString, 4> eiToimintaa;  // start month, its year, end month, its year, as typed
};

struct Muuverorivi {
    QString vero = QStringLiteral("Ei");  // the chosen item of the tax code list
    bool kuukausi = false;
    bool neljännesvuosi = false;
    QString kohdekausi;
    QString vuosi;
    QString maksettavaVero;
};

struct Kausiveroilmoitusvalinnat {
    int alvProsentit = 0;  // the rate set's number on the return
    Ilmoitusosa alv;
    Ilmoitusosa työnantaja;
    bool alarajahuojennus = false;
    std::array<QString, 3> huojennusluvut;  // 315, 316, 317 as typed
    bool muutIlmoitetaan = false;
    std::array<Muuverorivi, 5> muutVerot;
};

// The tax codes offered for the other self-assessed taxes, "Ei" first.
const QStringList& MuidenVerojenTunnukset();

// The period code of a period item: "201103", "2011Q1" or "2011"; none when the item names no year.
std::optional<QString> KausikoodiTekstistä(const QString& kausiteksti);
// The last day of the period that a period code names.
QDate KausikoodinViimeinenPäivä(const QString& koodi);
// The period condition on the entry table for a period code.
QString KausiehtoKoodista(const QString& taulu, const QString& koodi);

// The selection text, or none after the message of the first check that fails.
std::optional<QString> KausiveroilmoituksenValintateksti(const Kausiveroilmoitusvalinnat& valinnat);

}  // namespace zelvo
