// Writes the delivered standard chart of accounts: a copy of the empty database opened as the
// program opens it, the chart text read and written by the chart import's routines, then every
// account's settings and the chart's parameters from the tab-separated files beside it. Any
// line that does not fit (an unknown code, a key out of order, a setting for a missing account,
// an account without settings) stops the build.

#include "accounts/tilikarttatallennus.h"
#include "accounts/tilikarttateksti.h"
#include "core/parametriteksti.h"
#include "core/tiedostot.h"
#include "database/avaus.h"
#include "database/paivitys.h"
#include "database/taulut.h"
#include "database/taulut_kentat.h"
#include "database/taulut_tietueet.h"
#include "database/tietokanta.h"
#include "platform/jet/Database.h"
#include "platform/jet/JetError.h"
#include "platform/jet/Recordset.h"
#include "platform/ui/QtUiServices.h"

#include <QApplication>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>
#include <cstdio>

namespace zelvo {
namespace {

// Boxes go to the build's output; a build never waits for an answer.
class KonsoliPalvelut : public ui::QtUiServices {
public:
    // Answers No whatever the box offers, so a question raised by one of the program's own
    // routines is declined and its text stays in the error output.
    ui::MessageResult showMessage(const ui::MessageRequest& pyyntö) override
    {
        std::fprintf(stderr, "%s\n", qPrintable(pyyntö.text));
        return ui::MessageResult::No;
    }
};

// Returns false in every case, so callers can write "return step() || virhe(...)": the message is
// printed only when the step fails, and the failure passes on as the result.
bool virhe(const QString& teksti)
{
    std::fprintf(stderr, "perustilikartta: %s\n", qPrintable(teksti));
    return false;
}

// The rows of a UTF-8 tab-separated file after its heading row.
QList<QStringList> TsvRivit(const QString& polku)
{
    QFile tiedosto(polku);
    QList<QStringList> rivit;
    // An unreadable file gives the same empty list as one holding just a heading, which is why the
    // settings step reports the two cases with one message.
    if (!tiedosto.open(QIODevice::ReadOnly | QIODevice::Text))
        return rivit;
    // Blank lines vanish here, also the one after the last newline, so the heading that mid(1)
    // drops is the first line with text. Tabs are split without skipping: "1910", an empty field
    // and "24" stay three fields, and a blank setting keeps its column.
    const QStringList rivitTekstinä = QString::fromUtf8(tiedosto.readAll()).split(u'\n', Qt::SkipEmptyParts);
    for (const QString& rivi : rivitTekstinä.mid(1))
        rivit << rivi.split(u'\t');
    return rivit;
}

bool TilikarttaKirjoita(const QString& kansio)
{
    const TilikarttaLuettu luettu =
        TilikarttaTekstistä(FileLueMerkkijonoksi(kansio + QStringLiteral("/Perustilikartta.txt")));
    // Both checks come before the save, so a chart with a wrong line never reaches the database.
    // Only the first offender is named.
    if (!luettu.tuntemattomatKoodit.isEmpty())
        return virhe(QStringLiteral("tuntematon koodi: ") + luettu.tuntemattomatKoodit.first());
    // The list holds row indexes into luettu.rivit, not the rows themselves.
    if (!luettu.järjestyksestäPoikkeavat.isEmpty())
        return virhe(QStringLiteral("lajitteluavain pienempi kuin edellisen: ")
                     + luettu.rivit[luettu.järjestyksestäPoikkeavat.first()].join(u' '));
    return TilikarttaTallenna(luettu.rivit) || virhe(QStringLiteral("tilikarttaa ei voitu tallentaa"));
}

bool TiliasetuksetKirjoita(const QString& kansio)
{
    const QList<QStringList> rivit = TsvRivit(kansio + QStringLiteral("/tiliasetukset.tsv"));
    if (rivit.isEmpty())
        return virhe(QStringLiteral("tiliasetukset.tsv puuttuu tai on tyhjä"));
    // The order is that of the file's columns: field 0 is the account number, fields 1-9 these
    // nine, fields 10-11 the two VAT accounts below. Adding or moving a name here requires the
    // same change in the file.
    const QStringList kentät{QStringLiteral("Alv_koodi"),         QStringLiteral("Alv_prosentit"),
                             QStringLiteral("Alv_autom_vastatilit"), QStringLiteral("Verolomakekoodi"),
                             QStringLiteral("Tunnuslukumääritys"), QStringLiteral("Tase_erittely"),
                             QStringLiteral("Viralliseen_tulostukseen"), QStringLiteral("Tilin_nimi_2"),
                             QStringLiteral("Saldoreskontratili")};
    // The last columns are the VAT debt and receivable accounts of EU and reverse-charge purchases,
    // kept in section "Alv" of the account's own parameters.
    const QStringList alvAvaimet{QStringLiteral("Yhteisöhankintojen_alv_velkatili"),
                                 QStringLiteral("Yhteisöhankintojen_alv_saaminentili")};
    // Keyed by account number. Each account takes its row out as it is handled, so what remains
    // after the loop belongs to no account.
    QHash<QString, QStringList> asetukset;
    for (const QStringList& rivi : rivit) {
        // A row must have exactly 9 + 2 + 1 = 12 fields, because the loops below index the values
        // without checking. A repeated account number stops the build instead of replacing the
        // earlier row.
        if (rivi.size() != kentät.size() + alvAvaimet.size() + 1 || asetukset.contains(rivi[0]))
            return virhe(QStringLiteral("viallinen tai toistuva asetusrivi: ") + rivi.join(u' '));
        asetukset.insert(rivi[0], rivi.mid(1));
    }
    // The accounts are changed inside one transaction. An error return leaves it uncommitted, and
    // main then closes the database and deletes the target.
    auto tilit = Tietokanta->openRecordset(QStringLiteral("Tilit"), jet::RecordsetType::Table);
    if (!tilit || !Tietokanta->beginTrans())
        return virhe(jet::lastError().description);
    for (tilit->moveFirst(); tilit->hasCurrentRecord(); tilit->moveNext()) {
        const QString tilinro = tilit->value(QStringLiteral("Tilinro")).value_or(QVariant()).toString();
        // take() gives an empty list for an unknown number. A stored row has 11 values, even if
        // they are blank, so an empty list can only mean a missing row.
        const QStringList arvot = asetukset.take(tilinro);
        if (arvot.isEmpty())
            return virhe(QStringLiteral("tilillä ei ole asetusriviä: ") + tilinro);
        if (!tilit->edit())
            return virhe(jet::lastError().description);
        for (int i = 0; i < kentät.size(); ++i) {
            if (!KenttäAseta(*tilit, kentät[i], arvot[i]))
                return virhe(kentät[i] + QStringLiteral(": ") + tilinro);
        }
        // The parameter text is read once, passes through both VAT keys and is written back once,
        // so the second key builds on the result of the first.
        QString parametrit = tilit->value(QStringLiteral("Parametrit")).value_or(QVariant()).toString();
        for (int i = 0; i < alvAvaimet.size(); ++i) {
            // The VAT accounts follow the nine plain fields, at indexes 9 and 10 of the values.
            QString tili = arvot[kentät.size() + i];
            ParametriKäsittele(QStringLiteral("Alv"), alvAvaimet[i], tili, parametrit, QStringLiteral("{AsetaTaiPoista}"));
        }
        if (!KenttäAseta(*tilit, QStringLiteral("Parametrit"), parametrit))
            return virhe(QStringLiteral("Parametrit: ") + tilinro);
        if (!tilit->update())
            return virhe(jet::lastError().description);
    }
    if (!asetukset.isEmpty())
        return virhe(QStringLiteral("asetus tilille, jota tilikartassa ei ole: ") + asetukset.keys().join(u' '));
    return Tietokanta->commitTrans() || virhe(jet::lastError().description);
}

bool ParametritKirjoita(const QString& kansio)
{
    const QString muistiokenttä = QStringLiteral("ParametriMemo");
    // Needs an existing parameter record, so ParametritJaVersiopäivitys has to run first. The edit
    // opened here stays open until TauluTalleta at the end.
    if (!TauluEnsimmäinen(ParametritNro) || !TauluEditoi(ParametritNro))
        return virhe(QStringLiteral("Parametrit-tietuetta ei voi muuttaa"));
    QString muistio = KenttäLue(ParametritNro, muistiokenttä).toString();
    QString alvMääritykset;
    for (const QStringList& rivi : TsvRivit(kansio + QStringLiteral("/parametrit.tsv"))) {
        if (rivi.size() != 2)
            return virhe(QStringLiteral("viallinen parametririvi: ") + rivi.join(u' '));
        const QString& kohde = rivi[0];
        QString arvo = rivi[1];
        // Rows with this target add up instead of replacing each other, each value closed by a
        // tab: "a" and "b" become a, tab, b, tab. The field is written once after the loop.
        if (kohde == u"Alv_määritykset") {
            alvMääritykset += arvo + u'\t';
        } else if (kohde.startsWith(muistiokenttä + u':')) {
            // A target such as "ParametriMemo:Osio/Avain" loses its first 14 characters and splits
            // into section "Osio" and key "Avain". The change goes to the local memo text, not yet
            // to the record.
            const QStringList osioJaAvain = kohde.mid(muistiokenttä.size() + 1).split(u'/');
            ParametriKäsittele(osioJaAvain.value(0), osioJaAvain.value(1), arvo, muistio, QStringLiteral("{Aseta}"));
        } else if (!KenttäAseta(ParametritNro, kohde, arvo)) {
            return virhe(QStringLiteral("parametrikenttä: ") + kohde);
        }
    }
    return (KenttäAseta(ParametritNro, QStringLiteral("Alv_määritykset"), alvMääritykset)
            && KenttäAseta(ParametritNro, muistiokenttä, muistio) && TauluTalleta(ParametritNro))
        || virhe(QStringLiteral("parametreja ei voitu tallentaa"));
}

bool PerustilikarttaKirjoita(const QString& tyhjä, const QString& kansio, const QString& kohde)
{
    // QFile::copy refuses to overwrite, so the result of an earlier run has to go first.
    QFile::remove(kohde);
    // The copy inherits the permissions of its source. Owner write is set explicitly so that a
    // read-only empty database still gives a file that can be opened for changes.
    const auto oikeudet = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;
    if (!QFile::copy(tyhjä, kohde) || !QFile::setPermissions(kohde, oikeudet))
        return virhe(QStringLiteral("tyhjää tietokantaa ei voi kopioida: ") + tyhjä);
    Tietokantatiedosto = kohde;
    if (!TietokantaJaTaulutAvaa())
        return virhe(jet::lastError().description);
    // The parameter record, as the program's first opening of an empty database makes it.
    QString komennot, uusiVersio, ominaisuudet;
    ParametritJaVersiopäivitys(komennot, uusiVersio, ominaisuudet);
    // Pending structure commands mean the empty database lags behind the program, and the build
    // stops instead of running them.
    if (!komennot.isEmpty())
        return virhe(QStringLiteral("tyhjä tietokanta ei ole uusinta rakennetta"));
    // The order matters: the settings are matched against the accounts the chart step has just
    // saved. The first failure skips the rest.
    return TilikarttaKirjoita(kansio) && TiliasetuksetKirjoita(kansio) && ParametritKirjoita(kansio);
}

}  // namespace
}  // namespace zelvo

int main(int argc, char** argv)
{
    QApplication sovellus(argc, argv);
    // Three arguments plus the program name. Exit code 2 means wrong usage, 1 a failed build, 0
    // success.
    if (argc != 4) {
        std::fprintf(stderr, "käyttö: %s <Tyhjä_tietokanta.mdb> <lähdekansio> <kohde>\n", argv[0]);
        return 2;
    }
    using namespace zelvo;
    KonsoliPalvelut palvelut;
    // Installed before anything opens the database, so that no message can wait for a user. It is
    // withdrawn before main ends, because the object lives on main's stack.
    ui::setUiServices(&palvelut);
    // The run's own start folder: nothing of the build's folders is touched by the opening.
    QTemporaryDir aloituskansio;
    Käynnistyshakemisto = aloituskansio.path();
    const QString kohde = QString::fromLocal8Bit(argv[3]);
    const bool valmis =
        PerustilikarttaKirjoita(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]), kohde);
    // Closed before the removal below, since Windows does not delete a file that is still open. A
    // failed run thus leaves no half-written chart behind.
    TietokantaObjektiSulje();
    ui::setUiServices(nullptr);
    if (!valmis) {
        QFile::remove(kohde);
        return 1;
    }
    return 0;
}
