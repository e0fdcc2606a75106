/*
 * Opens the analysis browse on the general ledger, either for one account or without a selection.
 * PääkirjaselausTilistä recognises the text command and takes the account from it,
 * PääkirjanAnalyysiSql builds the query from the features in use, and PääkirjanAnalyysiselausAvaa
 * opens the window and then sends it the selection. One parameter text is filled along the way and
 * passed to both window calls.
 */
#include "accounts/paakirjaselaus.h"

#include "session/sovellustoiminto.h"
#include "core/parametriteksti.h"
#include "forms/ikkunaavaajat.h"
#include "platform/ui/UiServices.h"

#include <QStringList>

namespace zelvo {

namespace {

const QString Komento = QStringLiteral("Pääkirjaselaus tilistä");

void lisääJos(QStringList& lista, const QString& kytkin, const QString& kohta)
{
    if (ParametriPäällä(kytkin))
        lista << kohta;
}

void aseta(QString& parametrit, const QString& avain, QString arvo)
{
    ParametriKäsittele(QStringLiteral("Analyysiselaus"), avain, arvo, parametrit, QStringLiteral("{Aseta}"));
}

}  // namespace

QString PääkirjanAnalyysiSql()
{
    QStringList sarakkeet{QStringLiteral("vienti.tilinro"), QStringLiteral("tilit.tilin_nimi")};
    // A column appears only when its feature is on. With just Euro_käytössä on, the columns are
    // account, name, tositenumero, pvm, vienti_euro and vientiselitys.
    lisääJos(sarakkeet, QStringLiteral("Tositelajit_käytössä"), QStringLiteral("tositelaji"));
    sarakkeet << QStringLiteral("tositenumero") << QStringLiteral("pvm");
    lisääJos(sarakkeet, QStringLiteral("Mk_käytössä"), QStringLiteral("vienti_mk"));
    lisääJos(sarakkeet, QStringLiteral("Euro_käytössä"), QStringLiteral("vienti_euro"));
    sarakkeet << QStringLiteral("vientiselitys");
    lisääJos(sarakkeet, QStringLiteral("Kustannuspaikat_käytössä"), QStringLiteral("kustannuspaikka"));
    lisääJos(sarakkeet, QStringLiteral("Laskentakohteet_käytössä"), QStringLiteral("laskentakohde"));
    lisääJos(sarakkeet, QStringLiteral("Määräkäsittely_käytössä"), QStringLiteral("määrä"));
    QStringList järjestys{QStringLiteral("vienti.Tilinro")};
    // Uses the same switch as the column, so the voucher type is sorted by only when it is also
    // selected.
    lisääJos(järjestys, QStringLiteral("Tositelajit_käytössä"), QStringLiteral("Tositelaji"));
    järjestys << QStringLiteral("Tositenumero");
    // The inner join leaves out entries whose account is not in tilit.
    return QStringLiteral("Select ") + sarakkeet.join(QStringLiteral(", "))
           + QStringLiteral(" from vienti inner join tilit on tilit.tilinro = vienti.tilinro order by ")
           + järjestys.join(QStringLiteral(", "));
}

void PääkirjanAnalyysiselausAvaa(const QString& tilinro, QString parametrit)
{
    aseta(parametrit, QStringLiteral("Nimitys"), QStringLiteral("Pääkirjan_analyysiselaus"));
    // Until the analysis browse is in the program, the registry shows its notice once.
    if (!IkkunaAvaa(QStringLiteral("AnalyysiselausAvaa"), {PääkirjanAnalyysiSql(), parametrit}))
        return;
    // Lets events already waiting be handled before the selection is sent to the window.
    ui::uiServices().processEvents();
    if (tilinro.isEmpty())
        return;
    // "=" makes the selection the account itself, not every number that contains it.
    aseta(parametrit, QStringLiteral("Rajausarvot"), QStringLiteral("Tilit.tilinro\t=") + tilinro);
    // The text still holds Nimitys from the first call, so the selection goes out under the same
    // browse name.
    IkkunaAvaa(QStringLiteral("AnalyysiselausAutomaatti"), {parametrit});
}

int16_t PääkirjaselausTilistä(const QString& komento)
{
    // Returns 0 for a command that is not this one and -1 once it is handled. "Pääkirjaselaus
    // tilistä 1910" opens account 1910; with nothing after the command the browse opens without a
    // selection.
    if (komento.left(Komento.size()) != Komento)
        return 0;
    PääkirjanAnalyysiselausAvaa(komento.mid(Komento.size()).trimmed(), QString());
    return -1;
}

}  // namespace zelvo
