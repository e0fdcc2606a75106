// "name.name" in a formula: a field of the current record of an open table slot (whole, or one
// key of the parameter text it holds), else a control of an open window.

#include "core/luvut.h"
#include "core/parametriteksti.h"
#include "core/tekstit.h"
#include "database/kaava.h"
#include "database/kaava_koukut.h"
#include "database/kaava_laskenta.h"
#include "database/taulut.h"
#include "database/taulut_kentat.h"
#include "platform/jet/Currency.h"
#include "platform/jet/FieldValue.h"

namespace zelvo::kaava {

namespace {

// When a table is open in several slots, the lowest slot number is the one used. The name is
// compared without regard to case.
int16_t avoimenTaulunPaikka(const QString& taulu)
{
    for (int16_t paikka = 0; paikka < TaulupaikkojenLkm; ++paikka) {
        const Taulupaikka& p = Taulupaikat[paikka];
        if (p.auki() && p.nimi().compare(taulu, Qt::CaseInsensitive) == 0)
            return paikka;
    }
    return -1;
}

// Between the opening character and the closing one, or to the end.
QString sulkeissa(const QString& teksti, QChar avaus, QChar sulku)
{
    const qsizetype alku = teksti.indexOf(avaus) + 1;
    const qsizetype loppu = teksti.indexOf(sulku, alku);
    return loppu < 0 ? teksti.mid(alku) : teksti.mid(alku, loppu - alku);
}

QString parametrinArvo(const QString& osioJaAvain, QString teksti)
{
    // The text is split at the colon: "myynti:tili" gives the section "myynti" and leaves "tili"
    // in avain as the key.
    QString avain = osioJaAvain;
    const QString osio = PalautaAlkuosaPalautus(avain, QStringLiteral(":"));
    QString arvo;
    ParametriKäsittele(osio, avain, arvo, teksti, QStringLiteral("{Arvo}"));
    return arvo;
}

// A number in the platform's form: the decimal comma, and a 0 before it below 1 ("0,5", "-0,5").
QString alustanLuku(double luku)
{
    QString teksti = LukuTekstiksiPilkulla(luku);
    const qsizetype pilkku = teksti.startsWith(u'-') ? 1 : 0;
    // The zero goes in after a minus sign, if there is one: ",5" gets it at position 0, "-,5" at
    // position 1.
    if (teksti.mid(pilkku, 1) == u",")
        teksti.insert(pilkku, u'0');
    return teksti;
}

// A stored value as text the way the platform converts it: numbers with the decimal comma, dates
// in the short form, truth values as True and False, Null as empty.
QString alustanTekstinä(const QVariant& arvo)
{
    if (!arvo.isValid() || arvo.isNull())
        return QString();
    // Handled before the switch because the id of this type is assigned at run time and cannot be
    // a case label.
    if (arvo.metaType() == QMetaType::fromType<Currency>())
        return alustanLuku(arvo.value<Currency>().toDouble());
    switch (arvo.typeId()) {
    case QMetaType::QString:
    case QMetaType::Bool:
    case QMetaType::QDate:
    case QMetaType::QDateTime:
        return MrkVälilyönnitPois(VarTekstiksi(arvo));
    case QMetaType::Float:
        // Widened directly to double, a stored 0.1 would show as 0.100000001490116; going through
        // seven significant digits gives 0.1 again.
        return alustanLuku(QString::number(arvo.toFloat(), 'g', 7).toDouble());
    default:
        return alustanLuku(arvo.toDouble());
    }
}

// field{ARVO=section:key}
QString avainsananArvo(Laskenta& laskenta, int16_t paikka, const QString& taulu, const QString& kenttä)
{
    // For "tiedot{arvo=myynti:tili}" the braces hold "arvo=myynti:tili"; taking the keyword off
    // leaves "myynti:tili" in loput, which is what parametrinArvo expects at the end.
    QString loput = sulkeissa(kenttä, u'{', u'}');
    const QString avainsana = PalautaAlkuosaPalautus(loput, QStringLiteral("="));
    if (avainsana.compare(QStringLiteral("ARVO"), Qt::CaseInsensitive) != 0)
        return QStringLiteral("Virhe: ") + kenttä;
    const QString kentänNimi = kenttä.left(kenttä.indexOf(u'{'));
    const QVariant arvo = kentänNimi.isEmpty() ? QVariant() : KenttäLueVirhein(paikka, kentänNimi, 1);
    if (!arvo.isValid()) {
        // The mark tells the caller that the returned text is a message, so that no number or date
        // mask is applied to it.
        laskenta.virhemerkki = true;
        if (kentänNimi.isEmpty())
            return QStringLiteral("Kentän nimeä ei määritelty (taulu:'") + taulu + QStringLiteral("')");
        return QStringLiteral("Kenttää '") + kentänNimi + QStringLiteral("' ei ole taulussa '") + taulu + u'\'';
    }
    return parametrinArvo(loput, VarTekstiksi(arvo));
}

QString kentänArvo(Laskenta& laskenta, int16_t paikka, const QString& kenttä)
{
    if (!KenttäLue(paikka, kenttä).isValid())
        return QString();
    // The value is taken from the recordset itself, because the field's type is needed below as
    // well. No recordset, an unknown field or no value gives an empty text without an error mark.
    jet::Recordset* tietue = TaulupaikanTietue(paikka);
    const int nro = tietue ? tietue->fieldIndex(kenttä) : -1;
    const auto arvo = nro >= 0 ? tietue->value(nro) : std::nullopt;
    if (!arvo)
        return QString();
    // Only a currency field that is the whole formula changes the format; inside an expression
    // "MK" stays as it is. yksiOperandiLaske reads the format after this call and so masks the
    // amount with SummaMuoto.
    if (laskenta.yksiOperandi && laskenta.muoto == QStringLiteral("MK")
        && tietue->field(nro).def.type == jet::DataType::Currency)
        laskenta.muoto = SummaMuoto;
    return alustanTekstinä(*arvo);
}

std::optional<QString> kontrollinArvo(const QString& ikkuna, const QString& kontrolli)
{
    if (!FormTietoKysyKoukku || !FormKontrolliArvoKoukku)
        return std::nullopt;
    // This query must come first: it makes the window the current one, and the control query below
    // searches the current window. A negative index from either means nothing was found, and the
    // caller then goes on to its own fallback.
    const int16_t formNro = FormTietoKysyKoukku(ikkuna, QString(), QStringLiteral("FormNro"));
    if (formNro < 0)
        return std::nullopt;
    const int16_t kontrolliNro = FormTietoKysyKoukku(ikkuna, kontrolli, QStringLiteral("KentänNro"));
    if (kontrolliNro < 0)
        return std::nullopt;
    return FormKontrolliArvoKoukku(formNro, kontrolliNro);
}

}  // namespace

QString KenttäTaiKontrolliArvo(Laskenta& laskenta, const QString& nimi)
{
    // The name is split at its first period, and both halves are put in lower case for the
    // look-ups. An open table is tried before a window, so it hides a window of the same name;
    // once a table matches, windows are not tried even if the field is missing.
    const qsizetype piste = nimi.indexOf(u'.');
    const QString taulu = MrkVälilyönnitPois(nimi.left(piste)).toLower();
    const QString kenttä = nimi.mid(piste + 1).toLower();

    const int16_t paikka = avoimenTaulunPaikka(taulu);
    if (paikka >= 0) {
        // Braces are tested before square brackets, so a "[" inside the braces belongs to the
        // section or key.
        if (kenttä.contains(u'{'))
            return avainsananArvo(laskenta, paikka, taulu, kenttä);
        if (kenttä.contains(u'[')) {
            // For "tiedot[myynti:tili]" the field is "tiedot", and the value is that of the key
            // "tili" in its section "myynti". Unlike the brace form, this one sets no error mark
            // when the field is missing.
            const QString kentänNimi = kenttä.left(kenttä.indexOf(u'['));
            return parametrinArvo(sulkeissa(kenttä, u'[', u']'), VarTekstiksi(KenttäLue(paikka, kentänNimi)));
        }
        return kentänArvo(laskenta, paikka, kenttä);
    }
    if (const auto arvo = kontrollinArvo(taulu, kenttä))
        return *arvo;
    // While texts are being joined, an unknown dotted name counts as plain text and comes back
    // unchanged, with its original case. Otherwise it becomes an error text, and the mark keeps
    // masks off it.
    if (laskenta.tekstitila)
        return nimi;
    laskenta.virhemerkki = true;
    return QStringLiteral("Taulua '") + taulu + QStringLiteral("' ei ole");
}

}  // namespace zelvo::kaava
