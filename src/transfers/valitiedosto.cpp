/*
 * Turns the text of two kinds of import file into table names, field lists and values, without
 * opening a file or a database itself. For a plain file the first line gives the table and the
 * header gives the separator, which must then be used for both the header's names and the data
 * lines. A description file is parsed once, and its definitions are then applied to the lines of
 * each record. Nothing is kept between calls. Faults come back as an empty optional or as text in
 * the result, so the caller has to check them before using the rest.
 */
#include "transfers/valitiedosto.h"

#include "core/luvut_perusmuoto.h"
#include "core/optiolista.h"
#include "core/tekstit_korvaus.h"
#include "platform/numeric/CheckedConversion.h"

#include <QRegularExpression>

#include <cmath>

namespace zelvo {

namespace {

// A count, line, start or length of a description: the leading number rounded, or -1, which no
// check lets through, when the number is beyond an int.
int kokonaisluku(const QString& teksti)
{
    return roundedTo<int>(LukuAlusta(teksti)).value_or(-1);
}

QString ilmanKommenttia(const QString& rivi)
{
    const qsizetype heittomerkki = rivi.indexOf(u'\'');
    return (heittomerkki < 0 ? rivi : rivi.left(heittomerkki)).trimmed();
}

}  // namespace

std::optional<QString> VälitiedostonTaulu(const QString& ensimmäinenRivi)
{
    const QString alku = QStringLiteral("TAULU=");
    if (!ensimmäinenRivi.startsWith(alku))
        return std::nullopt;
    QString nimi = ensimmäinenRivi.mid(alku.size());
    nimi = nimi.left(nimi.indexOf(u'\'') < 0 ? nimi.size() : nimi.indexOf(u'\''));
    // Trimmed after the quotes are gone, so blanks inside them go too: TAULU=" TILIT " 'x gives
    // TILIT.
    return MrkPoistaMerkit(nimi, QStringLiteral("\"")).trimmed();
}

QString VälitiedostonErotin(const QString& otsikko)
{
    if (otsikko.contains(u','))
        return QStringLiteral(",");
    if (otsikko.contains(u';'))
        return QStringLiteral(";");
    return QStringLiteral("\t");
}

QList<Otsikkokenttä> VälitiedostonOtsikko(const QString& otsikko, const QString& erotin)
{
    QList<Otsikkokenttä> nimet;
    for (const QString& osa : otsikko.split(erotin)) {
        Otsikkokenttä nimi{osa.trimmed()};
        // The plus is taken off before the prefix is tested, so "+FILE/Memo" sets both flags and
        // leaves "Memo".
        if (nimi.kenttä.startsWith(u'+')) {
            nimi.lisää = true;
            nimi.kenttä = nimi.kenttä.mid(1);
        }
        if (nimi.kenttä.startsWith(QStringLiteral("FILE/"), Qt::CaseInsensitive)) {
            nimi.tiedostosta = true;
            nimi.kenttä = nimi.kenttä.mid(5);
        }
        nimet << nimi;
    }
    return nimet;
}

QStringList VälitiedostonArvot(const QString& rivi, const QString& erotin, int nimiä)
{
    QStringList arvot;
    QString loput = rivi;
    // Runs by the number of names, not of values: surplus values on the line are left unread.
    while (arvot.size() < nimiä) {
        QString arvo;
        MrkSeuraavaAlkio(loput, arvo, erotin);
        arvot << arvo;
    }
    return arvot;
}

Kuvaustiedosto KuvaustiedostoJäsennä(const QString& teksti)
{
    Kuvaustiedosto kuvaus;
    auto virhe = [&kuvaus](const QString& selitys) {
        // Later faults don't replace the first one.
        if (kuvaus.virhe.isEmpty())
            kuvaus.virhe = selitys;
    };
    for (const QString& raaka : teksti.split(QStringLiteral("\r\n"))) {
        // The comment is cut before anything else, so a constant cannot hold an apostrophe.
        const QString rivi = ilmanKommenttia(raaka);
        const qsizetype kaksoispiste = rivi.indexOf(u':');
        const QString avainsana = (kaksoispiste < 0 ? rivi : rivi.left(kaksoispiste)).trimmed().toLower();
        const QString arvo = kaksoispiste < 0 ? QString() : rivi.mid(kaksoispiste + 1).trimmed();
        if (avainsana.isEmpty())
            continue;
        if (avainsana == QLatin1String("tiedosto")) {
            kuvaus.tiedosto = arvo;
        } else if (avainsana == QLatin1String("taulu")) {
            kuvaus.taulu = arvo;
        } else if (avainsana == QStringLiteral("tietueenrivimäärä")) {
            kuvaus.tietueenRivimäärä = kokonaisluku(arvo);
        } else if (avainsana == QStringLiteral("tyhjäkenttä")) {
            kuvaus.tyhjäkenttä = arvo;
        } else if (avainsana == QStringLiteral("kenttä") || avainsana == QStringLiteral("kenttärivillä")
                   || avainsana == QLatin1String("vakio")) {
            Kenttämääritys m;
            const QStringList osat = arvo.split(u',');
            m.kenttä = osat.value(0).trimmed();
            if (avainsana == QLatin1String("vakio")) {
                m.vakio = true;
                // A constant is all that follows the first comma, further commas included: "vakio:
                // Selite,a,b" stores "a,b". Without a comma it is empty.
                m.arvo = arvo.mid(arvo.indexOf(u',') < 0 ? arvo.size() : arvo.indexOf(u',') + 1);
            } else if (avainsana == QStringLiteral("kenttä")) {
                // The line stays at its default of 1 here.
                m.alku = kokonaisluku(osat.value(1));
                m.pituus = kokonaisluku(osat.value(2));
            } else {
                m.rivi = kokonaisluku(osat.value(1));
                m.alku = kokonaisluku(osat.value(2));
                m.pituus = kokonaisluku(osat.value(3));
            }
            if (kuvaus.kentät.size() >= KenttämäärityksiäEnintään)
                virhe(QStringLiteral("Kenttämäärityksiä on yli %1").arg(KenttämäärityksiäEnintään));
            else if (!m.vakio && (m.rivi < 1 || m.rivi > TietueenRivejäEnintään || m.alku < 1 || m.pituus < 0))
                virhe(QStringLiteral("Virheellinen kentän paikka: ") + rivi);
            // A refused definition is added as well, so the list is fit for use only while the
            // error text is empty.
            kuvaus.kentät << m;
        } else {
            kuvaus.virheellisetRivit << rivi;
        }
    }
    return kuvaus;
}

QString KuvatunKentänArvo(const Kenttämääritys& määritys, const QStringList& rivit)
{
    if (määritys.vakio)
        return määritys.arvo;
    // Checked again because mid() takes a negative length as the whole rest of the line.
    if (määritys.rivi < 1 || määritys.alku < 1 || määritys.pituus < 0)
        return {};
    // Lines and columns count from 1: start 3 and length 4 on "AB1234X" give "1234". A missing
    // line gives an empty text.
    return rivit.value(määritys.rivi - 1).mid(määritys.alku - 1, määritys.pituus).trimmed();
}

std::optional<double> VälitiedostonLuku(const QString& teksti, int desimaaleja)
{
    QString luku = teksti;
    luku.remove(u' ').remove(QChar::Nbsp).remove(u'\t');
    if (luku.isEmpty())
        return 0.0;
    static const QRegularExpression muoto(QStringLiteral("^([+-]?)([0-9]*)(?:[.,]([0-9]+))?$"));
    const QRegularExpressionMatch osat = muoto.match(luku);
    // A lone sign matches the pattern, as both digit groups may be absent, and is refused here.
    if (!osat.hasMatch() || (osat.capturedLength(2) == 0 && osat.capturedLength(3) == 0))
        return std::nullopt;
    QString desimaalit = osat.captured(3);
    while (desimaalit.endsWith(u'0'))
        desimaalit.chop(1);
    // With two decimals allowed, "12,3400" passes as its zeros are dropped first, but "12,345" is
    // refused rather than rounded.
    if (desimaaleja >= 0 && desimaalit.size() > desimaaleja)
        return std::nullopt;
    bool kelpaa = false;
    // The added zero keeps a digit after the point when there are no decimals: "5" is converted as
    // "5.0".
    const double arvo = (osat.captured(1) + osat.captured(2) + u'.' + osat.captured(3) + u'0').toDouble(&kelpaa);
    if (!kelpaa || !std::isfinite(arvo))
        return std::nullopt;
    return arvo;
}

}  // namespace zelvo
