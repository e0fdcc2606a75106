/*
 * Decides which fields of the tables Vienti, Tosite and Tilit a user-defined form may only show,
 * and words the refusals. A table test comes first; a field of those tables is then refused either
 * by its name, as a linking field, or by its type, as currency read from the metadata. Names are
 * compared without case and, in the public functions, without surrounding spaces.
 */
#include "browse/omat/vainnaytettavat.h"

#include "database/metatiedot.h"
#include "platform/jet/Schema.h"

#include <QStringList>

namespace zelvo {

namespace {

bool onNimi(const QString& nimi, const QString& verrattava)
{
    return nimi.compare(verrattava, Qt::CaseInsensitive) == 0;
}

// The fields that tie an entry to its voucher and account, and a voucher or account to its entries.
bool SidoskenttäTaulussa(const QString& taulu, const QString& kenttä)
{
    static const QStringList viennin = {QStringLiteral("Tositelaji"), QStringLiteral("Tositenumero"),
                                        QStringLiteral("Pvm"), QStringLiteral("Tilinro")};
    static const QStringList tositteen = {QStringLiteral("Tositelaji"), QStringLiteral("Tositenumero"),
                                          QStringLiteral("Pvm")};
    if (onNimi(taulu, QStringLiteral("Vienti")))
        return viennin.contains(kenttä, Qt::CaseInsensitive);
    if (onNimi(taulu, QStringLiteral("Tosite")))
        return tositteen.contains(kenttä, Qt::CaseInsensitive);
    // Tilit has a single linking field, and a table outside the three has none.
    return onNimi(taulu, QStringLiteral("Tilit")) && onNimi(kenttä, QStringLiteral("Tilinro"));
}

}  // namespace

bool KirjanpidonTaulu(const QString& taulu)
{
    const QString nimi = taulu.trimmed();
    return onNimi(nimi, QStringLiteral("Vienti")) || onNimi(nimi, QStringLiteral("Tosite"))
           || onNimi(nimi, QStringLiteral("Tilit"));
}

bool VainNäytettäväKenttä(const QString& taulu, const QString& kenttä)
{
    const QString nimi = taulu.trimmed();
    // Leaving here for other tables spares them the metadata lookup, so their currency fields stay
    // writable.
    if (!KirjanpidonTaulu(nimi))
        return false;
    // The name test runs first and settles " vienti " with "PVM" without metadata; an amount field
    // falls through to the type comparison.
    return SidoskenttäTaulussa(nimi, kenttä.trimmed())
           || DblaskutusTietoja(nimi, kenttä.trimmed(), QStringLiteral("KentänTyyppi")).toInt()
                  == int(jet::DataType::Currency);
}

QString VainNäytettäväViesti(const QString& taulu, const QString& kenttä)
{
    return QStringLiteral("Kenttää ") + taulu.trimmed() + u'.' + kenttä.trimmed()
           + QStringLiteral(" ei voi muuttaa omalla formilla: kirjausten summat, tilien saldot ja viennin tosite, "
                            "päivämäärä ja tili vain näytetään");
}

QString RiviäEiVoiLisätäTaiPoistaaViesti(const QString& taulu)
{
    return QStringLiteral("Taulun ") + taulu.trimmed()
           + QStringLiteral(" tietueita ei voi lisätä eikä poistaa omalla formilla: kirjaukset ja tilit "
                            "ylläpidetään ohjelman omissa ikkunoissa");
}

}  // namespace zelvo
