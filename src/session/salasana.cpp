#include "session/salasana.h"

#include "core/kysymykset.h"
#include "core/odota.h"
#include "core/parametriteksti.h"
#include "core/valitysmuuttujat.h"
#include "core/viestit.h"
#include "database/avaus_palvelut.h"
#include "database/kirjanpitosuoja.h"
#include "database/parametrivarasto.h"
#include "database/taulut.h"
#include "database/taulut_kentat.h"
#include "database/taulut_tietueet.h"
#include "database/tiedostonsalasana.h"
#include "database/tietokanta.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"
#include "platform/ui/Control.h"
#include "platform/ui/Form.h"
#include "platform/ui/FormRegistry.h"

#include <QMessageAuthenticationCode>
#include <QPair>
#include <QStringList>

#include <sodium.h>

namespace zelvo {

namespace {

const QString Pbkdf2Laji = QStringLiteral("pbkdf2-sha256");
const QString Argon2Laji = QStringLiteral("$argon2id$");
const QString Muistio = QStringLiteral("Parametrimemo");
const QString MuistioKenttä = QStringLiteral("ParametriMemo");
constexpr int SalasananPituus = 20;
const unsigned long long Argon2Kierrokset = crypto_pwhash_OPSLIMIT_INTERACTIVE;
const size_t Argon2Muisti = crypto_pwhash_MEMLIMIT_INTERACTIVE;

bool sodiumKäytössä()
{
    static const bool alustettu = sodium_init() >= 0;
    return alustettu;
}

QByteArray salasananTavut(const QString& salasana) { return salasana.trimmed().toUpper().toUtf8(); }

bool samat(const QByteArray& a, const QByteArray& b)
{
    if (a.size() != b.size())
        return false;
    char ero = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        ero = char(ero | (a[i] ^ b[i]));
    return ero == 0;
}

bool pbkdf2Täsmää(const QString& tallennettu, const QString& annettu)
{
    const QStringList osat = tallennettu.split(u'$');
    if (osat.size() != 4)
        return false;
    bool luku = false;
    const int kierrokset = osat[1].toInt(&luku);
    if (!luku || kierrokset < 1)
        return false;
    const QByteArray suola = QByteArray::fromBase64(osat[2].toLatin1());
    const QByteArray tiiviste = QByteArray::fromBase64(osat[3].toLatin1());
    return samat(SalasanaPbkdf2(salasananTavut(annettu), suola, kierrokset), tiiviste);
}

bool argon2Täsmää(const QString& tallennettu, const QString& annettu)
{
    const QByteArray teksti = tallennettu.toLatin1();
    const QByteArray tavut = salasananTavut(annettu);
    return sodiumKäytössä() && crypto_pwhash_str_verify(teksti.constData(), tavut.constData(), size_t(tavut.size())) == 0;
}

bool onMerkki(const QString& kenttä)
{
    const QString merkki = kenttä.trimmed();
    return merkki == SalasanaMuistiossa || merkki == SalasanaMuistiossaPbkdf2;
}

// The memo's hash when the field holds the marker; any other field value as it stands.
QString tallennettuMuoto(const QString& kenttä, const QString& muistio)
{
    if (!onMerkki(kenttä))
        return kenttä;
    QString arvo;
    QString varasto = muistio;
    ParametriKäsittele(SalasanaOsio, SalasanaAvain, arvo, varasto, QStringLiteral("{Arvo}"));
    return arvo;
}

// The field Salasana and the settings memo of the database's parameter record.
QPair<QString, QString> kannanSalasanakentät(jet::Database& kanta)
{
    auto parametrit = kanta.openRecordset(QStringLiteral("Parametrit"), jet::RecordsetType::Table);
    if (!parametrit || !parametrit->hasCurrentRecord())
        return {};
    return {parametrit->value(QStringLiteral("Salasana")).value_or(QVariant()).toString(),
            parametrit->value(MuistioKenttä).value_or(QVariant()).toString()};
}

QString tiedostostaLue()
{
    const TiedostonSalasana tiedosto = TiedostonSalasanaLue(Tietokantatiedosto);
    return tallennettuMuoto(tiedosto.kenttä, tiedosto.muistio);
}

bool kysy(const QString& kehote, bool peitetty)
{
    KysymysTeksti = kehote;
    KysymysOtsikko = QStringLiteral("Salasanan käsittely");
    KysymysOletus.clear();
    KenttäTyyppi = 0;
    KenttäPituus = SalasananPituus;
    KenttäIsotKirjaimet = 1;
    KenttäSallitutMerkit.clear();
    KysymysSalasana = peitetty ? -1 : 0;
    RuutuAvautumassa = 0;
    KysymysruutuNäytä();
    return KysymysPeruttu == 0;
}

}  // namespace

QByteArray SalasanaPbkdf2(const QByteArray& salasana, const QByteArray& suola, int kierrokset)
{
    QMessageAuthenticationCode mac(QCryptographicHash::Sha256, salasana);
    mac.addData(suola);
    mac.addData(QByteArray("\0\0\0\1", 4));
    QByteArray u = mac.result();
    QByteArray tulos = u;
    for (int i = 1; i < kierrokset; ++i) {
        mac.reset();
        mac.addData(u);
        u = mac.result();
        for (qsizetype j = 0; j < tulos.size(); ++j)
            tulos[j] = char(tulos[j] ^ u[j]);
    }
    return tulos;
}

QString SalasanaTiivistä(const QString& salasana)
{
    char teksti[crypto_pwhash_STRBYTES];
    const QByteArray tavut = salasananTavut(salasana);
    if (!sodiumKäytössä()
        || crypto_pwhash_str(teksti, tavut.constData(), size_t(tavut.size()), Argon2Kierrokset, Argon2Muisti) != 0)
        return QString();
    return QString::fromLatin1(teksti);
}

bool SalasanaOnTurvallinen(const QString& tallennettu)
{
    return tallennettu.startsWith(Argon2Laji) || tallennettu.startsWith(Pbkdf2Laji + u'$');
}

bool SalasanaOnNykymuoto(const QString& tallennettu)
{
    const QByteArray teksti = tallennettu.toLatin1();
    return tallennettu.startsWith(Argon2Laji) && sodiumKäytössä()
        && crypto_pwhash_str_needs_rehash(teksti.constData(), Argon2Kierrokset, Argon2Muisti) == 0;
}

QString SalasanaVanhaMuoto(const QString& salasana)
{
    QString tulos = salasana;
    for (QChar& merkki : tulos)
        merkki = QChar(char16_t(merkki.unicode() ^ SalasananVanhaSekoitus));
    return tulos;
}

bool SalasanaTäsmää(const QString& tallennettu, const QString& annettu)
{
    if (tallennettu.startsWith(Argon2Laji))
        return argon2Täsmää(tallennettu, annettu);
    if (SalasanaOnTurvallinen(tallennettu))
        return pbkdf2Täsmää(tallennettu, annettu);
    const QString vanha = SalasanaVanhaMuoto(annettu.trimmed().toUpper());
    return !tallennettu.trimmed().isEmpty() && tallennettu.trimmed() == vanha.trimmed();
}

namespace {

// Asks until the typed text matches the stored value (an empty value needs none): -1 on a match,
// 0 when cancelled. After a match with a value of an older form, `nykymuoto` (when given) takes
// the current form.
int16_t kysyKunnesTäsmää(const QString& tallennettu, const QString& kehote, QString* nykymuoto)
{
    if (tallennettu.trimmed().isEmpty())
        return -1;
    for (;;) {
        if (!kysy(kehote, true))
            return 0;
        if (SalasanaTäsmää(tallennettu, KysymysVastaus)) {
            // A value of an older form is replaced; without memory for the new hash it stays.
            if (nykymuoto && !SalasanaOnNykymuoto(tallennettu)) {
                if (const QString uusi = SalasanaTiivistä(KysymysVastaus); !uusi.isEmpty())
                    *nykymuoto = uusi;
            }
            return -1;
        }
        ViestiHuutomerkki(QStringLiteral("Virheellinen salasana (ESC=peruutus)"));
    }
}

int16_t salasanaKysyTaiUusi(int16_t& tila, QString& salasana)
{
    if (tila == SalasanaUusi) {
        if (!kysy(QStringLiteral("Anna uusi salasana (salasanassa ei ole merkitystä, onko kirjaimet pieniä vai isoja. "
                                 "Jos haluat poistaa salasanan, jätä kenttä tyhjäksi):"),
                  true))
            return 0;
        const QString uusi = KysymysVastaus.trimmed();
        if (!uusi.isEmpty()) {
            // Typed masked, so a typo would lock the user out: the password is asked again.
            if (!kysy(QStringLiteral("Anna uusi salasana uudestaan:"), true))
                return 0;
            if (KysymysVastaus.trimmed().toUpper() != uusi.toUpper()) {
                ViestiHuutomerkki(QStringLiteral("Salasanat eivät olleet samat. Salasanaa ei muutettu."));
                return 0;
            }
        }
        const QString tiiviste = uusi.isEmpty() ? QString() : SalasanaTiivistä(uusi);
        if (!uusi.isEmpty() && tiiviste.isEmpty()) {
            // An empty result would remove the password: the old one stays instead.
            ViestiStop(QStringLiteral("Salasanaa ei voitu tallentaa (muisti ei riittänyt). Salasanaa ei muutettu."));
            return 0;
        }
        salasana = tiiviste;
        return -1;
    }
    QString tallennettu = salasana;
    if (onMerkki(salasana)) {
        // The marker says a password is set: without its hash it cannot be verified, and the
        // books stay closed rather than open to anyone.
        tallennettu = SalasanaLue();
        if (!SalasanaOnTurvallinen(tallennettu)) {
            ViestiStop(SalasanaTarkistustietoPuuttuu);
            return 0;
        }
    }
    return kysyKunnesTäsmää(tallennettu, QStringLiteral("Anna salasana:"), &salasana);
}

// The typed text outlives no prompt: neither the shared answer nor the question box's field,
// whose state stays with the box, keeps it.
void kirjoitettuUnohda()
{
    KysymysVastaus.clear();
    if (ui::Form* ruutu = ui::forms().peek(KysymysruutuNimi))
        if (ui::Control* kenttä = ruutu->control(QStringLiteral("KysymysruutuTieto")))
            kenttä->setText(QString());
}

// Asks the password that a file's stored values hold: -1 when given or none is set; 0 when
// cancelled, or when the marker's hash is missing (said in a message headed by `otsake`).
int16_t tallennetustaKysy(const QString& kenttä, const QString& muistio, const QString& kehote, const QString& otsake)
{
    const QString tallennettu = tallennettuMuoto(kenttä, muistio);
    int16_t tulos = 0;
    if (onMerkki(kenttä) && !SalasanaOnTurvallinen(tallennettu))
        ViestiStop(otsake + SalasanaTarkistustietoPuuttuu);
    else
        tulos = kysyKunnesTäsmää(tallennettu, kehote, nullptr);
    kirjoitettuUnohda();
    return tulos;
}

// Asks the passwords that files' stored values hold, each different one once (a password given
// answers every value it matches): -1 when all were given or none is set; 0 when one was
// cancelled, or a marker's hash is missing.
int16_t tallennetuistaKysy(const QList<TiedostonSalasana>& tallennetut)
{
    QStringList kysyttävät;
    for (const TiedostonSalasana& tiedosto : tallennetut) {
        if (!tiedosto.asetettu())
            continue;
        const QString tallennettu = tallennettuMuoto(tiedosto.kenttä, tiedosto.muistio);
        if (onMerkki(tiedosto.kenttä) && !SalasanaOnTurvallinen(tallennettu)) {
            ViestiStop(SalasanaTarkistustietoPuuttuu);
            return 0;
        }
        kysyttävät += tallennettu;
    }
    kysyttävät.removeDuplicates();
    while (!kysyttävät.isEmpty()) {
        if (kysyKunnesTäsmää(kysyttävät.first(), QStringLiteral("Anna salasana:"), nullptr) != -1) {
            kirjoitettuUnohda();
            return 0;
        }
        const QString annettu = KysymysVastaus;
        kysyttävät.removeIf([&annettu](const QString& tallennettu) { return SalasanaTäsmää(tallennettu, annettu); });
        kirjoitettuUnohda();
    }
    return -1;
}

}  // namespace

int16_t SalasanaKäsittele(int16_t& tila, QString& salasana)
{
    const int16_t tulos = salasanaKysyTaiUusi(tila, salasana);
    kirjoitettuUnohda();
    return tulos;
}

int16_t SalasanaKysyYritykseltä(jet::Database& kanta, const QString& yritys)
{
    const auto [kenttä, muistio] = kannanSalasanakentät(kanta);
    return tallennetustaKysy(kenttä, muistio, QStringLiteral("Anna yrityksen ") + yritys + QStringLiteral(" salasana:"),
                             yritys + QStringLiteral(": "));
}

QString SalasanaLue()
{
    if (!Taulupaikat[size_t(ParametritNro)].auki())
        return tiedostostaLue();
    TauluEnsimmäinen(ParametritNro);
    const QString kenttä = KenttäLue(ParametritNro, QStringLiteral("Salasana")).toString();
    if (!onMerkki(kenttä))
        return kenttä;
    return ParametritMemoArvo(Muistio, SalasanaOsio, SalasanaAvain);
}

bool SalasanaTalleta(const QString& tallennettu)
{
    if (!TauluEnsimmäinen(ParametritNro))
        return false;
    const bool tiiviste = SalasanaOnTurvallinen(tallennettu);
    QString muistio = KenttäLue(ParametritNro, MuistioKenttä).toString();
    QString muistiin = tiiviste ? tallennettu : QString();
    ParametriKäsittele(SalasanaOsio, SalasanaAvain, muistiin, muistio, QStringLiteral("{AsetaTaiPoista}"));
    // A memo that cannot take the key (a damaged entry) is left as it is: nothing is stored then.
    if (tallennettuMuoto(SalasanaMuistiossa, muistio) != (tiiviste ? tallennettu : QString()))
        return false;
    // The marker and its hash in one save of the record: never the one without the other.
    const bool talletettu = TauluEditoi(ParametritNro)
        && KenttäAseta(ParametritNro, QStringLiteral("Salasana"), tiiviste ? SalasanaMuistiossa : QString())
        && KenttäAseta(ParametritNro, MuistioKenttä, muistio) && TauluTalleta(ParametritNro);
    KirjanpidonTiedostotSuojaa();
    return talletettu;
}

void SalasanaAsenna()
{
    SalasanaKysyKoukku = [](const QList<TiedostonSalasana>& tallennetut) { return tallennetuistaKysy(tallennetut); };
}

}  // namespace zelvo
