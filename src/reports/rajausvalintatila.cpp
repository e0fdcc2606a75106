/*
 * Turns the boxes and choices of an entry selection into two parallel results, a readable text and
 * an SQL condition, and builds the queries for the count and the proposals. rakenna() must run
 * before laskentakysely(), which reads the condition it left in ehto. Both choose the table by the
 * same test, so a previous year without a table name falls back to Vienti.
 */
#include "reports/rajausvalintatila.h"

#include "core/tekstit_haku.h"
#include "database/rajausehto.h"

namespace zelvo {

QString Rajausvalinta::taulu() const
{
    return edellinenVuosi && !edellisenVuodenTaulu.isEmpty() ? u'[' + edellisenVuodenTaulu + u']' : QStringLiteral("Vienti");
}

bool Rajausvalinta::rakenna()
{
    teksti.clear();
    ehto.clear();
    bool kelpaa = true;
    const bool edellinen = edellinenVuosi && !edellisenVuodenTaulu.isEmpty();
    // Field names carry the table's plain name: the condition builder looks their types up by it.
    const QString kenttätaulu = edellinen ? edellisenVuodenTaulu : QStringLiteral("Vienti");
    // Once a value is refused, later fields are no longer handed to the condition builder.
    const auto lisää = [&](const QString& kenttä, const QString& valinta) {
        QString lauseke = kenttätaulu + u'.' + kenttä;
        kelpaa = kelpaa && RajausehtoSqlksi(ehto, lauseke, valinta, QString());
    };
    for (const Rajausvalintarivi& rivi : Rajausvalintarivit) {
        // The previous year's boxes are 30 higher: row 16 then reads 46 and 47, the last two of
        // the 48.
        const int j = rivi.r + (edellinen ? EdellisenVuodenLaatikot : 0);
        const QString& mistä = laatikot[size_t(j)];
        const QString& mihin = laatikot[size_t(j) + 1];
        // Boxes that still hold their proposals add nothing; the dates, row 0, are written even
        // then.
        if (rivi.r != 0 && mistä == ehdotukset[size_t(j)] && mihin == ehdotukset[size_t(j) + 1])
            continue;
        const QString a = mistä.trimmed();
        const QString b = mihin.trimmed();
        if (a.isEmpty() && b.isEmpty())
            continue;
        // Boxes 5 and 9 give "5<9", 5 and 5 give "5", 5 alone gives "5<" and 9 alone "<9".
        const QString valinta = a == b ? a : b.isEmpty() ? a + u'<' : a.isEmpty() ? u'<' + b : a + u'<' + b;
        const QString kenttä = QString::fromUtf16(rivi.kenttä);
        teksti += u';' + kenttä + u' ' + valinta;
        // An empty "from" box reaches up to the "to" value and takes it in, as "from<to" does and
        // as the report selection run reads the text: the count is of those entries.
        lisää(kenttä, a.isEmpty() && !b.isEmpty() ? QStringLiteral("<=") + b : valinta);
    }
    if (!(debet && kredit)) {
        lisää(QStringLiteral("Vienti_euro"), debet ? QStringLiteral(">0") : QStringLiteral("<0"));
        teksti += debet ? QStringLiteral(";Debet-summat") : QStringLiteral(";Kredit-summat");
    }
    QString selitys = vientiselitys.trimmed();
    if (!selitys.isEmpty()) {
        // A text without pattern characters is to match anywhere in the field: rent becomes
        // *rent*, while rent* is kept as typed.
        if (MrkJokinMerkeistä(selitys, QStringLiteral("*?[]")) == 0)
            selitys = u'*' + selitys + u'*';
        teksti += QStringLiteral(";Vientiselitys ") + selitys;
        lisää(QStringLiteral("Vientiselitys"), selitys);
    }
    // Each part was added with a leading semicolon; the first one is dropped.
    teksti = teksti.mid(1);
    if (edellinen)
        teksti += QStringLiteral(" (") + edellisenVuodenTaulu.toLower() + u')';
    // A partly built condition would select the wrong entries, so none is left; teksti stays.
    if (!kelpaa)
        ehto.clear();
    return kelpaa;
}

QString Rajausvalinta::laskentakysely() const
{
    // The condition begins with " and ", five characters that cannot follow "where": " and
    // (Pvm>1)" becomes "(Pvm>1)".
    return QStringLiteral("Select count(*) as Lkm from ") + taulu()
           + (ehto.isEmpty() ? QString() : QStringLiteral(" where ") + ehto.mid(5));
}

QString RajausvalinnanEhdotuskysely(const QString& taulu, const QString& ehto)
{
    return QStringLiteral("Select min(pvm) as MinPvm,max(pvm) as MaxPvm "
                          " ,min(Tositelaji) as MinTositelaji,max(Tositelaji) as MaxTositelaji"
                          " ,min(Tositenumero) as MinTosnro,max(Tositenumero) as MaxTosnro"
                          " ,min(Kustannuspaikka) as MinKustannuspaikka,max(Kustannuspaikka) as MaxKustannuspaikka"
                          " ,min(Laskentakohde) as MinLaskentakohde,max(Laskentakohde) as MaxLaskentakohde"
                          " ,min(Määrä) as MinMäärä,max(Määrä) as MaxMäärä"
                          " ,min(Projekti) as MinProjekti,max(Projekti) as MaxProjekti"
                          " ,min(Työkohde) as MinTyökohde,max(Työkohde) as MaxTyökohde"
                          " ,min(Työlaji) as MinTyölaji,max(Työlaji) as MaxTyölaji"
                          " from ")
           + taulu + QStringLiteral(" where ") + ehto;
}

}  // namespace zelvo
