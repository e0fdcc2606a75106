#include "forms/ruudukot_flex.h"

#include "core/luvut.h"
#include "core/luvut_kuvio.h"
#include "core/paivamaarat.h"
#include "core/paivamaarat_kuvio.h"
#include "platform/grid/FlexGrid.h"
#include "platform/grid/RecordsetModel.h"
#include "platform/jet/Recordset.h"

#include <QDateTime>

namespace zelvo {

namespace {

constexpr int OletusLeveysMax = 4000;
constexpr int LeveysLisä = 300;
const QString SummaMuoto = QStringLiteral("#######0.00");

// The standard 16-colour palette of the subtotal rows.
QColor paletinVäri(int numero)
{
    static const QColor paletti[16] = {Qt::black,        QColor(128, 0, 0), QColor(0, 128, 0), QColor(128, 128, 0),
                                       QColor(0, 0, 128), QColor(128, 0, 128), QColor(0, 128, 128), QColor(192, 192, 192),
                                       QColor(128, 128, 128), QColor(0, 0, 255), QColor(0, 255, 0), QColor(0, 255, 255),
                                       QColor(255, 0, 0), QColor(255, 0, 255), QColor(255, 255, 0), Qt::white};
    return paletti[qBound(0, numero, 15)];
}

}  // namespace

QList<int> FlexSarakelista(const QString& lista)
{
    QList<int> tulos;
    for (const QString& osa : lista.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int s = osa.trimmed().toInt(&ok);
        if (ok)
            tulos.append(s);
    }
    return tulos;
}

QString FlexSarakelistaTekstinä(const QList<int>& sarakkeet)
{
    QStringList osat;
    for (int s : sarakkeet)
        osat.append(QString::number(s));
    return osat.join(QLatin1Char(','));
}

void FlexMuotoilijaAsenna()
{
    grid::FlexGrid::setFormatter([](const QVariant& arvo, const QString& muoto) {
        if (arvo.isNull() || !arvo.isValid())
            return QString();
        if (arvo.typeId() == QMetaType::QDateTime)
            return PvmKuviolla(arvo.toDateTime(), muoto);
        if (arvo.typeId() == QMetaType::QDate)
            return PvmKuviolla(arvo.toDate(), muoto);
        if (arvo.typeId() == QMetaType::QString && arvo.toString().isEmpty())
            return QString();
        return LukuKuviolla(grid::gridNumber(arvo), muoto).trimmed();
    });
}

void FlexPerusasetukset(grid::FlexGrid& taulukko)
{
    taulukko.setSelectionBehavior(QAbstractItemView::SelectRows);
    taulukko.setTabKeyNavigation(false);
}

int FlexSarakeNimellä(const grid::GridCells& taulukko, const QString& nimi)
{
    for (int s = 0; s < taulukko.Cols(); ++s)
        if (taulukko.TextMatrix(0, s).compare(nimi, Qt::CaseInsensitive) == 0)
            return s;
    return -1;
}

void FlexSarakkeetMuotoile(jet::Recordset& tietue, grid::GridCells& taulukko, int16_t& muistio)
{
    if (taulukko.ColWidthMax() == 0)
        taulukko.setColWidthMax(OletusLeveysMax);
    muistio = 0;
    for (int k = 0; k < tietue.fieldCount() && k + 1 < taulukko.Cols(); ++k) {
        const jet::FieldDef& kenttä = tietue.field(k).def;
        if (taulukko.TextMatrix(0, k + 1).isEmpty())
            taulukko.setTextMatrix(0, k + 1, kenttä.name);
        const int s = FlexSarakeNimellä(taulukko, kenttä.name);
        if (s < 0)
            continue;
        if (kenttä.type == jet::DataType::Currency) {
            taulukko.setColFormat(s, RahaMuoto);  // "10 000,00", not "0010000,00"
            taulukko.autoSizeColumn(s);
        } else if (kenttä.type == jet::DataType::Date && !kenttä.name.toLower().contains(QStringLiteral("aika"))) {
            taulukko.setColFormat(s, PvmMuoto);
            taulukko.autoSizeColumn(s);
        } else if (kenttä.type == jet::DataType::Memo) {
            muistio = -1;
        }
    }
    for (int s = 0; s < taulukko.Cols(); ++s)
        if (taulukko.ColWidth(s) > taulukko.ColWidthMax())
            taulukko.setColWidth(s, taulukko.ColWidthMax());
}

void FlexVälisummat(jet::Recordset& tietue, grid::GridCells& taulukko, const QString& ryhmittely, QString summasarakkeet)
{
    if (tietue.recordCount() <= 0 && !(tietue.moveFirst() && tietue.hasCurrentRecord()))
        return;
    if (summasarakkeet.isEmpty()) {
        QStringList löydetyt;
        for (int k = 0; k < tietue.fieldCount(); ++k)
            if (tietue.field(k).def.type == jet::DataType::Currency) {
                const int s = FlexSarakeNimellä(taulukko, tietue.field(k).def.name);
                if (s >= 0)
                    löydetyt.append(QString::number(s));
            }
        summasarakkeet = löydetyt.join(QLatin1Char(','));
    }
    const QList<int> ryhmät = FlexSarakelista(ryhmittely);
    for (int summa : FlexSarakelista(summasarakkeet)) {
        taulukko.Subtotal(-1, summa, SummaMuoto, paletinVäri(13), QStringLiteral("Kaikki yhteensä"));
        for (int k = 1; k <= ryhmät.size(); ++k)
            taulukko.Subtotal(ryhmät[k - 1], summa, SummaMuoto, paletinVäri(10 - k), QStringLiteral("%s yhteensä"));
    }
}

void FlexSarakeFormaatit(jet::Recordset& tietue, grid::FlexGrid& taulukko, QString& summasarakkeet, const QString& ryhmittely)
{
    taulukko.setRedraw(false);
    QStringList summat;
    for (int k = 0; k < tietue.fieldCount() && k + 1 < taulukko.Cols(); ++k)
        if (tietue.field(k).def.type == jet::DataType::Currency) {
            taulukko.setColFormat(k + 1, QStringLiteral("#####0.00"));
            summat.append(QString::number(k + 1));
        }
    summasarakkeet = summat.join(QLatin1Char(','));
    FlexVälisummat(tietue, taulukko, ryhmittely, summasarakkeet);
    for (int s = 0; s < taulukko.Cols(); ++s)
        taulukko.autoSizeColumn(s, LeveysLisä);
    taulukko.setRedraw(true);
}

}  // namespace zelvo
