#pragma once
// A designer window on a definition file of a temporary program folder, chosen by the scripted
// file choice.

#include "ScriptedUiServices.h"
#include "core/palautus.h"
#include "core/tiedostot.h"
#include "designer/TulostusForm.h"
#include "designer/lomakemaaritys.h"
#include "platform/ui/FormRegistry.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace zelvo::test {

class Suunnittelija : public ::testing::Test {
protected:
    void SetUp() override
    {
        edellinen = QDir::currentPath();
        QDir::setCurrent(kansio.path());
        Käynnistyshakemisto = kansio.path();
        FileValitse = [this](const QString&, const QString&, const QString&, const QString&) { return valittava; };
    }
    void TearDown() override
    {
        if (lomake && lomake->isLoaded())
            lomake->Unload();
        if (lomake)
            ui::forms().release(*lomake);
        FileValitse = nullptr;
        QDir::setCurrent(edellinen);
    }
    // Definition files are Windows-1252 text.
    void kirjoita(const QString& nimi, const QString& teksti)
    {
        QFile tiedosto(QDir::current().filePath(nimi));
        ASSERT_TRUE(tiedosto.open(QIODevice::WriteOnly));
        tiedosto.write(QStringEncoder("windows-1252").encode(teksti));
    }
    static QString lue(const QString& nimi)
    {
        QFile tiedosto(QDir::current().filePath(nimi));
        return tiedosto.open(QIODevice::ReadOnly) ? QStringDecoder("windows-1252").decode(tiedosto.readAll()) : QString();
    }
    TulostusForm& avaa(const QString& nimi)
    {
        valittava = nimi;
        if (!lomake)
            lomake = &ui::forms().create<TulostusForm>();
        lomake->TulostusFormMääritys(QStringLiteral("*.LOM"), QString(), QString());
        return *lomake;
    }
    ui::Control& c(const QString& nimi, int indeksi = ui::NoIndex) { return *lomake->control(nimi, indeksi); }
    ArkinKohde& kohde(int kenttä) { return lomake->arkki().kohteet[lomake->KenttäKohdeHae(kenttä)]; }
    void valitse(int kenttä) { c(QStringLiteral("KenttaCombo")).setListIndex(kenttä); }
    // Types the text into the box and leaves it.
    void kirjoitaRuutuun(const QString& nimi, const QString& teksti)
    {
        c(nimi).setText(teksti);
        lomake->onLostFocus(c(nimi));
    }

    ScriptedUiServices ui;
    QTemporaryDir kansio;
    QString edellinen;
    QString valittava;
    TulostusForm* lomake = nullptr;
};

}  // namespace zelvo::test
