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
    auto rivi = Tietokanta->openRecordset(
        QStringLiteral("Select count(*) from Vienti where Alv_käsitelty > 0 and Pvm >= ? and Pvm < ?"),
        QVariantList{Päivänumero(alku), Päivänumero(alku.addMonths(1))});
    if (!rivi || rivi->eof() || rivi->value(0).value_or(QVariant()).toInt() == 0)
        return QString();
    return QStringLiteral("Kuukauden ") + QString::number(pvm.month()) + u'/' + QString::number(pvm.year())
           + QStringLiteral(" alv on jo tilitetty (alv-automaattikirjaus on tehty): tämän kuukauden kirjaukset eivät enää "
                            "muuta tilitettyä alv-laskelmaa");
}

}  // namespace zelvo
