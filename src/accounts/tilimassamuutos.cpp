#include "accounts/tilimassamuutos.h"

#include "accounts/TiliForm.h"
#include "accounts/alvmaaritys.h"
#include "accounts/alvprosenttilista.h"
#include "accounts/tilinviennit.h"
#include "session/tilihaut.h"
#include "core/parametriteksti.h"
#include "database/kirjaustapahtuma.h"
#include "database/rajausehto.h"
#include "database/taulut_kentat.h"
#include "database/taulut_tietueet.h"
#include "database/taulut.h"
#include "database/tietokanta.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"
#include "platform/jet/Schema.h"

namespace zelvo {

namespace {

const QString Tyyppi = QStringLiteral("Tyyppi");

TilikenttäRivi rivi(const char* kenttä)
{
    const QString nimi = QString::fromUtf8(kenttä);
    return {nimi, nimi, nimi};
}

bool onRivinKenttä(const QString& kenttä)
{
    for (const TilikenttäRivi& r : TilikenttäRivit())
        if (r.kenttä.compare(kenttä, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

int kentänTyyppi(const jet::Database& kanta, const QString& kenttä)
{
    const jet::TableSchema* tilit = kanta.table(QStringLiteral("Tilit"));
    const jet::FieldDef* kentänMäärittely = tilit ? tilit->field(kenttä) : nullptr;
    return kentänMäärittely ? int(kentänMäärittely->type) : 0;
}

// The reason a posting account may not become a heading; empty when it may.
QString tyyppimuutoksenEste(jet::Recordset& tili, const QString& uusiTyyppi)
{
    if (tili.value(Tyyppi).value_or(QVariant()).toInt() != -1 || uusiTyyppi.trimmed().toInt() == -1)
        return QString();
    const QString syy = TiliIkkuna().OnkoTililläSaldoaTaiTapahtumia(tili.value(QStringLiteral("Tilinro"))->toString());
    return syy.isEmpty() ? QString() : syy + QStringLiteral("\r\nTILIN TYYPPIÄ EI VOI MUUTTAA OTSIKKOTILIKSI");
}

// The fields of an account's VAT definition, which the account window checks before a save.
bool onAlvKenttä(const QString& kenttä)
{
    for (const char16_t* nimi : {u"Alv_koodi", u"Alv_prosentit", u"Alv_autom_vastatilit", u"Parametrit"})
        if (kenttä.compare(QString::fromUtf16(nimi), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// The VAT definition the account would have with the value written into the field.
TilinAlvMääritys alvMääritysArvolla(jet::Recordset& tili, const QString& kenttä, const QString& arvo)
{
    const auto teksti = [&](const QString& nimi) {
        return nimi.compare(kenttä, Qt::CaseInsensitive) == 0 ? arvo : tili.value(nimi).value_or(QVariant()).toString();
    };
    QString parametrit = teksti(QStringLiteral("Parametrit"));
    TilinAlvMääritys määritys{teksti(QStringLiteral("Alv_koodi")).trimmed().toInt(), teksti(QStringLiteral("Alv_prosentit")),
                              teksti(QStringLiteral("Alv_autom_vastatilit")), {}, {},
                              tili.value(QStringLiteral("Alv_prosentit")).value_or(QVariant()).toString()};
    ParametriKäsittele(QStringLiteral("Alv"), AlvVelkatiliAvain, määritys.velkatili, parametrit, QStringLiteral("{Arvo}"));
    ParametriKäsittele(QStringLiteral("Alv"), AlvSaamistiliAvain, määritys.saamistili, parametrit, QStringLiteral("{Arvo}"));
    return määritys;
}

}  // namespace

const QStringList& TilinSummakentät()
{
    static const QStringList kentät{QStringLiteral("Alkusaldo_mk"),       QStringLiteral("Alkusaldo_euro"),
                                    QStringLiteral("Vuosisaldo_mk"),      QStringLiteral("Vuosisaldo_euro"),
                                    QStringLiteral("Edellinen_vuosi_mk"), QStringLiteral("Edellinen_vuosi_euro")};
    return kentät;
}

const QList<TilikenttäRivi>& TilikenttäRivit()
{
    static const QList<TilikenttäRivi> rivit{
        {QStringLiteral("Tilinro"), QStringLiteral("Tilinro"), QStringLiteral("Tilinrolajittelu")},
        {QStringLiteral("Tilin nimi"), QStringLiteral("Tilin_nimi"), QStringLiteral("Tilin_nimi")},
        {QStringLiteral("Tyyppi"), QStringLiteral("Tyyppi"), QStringLiteral("Tyyppi")},
        {QStringLiteral("Alv-koodi"), QStringLiteral("Alv_koodi"), QStringLiteral("Alv_koodi")},
        {QStringLiteral("Alv-prosentit"), QStringLiteral("Alv_prosentit"), QStringLiteral("Alv_prosentit")},
        rivi("Alv_autom_vastatilit"), rivi("Apu_hakukoodi"), rivi("Laskennallinen_tili"), rivi("Tase_erittely"),
        rivi("Saldoreskontratili"), rivi("Vientiselitys_kysytään"), rivi("Kustannuspaikka_kysytään"),
        rivi("Laskentakohde_kysytään"), rivi("Määrä_kysytään"), rivi("Projekti_kysytään"), rivi("Täsmäytys_kysytään"),
        rivi("Tarkastettava_kysytään"), rivi("Tuloslaskelmakohta"), rivi("Tunnusluvun_laskentamääritys"),
        rivi("Luokitus"), rivi("Raporttikoodi1"), rivi("Raporttikoodi2"), rivi("Raporttikoodi3"),
        rivi("Raporttikoodi4"), rivi("Automaattiviennit"), rivi("Huomautusteksti"), rivi("Selitystekstiä"),
        rivi("Parametrit"), rivi("Verolomakekoodi"), rivi("Viralliseen_tulostukseen")};
    return rivit;
}

std::optional<Tilivalinta> TilivalintaRakenna(const jet::Database& kanta, const QList<int>& valitutRivit,
                                              const QStringList& rajaukset, const QString& lajittelu)
{
    const QList<TilikenttäRivi>& rivit = TilikenttäRivit();
    Tilivalinta valinta;
    valinta.sarakkeet << QStringLiteral("Tilinro");
    QString ehdot;
    for (int k = 0; k < rivit.size(); ++k) {
        if (!valitutRivit.contains(k))
            continue;
        const TilikenttäRivi& r = rivit[k];
        if (k > 0)
            valinta.sarakkeet << r.kenttä;
        const int tyyppi = kentänTyyppi(kanta, r.rajauskenttä);
        if (tyyppi == int(jet::DataType::Boolean))
            valinta.kylläEiKentät << r.kenttä;
        const QString rajaus = rajaukset.value(k).trimmed();
        if (rajaus.isEmpty())
            continue;
        // The condition text starts with " and (" for every field; the first one is cut below.
        QString kenttä = QStringLiteral("Tilit.") + r.rajauskenttä;
        if (!RajausehtoSqlksi(ehdot, kenttä, rajaus, QStringLiteral("KentänTyyppi=") + QString::number(tyyppi)))
            return std::nullopt;
    }
    if (!valinta.sarakkeet.contains(Tyyppi, Qt::CaseInsensitive)) {
        valinta.sarakkeet << Tyyppi;
        valinta.tyyppiLisätty = true;
    }
    QString järjestys = QStringLiteral("Tilinrolajittelu");
    const bool laskeva = lajittelu.endsWith(QStringLiteral(" desc "));
    const QString lajittelukenttä = laskeva ? lajittelu.chopped(6) : lajittelu;
    if (onRivinKenttä(lajittelukenttä))
        järjestys = lajittelukenttä + (laskeva ? QStringLiteral(" desc") : QString());
    valinta.sql = QStringLiteral("Select ") + valinta.sarakkeet.join(QStringLiteral(", ")) + QStringLiteral(" from Tilit");
    if (ehdot.startsWith(QStringLiteral(" and ")))
        valinta.sql += QStringLiteral(" where ") + ehdot.mid(5);
    valinta.sql += QStringLiteral(" order by ") + järjestys;
    return valinta;
}

QString SeuraavaLajittelu(const QString& nykyinen, const QString& otsikko)
{
    const QString kenttä = otsikko.toLower();
    if (!onRivinKenttä(kenttä))
        return nykyinen;
    return kenttä == nykyinen ? kenttä + QStringLiteral(" desc ") : kenttä;
}

QString ErillisetArvot(const QStringList& arvot)
{
    QString lista;
    for (const QString& arvo : arvot) {
        if (arvo.isEmpty())
            continue;
        if ((u',' + lista.toLower() + u',').contains(u',' + arvo.toLower() + u','))
            continue;
        lista += (lista.isEmpty() ? QString() : QStringLiteral(",")) + arvo;
    }
    return lista;
}

QString AlvKoodiKohdasta(const QString& kohta)
{
    const int loppu = kohta.indexOf(u'=');
    return QString::number((loppu < 0 ? kohta : kohta.left(loppu)).trimmed().toInt());
}

QString MuutosIlmoitus(int tilejä, const QString& kenttä, const QString& arvo)
{
    return QStringLiteral("Muutettiin ") + QString::number(tilejä) + QStringLiteral(":n tilin kentän '") + kenttä
           + QStringLiteral("' uudeksi arvoksi '") + arvo + u'\'';
}

QString UusiArvoTileille(const QStringList& tilinrot, const QString& kenttä, const QString& arvo)
{
    const QString virhe = QStringLiteral("Arvoa '") + arvo + QStringLiteral("' ei voi tallentaa kenttään '") + kenttä
                          + QStringLiteral("', tilejä ei muutettu");
    if (!onRivinKenttä(kenttä) || kenttä.compare(QStringLiteral("Tilinro"), Qt::CaseInsensitive) == 0)
        return virhe;
    const bool tyyppimuutos = kenttä.compare(Tyyppi, Qt::CaseInsensitive) == 0;
    const QString sql = QStringLiteral("Select * from Tilit where Tilinro = ?");
    // Every account is checked before the first one is written.
    const bool alvMuutos = onAlvKenttä(kenttä);
    if (tyyppimuutos || alvMuutos) {
        for (const QString& tilinro : tilinrot) {
            auto tili = Tietokanta->openRecordset(sql, {tilinro});
            if (!tili || !tili->hasCurrentRecord())
                continue;
            if (const QString este = tyyppimuutoksenEste(*tili, arvo); tyyppimuutos && !este.isEmpty())
                return este;
            if (!alvMuutos)
                continue;
            if (const std::optional<AlvMäärityksenEste> este = AlvMääritysTarkasta(alvMääritysArvolla(*tili, kenttä, arvo)))
                return QStringLiteral("Tili ") + tilinro + QStringLiteral(": ") + este->viesti + QStringLiteral(", tilejä ei muutettu");
        }
    }
    // Percentages are stored in the one form that every reader of the list reads.
    const QString tallennettava = kenttä.compare(QStringLiteral("Alv_prosentit"), Qt::CaseInsensitive) == 0
                                      ? AlvProsentitTekstiksi(AlvProsentitLue(arvo).prosentit)
                                      : arvo;
    Kirjaustapahtuma tapahtuma;
    for (const QString& tilinro : tilinrot) {
        auto tili = Tietokanta->openRecordset(sql, {tilinro});
        if (!tapahtuma.tarkista(tili && tili->hasCurrentRecord() && tili->edit() && tili->setValue(kenttä, tallennettava)))
            break;
        if (tyyppimuutos)
            tapahtuma.tarkista(tili->setValue(QStringLiteral("Tilinrolajittelu"), TilinroLajitteluLaske(tilinro, arvo)));
        if (!tapahtuma.tarkista(tapahtuma.kunnossa() && tili->update()))
            break;
    }
    return tapahtuma.vahvista() ? QString() : virhe;
}

QString TiliPoistaJosKäyttämätön(const QString& tilinro)
{
    if (TiliOnko(tilinro, 1) == 0)
        return QStringLiteral("Tiliä ") + tilinro + QStringLiteral(" ei löydy");
    QStringList eiTyhjät;
    for (const QString& summa : TilinSummakentät())
        if (KenttäLue(TilitNro, summa).toDouble() != 0)
            eiTyhjät << summa;
    if (!eiTyhjät.isEmpty())
        return QStringLiteral("Tilin summakentät ei tyhjiä, joten tiliä EI VOI POISTAA\r\nSummia seuraavissa kentissä:\r\n")
               + eiTyhjät.join(QStringLiteral(", "));
    if (TilinViennitLaske(tilinro).onVientejä)
        return QStringLiteral("Tilillä on vientejä, EI VOI POISTAA");
    Kirjaustapahtuma tapahtuma;
    tapahtuma.tarkista(TauluPoista(TilitNro));
    return tapahtuma.vahvista() ? QString() : QStringLiteral("Tiliä ") + tilinro + QStringLiteral(" ei poistettu");
}

}  // namespace zelvo
