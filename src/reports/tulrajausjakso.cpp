#include "reports/tulrajausjakso.h"

#include <QStringList>

namespace zelvo {

namespace {

bool onOperaattorimerkki(QChar c) { return c == u'=' || c == u'>' || c == u'<'; }

// One ","-separated item of a period: its own selection and its first and last day as typed
// (empty for an end left open).
struct Kohta {
    QString valinta;
    QString alku, loppu;
    bool alkuMukaan = true;  // the first day itself belongs to the period (not so after ">")
};

// A range ("a..b", "a...b", "a<b", and "a-b" when the whole text holds neither "<" nor "..") keeps
// its ends and ignores an operator, as the date selection reads it; a single value is one day,
// month or year, or an operator's open range.
Kohta kohtaLue(const QString& alkio, bool viivaVäli)
{
    Kohta kohta{alkio.trimmed(), {}, {}};
    QString loput = kohta.valinta;
    QString operaattori;
    if (!loput.isEmpty() && onOperaattorimerkki(loput[0])) {
        const qsizetype pituus = loput.size() > 1 && onOperaattorimerkki(loput[1]) ? 2 : 1;
        operaattori = loput.left(pituus);
        loput = loput.mid(pituus).trimmed();
    }
    for (const QString& väli : {QStringLiteral("..."), QStringLiteral(".."), QStringLiteral("<")}) {
        const qsizetype kohdalla = loput.indexOf(väli);
        if (kohdalla >= 0) {
            kohta.alku = loput.left(kohdalla).trimmed();
            kohta.loppu = loput.mid(kohdalla + väli.size()).trimmed();
            return kohta;
        }
    }
    if (const qsizetype viiva = viivaVäli ? loput.indexOf(u'-', 1) : -1; viiva > 0) {
        kohta.alku = loput.left(viiva).trimmed();
        kohta.loppu = loput.mid(viiva + 1).trimmed();
        return kohta;
    }
    if (operaattori.isEmpty() || operaattori == u"=") {
        kohta.alku = kohta.loppu = loput;
    } else if (operaattori == u"<" || operaattori == u"<=") {
        kohta.valinta = QStringLiteral("<=") + loput;
        kohta.loppu = loput;
    } else if (operaattori == u">" || operaattori == u">=") {
        kohta.alku = loput;
        kohta.alkuMukaan = operaattori == u">=";
    }
    // "<>" leaves both ends open: the whole year.
    return kohta;
}

}  // namespace

Jaksonrajaus JaksonRajaus(const QString& jakso)
{
    const bool viivaVäli = !jakso.contains(u'<') && !jakso.contains(QStringLiteral(".."));
    Jaksonrajaus rajaus;
    QStringList valinnat, loput;
    bool ensimmäinen = true;
    bool avoinLoppu = false;
    for (const QString& alkio : jakso.split(u',')) {
        if (alkio.trimmed().isEmpty())
            continue;
        const Kohta kohta = kohtaLue(alkio, viivaVäli);
        valinnat << kohta.valinta;
        if (ensimmäinen && !kohta.alku.isEmpty())
            rajaus.ennen = (kohta.alkuMukaan ? QStringLiteral("<") : QStringLiteral("<=")) + kohta.alku;
        ensimmäinen = false;
        avoinLoppu = avoinLoppu || kohta.loppu.isEmpty();
        loput << QStringLiteral("<=") + kohta.loppu;
    }
    rajaus.jakso = valinnat.join(u',');
    if (!avoinLoppu)
        rajaus.loppuun = loput.join(u',');
    return rajaus;
}

}  // namespace zelvo
