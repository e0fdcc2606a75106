// Copying a table with its indexes, and listing its structure.

#include "database/tietojensiirto.h"

#include "core/luvut.h"
#include "core/nayttotiedostot.h"
#include "core/odota.h"
#include "core/odotusruutu.h"
#include "core/tiedostot.h"
#include "core/viestit.h"
#include "database/taulut.h"
#include "database/tietokanta.h"
#include "platform/jet/Database.h"
#include "platform/jet/JetError.h"
#include "platform/ui/UiServices.h"

namespace zelvo {

namespace {

// Closes the table's slot and then the other recordsets open under the same name, so that none of
// them holds the table while it is dropped or indexed. A slot number of 0 or less means that the
// table has no slot to close.
void PaikkaSulje(const QString& taulu)
{
    const int16_t paikka = TaulunroNimelläKaikista(taulu);
    if (paikka > 0)
        Taulupaikat[paikka].sulje();
    for (jet::Recordset* tietue : Tietokanta->recordsets())
        if (jet::sameName(tietue->name(), taulu))
            tietue->close();
}

// A line of 70 characters: the first text from column 1, the second from column 40.
QString Rivi(const QString& ensimmäinen, const QString& toinen)
{
    // Both steps also cut: a name of 45 characters loses its last 6, so the second text still
    // begins in column 40 and a long one cannot widen the line.
    return (ensimmäinen.leftJustified(39, u' ', true) + toinen).leftJustified(70, u' ', true) + QStringLiteral("\r\n");
}

}  // namespace

bool IndeksitKopioi(const QString& lähde, const QString& kohde)
{
    PaikkaSulje(kohde);
    const jet::TableSchema* määritys = Tietokanta->table(lähde);
    if (!määritys)
        return jet::fail(jet::ItemNotFound, QStringLiteral("Taulua '%1' ei ole.").arg(lähde));
    for (const jet::IndexDef& indeksi : määritys->indexes) {
        // Turns the field list of the index into SQL form: "+Nro;+Pvm" becomes "Nro,Pvm".
        const QString kentät = indeksi.fieldsText().remove(u'+').replace(u';', u',');
        const QString lause = QStringLiteral("Create  index ") + indeksi.name + QStringLiteral(" on ") + kohde
            + QStringLiteral(" (") + kentät + u')' + (indeksi.primary ? QStringLiteral(" with primary ") : QString());
        if (!Tietokanta->execute(lause))
            return false;
    }
    return true;
}

int16_t TauluKopioi(const QString& lähde, const QString& kohde)
{
    PaikkaSulje(kohde);
    // One transaction: a copy that fails leaves the earlier target in place.
    bool tehty = Tietokanta->beginTrans();
    // The drop is run only when the target exists, since dropping a missing table would fail and
    // stop the copy. It belongs to the transaction, so the rollback below brings the old table
    // back.
    if (tehty && Tietokanta->table(kohde))
        tehty = Tietokanta->execute(QStringLiteral("Drop table ") + kohde);
    // "select into" makes the table with its fields and rows but without indexes, which is why
    // IndeksitKopioi follows. Each step runs only if the ones before it succeeded.
    tehty = tehty && Tietokanta->execute(QStringLiteral("select * into ") + kohde + QStringLiteral(" from ") + lähde);
    tehty = tehty && IndeksitKopioi(lähde, kohde);
    // Taken before the rollback, so that the box can still describe the statement that failed.
    const jet::ErrorRecord virhe = jet::lastError();
    if (tehty && Tietokanta->commitTrans())
        return -1;
    Tietokanta->rollback();
    ViestiStop(QStringLiteral("Taulun ") + lähde + QStringLiteral(" kopiointi tauluun ") + kohde
               + QStringLiteral(" ei onnistunut: ") + virhe.description);
    return 0;
}

QString KentänTyyppiteksti(const jet::FieldDef& kenttä)
{
    // Chosen by the numeric value of the type. Only a text field (10) shows its length; a value
    // outside 1 to 12 falls to "Ei tietoa", while 9 has a text of its own.
    switch (int(kenttä.type)) {
    case 1: return QStringLiteral("Boolean (kyllä/ei)");
    case 2: return QStringLiteral("Byte (merkki)");
    case 3: return QStringLiteral("Integer (kokonaisluku)");
    case 4: return QStringLiteral("Long (pitkä kok.luku)");
    case 5: return QStringLiteral("Currency (mk/euro)");
    case 6: return QStringLiteral("Single (nro)");
    case 7: return QStringLiteral("Double (nro)");
    case 8: return QStringLiteral("Date (pvm/klo)");
    case 9: return QStringLiteral("ei määritelty");
    case 10: return QStringLiteral("Teksti, pituus=") + LukuTekstinä(double(kenttä.effectiveSize())) + QStringLiteral(" mrk");
    case 11: return QStringLiteral("LongBinary");
    case 12: return QStringLiteral("Memo");
    default: return QStringLiteral("Ei tietoa");
    }
}

QString TaulunKentätTeksti(const QString& taulu)
{
    // No open database and an unknown table both end in an empty text, which TaulunKentätTulosta
    // takes as a failure.
    const jet::TableSchema* määritys = Tietokanta ? Tietokanta->table(taulu) : nullptr;
    if (!määritys)
        return QString();
    QString teksti = QStringLiteral("Taulun '") + taulu + QStringLiteral("' kentät\r\n")
        + Rivi(QStringLiteral("Kenttä"), QStringLiteral("Tyyppi"));
    const int kenttiä = int(määritys->fields.size());
    for (int i = 0; i < kenttiä; ++i) {
        teksti += Rivi(määritys->fields[i].name, KentänTyyppiteksti(määritys->fields[i]));
        // The fields move the progress from 10 to 70: four of them give 10, 30, 50 and 70. A
        // single field stays at 10, as the divisor would be 0.
        OdotaRuutuNäytä(kenttiä > 1 ? 10 + 60 * i / (kenttiä - 1) : 10);
    }
    teksti += QStringLiteral("\r\n") + Rivi(QStringLiteral("Indeksikentän nimi"), QStringLiteral("Kentät"));
    for (const jet::IndexDef& indeksi : määritys->indexes) {
        // The "+" marks are kept here, unlike in IndeksitKopioi, because this text is for reading
        // and not for SQL.
        QString kentät = indeksi.fieldsText() + (indeksi.primary ? QStringLiteral(" (pääavain)") : QString());
        teksti += Rivi(indeksi.name, kentät.replace(u';', u','));
    }
    return teksti;
}

QStringList TaulunKentätTaulukot(const QString& taulu)
{
    const jet::TableSchema* määritys = Tietokanta ? Tietokanta->table(taulu) : nullptr;
    if (!määritys)
        return QStringList();
    QString kentät = QStringLiteral("400|4000|3000;|Kenttä|Tyyppi;");
    for (const jet::FieldDef& kenttä : määritys->fields)
        kentät += u'|' + kenttä.name + u'|' + KentänTyyppiteksti(kenttä) + QStringLiteral("|;");
    kentät += QStringLiteral("; | ;");
    QString indeksit = QStringLiteral("400|4000|5000;|Indeksikentän nimi|Kentät;");
    for (const jet::IndexDef& indeksi : määritys->indexes) {
        QString osat = indeksi.fieldsText() + (indeksi.primary ? QStringLiteral(" (pääavain)") : QString());
        // In a table string ";" ends a row, so the separators inside a key must become commas:
        // "+Nro;+Pvm" is listed as "+Nro,+Pvm" and stays in one cell.
        indeksit += u'|' + indeksi.name + u'|' + osat.replace(u';', u',') + u';';
    }
    return {kentät, indeksit};
}

void TaulunKentätTulosta(int16_t tila, const QString& taulu)
{
    if (taulu.isEmpty())
        return;
    OdotusTeksti = tila != 0 ? QStringLiteral("Taulun kenttien kopiointi Muistioon") : QStringLiteral("Taulun kenttien tulostus");
    OdotaRuutuNäytä(1);
    if (tila == 0) {
        const QStringList taulukot = TaulunKentätTaulukot(taulu);
        OdotaRuutuNäytä(75);
        // The tests run from left to right: an empty list means that the table was not found, and
        // the hook is called only when one is installed, since calling an empty std::function
        // throws. Each of these cases ends in the same error box as a failed print job.
        const bool tulostettu = !taulukot.isEmpty() && TaulukotEsikatseluunKoukku
            && TaulukotEsikatseluunKoukku(QStringLiteral("Taulun '") + taulu + QStringLiteral("' kenttien tulostus"), taulukot);
        OdotaRuutuNäytä(95);
        OdotaRuutuNäytä(-1);
        if (!tulostettu) {
            MoottorinVirheAseta();
            ErrorShow(QStringLiteral("Virhe taulun kenttien tulostuksessa"));
        }
        OdotaPois();
        return;
    }
    const QString teksti = TaulunKentätTeksti(taulu);
    OdotaRuutuNäytä(95);
    OdotaRuutuNäytä(-1);
    if (teksti.isEmpty()) {
        MoottorinVirheAseta();
        ErrorShow(QStringLiteral("Virhe taulun kenttien tulostuksessa"));
        return;
    }
    // An empty return means that the temporary file was not made. The wait display is still taken
    // down afterwards, as this branch does not leave early.
    if (TekstiKatseluun(teksti, QStringLiteral("Taulun_kentat_")).isEmpty())
        ErrorShow(QStringLiteral("Kenttien tallennus ei onnistunut väliaikaiseen tiedostoon"));
    ui::uiServices().processEvents();
    OdotaPois();
}

}  // namespace zelvo
