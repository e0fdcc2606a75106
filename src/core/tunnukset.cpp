#include "core/tunnukset.h"

#include "core/kuusinumeroiset_pvm.h"
#include "core/valitysmuuttujat.h"
#include "core/viestit.h"

#include "platform/ui/UiServices.h"

namespace zelvo {

namespace {

const QString SotuTarkisteet = QStringLiteral("0123456789ABCDEFHJKLMNPRSTUVWXY");
// Century signs: "+" 1800s; "-" and Y X W V U 1900s; A and B C D E F 2000s.
const QString SotuVälimerkit = QStringLiteral("+-YXWVUABCDEF");
constexpr int YtunnusPainot[] = {7, 9, 10, 5, 8, 4, 2};

// The character at i, or a null character beyond the end.
QChar merkki(const QString& teksti, qsizetype i)
{
    return i >= 0 && i < teksti.size() ? teksti[i] : QChar();
}

// A character's digit value; 0 for anything else.
int numeroArvo(QChar c)
{
    return c >= u'0' && c <= u'9' ? c.digitValue() : 0;
}

// Bank groups whose zeros go after the seventh digit.
bool nollatSeitsemännenJälkeen(const QString& numero)
{
    return numero.startsWith(u'4') || numero.startsWith(u'5') || numero.startsWith(QStringLiteral("71"));
}

QString ilmanEtunollia(QString teksti)
{
    qsizetype i = 0;
    while (i < teksti.size() && teksti[i] == u'0')
        ++i;
    return teksti.mid(i);
}

// Padded on the left with zeros to the width; a longer text (of leading zeros) keeps its last characters.
QString nollillaLeveyteen(const QString& teksti, qsizetype leveys)
{
    return teksti.size() > leveys ? teksti.right(leveys) : teksti.rightJustified(leveys, u'0');
}

bool onNumerot(const QString& teksti)
{
    for (QChar c : teksti) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

// Digits and the one "-" only: the head of six digits, the account part of digits (blanks around
// it are dropped); in the groups whose zeros follow the seventh digit, that digit stands right
// after the "-".
bool muotoKelpaa(const QString& numero)
{
    if (!onNumerot(numero.left(6)) || !onNumerot(numero.mid(7).trimmed()))
        return false;
    return !nollatSeitsemännenJälkeen(numero) || (numero.size() > 7 && onNumerot(numero.mid(7, 1)));
}

// The digits of the account part that the machine form holds after the head (and after the
// seventh digit in the groups whose zeros follow it), and how many it holds.
std::pair<QString, qsizetype> tilinosa(const QString& numero)
{
    if (nollatSeitsemännenJälkeen(numero))
        return {numero.mid(8).trimmed(), 7};
    return {numero.mid(7).trimmed(), 8};
}

// A longer account part fits only when what it has beyond the width is leading zeros.
bool tilinosaMahtuu(const QString& numero)
{
    const auto [osa, leveys] = tilinosa(numero);
    return osa.size() <= leveys || ilmanEtunollia(osa.left(osa.size() - leveys)).isEmpty();
}

QString konemuoto(const QString& numero)
{
    const QString pää = numero.left(6);
    const auto [osa, leveys] = tilinosa(numero);
    return pää + (leveys == 7 ? numero.mid(7, 1) : QString()) + nollillaLeveyteen(osa, leveys);
}

int luhnTarkiste(const QString& konemuoto)
{
    int summa = 0;
    for (qsizetype i = 0; i < 13; ++i) {
        const int tulo = numeroArvo(merkki(konemuoto, i)) * (i % 2 == 0 ? 2 : 1);
        summa += tulo / 10 + tulo % 10;
    }
    return (10 - summa % 10) % 10;
}

// The remainder modulo 97 of a digit string of any length.
int jakojäännös97(const QString& numerot)
{
    int jäännös = 0;
    for (QChar c : numerot)
        jäännös = (jäännös * 10 + c.digitValue()) % 97;
    return jäännös;
}

}  // namespace

int16_t TilinumeroTarkasta(const QString& numero)
{
    TilinumeroVirhe.clear();
    if (numero.trimmed().isEmpty()) {
        TilinumeroVirhe = QStringLiteral("Tilinumeroa ei ole");
        return -1;
    }
    if (merkki(numero, 6) != u'-') {
        TilinumeroVirhe = QStringLiteral("Tilinumeron positiossa 7 täytyy olla väliviiva");
        return -1;
    }
    if (!muotoKelpaa(numero)) {
        TilinumeroVirhe = QStringLiteral("Tilinumerossa saa olla vain numeroita ja yksi väliviiva");
        return -1;
    }
    if (!tilinosaMahtuu(numero)) {
        TilinumeroVirhe = QStringLiteral("Tilinumerossa on liian monta numeroa");
        return -1;
    }
    TilinumeroKonemuoto = konemuoto(numero);
    if (numero.startsWith(QStringLiteral("888888")))
        return 0;
    if (luhnTarkiste(TilinumeroKonemuoto) != numeroArvo(merkki(TilinumeroKonemuoto, 13))) {
        TilinumeroVirhe = QStringLiteral("Virheellinen tarkiste");
        return -1;
    }
    return 0;
}

QString TilinumeroLyhyeksi(const QString& numero)
{
    if (numero.isEmpty())
        return QString();
    QString numerot = numero;
    numerot.remove(u'-');
    const QString tilinosa = numerot.mid(6).trimmed();
    // In the groups whose zeros follow the seventh digit, that digit stays even when it is 0, so
    // that the short form reads back to the same machine form.
    if (nollatSeitsemännenJälkeen(numerot))
        return numerot.left(6) + u'-' + tilinosa.left(1) + ilmanEtunollia(tilinosa.mid(1));
    return numerot.left(6) + u'-' + ilmanEtunollia(tilinosa);
}

QString TilinumeroIbaniksi(const QString& numero)
{
    if (TilinumeroTarkasta(numero) != 0) {
        ViestiStop(QStringLiteral("Tilinro (") + numero
                   + QStringLiteral(") ei ole suomalaisessa muodossa, joten ei voi muuttaa iban-nroksi. Virhe=")
                   + TilinumeroVirhe);
        TilinumeroVirhe = QStringLiteral("Tilinroa ei saa muutettua iban-muotoiseksi");
        return QString();
    }
    QString numerot;
    for (QChar c : TilinumeroKonemuoto)
        numerot += QString::number(numeroArvo(c));
    const int tarkiste = 98 - jakojäännös97(numerot + QStringLiteral("151800"));
    return QStringLiteral("FI") + QString::number(tarkiste).rightJustified(2, u'0') + TilinumeroKonemuoto;
}

QString IbanTilinumeroksi(const QString& iban)
{
    if (!iban.startsWith(QStringLiteral("FI")))
        return QString();
    const QString tilinosa = iban.mid(10).trimmed();
    // In the groups whose zeros follow the seventh digit, the part is kept whole so that it reads
    // back to the same machine form.
    const bool kokonaan = nollatSeitsemännenJälkeen(iban.mid(4));
    return iban.mid(4, 6) + u'-' + (kokonaan ? tilinosa : ilmanEtunollia(tilinosa));
}

int16_t IbanTarkasta(const QString& iban, int16_t tila)
{
    TilinumeroVirhe.clear();
    if (tila == 0 && iban.size() < 15) {
        TilinumeroVirhe = QStringLiteral("IBAN-tilinron pitää olla vähintään 15 merkkiä (suomalainen on 18 merkkiä)");
        return 1;
    }
    const QString järjestetty = (iban.mid(4) + iban.left(4)).toUpper();
    QString numerot;
    for (QChar c : järjestetty) {
        if (c >= u'A' && c <= u'Z') {
            numerot += QString::number(c.unicode() - u'A' + 10);
        } else if (c >= u'0' && c <= u'9') {
            numerot += c;
        } else {
            TilinumeroVirhe = QStringLiteral("Virheellinen merkki IBAN-tilinumerossa: '") + c + u'\'';
            return 2;
        }
    }
    if (jakojäännös97(numerot) != 1) {
        TilinumeroVirhe = QStringLiteral("Virheellinen IBAN-tilinumeron tarkiste");
        return 3;
    }
    return 0;
}

QString IbanRyhmitä(const QString& iban)
{
    if (iban.size() <= 16)
        return iban;
    QStringList ryhmät;
    for (qsizetype i = 0; i < iban.size(); i += 4)
        ryhmät << iban.mid(i, 4);
    return ryhmät.join(u' ');
}

int16_t ViitenumeroTarkasta(QString& viite)
{
    VirheTeksti.clear();
    viite.remove(u' ');
    viite = viite.toUpper();
    VirheLippu = 0;
    if (viite.isEmpty())
        return 0;
    if (viite.startsWith(QStringLiteral("RF"))) {
        const int16_t tulos = IbanTarkasta(viite, 1);
        if (tulos != 0) {
            VirheTeksti = TilinumeroVirhe;
            VirheLippu = 1;
        }
        return tulos;
    }
    static constexpr int Painot[] = {7, 3, 1};
    int summa = 0;
    for (qsizetype i = viite.size() - 2, n = 0; i >= 0; --i, ++n)
        summa += numeroArvo(viite[i]) * Painot[n % 3];
    if ((10 - summa % 10) % 10 == viite.back().digitValue())
        return 0;
    VirheLippu = 1;
    VirheTeksti = QStringLiteral("Virheellinen viitetieto");
    return 1;
}

int16_t SotuTarkasta(const QString& sotu, QString& viesti)
{
    viesti.clear();
    const QString pvmOsa = sotu.left(6).leftJustified(6, u' ');
    if (sotu.trimmed().isEmpty()) {
        viesti = QStringLiteral("SOTUa ei ole");
    } else if (PvmTekstiVirheellinen(pvmOsa)) {
        viesti = QStringLiteral("Virheellinen SOTUn pvm: ") + pvmOsa;
        ui::uiServices().beep();
        VIESTI(viesti + QStringLiteral(". Sotun pvm-osan on oltava oikein."));
    } else if (sotu.mid(7).trimmed().isEmpty()) {
        viesti = QStringLiteral("SOTUn tunnusosa puuttuu");
    } else if (!SotuVälimerkit.contains(sotu[6])) {
        viesti = QStringLiteral("SOTUn väliviiva virheellinen");
    } else if (sotu.mid(6, 5) != QStringLiteral("-UUUU")) {
        const QString numerot = sotu.left(6) + sotu.mid(7, 3);
        long long luku = 0;
        for (qsizetype i = 0; i < numerot.size() && numerot[i] >= u'0' && numerot[i] <= u'9'; ++i)
            luku = luku * 10 + numerot[i].digitValue();
        if (SotuTarkisteet[luku % 31] != merkki(sotu, 10))
            viesti = QStringLiteral("Virheellinen SOTU-tarkiste");
    }
    return viesti.isEmpty() ? 0 : -1;
}

int16_t YtunnusTarkasta(const QString& tunnus, QString& viesti)
{
    viesti.clear();
    if (tunnus.size() != 9) {
        viesti = QStringLiteral("Y-tunnuksessa pitää olla 9 nroa (esim. 1234567-0): ") + tunnus;
        return -1;
    }
    if (tunnus[7] != u'-') {
        viesti = QStringLiteral("Y-tunnuksen 8. merkki pitää olla - : ") + tunnus;
        return -1;
    }
    for (QChar c : tunnus) {
        if (c != u'-' && (c < u'0' || c > u'9')) {
            viesti = QStringLiteral("Y-tunnuksessa saa olla vain seuraavia merkkejä: 01234567890-: ") + tunnus;
            return -1;
        }
    }
    int summa = 0;
    for (int i = 0; i < 7; ++i)
        summa += numeroArvo(tunnus[i]) * YtunnusPainot[i];
    const int jäännös = summa % 11;
    const int annettu = tunnus[8].digitValue();
    if (jäännös == 1) {
        viesti = (annettu == 0 ? QStringLiteral("Y-tunnus ei ole käytössä: ") : QStringLiteral("Y-tunnus virheellinen: ")) + tunnus;
        return -1;
    }
    const int tarkiste = jäännös == 0 ? 0 : 11 - jäännös;
    if (tarkiste != annettu) {
        viesti = QStringLiteral("Y-tunnus virheellinen: ") + tunnus;
        return -1;
    }
    return 0;
}

}  // namespace zelvo
