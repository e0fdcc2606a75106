/*
 * Finds out which statements of a text the vouchers already keep. The text to be read and the
 * stored text of each voucher go through the same walk into the same collector, and both sides are
 * turned into string keys by the same two functions, so a match is a plain hash look-up. A kept
 * statement is named once as a whole; otherwise its transactions are looked up one by one. The set
 * of statement places is filled in the same loop as the lines and stays complete when the list of
 * lines is cut for the message.
 */
#include "bank/titokirjatut.h"

#include "bank/titokavely.h"
#include "bank/titokentat.h"
#include "core/luvut.h"
#include "database/tietokanta.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"

#include <QHash>
#include <QVector>
#include <memory>

namespace zelvo {

namespace {

// The most lines named; the rest are counted.
constexpr qsizetype NimettyjäEnintään = 10;

// Number and period alone would match statements of different bank accounts, so the account leads
// the key. Stored and new statements must both be keyed here, since a change of one side alone
// would end every match.
QString tiliotteenAvain(const TitoTiliote& tiliote)
{
    return tiliote.tilinumero + u'|' + QString::number(tiliote.numero) + u'|' + tiliote.alkupvm + u'|' + tiliote.loppupvm;
}

// The account comes from the statement's header. The amount goes in as whole currency units, so
// equal amounts give equal text with no rounding or decimal sign involved.
QString tapahtumanAvain(const QString& tilinumero, const TitoTapahtuma& tapahtuma)
{
    return tilinumero + u'|' + tapahtuma.tapahtumanumero + u'|' + tapahtuma.arkistointitunnus + u'|'
           + tapahtuma.kirjauspvm + u'|' + QString::number(tapahtuma.summa.units()) + u'|' + tapahtuma.nimi;
}

// The statements of one text with the transactions of each, by their keys.
class Avainkeräjä : public TitoKuuntelija {
public:
    struct Tiliote {
        TitoTiliote otsake;
        QVector<TitoTapahtuma> tapahtumat;
    };
    void tiliote(const TitoTiliote& tiliote) override { tiliotteet << Tiliote{tiliote, {}}; }
    // A transaction belongs to the statement delivered last. One that comes before any statement
    // is dropped, as `last()` needs a non-empty list.
    void tapahtuma(const TitoTapahtuma& tapahtuma) override
    {
        if (!tiliotteet.isEmpty())
            tiliotteet.last().tapahtumat << tapahtuma;
    }
    QVector<Tiliote> tiliotteet;
};

// The statements that vouchers keep, and their transactions, each with its voucher's name.
struct Kirjatut {
    QHash<QString, QString> tiliotteet;
    QHash<QString, QString> tapahtumat;
};

// Walks every stored statement text once and keys what it holds. With no open database or no
// recordset the result is empty, and every numbered statement of the new text then counts as new.
Kirjatut kirjatut()
{
    Kirjatut tulos;
    if (!Tietokanta)
        return tulos;
    std::unique_ptr<jet::Recordset> tositteet = Tietokanta->openRecordset(
        QStringLiteral("Select Tositelaji, Tositenumero, Tito from Tosite where Tito is not null and Tito <> ''"));
    if (!tositteet)
        return tulos;
    for (bool on = tositteet->moveFirst() && tositteet->hasCurrentRecord(); on;
         on = tositteet->moveNext() && !tositteet->eof()) {
        const QString laji = tositteet->value(QStringLiteral("Tositelaji")).value_or(QVariant()).toString().trimmed();
        const double numero = tositteet->value(QStringLiteral("Tositenumero")).value_or(QVariant()).toDouble();
        // The name is the voucher type, a blank and the number, or the number alone when the type
        // is empty.
        const QString nimi = (laji.isEmpty() ? QString() : laji + u' ') + LukuTekstinä(numero).trimmed();
        Avainkeräjä keräjä;
        // The stored text is trimmed and given one line end back, so the last record is closed the
        // same way whatever blanks or line ends the field had.
        TitoTekstiKäy(tositteet->value(QStringLiteral("Tito")).value_or(QVariant()).toString().trimmed()
                          + QStringLiteral("\r\n"),
                      keräjä);
        for (const Avainkeräjä::Tiliote& tiliote : keräjä.tiliotteet) {
            // `insert` replaces an equal key: when two vouchers keep the same statement, the one
            // read later gives the name.
            tulos.tiliotteet.insert(tiliotteenAvain(tiliote.otsake), nimi);
            for (const TitoTapahtuma& tapahtuma : tiliote.tapahtumat)
                tulos.tapahtumat.insert(tapahtumanAvain(tiliote.otsake.tilinumero, tapahtuma), nimi);
        }
    }
    return tulos;
}

// Statement 12 ending "240131" is written "12 (31.01.24) tililtä " and the account number.
QString tiliotteenKuvaus(const TitoTiliote& tiliote)
{
    return QString::number(tiliote.numero) + QStringLiteral(" (") + TitoPvmTekstiksi(tiliote.loppupvm)
           + QStringLiteral(") tililtä ") + tiliote.tilinumero;
}

}  // namespace

// The new text is walked before the stored ones, and each of its statements is then settled in the
// order of the text.
TitoKirjatut TitoKirjatutTiliotteet(const QString& teksti)
{
    Avainkeräjä luettava;
    TitoTekstiKäy(teksti, luettava);
    const Kirjatut kirjanpidossa = kirjatut();
    TitoKirjatut tulos;
    QStringList& rivit = tulos.rivit;
    for (qsizetype i = 0; i < luettava.tiliotteet.size(); ++i) {
        const Avainkeräjä::Tiliote& tiliote = luettava.tiliotteet[i];
        // Statements without a number are neither named nor counted as new, but `i` still moves
        // on, so the places in the set match the text's own order.
        if (tiliote.otsake.numero == 0)
            continue;
        // Whether the statement added any line tells below if it was named, so the list must not
        // be cut inside the loop.
        const qsizetype rivejäEnnen = rivit.size();
        if (const auto tosite = kirjanpidossa.tiliotteet.constFind(tiliotteenAvain(tiliote.otsake));
            tosite != kirjanpidossa.tiliotteet.cend()) {
            rivit << QStringLiteral("Tiliote ") + tiliotteenKuvaus(tiliote.otsake)
                         + QStringLiteral(" on jo kirjanpidossa tositteena ") + *tosite;
        } else {
            // The statement itself is not kept, but its transactions may be, for instance under a
            // statement of another period. One known transaction is enough to put the whole
            // statement into the set.
            for (const TitoTapahtuma& tapahtuma : tiliote.tapahtumat) {
                const auto tosite =
                    kirjanpidossa.tapahtumat.constFind(tapahtumanAvain(tiliote.otsake.tilinumero, tapahtuma));
                if (tosite != kirjanpidossa.tapahtumat.cend())
                    rivit << QStringLiteral("Tiliotteen ") + tiliotteenKuvaus(tiliote.otsake)
                                 + QStringLiteral(" tapahtuma ") + tapahtuma.tapahtumanumero + QStringLiteral(" (")
                                 + TitoPvmTekstiksi(tapahtuma.kirjauspvm) + QStringLiteral(", ")
                                 + RahaTekstiksi(tapahtuma.summa.toDouble()).trimmed()
                                 + QStringLiteral(") on jo kirjanpidossa tositteella ") + *tosite;
            }
        }
        if (rivit.size() > rivejäEnnen)
            tulos.tiliotteet.insert(i);
        else
            tulos.uusiaTiliotteita = true;
    }
    // 13 lines become the first 10 and "ja 3 muuta"; the blank before the number comes from the
    // number's own text.
    if (rivit.size() > NimettyjäEnintään) {
        const qsizetype muita = rivit.size() - NimettyjäEnintään;
        rivit.resize(NimettyjäEnintään);
        rivit << QStringLiteral("ja") + TitoLukuVälilyönnillä(muita) + QStringLiteral(" muuta");
    }
    return tulos;
}

QString TitoOhitettuTiliote(const TitoTiliote& tiliote)
{
    return QStringLiteral("Tiliote ") + tiliotteenKuvaus(tiliote) + QStringLiteral(" jätettiin tallentamatta.");
}

}  // namespace zelvo
