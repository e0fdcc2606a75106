#pragma once
// Shared fixture of the start-up tests: a temporary program folder as the current folder with the
// settings file and the definitions file, company databases made from the schema, the scripted
// desktop, a choice list that answers from a queue, and the program's ending recorded instead of
// ending the test.

#include "ScriptedUiServices.h"
#include "database/lopetus.h"
#include "forms/ikkunaavaajat.h"

#include <QString>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QVariantMap>

#include <deque>
#include <functional>
#include <gtest/gtest.h>

namespace zelvo::test {

// What the choice list was asked.
struct Valintakysymys {
    QString kysymys;
    QString otsikko;
    QStringList rivit;
    int32_t oletus = 0;
};

class Ohjelmakansio : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    QString polku(const QString& nimi) const { return kansio_.filePath(nimi); }
    // A company database with the newest structure and a parameter record holding the name (and
    // any further fields), at the path relative to the folder.
    void yritysLuo(const QString& tiedosto, const QString& nimi, const QVariantMap& kentät = {});
    void tiedostoKirjoita(const QString& nimi, const QByteArray& sisältö) const;
    // Queues the question box's answer: a text and Ok, or (nothing) the box closed from its frame.
    void vastaa(const std::optional<QString>& vastaus);
    // With the program's own choice list window (not the queue above): once it shows, its lines
    // are read into `näytetyt`, the arrow keys go down to the line that `rivi` picks from them (from
    // 0; out of range: the list is cancelled) and Ok is pressed. The line chosen goes to `valittu`.
    void valintalistastaValitse(std::function<int(const QStringList& näytetyt)> rivi, QStringList& näytetyt,
                                QString& valittu);
    // The SHA-256 of the file's bytes at the path relative to the folder.
    QByteArray tiiviste(const QString& tiedosto) const;
    // True once the program ended or restarted.
    bool päättyi() const { return !päättymiset.isEmpty() || !lopetukset.isEmpty(); }

    ScriptedUiServices ui;
    QList<OhjelmanPäättyminen> päättymiset;
    QList<int> lopetukset;  // exit codes of the immediate ending
    // Choices of the choice list in order (0 = cancel); with none queued the list is cancelled.
    // Process-wide, as the list window that reads them outlives each test.
    static inline std::deque<int32_t> valinnat;
    static inline QList<Valintakysymys> valintakysymykset;

private:
    QTemporaryDir kansio_;
    QString edellinenKansio_;
    // The window openers as the test found them: a test that registers its own (capturing its
    // locals) leaves none behind for the next one to call.
    IkkunanAvaajat avaajat_;
};

// A fixture of those run only on an X display with a window manager (run_under_wm.sh), where windows
// get the frames and activations of a desktop; skipped elsewhere.
template <class Kehys>
class XNäytöllä : public Kehys {
protected:
    void SetUp() override
    {
        if (!xNäyttö())
            GTEST_SKIP() << "needs an X display with a window manager";
        Kehys::SetUp();
    }
    void TearDown() override
    {
        if (xNäyttö())
            Kehys::TearDown();
    }

private:
    static bool xNäyttö() { return QGuiApplication::platformName() == QStringLiteral("xcb"); }
};

}  // namespace zelvo::test
