/*
 * Works out how far a voucher's entries are from netting to zero and tells the user about it.
 * TositteenErotus sums the saved entries, adds a pending change and returns the difference as
 * text, where empty means balance. The other two functions build on that text: one asks before a
 * change is stored, the other reports what is already saved.
 */
#include "journal/tositteentasmays.h"

#include "core/huomautus.h"
#include "core/luvut.h"
#include "core/viestit.h"
#include "database/taulut_kentat.h"
#include "database/taulut.h"
#include "database/tietokanta.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"

#include <QStringList>
#include <QVariantList>

namespace zelvo {

QString TositteenErotus(qint64 tosite, Currency muutosMk, Currency muutosEuro)
{
    auto rivi = Tietokanta->openRecordset(
        QStringLiteral("Select sum(Vienti_mk), sum(Vienti_euro) from Vienti where Tositteen_yksilöinti=?"), QVariantList{tosite});
    if (!rivi || !rivi->hasCurrentRecord())
        return QString();
    // A sum that doesn't parse as money counts as zero, so just the change remains.
    const auto raha = [&](int i) { return Currency::fromText(KenttäArvo(*rivi, i).toString().trimmed()).value_or(Currency()); };
    const Currency mk = raha(0) + muutosMk;
    const Currency euro = raha(1) + muutosEuro;
    // Only the currencies the company keeps its books in are told; a mark difference of a
    // euro-only company is no difference of its books.
    const auto käytössä = [](const char* kenttä) {
        return LukuTekstistä(KenttäLue(ParametritNro, QString::fromUtf8(kenttä)).toString()) != 0;
    };
    const bool markat = käytössä("Mk_käytössä");
    QStringList erotukset;
    // Euros are told also when neither currency is switched on.
    if ((käytössä("Euro_käytössä") || !markat) && euro != Currency())
        erotukset << SummaTekstiksi(euro.toDouble()).trimmed() + QStringLiteral(" euroa");
    if (markat && mk != Currency())
        erotukset << SummaTekstiksi(mk.toDouble()).trimmed() + QStringLiteral(" mk");
    return erotukset.join(QStringLiteral(", "));
}

bool ErotusHyväksytään(qint64 tosite, const QString& numero, Currency muutosMk, Currency muutosEuro, const QString& milloin,
                       const QString& kysymys)
{
    const QString jälkeen = TositteenErotus(tosite, muutosMk, muutosEuro);
    // The comparison is on the shown text. With a saved difference of 5,00 euros, a change of
    // -5,00 gives an empty text and a change of 0 the same text, so both pass; a change of 2,00
    // gives "7,00 euroa" and leads to the question.
    if (jälkeen.isEmpty() || jälkeen == TositteenErotus(tosite))
        return true;
    // -1 is the Yes answer; any other result refuses the change.
    return KysymysKylläEi(QStringLiteral("Tosite ") + numero + QStringLiteral(" ei täsmää ") + milloin
                              + QStringLiteral(": erotus ") + jälkeen + QStringLiteral(". ") + kysymys,
                          0)
           == -1;
}

bool TositteenErotusKerro(ui::Form* ikkuna, qint64 tosite, const QString& numero)
{
    const QString erotus = TositteenErotus(tosite);
    if (erotus.isEmpty())
        return false;
    const QString teksti = QStringLiteral("Tosite ") + numero + QStringLiteral(" ei täsmää: erotus ") + erotus;
    ViestiHuutomerkki(teksti);
    if (ikkuna)
        HuomautusNäytä(ikkuna, teksti);
    return true;
}

}  // namespace zelvo
