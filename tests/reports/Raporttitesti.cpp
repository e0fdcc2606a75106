#include "Raporttitesti.h"

#include "database/taulut.h"
#include "database/tietokanta.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"
#include "platform/ui/FormRegistry.h"

namespace zelvo::test {

void Raporttitesti::SetUp() { yritys.ohjelmalleAvaa(); }

void Raporttitesti::TearDown()
{
    ui::forms().reset();
    yritys.ohjelmaltaSulje();
}

void Raporttitesti::sql(const QString& lause) { ASSERT_TRUE(Tietokanta->execute(lause)) << lause.toStdString(); }

void Raporttitesti::parametritLue() { Taulupaikat[ParametritNro].tietue()->moveFirst(); }

}  // namespace zelvo::test
