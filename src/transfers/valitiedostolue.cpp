#include "transfers/valitiedostolue.h"

#include "transfers/luvunturvaarkisto.h"
#include "transfers/tilikarttatiedosto.h"
#include "transfers/tyokirja.h"
#include "transfers/uusitili.h"
#include "transfers/valitiedosto.h"

#include "core/kuusinumeroiset_pvm.h"
#include "core/loki.h"
#include "core/luvut_perusmuoto.h"
#include "core/odota.h"
#include "core/odotusruutu.h"
#include "core/ohjelmatiedostot.h"
#include "core/paivamaarat.h"
#include "core/parametriteksti.h"
#include "core/polut.h"
#include "core/tiedostot.h"
#include "core/valitysmuuttujat.h"
#include "core/viestit.h"
#include "core/virhe.h"
#include "database/kirjaustapahtuma.h"
#include "database/parametrivarasto.h"
#include "database/taulut.h"
#include "database/taulut_haku.h"
#include "database/taulut_kentat.h"
#include "database/taulut_tietueet.h"
#include "database/tietokanta.h"
#include "platform/jet/Currency.h"
#include "platform/jet/Database.h"
#include "platform/jet/JetError.h"
#include "platform/jet/Recordset.h"
#include "session/sovellustoiminto_taulut.h"

#include <QDir>
#include <QFileInfo>

namespace zelvo {

namespace {

constexpr qint64 KentänTiedostoEnintään = 1024 * 1024;
constexpr int AvainOnJo = 3022;
const QString VirheAlku = QStringLiteral("Virhe välitiedoston luvussa.\r\n");

struct Tulos {
    bool valmis = false;
    int tallennettu = 0;
    int hylätty = 0;  // refused for a duplicate key
};

// A file named inside outside data stays in the folder of that data: no absolute name, no "..".
std::optional<QString> kansionTiedosto(const QString& kansio, const QString& nimi)
{
    const QString muunnettu = PolkuMuunna(nimi.trimmed());
    if (muunnettu.isEmpty() || QDir::isAbsolutePath(muunnettu) || nimi.contains(u':')
        || muunnettu.split(u'/').contains(QStringLiteral("..")))
        return std::nullopt;
    return PolkuLevyllä(kansio + u'/' + muunnettu);
}

// The open company's database file; empty when none is open.
QString yrityksenTietokantatiedosto()
{
    return Tietokantatiedosto.isEmpty() && Tietokanta ? Tietokanta->name() : Tietokantatiedosto;
}

// The company database or its journal: never read in as data nor renamed.
bool yrityksenTietokantaa(const QString& polku)
{
    const QString kanta = yrityksenTietokantatiedosto();
    if (kanta.isEmpty())
        return false;
    const QFileInfo kannanTieto(kanta);
    const QFileInfo tieto(polku);
    return tieto.absolutePath() == kannanTieto.absolutePath()
               ? tieto.fileName().startsWith(kannanTieto.fileName(), Qt::CaseInsensitive)
               : (tieto.exists() && tieto.canonicalFilePath() == kannanTieto.canonicalFilePath());
}

// A file read in becomes "<name>.Bak": one named as the company database in its folder would take
// the place of the database's kept copy ("Zelvo.Bak"), so it is not read.
bool tietokannanKopionNimi(const QString& polku)
{
    const QString kanta = yrityksenTietokantatiedosto();
    if (kanta.isEmpty())
        return false;
    const QFileInfo kannanTieto(kanta);
    const QFileInfo tieto(polku);
    return QDir(tieto.absolutePath()).canonicalPath() == QDir(kannanTieto.absolutePath()).canonicalPath()
           && tieto.completeBaseName().compare(kannanTieto.completeBaseName(), Qt::CaseInsensitive) == 0
           && tieto.suffix().compare(QLatin1String("Bak"), Qt::CaseInsensitive) != 0;
}

// The text of a "FILE/" column's file; false (with the current error set) for a name outside the
// data file's folder or a file too large.
bool kentänTiedosto(const QString& kansio, const QString& nimi, QString& arvo)
{
    arvo.clear();
    if (nimi.trimmed().isEmpty())
        return true;
    const std::optional<QString> polku = kansionTiedosto(kansio, nimi);
    if (!polku) {
        VirheAseta(75, QStringLiteral("Tiedoston nimi ei kelpaa: ") + nimi.trimmed());
        return false;
    }
    const QFileInfo tieto(*polku);
    if (!tieto.exists())
        return true;
    if (tieto.size() > KentänTiedostoEnintään) {
        VirheAseta(7, QStringLiteral("Tiedosto on liian suuri: ") + nimi.trimmed());
        return false;
    }
    arvo = FileLueTekstiTunnistaen(*polku);
    if (arvo.endsWith(QStringLiteral("\r\n")))
        arvo.chop(2);
    return true;
}

// How many decimals a number field keeps: none in whole-number fields, four in money, any else.
int desimaaleja(jet::DataType tyyppi)
{
    switch (tyyppi) {
    case jet::DataType::Currency: return 4;
    case jet::DataType::Single:
    case jet::DataType::Double: return -1;
    default: return 0;
    }
}

// The value read whole, with a decimal comma or point; nothing (with the current error set) for a
// text that is no number of the field, so that no amount is stored cut.
std::optional<QVariant> luku(const jet::FieldDef& kenttä, const QString& arvo)
{
    const std::optional<double> luettu = VälitiedostonLuku(arvo, desimaaleja(kenttä.type));
    const std::optional<Currency> raha =
        luettu && kenttä.type == jet::DataType::Currency ? Currency::fromDouble(*luettu) : std::nullopt;
    if (!luettu || (kenttä.type == jet::DataType::Currency && !raha)) {
        VirheAseta(13, QStringLiteral("Tieto ei ole kentän luku: '") + arvo.trimmed() + u'\'');
        return std::nullopt;
    }
    if (raha)
        return QVariant::fromValue(*raha);
    return *luettu;
}

// A plain file's truth value goes to the engine as text, which knows its words; every number is
// read here, so that none is cut at a decimal comma.
bool onLuku(jet::DataType tyyppi, bool kuvattu)
{
    switch (tyyppi) {
    case jet::DataType::Boolean:
        return kuvattu;
    case jet::DataType::Byte:
    case jet::DataType::Integer:
    case jet::DataType::Long:
    case jet::DataType::Currency:
    case jet::DataType::Single:
    case jet::DataType::Double:
        return true;
    default:
        return false;
    }
}

// A plain file's value by the field's type into `tulos` (nothing leaves the field unset); false,
// with the current error set, for a number the field cannot take.
bool tavallinenArvo(const jet::FieldDef& kenttä, const QString& arvo, std::optional<QVariant>& tulos)
{
    tulos.reset();
    if (onLuku(kenttä.type, false)) {
        tulos = luku(kenttä, arvo);
        return tulos.has_value();
    }
    if (kenttä.type == jet::DataType::Date) {
        if (arvo.isEmpty())
            return true;
        if (arvo.size() == 6) {
            const QDate pvm = QDate::fromString(PvmTekstiksiNollin(arvo), QStringLiteral("dd/MM/yyyy"));
            if (pvm.isValid()) {
                tulos = pvm;
                return true;
            }
        }
        tulos = arvo;
        return true;
    }
    tulos = kenttä.type == jet::DataType::Text ? arvo.left(kenttä.effectiveSize()) : arvo;
    return true;
}

std::optional<QVariant> kuvattuArvo(const jet::FieldDef& kenttä, const QString& arvo)
{
    if (onLuku(kenttä.type, true))
        return luku(kenttä, arvo);
    if (kenttä.type == jet::DataType::Date)
        return PvmTekstistä(arvo);
    return arvo;
}

// The new-record request to the dispatcher, while the record is still unsaved.
void uusiTietueIlmoita(const QString& taulu)
{
    QString pyyntö;
    QString perustoiminto = QStringLiteral("Uusitietue");
    QString nimi = taulu;
    ParametriKäsittele(QStringLiteral("Toiminto"), QStringLiteral("Perustoiminto"), perustoiminto, pyyntö,
                       QStringLiteral("{Aseta}"));
    ParametriKäsittele(QStringLiteral("Toiminto"), QStringLiteral("Taulu"), nimi, pyyntö, QStringLiteral("{Aseta}"));
    if (SovellusToimintoKoukku)
        SovellusToimintoKoukku(pyyntö);
}

// One record being filled in the slot, with the transaction it belongs to.
class Tietue {
public:
    Tietue(int16_t paikka, Kirjaustapahtuma& tapahtuma)
        : paikka_(paikka), t_(tapahtuma), taulu_(TaulunTieto(paikka, QStringLiteral("TAULUNIMI")).toString()),
          avain_(TaulunAvainkenttä(paikka))
    {
    }

    // A new account starts from the values every account has, as the chart's own reading gives.
    bool aloita()
    {
        return t_.tarkista(TauluLisää(paikka_) && (paikka_ != TilitNro || UudenTilinOletuksetAseta(paikka_)));
    }
    jet::Recordset& tietue() const { return *TaulupaikanTietue(paikka_); }

    // After the fields: the sort key of an account the file gave none, from its number.
    bool täydennä()
    {
        if (paikka_ != TilitNro || !tietue().value(QStringLiteral("Tilinrolajittelu")).value_or(QVariant()).isNull())
            return true;
        const QString tilinro = tietue().value(QStringLiteral("Tilinro")).value_or(QVariant()).toString();
        return KenttäAseta(tietue(), QStringLiteral("Tilinrolajittelu"), double(TilikarttaUudenTilinLajittelu(tilinro)));
    }

    // The field's definition; nothing (with the current error set) when the table has no such field.
    const jet::FieldDef* kenttä(const QString& nimi) const
    {
        const int i = tietue().fieldIndex(nimi);
        if (i < 0)
            VirheAseta(3265, QStringLiteral("Kenttää ") + nimi + QStringLiteral(" ei ole taulussa"));
        return i < 0 ? nullptr : &tietue().field(i).def;
    }
    bool aseta(const QString& nimi, const QVariant& arvo) { return KenttäAseta(tietue(), nimi, arvo); }

    // Saves the record: true when saved or refused for a duplicate key (counted in the result);
    // false after any other failure, which rolls the transaction back.
    bool tallenna(bool ilmoita, const QString& virhepaikka, Tulos& tulos)
    {
        // A table whose key no unique index guards (an account number) is guarded here, also
        // against a key that stands twice in the file.
        if (avainOnJo()) {
            tietue().cancelUpdate();
            ++tulos.hylätty;
            return true;
        }
        if (tietue().update()) {
            ++tulos.tallennettu;
            if (ilmoita)
                TapahtumanJälkeen([ilmoitus = TauluMuutosilmoitus(paikka_)]() mutable {
                    if (SovellusToimintoKoukku)
                        SovellusToimintoKoukku(ilmoitus);
                });
            return true;
        }
        const int numero = jet::lastError().number;
        ErrorShow(virhepaikka);
        tietue().cancelUpdate();
        if (numero == AvainOnJo) {
            ++tulos.hylätty;
            return true;
        }
        return t_.tarkista(false);
    }
    // A failure already reported: the record is dropped and the transaction rolled back.
    bool hylkää()
    {
        tietue().cancelUpdate();
        return t_.tarkista(false);
    }

private:
    bool avainOnJo() const
    {
        if (avain_.isEmpty() || !Tietokanta)
            return false;
        const QVariant arvo = tietue().value(avain_).value_or(QVariant());
        if (arvo.isNull())
            return false;
        const std::unique_ptr<jet::Recordset> löydetty = Tietokanta->openRecordset(
            QStringLiteral("Select [%1] from [%2] where [%1]=?").arg(avain_, taulu_), QVariantList{arvo});
        return löydetty && !löydetty->eof();
    }

    int16_t paikka_;
    Kirjaustapahtuma& t_;
    QString taulu_;
    QString avain_;
};

// Entries read in as rows would stand without their vouchers and the accounts' balances: the
// transfer file brings them in whole. True when the table is one of entries, after the message.
bool vientejäTauluun(int16_t paikka)
{
    const QString taulu = TaulunTieto(paikka, QStringLiteral("TAULUNIMI")).toString();
    if (taulu.compare(QStringLiteral("Vienti"), Qt::CaseInsensitive) != 0
        && !taulu.startsWith(QStringLiteral("Vienti_"), Qt::CaseInsensitive))
        return false;
    ViestiStop(QStringLiteral("Vientejä ei lueta välitiedostosta tauluun ") + taulu
               + QStringLiteral(", koska niistä ei tulisi tositteita eikä tilien saldoja. Tietoja ei lueta. Lue viennit "
                                "kirjanpidon siirtotiedostosta: Ylläpidot => Apuohjelmat => Ohjelman lisätoiminnot => "
                                "Lue kirjanpidon välitiedosto (siirtotiedosto)."));
    return true;
}

// The safety archive of the company before the rows are added; false (after the message) when it
// was not made.
bool turvaarkisto()
{
    return LuvunTurvaarkistoTee(QStringLiteral("Ennen_välitiedoston_lukua"));
}

QStringList rivit(const QString& teksti)
{
    QStringList tulos = teksti.split(QStringLiteral("\r\n"));
    if (!tulos.isEmpty() && tulos.last().isEmpty())
        tulos.removeLast();
    return tulos;
}

void eteneminen(qint64& luettu, const QString& rivi, qint64 koko, double osuus, double alku)
{
    luettu += rivi.size() + 2;
    OdotaRuutuNäytä(koko > 0 ? std::min(alku + osuus, alku + double(luettu) * osuus / double(koko)) : alku);
}

// Fills one record from a plain data line; false after a failure has been told.
bool tavallinenTietue(Tietue& tietue, const QString& rivi, const QList<Otsikkokenttä>& nimet, const QString& erotin,
                      const QString& kansio)
{
    int nimiä = 0;
    for (const Otsikkokenttä& nimi : nimet)
        nimiä += nimi.kenttä.isEmpty() ? 0 : 1;
    const QStringList arvot = VälitiedostonArvot(rivi, erotin, nimiä);
    int seuraava = 0;
    for (const Otsikkokenttä& nimi : nimet) {
        if (nimi.kenttä.isEmpty())
            continue;
        QString arvo = arvot.value(seuraava++);
        auto virhe = [&] {
            ErrorShow(VirheAlku + QStringLiteral("Kenttä:") + nimi.kenttä + QStringLiteral("\r\nTieto:") + arvo
                      + QStringLiteral("\r\nTietue: ") + rivi);
            return false;
        };
        if (nimi.tiedostosta && !kentänTiedosto(kansio, QString(arvo), arvo))
            return virhe();
        const jet::FieldDef* kenttä = tietue.kenttä(nimi.kenttä);
        if (!kenttä)
            return virhe();
        std::optional<QVariant> tallennettava;
        if (!tavallinenArvo(*kenttä, arvo, tallennettava))
            return virhe();
        if (nimi.lisää) {
            const QString vanha = KenttäArvo(tietue.tietue().value(nimi.kenttä).value_or(QVariant())).toString();
            if (!vanha.isEmpty()) {
                const QString väli = kenttä->type == jet::DataType::Memo ? QStringLiteral("\r\n") : QStringLiteral(" ");
                if (!tavallinenArvo(*kenttä, vanha + väli + arvo, tallennettava))
                    return virhe();
            }
        }
        if (tallennettava && !tietue.aseta(nimi.kenttä, *tallennettava))
            return virhe();
    }
    return true;
}

// `nimi` is the file as it lies on disk, `annettu` the name the user gave, which is remembered.
Tulos tavallinen(const QString& nimi, const QString& annettu)
{
    Tulos tulos;
    const QStringList kaikki = rivit(FileLueTekstiTunnistaen(nimi));
    const qint64 koko = QFileInfo(nimi).size();
    const QString ensimmäinen = kaikki.value(0).trimmed().toUpper();
    const std::optional<QString> taulu = VälitiedostonTaulu(ensimmäinen);
    const QString virheellinen = QStringLiteral("Virheellinen tiedosto. Tietoja ei lueta. Virhe: ");
    if (!taulu) {
        VIESTI(virheellinen + QStringLiteral("Taulun nimeä ei ole"));
        return tulos;
    }
    LokiKirjoita(QStringLiteral("Välitiedoston luku, taulu: ") + *taulu);
    const int16_t paikka = TaulunroNimelläKaikista(*taulu);
    if (paikka < 0) {
        VIESTI(virheellinen + QStringLiteral("Virheellinen taulun nimi"));
        return tulos;
    }
    if (vientejäTauluun(paikka))
        return tulos;
    const QString otsikko = kaikki.value(1).trimmed();
    if (kaikki.size() < 3) {
        VirheAseta(62, QStringLiteral("Tiedosto loppui ennen ensimmäistä tietoriviä"));
        ErrorShow(VirheAlku + QStringLiteral("Tietue: ") + (kaikki.size() < 2 ? ensimmäinen : otsikko));
        return tulos;
    }
    const QString erotin = VälitiedostonErotin(otsikko);
    const QList<Otsikkokenttä> nimet = VälitiedostonOtsikko(otsikko, erotin);
    const QString kansio = QFileInfo(nimi).absolutePath();
    if (!turvaarkisto())
        return tulos;
    Odota();
    qint64 luettu = ensimmäinen.size() + otsikko.size() + 4;
    Kirjaustapahtuma tapahtuma;
    Tietue tietue(paikka, tapahtuma);
    for (qsizetype i = 2; i < kaikki.size(); ++i) {
        eteneminen(luettu, kaikki[i], koko, 96, 0);
        if (!tietue.aloita())
            return tulos;
        if (!tavallinenTietue(tietue, kaikki[i], nimet, erotin, kansio) || !tietue.täydennä()) {
            tietue.hylkää();
            return tulos;
        }
        uusiTietueIlmoita(*taulu);
        if (!tietue.tallenna(true, VirheAlku + QStringLiteral("Tietue: ") + kaikki[i], tulos))
            return tulos;
    }
    OdotaRuutuNäytä(97);
    QString muistettava = annettu;
    tapahtuma.tarkista(MemokenttäKäsittele(ParametritNro, QStringLiteral("Parametrimemo"), QStringLiteral("Parametrit"),
                                           QStringLiteral("Välitiedosto"), muistettava, QStringLiteral("{Aseta}")));
    tulos.valmis = tapahtuma.vahvista();
    if (!tulos.valmis)
        ErrorShow(VirheAlku + QStringLiteral("Tietue: "));
    else
        FileNimeäBakiksi(nimi);
    return tulos;
}

Tulos kuvattu(const QString& nimi, const QString& annettu)
{
    Tulos tulos;
    OdotaRuutuNäytä(2);
    const Kuvaustiedosto kuvaus = KuvaustiedostoJäsennä(FileLueTekstiTunnistaen(nimi));
    for (const QString& rivi : kuvaus.virheellisetRivit)
        ViestiHuutomerkki(QStringLiteral("Virheellinen määritysrivi kuvaustiedostossa:\r\n") + rivi);
    if (kuvaus.tiedosto.isEmpty()) {
        ViestiStop(QStringLiteral("Tiedostoa ei ole määritelty"));
        return tulos;
    }
    const int16_t paikka = kuvaus.taulu.isEmpty() ? int16_t(-1) : TaulunroNimelläKaikista(kuvaus.taulu);
    if (paikka < 0) {
        ViestiStop(QStringLiteral("Taulua, johon tiedot siirretään, ei ole määritelty"));
        return tulos;
    }
    if (vientejäTauluun(paikka))
        return tulos;
    if (kuvaus.tietueenRivimäärä < 1 || kuvaus.tietueenRivimäärä > TietueenRivejäEnintään) {
        ViestiStop(QStringLiteral("Virheellinen tietueenrivimäärä kuvaustiedostossa: %1 (sallittu 1-%2)")
                       .arg(kuvaus.tietueenRivimäärä)
                       .arg(TietueenRivejäEnintään));
        return tulos;
    }
    if (!kuvaus.virhe.isEmpty()) {
        VirheAseta(5, kuvaus.virhe);
        ErrorShow(VirheAlku + QStringLiteral("Tietue: "));
        return tulos;
    }
    const std::optional<QString> data = kansionTiedosto(QFileInfo(nimi).absolutePath(), kuvaus.tiedosto);
    if (!data) {
        ViestiStop(QStringLiteral("Kuvaustiedoston tiedosto ei kelpaa, sen on oltava kuvaustiedoston hakemistossa: ")
                   + kuvaus.tiedosto);
        return tulos;
    }
    if (yrityksenTietokantaa(*data)) {
        ViestiStop(QStringLiteral("Kuvaustiedoston tiedosto ei kelpaa, se on yrityksen tietokanta: ") + kuvaus.tiedosto);
        return tulos;
    }
    if (tietokannanKopionNimi(*data)) {
        ViestiStop(QStringLiteral("Kuvaustiedoston tiedosto ei kelpaa, luettuna se korvaisi tietokannan varmuuskopion: ")
                   + kuvaus.tiedosto);
        return tulos;
    }
    if (OhjelmanTiedosto(*data)) {
        ViestiStop(QStringLiteral("Kuvaustiedoston tiedosto ei kelpaa, se on ohjelman tiedosto: ") + kuvaus.tiedosto);
        return tulos;
    }
    TiedostoNimi = *data;
    OnkoTiedostoa(*data);
    if (VirheLippu != 0) {
        VIESTI(QStringLiteral("Tiedostoa '") + kuvaus.tiedosto + QStringLiteral("' ei löydy.\r\n"));
        return tulos;
    }
    if (!turvaarkisto())
        return tulos;
    Odota();
    QStringList kaikki = rivit(FileLueTekstiTunnistaen(*data));
    const qint64 koko = QFileInfo(*data).size();
    for (QString& rivi : kaikki) {
        rivi = rivi.trimmed();
        if (rivi == kuvaus.tyhjäkenttä)
            rivi.clear();
    }
    qint64 luettu = 0;
    Kirjaustapahtuma tapahtuma;
    Tietue tietue(paikka, tapahtuma);
    qsizetype seuraava = 0;
    do {
        QStringList tietueenRivit;
        for (int i = 0; i < kuvaus.tietueenRivimäärä; ++i) {
            tietueenRivit << (seuraava < kaikki.size() ? kaikki[seuraava] : QString());
            if (seuraava < kaikki.size())
                eteneminen(luettu, kaikki[seuraava++], koko, 94, 2);
        }
        const QString virhepaikka = VirheAlku + QStringLiteral("Tietue: ") + tietueenRivit.join(QStringLiteral(", "));
        if (!tietue.aloita())
            return tulos;
        for (const Kenttämääritys& määritys : kuvaus.kentät) {
            const jet::FieldDef* kenttä = tietue.kenttä(määritys.kenttä);
            const std::optional<QVariant> arvo =
                kenttä ? kuvattuArvo(*kenttä, KuvatunKentänArvo(määritys, tietueenRivit)) : std::nullopt;
            if (!arvo || !tietue.aseta(määritys.kenttä, *arvo)) {
                ErrorShow(virhepaikka);
                tietue.hylkää();
                return tulos;
            }
        }
        if (!tietue.täydennä()) {
            ErrorShow(virhepaikka);
            tietue.hylkää();
            return tulos;
        }
        uusiTietueIlmoita(kuvaus.taulu);
        if (!tietue.tallenna(false, virhepaikka, tulos))
            return tulos;
    } while (seuraava < kaikki.size());
    OdotaRuutuNäytä(97);
    QString muistettava = annettu;
    tapahtuma.tarkista(MemokenttäKäsittele(ParametritNro, QStringLiteral("Parametrimemo"), QStringLiteral("Parametrit"),
                                           QStringLiteral("Välitiedosto"), muistettava, QStringLiteral("{Aseta}")));
    tulos.valmis = tapahtuma.vahvista();
    if (!tulos.valmis)
        ErrorShow(VirheAlku + QStringLiteral("Tietue: "));
    else
        FileNimeäBakiksi(*data);
    return tulos;
}

}  // namespace

void VälitiedostoLue(const QString& tiedostonimi)
{
    LokiKirjoita(QStringLiteral("Välitiedoston luku alku: ") + tiedostonimi);
    TiedostoNimi = tiedostonimi;
    OnkoTiedostoa(tiedostonimi);
    if (VirheLippu != 0) {
        VIESTI(QStringLiteral("Tiedostoa '") + tiedostonimi + QStringLiteral("' ei löydy.\r\n"));
        return;
    }
    if (yrityksenTietokantaa(PolkuLevyllä(tiedostonimi))) {
        ViestiStop(QStringLiteral("Välitiedostoksi ei kelpaa yrityksen tietokanta: ") + tiedostonimi);
        return;
    }
    const bool kuvattuTiedosto = tiedostonimi.toUpper().endsWith(QStringLiteral(".KUV"));
    if (!kuvattuTiedosto && tietokannanKopionNimi(PolkuLevyllä(tiedostonimi))) {
        ViestiStop(QStringLiteral("Välitiedostoa ei lueta, luettuna se korvaisi tietokannan varmuuskopion: ") + tiedostonimi
                   + QStringLiteral("\r\nNimeä tiedosto toisin."));
        return;
    }
    if (TyökirjaTekstinäTorjuttu(tiedostonimi))
        return;
    OdotusTeksti = QStringLiteral("Luetaan välitiedostosta tiedot");
    OdotaRuutuNäytä(0);
    const QString polku = PolkuLevyllä(tiedostonimi);
    const Tulos tulos = kuvattuTiedosto ? kuvattu(polku, tiedostonimi) : tavallinen(polku, tiedostonimi);
    if (tulos.valmis)
        OdotaRuutuNäytä(100);
    OdotaRuutuNäytä(-1);
    OdotaPois();
    LokiKirjoita(QStringLiteral("Välitiedoston luku loppu, ") + QString::number(tulos.tallennettu)
                 + QStringLiteral(" tietoriviä"));
    if (!tulos.valmis)
        return;
    QString viesti = QStringLiteral("Luettiin ") + QString::number(tulos.tallennettu)
        + QStringLiteral(" kpl tietorivejä välitiedostosta tietokantaan");
    if (tulos.hylätty > 0)
        viesti += QStringLiteral("\r\nTallentamatta jäi ") + QString::number(tulos.hylätty)
            + QStringLiteral(" kpl tietorivejä, joiden avain oli jo tietokannassa");
    VIESTI(viesti);
}

}  // namespace zelvo
