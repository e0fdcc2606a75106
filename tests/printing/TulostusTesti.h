#pragma once
// Shared set-up of the print job tests: scripted UI services, scripted printers, the job state of a
// fresh program and a temporary folder for output files.

#include "ScriptedUiServices.h"
#include "platform/print/PrintDocument.h"
#include "platform/print/PrintSurface.h"

#include <QTemporaryDir>
#include <functional>
#include <optional>
#include <gtest/gtest.h>

namespace zelvo::test {

// What a page print was asked to do.
struct Tulostettu {
    QString kirjoitin;
    int ensimmäinen = 0;
    int viimeinen = 0;
    std::optional<print::Orientation> suunta;
};

// Every cell of a workbook that holds a value, as a spreadsheet reader sees it: its place, its
// value as the reader writes it, its number format, and "lihava" or "ohut".
QStringList TaulukkolaskimenSolut(const QString& xlsx);

class TulostusTesti : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A preview job (device 0) with a two-line header, run through `runko`.
    std::shared_ptr<const print::PrintDocument> esikatselu(const std::function<void()>& runko,
                                                          QString otsikko = QStringLiteral("Päiväkirja"));
    // The font of the first text item `teksti` of `sivu` (from 1); fails the test when missing.
    const print::TextItem* teksti(const print::PrintDocument& dokumentti, int sivu, const QString& teksti) const;

    ScriptedUiServices ui;
    QTemporaryDir kansio;

    // The scripted printers: their fonts, the sizes of a font that is not scalable, whether they
    // take landscape, and every print they were given (a hook runs at each).
    QStringList kirjoittimenFontit{QStringLiteral("Arial"), QStringLiteral("Courier New"), QStringLiteral("Kiinteä")};
    QList<int> kiinteänKoot{8, 10, 12};
    bool vaakaMahdollinen = true;
    bool tulostusEpäonnistuu = false;
    QList<Tulostettu> tulostetut;
    std::function<void()> tulostettaessa;
};

}  // namespace zelvo::test
