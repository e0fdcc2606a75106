#include "core/kaynnistys.h"

#include "core/nayttotiedostot.h"

#include "core/asetustiedosto.h"
#include "core/lukuasetukset.h"
#include "core/nayttotiedostot.h"
#include "core/luvut.h"
#include "core/odota.h"
#include "core/tekstit_pakatut.h"
#include "core/tiedostot.h"
#include "core/tietuetiedostot.h"
#include "core/vakiotaulut.h"
#include "core/valitysmuuttujat.h"
#include "core/viestit.h"
#include "core/virhe.h"
#include "platform/ui/UiServices.h"

#include <cstdlib>

namespace zelvo {

namespace {

constexpr float PäivityksenOdotus = 8;     // seconds for the updater of the last update to let go
constexpr double SuurinFonttikoko = 128;   // points; a larger stored size clears the record's tail
constexpr int TyhjennysAlkaa = 33;         // first byte cleared then

void askelVirhe(int askel, int virhe)
{
    VirheAseta(virhe, TiedostoVirheTeksti(virhe));
    ErrorShow(QStringLiteral("Runko-muuttujien luvussa. Virhekohta=") + LukuPerusmuoto(askel));
}

// A new updater is installed only once the update run has verified it; otherwise it stays where
// it is and the user is told.
void uusiPäivitysohjelmaAsenna()
{
    const QString uusi = Käynnistyshakemisto + QLatin1Char('/') + UusiPäivitysohjelma;
    if (!OnkoFile(uusi, 1))
        return;
    if (!UusiPäivitysohjelmaTarkistettu || !UusiPäivitysohjelmaTarkistettu(uusi)) {
        VirheTeksti = QStringLiteral("Uutta päivitysohjelmaa (") + UusiPäivitysohjelma
                      + QStringLiteral(") ei otettu käyttöön, koska sitä ei ole tarkistettu päivityksessä.");
        HuomautusNäytäKoukulla();
        return;
    }
    Pysahdy(PäivityksenOdotus);
    const QString vanha = Käynnistyshakemisto + QLatin1Char('/') + Päivitysohjelma;
    FilePoista(vanha);
    if (const int virhe = FileNimeäPäälle(uusi, vanha); virhe != 0)
        askelVirhe(15, virhe);
}

// Reads one record of the settings file into AsetusTietue; false after the error box.
bool asetusTietueLue(int16_t numero, int16_t tietue, int askel)
{
    AsetusTietue = QString(AsetusTietuePituus, QLatin1Char(' '));
    if (const int virhe = TietueLue(numero, tietue, AsetusTietue); virhe != 0) {
        askelVirhe(askel, virhe);
        return false;
    }
    return true;
}

}  // namespace

bool KeskeneräinenPäivitysKäsittele(const QString& ohjelmahakemisto)
{
    if (!KeskeneräinenPäivitysPalautaKoukku)
        return true;
    switch (KeskeneräinenPäivitysPalautaKoukku(ohjelmahakemisto)) {
    case KeskeneräinenPäivitys::Ei:
        return true;
    case KeskeneräinenPäivitys::Palautettu:
        ViestiStop(QStringLiteral("Ohjelman päivitys oli jäänyt kesken, joten ohjelman vanhat tiedostot palautettiin. "
                                  "Käynnistä ohjelma uudelleen ja tee päivitys sen jälkeen uudestaan."));
        return false;
    case KeskeneräinenPäivitys::EiPalautettu:
        ViestiStop(QStringLiteral("Ohjelman päivitys on jäänyt kesken, eikä ohjelman vanhoja tiedostoja saatu palautettua. "
                                  "Käynnistä ensin päivitysohjelma ") + Päivitysohjelma
                   + QStringLiteral(" ohjelmahakemistosta ja vasta sen jälkeen ohjelma."));
        return false;
    }
    return true;
}

void OhjelmaLopetaHeti(int paluukoodi)
{
    TiedostotSuljeKaikki();
    KatseluTiedostotPoista();
    if (OhjelmanLopetusKoukku) {
        OhjelmanLopetusKoukku(paluukoodi);
        return;
    }
    std::exit(paluukoodi);
}

void RunkoMuuttujatLue()
{
    uusiPäivitysohjelmaAsenna();

    int16_t numero = 0;
    ParametritiedostoAvaa(numero);
    if (numero == 0)
        return;  // the program has been ended

    if (asetusTietueLue(numero, NumeroasetusTietueNro, 70))
        NumeroasetuksetTietueesta(AsetusTietue);
    if (DesimaaliErotin != QLatin1String(",")) {
        ViestiStop(QStringLiteral("Virheellinen desimaalieroitin"));
        OhjelmaLopetaHeti(EXIT_FAILURE);
        return;
    }

    if (asetusTietueLue(numero, OptioTietueNro, 80))
        OptiotTietueesta(AsetusTietue);

    if (asetusTietueLue(numero, TulostusasetusTietueNro, 90)) {
        TulostusasetuksetTietueesta(AsetusTietue);
        if (CVI(AsetusTietue.mid(28, 2)) / 100.0 > SuurinFonttikoko) {
            for (int i = TyhjennysAlkaa - 1; i < AsetusTietuePituus; ++i)
                AsetusTietue[i] = QChar(0);
            if (const int virhe = TietueKirjoita(numero, TulostusasetusTietueNro, AsetusTietue); virhe != 0)
                askelVirhe(90, virhe);
        }
    }

    FileSuljeLoki(numero);
    NumeromerkitTäytä();
    KenttäOletusArvoAseta();
}

void OletuskirjoitinLue()
{
    KirjoitinNimi = ui::uiServices().defaultPrinterName();
}

}  // namespace zelvo
