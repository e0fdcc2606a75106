#include "accounts/tilimuutosyritykset.h"

#include "accounts/tilimassamuutos.h"
#include "session/tilihaut.h"
#include "database/kirjaustapahtuma.h"
#include "database/parametrivarasto.h"
#include "database/taulut_kentat.h"
#include "database/rakennetarkastus.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"

#include <QDate>

namespace zelvo {

namespace {

const QString TiliHaku = QStringLiteral("Select * from Tilit where Tilinro = ?");

// The balance fields a new account starts with as zero.
const QStringList AlkusaldoKentät{QStringLiteral("Alkusaldo_mk"),
                                  QStringLiteral("Vuosisaldo_mk"),
                                  QStringLiteral("Edellinen_vuosi_alkusaldo_mk"),
                                  QStringLiteral("Edellinen_vuosi_mk"),
                                  QStringLiteral("Alkusaldo_euro"),
                                  QStringLiteral("Vuosisaldo_euro"),
                                  QStringLiteral("Edellinen_vuosi_alkusaldo_euro"),
                                  QStringLiteral("Edellinen_vuosi_euro")};

QString teksti(jet::Recordset& rs, const QString& kenttä)
{
    return KenttäArvo(rs.value(kenttä).value_or(QVariant())).toString();
}

// The sort key of the account under the company's own chart setting.
double lajitteluavain(jet::Database& kanta, const QString& tilinro, const QString& tyyppi)
{
    int16_t yrityksen = 0;
    if (auto p = kanta.openRecordset(QStringLiteral("Select Perustilikartta from Parametrit")); p && p->hasCurrentRecord())
        yrityksen = int16_t(p->value(0).value_or(QVariant()).toInt());
    const int16_t oma = Perustilikartta;
    Perustilikartta = yrityksen;
    const double avain = TilinroLajitteluLaske(tilinro, tyyppi);
    Perustilikartta = oma;
    return avain;
}

// The reason a posting account of the company may not become a heading; empty when it may.
QString tyyppimuutoksenEste(jet::Database& kanta, jet::Recordset& tili, const QString& tilinro, const QString& uusi)
{
    if (tili.value(QStringLiteral("Tyyppi")).value_or(QVariant()).toInt() != -1 || uusi.trimmed().toInt() == -1)
        return QString();
    QStringList eiTyhjät;
    for (const QString& summa : TilinSummakentät())
        if (KenttäArvo(tili.value(summa).value_or(QVariant())).toDouble() != 0)
            eiTyhjät << summa;
    QString syy;
    if (!eiTyhjät.isEmpty()) {
        syy = QStringLiteral("Tilin ") + tilinro + QStringLiteral(" summakentät ei tyhjiä.\r\nSummia seuraavissa kentissä:\r\n")
              + eiTyhjät.join(QStringLiteral(", "));
    } else if (auto viennit = kanta.openRecordset(QStringLiteral("Select Count(*) from Vienti where Tilinro = ?"), {tilinro});
               viennit && viennit->hasCurrentRecord() && viennit->value(0).value_or(QVariant()).toLongLong() > 0) {
        syy = QStringLiteral("Tilillä ") + tilinro + QStringLiteral(" on vientejä.");
    }
    return syy.isEmpty() ? syy : syy + QStringLiteral("\r\nTILIN TYYPPIÄ EI VOI MUUTTAA OTSIKKOTILIKSI");
}

}  // namespace

Yritystietokanta::Yritystietokanta() = default;
Yritystietokanta::~Yritystietokanta() = default;
Yritystietokanta::Yritystietokanta(Yritystietokanta&&) noexcept = default;
Yritystietokanta& Yritystietokanta::operator=(Yritystietokanta&&) noexcept = default;

std::vector<Yritystietokanta> YritysTietokannatAvaa(const QString& yrityslista, const QString& hakemisto,
                                                    const YrityksenPääsy& pääsy)
{
    std::vector<Yritystietokanta> yritykset;
    for (const QString& rivi : yrityslista.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
        Yritystietokanta y;
        y.listateksti = rivi;
        y.numero = rivi.mid(2, 3);
        y.nimi = rivi.mid(6);
        y.polku = hakemisto + u'/' + rivi.left(5) + QStringLiteral("/Zelvo.mdb");
        if (pääsy)
            y.kanta = jet::Database::open(y.polku);
        if (y.kanta && (!pääsy(y) || !AvatunYrityskannanRakenneTarkasta(y.kanta->handle(), y.polku)))
            y.kanta.reset();
        yritykset.push_back(std::move(y));
    }
    return yritykset;
}

std::optional<QStringList> TilinArvotYrityksessä(jet::Database& kanta, const QString& tilinro, const QStringList& kentät)
{
    auto tili = kanta.openRecordset(TiliHaku, {tilinro});
    if (!tili || !tili->hasCurrentRecord())
        return std::nullopt;
    QStringList arvot;
    for (const QString& kenttä : kentät)
        arvot << teksti(*tili, kenttä);
    return arvot;
}

QString TilinTiedotYritykseen(jet::Database& kanta, const QString& tilinro, const Kenttäarvot& arvot,
                              const QString& tyyppi, bool luodaan)
{
    auto tili = kanta.openRecordset(TiliHaku, {tilinro});
    if (!tili)
        return QStringLiteral("Tilejä ei voi lukea");
    const bool puuttuu = !tili->hasCurrentRecord();
    if (puuttuu && !luodaan)
        return QString();
    QString uusiTyyppi = puuttuu ? tyyppi : QString();
    for (const auto& [kenttä, arvo] : arvot)
        if (kenttä.compare(QStringLiteral("Tyyppi"), Qt::CaseInsensitive) == 0)
            uusiTyyppi = arvo;
    if (!puuttuu && !uusiTyyppi.isEmpty())
        if (const QString este = tyyppimuutoksenEste(kanta, *tili, tilinro, uusiTyyppi); !este.isEmpty())
            return este;

    Kirjaustapahtuma tapahtuma(kanta);
    if (puuttuu) {
        tapahtuma.tarkista(tili->addNew() && tili->setValue(QStringLiteral("Luontipvm"), QDate::currentDate())
                           && tili->setValue(QStringLiteral("Tilinro"), tilinro) && tili->setValue(QStringLiteral("Tyyppi"), tyyppi));
        for (const QString& saldo : AlkusaldoKentät)
            tapahtuma.tarkista(tapahtuma.kunnossa() && tili->setValue(saldo, 0));
    } else {
        tapahtuma.tarkista(tili->edit());
    }
    for (const auto& [kenttä, arvo] : arvot) {
        if (!tapahtuma.kunnossa() || kenttä.compare(QStringLiteral("Tilinro"), Qt::CaseInsensitive) == 0)
            continue;
        tapahtuma.tarkista(tili->setValue(kenttä, arvo));
        if (kenttä.compare(QStringLiteral("Tilin_nimi"), Qt::CaseInsensitive) == 0)
            tapahtuma.tarkista(tapahtuma.kunnossa() && tili->setValue(QStringLiteral("Tilin_nimi_rtf"), arvo));
    }
    if (!uusiTyyppi.isEmpty())
        tapahtuma.tarkista(tapahtuma.kunnossa()
                           && tili->setValue(QStringLiteral("Tilinrolajittelu"), lajitteluavain(kanta, tilinro, uusiTyyppi)));
    tapahtuma.tarkista(tapahtuma.kunnossa() && tili->update());
    return tapahtuma.vahvista() ? QString() : QStringLiteral("Tilin ") + tilinro + QStringLiteral(" tietoja ei voitu tallentaa");
}

}  // namespace zelvo
