/*
 * Sets up the database and print settings for report tests, runs a report as a preview job and
 * turns its tables into lines of text that a test can compare. A test builds a request with
 * pyyntö, passes it to tulosta or tulostaTekstinä, and reads any messages with viestit. The job
 * uses the global print state, so SetUp gives it fixed margins and font.
 */
#include "Raporttitesti.h"
#include "Fokusvahti.h"
#include "Jatetytikkunat.h"
#include "Kenttakuvaus.h"
#include "Lomakekoukut.h"

#include "core/asetustiedosto.h"
#include "database/taulut.h"
#include "forms/selausnappaimet_pyynto.h"
#include "platform/print/PrintDocument.h"
#include "printing/sivutapahtumat.h"
#include "printing/tulostustyo.h"
#include "database/tietokanta.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"
#include "platform/ui/FormRegistry.h"

namespace zelvo::test {

// The order matters: aineisto is the derived class's data and writes through the database that
// ohjelmalleAvaa has just opened. The print settings come last, so the data cannot change them.
void Raporttitesti::SetUp()
{
    KenttäkuvausAlkutilaan();
    FokusvahtiAlkutilaan();
    LomakekoukutAlkutilaan();
    yritys.ohjelmalleAvaa();
    aineisto();
    MarginaaliVasen = 20;
    MarginaaliYlä = 10;
    MarginaaliAla = 15;
    TulostusFontti = QStringLiteral("Arial");
    TulostusFonttikoko = 10;
    TulostusOhitetaan = 0;
    TulostusTapa = 0;
}

// The windows go before the database is closed, so none is left open on a closed one.
void Raporttitesti::TearDown()
{
    ui::forms().reset();
    JätetytIkkunatPois();
    yritys.ohjelmaltaSulje();
}

// A failed assertion leaves only this helper; the test is marked failed but carries on after the
// call.
void Raporttitesti::sql(const QString& lause) { ASSERT_TRUE(Tietokanta->execute(lause)) << lause.toStdString(); }

// The row is edited as a record and the key is passed as a number, so it needs no formatting into
// SQL text.
void Raporttitesti::lajitteluavain(const QString& tilinro, double avain)
{
    auto rivi = Tietokanta->openRecordset(QStringLiteral("Select * from Tilit where Tilinro=?"), {tilinro});
    ASSERT_TRUE(rivi && rivi->hasCurrentRecord() && rivi->edit()) << tilinro.toStdString();
    ASSERT_TRUE(rivi->setValue(QStringLiteral("Tilinrolajittelu"), avain));
    ASSERT_TRUE(rivi->update());
}

void Raporttitesti::parametritLue() { Taulupaikat[ParametritNro].tietue()->moveFirst(); }

QList<Raporttitesti::Tulosrivi> Raporttitesti::tulosta(void (*raportti)(QString&), QString pyyntö)
{
    QString otsikko = QStringLiteral("Raportti"), alatunniste;
    EXPECT_EQ(VsPrinterAloita(otsikko, alatunniste, 0, 0, 0), 0);
    raportti(pyyntö);
    // Copied before the job ends and then cleared, so a test can check the repeating heading and
    // the next job does not inherit it.
    toistuvaOtsikko = ToistuvaOtsikkotaulukko;
    VsPrinterLoppu();
    ToistuvaOtsikkotaulukko.clear();
    QList<Tulosrivi> rivit;
    const auto dokumentti = TulostusPinta().document();
    for (const print::FlowBlock& lohko : dokumentti->flow()) {
        // Only tables are read; text printed outside them is left out of the result.
        const auto* taulukko = std::get_if<print::FlowTable>(&lohko);
        if (!taulukko)
            continue;
        for (const print::FlowRow& rivi : taulukko->rows) {
            QStringList solut;
            // The first cell is skipped: the cells "", "Kassa" and "100,00" give "Kassa|100,00".
            for (size_t i = 1; i < rivi.cells.size(); ++i)
                solut << rivi.cells[i].text;
            // The last cell tells: the first cell after a bold table may keep its font.
            const bool lihava = rivi.cells.size() > 1 && dokumentti->font(rivi.cells.back().font).bold;
            rivit.append({solut.join(u'|'), lihava});
        }
    }
    return rivit;
}

// A bold row is marked with a star in front, as in "*Kassa|100,00", so one comparison covers both
// text and weight.
QStringList Raporttitesti::tulostaTekstinä(void (*raportti)(QString&), const QString& pyyntö)
{
    QStringList tekstit;
    for (const Tulosrivi& rivi : tulosta(raportti, pyyntö))
        tekstit << (rivi.lihava ? QStringLiteral("*") : QString()) + rivi.solut;
    return tekstit;
}

QString Raporttitesti::pyyntö(const QString& kentät, const QString& ehto, const QString& järjestys,
                              const QString& kysymysvastaukset)
{
    QString teksti;
    ToimintopyyntöAseta(teksti, QStringLiteral("Toiminto"), QStringLiteral("TulKentät"), kentät);
    ToimintopyyntöAseta(teksti, QStringLiteral("Toiminto"), QStringLiteral("TulEhto"), ehto);
    ToimintopyyntöAseta(teksti, QStringLiteral("Toiminto"), QStringLiteral("TulJärjestys"), järjestys);
    ToimintopyyntöAseta(teksti, QStringLiteral("Toiminto"), QStringLiteral("Kysymysvastaukset"), kysymysvastaukset);
    return teksti;
}

QStringList Raporttitesti::viestit() const
{
    QStringList tekstit;
    for (const auto& viesti : ui.shown)
        tekstit << viesti.text;
    return tekstit;
}

}  // namespace zelvo::test
