/*
 * Gives report bodies a common frame: a run object that reads the request, queries the database,
 * fetches records and prints tables. RaporttiSuorita builds the object, hands it to the body and
 * ends the run. A failed query or lookup is not returned but thrown, either after a stop message
 * has been shown or after the current error has been set. Printing also depends on shared globals
 * such as Taulukkolaji and SarakeAttribuutit, which must be set before the table call.
 */
#include "reports/raporttikehys.h"

#include "session/sovellustoiminto.h"
#include "session/tilihaut.h"
#include "core/luvut_perusmuoto.h"
#include "core/odotusruutu.h"
#include "core/viestit.h"
#include "core/virhe.h"
#include "database/taulut.h"
#include "database/taulut_haku.h"
#include "database/taulut_kentat.h"
#include "database/tietokanta.h"
#include "forms/kyselyform.h"
#include "forms/selausnappaimet_pyynto.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"
#include "printing/sivutapahtumat.h"
#include "printing/taulukkotulostus.h"
#include "printing/tulostusapu.h"
#include "printing/tulostustyo.h"

#include <algorithm>
#include <cmath>

namespace zelvo {

namespace {

// A run ended by a stop message, and one ended by a run-time error (the current error set).
struct Pysäytys {};
struct Ajovirhe {};

constexpr int32_t VirheNroSarakePuuttuu = 3265;  // the engine's "not in this collection"

}  // namespace

double ArvoLukuna(const QVariant& arvo)
{
    if (arvo.metaType() == QMetaType::fromType<Currency>())
        return arvo.value<Currency>().toDouble();
    if (OnNumero(arvo))
        return arvo.toDouble();
    return LukuAlusta(KenttäArvo(arvo).toString());
}

Raporttiajo::Raporttiajo(const QString& pyyntö, Raportinkuvaus kuvaus, double alku, bool keskeytettävissä)
    : pyyntö_(pyyntö), kuvaus_(std::move(kuvaus))
{
    OdotaRuutuNäytä(alku);
    OdotusTeksti = kuvaus_.odotusteksti;
    if (keskeytettävissä)
        OdotusKeskeytettävissä = -1;
    OdotaRuutuNäytä(-2);
}

// Also runs when the body throws, so the closing call to the wait window is not missed.
Raporttiajo::~Raporttiajo() { OdotaRuutuNäytä(-1); }

QString Raporttiajo::arvo(const QString& osio, const QString& avain) const
{
    return ToimintopyyntöArvo(pyyntö_, osio, avain);
}

double Raporttiajo::luku(const QString& osio, const QString& avain) const { return LukuAlusta(arvo(osio, avain)); }

int Raporttiajo::kokonaisluku(const QString& osio, const QString& avain) const
{
    // Halves round away from zero and the result is held to the 16-bit range: 2.5 gives 3, 40000
    // gives 32767.
    return int(std::clamp(std::round(luku(osio, avain)), -32768.0, 32767.0));
}

QString Raporttiajo::vienninTyypit() const
{
    if (luku(QStringLiteral("Tulostus"), QStringLiteral("MitkäViennit")) == 0)
        return QStringLiteral(" viennin_tyyppi=0 ");
    return arvo(QStringLiteral("Tulostus"), QStringLiteral("VienninTyypit"));
}

QString Raporttiajo::valuutanPääte() { return KäsittelyvaluutanPääte(); }

std::unique_ptr<jet::Recordset> Raporttiajo::kysely(const QString& sql, const QVariantList& arvot)
{
    // Recorded before the query runs, so the text is there even when it fails; apukysely leaves
    // the earlier text in place.
    ViimeisinSqlKysely = sql;
    return apukysely(sql, arvot);
}

std::unique_ptr<jet::Recordset> Raporttiajo::apukysely(const QString& sql, const QVariantList& arvot)
{
    if (!Tietokanta)
        virhe(VirheNroVirheellinenArgumentti, QStringLiteral("Tietokanta ei ole auki"));
    std::unique_ptr<jet::Recordset> rivit = arvot.isEmpty() ? Tietokanta->openRecordset(sql, jet::RecordsetType::Dynaset)
                                                            : Tietokanta->openRecordset(sql, arvot);
    if (!rivit) {
        MoottorinVirheAseta();
        throw Ajovirhe{};
    }
    return rivit;
}

// Moves to the last row before reading the count and ends on the first, so the caller's position
// is lost; call it before looping over the rows.
qint64 Raporttiajo::rivimäärä(jet::Recordset& rivit)
{
    rivit.moveLast();
    const qint64 määrä = rivit.recordCount();
    rivit.moveFirst();
    return määrä;
}

QVariant Raporttiajo::sarake(jet::Recordset& rivit, const QString& nimi) { return sarake(rivit, sarakeNro(rivit, nimi)); }

int Raporttiajo::sarakeNro(jet::Recordset& rivit, const QString& nimi)
{
    const int nro = rivit.fieldIndex(nimi);
    if (nro < 0)
        virhe(VirheNroSarakePuuttuu, QStringLiteral("Kyselyssä ei ole saraketta ") + nimi);
    return nro;
}

QVariant Raporttiajo::sarake(jet::Recordset& rivit, int nro)
{
    std::optional<QVariant> arvo = rivit.value(nro);
    if (!arvo) {
        MoottorinVirheAseta();
        throw Ajovirhe{};
    }
    return *arvo;
}

QString Raporttiajo::muoto(const QString& sarakkeet)
{
    // The horizontal shift becomes the width of an extra first column; sarakkeet follows it with
    // no separator added here.
    return SarakeleveydetSkaalaa(LukuPerusmuoto(static_cast<double>(TulostusVaakasiirto)) + sarakkeet, kerroin_);
}

void Raporttiajo::tulosta(const QString& taulukko, bool lihava)
{
    if (!lihava)
        Taulukkolaji = 1;
    VsPrinterTable(taulukko);
}

void Raporttiajo::tulosta(const QString& muoto, const QStringList& solut, bool lihava)
{
    tulosta(muoto, QList<QStringList>{solut}, lihava);
}

void Raporttiajo::tulosta(const QString& muoto, const QList<QStringList>& rivit, bool lihava)
{
    print::TableData taulukko;
    // The rows are given separately here, so the semicolon that closes the column part is cut:
    // "500|<2000;" is parsed as "500|<2000".
    taulukko.columns = print::parseTableFormat(muoto.endsWith(u';') ? muoto.chopped(1) : muoto);
    // The empty cell fills the shift column that muoto() puts first; without it the cells would
    // move one column to the left.
    for (const QStringList& solut : rivit)
        taulukko.rows.push_back(QStringList{QString()} + solut);
    if (!lihava)
        Taulukkolaji = 1;
    VsPrinterTable(std::move(taulukko));
}

void Raporttiajo::suuriOtsikko(const QString& muoto, const QString& teksti, const QString& fonttikoko)
{
    // The title is in column 2, after the shift column. The attribute is cleared after printing so
    // that later tables do not take it.
    SarakeAttribuutit[2] = QStringLiteral("2;") + fonttikoko + u',';
    tulosta(muoto, QStringList{teksti}, true);
    SarakeAttribuutit[2].clear();
}

void Raporttiajo::sarakeotsikko(const QString& muoto, const QString& otsikkorivi, bool toistuva)
{
    // Without toistuva, a repeating heading set earlier stays as it is.
    if (toistuva)
        ToistuvaOtsikkotaulukko = muoto + otsikkorivi;
    tulosta(muoto + otsikkorivi, true);
}

void Raporttiajo::eteneminen(double prosentti) const { OdotaRuutuNäytä(prosentti); }

bool Raporttiajo::keskeytetty() const { return OdotusKeskeytetty != 0; }

void Raporttiajo::vientiHae(qint64 yksilöinti, int16_t paikka) const
{
    // A negative paikka picks the default slot; a result other than 0 counts as not found and ends
    // the run.
    if (TauluHae(paikka < 0 ? VientiNro : paikka, QStringLiteral("Yksilöinti"), QStringLiteral("="), yksilöinti) != 0)
        pysäytä(QStringLiteral("Vientiä ei löydy ") + kuvaus_.missä);
}

void Raporttiajo::tositeHae(qint64 yksilöinti, int16_t paikka) const
{
    if (TauluHae(paikka < 0 ? TositeNro : paikka, QStringLiteral("Yksilöinti"), QStringLiteral("="), yksilöinti) != 0)
        pysäytä(QStringLiteral("Tositetta ei löydy ") + kuvaus_.missä);
}

void Raporttiajo::tiliHae(const QString& tilinro, int16_t paikka) const
{
    // Here -1 means found, unlike TauluHae, where 0 does.
    if (TiliOnko(tilinro, QVariant(), paikka < 0 ? QVariant() : QVariant(paikka)) != -1)
        pysäytä(QStringLiteral("Tiliä ") + tilinro + QStringLiteral(" ei löydy ") + kuvaus_.missä);
}

void Raporttiajo::pysäytä(const QString& viesti) const
{
    ViestiStop(viesti);
    throw Pysäytys{};
}

void Raporttiajo::virhe(int32_t numero, const QString& teksti)
{
    // Must come before the throw: Ajovirhe carries no data, and the handler passes ErrorShow only
    // the place.
    VirheAseta(numero, teksti);
    throw Ajovirhe{};
}

void RaporttiSuorita(const QString& pyyntö, const Raportinkuvaus& kuvaus, const std::function<void(Raporttiajo&)>& runko,
                     double alku, bool keskeytettävissä)
{
    // Declared outside the try, so the object outlives the handlers and ErrorShow runs before its
    // destructor.
    Raporttiajo ajo(pyyntö, kuvaus, alku, keskeytettävissä);
    try {
        runko(ajo);
    } catch (const Pysäytys&) {
    } catch (const Ajovirhe&) {
        ErrorShow(kuvaus.virhepaikka);
    }
}

}  // namespace zelvo
