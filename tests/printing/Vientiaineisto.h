#pragma once
// The print tests' data for the grid prints and copies: the shared company with one table of
// its own, whose fields are of the kinds the prints and copies treat apart, and recordsets on it.

#include "TulostusTesti.h"
#include "Yritysaineisto.h"

#include <memory>

namespace zelvo::jet {
class Recordset;
}

namespace zelvo::test {

class Vientiaineisto : public TulostusTesti {
protected:
    void SetUp() override;
    void TearDown() override;

    // Table Myynnit: Yksilöinti LONG, Asiakas TEXT(50), Vienti_mk CURRENCY, Vienti_euro CURRENCY,
    // Pvm DATETIME, Osuus DOUBLE, with three rows (the first name holds a TAB and an "ä").
    std::unique_ptr<jet::Recordset> kysely(const QString& sql);
    // Answers the next file name dialog with the path (in the test's folder).
    void tiedostoksi(const QString& nimi);
    QByteArray tiedosto(const QString& nimi) const;

    std::unique_ptr<Yritysaineisto> yritys;
};

}  // namespace zelvo::test
