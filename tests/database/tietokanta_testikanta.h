#pragma once
// A small company database for the tests of the table slots: the standard tables with the fields
// the tests need, a few rows, opened into the slots as the program opens them. Everything it sets
// is put back when it goes.

#include "ScriptedUiServices.h"
#include "platform/jet/Schema.h"

#include <QTemporaryDir>
#include <QVariantMap>

namespace zelvo::test {

struct TestikannanAsetukset {
    bool aikaseuranta = true;
    QStringList lisätaulut;  // further tables with one text field "Nimi"
};

class TietokantaTestikanta {
public:
    explicit TietokantaTestikanta(TestikannanAsetukset asetukset = {});
    ~TietokantaTestikanta();

    // Adds a row straight through the engine (fields by name).
    void lisääRivi(const QString& taulu, const QVariantMap& arvot);
    QString polku() const;

    ScriptedUiServices ui;

private:
    QTemporaryDir kansio_;
};

}  // namespace zelvo::test
