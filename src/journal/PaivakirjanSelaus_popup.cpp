// The journal browser's right-click commands: the journal, the ledger and the income statement of
// exactly the entries the browser lists, the memo voucher, the deletions and the copy of the
// right-clicked entry, the listed entries saved to a TAB-separated file, the XML export and the
// red display of credit sums.

#include "journal/PaivakirjanSelaus.h"

#include "core/luvut.h"
#include "core/odota.h"
#include "core/parametriteksti.h"
#include "core/tekstit_korvaus.h"
#include "database/taulut.h"
#include "database/taulut_kentat.h"
#include "forms/ikkunaavaajat.h"
#include "forms/popupvalikko.h"
#include "lists/tktulostus.h"
#include "platform/ui/KehysTila.h"
#include "printing/tabtiedosto.h"
#include "vouchers/tositexml.h"

#include <algorithm>

namespace zelvo {

namespace {

// Compared as a prefix, so text that follows it in the menu item does not matter.
const QString Muistiotosite = QStringLiteral("Tulosta muistiotosite tositteesta");

// Sets one preset, named by section and key, in TulostusEsiasetukset; listaTulosta gathers them
// there before it opens the printing window.
void Esiasetus(const QString& osio, const QString& avain, QString arvo)
{
    ParametriKäsittele(osio, avain, arvo, TulostusEsiasetukset, QStringLiteral("{Aseta}"));
}

// The commands that the journal browser adds to the grid's menu and runs itself.
bool OmaKomento(const QString& komento)
{
    // The list has to agree with the branches of PopupToimintoSuorita: a command missing here is
    // left to the grid's menu and its branch is not reached, while one without a branch would be
    // swallowed without effect.
    static const QStringList omat = {
        QStringLiteral("Päiväkirja"),          QStringLiteral("Pääkirja"),
        QStringLiteral("Tuloslaskelma"),       QStringLiteral("Poista vienti"),
        QStringLiteral("Poista tosite"),       QStringLiteral("Lisää vienti"),
        QStringLiteral("Kredit-summat punaisella"), QStringLiteral("Tallenna tositteet xml-tiedostoon"),
        QStringLiteral("Tallenna tiedot levylle")};
    return omat.contains(komento) || komento.startsWith(Muistiotosite);
}

// A switch is on with a nonzero value, so -1 counts as well as 1.
bool Kytkin(const char16_t* kenttä)
{
    return LukuTekstistä(KenttäLue(ParametritNro, QString::fromUtf16(kenttä)).toString()) != 0;
}

}  // namespace

void PäiväkirjanSelaus::PopupPerustoiminnot()
{
    // The command is appended to what the list already holds. The (check) prefix is for the menu's
    // display; PopupToimintoSuorita compares the command without it.
    PopupKomentolista += KreditSummatPunaisella != 0 ? QStringLiteral("/(check)Kredit-summat punaisella")
                                                     : QStringLiteral("/Kredit-summat punaisella");
}

void PäiväkirjanSelaus::PopupToimintoSuorita()
{
    // A copy, because PopupKomento is cleared below while the branches still compare the command.
    const QString komento = PopupKomento;
    // The grid's own commands (Tulosta, Välisummasarake, Siirrä tiedot Exceliin…) are left for
    // the grid's menu, which runs them once this returns.
    if (!OmaKomento(komento)) {
        PopupValittu = 0;
        return;
    }
    // An emptied text leaves the grid's menu nothing to run after this returns; the colour command
    // keeps its text.
    if (komento != QStringLiteral("Kredit-summat punaisella"))
        PopupKomento.clear();
    if (komento == QStringLiteral("Päiväkirja")) {
        listaTulosta({QStringLiteral(" ") + Valintaehto}, {QString()}, QStringLiteral("Päiväkirja.Lis"));
    } else if (komento == QStringLiteral("Pääkirja")) {
        listaTulosta({QStringLiteral(" ") + Valintaehto}, {QString()}, QStringLiteral("Pääkirja.Lis"));
    } else if (komento == QStringLiteral("Tuloslaskelma")) {
        // One condition per currency in use, each a sum over the entries of the account being
        // printed. Valintaehto lands inside the subquery's where clause, so it must be empty or
        // continue that clause. With both currencies on, the lists hold mk at index 0 and euro at
        // index 1.
        QStringList ehdot;
        QStringList tekstit;
        const QString summa = QStringLiteral(
            "(select sum(vienti.%1) from vienti where Viennin_tyyppi=0 and vienti.tilinro=tilit.tilinro  ");
        if (Kytkin(u"Mk_käytössä")) {
            // The placeholder is filled before Valintaehto is joined on, so a percent sign in the
            // condition is left as it is.
            ehdot << summa.arg(QStringLiteral("vienti_mk")) + Valintaehto + QStringLiteral(")");
            tekstit << QStringLiteral("mk");
        }
        if (Kytkin(u"Euro_käytössä")) {
            ehdot << summa.arg(QStringLiteral("vienti_euro")) + Valintaehto + QStringLiteral(")");
            tekstit << QStringLiteral("euro");
        }
        listaTulosta(ehdot, tekstit, QStringLiteral("Tuloslaskelma.Lis"));
    } else if (komento == QStringLiteral("Poista vienti")) {
        PoistaVienti(0, PopupVienti);
    } else if (komento == QStringLiteral("Poista tosite")) {
        PoistaTosite(PopupVienti);
    } else if (komento == QStringLiteral("Lisää vienti")) {
        LisääVienti(PopupVienti);
    } else if (komento.left(Muistiotosite.size()) == Muistiotosite) {
        IkkunaAvaa(QStringLiteral("MuistiotositeTulosta"), {QStringLiteral("0"), LukuTekstinä(double(PopupVienti))});
    } else if (komento == QStringLiteral("Kredit-summat punaisella")) {
        punainenVaihda();
    } else if (komento == QStringLiteral("Tallenna tiedot levylle")) {
        // Without a recordset there is nothing to save, and the command ends quietly.
        if (jet::Recordset* tulos = Data1().Recordset())
            TallennaTabTiedostoon(*tulos, QString());
    } else if (komento == QStringLiteral("Tallenna tositteet xml-tiedostoon")) {
        if (jet::Recordset* tulos = Data1().Recordset())
            TallennaTaulukonTositteetXmlTiedostoon(*tulos, XmlTiedosto);
    }
    PopupValittu = 0;
}

// The two lists go in pairs by index, and each pair becomes one period numbered from 0. Empty
// lists still give one period with an empty condition and text, since value() returns an empty
// string past the end.
void PäiväkirjanSelaus::listaTulosta(const QStringList& ehdot, const QStringList& tekstit, const QString& määritys)
{
    // Presets of an earlier list would otherwise remain, such as the second period of a
    // two-currency income statement.
    TulostusEsiasetukset.clear();
    const qsizetype kausia = std::max<qsizetype>(1, ehdot.size());
    Esiasetus(QStringLiteral("Tulostusvalinnat"), QStringLiteral("Aikavalintalkm"), LukuTekstinä(double(kausia)));
    for (qsizetype i = 0; i < kausia; ++i) {
        const QString n = LukuTekstinä(double(i));
        // Conditions on the voucher are turned to the entry's own fields, so Tosite.Pvm becomes
        // Vienti.Pvm. This relies on the entry carrying the voucher's fields, as saving a
        // correction does for the number, date and type.
        Esiasetus(QStringLiteral("Tulostus"), QStringLiteral("EhdotonTulEhto") + n,
                  KorvaaKaikki(ehdot.value(i), QStringLiteral("Tosite."), QStringLiteral("Vienti.")));
        Esiasetus(QStringLiteral("Tulostusvalinnat"), QStringLiteral("Aikavalintateksti") + n, tekstit.value(i));
    }
    Esiasetus(QStringLiteral("Tulostus"), QStringLiteral("TulostuskriteeritAuto"), QString());
    Esiasetus(QStringLiteral("Tulostus"), QStringLiteral("EiTulRajausformShow"), QStringLiteral("-1"));
    IkkunaAvaa(QStringLiteral("TkTulostus"), {määritys});
}

// KreditSummatPunaisella is 0 for off and nonzero for on. Turning it off passes through 2, and
// both fields are handled at that value before it drops to 0. Fields 3 and 14 are the panel's mk
// and euro amounts.
void PäiväkirjanSelaus::punainenVaihda()
{
    Odota();
    RuutuAvautumassa = -1;
    VäriVaihtoKäynnissä = -1;
    SelausKäynnissä = -1;
    if (KreditSummatPunaisella != 0) {
        KreditSummatPunaisella = 2;
        MuutetaankoVäriPunaiseksi(3);
        MuutetaankoVäriPunaiseksi(14);
        KreditSummatPunaisella = 0;
    } else {
        KreditSummatPunaisella = -1;
        MuutetaankoVäriPunaiseksi(3);
        MuutetaankoVäriPunaiseksi(14);
    }
    // The query runs with the three flags still raised. They are lowered by hand after it, so a
    // return added above would leave them set.
    SuoritaValinta_Click();
    RuutuAvautumassa = 0;
    VäriVaihtoKäynnissä = 0;
    SelausKäynnissä = 0;
    OdotaPois();
}

}  // namespace zelvo
