#include "vouchers/tilitettykausi.h"

#include "database/tietokanta.h"
#include "platform/jet/Database.h"
#include "platform/jet/FieldValue.h"
#include "platform/jet/Recordset.h"

#include <QDate>
#include <QVariantList>

namespace zelvo {

namespace {

double Päivänumero(const QDate& pvm)
{
    return jet::dayNumberOf(QDateTime(pvm, QTime(0, 0), Qt::UTC));
}

}  // namespace

QString TilitetynKaudenVaroitus(const QDate& pvm)
{
    if (!pvm.isValid() || !Tietokanta)
        return QString();
    const QDate alku(pvm.year(), pvm.month(), 1);
    // The first stamped entry of the month, if any: the index of the stamped entries by date finds
    // it, or finds none, in a step or two whatever the month holds.
    auto rivi = Tietokanta->openRecordset(
        QStringLiteral("Select top 1 Pvm from Vienti where Alv_käsitelty > 0 and Pvm >= ? and Pvm < ?"),
        QVariantList{Päivänumero(alku), Päivänumero(alku.addMonths(1))});
    if (!rivi || rivi->eof())
        return QString();
    return QStringLiteral("Kuukauden ") + QString::number(pvm.month()) + u'/' + QString::number(pvm.year())
           + QStringLiteral(" alv on jo tilitetty (alv-automaattikirjaus on tehty): tämän kuukauden kirjaukset eivät enää "
                            "muuta tilitettyä alv-laskelmaa");
}

}  // namespace zelvo
