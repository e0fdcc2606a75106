#include "tax/alvtosite.h"

#include "tax/alvtilitys.h"

#include "session/tilihaut.h"
#include "core/luvut.h"
#include "core/luvut_perusmuoto.h"
#include "core/odota.h"
#include "core/tekstit_korvaus.h"
#include "core/viestit.h"
#include "database/kirjaustapahtuma.h"
#include "database/parametrivarasto.h"
#include "database/taulut.h"
#include "database/taulut_kentat.h"
#include "database/taulut_tietueet.h"
#include "database/tietokanta.h"
#include "platform/jet/Database.h"
#include "platform/jet/Euromuunnos.h"
#include "platform/jet/FieldValue.h"
#include "platform/jet/Recordset.h"
#include "platform/jet/SqliteStatement.h"
#include "reports/raporttikehys.h"
#include "vouchers/tositenumerot.h"
#include "vouchers/vuosisaldo.h"

#include <QDateTime>
#include <sqlite3.h>
#include <limits>
#include <map>

namespace zelvo {

namespace {

const QString Viiva = QString(15, u'-');
const QString Virhepaikka = QStringLiteral("Virhe arvonlisäverolaskelman tulostuksessa");

QString raha(Currency summa) { return RahaTekstiksi(summa.toDouble()); }

// The one value of a query on the company database, with the values bound.
QVariant arvo(const QString& sql, const QVariantList& arvot)
{
    std::unique_ptr<jet::Recordset> rivi = Tietokanta->openRecordset(sql, arvot);
    if (!rivi || rivi->eof())
        return QVariant();
    return rivi->value(0).value_or(QVariant());
}

QDate päivänä(const QVariant& arvo)
{
    if (arvo.typeId() == QMetaType::QDateTime || arvo.typeId() == QMetaType::QDate)
        return arvo.toDate();
    bool luku = false;
    const double päivä = arvo.toDouble(&luku);
    return luku ? jet::dateTimeOfDayNumber(päivä).date() : QDate();
}

// The amounts of the rows in the other currency: each converted and rounded to cents, the last
// corrected so that the converted column sums to zero as the rows do.
std::vector<Currency> muunnetut(const std::vector<AlvTilitysrivi>& rivit, bool markat)
{
    std::vector<Currency> tulos;
    Currency summa;
    for (const AlvTilitysrivi& r : rivit) {
        Currency muunnettu = markat ? MarkatEuroiksi(r.summa, EuroKurssi) : EurotMarkoiksi(r.summa, EuroKurssi);
        summa += muunnettu;
        if (&r == &rivit.back() && alv::sentteihin(summa) != Currency())
            muunnettu = alv::sentteihin(muunnettu - summa);
        tulos.push_back(muunnettu);
    }
    return tulos;
}

// The writes of one posting, each reported to the transaction.
class Kirjoitus {
public:
    explicit Kirjoitus(Kirjaustapahtuma& t) : t_(t) {}

    bool aseta(int16_t paikka, const QString& kenttä, const QVariant& arvo) { return t_.tarkista(KenttäAseta(paikka, kenttä, arvo)); }

    qint64 tosite(const QString& laji, double numero, const QDate& pvm, const QString& selitys)
    {
        if (!t_.tarkista(TauluLisää(TositeNro)))
            return 0;
        const qint64 yksilöinti = KenttäLue(TositeNro, QStringLiteral("Yksilöinti")).toLongLong();
        aseta(TositeNro, QStringLiteral("Tositelaji"), laji) && aseta(TositeNro, QStringLiteral("Tositenumero"), numero)
            && aseta(TositeNro, QStringLiteral("Pvm"), pvm) && aseta(TositeNro, QStringLiteral("Tositeselitys"), selitys)
            && aseta(TositeNro, QStringLiteral("Tositeselitys_rtf"), selitys) && t_.tarkista(TauluTalleta(TositeNro));
        return yksilöinti;
    }

    void vienti(const QList<std::pair<QString, QVariant>>& kentät)
    {
        if (!t_.tarkista(TauluLisää(VientiNro)))
            return;
        for (const auto& [kenttä, arvo] : kentät) {
            if (!aseta(VientiNro, kenttä, arvo))
                return;
        }
        t_.tarkista(TauluTalleta(VientiNro));
    }

    void laskuri(double numero)
    {
        t_.tarkista(TauluEditoi(ParametritNro)) && aseta(ParametritNro, QStringLiteral("Viimeinen_tositenro"), numero)
            && t_.tarkista(TauluTalleta(ParametritNro));
    }

    // The entries the run added up get the run number. The run's condition only selects them,
    // read-only; the update names them one by one.
    void leimaa(int ajo, const QString& vientiehto)
    {
        if (!t_.kunnossa())
            return;
        std::unique_ptr<jet::Recordset> valitut =
            Tietokanta->openRecordset(QStringLiteral("Select Yksilöinti from Vienti where ") + vientiehto, QVariantList());
        if (!t_.tarkista(valitut != nullptr))
            return;
        QVariantList yksilöinnit;
        for (; !valitut->eof(); valitut->moveNext())
            yksilöinnit << valitut->value(0).value_or(QVariant());
        valitut.reset();
        sqlite3* kanta = Tietokanta->handle();
        jet::SqliteStatement lause;
        int tulos = lause.prepare(kanta, QStringLiteral("UPDATE ") + jet::quoteName(Tietokanta->storedTableName(QStringLiteral("Vienti")))
                                             + QStringLiteral(" SET \"Alv_käsitelty\" = ? WHERE \"Yksilöinti\" = ?"));
        for (qsizetype i = 0; tulos == SQLITE_OK && i < yksilöinnit.size(); ++i) {
            lause.reset();
            lause.bindAll({ajo, yksilöinnit[i]});
            tulos = lause.step() == SQLITE_DONE ? SQLITE_OK : sqlite3_errcode(kanta);
        }
        t_.tarkista(tulos == SQLITE_OK || jet::failFromSqlite(kanta, tulos));
    }

private:
    Kirjaustapahtuma& t_;
};

}  // namespace

bool AlvTilitysTulosta(Raporttiajo& ajo, const AlvTilitysrivit& rivit, const QString& valuutta, int kantaleveys)
{
    const QString f1 = ajo.muoto(QStringLiteral("|3600|>%1|>1600|>1600|4000;").arg(kantaleveys));
    ajo.tulosta(ajo.muoto(QStringLiteral("|8000;")) + QStringLiteral("|TILIÖINTI (ohjelman laatima tosite suoritetusta alv-automaattikirjauksesta); | ;"),
                true);
    QString listaus = QStringLiteral("|Tili|Alv-%|Debet mk|Kredit mk|Vientiselitys;");
    if (valuutta == u"euro")
        listaus = KorvaaKaikki(listaus, QStringLiteral("mk"), QStringLiteral("euro"));
    bool kirjattavissa = true;
    Currency debet, kredit;
    for (const AlvTilitysrivi& r : rivit.rivit()) {
        listaus += u'|' + r.tilinro + u' ';
        if (r.tilinro.isEmpty() || LukuAlusta(r.tilinro) != 0) {
            if (TiliOnko(r.tilinro) != -1) {
                ViestiStop(QStringLiteral("Tiliä ") + r.tilinro + QStringLiteral(" ei löydy arvonlisäverolaskelman tiliöinnin tulostuksessa"));
                kirjattavissa = false;
            } else {
                listaus += KenttäLue(TilitNro, QStringLiteral("Tilin_nimi")).toString();
                if (!r.kustannuspaikka.isEmpty())
                    listaus += QStringLiteral(", kp: ") + r.kustannuspaikka;
            }
        } else {
            kirjattavissa = false;
        }
        listaus += u'|' + (r.alvProsentti != 0 ? LukuPerusmuoto(r.alvProsentti) : QString());
        if (r.summa >= Currency()) {
            debet += r.summa;
            listaus += u'|' + raha(r.summa) + u'|';
        } else {
            kredit += r.summa;
            listaus += QStringLiteral("||") + raha(r.summa);
        }
        listaus += u'|' + r.teksti + u';';
    }
    listaus += QStringLiteral("|||") + Viiva + u'|' + Viiva + u';';
    listaus += QStringLiteral("|||") + raha(debet) + u'|' + raha(kredit) + u';';
    ajo.tulosta(f1 + listaus, true);
    return kirjattavissa;
}

bool AlvAutomaattikirjausTee(const Alvkirjaus& k)
{
    const std::vector<AlvTilitysrivi>& rivit = k.rivit->rivit();
    if (rivit.size() < 2 || !k.kausi.kelpaa())
        return false;
    if (KysymysKylläEi(QStringLiteral("Tehdäänkö alv-automaattikirjaus?"), 0) != -1)
        return false;
    // Every account is there before anything is written: a voucher never posts around a missing
    // one.
    for (const AlvTilitysrivi& r : rivit) {
        if (TiliOnko(r.tilinro) != -1) {
            ViestiStop(QStringLiteral("Alv-automaattitiliöinti"));
            return false;
        }
    }
    Odota();
    const int tyyppi = k.seuraavaTilikausi ? 1 : 0;
    const QString laji = ParametritMemoArvo(QStringLiteral("Parametrimemo"), QStringLiteral("Alv"),
                                            QStringLiteral("Alv_automaattikirjauksen_tositelaji")).trimmed();
    QDate pvm = päivänä(arvo(QStringLiteral("Select max(Pvm) as Max_Pvm from Vienti where Viennin_tyyppi=? and Pvm >= ? and Pvm < ?"),
                             {tyyppi, alv::päivänumero(k.kausi.alku), alv::päivänumero(k.kausi.loppu)}));
    if (!pvm.isValid())
        pvm = k.kausi.loppu.addDays(-1);
    const double numero = VapaaTositenumero(
        ArvoLukuna(arvo(QStringLiteral("Select max(Tositenumero) as MaxTositenro from Vienti where Viennin_tyyppi=? and Tositelaji=?"),
                        {tyyppi, laji}))
            + 1,
        laji, k.seuraavaTilikausi);
    const double suurinAjo = ArvoLukuna(arvo(QStringLiteral("Select max(Alv_käsitelty) as Max_alv_käsitelty from Vienti"), {}));
    if (suurinAjo >= std::numeric_limits<int16_t>::max()) {
        OdotaPois();
        ViestiStop(QStringLiteral("Alv-automaattikirjausten numerot ovat loppuneet (suurin ") + LukuTekstinä(suurinAjo)
                   + QStringLiteral("), joten kirjausta ei tehty"));
        return false;
    }
    const int ajo = int(suurinAjo) + 1;
    const std::vector<Currency> toiset = muunnetut(rivit, k.markat);
    const QString selitys = QStringLiteral("Alv-automaattikirjaus ") + k.aikavalinta;

    Kirjaustapahtuma tapahtuma;
    Kirjoitus kirjoitus(tapahtuma);
    const qint64 tosite = kirjoitus.tosite(laji, numero, pvm, selitys);
    std::map<QString, std::pair<Currency, Currency>> saldot;
    for (size_t i = 0; i < rivit.size() && tapahtuma.kunnossa(); ++i) {
        const AlvTilitysrivi& r = rivit[i];
        const Currency mk = k.markat ? r.summa : toiset[i];
        const Currency euro = k.markat ? toiset[i] : r.summa;
        auto& saldo = saldot[r.tilinro];
        saldo.first += mk;
        saldo.second += euro;
        kirjoitus.vienti({{QStringLiteral("Tositelaji"), laji},
                          {QStringLiteral("Tositenumero"), numero},
                          {QStringLiteral("Viennin_tyyppi"), tyyppi},
                          {QStringLiteral("Pvm"), pvm},
                          {QStringLiteral("Tilinro"), r.tilinro},
                          {QStringLiteral("Vienti_mk"), QVariant::fromValue(mk)},
                          {QStringLiteral("Vienti_euro"), QVariant::fromValue(euro)},
                          {QStringLiteral("Vientiselitys"), r.teksti},
                          {QStringLiteral("Vientiselitys_rtf"), r.teksti},
                          {QStringLiteral("Kustannuspaikka"), r.kustannuspaikka},
                          {QStringLiteral("Laskentakohde"), QString()},
                          {QStringLiteral("Määrä"), 0},
                          {QStringLiteral("Saldoreskontra_asnro"), QStringLiteral("0")},
                          {QStringLiteral("Saldoreskontratila"), 0},
                          {QStringLiteral("Täsmäytetty"), false},
                          {QStringLiteral("Tarkastettava"), false},
                          {QStringLiteral("Kirjausvaluutta"), 0},
                          {QStringLiteral("Alv_koodi"), r.alvKoodi},
                          {QStringLiteral("Alv_prosentti"), r.alvProsentti},
                          {QStringLiteral("Alv_käsitelty"), ajo},
                          {QStringLiteral("Tositteen_yksilöinti"), tosite}});
    }
    // A next fiscal year's voucher leaves this year's balances alone.
    if (!k.seuraavaTilikausi) {
        for (const auto& [tilinro, saldo] : saldot)
            VuosisaldoLisää(tapahtuma, tilinro, saldo.first, saldo.second);
    }
    kirjoitus.laskuri(numero);
    kirjoitus.leimaa(ajo, k.vientiehto);
    const bool kirjattu = tapahtuma.vahvista();
    OdotaPois();
    if (!kirjattu) {
        ErrorShow(Virhepaikka);
        return false;
    }
    // The user is told what went into the books.
    VIESTI(QStringLiteral("Alv-automaattikirjaus tehty: tosite ") + (laji.isEmpty() ? QString() : laji + u' ')
           + LukuTekstinä(numero).trimmed() + QStringLiteral(", ") + pvm.toString(QStringLiteral("d.M.yyyy")) + QStringLiteral(", ")
           + QString::number(rivit.size()) + QStringLiteral(" vientiä"));
    return true;
}

}  // namespace zelvo
