#include "printing/ruudukkokentat.h"

#include "core/luvut_perusmuoto.h"
#include "database/parametrivarasto.h"
#include "database/taulut_kentat.h"
#include "platform/jet/FieldValue.h"
#include "platform/jet/Recordset.h"

#include <QDateTime>

namespace zelvo {

bool KenttäPiilossa(const QString& nimi)
{
    const QString pieni = nimi.toLower();
    return pieni.contains(QStringLiteral("yksilöinti")) || (VainEuroKäytössä != 0 && pieni.contains(QStringLiteral("mk")));
}

int16_t KentänTyyppikoodi(const jet::Recordset& tietue, int kenttä)
{
    return int16_t(tietue.field(kenttä).def.type);
}

bool KenttäOikealle(int16_t tyyppikoodi)
{
    return tyyppikoodi >= 3 && tyyppikoodi <= 8;
}

QString Lähdekentännimi(const jet::Recordset& tietue, int kenttä)
{
    const jet::RecordsetField& kuvaus = tietue.field(kenttä);
    return kuvaus.sourceField.isEmpty() ? kuvaus.def.name : kuvaus.sourceField;
}

qint64 TietueetLaske(jet::Recordset& tietue)
{
    if (!tietue.moveLast())
        return 0;
    const qint64 määrä = tietue.recordCount();
    tietue.moveFirst();
    return määrä;
}

QString KenttäArvoTekstinä(jet::Recordset& tietue, int kenttä)
{
    const QVariant arvo = KenttäArvo(tietue, kenttä);
    return arvo.typeId() == QMetaType::QDateTime ? ArvoOletustekstinä(arvo) : arvo.toString();
}

double KenttäArvoLukuna(jet::Recordset& tietue, int kenttä)
{
    return LukuAlusta(KenttäArvoTekstinä(tietue, kenttä));
}

QString ArvoOletustekstinä(const QVariant& arvo)
{
    if (!arvo.isValid() || arvo.isNull())
        return QString();
    switch (arvo.typeId()) {
    case QMetaType::QString:
        return arvo.toString();
    case QMetaType::Bool:
        return arvo.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::QDateTime: {
        const QDateTime aika = arvo.toDateTime();
        const QString päivä = aika.date().toString(QStringLiteral("d.M.yyyy"));
        return aika.time() == QTime(0, 0) ? päivä : päivä + aika.time().toString(QStringLiteral(" H:mm:ss"));
    }
    default:
        break;
    }
    if (arvo.typeId() == qMetaTypeId<Currency>())
        return arvo.value<Currency>().toText().replace(QLatin1Char('.'), QLatin1Char(','));
    if (arvo.canConvert<double>())
        return QString::number(arvo.toDouble(), 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
    return arvo.toString();
}

}  // namespace zelvo
