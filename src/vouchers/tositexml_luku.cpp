// Reading vouchers from XML, tolerant of the files of earlier versions: elements are found by name
// in any case, an element's value is the text between the end of its opening tag and its closing
// tag, and entries end at each "</Viennin_tiedot".

#include "vouchers/tositexml.h"

#include "core/luvut.h"
#include "core/optiolista.h"
#include "core/paivamaarat.h"
#include "core/tekstit_merkit.h"
#include "database/parametrivarasto.h"
#include "platform/jet/Currency.h"
#include "platform/jet/Euromuunnos.h"
#include "platform/jet/FieldValue.h"

#include <QRegularExpression>
#include <QStringDecoder>
#include <cstdlib>
#include <limits>
#include <variant>

namespace zelvo {

namespace {

// The number the text begins with, read with a "." point; 0 for an empty or other text.
double Lukuarvo(const QString& teksti)
{
    static const QRegularExpression Alku(QStringLiteral(R"(^\s*[-+]?(\d+\.?\d*|\.\d+)([eE][-+]?\d+)?)"));
    const QRegularExpressionMatch osuma = Alku.match(teksti);
    return osuma.hasMatch() ? osuma.captured(0).trimmed().toDouble() : 0;
}

QString Elementti(const QString& nimi, const QString& teksti)
{
    return XmlViitteetPurettu(XmlElementinArvo(nimi, teksti));
}

// The largest amount a row may carry: its marks fit a Currency, and so do the sums of a voucher
// of the most rows the entry window takes. Within it the row's euros and marks must both be
// amounts a field stores, or the save would refuse the voucher only at its end.
constexpr int64_t SuurinVientisumma = std::numeric_limits<int64_t>::max() / 6 / (RivienMaksimimäärä + 2);

// A euro amount: an optional sign, digits and at most two decimals after a "." or ","; an empty
// text is 0 (the writer leaves zero amounts out). The fault in words otherwise.
std::variant<Currency, QString> Euromäärä(const QString& teksti)
{
    const QString arvo = teksti.trimmed();
    if (arvo.isEmpty())
        return Currency();
    static const QRegularExpression Muoto(QStringLiteral(R"(^[-+]?(\d+([.,]\d{0,2})?|[.,]\d{1,2})$)"));
    if (!Muoto.match(arvo).hasMatch())
        return QStringLiteral("summa '") + arvo + QStringLiteral("' ei ole euromäärä sentin tarkkuudella");
    const std::optional<Currency> määrä = Currency::fromText(arvo);
    if (!määrä || std::abs(määrä->units()) > SuurinVientisumma || !jet::currencyStoresExactly(*määrä)
        || !jet::currencyStoresExactly(EurotMarkoiksi(*määrä, EuroKurssi)))
        return QStringLiteral("summa '") + arvo + QStringLiteral("' on liian suuri");
    return *määrä;
}

// A code of a 16-bit field; the fault in words when the text's number does not fit one.
std::variant<int16_t, QString> Koodi(const QString& nimi, const QString& teksti)
{
    const double arvo = Lukuarvo(teksti);
    if (arvo < std::numeric_limits<int16_t>::min() || arvo > std::numeric_limits<int16_t>::max())
        return nimi + QStringLiteral(" '") + teksti.trimmed() + QStringLiteral("' ei ole kelvollinen koodi");
    return int16_t(arvo);
}

// The value of a checked reading, or its default with the fault added to the list.
template <typename T>
T Tarkastettu(std::variant<T, QString> luettu, int rivinumero, QStringList& virheet)
{
    if (const QString* virhe = std::get_if<QString>(&luettu)) {
        virheet << QStringLiteral("rivi ") + QString::number(rivinumero) + QStringLiteral(": ") + *virhe;
        return T();
    }
    return std::get<T>(luettu);
}

Vientirivi Vienti(const QString& teksti, XmlTosite& tosite, int rivinumero)
{
    Vientirivi r;
    r.rivinumero = rivinumero;
    r.tositelaji = tosite.tositelaji;
    r.tositenumero = tosite.tositenumero;
    r.pvm = tosite.pvm;
    r.tilinro = Elementti(QStringLiteral("Tilinro"), teksti);
    const Currency euro = Tarkastettu(Euromäärä(Elementti(QStringLiteral("Vienti_euro"), teksti)), rivinumero, tosite.lukuvirheet);
    r.euro = euro;
    r.mk = EurotMarkoiksi(euro, EuroKurssi);
    r.selitys = Elementti(QStringLiteral("Vientiselitys"), teksti);
    r.selitysRtf = r.selitys;
    static const QStringList Dimensiot{QStringLiteral("Kustannuspaikka"), QStringLiteral("Laskentakohde"),
                                       QStringLiteral("Projekti"), QStringLiteral("Työkohde"), QStringLiteral("Työlaji")};
    for (qsizetype i = 0; i < Dimensiot.size(); ++i)
        r.dimensiot[size_t(i)] = Elementti(Dimensiot[i], teksti);
    r.saldoreskontratyyppi = Tarkastettu(Koodi(QStringLiteral("Saldoreskontratyyppi"), Elementti(QStringLiteral("Saldoreskontratyyppi"), teksti)),
                                         rivinumero, tosite.lukuvirheet);
    r.saldoreskontraAsnro = Elementti(QStringLiteral("Saldoreskontra_asnro"), teksti);
    r.täsmäytetty = Lukuarvo(Elementti(QStringLiteral("Täsmäytetty"), teksti)) != 0;
    r.tarkastettava = Lukuarvo(Elementti(QStringLiteral("Tarkastettava"), teksti)) != 0;
    r.määrä = Lukuarvo(Elementti(QStringLiteral("Määrä"), teksti));
    r.kohdistus = 0;
    r.alvProsentti = LukuTekstinä(Lukuarvo(Elementti(QStringLiteral("Alv_prosentti"), teksti)));
    r.alvKoodi = Tarkastettu(Koodi(QStringLiteral("Alv-koodi"), Elementti(QStringLiteral("Alv_koodi"), teksti)), rivinumero,
                             tosite.lukuvirheet);
    return r;
}

XmlTosite Tosite(const QString& teksti)
{
    XmlTosite t;
    t.tositelaji = Elementti(QStringLiteral("Tositelaji"), teksti);
    t.tositenumero = Lukuarvo(Elementti(QStringLiteral("Tositenumero"), teksti));
    t.pvmTeksti = Elementti(QStringLiteral("Pvm"), teksti).trimmed();
    // A date that does not read stays empty (the reader's own answer would be today).
    int16_t virhe = 0;
    t.pvm = PvmTekstistä(t.pvmTeksti, &virhe);
    if (virhe != 0)
        t.pvm = QDate();
    t.tositeselitys = Elementti(QStringLiteral("Tositeselitys"), teksti);
    static const QString Loppu = QStringLiteral("</viennin_tiedot");
    qsizetype alku = 0;
    for (qsizetype loppu = teksti.indexOf(Loppu, 0, Qt::CaseInsensitive); loppu >= 0;
         loppu = teksti.indexOf(Loppu, alku, Qt::CaseInsensitive)) {
        const QString vienti = teksti.mid(alku, loppu + Loppu.size() + 1 - alku);
        t.rivit << Vienti(vienti, t, int(t.rivit.size()) + 1);
        alku = loppu + Loppu.size() + 1;
    }
    return t;
}

// The encoding named in the declaration, lower-cased; empty without one.
QString Koodaus(const QByteArray& tavut)
{
    if (!tavut.startsWith("<?xml"))
        return {};
    const qsizetype loppu = tavut.indexOf("?>");
    static const QRegularExpression Nimi(QStringLiteral(R"(encoding\s*=\s*["']([^"']+)["'])"));
    const QRegularExpressionMatch osuma = Nimi.match(QString::fromLatin1(tavut.left(loppu < 0 ? 0 : loppu)));
    return osuma.hasMatch() ? osuma.captured(1).toLower() : QString();
}

}  // namespace

QString XmlViitteetPurettu(const QString& arvo)
{
    if (!arvo.contains(u'&'))
        return arvo;
    static const QRegularExpression Viite(QStringLiteral(R"(&(#x[0-9A-Fa-f]{1,6}|#[0-9]{1,7}|lt|gt|amp|quot|apos);)"));
    QString tulos;
    qsizetype edellinen = 0;
    for (QRegularExpressionMatchIterator osumat = Viite.globalMatch(arvo); osumat.hasNext();) {
        const QRegularExpressionMatch osuma = osumat.next();
        tulos += arvo.mid(edellinen, osuma.capturedStart() - edellinen);
        const QString nimi = osuma.captured(1);
        char32_t merkki = 0;
        if (nimi.startsWith(QStringLiteral("#x")))
            merkki = char32_t(nimi.mid(2).toUInt(nullptr, 16));
        else if (nimi.startsWith(u'#'))
            merkki = char32_t(nimi.mid(1).toUInt());
        else
            merkki = nimi == QStringLiteral("lt") ? U'<' : nimi == QStringLiteral("gt") ? U'>' : nimi == QStringLiteral("amp") ? U'&'
                     : nimi == QStringLiteral("quot") ? U'"' : U'\'';
        if (merkki == 0 || merkki > 0x10FFFF)
            tulos += osuma.captured(0);
        else
            tulos += QString::fromUcs4(&merkki, 1);
        edellinen = osuma.capturedEnd();
    }
    return tulos + arvo.mid(edellinen);
}

QString TositetiedotTekstiksi(const QByteArray& tavut)
{
    const QString koodaus = Koodaus(tavut);
    if (tavut.startsWith("\xEF\xBB\xBF") || koodaus == QStringLiteral("utf-8"))
        return QString::fromUtf8(tavut.startsWith("\xEF\xBB\xBF") ? tavut.mid(3) : tavut);
    QStringDecoder windows1252("windows-1252");
    const QString teksti = windows1252(tavut);
    // Files of earlier versions, declared ISO-8859-15 or not at all, may hold DOS-era letters.
    return koodaus == QStringLiteral("windows-1252") ? teksti : MerkitDosAnsiksi(teksti);
}

QList<XmlTosite> TositetiedotLue(const QString& teksti)
{
    QList<XmlTosite> tositteet;
    const QString sisältö = XmlElementinArvo(QStringLiteral("Tositetiedot"), teksti.trimmed());
    static const QString Alku = QStringLiteral("<tosite>");
    static const QString Loppu = QStringLiteral("</tosite>");
    qsizetype kohta = 0;
    while (true) {
        const qsizetype alku = sisältö.indexOf(Alku, kohta, Qt::CaseInsensitive);
        if (alku < 0)
            break;
        const qsizetype loppu = sisältö.indexOf(Loppu, alku, Qt::CaseInsensitive);
        if (loppu < 0)
            break;
        tositteet << Tosite(sisältö.mid(alku, loppu + Loppu.size() - alku));
        kohta = loppu + Loppu.size();
    }
    return tositteet;
}

}  // namespace zelvo
