/*
 * Writes the contents of a data grid or a recordset to an XML file. Both TaulukkoTalletaXml
 * overloads reserve the export with VientiVaraus, collect the element names and hand `vie` a
 * function that builds the text; `vie` calls it only after the user has picked a file. XmlTeksti
 * then puts one Tietue element per row under the root, with names cleaned beforehand by
 * XmlElementtinimi and values escaped by xmlArvo. Reading the rows moves the grid's current row or
 * the recordset's position.
 */
#include "forms/ruudukot_xml.h"

#include "core/huomautus.h"
#include "core/odota.h"
#include "core/tiedostot.h"
#include "core/viestit.h"
#include "core/tiedostodialogi.h"
#include "forms/kytketytkentat.h"
#include "platform/grid/DataGrid.h"
#include "platform/jet/FieldValue.h"
#include "platform/jet/Recordset.h"
#include "platform/rtf/Windows1252.h"
#include "platform/ui/Control.h"
#include "platform/ui/Form.h"
#include "platform/ui/UiServices.h"

#include <QDateTime>

#include <charconv>
#include <iterator>
#include <optional>

namespace zelvo {

namespace {

const QString Rivinvaihto = QStringLiteral("\r\n");
// The file is written in Windows-1252, and its declaration says so.
const QString Esittely = QStringLiteral("<?xml version=\"1.0\" encoding=\"windows-1252\"?>");

bool vientiKäynnissä = false;

// Whether Windows-1252 has the character: the encoder would write any other one as a control
// character that no XML reader accepts.
bool koodisivulla(char32_t merkki)
{
    // The limit of 0xFFFF is tested first because the cast keeps 16 bits: U+1F600 would otherwise
    // be looked up as U+F600.
    return merkki < 0x80 || (merkki <= 0xFFFF && rtf::windows1252Byte(QChar(char16_t(merkki))) != 0);
}

QString xmlArvo(const QString& arvo)
{
    QString tulos;
    tulos.reserve(arvo.size());
    // Whole code points are needed so that a surrogate pair makes one reference: U+1F600 becomes
    // &#128512; and Ω becomes &#937;.
    for (char32_t c : arvo.toUcs4()) {
        switch (c) {
        case '<': tulos += QStringLiteral("&lt;"); break;
        case '>': tulos += QStringLiteral("&gt;"); break;
        case '&': tulos += QStringLiteral("&amp;"); break;
        case '"': tulos += QStringLiteral("&quot;"); break;
        case '\'': tulos += QStringLiteral("&apos;"); break;
        default:
            if (koodisivulla(c))
                tulos += QString::fromUcs4(&c, 1);
            else
                tulos += QStringLiteral("&#") + QString::number(uint32_t(c)) + QLatin1Char(';');
        }
    }
    return tulos;
}

// A real number in full, with "." as the decimal point and never an exponent ("1000000", not
// "1e+06"); a single-precision value with the digits it holds.
QString reaalilukuTekstinä(double luku, bool yksinkertainen)
{
    // A double in fixed form can need over 300 digits or leading zeros, about 330 characters at
    // the longest, so 400 is enough.
    char merkit[400];
    // The cast to float matters: a single-precision 0.1 widened to double would print as
    // 0.10000000149011612, but as a float it prints as 0.1.
    const std::to_chars_result tulos = yksinkertainen
        ? std::to_chars(std::begin(merkit), std::end(merkit), float(luku), std::chars_format::fixed)
        : std::to_chars(std::begin(merkit), std::end(merkit), luku, std::chars_format::fixed);
    return tulos.ec == std::errc() ? QString::fromLatin1(merkit, tulos.ptr - merkit) : QString();
}

// A recordset value as text without formatting; a date as the database shows it. `tyyppi` is the
// field's type where it is known.
QString arvoTekstinä(const QVariant& arvo, std::optional<jet::DataType> tyyppi = std::nullopt)
{
    if (arvo.typeId() == qMetaTypeId<Currency>())
        return arvo.value<Currency>().toText();
    // A single-precision value may arrive as a double, so the field's type, where given, also
    // selects the short form.
    if (arvo.typeId() == QMetaType::Double || arvo.typeId() == QMetaType::Float)
        return reaalilukuTekstinä(arvo.toDouble(),
                                  arvo.typeId() == QMetaType::Float || tyyppi == jet::DataType::Single);
    if (arvo.typeId() == QMetaType::QDateTime) {
        const QDateTime aika = arvo.toDateTime();
        // A time of exactly midnight is taken to mean a plain date and is left out; other times
        // are written with seconds, as in 14:05:00.
        return aika.time() == QTime(0, 0) ? aika.date().toString(QStringLiteral("d.M.yyyy"))
                                          : aika.toString(QStringLiteral("d.M.yyyy H:mm:ss"));
    }
    return arvo.toString();
}

// Runs one export: the busy flags around it, the file dialog, the save and its notices.
void vie(ui::Form& form, const std::function<QString()>& teksti)
{
    ui::FileDialogRequest pyyntö;
    pyyntö.mode = ui::FileDialogMode::Save;
    pyyntö.filter = QStringLiteral("xml-tiedostot (*.xml)|*.xml|Kaikki tiedostot (*.*)|*.*");
    pyyntö.filterIndex = 0;
    pyyntö.fileName = XmlViimeTiedosto;
    pyyntö.flags = ui::FileDialogOverwritePrompt;
    const std::optional<ui::FileDialogResult> valinta = TiedostoKysy(pyyntö);
    if (!valinta)
        return;
    // The choice is kept before the save is tried, so the next dialog proposes the same file even
    // if this save fails.
    XmlViimeTiedosto = valinta->fileName;
    OhjelmahakemistoonSiirry();
    Odota();
    if (FileTalletaMerkkijonoTiedostoon(teksti(), XmlViimeTiedosto) == 0)
        HuomautusNäytä(&form, QStringLiteral("Tallennettu taulukon tiedot xml-tiedostoon. Tiedosto= ") + XmlViimeTiedosto);
    else
        ViestiStop(QStringLiteral("Ei saatu tallennettua tietoja xml-muodossa tiedostoon: ") + XmlViimeTiedosto);
    OdotaPois();
}

// Sets the busy flags for the export's length; a second export meanwhile is refused.
class VientiVaraus {
public:
    VientiVaraus() : saatu_(!vientiKäynnissä)
    {
        if (saatu_) {
            vientiKäynnissä = true;
            AutomaattiPäivitysKäynnissä = -1;
        }
    }
    ~VientiVaraus()
    {
        // Without this test a refused export would, on going out of scope, clear the flags of the
        // one still running.
        if (saatu_) {
            vientiKäynnissä = false;
            AutomaattiPäivitysKäynnissä = 0;
        }
    }
    bool saatu() const { return saatu_; }

private:
    bool saatu_;
};

}  // namespace

QString XmlJuurinimi(const QString& otsikko)
{
    const QString oletus = QStringLiteral("Taulukon_tiedot");
    if (!otsikko.toLower().startsWith(QStringLiteral("taulun")))
        return oletus;
    // "Taulun " takes 7 characters, so the name runs from index 7 to the next space: "Taulun
    // Asiakkaat tiedot" gives "Asiakkaat". A caption without that second space gets the default.
    const int väli = otsikko.indexOf(QLatin1Char(' '), 7);
    if (väli < 0)
        return oletus;
    const QString nimi = XmlElementtinimi(otsikko.mid(7, väli - 7).trimmed());
    return nimi.isEmpty() ? oletus : nimi;
}

QString XmlElementtinimi(const QString& nimi)
{
    QString tulos;
    for (QChar c : nimi) {
        // XML allows no character references in an element name, so a character that does not fit
        // becomes "_" instead: "Hinta (€)" gives "Hinta____".
        const bool kelpaa = (c.isLetterOrNumber() && koodisivulla(c.unicode())) || c == QLatin1Char('_')
                            || c == QLatin1Char('-') || c == QLatin1Char('.');
        tulos += kelpaa ? c : QLatin1Char('_');
    }
    // An XML name may not begin with a digit, "-" or ".", so "1. erä" becomes "_1._erä". An empty
    // name stays empty.
    if (!tulos.isEmpty() && !tulos.front().isLetter() && tulos.front() != QLatin1Char('_'))
        tulos.prepend(QLatin1Char('_'));
    return tulos;
}

QString XmlTeksti(const QString& juuri, const QStringList& nimet, int rivejä,
                  const std::function<QStringList(int rivi)>& rivi)
{
    QString teksti = Esittely + Rivinvaihto + QLatin1Char('<') + juuri + QLatin1Char('>') + Rivinvaihto;
    for (int r = 0; r < rivejä; ++r) {
        const QStringList arvot = rivi(r);
        teksti += QStringLiteral("  <Tietue>") + Rivinvaihto;
        for (int s = 0; s < nimet.size(); ++s) {
            // A column with an empty name is left out, but its position still counts, so names and
            // values stay paired. A row shorter than the names gives empty elements.
            if (nimet[s].isEmpty())
                continue;
            teksti += QStringLiteral("    <") + nimet[s] + QLatin1Char('>') + xmlArvo(arvot.value(s))
                + QStringLiteral("</") + nimet[s] + QLatin1Char('>') + Rivinvaihto;
        }
        teksti += QStringLiteral("  </Tietue>") + Rivinvaihto;
    }
    // The saving routine ends the text with its own line end.
    return teksti + QStringLiteral("</") + juuri + QLatin1Char('>');
}

void TaulukkoTalletaXml(ui::Form& form, ui::Control& kontrolli)
{
    // The reservation lives to the end of the function, so it covers the dialog and the save, and
    // an early return releases it too.
    VientiVaraus varaus;
    auto* taulukko = qobject_cast<grid::DataGrid*>(kontrolli.widget());
    if (!varaus.saatu() || !taulukko)
        return;
    QStringList nimet;
    for (int s = 0; s < taulukko->ColumnsCount(); ++s)
        nimet.append(XmlElementtinimi(taulukko->columnCaption(s)));
    const QString juuri = XmlJuurinimi(form.Caption());
    vie(form, [&] {
        const int rivejä = taulukko->ApproxCount();
        return XmlTeksti(juuri, nimet, rivejä, [&](int r) {
            // The row must be made current first, because the reads below go through row(). An
            // unbound grid gives its cell text, a bound one the edit value from its model.
            taulukko->setBookmarkRow(r);
            QStringList arvot;
            const jet::Recordset* tietue = taulukko->isBound() ? taulukko->recordset() : nullptr;
            for (int s = 0; s < nimet.size(); ++s) {
                if (!taulukko->isBound()) {
                    arvot.append(taulukko->cellText(taulukko->row(), s));
                    continue;
                }
                std::optional<jet::DataType> tyyppi;
                if (tietue && s < tietue->fieldCount())
                    tyyppi = tietue->field(s).def.type;
                arvot.append(arvoTekstinä(taulukko->model()->index(taulukko->row(), s).data(Qt::EditRole), tyyppi));
            }
            return arvot;
        });
    });
}

void TaulukkoTalletaXml(ui::Form& form, jet::Recordset& tietue)
{
    VientiVaraus varaus;
    if (!varaus.saatu())
        return;
    QStringList nimet;
    for (int k = 0; k < tietue.fieldCount(); ++k)
        nimet.append(XmlElementtinimi(tietue.field(k).def.name));
    const QString juuri = XmlJuurinimi(form.Caption());
    vie(form, [&] {
        // The records are read first: the count of a recordset is known after its last record.
        QList<QStringList> rivit;
        // An empty recordset leaves the list empty, and the file then holds the root element
        // alone.
        for (bool on = tietue.moveFirst(); on && !tietue.eof(); on = tietue.moveNext()) {
            QStringList arvot;
            for (int k = 0; k < tietue.fieldCount(); ++k)
                arvot.append(arvoTekstinä(tietue.value(k).value_or(QVariant()), tietue.field(k).def.type));
            rivit.append(arvot);
        }
        return XmlTeksti(juuri, nimet, int(rivit.size()), [&](int r) { return rivit[r]; });
    });
}

}  // namespace zelvo
