/*
 * Ends a tax-form run, either by printing the error list on a page of its own or by saving the
 * filing text and printing a summary. Saving comes first, since its outcome chooses the summary's
 * heading and a failed save adds to the error list printed after it. The summary closes with the
 * accounts that have a balance but were not used by the run.
 */
#include "tax/verolomakelopetus.h"

#include "tax/tyviaineisto.h"
#include "tax/verolomakeajo.h"
#include "tax/verolomaketaulukko.h"

#include "core/huomautus.h"
#include "core/luvut.h"
#include "core/paivamaarat.h"
#include "database/taulut.h"
#include "database/taulut_kentat.h"
#include "printing/taulukkotulostus.h"
#include "printing/tulostustyo.h"
#include "reports/raporttikehys.h"
#include "reports/tulostamattomatsaldotilit.h"

namespace zelvo {

namespace {

const QString CrLf = QStringLiteral("\r\n");
constexpr double TwipsCentissä = 567;

QString tänäänJaKello(const QDateTime& hetki)
{
    return PvmNäytölle(hetki.date()) + QStringLiteral("  ") + hetki.time().toString(QStringLiteral("hh:mm:ss"));
}

// The text saved: the lines with their trailing line ends removed (the writer ends it with one).
QString tallennettava(const Verolomakeajo& ajo)
{
    QString teksti = ajo.tyvi.teksti(false);
    while (teksti.endsWith(CrLf))
        teksti.chop(2);
    return teksti;
}

// Without a saved file only the heading and the file name are printed, as the fiscal year and
// result would describe material that does not exist.
void yhteenvetoTulosta(const Verolomakeajo& ajo, const QString& tiedosto, bool tallennettu)
{
    const QString otsikko = tallennettu ? QStringLiteral("Tehty Tyvi-aineisto (vuoden %1 tyvi-muoto) lomakkeista 6B, 62, 73 ja 8A      ")
                                              .arg(ajo.vuosi)
                                        : QStringLiteral("HUOM! VIRHE: TYVI-AINEISTOA EI TEHTY ");
    VerolomaketaulukkoTulosta(QStringLiteral("1000|8000|1000"),
                              {{QString(), QString(), otsikko + tänäänJaKello(QDateTime::currentDateTime())},
                               {QStringLiteral(" ")},
                               {QString(), QString(), QStringLiteral("Tiedosto: ") + tiedosto}});
    if (!tallennettu)
        return;
    VerolomaketaulukkoTulosta(QStringLiteral("1000|8000"),
                              {{QString(), QString(), QStringLiteral("Yhteenveto aineistosta:")},
                               {QString(), QString(), QStringLiteral("Tilikausi:"), ajo.tilikausi}});
    // The result is positive for a loss, so a profit is negated for printing: -500 prints as a
    // profit of 500 and 200 as a loss of 200. Zero counts as a profit and is given as plain 0.0,
    // because negating it would yield a negative zero.
    const bool tappio = ajo.tulos > 0;
    VerolomaketaulukkoTulosta(QStringLiteral("1000|3000|>1500"),
                              {{QString(), QString(), tappio ? QStringLiteral("Tilikauden tappio:") : QStringLiteral("Tilikauden voitto:"),
                                RahaTekstiksi(tappio ? ajo.tulos : (ajo.tulos == 0 ? 0.0 : -ajo.tulos))},
                               {QStringLiteral(" ")},
                               {QStringLiteral(" ")}},
                              false);
}

void virheetTulosta(const Verolomakeajo& ajo)
{
    if (ajo.virhelista.isEmpty())
        return;
    VerolomaketaulukkoTulosta(QStringLiteral("1000"), {{QStringLiteral(" ")}, {QStringLiteral(" ")}}, false);
    // Works on a copy. A label ending in a colon and a message beginning with one leave a doubled
    // colon, which is reduced here for print only; the run's list keeps its text.
    QString virheet = ajo.virhelista;
    virheet.replace(QStringLiteral("::"), QStringLiteral(":"));
    VerolomaketaulukkoTulosta(QStringLiteral("500|16000"), {{QString(), QString(), QStringLiteral("Virheet/huomautukset Tyvi-aineistossa:")},
                                                            {QString(), QString(), virheet}});
}

void käyttämättömätTilitTulosta(const Verolomakeajo& ajo)
{
    QString kentät, tilit, rivit, tekstirivit;
    // A return of 0 means there is nothing to list, and the heading is then left out too. Of the
    // four texts filled in, only the table rows are used here.
    if (TulostamattomatSaldotilitHae(0, ajo.käytetytTilit, kentät, tilit, rivit, tekstirivit) == 0)
        return;
    VsPrinterTable(QStringLiteral("500|8000;|Saldolliset tilit, joita ei erittelyyn tulostettu:; | ;"));
    // The string begins with the column widths, ">" aligning the balance to the right, followed by
    // the heading row. The fetched rows are appended directly, so they must have the same "|" and
    // ";" structure.
    VsPrinterTable(QStringLiteral("500|1000|5000|>1400;|Tilinro|Tilin nimi|Saldo;") + rivit);
}

}  // namespace

// Prints nothing for an empty list, so a run without errors gets no extra page.
void VirhelistaTulosta(Verolomakeajo& ajo)
{
    if (ajo.virhelista.isEmpty())
        return;
    auto& pinta = TulostusPinta();
    // Set before the page break, so that the page begun by it is the landscape one.
    pinta.setOrientation(print::Orientation::Landscape);
    VsPrinterSivunsiirto();
    // Asked again after the page break, so that a cancelled run writes no list.
    if (ajo.keskeytetty())
        return;
    TulostusKohde = 0;
    QString alatunniste;
    VsPrinterAlustus(QStringLiteral("Verolomake 6B:n tulostus"), alatunniste, 1, 0, 0);
    // The text starts 3 cm down the page, at 1701 twips. The position is set after the printer
    // setup and before the first table.
    pinta.currentY = 3 * TwipsCentissä;
    pinta.currentX = 1;
    VerolomaketaulukkoTulosta(QStringLiteral("1000|15000"),
                              {{QString(), QString(), QStringLiteral("Verolomakkeen 6B tulostus ") + QDateTime::currentDateTime().toString(
                                                          QStringLiteral("d.M.yyyy H:mm:ss"))},
                               {QStringLiteral(" ")}});
    VerolomaketaulukkoTulosta(QStringLiteral("1000|15000"),
                              {{QString(), QString(), QStringLiteral("Verolomakkeen 6B tulostuksessa havaitut virheet")}});
    VerolomaketaulukkoTulosta(QStringLiteral("1000|15000"), {{QString(), QString(), ajo.virhelista}}, false);
}

// Any message already in the error list prevents saving: no file is written, and the summary
// carries the error heading followed by the messages.
void TyviaineistoTalletaJaYhteenveto(Verolomakeajo& ajo, const QString& tiedosto)
{
    bool tallennettu = false;
    if (ajo.virhelista.isEmpty()) {
        tallennettu = TyviaineistoTallenna(tallennettava(ajo), tiedosto);
        if (tallennettu)
            HuomautusNäytä(nullptr, QStringLiteral("Tallennettiin tyvi-aineisto tiedostoon ") + tiedosto);
        else
            ajo.virhelista += QStringLiteral("Ei saatu tallennettua aineistoa tiedostoon '") + tiedosto + u'\'' + CrLf + CrLf;
    }
    yhteenvetoTulosta(ajo, tiedosto, tallennettu);
    ajo.virhekohta = 700;
    virheetTulosta(ajo);
    käyttämättömätTilitTulosta(ajo);
}

}  // namespace zelvo
