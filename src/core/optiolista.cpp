/*
 * Reads and rewrites small text notations by position, without building a parsed structure. For
 * option lists, Optiohaku searches a masked upper-case copy and the value is cut from the
 * untouched list at the same positions, then passed through Laske. OptioArvo serves both reading
 * and setting, a leading backslash in the key choosing the latter. The bracket, item and XML
 * readers work on their own and do not evaluate what they find.
 */
#include "core/optiolista.h"

#include "core/tekstit_perus.h"
#include "core/virhe.h"

namespace zelvo {

namespace {

// The list with a leading ";", and its upper-cased search copy in which every quoted part is
// overwritten, so that nothing inside quotes can be taken for a separator or a key.
struct Optiohaku {
    // Declared before hakukopio because members are initialised in declaration order and the copy
    // is made from it. Both must keep the same length, since positions found in one are used in
    // the other.
    QString lista;
    QString hakukopio;

    explicit Optiohaku(const QString& alkuperäinen)
        : lista(u';' + alkuperäinen), hakukopio(MrkIsoksi(lista))
    {
        qsizetype alku;
        // Each round overwrites at least the opening quote, so the loop ends. A quote without its
        // pair masks everything to the end of the list.
        while ((alku = hakukopio.indexOf(u'"')) >= 0) {
            qsizetype loppu = hakukopio.indexOf(u'"', alku + 1);
            if (loppu < 0)
                loppu = hakukopio.size() - 1;
            for (qsizetype i = alku; i <= loppu; ++i)
                hakukopio[i] = u'x';
        }
    }

    // 0-based start of ";KEY=" and the range of its value; false when the option is absent.
    bool etsi(const QString& nimi, qsizetype& merkintä, qsizetype& arvonAlku, qsizetype& arvonLoppu) const
    {
        // The ";" and "=" around the name make it match as a whole key, so "NA" is not found in
        // "NAME=1". The added leading ";" lets the first option match in the same way.
        merkintä = hakukopio.indexOf(u';' + MrkIsoksi(nimi) + u'=');
        if (merkintä < 0)
            return false;
        // The 2 counts the ";" and the "=". In ";A=1;B=2" the key B is found at 4, its value
        // starts at 4 + 1 + 2 = 7 and ends at the list's size, 8.
        arvonAlku = merkintä + nimi.size() + 2;
        arvonLoppu = hakukopio.indexOf(u';', arvonAlku);
        if (arvonLoppu < 0)
            arvonLoppu = lista.size();
        return true;
    }
};

QString Laske(const QString& kaava) { return OptioKaavaLaske ? OptioKaavaLaske(kaava, QString()) : kaava; }

QString OptioAseta(const QString& avain, const QString& lista)
{
    // Searched from 1 to pass over the leading backslash: "\5\B" has its second one at 2, which
    // gives the value "5" and the name "B".
    const qsizetype toinen = avain.indexOf(u'\\', 1);
    if (toinen < 0) {
        VirheArgumentti(QStringLiteral("OptioArvo: ") + avain);
        return lista;
    }
    const QString uusiArvo = avain.mid(1, toinen - 1);
    const QString nimi = avain.mid(toinen + 1);

    const Optiohaku haku(lista);
    QString w = haku.lista;
    qsizetype merkintä, alku, loppu;
    if (haku.etsi(nimi, merkintä, alku, loppu)) {
        Laske(w.mid(alku, loppu - alku));  // the old value is still evaluated, as every read is
        // Keeps the separator before the option and drops the one after it: ";A=1;B=2;C=3" without
        // B becomes ";A=1;C=3". When the last option goes, a ";" is left over at the end and is
        // chopped off.
        w = w.left(merkintä + 1) + w.mid(loppu + 1);
        if (w.endsWith(u';'))
            w.chop(1);
    }
    QString tulos = w.mid(1);
    // An empty new value stops at the removal. Otherwise the option goes to the end, and the
    // separator in front is taken off when nothing else was in the list.
    if (!uusiArvo.isEmpty()) {
        tulos += u';' + MrkIsoksi(nimi) + u'=' + uusiArvo;
        if (tulos.startsWith(u';'))
            tulos.remove(0, 1);
    }
    return tulos;
}

}  // namespace

QString OptioArvo(const QString& avain, const QString& lista)
{
    if (avain.startsWith(u'\\'))
        return OptioAseta(avain, lista);
    if (lista.isEmpty() || avain.isEmpty())
        return QString();
    const Optiohaku haku(lista);
    qsizetype merkintä, alku, loppu;
    if (!haku.etsi(avain, merkintä, alku, loppu))
        return QString();
    return Laske(haku.lista.mid(alku, loppu - alku));
}

QString OptioArvoOletus(const QString& avain, const QString& lista, const QString& oletus)
{
    const QString arvo = OptioArvo(avain, lista);
    // An option that is present but evaluates to an empty text gets the default too.
    return arvo.isEmpty() ? oletus : arvo;
}

QString HakasulkuArvo(const QString& avain, const QString& lista)
{
    const int p = MrkEtsi(MrkIsoksi(lista), u'[' + MrkIsoksi(avain), 1, Qt::CaseSensitive);
    if (p == 0)
        return QString();
    const int loppu = MrkEtsi(lista, QStringLiteral("]"), p + 1, Qt::CaseSensitive);
    if (loppu == 0) {
        VirheArgumentti(QStringLiteral("HakasulkuArvo: ") + avain);
        return QString();
    }
    // Positions from MrkEtsi count from 1 and mid counts from 0, so p already points past the "[".
    // For key "B" in "[A=1][B=2]", p is 6 and loppu 10, which gives "B=2" and then "2".
    const QString sisältö = lista.mid(p, loppu - p - 1);
    const qsizetype yhtäsuuri = sisältö.indexOf(u'=');
    return yhtäsuuri < 0 ? QString() : sisältö.mid(yhtäsuuri + 1);
}

void MrkSeuraavaAlkio(QString& rivi, QString& alkio, const QString& erotin)
{
    const QString loput = MrkVälilyönnitPois(rivi);
    // The separator is one character; -1 when the text holds none.
    auto erottimenKohta = [&erotin](const QString& teksti) {
        return erotin.isEmpty() ? qsizetype(-1) : teksti.indexOf(erotin[0]);
    };
    // Inside quotes the separator is ordinary text: "a;b";c gives the item a;b and leaves c. Text
    // between the closing quote and the next separator is dropped, and an unclosed quote takes the
    // whole rest as the item.
    if (loput.startsWith(u'"')) {
        const qsizetype lainausLoppuu = loput.indexOf(u'"', 1);
        alkio = lainausLoppuu < 0 ? loput.mid(1) : loput.mid(1, lainausLoppuu - 1);
        const QString perässä = lainausLoppuu < 0 ? QString() : loput.mid(lainausLoppuu + 1);
        const qsizetype kohta = erottimenKohta(perässä);
        rivi = kohta < 0 ? QString() : perässä.mid(kohta + 1);
        return;
    }
    const qsizetype kohta = erottimenKohta(loput);
    alkio = kohta < 0 ? loput : loput.left(kohta);
    rivi = kohta < 0 ? QString() : loput.mid(kohta + 1);
}

QString XmlElementinArvo(const QString& tagi, const QString& xml)
{
    // Compared without regard to case, character by character so positions match the text's.
    const QString teksti = MrkIsoksi(xml);
    const QString nimi = MrkIsoksi(tagi);
    // The bare tag is tried first, so a longer tag name with the same beginning is not taken while
    // an exact one exists; the second search admits a tag with attributes.
    qsizetype a = teksti.indexOf(u'<' + nimi + u'>');
    if (a < 0)
        a = teksti.indexOf(u'<' + nimi);
    if (a < 0)
        return QString();
    const QString sulkeva = QStringLiteral("</") + nimi + u'>';
    const qsizetype c = teksti.indexOf(sulkeva);
    if (c < 0 || c < a)
        return QString();
    const qsizetype kappaleenLoppu = c + sulkeva.size();
    const QString kappale = teksti.mid(a, kappaleenLoppu - a);
    const qsizetype g = kappale.indexOf(u'>');
    const qsizetype cKappaleessa = kappale.indexOf(sulkeva);
    if (g < 0 || g >= cKappaleessa)
        return QString();
    // Positions come from the upper-case copy but the text is cut from xml, so the content keeps
    // its own case. In <a x="1">Hi</a> the ">" is at 8 and the closing tag at 11, which gives two
    // characters from 9.
    return xml.mid(a + g + 1, cKappaleessa - g - 1);
}

}  // namespace zelvo
