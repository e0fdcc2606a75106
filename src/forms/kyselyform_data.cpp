#include "forms/kyselyform_data.h"

#include "database/tietokanta.h"
#include "platform/grid/CellStore.h"
#include "platform/grid/FlexGrid.h"
#include "platform/grid/ListGrid.h"
#include "platform/jet/Database.h"
#include "platform/jet/JetError.h"
#include "platform/jet/Recordset.h"
#include "platform/jet/RowSink.h"

#include <QList>
#include <QStringList>
#include <numeric>
#include <sqlite3.h>
#include <utility>

namespace zelvo {

namespace {

// Keys read back in one statement: one text of statement serves every block of rows.
constexpr int LuettaviaAvaimia = 256;

QList<int> kaikkiKentät(const jet::Recordset& rs)
{
    QList<int> kentät(rs.fieldCount());
    std::iota(kentät.begin(), kentät.end(), 0);
    return kentät;
}

// The rows of a query read back by the values of its key field, as the company's database now
// gives them: the query wrapped in one that keeps the rows of the keys asked for.
class Kyselylähde final : public grid::CellSource {
public:
    Kyselylähde(const QString& lähde, QVariantList parametrit, const QString& avainkenttä)
        : tietokanta_(Tietokanta->name()), parametrit_(std::move(parametrit))
    {
        const QStringList merkit(LuettaviaAvaimia, QStringLiteral("?"));
        sql_ = QStringLiteral("Select * from (") + lähde + QStringLiteral(") where [") + avainkenttä
            + QStringLiteral("] in (") + merkit.join(QLatin1Char(',')) + QLatin1Char(')');
    }

    bool readRows(const std::vector<int64_t>& keys, jet::RowSink& rows) override
    {
        // The keys are another company's rows once another database is open.
        if (!Tietokanta || Tietokanta->name() != tietokanta_)
            return false;
        for (size_t alku = 0; alku < keys.size(); alku += LuettaviaAvaimia) {
            QVariantList arvot = parametrit_;
            // Keys are above 0: a 0 fills the marks past the last key, finding no row asked for.
            for (size_t i = alku; i < alku + LuettaviaAvaimia; ++i)
                arvot.append(qlonglong(i < keys.size() ? keys[i] : 0));
            const std::unique_ptr<jet::Recordset> tietue = Tietokanta->openRecordset(sql_, arvot);
            if (!tietue || !tietue->scanFields(kaikkiKentät(*tietue), rows))
                return false;
        }
        return true;
    }

    // Any write on the program's connection counts its rows; another connection's commit
    // changes the file's data version.
    quint64 generation() override
    {
        sqlite3* yhteys = Tietokanta ? Tietokanta->handle() : nullptr;
        const sqlite3_int64 muutokset = yhteys ? sqlite3_total_changes64(yhteys) : 0;
        unsigned int versio = 0;
        if (yhteys)
            sqlite3_file_control(yhteys, "main", SQLITE_FCNTL_DATA_VERSION, &versio);
        if (yhteys != yhteys_ || muutokset != muutokset_ || versio != versio_) {
            yhteys_ = yhteys;
            muutokset_ = muutokset;
            versio_ = versio;
            ++sukupolvi_;
        }
        return sukupolvi_;
    }

private:
    QString tietokanta_;
    QVariantList parametrit_;
    QString sql_;
    sqlite3* yhteys_ = nullptr;
    sqlite3_int64 muutokset_ = -1;
    unsigned int versio_ = 0;
    quint64 sukupolvi_ = 0;
};

}  // namespace

Datakontrolli::Datakontrolli() = default;
Datakontrolli::~Datakontrolli() = default;

bool Datakontrolli::Refresh()
{
    if (!Tietokanta) {
        jet::fail(jet::ObjectClosed);
        MoottorinVirheAseta();
        return false;
    }
    std::unique_ptr<jet::Recordset> uusi = Parameters.isEmpty()
        ? Tietokanta->openRecordset(RecordSource, jet::RecordsetType::Dynaset)
        : Tietokanta->openRecordset(RecordSource, Parameters);
    if (!uusi) {
        MoottorinVirheAseta();
        return false;
    }
    // The previous rows go once the grids show the new ones.
    const std::unique_ptr<jet::Recordset> edellinen = std::exchange(tietue_, std::move(uusi));
    ajettuLähde_ = RecordSource;
    ajetutParametrit_ = Parameters;
    if (taulukko_)
        taulukkoTäytä();
    tietue_->moveFirst();
    if (lista_)
        lista_->bind(tietue_.get());
    return true;
}

void Datakontrolli::Sulje()
{
    if (lista_)
        lista_->bind(nullptr);
    tietue_.reset();
}

void Datakontrolli::RivitAvaimiksi(const QString& avainkenttä)
{
    if (!taulukko_ || !tietue_ || !Tietokanta || tietue_->type() != jet::RecordsetType::Dynaset
        || avainkenttä.contains(QLatin1Char('[')) || avainkenttä.contains(QLatin1Char(']')))
        return;
    int avain = -1;
    for (int k = 0; k < tietue_->fieldCount(); ++k) {
        if (tietue_->field(k).def.name.compare(avainkenttä, Qt::CaseInsensitive) != 0)
            continue;
        if (avain >= 0)
            return;  // which of the fields of that name the outer query would find is unclear
        avain = k;
    }
    if (avain < 0)
        return;
    // Grid column c shows field c - 1.
    taulukko_->keepKeysOnly(std::make_shared<Kyselylähde>(ajettuLähde_, ajetutParametrit_, avainkenttä), avain + 1, 1);
}

void Datakontrolli::taulukkoTäytä()
{
    grid::FlexGrid& t = *taulukko_;
    jet::Recordset& rs = *tietue_;
    t.setRedraw(false);
    t.clearSpans();
    t.clearContents();
    t.setRows(1);
    t.setCols(rs.fieldCount() + 1);
    // Formats belong to the columns of the previous run.
    for (int s = 0; s < t.Cols(); ++s)
        t.setColFormat(s, QString());
    t.setTextMatrix(0, 0, QString());
    for (int k = 0; k < rs.fieldCount(); ++k)
        t.setTextMatrix(0, k + 1, rs.field(k).def.name);
    // A query's rows go into the grid in one pass over its statement, without the recordset
    // keeping them; a table's are read by moving through it.
    t.fillRows(1, [&rs](jet::RowSink& rivit) {
        if (rs.type() == jet::RecordsetType::Dynaset)
            return rs.scanFields(kaikkiKentät(rs), rivit);
        for (bool on = rs.moveFirst(); on && rs.hasCurrentRecord(); on = rs.moveNext()) {
            rivit.startRow();
            for (int k = 0; k < rs.fieldCount(); ++k)
                rivit.putValue(rs.value(k).value_or(QVariant()));
            rivit.endRow();
        }
        return true;
    });
    t.setRedraw(true);
}

}  // namespace zelvo
