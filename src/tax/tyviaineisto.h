#pragma once
// The VAT-side records of the electronic filing file: lines "nnn:value" joined by CR LF, each
// record framed by "000:" + its identifier and "999:" + its ordinal in the file. The monthly VAT
// record of the VAT calculation (VSRALVKK) carries whole cents; the periodic return's records
// (VSRALVKV, VSRTASKV, VSRMUUKV) carry euros with a decimal comma and two decimals and, after
// their first line, the time of making and the program's name.

#include "platform/jet/Currency.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <array>
#include <map>

namespace zelvo {

// An amount as whole cents, halves upwards: 2345.67 gives "234567", -10 gives "-1000".
QString TyviSentteinä(Currency summa);
// An amount in euros with a decimal comma, halves of a cent upwards: "2345,67", "-10,00".
QString TyviEuroina(Currency summa);

// The time of making a filing text: today at the clock's time of day, to the second.
QDateTime TyviaineistonTekohetki();

// The filing text of one run, built by appending lines.
class Tyviaineisto {
public:
    // The program's name (048). The software identifier (014) is left out: it is the business ID
    // of the software's maker, which the customer's business ID must not stand in for.
    static const QString Ohjelma;

    void rivi(const QString& koodi, const QString& arvo) { rivit_ << koodi + u':' + arvo; }
    // Appends the lines of a text gathered apart.
    void liitä(const Tyviaineisto& muu) { rivit_ << muu.rivit_; }
    // "000:" + the identifier; with a time of making, then the lines 198 and 048.
    void tietueAloita(const QString& tunniste, const QString& ytunnus, const QDateTime& tehty = QDateTime());
    // "999:" + the record's ordinal in the file.
    void tietueLopeta() { rivi(QStringLiteral("999"), QString::number(++tietueita_)); }
    int tietueita() const { return tietueita_; }
    // The lines joined by CR LF; with loppurivinvaihdolla every line, the last too, ends with CR LF.
    QString teksti(bool loppurivinvaihdolla) const;

private:
    QStringList rivit_;
    int tietueita_ = 0;
};

// The monthly control return of the VAT calculation: the month as "mmyyyy" and the fields 201 to
// 211 (204 has none; a field missing from the map is 0).
void VsralvkkLisää(Tyviaineisto& aineisto, const QString& ytunnus, const QString& kuukausiVuosi,
                   const std::map<int, Currency>& kentät);

// The VAT part of the periodic tax return.
struct Alvilmoitustiedot {
    int jakso = 0;         // 0 month, 1 quarter, 2 year
    int kausi = 0;         // the month 1-12 or the quarter 1-4
    int vuosi = 0;
    QString puhelin;       // the signatory's telephone, may be empty
    std::map<int, Currency> kentät;   // 301-320 as the form carries them, 315-317 the relief
    std::array<QString, 4> eiToimintaa;  // start period, its year, end period, its year, as typed
};
void VsralvkvLisää(Tyviaineisto& aineisto, const QString& ytunnus, const QDateTime& tehty, const Alvilmoitustiedot& tiedot);

// The employer payments of the periodic tax return.
struct Työnantajatiedot {
    int jakso = 0;         // 0 month, 1 quarter
    int kausi = 0;
    int vuosi = 0;
    // The fields 601, 602, 605, 606, 609 and 610 whose rule is not empty, with the rule's amount.
    std::map<int, Currency> kentät;
    std::array<QString, 4> eiToimintaa;
};
void VsrtaskvLisää(Tyviaineisto& aineisto, const QString& ytunnus, const QDateTime& tehty, const Työnantajatiedot& tiedot);

// One row of the other self-assessed taxes, as the request holds it.
struct Muuvero {
    QString verontunnus;
    QString ilmoitusjakso;
    QString kohdekausi;
    QString vuosi;
    QString maksettavaVero;
};
void VsrmuukvLisää(Tyviaineisto& aineisto, const QString& ytunnus, const QDateTime& tehty, const QList<Muuvero>& rivit);

// Saves the filing text (an existing file kept as ".Bak", Windows-1252 text and one line end) and
// remembers it as the file just saved; on a failure the writer's error box and the report's stop
// message. True when saved.
bool TyviaineistoTallenna(const QString& teksti, const QString& tiedosto);

// The file that a VAT report saved last, offered to be opened with the desktop's default
// application.
inline QString TallennettuTiedostoNimi;
// Opens that file with the desktop's default application (the path handed over as it is, never
// through a command line); false when there is none or nothing opens it.
bool TallennettuTiedostoAvaa();

}  // namespace zelvo
