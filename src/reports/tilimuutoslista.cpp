/*
 * Sets one field to the same value in a list of accounts and prints what changed. The account
 * numbers become a parameter query, whose rows are changed one by one inside a single transaction.
 * Old and new texts are collected on the way and handed on only once the transaction is confirmed.
 * Printing therefore comes last and works from the collected texts, not from the account records.
 */
#include "reports/tilimuutoslista.h"

#include "session/tilihaut.h"
#include "core/tekstit_korvaus.h"
#include "database/kirjaustapahtuma.h"
#include "database/taulut.h"
#include "database/taulut_kentat.h"
#include "database/taulut_tietueet.h"
#include "platform/jet/Recordset.h"
#include "printing/tulostustyo.h"
#include "reports/raporttikehys.h"

#include "platform/ui/UiServices.h"

namespace zelvo {

namespace {

// Texts copied at the moment of the change, since the account record moves on to the next account
// before the list is printed.
struct Muutos {
    QString tilinro;
    QString nimi;
    QString vanha;
    QString uusi;
};

// Needs the wanted account to be current in TilitNro, which the TiliOnko call in muutaTilit sees
// to.
QString tilinKenttä(const QString& kenttä) { return KenttäArvo(KenttäLue(TilitNro, kenttä)).toString().trimmed(); }

// Changes the accounts of the query in one transaction; the rows of the change list, or nothing
// when any write failed (the transaction then rolled back).
std::optional<QList<Muutos>> muutaTilit(Raporttiajo& ajo, jet::Recordset& valitut, const QString& kenttä,
                                       const QVariant& uusiArvo)
{
    const qint64 määrä = Raporttiajo::rivimäärä(valitut);
    QList<Muutos> muutokset;
    // Every step's result goes through tarkista. The first false one ends the loop, and vahvista
    // after it decides whether the collected rows count.
    Kirjaustapahtuma tapahtuma;
    for (qint64 i = 1; !valitut.eof(); ++i, valitut.moveNext()) {
        const QString tilinro = KenttäArvo(Raporttiajo::sarake(valitut, QStringLiteral("Tilinro"))).toString();
        // -1 means that the account was found; the reads and writes below then act on that record.
        if (!tapahtuma.tarkista(TiliOnko(tilinro, 1) == -1))
            break;
        // The old value has to be taken before KenttäTalleta overwrites it.
        Muutos muutos{tilinro, tilinKenttä(QStringLiteral("Tilin_nimi")), tilinKenttä(kenttä), QString()};
        // The field is written only when the record could be opened for editing, as the second
        // test is skipped after a failed first one.
        if (!tapahtuma.tarkista(TauluEditoi(TilitNro)) || !tapahtuma.tarkista(KenttäTalleta(TilitNro, kenttä, uusiArvo)))
            break;
        // Read back from the record instead of being copied from uusiArvo, so the list shows the
        // value as the field holds it.
        muutos.uusi = tilinKenttä(kenttä);
        if (!tapahtuma.tarkista(TauluTalleta(TilitNro)))
            break;
        muutokset.append(muutos);
        ajo.eteneminen(10 + 80.0 * double(i) / double(määrä));
    }
    // Reached after a full walk and after a break alike; only a confirmed transaction lets the
    // rows out.
    if (!tapahtuma.vahvista())
        return std::nullopt;
    return muutokset;
}

void muutoslistaTulosta(Raporttiajo& ajo, const QList<Muutos>& muutokset, const QString& kenttä,
                        const QVariant& uusiArvo)
{
    // A print still running (the specifications that offered the change) keeps its pages: the
    // list follows them on a new page instead of replacing the job.
    const bool omaTyö = !TulostusPinta().documentOpen();
    if (omaTyö) {
        QString otsikko = QStringLiteral("Muutetaan tilien määrityksiä"), alatunniste;
        VsPrinterAloita(otsikko, alatunniste, 1, 0, 0);
    } else {
        VsPrinterSivunsiirto();
    }
    // The row with a single space leaves an empty line between the title and the table.
    ajo.tulosta(QStringLiteral("500|8000;"),
                QList<QStringList>{{QStringLiteral("Muutetaan ") + QString::number(muutokset.size())
                                    + QStringLiteral(" tilin kenttään '") + kenttä + QStringLiteral("' uudeksi arvoksi ")
                                    + KenttäArvo(uusiArvo).toString().trimmed()},
                                   {QStringLiteral(" ")}},
                true);
    // The headings are the first row of the same table, so they share the column widths of the
    // accounts below.
    QList<QStringList> rivit{{QStringLiteral("Tilinro"), QStringLiteral("Tilin nimi"), QStringLiteral("Vanha arvo"),
                              QStringLiteral("<b>Uusi arvo")}};
    for (const Muutos& muutos : muutokset)
        rivit.append({muutos.tilinro, muutos.nimi, muutos.vanha, QStringLiteral("<b>") + muutos.uusi});
    ajo.tulosta(QStringLiteral("500|1500|6000|2000|2000;"), rivit, true);
    // Only a job opened here is ended below; one that was already running is left open for the
    // code that started it.
    ajo.eteneminen(95);
    if (omaTyö)
        VsPrinterLoppu();
    ajo.eteneminen(99);
}

}  // namespace

void TilienMääritysMuuta(QString tilit, const QString& kenttä, const QVariant& uusiArvo)
{
    const Raportinkuvaus kuvaus{QStringLiteral("Muutetaan tilien määritystä"),
                                QStringLiteral("tilien määrityksen muutoksessa"),
                                QStringLiteral("Tilien määrityksen muutoksessa")};
    RaporttiSuorita(QString(), kuvaus, [&](Raporttiajo& ajo) {
        // Without this, a comma at either end would split off an empty number: ",1700,1800,"
        // becomes "1700,1800" and gives two numbers. tilit is a copy, so the caller's text stays
        // as it was.
        tilit = MrkPoistaLopusta(MrkPoistaAlusta(tilit, QStringLiteral(",")), QStringLiteral(","));
        const QStringList numerot = tilit.split(u',');
        QVariantList arvot(numerot.begin(), numerot.end());
        // One marker for each number, in the order of arvot: two numbers give "in (?,?)". An empty
        // list still splits into one empty part, so the clause is never left without a marker.
        QStringList paikat(numerot.size(), QStringLiteral("?"));
        std::unique_ptr<jet::Recordset> valitut = ajo.apukysely(
            QStringLiteral("Select Tilinro from Tilit where Tilinro in (") + paikat.join(u',')
                + QStringLiteral(") order by Tilinrolajittelu"),
            arvot);
        ajo.eteneminen(5);
        if (!valitut->eof()) {
            ajo.eteneminen(6);
            const std::optional<QList<Muutos>> muutokset = muutaTilit(ajo, *valitut, kenttä, uusiArvo);
            // The line after this dereferences the result, so it relies on pysäytä not returning.
            if (!muutokset)
                ajo.pysäytä(QStringLiteral("Tilien kenttää '") + kenttä
                            + QStringLiteral("' ei voitu muuttaa, yhtäkään tiliä ei muutettu eikä muutoslistaa tulostettu"));
            muutoslistaTulosta(ajo, *muutokset, kenttä, uusiArvo);
        }
        ui::uiServices().processEvents();
    }, 1);
}

}  // namespace zelvo
