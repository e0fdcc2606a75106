// The query of a query form: the SELECT built from the field definitions and the typed criteria,
// run through the data control into the grid, the grid formatted, the current record kept.

#include "forms/kyselyform.h"

#include "core/luvut_perusmuoto.h"
#include "core/odota.h"
#include "core/tekstit_jako.h"
#include "core/viestit.h"
#include "database/rajausehto.h"
#include "forms/kyselyform_data.h"
#include "forms/kyselyform_maaritys.h"
#include "forms/ruudukot_flex.h"
#include "forms/selausnappaimet_pyynto.h"
#include "platform/grid/FlexGrid.h"
#include "platform/jet/Recordset.h"
#include "platform/ui/Control.h"
#include "platform/ui/Form.h"
#include "platform/ui/UiServices.h"

#include <optional>

namespace zelvo {

namespace {

namespace km = kyselymaaritys;

const QString Yksilöinti = QStringLiteral("Yksilöinti");
const QString VirheellinenValinta = QStringLiteral("Virheellinen valinta");

void tapahtumat()
{
    ui::uiServices().processEvents();
}

QString rivinMääritys(const QStringList& määritykset, const QList<int16_t>& järjestys, int i)
{
    return määritykset.value(järjestys[i - 1]);
}

// The first run: every field gets its expression, caption and, on request, a criteria row.
bool määrityksetTäydennä(Datakontrolli& data, QStringList& määritykset, const QList<int16_t>& järjestys,
                         const QString& from, const QString& parametrit)
{
    const QString autoRajauskentät =
        ToimintopyyntöArvo(parametrit, QStringLiteral("SQLmääritykset"), QStringLiteral("AutoRajauskentät"));
    const bool autoRajaus = LukuAlusta(autoRajauskentät) != 0;
    QStringList alkiot;
    for (int i = 1; i <= järjestys.size(); ++i)
        alkiot.append(km::valintaAlkio(rivinMääritys(määritykset, järjestys, i)));
    data.RecordSource = QStringLiteral("Select ") + alkiot.join(QLatin1Char(',')) + QLatin1Char(' ') + from;
    if (!data.Refresh())
        return false;
    const jet::Recordset& tietue = *data.Recordset();

    for (int i = 1; i <= järjestys.size() && i <= tietue.fieldCount(); ++i) {
        QString& m = määritykset[järjestys[i - 1]];
        const jet::RecordsetField& kenttä = tietue.field(i - 1);
        if (km::arvo(m, QStringLiteral("Tietokantakenttä")).isEmpty()) {
            QString lauseke = km::alkuosa(m);
            bool laskettu = km::onPäällä(m, QStringLiteral("Laskennallinenkenttä"));
            if (!laskettu && (m.contains(u'+') || m.contains(u'-') || m.contains(u'/') || m.contains(u'*'))) {
                laskettu = true;
                m += QStringLiteral(";Laskennallinenkenttä=-1");
            }
            if (!laskettu) {
                if (kenttä.sourceTable.isEmpty())
                    m += QStringLiteral(";LaskennallinenKenttä=-1;KentänTyyppi=") + QString::number(int(kenttä.def.type));
                else
                    lauseke = kenttä.sourceTable + QLatin1Char('.') + kenttä.sourceField;
            }
            m += QStringLiteral(";Tietokantakenttä=\"") + lauseke + QLatin1Char('"');
        }
        if (km::arvo(m, QStringLiteral("Otsikko")).isEmpty())
            m += QStringLiteral(";Otsikko=\"") + KenttänimiSelväkieliseksi(kenttä.def.name) + QLatin1Char('"');
        if (autoRajaus && km::arvo(m, QStringLiteral("Rajauskenttä")).isEmpty() &&
            !m.toLower().contains(QStringLiteral("yksilöinti")))
            m += QStringLiteral(";Rajauskenttä=-1");
    }
    return true;
}

bool rivitMukana(ui::Form& ikkuna, const QString& määritys, int i, int16_t tila)
{
    if (tila == KyselyKaikki || !km::onRajauskenttä(määritys))
        return true;
    const ui::Control* valinta = ikkuna.control(QStringLiteral("ValitaanMukaanCheck"), i);
    return valinta && valinta->Value() == 1;
}

// The SELECT list and the default ORDER BY list of the rows taking part.
void listatRakenna(ui::Form& ikkuna, const QStringList& määritykset, const QList<int16_t>& järjestys, int16_t tila,
                   QStringList& valinnat, QStringList& järjestykset)
{
    for (int i = 1; i <= järjestys.size(); ++i) {
        const QString m = rivinMääritys(määritykset, järjestys, i);
        if (!rivitMukana(ikkuna, m, i, tila))
            continue;
        const QString alkio = km::valintaAlkio(m);
        valinnat.append(alkio);
        if (km::onPäällä(m, QStringLiteral("EiJärjestyskenttä")))
            continue;
        const QString nimi = km::arvo(m, QStringLiteral("orderkenttänimi"));
        if (!nimi.isEmpty()) {
            järjestykset.append(nimi);
        } else {
            QString lähde = alkio;
            järjestykset.append(PalautaAlkuosaPalautus(lähde, QStringLiteral(" as ")));
        }
    }
}

// The record on the grid's current row, by its Yksilöinti column.
std::optional<qint64> nykyinenTietue(const Datakontrolli& data, const grid::FlexGrid& taulukko)
{
    jet::Recordset* tietue = data.Recordset();
    const int sarake = FlexSarakeNimellä(taulukko, Yksilöinti);
    const int rivi = taulukko.currentRow();
    const bool tietueita = tietue && (tietue->recordCount() > 0 || !(tietue->bof() && tietue->eof()));
    if (!tietueita || sarake <= 0 || rivi < 1)
        return std::nullopt;
    bool ok = false;
    const qint64 arvo = taulukko.cellValue(rivi, sarake).toLongLong(&ok);
    return ok ? std::optional<qint64>(arvo) : std::nullopt;
}

void tietueelleSiirry(grid::FlexGrid& taulukko, qint64 yksilöinti)
{
    const int sarake = FlexSarakeNimellä(taulukko, Yksilöinti);
    if (sarake <= 0)
        return;
    for (int r = 1; r < taulukko.Rows(); ++r) {
        bool ok = false;
        if (!taulukko.isSubtotalRow(r) && taulukko.cellValue(r, sarake).toLongLong(&ok) == yksilöinti && ok) {
            taulukko.setCurrentCell(r, sarake);
            return;
        }
    }
}

// The typed criteria of the criteria rows; false when one could not be read (it was reported).
bool ehtoRakenna(ui::Form& ikkuna, const QStringList& määritykset, const QList<int16_t>& järjestys, QString& ehto)
{
    for (int i = 1; i <= järjestys.size(); ++i) {
        const QString m = rivinMääritys(määritykset, järjestys, i);
        const ui::Control* teksti = ikkuna.control(QStringLiteral("TietoKenttä"), i);
        if (!km::onRajauskenttä(m) || !teksti || !teksti->Enabled() || teksti->Text().isEmpty())
            continue;
        QString kenttä = km::arvo(m, QStringLiteral("Tietokantakenttä"));
        if (!OmanKentänRajausehtoSqlksi(ehto, kenttä, teksti->Text(), m))
            return false;
    }
    return true;
}

// Joins the condition to the SQL: as its WHERE when it has none, before a GROUP BY when it has one.
void ehtoLiitä(QString& sql, QString& ehto)
{
    ehto = ehto.trimmed();
    if (ehto.isEmpty())
        return;
    const QString pienin = sql.toLower();
    if (ehto.toLower().startsWith(QStringLiteral("and ")) && !pienin.contains(QStringLiteral("where")))
        ehto.replace(0, 4, QStringLiteral(" where "));
    const qsizetype ryhmä = pienin.indexOf(QStringLiteral("group by"));
    if (ryhmä >= 0)
        sql.insert(ryhmä, QLatin1Char(' ') + ehto + QLatin1Char(' '));
    else
        sql += QLatin1Char(' ') + ehto;
}

void taulukkoMuotoile(ui::Form& ikkuna, jet::Recordset& tietue, grid::FlexGrid& taulukko, QString& summasarakkeet,
                      const QString& ryhmittely, int16_t& muistio)
{
    FlexSarakkeetMuotoile(tietue, taulukko, muistio);
    FlexSarakeFormaatit(tietue, taulukko, summasarakkeet, ryhmittely);
    for (int s = 0; s < taulukko.Cols(); ++s)
        taulukko.setMergeCol(s, true);
    ui::Control* korkeus = ikkuna.control(QStringLiteral("MemoKenttienKorkeus"));
    if (muistio != 0) {
        if (korkeus) {
            korkeus->setVisible(true);
            if (korkeus->Value() == 1)
                FlexRivienKorkeus(tietue, taulukko);
        }
    } else if (korkeus) {
        korkeus->setVisible(false);
    }
}

}  // namespace

void RajausKyselyTee(ui::Form& ikkuna, Datakontrolli& data, grid::FlexGrid& taulukko, int16_t& tila,
                     QStringList& määritykset, const QList<int16_t>& järjestys, const QString& from,
                     QString& järjestysteksti, QString& summasarakkeet, const QString& ryhmittely, int16_t& muistio,
                     QString& parametrit)
{
    Odota();
    tapahtumat();
    if (tila == KyselyEnsimmäinen) {
        if (!määrityksetTäydennä(data, määritykset, järjestys, from, parametrit)) {
            ErrorShow(VirheellinenValinta);
            return;
        }
        tila = KyselyKaikki;
    }

    QStringList valinnat;
    QStringList järjestykset;
    listatRakenna(ikkuna, määritykset, järjestys, tila, valinnat, järjestykset);
    if (valinnat.isEmpty()) {
        ViestiStop(QStringLiteral("Yhtään kenttää ei ole valittu, kyselyä ei voi tehdä"));
        return;
    }
    QString sql = QStringLiteral("Select ") + valinnat.join(QLatin1Char(',')) + QLatin1Char(' ') + from;

    std::optional<qint64> muistettu;
    QString ehto;
    if (tila == KyselyRajauksin) {
        muistettu = nykyinenTietue(data, taulukko);
        // A criterion that cannot be read runs nothing: a query without it would show more rows
        // than were asked for.
        if (!ehtoRakenna(ikkuna, määritykset, järjestys, ehto)) {
            OdotaPois();
            return;
        }
        ehtoLiitä(sql, ehto);
    }
    ToimintopyyntöAseta(parametrit, QStringLiteral("Paluuarvo"), QStringLiteral("Rajausehto"), ehto);

    if (järjestysteksti.isEmpty())
        järjestysteksti = järjestykset.join(QLatin1Char(','));
    if (!järjestysteksti.isEmpty())
        sql += QStringLiteral(" order by ") + järjestysteksti;

    tapahtumat();
    ViimeisinSqlKysely = sql;
    data.RecordSource = sql;
    if (!data.Refresh()) {
        ErrorShow(VirheellinenValinta);
        return;
    }
    tapahtumat();

    taulukkoMuotoile(ikkuna, *data.Recordset(), taulukko, summasarakkeet, ryhmittely, muistio);
    if (muistettu)
        tietueelleSiirry(taulukko, *muistettu);
    OdotaPois();
}

}  // namespace zelvo
