/*
 * Reads and writes single fields of table slots and recordsets, turning values to one normal form
 * on the way out and fitting them to the field on the way in. Reads end in Normaalimuoto, which
 * obeys the shared flag PuolipisteetKaksoispisteiksi; KenttäArvo resets the flag so that it serves
 * one read. The KenttäAseta and KenttäTalleta writes meet in KenttäänAseta, which retries a
 * refused value in another form before it reports an error. KenttäolioAseta and
 * KenttäAsetaJosTyhjä write directly, without those retries. The stamps at the end share one
 * cached clock value.
 */
#include "database/taulut_kentat.h"

#include "core/luvut_perusmuoto.h"
#include "core/kuusinumeroiset_pvm.h"
#include "core/viestit.h"
#include "core/virhe.h"
#include "database/taulut.h"
#include "database/tietokanta.h"
#include "platform/jet/FieldValue.h"
#include "platform/jet/JetError.h"

#include <QDateTime>
#include <QRegularExpression>

#include <optional>

namespace zelvo {

namespace {

const QString CrLf = QStringLiteral("\r\n");

// The plain number form with a zero kept before the point of a value below 1.
QString NollaPisteenEteen(QString teksti)
{
    // The plain form is expected to begin with a blank or a minus sign: " .5" becomes " 0.5" and
    // "-.25" becomes "-0.25", while " 12.5" is left alone.
    if (teksti.size() > 1 && teksti[1] == u'.' && (teksti[0] == u' ' || teksti[0] == u'-'))
        teksti.insert(1, u'0');
    return teksti;
}

QString NumeroTekstinä(const QVariant& arvo)
{
    if (arvo.metaType() == QMetaType::fromType<Currency>())
        return NollaPisteenEteen(LukuPerusmuoto(arvo.value<Currency>()));
    // Widening a single directly would show its binary remainder: 0.1 would become 0.10000000149.
    // Going through seven digits gives 0.1 again.
    if (arvo.typeId() == QMetaType::Float)
        // A single keeps the seven digits it was written with.
        return NollaPisteenEteen(LukuPerusmuoto(QString::number(arvo.toFloat(), 'g', 7).toDouble()));
    return NollaPisteenEteen(LukuPerusmuoto(arvo.toDouble()));
}

// Null becomes an empty text, truth values "-1" and "0", and numbers their plain text. Dates pass
// through as dates, so a caller cannot count on getting text. A value of any other type, such as
// binary data, also gives an empty text.
QVariant Normaalimuoto(const QVariant& arvo)
{
    if (!arvo.isValid() || arvo.isNull())
        return QString();
    if (arvo.typeId() == QMetaType::QString) {
        QString teksti = arvo.toString();
        // Lets a text be placed in a list separated by ";" without being split there; the flag
        // touches texts only.
        if (PuolipisteetKaksoispisteiksi)
            teksti.replace(u';', u':');
        return teksti;
    }
    if (arvo.typeId() == QMetaType::Bool)
        return arvo.toBool() ? QStringLiteral("-1") : QStringLiteral("0");
    if (OnNumero(arvo))
        return NumeroTekstinä(arvo);
    if (arvo.typeId() == QMetaType::QDateTime || arvo.typeId() == QMetaType::QDate)
        return arvo;
    return QString();
}

QString VirheenAlku(const jet::ErrorRecord& virhe)
{
    return QStringLiteral("Virhe") + LukuPerusmuoto(double(virhe.number)) + QStringLiteral(" (") +
           virhe.description + u')';
}

// Currency is a type of the program's own, so it is written with its own toText and not left to
// QVariant.
QString ArvoTekstinä(const QVariant& arvo)
{
    if (arvo.metaType() == QMetaType::fromType<Currency>())
        return arvo.value<Currency>().toText();
    return arvo.toString();
}

// Where a write went, for the boxes: the slot lines, or the recordset's name.
struct Kohde {
    jet::Recordset* tietue = nullptr;
    // Set for a write through a slot. Besides the slot lines in the boxes it switches on the
    // conversions of PaikanArvo and TekstinLuku, which a write to a bare recordset does not get.
    std::optional<int16_t> paikka;
};

QString PaikanRivit(int16_t paikka, const QString& kenttä, const QVariant& arvo)
{
    return QStringLiteral("Taulunro: ") + LukuPerusmuoto(double(paikka)) + CrLf + QStringLiteral("Kenttä: ") +
           kenttä + CrLf + QStringLiteral("Sijoitettava arvo: ") + ArvoTekstinä(arvo);
}

// The value a slot's field takes before it is set: a date field reads an empty text as Null and
// six characters as "ddmmyy".
QVariant PaikanArvo(const jet::FieldDef& kenttä, const QVariant& arvo)
{
    if (kenttä.type != jet::DataType::Date)
        return arvo;
    // Without this an empty text would go on to the number retry in KenttäänAseta, where it stands
    // for 0 and not for a missing date.
    if (!arvo.isValid() || (arvo.typeId() == QMetaType::QString && arvo.toString().isEmpty()))
        return QVariant();
    if (arvo.typeId() == QMetaType::QString && arvo.toString().size() == 6)
        return PvmTekstiksi(arvo.toString());
    return arvo;
}

// The number that a text written into a number or date field stands for: blanks left out, a
// decimal comma or point, a sign and an exponent ("12,50", "-0.01", "4 321", "1e3"); an empty
// text stands for 0. Nothing when the text is not a number as a whole ("abc", "12 kpl").
std::optional<double> TekstinLuku(const QString& teksti)
{
    QString luku = teksti;
    // The no-break space goes too, as it is a common thousands separator: "4 321,50" becomes
    // "4321,50" and in the end 4321.5.
    luku.remove(u' ').remove(QChar(0x00A0)).remove(u'\t');
    if (luku.isEmpty())
        return 0.0;
    // At most one decimal mark is accepted, so "1.234,5" is no number here. Digits may be missing
    // on one side of the mark, but not on both.
    static const QRegularExpression numero(QStringLiteral("^[+-]?(\\d+[.,]?\\d*|[.,]\\d+)([eE][+-]?\\d+)?$"));
    if (!numero.match(luku).hasMatch())
        return std::nullopt;
    bool kelpaa = false;
    const double arvo = luku.replace(u',', u'.').toDouble(&kelpaa);
    return kelpaa ? std::optional<double>(arvo) : std::nullopt;
}

// Each pass makes one attempt. Success and a final error return; only a text cut to fit goes round
// again. The value is the function's own copy, so cutting it does not change the caller's.
bool KenttäänAseta(const Kohde& kohde, const QString& kenttä, QVariant arvo)
{
    for (;;) {
        // The tests below read the engine's last error, which must come from this attempt and not
        // from an earlier one.
        jet::clearError();
        bool tehty = false;
        if (kohde.tietue) {
            const int nro = kohde.tietue->fieldIndex(kenttä);
            if (nro >= 0) {
                const jet::FieldDef& määritys = kohde.tietue->field(nro).def;
                const QVariant asetettava = kohde.paikka ? PaikanArvo(määritys, arvo) : arvo;
                tehty = kohde.tietue->setValue(nro, asetettava);
                // The engine gets the text first, and only its conversion error leads to the
                // second try: "12,50" is then set as the number 12.5. The comparison of type codes
                // limits this to types ordered before Text.
                if (!tehty && kohde.paikka && jet::lastError().number == jet::ConversionError &&
                    int(määritys.type) < int(jet::DataType::Text) && asetettava.typeId() == QMetaType::QString) {
                    // A text that is no number as a whole keeps the conversion error.
                    if (const std::optional<double> luku = TekstinLuku(asetettava.toString())) {
                        jet::clearError();
                        tehty = kohde.tietue->setValue(nro, *luku);
                    }
                }
                if (!tehty && jet::lastError().number == jet::FieldTooSmall) {
                    QString teksti = QStringLiteral("Sijoitettava arvo ei mahdu kenttään, katkaistaan arvo.\n\n");
                    if (kohde.paikka)
                        teksti += PaikanRivit(*kohde.paikka, kenttä, arvo);
                    ViestiHuutomerkki(teksti);
                    // The value is cut to the length the field holds: 14 characters for a field of
                    // 10 keep the first 10. The user has been told before the shorter value is
                    // tried.
                    arvo = ArvoTekstinä(arvo).left(määritys.effectiveSize());
                    continue;
                }
            }
        }
        if (tehty)
            return true;
        // The engine's error is copied before the box is put together and shown, so the current
        // error and the box report the same failure.
        const jet::ErrorRecord virhe = jet::lastError();
        VirheAseta(virhe.number, virhe.description);
        QString kohta = VirheenAlku(virhe) + QStringLiteral(" arvon tallentamisesta tietokantamuuttujalle") + CrLf;
        if (kohde.paikka)
            kohta += PaikanRivit(*kohde.paikka, kenttä, arvo);
        else
            kohta += QStringLiteral("Muuttuja: ") + kohde.tietue->name() + CrLf;
        ErrorShow(kohta);
        return false;
    }
}

}  // namespace

// Judges the type, not the content: the text "12" is no number here, and neither is a truth value.
// Normaalimuoto relies on this for its choice of form, and AvaimenOsat for leaving a numeric key
// unsplit.
bool OnNumero(const QVariant& arvo)
{
    if (arvo.metaType() == QMetaType::fromType<Currency>())
        return true;
    switch (arvo.typeId()) {
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Short: case QMetaType::UShort: case QMetaType::UChar: case QMetaType::SChar:
    case QMetaType::Char: case QMetaType::Long: case QMetaType::ULong: case QMetaType::Float:
    case QMetaType::Double:
        return true;
    default:
        return false;
    }
}

QVariant KenttäArvo(const QVariant& arvo)
{
    const QVariant tulos = Normaalimuoto(arvo);
    // The flag is reset after use, so the caller sets it anew before each read that needs it.
    PuolipisteetKaksoispisteiksi = 0;
    return tulos;
}

QVariant KenttäArvo(jet::Recordset& tietue, int kenttä)
{
    const std::optional<QVariant> arvo = tietue.value(kenttä);
    if (!arvo) {
        // A failed read uses up the flag as well; otherwise it would change the next, unrelated
        // value.
        PuolipisteetKaksoispisteiksi = 0;
        // Having no current record is an ordinary state, as in an empty table, and gives an empty
        // text without a message.
        if (jet::lastError().number != jet::NoCurrentRecord)
            VIESTI(QStringLiteral("Virhe arvon palautuksessa"));
        return QString();
    }
    return KenttäArvo(*arvo);
}

// A missing field or a slot that is not open gives an invalid value, whereas a Null field gives an
// empty text, so the two can be told apart. With hiljaa 1 only the box is left out; the current
// error is set all the same.
QVariant KenttäLueVirhein(int16_t paikka, const QString& kenttä, int16_t hiljaa)
{
    jet::clearError();
    jet::Recordset* tietue = TaulupaikanTietue(paikka);
    const int nro = tietue ? tietue->fieldIndex(kenttä) : -1;
    if (nro >= 0)
        return KenttäArvo(*tietue, nro);
    // When the slot itself is not open, TaulupaikanTietue has already set the current error, and
    // the engine's must not replace it.
    if (tietue)
        MoottorinVirheAseta();
    if (hiljaa != 1) {
        const VirheTieto& virhe = NykyinenVirhe();
        QString kohta = VirheenAlku({virhe.numero, virhe.teksti}) + QStringLiteral(" kentän arvon palautuksessa") +
                        CrLf + QStringLiteral("Taulunro:") + LukuPerusmuoto(double(paikka));
        const QString nimi = paikka > 0 ? TaulunNimi(paikka) : QString();
        if (!nimi.isEmpty())
            kohta += QStringLiteral(" = ") + nimi;
        kohta += CrLf + QStringLiteral("Kenttä:") + kenttä;
        ErrorShow(kohta);
    }
    return QVariant();
}

QVariant KenttäLue(int16_t paikka, const QString& kenttä)
{
    return KenttäLueVirhein(paikka, kenttä, 0);
}

bool KenttäAseta(int16_t paikka, const QString& kenttä, const QVariant& arvo)
{
    jet::Recordset* tietue = TaulupaikanTietue(paikka);
    if (!tietue) {
        const VirheTieto virhe = NykyinenVirhe();
        jet::fail(virhe.numero, virhe.teksti);
    }
    return KenttäänAseta({tietue, paikka}, kenttä, arvo);
}

// Without a slot number the value goes to the engine as given: a six-character date or "12,50" is
// not converted first, though a text too long is still cut.
bool KenttäAseta(jet::Recordset& tietue, const QString& kenttä, const QVariant& arvo)
{
    return KenttäänAseta({&tietue, std::nullopt}, kenttä, arvo);
}

bool KenttäTalleta(int16_t paikka, const QString& kenttä, const QVariant& arvo)
{
    return KenttäAseta(paikka, kenttä, arvo);
}

bool KenttäTalleta(jet::Recordset& tietue, const QString& kenttä, const QVariant& arvo)
{
    return KenttäAseta(tietue, kenttä, arvo);
}

// Sets the field by its number in a single attempt: a value that does not fit is reported, not
// cut.
bool KenttäolioAseta(jet::Recordset& tietue, int kenttä, const QVariant& arvo)
{
    jet::clearError();
    if (tietue.setValue(kenttä, arvo))
        return true;
    MoottorinVirheAseta();
    // The field number may itself be the reason for the failure, so it is checked before the name
    // is looked up for the box.
    const QString nimi = kenttä >= 0 && kenttä < tietue.fieldCount() ? tietue.field(kenttä).def.name : QString();
    ErrorShow(VirheenAlku(jet::lastError()) + QStringLiteral(" arvon tallentamisesta tietokantamuuttujalle") + CrLf +
              QStringLiteral("Muuttuja: ") + nimi + CrLf);
    return false;
}

// Adds to what the field holds: 100 and 25.5 give 125.5. The present value is read through its
// text form and the sum is worked out as a double. Adding zero leaves the record untouched, so it
// succeeds even where a write would not.
bool KenttäänLisää(int16_t paikka, const QString& kenttä, double määrä)
{
    if (määrä == 0)
        return true;
    const double nykyinen = LukuAlusta(KenttäLue(paikka, kenttä).toString());
    return KenttäAseta(paikka, kenttä, nykyinen + määrä);
}

// Only Null counts as empty: a field holding an empty text or 0 keeps it. A field that already has
// a value is a success, and failures set the current error without a box.
bool KenttäAsetaJosTyhjä(int16_t paikka, const QString& kenttä, const QVariant& arvo)
{
    jet::clearError();
    jet::Recordset* tietue = TaulupaikanTietue(paikka);
    if (!tietue)
        return false;
    const std::optional<QVariant> nykyinen = tietue->value(kenttä);
    bool tehty = nykyinen.has_value();
    if (tehty && (!nykyinen->isValid() || nykyinen->isNull()))
        tehty = tietue->setValue(kenttä, arvo);
    if (!tehty)
        MoottorinVirheAseta();
    return tehty;
}

QDateTime TietokannanNykyhetki()
{
    // The local time is worked out once a second: a save of thousands of rows would otherwise
    // consult the time zone for each stamp.
    thread_local qint64 laskettuSekunti = -1;
    thread_local QDateTime laskettu;
    const qint64 sekunti = QDateTime::currentMSecsSinceEpoch() / 1000;
    if (sekunti != laskettuSekunti) {
        const QDateTime nyt = QDateTime::fromSecsSinceEpoch(sekunti);
        const QTime aika = nyt.time();
        // The local clock reading is labelled as UTC so that no later conversion shifts it: 14.30
        // on the user's clock is stored as 14.30 in any time zone.
        laskettu = QDateTime(nyt.date(), QTime(aika.hour(), aika.minute(), aika.second()), Qt::UTC);
        laskettuSekunti = sekunti;
    }
    return laskettu;
}

// The creation stamp is optional: a table without the field, or a refused write, goes unreported
// and the error is cleared. MuutospvmAseta, in contrast, reports its failure to the caller.
void LuontipvmAseta(jet::Recordset& tietue)
{
    tietue.setValue(QStringLiteral("Luontipvm"), TietokannanNykyhetki());
    jet::clearError();
}

bool MuutospvmAseta(jet::Recordset& tietue)
{
    if (tietue.setValue(QStringLiteral("Muutospvm"), TietokannanNykyhetki()))
        return true;
    MoottorinVirheAseta();
    return false;
}

}  // namespace zelvo
