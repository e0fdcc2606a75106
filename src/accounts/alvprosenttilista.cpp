/*
 * Splits a comma list of VAT percentages into rates and settles whether a comma parts two rates or
 * marks a decimal. The company's own rates decide: YrityksenProsentit turns them into numbers, and
 * neighbouring whole numbers are looked up both joined and apart. The result carries the rates and
 * two messages, virhe for a text that cannot be settled and arvattu for a reading the caller may
 * accept or refuse. The overload without a company list fetches it and uses the same reader.
 */
#include "accounts/alvprosenttilista.h"

#include "core/luvut_perusmuoto.h"
#include "database/taulut.h"
#include "database/taulut_kentat.h"
#include "platform/jet/Recordset.h"

#include <QRegularExpression>

namespace zelvo {

namespace {

bool OnNumerot(const QString& teksti)
{
    static const QRegularExpression numerot(QStringLiteral("^[0-9]+$"));
    return numerot.match(teksti).hasMatch();
}

bool OnNollia(const QString& teksti)
{
    static const QRegularExpression nollat(QStringLiteral("^0+$"));
    return nollat.match(teksti).hasMatch();
}

bool OnKokonaisluku(const QString& teksti)
{
    // Unlike OnNumerot this allows a minus sign, which may stand before the whole part of a rate
    // but not before its decimals.
    static const QRegularExpression luku(QStringLiteral("^-?[0-9]+$"));
    return luku.match(teksti).hasMatch();
}

// The company's rates as numbers, from its list of rate and account entries.
QList<double> YrityksenProsentit(const QString& alvMääritykset)
{
    QList<double> prosentit;
    for (const QString& merkintä : alvMääritykset.split(u'\t', Qt::SkipEmptyParts)) {
        // The first comma ends the rate, so an entry "25.5,2939" gives 25.5.
        const QString prosentti = merkintä.section(u',', 0, 0).trimmed();
        if (!prosentti.isEmpty())
            prosentit << LukuAlusta(QString(prosentti).replace(u',', u'.'));
    }
    return prosentit;
}

}  // namespace

AlvProsenttilista AlvProsentitLue(const QString& teksti, const QString& alvMääritykset)
{
    AlvProsenttilista lista;
    QStringList osat;
    for (const QString& osa : teksti.split(u','))
        if (!osa.trimmed().isEmpty())
            osat << osa.trimmed();
    const QList<double> yrityksen = YrityksenProsentit(alvMääritykset);
    // Rates are compared as numbers, not as text, so the spelling of a rate does not matter.
    const auto tunnettu = [&yrityksen](const QString& prosentti) { return yrityksen.contains(LukuAlusta(prosentti)); };
    for (qsizetype i = 0; i < osat.size(); ++i) {
        const QString& kokonaiset = osat[i];
        // Only digits after the comma that change the rate can be its decimals: "10,0" is 10 and 0.
        if (i + 1 < osat.size() && OnKokonaisluku(kokonaiset) && OnNumerot(osat[i + 1]) && !OnNollia(osat[i + 1])) {
            const QString& desimaalit = osat[i + 1];
            const QString desimaaleilla = kokonaiset + u'.' + desimaalit;
            const QString kaksiTapaa = QStringLiteral("Alv-prosentit ") + kokonaiset + u',' + desimaalit
                                       + QStringLiteral(" voivat olla yksi prosentti (") + desimaaleilla + QStringLiteral(") tai kaksi (")
                                       + kokonaiset + QStringLiteral(" ja ") + desimaalit + QStringLiteral("): ");
            const bool molemmat = tunnettu(kokonaiset) && tunnettu(desimaalit);
            // With company rates 25.5 and 14, the text "25,5,14" becomes 25.5 and 14. With 24 and
            // 14, the text "24,14" finds no 24.14 and stays two rates.
            if (tunnettu(desimaaleilla)) {
                if (molemmat) {
                    lista.virhe = kaksiTapaa + QStringLiteral("kirjoita prosentin desimaalit pisteen jälkeen");
                    // prosentit holds just the rates before the unclear one, so a caller has to
                    // look at virhe before using them.
                    return lista;
                }
                lista.prosentit << desimaaleilla;
                // Steps over the decimals, which would otherwise be read again as a rate.
                ++i;
                continue;
            }
            // The first doubtful pair is the one named; later ones do not replace the message.
            if (!molemmat && lista.arvattu.isEmpty())
                lista.arvattu = kaksiTapaa + QStringLiteral("kirjoita prosentin desimaalit pisteen jälkeen tai lisää prosentit yrityksen "
                                                            "alv-prosentteihin");
        }
        lista.prosentit << kokonaiset;
    }
    return lista;
}

AlvProsenttilista AlvProsentitLue(const QString& teksti)
{
    // Without an open company there are no rates of its own to tell a decimal comma by.
    const jet::Recordset* parametrit = TaulupaikanTietue(ParametritNro);
    const bool auki = parametrit && parametrit->hasCurrentRecord();
    // With an empty list no rate is known, so "24,14" is still read as 24 and 14 but is also named
    // in arvattu.
    return AlvProsentitLue(teksti, auki ? KenttäLue(ParametritNro, QStringLiteral("Alv_määritykset")).toString() : QString());
}

QString AlvEnsimmäinenProsentti(const QString& teksti)
{
    const AlvProsenttilista lista = AlvProsentitLue(teksti);
    // value(0) gives an empty string when the list has no rates.
    return lista.virhe.isEmpty() ? lista.prosentit.value(0) : QString();
}

// A rate written with a point is not a whole number to AlvProsentitLue, so it is never joined with
// its neighbour when read back.
QString AlvProsentitTekstiksi(const QStringList& prosentit) { return prosentit.join(u','); }

}  // namespace zelvo
