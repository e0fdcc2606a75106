// Random texts into the formula evaluator and the selection-text converter, over a small company
// database with one open table: neither may crash, hang or write to the database.

#include "FuzzApplication.h"
#include "database/kaava.h"
#include "database/rajausehto.h"
#include "database/taulut.h"
#include "database/tietokanta.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"

#include <QTemporaryDir>
#include <cstdlib>

namespace {

zelvo::test::ScriptedUiServices* ui = nullptr;

void kantaAvaa(const QString& kansio)
{
    using namespace zelvo;
    Tietokanta = jet::Database::create(kansio + QStringLiteral("/Zelvo.mdb"));
    jet::TableDef tilit(QStringLiteral("Tilit"));
    jet::FieldDef nro;
    nro.name = QStringLiteral("Tilinro");
    nro.size = 10;
    tilit.appendField(nro);
    Tietokanta->appendTableDef(tilit);
    Tietokanta->execute(QStringLiteral("insert into Tilit (Tilinro) values ('1910')"));
    Taulupaikat[1].aseta(Tietokanta->openRecordset(QStringLiteral("Tilit"), jet::RecordsetType::Table));
    Taulupaikat[1].tietue()->moveFirst();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    ui = &zelvo::test::startFuzzApplication(argc, argv);
    static QTemporaryDir kansio;
    kantaAvaa(kansio.path());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString teksti = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    zelvo::KaavaLaske(teksti, QString());
    zelvo::KaavaLaske(teksti, QStringLiteral("0.00"));
    for (const char* tyyppi : {"KentänTyyppi=8", "KentänTyyppi=10", "KentänTyyppi=5"}) {
        QString ehto;
        QString kenttä = QStringLiteral("Tilit.Tilinro");
        zelvo::RajausehtoSqlksi(ehto, kenttä, teksti, QString::fromUtf8(tyyppi));
    }
    ui->shown.clear();
    // A formula may read, never write: the one row must still be there.
    auto rivit = zelvo::Tietokanta->openRecordset(QStringLiteral("select count(*) from Tilit"),
                                                  zelvo::jet::RecordsetType::Dynaset);
    if (!rivit || rivit->value(0)->toInt() != 1)
        std::abort();
    return 0;
}
