#include "reports/kirjatulosteet.h"

#include "core/raha.h"
#include "reports/raporttikehys.h"

#include "core/luvut.h"
#include "core/lukuasetukset.h"
#include "core/luvut_kuvio.h"
#include "core/luvut_perusmuoto.h"
#include "core/tekstit_listat.h"
#include "core/valitysmuuttujat.h"
#include "core/virhe.h"
#include "database/taulut.h"
#include "database/taulut_kentat.h"
#include "database/tietokanta.h"
#include "forms/kyselyform.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"
#include "printing/taulukkotulostus.h"
#include "printing/tulostustyo.h"

#include <QDateTime>
#include <QRegularExpression>
#include <cmath>
#include <iterator>

namespace zelvo {

namespace {

double parametri(const QString& kenttä) { return LukuAlusta(KenttäLue(ParametritNro, kenttä).toString()); }

// A whole number other than 0 up to this size is written digit for digit by its text form, and
// reads back from it as it is.
constexpr double SuurinSuoraKokonaisluku = 1e7;

bool suoraKokonaisluku(double luku) { return luku != 0 && std::trunc(luku) == luku && std::fabs(luku) < SuurinSuoraKokonaisluku; }

// Money as RahaTekstiksi writes it. An amount in whole cents under the program's own money
// pattern, on a job that formats money, is written straight from its digits: groups of three,
// the decimal separator and the two decimals, nothing to round.
QString rahaSolu(Currency summa)
{
    static const QString OmaRahamuoto = QStringLiteral("########,##0.00");
    constexpr int64_t Senttiä = Currency::Scale / 100;
    const int64_t yksiköt = summa.units();
    const bool perusmuoto = TulostusKohde == 3 || TulostusAuki[0] == 1;
    if (yksiköt % Senttiä != 0 || perusmuoto || RahaMuoto != OmaRahamuoto || yksiköt == INT64_MIN
        || DesimaaliErotin.size() != 1 || KuvionTuhatErotin.size() != 1)
        return RahaTekstiksi(summa.toDouble());
    // Written backwards into a buffer from the last decimal: the sign, up to 19 digits with their
    // separators, and the decimal part fit in 40 characters.
    const uint64_t sentit = uint64_t(yksiköt < 0 ? -yksiköt : yksiköt) / Senttiä;
    char16_t merkit[40];
    char16_t* alku = std::end(merkit);
    *--alku = char16_t(u'0' + sentit % 10);
    *--alku = char16_t(u'0' + sentit / 10 % 10);
    *--alku = DesimaaliErotin.front().unicode();
    uint64_t kokonaiset = sentit / 100;
    for (int numeroita = 0;; ++numeroita) {
        if (numeroita > 0 && numeroita % 3 == 0)
            *--alku = KuvionTuhatErotin.front().unicode();
        *--alku = char16_t(u'0' + kokonaiset % 10);
        kokonaiset /= 10;
        if (kokonaiset == 0)
            break;
    }
    if (yksiköt < 0)
        *--alku = u'-';
    return QString(reinterpret_cast<const QChar*>(alku), std::end(merkit) - alku);
}

}  // namespace

Kirjavalinnat Kirjavalinnat::Lue()
{
    Kirjavalinnat v;
    const double lajit = parametri(QStringLiteral("Tositelajit_käytössä"));
    v.tositelajit = lajit != 0;
    v.tositelajitTäysin = lajit == -1;
    v.kustannuspaikat = parametri(QStringLiteral("Kustannuspaikat_käytössä")) != 0;
    v.laskentakohteet = parametri(QStringLiteral("Laskentakohteet_käytössä")) != 0;
    v.määrät = parametri(QStringLiteral("Määräkäsittely_käytössä")) != 0;
    // The largest decimal part a voucher number may have, as digits: 99 allows two places.
    const double suurin = std::round(parametri(QStringLiteral("Tositenron_max_des_arvo")));
    v.numeronDesimaalit = suurin == 0 ? 0 : int(LukuPerusmuoto(suurin).trimmed().size());
    return v;
}

QString TositenumeroTekstinä(double numero, int desimaalit)
{
    // A whole number has no decimal part to normalise: its plain digits, with the number readers'
    // last value and the emptied mask the conversion leaves behind.
    if (suoraKokonaisluku(numero) && LukuMuoto.isEmpty()) {
        ApuLuku = numero;
        return QString::number(qint64(numero));
    }
    QString teksti = SummaTekstiPerusmuotoon(LukuTekstiksiPilkulla(numero));
    const qsizetype pilkku = teksti.indexOf(u',');
    if (desimaalit > 0 && pilkku >= 0) {
        const qsizetype osa = teksti.size() - pilkku - 1;
        if (osa < desimaalit)
            teksti += QString(desimaalit - osa, u'0');
    }
    return teksti;
}

QString TaulutEhdolle(QString taulut, const QString& ehto)
{
    const QString ehtoPienellä = ehto.toLower();
    for (const QString& taulu : {QStringLiteral("kustannuspaikka"), QStringLiteral("laskentakohde")}) {
        if (ehtoPienellä.contains(taulu + u'.') && !taulut.toLower().contains(taulu))
            taulut += u',' + taulu;
    }
    return taulut;
}

QString JärjestysVientikentin(const QString& järjestys)
{
    if (järjestys.contains(u'.'))
        return järjestys;
    return ListaMuotoile(järjestys, QStringLiteral(","), QStringLiteral("Vienti."));
}

QString AlvSolu(double prosentti)
{
    // A rate such as 25,5 % is printed as it is: rounded to a whole number it would be another rate.
    const double sadasosina = std::nearbyint(prosentti * 100) / 100;
    if (sadasosina == 0)
        return QString();
    if (suoraKokonaisluku(sadasosina))
        return QString::number(qint64(sadasosina));
    return QString::number(sadasosina, 'f', 2).remove(QRegularExpression(QStringLiteral("0+$"))).replace(u'.', u',');
}

void SummaSoluihin(QStringList& solut, Currency summa, Currency& debet, Currency& kredit)
{
    QString teksti = rahaSolu(summa);
    if (summa >= Currency()) {
        solut << std::move(teksti) << QString();
        debet += summa;
    } else {
        solut << QString() << std::move(teksti);
        kredit += summa;
    }
}

bool SamaSolunArvo(const QVariant& a, const QVariant& b)
{
    if (a.metaType() != b.metaType())
        return false;
    if (a.typeId() == QMetaType::QDateTime) {
        // Compared by their fields, which the text shows: no conversion to an instant.
        const QDateTime& x = *static_cast<const QDateTime*>(a.constData());
        const QDateTime& y = *static_cast<const QDateTime*>(b.constData());
        return x.timeSpec() == y.timeSpec() && x.date() == y.date() && x.time() == y.time() && x.isValid() == y.isValid();
    }
    return a == b;
}

QString KirjanAlaotsikko(const QString& kausi, const QString& tilit)
{
    const QString rajaus = tilit.trimmed();
    if (rajaus.isEmpty())
        return kausi;
    const QString aika = kausi.trimmed();
    return aika.isEmpty() ? QStringLiteral("Tilit ") + rajaus : aika + QStringLiteral(", tilit ") + rajaus;
}

QString Siirtosarake() { return LukuPerusmuoto(double(TulostusVaakasiirto)); }

QString Lukumäärä(qint64 määrä) { return LukuPerusmuoto(double(määrä)); }

std::unique_ptr<jet::Recordset> KirjanRivitAvaa(const QString& sql, bool pääkysely)
{
    if (pääkysely)
        ViimeisinSqlKysely = sql;
    if (!Tietokanta)
        Raporttiajo::virhe(VirheNroVirheellinenArgumentti, QStringLiteral("Tietokanta ei ole auki"));
    std::unique_ptr<jet::Recordset> rivit = Tietokanta->openRecordset(sql, jet::RecordsetType::ForwardOnly);
    if (!rivit) {
        MoottorinVirheAseta();
        const VirheTieto virhe = NykyinenVirhe();
        Raporttiajo::virhe(virhe.numero, virhe.teksti);
    }
    return rivit;
}

qint64 KirjanRivimäärä(jet::Recordset& rivit) { return rivit.fullRecordCount(); }

namespace {

// A text value is the text KenttäArvo gives while no semicolons are to be turned.
bool suoraTeksti(const std::optional<QVariant>& arvo)
{
    return arvo && arvo->typeId() == QMetaType::QString && PuolipisteetKaksoispisteiksi == 0;
}

// The text of a text value that is read once, moved out of it rather than shared.
QString tekstiUlos(std::optional<QVariant>& arvo) { return std::move(*static_cast<QString*>(arvo->data())); }

}  // namespace

QString SarakeTekstinä(jet::Recordset& rivit, int sarake)
{
    std::optional<QVariant> arvo = rivit.value(sarake);
    if (suoraTeksti(arvo))
        return tekstiUlos(arvo);
    return KenttäArvo(Raporttiajo::sarake(rivit, sarake)).toString();
}

qint64 SarakeKokonaislukuna(jet::Recordset& rivit, int sarake)
{
    const std::optional<QVariant> arvo = rivit.value(sarake);
    if (arvo && (arvo->typeId() == QMetaType::Int || arvo->typeId() == QMetaType::LongLong))
        return arvo->toLongLong();
    return qint64(ArvoLukuna(Raporttiajo::sarake(rivit, sarake)));
}

int Rivisarakkeet::valitse(Taulu taulu, const QString& kenttä) { return lisää(taulu, kenttä, true); }

int Rivisarakkeet::valitse(Taulu taulu, const QString& kenttä, const QString& lista)
{
    const QString taulunNimi = taulu == Taulu::Vienti ? QStringLiteral("vienti.") : QStringLiteral("tosite.");
    int mainintoja = 0;
    bool yksinään = false;
    for (const QStringView osa : QStringView(lista).split(u',')) {
        if (osa.contains(u'*'))
            return valitse(taulu, kenttä);
        if (!osa.contains(kenttä, Qt::CaseInsensitive))
            continue;
        ++mainintoja;
        const QStringView nimi = osa.trimmed();
        yksinään = nimi.compare(kenttä, Qt::CaseInsensitive) == 0
                   || (nimi.size() == taulunNimi.size() + kenttä.size() && nimi.startsWith(taulunNimi, Qt::CaseInsensitive)
                       && nimi.endsWith(kenttä, Qt::CaseInsensitive));
    }
    return mainintoja == 1 && yksinään ? valittu(taulu, kenttä) : valitse(taulu, kenttä);
}

int Rivisarakkeet::valittu(Taulu taulu, const QString& kenttä) { return lisää(taulu, kenttä, false); }

int Rivisarakkeet::lisää(Taulu taulu, const QString& kenttä, bool valitaan)
{
    sarakkeet_.append(Sarake{taulu, kenttä, valitaan});
    return int(sarakkeet_.size() - 1);
}

QString Rivisarakkeet::valintalista() const
{
    QString lista;
    for (qsizetype i = 0; i < sarakkeet_.size(); ++i) {
        const Sarake& sarake = sarakkeet_[i];
        if (sarake.valitaan)
            lista += (sarake.taulu == Taulu::Vienti ? QStringLiteral(",vienti.") : QStringLiteral(",tosite.")) + sarake.kenttä
                     + QStringLiteral(" as Kirjasarake") + QString::number(i + 1);
    }
    return lista;
}

void Rivisarakkeet::sido(jet::Recordset& rivit)
{
    rivit_ = &rivit;
    for (qsizetype i = 0; i < sarakkeet_.size(); ++i) {
        Sarake& sarake = sarakkeet_[i];
        sarake.nro =
            Raporttiajo::sarakeNro(rivit, sarake.valitaan ? QStringLiteral("Kirjasarake") + QString::number(i + 1) : sarake.kenttä);
    }
}

QVariant Rivisarakkeet::arvo(int sarake) const
{
    // A date is the value KenttäArvo gives while no semicolons are to be turned.
    std::optional<QVariant> arvo = rivit_->value(sarakkeet_[sarake].nro);
    if (arvo && PuolipisteetKaksoispisteiksi == 0
        && (arvo->typeId() == QMetaType::QDateTime || arvo->typeId() == QMetaType::QDate))
        return std::move(*arvo);
    return KenttäArvo(*rivit_, sarakkeet_[sarake].nro);
}

QString Rivisarakkeet::teksti(int sarake) const
{
    std::optional<QVariant> arvo = rivit_->value(sarakkeet_[sarake].nro);
    if (suoraTeksti(arvo))
        return tekstiUlos(arvo);
    return this->arvo(sarake).toString();
}

double Rivisarakkeet::luku(int sarake) const
{
    Sarake& s = sarakkeet_[sarake];
    const std::optional<QVariant> arvo = rivit_->value(s.nro);
    if (!arvo)
        return LukuAlusta(this->arvo(sarake).toString());
    // A whole number of a number type reads back from its text as it is.
    const int tyyppi = arvo->typeId();
    if (tyyppi == QMetaType::Int || tyyppi == QMetaType::LongLong || tyyppi == QMetaType::Short || tyyppi == QMetaType::UChar
        || tyyppi == QMetaType::Float || tyyppi == QMetaType::Double) {
        const double luku = arvo->toDouble();
        if (suoraKokonaisluku(luku))
            return luku;
    }
    if (*arvo != s.edellinen || !s.edellinen.isValid()) {
        s.edellinen = *arvo;
        s.edellinenLukuna = LukuAlusta(KenttäArvo(*arvo).toString());
    }
    return s.edellinenLukuna;
}

Currency Rivisarakkeet::raha(int sarake) const
{
    // Money comes as it is; the text KenttäLue would give holds the same exact amount.
    const std::optional<QVariant> arvo = rivit_->value(sarakkeet_[sarake].nro);
    if (arvo && arvo->metaType() == QMetaType::fromType<Currency>())
        return arvo->value<Currency>();
    return RahaArvo(this->arvo(sarake));
}

Rivimuoto::Rivimuoto(const QString& muoto)
{
    taulukko_.columns = print::parseTableFormat(muoto.endsWith(u';') ? muoto.chopped(1) : muoto);
}

namespace {

// A row's cells after the empty cell of the offset column.
QStringList siirrettynä(const QStringList& solut)
{
    QStringList rivi;
    rivi.reserve(solut.size() + 1);
    rivi.append(QString());
    rivi.append(solut);
    return rivi;
}

}  // namespace

void Rivimuoto::tulosta(const QStringList& solut, bool lihava) const
{
    print::TableData taulukko;
    taulukko.columns = taulukko_.columns;
    taulukko.rows.push_back(siirrettynä(solut));
    lähetä(taulukko, lihava);
}

void Rivimuoto::tulosta(const QList<QStringList>& rivit, bool lihava) const
{
    print::TableData taulukko;
    taulukko.columns = taulukko_.columns;
    taulukko.rows.reserve(size_t(rivit.size()));
    for (const QStringList& solut : rivit)
        taulukko.rows.push_back(siirrettynä(solut));
    lähetä(taulukko, lihava);
}

QStringList& Rivimuoto::uusiRivi()
{
    if (taulukko_.rows.size() != 1)
        taulukko_.rows.assign(1, QStringList());
    QStringList& solut = taulukko_.rows.front();
    // The cells of the last row go; the list keeps its room for the next one.
    solut.resize(1);
    solut.front() = QString();
    solut.reserve(RivinSolujaEnintään + 1);
    return solut;
}

void Rivimuoto::tulostaRivi(const QStringList* ensin, bool lihava)
{
    if (ensin)
        taulukko_.rows.insert(taulukko_.rows.begin(), siirrettynä(*ensin));
    lähetä(taulukko_, lihava);
    if (ensin)
        taulukko_.rows.erase(taulukko_.rows.begin());
}

void Rivimuoto::lähetä(print::TableData& taulukko, bool lihava)
{
    if (!lihava)
        Taulukkolaji = 1;
    VsPrinterTablePaikallaan(taulukko);
}

}  // namespace zelvo
