/*
 * Computes monthly margin series from the entry tables and opens them as a chart. RaporttiSuorita
 * runs katevertailu, which builds the list of fiscal year months and calls sarjaLaske for each
 * table and statement position. Each call appends one value to every month, so the order of the
 * calls is the order of the series. The month list is then flattened into delimited texts for the
 * chart window, where names, values and column settings must follow that same order.
 */
#include "reports/katevertailu.h"

#include "session/edvuodentaulu.h"
#include "session/tilihaut.h"
#include "core/luvut.h"
#include "core/paivamaarat.h"
#include "core/parametriteksti.h"
#include "core/raha.h"
#include "core/viestit.h"
#include "database/taulut.h"
#include "database/taulut_kentat.h"
#include "database/tietokanta.h"
#include "forms/ikkunaavaajat.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"
#include "platform/ui/UiServices.h"
#include "reports/raporttikehys.h"

namespace zelvo {

namespace {

constexpr int32_t VirheNroTauluPuuttuu = 3078;  // the engine's "cannot find the input table"

// The index in arvot is the series number, so every series must add exactly one value to each
// month. The flag merkitty tells, within one series, which months already got theirs.
struct Kuukausi {
    QString tunnus;  // "2011.07"
    QStringList arvot;
    bool merkitty = false;
};

// One series of one entry table: minus the month sums of the accounts after the balance sheet up
// to the statement position (0: no upper bound), each put to its month, every other month 0.
// A current-year month outside the fiscal year stops the run; a previous-year one (moved a year
// on) is noted in the ignored months.
void sarjaLaske(Raporttiajo& ajo, QList<Kuukausi>& kuukaudet, const QString& taulu, bool edellinen,
                const QString& valuutta, int paikka, QString& ohitetut)
{
    // The bounds are bound to the question marks in order: the lower one excludes its own
    // position, and the optional upper one includes it.
    QVariantList arvot{LajitteluavaimenRaja(VoitonPaikat[2])};
    QString sql = QStringLiteral("select format(pvm,'yyyy/mm'),sum(vienti_") + valuutta + QStringLiteral(") From ") + taulu
                  + QStringLiteral(",Tilit where viennin_tyyppi=0 and ") + taulu
                  + QStringLiteral(".Tilinro=Tilit.Tilinro and tilinrolajittelu>?");
    if (paikka != 0) {
        sql += QStringLiteral(" and tilinrolajittelu<=?");
        arvot << LajitteluavaimenRaja(VoitonPaikat[size_t(paikka)]);
    }
    sql += QStringLiteral(" group by format(pvm,'yyyy/mm')");
    std::unique_ptr<jet::Recordset> rivit = ajo.apukysely(sql, arvot);
    for (; !rivit->eof(); rivit->moveNext()) {
        const QString kyselystä = KenttäArvo(Raporttiajo::sarake(*rivit, 0)).toString();
        QString tunnus = QString(kyselystä).replace(u'/', u'.');
        // The previous year's months are matched to this year's by moving the year on by one:
        // "2010/07" from the query is "2010.07" here and becomes "2011.07".
        if (edellinen)
            tunnus = QString::number(tunnus.left(4).toInt() + 1) + tunnus.mid(4);
        // Credits are stored as negative amounts, so the sign is turned to draw income upwards: a
        // month sum of -1200 is charted as 1200.
        const QString arvo = LukuTekstinä(-RahaArvo(Raporttiajo::sarake(*rivit, 1)));
        const auto kuukausi = std::find_if(kuukaudet.begin(), kuukaudet.end(),
                                           [&](const Kuukausi& k) { return k.tunnus.left(7) == tunnus; });
        if (kuukausi != kuukaudet.end()) {
            kuukausi->arvot << arvo;
            kuukausi->merkitty = true;
        } else if (!edellinen) {
            ajo.pysäytä(QStringLiteral("Tilivuoden vienneissä kuukausi '") + tunnus
                        + QStringLiteral("' oli tilikauden päivien ulkopuolella"));
        } else if (!ohitetut.contains(kyselystä + QStringLiteral("\r\n"))) {
            // The list is shared by all the series of the table, so a month is added only if an
            // earlier series has not noted it. It is kept as the query gave it, before the year
            // was moved.
            ohitetut += kyselystä + QStringLiteral("\r\n");
        }
    }
    // Months without entries get a zero, which keeps the later series at their right index, and
    // the flags are cleared for the next call.
    for (Kuukausi& kuukausi : kuukaudet) {
        if (!kuukausi.merkitty)
            kuukausi.arvot << QStringLiteral("0");
        kuukausi.merkitty = false;
    }
}

// The previous year's entry table named in the parameters, or empty when none is named.
QString edellisenVuodenTaulu()
{
    const QString pääte = KenttäArvo(KenttäLue(ParametritNro, QStringLiteral("Ed_Vuoden_Tietojen_taulu"))).toString().trimmed();
    if (pääte.isEmpty())
        return QString();
    const QString taulu = QStringLiteral("Vienti_") + pääte;
    // The suffix is checked before the database is asked for the table, and the name returned from
    // here goes into the SQL text as it is.
    if (!EdVuodenPääteKelpaa(pääte) || !Tietokanta->tableDef(taulu))
        Raporttiajo::virhe(VirheNroTauluPuuttuu, QStringLiteral("Edellisen vuoden vientitaulua '") + taulu
                                                     + QStringLiteral("' ei ole"));
    return taulu;
}

// Columns 4 to 6 are the previous year's three series, which follow the current year's three, so
// they are set only when that table is included.
QString kaavionAsetukset(const QString& kausi, const QString& valuutta, bool edellinen)
{
    QString asetukset;
    const auto aseta = [&asetukset](const QString& osio, const QString& avain, QString arvo) {
        ParametriKäsittele(osio, avain, arvo, asetukset, QStringLiteral("{Aseta}"));
    };
    const QString otsikko = QStringLiteral("Otsikko");
    aseta(otsikko, QStringLiteral("Pääotsikko"), QStringLiteral("Graafinen katevertailu (") + kausi + u')');
    aseta(otsikko, QStringLiteral("Xakseli"), QStringLiteral("Kuukausi"));
    aseta(otsikko, QStringLiteral("Yakseli"), valuutta);
    aseta(otsikko, QStringLiteral("LegendColumns"), QStringLiteral("-3"));
    if (edellinen)
        for (int sarake = 4; sarake <= 6; ++sarake)
            aseta(QStringLiteral("Sarake") + QString::number(sarake), QStringLiteral("Tyyppi"), QStringLiteral("1"));
    return asetukset;
}

void katevertailu(Raporttiajo& ajo)
{
    if (ajo.apukysely(QStringLiteral("Select top 1 Tilinro from Vienti"))->eof())
        ajo.pysäytä(QStringLiteral("Yhtään vientiä ei ole tallennettu => ei voi tulostaa"));
    const QVariant alku = KenttäLue(ParametritNro, QStringLiteral("Tilikauden_alkupvm"));
    const QVariant loppu = KenttäLue(ParametritNro, QStringLiteral("Tilikauden_loppupvm"));
    const QString kausi = QStringLiteral("Tilikausi: ") + PvmNäytölle(alku) + QStringLiteral(" - ") + PvmNäytölle(loppu);
    // The difference leaves out the first month: from January to December it is 11, and the added
    // one gives 12.
    const int kuukausia = int(LukuTekstistä(PvmErotus(QStringLiteral("m"), alku, loppu))) + 1;
    const QDate alkupvm = PvmTekstistä(alku);
    if (kuukausia < 1 || !alkupvm.isValid())
        ajo.pysäytä(QStringLiteral("Parametreissa ei ole määritelty tilikauden alku/loppupäiviä"));
    QList<Kuukausi> kuukaudet;
    // Each month is counted from the start date itself, so a start on the 31st that is shortened
    // in February does not shift the later months. The format must match the keys sarjaLaske
    // builds.
    for (int i = 0; i < kuukausia; ++i)
        kuukaudet.append({alkupvm.addMonths(i).toString(QStringLiteral("yyyy.MM")), {}});

    // The value serves both as the end of the amount field's name, vienti_Mk or vienti_Euro, and
    // as the title of the Y axis.
    const QString valuutta = Raporttiajo::valuutanPääte() == QLatin1String("mk") ? QStringLiteral("Mk") : QStringLiteral("Euro");
    const QString edellinen = edellisenVuodenTaulu();
    // The current table has to stay first: the loop below treats every other table as the previous
    // year's.
    QStringList taulut{QStringLiteral("Vienti")};
    if (!edellinen.isEmpty())
        taulut << edellinen;

    QString ohitetut;
    double eteneminen = 0;
    for (const QString& taulu : taulut) {
        // The positions follow the order of the series names below: turnover, operating profit,
        // and the result, for which 0 leaves out the upper bound.
        for (const int paikka : {3, 4, 0}) {
            sarjaLaske(ajo, kuukaudet, taulu, taulu != taulut.first(), valuutta, paikka, ohitetut);
            ajo.eteneminen(eteneminen += 10);
        }
    }

    QString x, y;
    for (const Kuukausi& kuukausi : kuukaudet)
        x += kuukausi.tunnus + u'|';
    QString nimet = QStringLiteral("Tilikauden liikevaihto|Tilikauden liikevoitto/tappio|Tilikauden tulos");
    if (!edellinen.isEmpty())
        nimet += QStringLiteral("|Ed.vuosi liikevaihto|Ed.vuosi liikevoitto|Ed.vuosi tulos");
    // Every value ends in a bar and every series in a tab, so two months with 100 and 0 give
    // "100|0|" and a tab. The outer loop runs over series although the values are stored by month.
    for (qsizetype sarja = 0; sarja < 3 * taulut.size(); ++sarja) {
        for (const Kuukausi& kuukausi : kuukaudet)
            y += kuukausi.arvot.value(sarja) + u'|';
        y += u'\t';
        ajo.eteneminen(eteneminen += 5);
    }
    ajo.eteneminen(90);
    IkkunaAvaa(QStringLiteral("FlipperGraf.Aloitus"),
               {QStringLiteral("0"), x, nimet, y, kaavionAsetukset(kausi, valuutta, !edellinen.isEmpty())});
    ajo.eteneminen(100);
    // The skipped months are reported after the chart has been opened, since they only leave gaps
    // in the previous year's series and do not stop the run.
    if (!ohitetut.isEmpty())
        ViestiHuutomerkki(QStringLiteral("Edellisen vuoden vienneissä virheellisiä päivämääriä, joita ei huomioida "
                                         "tulostuksessa. Tämä saattaa johtua siitä, että edellinen tilikausi oli yli 12 kk. "
                                         "Huomiotta jätetään seuraavat kuukaudet:\r\n")
                          + ohitetut);
    ui::uiServices().processEvents();
}

}  // namespace

void GraafinenKatevertailuTulosta()
{
    const Raportinkuvaus kuvaus{QStringLiteral("Lasken graafiset tulostuksen summat"),
                                QStringLiteral("graafisessa katevertailussa"),
                                QStringLiteral("Graafisen katevertailun tulostuksessa")};
    // The calculation is handed over as a function, and RaporttiSuorita gives it the run object
    // through which it queries, reports progress and stops.
    RaporttiSuorita(QString(), kuvaus, katevertailu, 0);
}

}  // namespace zelvo
