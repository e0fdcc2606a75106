#pragma once
// A company for the report selection window's period rows, its entry selection dialog and its
// selection run: three vouchers of 2011 (10.2. and 15.6. sales on cost centres 100 and 200, a
// purchase of 30,25 on 20.6. with the entry text "O'Brien"), the latest entry date 15.6.2011, a
// comparison period 01 with sums, and a report definition with six period rows.

#include "Raporttitesti.h"

#include "core/parametriteksti.h"
#include "forms/selausnappaimet_pyynto.h"
#include "reports/kptulrajaustila.h"

#include <QDir>
#include <QFile>
#include <QTimer>

#include <functional>

namespace zelvo::test {

class Tulrajausaineisto : public Raporttitesti {
protected:
    void aineisto() override
    {
        yritys.lisääTosite("", 1, {2011, 2, 10}, "Helmi", {{"1910", 100}, {"3000", -100}});
        yritys.lisääTosite("", 2, {2011, 6, 15}, "Kesä", {{"1910", 50}, {"3000", -50}});
        yritys.lisääTosite("", 3, {2011, 6, 20}, "Osto", {{"4000", 30.25, 0, 0, "O'Brien"}, {"1910", -30.25, 0, 0, "O'Brien"}});
        sql("update Vienti set Viennin_tyyppi=0");
        sql("update Vienti set Kustannuspaikka='100' where Tilinro='3000' and Pvm<40700");
        sql("update Vienti set Kustannuspaikka='200' where Tilinro='3000' and Pvm>40700");
        sql("insert into Kustannuspaikka (Kustannuspaikka, Kustannuspaikan_nimi) values ('100', 'Myymälä')");
        sql("insert into Kustannuspaikka (Kustannuspaikka, Kustannuspaikan_nimi) values ('200', 'Verkko')");
        sql("insert into Vertailukausi (Vertailukausi, Nimitys) values ('01', 'Budjetti')");
        sql("insert into Vertailusummat (Vertailukausi, Tilinro, Euro_summa) values ('01', '3000', -500)");
        sql("insert into Vertailusummat (Vertailukausi, Tilinro, Euro_summa) values ('01', '1910', 400)");
        sql("update Parametrit set Suurin_pvm=40709, Käsittelyvaluutta=1");  // 15.6.2011, euros
        parametritLue();
    }

    // The request of a report over Vienti whose definition asks for the given window keys.
    QString pyyntö(const QString& rivit = QStringLiteral("maxsaldovalintalkm=6\n"))
    {
        const QString polku = QDir(yritys.kansio()).filePath(QStringLiteral("Raportti.Lis"));
        QFile tiedosto(polku);
        EXPECT_TRUE(tiedosto.open(QIODevice::WriteOnly));
        tiedosto.write(QString(rivit).replace(QStringLiteral("\n"), QStringLiteral("\r\n")).toLatin1());
        QString teksti;
        ToimintopyyntöAseta(teksti, QStringLiteral("Tulostus"), QStringLiteral("Määritysfile"), polku);
        ToimintopyyntöAseta(teksti, QStringLiteral("Toiminto"), QStringLiteral("TulKentät"), QStringLiteral("Vienti.Tilinro"));
        ToimintopyyntöAseta(teksti, QStringLiteral("Toiminto"), QStringLiteral("TulTaulu"), QStringLiteral("Tosite,Vienti"));
        ToimintopyyntöAseta(teksti, QStringLiteral("Tulostus"), QStringLiteral("Otsikko"), QStringLiteral("Pääkirja"));
        return teksti;
    }
    KpTulRajausTila avaa(const QString& rivit = QStringLiteral("maxsaldovalintalkm=6\n"))
    {
        KpTulRajausTila tila;
        tila.aloita(pyyntö(rivit), TulRajausYritysLue());
        return tila;
    }
    // Runs the action once, at the first pass of the event queue at which the condition holds.
    static void kun(std::function<bool()> ehto, std::function<void()> toiminta)
    {
        auto* vahti = new QTimer;
        vahti->setInterval(0);
        QObject::connect(vahti, &QTimer::timeout, [vahti, ehto, toiminta] {
            if (!ehto())
                return;
            vahti->stop();
            vahti->deleteLater();
            toiminta();
        });
        vahti->start();
    }
    static QString arvo(const QString& teksti, const QString& osio, const QString& avain)
    {
        return ToimintopyyntöArvo(teksti, osio, avain);
    }
};

}  // namespace zelvo::test
