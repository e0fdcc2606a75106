/*
 * Keeps the record of the most recent failure and supplies the Finnish text for an error number. A
 * failing operation calls fail, which overwrites the record and returns false for the caller to
 * pass on; whoever asked for the operation then reads lastError. The record is one variable for
 * the whole process, shared by every database and recordset, so it has to be read before another
 * operation replaces or clears it. Success does not clear it here: code that tells an error from a
 * plain false must start from a cleared record.
 */
#include "platform/jet/JetError.h"

namespace zelvo::jet {

// A fresh record has a null description, not merely an empty one, and clearError tests for exactly
// that before it calls this.
void detail::resetErrorRecord() { lastErrorRecord = ErrorRecord{}; }

bool fail(int number, const QString& description)
{
    // Number and text are replaced together, so the text of an earlier failure never stands beside
    // a new number.
    detail::lastErrorRecord = ErrorRecord{number, description};
    return false;
}

// For failures with nothing to add to the standard text; a caller that wants to name a field
// composes its own, as Recordset::fieldIndex does.
bool fail(int number) { return fail(number, errorText(number)); }

QString errorText(int number)
{
    switch (number) {
    case UpdateWithoutEdit: return QStringLiteral("Päivitys tai peruutus ilman lisäystä tai muokkausta.");
    case NoCurrentRecord: return QStringLiteral("Ei nykyistä tietuetta.");
    case DuplicateKey:
        return QStringLiteral("Muutokset eivät onnistuneet, koska ne olisivat aiheuttaneet samoja arvoja "
                              "indeksiin, perusavaimeen tai relaatioon.");
    case FileNotFound: return QStringLiteral("Tiedostoa ei löydy.");
    case NotValidPassword: return QStringLiteral("Salasana ei kelpaa.");
    case TransactionNotStarted: return QStringLiteral("Tapahtumaa ei ole aloitettu.");
    case CouldNotLockFile: return QStringLiteral("Tiedostoa ei voitu lukita.");
    case CannotOpenFile:
        return QStringLiteral("Tiedostoa ei voi avata: se on toisen käytössä, vain luku -tilassa tai "
                              "käyttöoikeus puuttuu.");
    case LockCountExceeded: return QStringLiteral("Lukkojen enimmäismäärä ylittyi.");
    case IndexNullValue: return QStringLiteral("Perusavaimen kenttä ei voi olla tyhjä (Null).");
    case NoCurrentIndex: return QStringLiteral("Toiminto ei onnistu ilman nykyistä indeksiä.");
    case InvalidArgument: return QStringLiteral("Virheellinen argumentti.");
    case FieldTooSmall: return QStringLiteral("Kenttä on liian pieni lisättävälle tiedolle.");
    case RecordDeleted: return QStringLiteral("Tietue on poistettu.");
    case FieldAlreadyExists: return QStringLiteral("Kenttä on jo olemassa.");
    case TableAlreadyExists: return QStringLiteral("Taulu on jo olemassa.");
    case IndexAlreadyExists: return QStringLiteral("Indeksi on jo olemassa.");
    case ItemNotFound: return QStringLiteral("Kohdetta ei löydy tästä kokoelmasta.");
    case PropertyNotFound: return QStringLiteral("Ominaisuutta ei löydy.");
    case ZeroLengthNotAllowed: return QStringLiteral("Kenttä ei voi olla nollan pituinen merkkijono.");
    case UnrecognizedFormat: return QStringLiteral("Tunnistamaton tietokantamuoto.");
    case NumericOverflow: return QStringLiteral("Numeerisen kentän ylivuoto.");
    case ConversionError: return QStringLiteral("Tietotyypin muunnosvirhe.");
    case DatabaseReadOnly: return QStringLiteral("Tietokanta on vain luku -tilassa.");
    case ObjectClosed: return QStringLiteral("Objekti on suljettu tai virheellinen.");
    case CannotPerformOperation: return QStringLiteral("Toimintoa ei voi suorittaa.");
    case DiskIo: return QStringLiteral("Levyn luku- tai kirjoitusvirhe.");
    case OperationNotSupported: return QStringLiteral("Toimintoa ei tueta tämän tyyppisessä objektissa.");
    case Corrupt: return QStringLiteral("Tietokanta on vioittunut.");
    case ActionInQuery: return QStringLiteral("Kyselyssä ei voi olla muutostoimintoa.");
    // A number without a case still gets a text that shows it: 3061 gives "Tietokantavirhe 3061."
    default: return QStringLiteral("Tietokantavirhe %1.").arg(number);
    }
}

}  // namespace zelvo::jet
