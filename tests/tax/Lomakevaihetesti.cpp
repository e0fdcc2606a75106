#include "Lomakevaihetesti.h"

#include "tax/verolomakeajo.h"
#include "tax/verolomakeparametrit.h"
#include "tax/verolomaketulostus.h"

#include "core/optiolista.h"
#include "core/tiedostot.h"
#include "database/kaava.h"
#include "platform/print/PrintDocument.h"
#include "printing/tulostustyo.h"

#include <QDir>
#include <QFile>

namespace zelvo::test {

void Lomakevaihetesti::aineisto()
{
    // The print options are read as the program reads them.
    OptioKaavatKäyttöön();
    sql(QStringLiteral("UPDATE Parametrit SET Ly_tunnus = '1572860-0'"));
    asetukset([](Verolomakeparametrit& p) {
        p.leimaa(QStringLiteral("14d"));
        p.aseta(TyviOsio, TiedostonNimiAvain, QDir(Käynnistyshakemisto).filePath(QStringLiteral("tyvi.txt")));
        p.aseta(QStringLiteral("YrityksenTiedot"), QStringLiteral("Kuntanumero"), QStringLiteral("091"));
    });
}

void Lomakevaihetesti::TearDown()
{
    OptioKaavaLaske = nullptr;
    Raporttitesti::TearDown();
}

void Lomakevaihetesti::asetukset(const std::function<void(Verolomakeparametrit&)>& muutos)
{
    Verolomakeparametrit p = Verolomakeparametrit::Lue(vuosi);
    muutos(p);
    ASSERT_TRUE(p.talleta());
    parametritLue();
}

void Lomakevaihetesti::säännöt(const QString& osio, const QStringList& koodiJaSääntö)
{
    asetukset([&](Verolomakeparametrit& p) {
        for (qsizetype i = 0; i + 1 < koodiJaSääntö.size(); i += 2)
            p.aseta(osio, koodiJaSääntö[i], koodiJaSääntö[i + 1]);
    });
}

void Lomakevaihetesti::sivukuvat(const QStringList& nimet)
{
    for (const QString& nimi : nimet) {
        const QString kohde = QDir(Käynnistyshakemisto).filePath(nimi);
        QFile::remove(kohde);
        ASSERT_TRUE(QFile::copy(QDir(QStringLiteral(ZELVO_LOMAKKEET_KANSIO)).filePath(nimi), kohde)) << nimi.toStdString();
    }
}

Lomakevaihetesti::Ajo Lomakevaihetesti::aja(const QString& tunniste, const std::function<void(Verolomakeajo&)>& runko,
                                          int16_t tila)
{
    Ajo tulos;
    Verolomakevuosi lomakkeet{vuosi,
                          {{tunniste, 700, 0, runko},
                           {QString(), 0, 0, [&](Verolomakeajo& ajo) {
                                tulos.tietue = ajo.tyvi.teksti(true);
                                tulos.virheet = ajo.virhelista;
                                tulos.käytetytTilit = ajo.käytetytTilit;
                                tulos.moninkertaisetTilit = ajo.moninkertaisetTilit;
                                for (const Tarkastusviite& v : ajo.tarkastusviitteet)
                                    tulos.viitteet << v.tilinro + u'|' + v.kenttä + u'|' + v.laji + u'|'
                                                          + QString::number(v.summa.toDouble());
                            }}}};
    QString otsikko = QStringLiteral("Verolomakkeet"), alatunniste;
    EXPECT_EQ(VsPrinterAloita(otsikko, alatunniste, 0, 0, 0), 0);
    QString pyyntö = QStringLiteral("{Tulostus=[Kokonaan=\"-1\"]}");
    VerolomakkeetTulosta(lomakkeet, tila, pyyntö);
    tulos.dokumentti = TulostusPinta().document();
    for (int sivu = 1; sivu <= tulos.dokumentti->pageCount(); ++sivu)
        tulos.sivut << tulos.dokumentti->pageTexts(sivu);
    return tulos;
}

}  // namespace zelvo::test
