#pragma once
// The tax-form parameter window's tests: the shared company opened by the program, its settings
// memo written from the test's keys, the own statement definitions in the program folder, and the
// window opened as the menu opens it.

#include "Raporttitesti.h"

#include "tax/ParametritVerolomake.h"

#include "app/ohjelma.h"
#include "core/parametriteksti.h"
#include "database/taulut.h"
#include "platform/grid/DataGrid.h"
#include "platform/jet/Recordset.h"
#include "platform/ui/FormRegistry.h"

#include <QDir>
#include <QFile>

namespace zelvo::test {

// The section of the shared tax-form settings and the window's control arrays.
inline const QString V = QStringLiteral("Verolomakkeet");
inline const QString Syöttö = QStringLiteral("Syöttökenttä");
inline const QString Valinta = QStringLiteral("ValintaCheck");

struct Memoavain {
    QString osio;
    QString avain;
    QString arvo;
};

class ParametriIkkunatesti : public Raporttitesti {
protected:
    void aineisto() override
    {
        QDir::setCurrent(yritys.kansio());
        OhjelmaAsenna();
    }
    void määritystiedostot()
    {
        for (const char* nimi : {"Virallinen tuloslaskelma.mää", "Virallinen vastaavaa.mää", "Virallinen vastattavaa.mää"})
            ASSERT_TRUE(QFile::copy(QDir(QStringLiteral(ZELVO_OMATLASKELMAT_KANSIO)).filePath(QString::fromUtf8(nimi)),
                                    QDir(yritys.kansio()).filePath(QString::fromUtf8(nimi))));
    }
    // The keys written into the stored memo, its other sections kept.
    void memo(const QList<Memoavain>& avaimet)
    {
        jet::Recordset* p = Taulupaikat[ParametritNro].tietue();
        p->moveFirst();
        QString teksti = p->value(QStringLiteral("ParametriMemo")).value_or(QVariant()).toString();
        for (const Memoavain& a : avaimet) {
            QString arvo = a.arvo;
            ParametriKäsittele(a.osio, a.avain, arvo, teksti, QStringLiteral("{Aseta}"));
        }
        ASSERT_TRUE(p->edit());
        ASSERT_TRUE(p->setValue(QStringLiteral("ParametriMemo"), teksti));
        ASSERT_TRUE(p->update());
        parametritLue();
    }
    static Memoavain tallennettu2011() { return {QStringLiteral("Verolomakkeet2011"), QStringLiteral("ParametriVersio"), QStringLiteral(" 1")}; }
    // A form-62 rule, so that the opening puts no default rules in.
    static Memoavain lomake62Sääntö() { return {QStringLiteral("Verolomake62"), QStringLiteral("802"), QStringLiteral("T:1209")}; }

    ParametritVerolomake& avaa()
    {
        ParametritVerolomake& ikkuna = ui::forms().instance<ParametritVerolomake2011>();
        ikkuna.Aloitus();
        return ikkuna;
    }
    ParametritVerolomake& avaa2010()
    {
        ParametritVerolomake& ikkuna = ui::forms().instance<ParametritVerolomake2010>();
        ikkuna.Aloitus();
        return ikkuna;
    }
    // The stamp of a year saved once.
    static Memoavain tallennettu(int vuosi)
    {
        return {QStringLiteral("Verolomakkeet") + QString::number(vuosi), QStringLiteral("ParametriVersio"), QStringLiteral(" 1")};
    }
    // The memo as the company's record holds it.
    static QString tallennettuMuistio()
    {
        return Taulupaikat[ParametritNro].tietue()->value(QStringLiteral("ParametriMemo")).value_or(QVariant()).toString();
    }
    // Closes the window, its edits discarded when the closing asks. A grid cell still being typed
    // is finished first, as the closing itself finishes it (its rule check may warn).
    void sulje(ParametritVerolomake& ikkuna)
    {
        for (ui::Control* k : ikkuna.controls()) {
            if (auto* g = k->widgetAs<grid::DataGrid>(); g && g->cellEditor())
                g->Update();
        }
        if (ikkuna.c(QStringLiteral("Ok")).Enabled())
            ui.answers.push_back(ui::MessageResult::Yes);
        ASSERT_TRUE(ikkuna.Unload());
    }
    static QString sääntö(const grid::GridArray& taulukko, const QString& koodi)
    {
        for (const std::vector<QString>& rivi : taulukko) {
            if (rivi.size() > 2 && rivi[1] == koodi)
                return rivi[2];
        }
        return QStringLiteral("<no row>");
    }
};

}  // namespace zelvo::test
