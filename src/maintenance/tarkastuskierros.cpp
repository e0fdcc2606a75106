#include "maintenance/tarkastuskierros.h"

#include "core/luvut_perusmuoto.h"
#include "core/odotusruutu.h"
#include "core/raha.h"
#include "core/tekstit_arvot.h"
#include "database/kirjaustapahtuma.h"
#include "database/taulut_kentat.h"
#include "database/tietokanta.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"
#include "platform/print/TableData.h"
#include "printing/taulukkotulostus.h"
#include "printing/tulostustyo.h"

namespace zelvo {

namespace {

const QString Sarakkeet = QStringLiteral("400|9000");

int Kenttä(jet::Recordset& rivi, const QString& kenttä)
{
    return rivi.fieldIndex(kenttä);
}

}  // namespace

void Tarkastuskierros::osio(const QStringList& rivit)
{
    odottavat_ << rivit;
}

void Tarkastuskierros::tulosta(const QStringList& rivit)
{
    if (!raporttiAloitettu_) {
        raporttiAloitettu_ = true;
        QString otsikko = QStringLiteral("Kirjanpidon tarkastusajo");
        QString alatunniste = QStringLiteral("testi");
        VsPrinterAloita(otsikko, alatunniste, 0, 0, 0, QString());
        OdotaRuutuNäytä(-4);
    }
    print::TableData taulukko;
    taulukko.columns = print::parseTableFormat(Sarakkeet);
    for (const QString& rivi : rivit)
        taulukko.rows.push_back({QString(), rivi});
    // Every section is followed by a blank row.
    taulukko.rows.push_back({QStringLiteral(" "), QStringLiteral(" ")});
    VsPrinterTable(std::move(taulukko));
}

bool Tarkastuskierros::vaihe(const std::function<bool()>& korjaukset)
{
    odottavat_.clear();
    bool tehty = false;
    {
        Kirjaustapahtuma tapahtuma;
        const bool korjattu = korjaukset();
        // The error is taken before the rollback clears it.
        if (!korjattu)
            virhe = jet::lastError();
        tehty = tapahtuma.tarkista(korjattu) && tapahtuma.vahvista();
        if (!tehty && korjattu)
            virhe = jet::lastError();
    }
    if (tehty)
        for (const QStringList& rivit : std::as_const(odottavat_))
            tulosta(rivit);
    odottavat_.clear();
    return tehty;
}

std::optional<qint64> Tarkastuskierros::käy(const QString& sql, int16_t avattuKohta,
                                             const std::function<bool(jet::Recordset&)>& rivi,
                                             const QVariantList& parametrit)
{
    std::unique_ptr<jet::Recordset> kysely = parametrit.isEmpty() ? Tietokanta->openRecordset(sql, jet::RecordsetType::Dynaset)
                                                                   : Tietokanta->openRecordset(sql, parametrit);
    if (!kysely)
        return std::nullopt;
    if (avattuKohta != 0)
        virhekohta = avattuKohta;
    if (!kysely->hasCurrentRecord())
        return 0;
    if (!kysely->moveLast() || !kysely->moveFirst())
        return std::nullopt;
    const qint64 n = kysely->recordCount();
    for (qint64 i = 0; i < n && !kysely->eof(); ++i) {
        if (!rivi(*kysely))
            return std::nullopt;
        if (!kysely->moveNext() && jet::lastError().number != jet::NoError)
            return std::nullopt;
    }
    return n;
}

bool Tarkastuskierros::luettelo(const QString& sql, const QString& otsikko,
                                const std::function<bool(jet::Recordset&, QString& lista)>& rivi)
{
    QString lista;
    if (!käy(sql, 0, [&](jet::Recordset& r) { return rivi(r, lista); }))
        return false;
    if (!lista.isEmpty())
        osio({otsikko, lista.mid(2)});
    return true;
}

bool Tarkastuskierros::raporttiLopeta()
{
    if (!raporttiAloitettu_)
        return false;
    raporttiAloitettu_ = false;
    VsPrinterLoppu();
    return true;
}

QString Arvo(jet::Recordset& rivi, const QString& kenttä)
{
    return VarTekstiksi(KenttäArvo(rivi, Kenttä(rivi, kenttä)));
}

double Luku(jet::Recordset& rivi, const QString& kenttä)
{
    return LukuAlusta(KenttäArvo(rivi, Kenttä(rivi, kenttä)).toString());
}

Currency Raha(jet::Recordset& rivi, const QString& kenttä)
{
    return RahaArvo(rivi.value(kenttä).value_or(QVariant()));
}

bool Tyhjä(jet::Recordset& rivi, const QString& kenttä)
{
    const std::optional<QVariant> arvo = rivi.value(kenttä);
    return !arvo || arvo->isNull() || !arvo->isValid();
}

QString Numerona(double luku)
{
    return LukuPerusmuoto(luku);
}

QString TositeJaTili(jet::Recordset& rivi)
{
    return QStringLiteral(", tos ") + Arvo(rivi, QStringLiteral("Tositenumero")) + QStringLiteral(" tili ")
        + Arvo(rivi, QStringLiteral("Tilinro"));
}

QString TiliJaTosite(jet::Recordset& rivi)
{
    return QStringLiteral(", tili ") + Arvo(rivi, QStringLiteral("Tilinro")) + QStringLiteral(" tos ")
        + Arvo(rivi, QStringLiteral("Tositenumero"));
}

bool RiviKorjaa(jet::Recordset& rivi, const QList<std::pair<QString, QVariant>>& arvot)
{
    if (!rivi.edit())
        return false;
    for (const auto& [kenttä, arvo] : arvot)
        if (!rivi.setValue(kenttä, arvo)) {
            const jet::ErrorRecord virhe = jet::lastError();
            rivi.cancelUpdate();
            return jet::fail(virhe.number, virhe.description);
        }
    return rivi.update();
}

QVariant Rahana(Currency arvo)
{
    return QVariant::fromValue(arvo);
}

}  // namespace zelvo
