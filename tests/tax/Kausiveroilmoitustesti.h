#pragma once
// The periodic tax return's tests on the VAT company: the return run on a request as its dialog
// writes it, the form pages read back from the page model, and the flow's table rows.

#include "Alvlaskelmatesti.h"
#include "Sivutekstit.h"

#include "tax/kausiveroilmoitus.h"

#include "core/optiolista.h"
#include "core/tiedostot.h"
#include "database/kaava.h"
#include "platform/print/PrintDocument.h"
#include "printing/tulostustyo.h"

#include <QFile>
#include <QTemporaryDir>

#include <cmath>

namespace zelvo::test {

class Kausiveroilmoitustesti : public Alvlaskelmatesti {
protected:
    void aineisto() override
    {
        Alvlaskelmatesti::aineisto();
        // The option lists of the printed texts are read as the program reads them.
        OptioKaavatKäyttöön();
        for (const char* tiedosto : {"Kausiveroilmoitus2011_s1.bmp", "Kausiveroilmoitus2011_s2.bmp", "Pankkisiirtolomake.tau"})
            ASSERT_TRUE(QFile::copy(QStringLiteral(ZELVO_LOMAKKEET_KANSIO "/") + QString::fromUtf8(tiedosto),
                                    ohjelma.filePath(QString::fromUtf8(tiedosto))));
        Käynnistyshakemisto = ohjelma.path();
        sql(QStringLiteral("UPDATE Parametrit SET Ly_tunnus='1234567-1', Katuosoite='Katu 1', Pnro='00100 HELSINKI'"));
        parametritLue();
        asetus(QStringLiteral("TyviAineistonTiedosto"), ohjelma.filePath(QStringLiteral("tyvi.txt")));
        ilmoitus(QStringLiteral("Allekirjoittaja"), QStringLiteral("Maija Meikäläinen"));
        ilmoitus(QStringLiteral("AllekirjoittajanPuh"), QStringLiteral("09 123"));
    }
    void TearDown() override
    {
        OptioKaavaLaske = nullptr;
        Alvlaskelmatesti::TearDown();
    }
    void ilmoitus(const QString& avain, QString arvo)
    {
        ASSERT_TRUE(ParametritMemoAseta(QStringLiteral("Parametrimemo"), QStringLiteral("Kausiveroilmoitus"), avain, arvo));
    }
    static void aseta(QString& pyyntö, const char* osio, const char* avain, const QString& arvo)
    {
        ToimintopyyntöAseta(pyyntö, QString::fromUtf8(osio), QString::fromUtf8(avain), arvo);
    }
    // The VAT part of March 2011 as the dialog asks for it.
    static QString alvPyyntö()
    {
        QString p;
        aseta(p, "Tulostusvalinnat", "KäsiteltävätAlvProsentit", QStringLiteral("1"));
        aseta(p, "Tulostusvalinnat", "AlvIlmoitetaan", QStringLiteral(" 1"));
        aseta(p, "Tulostusvalinnat", "AlvIlmoitusjakso", QStringLiteral(" 0"));
        aseta(p, "Tulostusvalinnat", "KausiTekstinä", QStringLiteral("2011 Maaliskuu"));
        aseta(p, "Tulostusvalinnat", "Yksikuukausi0", QStringLiteral("201103"));
        aseta(p, "Toiminto", "TulEhto0", QStringLiteral(" and (Format(VIENTI.pvm,'yyyymm')='201103')"));
        aseta(p, "Tulostus", "MitkäViennit", QStringLiteral("1"));
        aseta(p, "Tulostus", "Vientitaulu", QStringLiteral("VIENTI"));
        return p;
    }
    static QString työnantajaPyyntö(QString p = QString())
    {
        aseta(p, "Tulostusvalinnat", "TsIlmoitetaan", QStringLiteral(" 1"));
        aseta(p, "Tulostusvalinnat", "TsIlmoitusjakso", QStringLiteral(" 0"));
        aseta(p, "Tulostusvalinnat", "TsKausiTekstinä", QStringLiteral("2011 Maaliskuu"));
        aseta(p, "Tulostusvalinnat", "TsYksikuukausi0", QStringLiteral("201103"));
        aseta(p, "Tulostus", "TsMitkäViennit", QStringLiteral("1"));
        aseta(p, "Tulostus", "TsVientitaulu", QStringLiteral("VIENTI"));
        return p;
    }
    // Rows 0 and 2 of the other taxes, a month of 100,00 and a quarter of 2 345,50.
    static QString muutPyyntö(QString p = QString())
    {
        aseta(p, "MuutOmaAloitteisetVerot", "Ilmoita", QStringLiteral("1"));
        const struct {
            const char* n;
            const char* tunnus;
            const char* jakso;
            const char* kausi;
            const char* vero;
        } rivit[] = {{"0", "16", " 0", "02", "100"}, {"2", "84", " 1", "2", "2345,5"}};
        for (const auto& r : rivit) {
            const QString n = u' ' + QString::fromUtf8(r.n);
            ToimintopyyntöAseta(p, QStringLiteral("MuutOmaAloitteisetVerot"), QStringLiteral("Verontunnus") + n, QString::fromUtf8(r.tunnus));
            ToimintopyyntöAseta(p, QStringLiteral("MuutOmaAloitteisetVerot"), QStringLiteral("Ilmoitusjakso") + n, QString::fromUtf8(r.jakso));
            ToimintopyyntöAseta(p, QStringLiteral("MuutOmaAloitteisetVerot"), QStringLiteral("Kohdekausi") + n, QString::fromUtf8(r.kausi));
            ToimintopyyntöAseta(p, QStringLiteral("MuutOmaAloitteisetVerot"), QStringLiteral("Vuosi") + n, QStringLiteral("2011"));
            ToimintopyyntöAseta(p, QStringLiteral("MuutOmaAloitteisetVerot"), QStringLiteral("MaksettavaVero") + n, QString::fromUtf8(r.vero));
        }
        return p;
    }

    Kausiveroilmoitusajo aja(const QString& pyyntö)
    {
        tulos = KausiveroilmoitusLaske(pyyntö);
        dokumentti = TulostusPinta().document();
        tekstit = SivujenTekstit(*dokumentti, TulostusVaakasiirto, TulostusPystysiirto);
        return tulos;
    }
    // The texts printed at the top y (whole millimetres) on the page, left to right.
    QList<Sivuteksti> rivillä(int sivu, int y) const
    {
        QList<Sivuteksti> l;
        for (const Sivuteksti& t : tekstit)
            if (t.sivu == sivu && std::lround(t.ylä) == y)
                l << t;
        std::sort(l.begin(), l.end(), [](const Sivuteksti& a, const Sivuteksti& b) { return a.vasen < b.vasen; });
        return l;
    }
    // The page of the first text that reads so; 0 when none does.
    int sivuJollaOn(const QString& teksti) const
    {
        for (const Sivuteksti& t : tekstit)
            if (t.teksti == teksti)
                return t.sivu;
        return 0;
    }
    bool onTeksti(int sivu, const QString& teksti, int x, int y, bool oikeaReuna = false) const
    {
        for (const Sivuteksti& t : rivillä(sivu, y))
            if (t.teksti == teksti && std::lround(oikeaReuna ? t.oikea : t.vasen) == x)
                return true;
        return false;
    }
    int kuvia(int sivu) const
    {
        int n = 0;
        for (const print::PageItem& item : dokumentti->pages().at(size_t(sivu - 1)).items)
            n += std::holds_alternative<print::PictureItem>(item) ? 1 : 0;
        return n;
    }
    // The texts of the flow's table rows, cells joined by "|".
    QStringList taulukkorivit() const
    {
        QStringList rivit;
        for (const print::FlowBlock& lohko : dokumentti->flow())
            if (const auto* taulukko = std::get_if<print::FlowTable>(&lohko))
                for (const print::FlowRow& rivi : taulukko->rows) {
                    QStringList solut;
                    for (const print::FlowCell& solu : rivi.cells)
                        solut << solu.text;
                    rivit << solut.join(u'|');
                }
        return rivit;
    }
    static QString lomakesumma(double euroa) { return RahaTekstiksi(euroa).replace(u',', QStringLiteral("   ")); }

    QTemporaryDir ohjelma;
    Kausiveroilmoitusajo tulos;
    std::shared_ptr<const print::PrintDocument> dokumentti;
    QList<Sivuteksti> tekstit;
};

}  // namespace zelvo::test
