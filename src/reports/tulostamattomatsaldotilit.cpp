/*
 * Lists the posting accounts with a non-zero year balance that the caller has not printed, in one
 * pass over a query of Tilit. The query narrows by type, balance and sort key, and the loop skips
 * the printed numbers. Rows are collected as cells between bars, and the text lines are derived
 * from them once they are complete. Failures are caught before the first row, so tilit and rivit
 * are then untouched, though an empty kentät has already been filled in.
 */
#include "reports/tulostamattomatsaldotilit.h"

#include "session/tilihaut.h"
#include "core/luvut.h"
#include "core/raha.h"
#include "core/tekstit_korvaus.h"
#include "core/virhe.h"
#include "database/taulut_kentat.h"
#include "database/tietokanta.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"

#include <QSet>

namespace zelvo {

namespace {

constexpr int32_t VirheNroKenttäPuuttuu = 3265;  // the engine's "not in this collection"

// For 1 and 2 the fragment holds one "?", otherwise none; the caller must bind a value in exactly
// the same cases.
QString kyselynRajaus(int16_t osa)
{
    if (osa == 1)
        return QStringLiteral(" and Tilinrolajittelu<=?");
    if (osa == 2)
        return QStringLiteral(" and Tilinrolajittelu>?");
    return QString();
}

}  // namespace

int16_t TulostamattomatSaldotilitHae(int16_t osa, QString tulostetut, QString& kentät, QString& tilit, QString& rivit,
                                     QString& tekstirivit, Currency* yhteensä)
{
    const bool summarivi = kentät.isEmpty();
    if (summarivi)
        kentät = QStringLiteral("Tilinro,Tilin_nimi,Vuosisaldo_euro");
    tulostetut = MrkPoistaLopusta(MrkPoistaAlusta(tulostetut, QStringLiteral(",")), QStringLiteral(","));
    const QStringList tulostetutLista = tulostetut.split(u',');
    const QSet<QString> ohitettavat(tulostetutLista.begin(), tulostetutLista.end());

    QVariantList arvot;
    if (osa == 1 || osa == 2)
        arvot << LajitteluavaimenRaja(VoitonPaikat[2]);
    const QString sql = QStringLiteral("Select * from Tilit where Tyyppi=-1 and Nz(Laskennallinen_tili,0)=0 and "
                                       "Vuosisaldo_euro<>0")
                        + kyselynRajaus(osa) + QStringLiteral(" order by Tilinrolajittelu");
    std::unique_ptr<jet::Recordset> löydetyt =
        Tietokanta ? (arvot.isEmpty() ? Tietokanta->openRecordset(sql, jet::RecordsetType::Dynaset)
                                      : Tietokanta->openRecordset(sql, arvot))
                   : nullptr;
    // Only an open database has an engine error to pick up, so the closed one gets a text of its
    // own.
    if (!löydetyt) {
        if (Tietokanta)
            MoottorinVirheAseta();
        else
            VirheArgumentti(QStringLiteral("Tietokanta ei ole auki"));
        return 0;
    }

    // The fields of a row by their position in the query, and whether each is an amount.
    struct Sarake {
        int nro;
        bool raha;
        bool summaan;
    };
    QList<Sarake> sarakkeet;
    for (const QString& nimi : kentät.split(u',')) {
        // Names are resolved to positions before any row is read, so an unknown field fails
        // without leaving half-written output.
        const int nro = löydetyt->fieldIndex(nimi.trimmed());
        if (nro < 0) {
            VirheAseta(VirheNroKenttäPuuttuu, QStringLiteral("Tilit-taulussa ei ole kenttää ") + nimi);
            return 0;
        }
        sarakkeet.append({nro, löydetyt->field(nro).def.type == jet::DataType::Currency,
                          nimi.trimmed().compare(QStringLiteral("vuosisaldo_euro"), Qt::CaseInsensitive) == 0});
    }
    const int tilinroSarake = löydetyt->fieldIndex(QStringLiteral("Tilinro"));

    Currency summa;
    int määrä = 0;
    for (; !löydetyt->eof(); löydetyt->moveNext()) {
        const QString tilinro = KenttäArvo(löydetyt->value(tilinroSarake).value_or(QVariant())).toString();
        if (ohitettavat.contains(tilinro))
            continue;
        tilit += u',' + tilinro;
        ++määrä;
        for (const Sarake& sarake : sarakkeet) {
            const QVariant arvo = löydetyt->value(sarake.nro).value_or(QVariant());
            QString teksti;
            if (sarake.raha) {
                const Currency raha = RahaArvo(arvo);
                teksti = RahaTekstiksi(raha.toDouble());
                // The sum grows only from a Vuosisaldo_euro column; with a field list that lacks
                // it the total stays 0.
                if (sarake.summaan)
                    summa += raha;
            } else {
                teksti = KenttäArvo(arvo).toString();
            }
            rivit += u'|' + teksti;
        }
        rivit += u';';
    }
    if (summarivi && määrä > 0)
        rivit += QStringLiteral("||Yhteensä ") + QString::number(määrä) + QStringLiteral(" tiliä:|")
                 + RahaTekstiksi(summa.toDouble()) + u';';
    tilit = tilit.mid(1);
    // The row borders must become line ends while the bars still stand: "|1900|A;|1910|B;" turns
    // into "1900|A", CR LF, "1910|B;", then the closing ";" goes and the bars become commas,
    // giving "1900,A" and "1910,B".
    tekstirivit = KorvaaKaikki(rivit, QStringLiteral(";|"), QStringLiteral("\r\n")).mid(1);
    tekstirivit = MrkPoistaLopusta(tekstirivit, QStringLiteral(";")).replace(u'|', u',');
    if (yhteensä)
        *yhteensä = summa;
    return tilit.isEmpty() ? 0 : -1;
}

}  // namespace zelvo
