/*
 * Sends a table to the print surface or, when TulostusTapa is 2, to the text file as TAB lines.
 * Either form of table goes the same way: translate, stop if TulostusOhitetaan is set, log, then
 * choose the target. A table string is parsed only for the surface; the text file gets it
 * unparsed. Taulukkolaji and SarakeAttribuutit are shared state to be set before the table: the
 * kind goes back to 0 once the table has reached its target, while the column lists stay until
 * overwritten or cleared.
 */
#include "printing/taulukkotulostus.h"

#include "core/kaannokset.h"
#include "core/loki.h"
#include "core/luvut.h"
#include "database/kaava.h"
#include "printing/tulostetiedosto.h"
#include "printing/tulostustyo.h"

#include "platform/print/TabTextFile.h"

namespace zelvo {

namespace {

QString käännä(const QString& teksti)
{
    return TulosteTekstiKäännä(TekstiKäännä(teksti));
}

// The kind is reset whether or not the table succeeded, so a failed table cannot pass its kind on
// to the next one. Either a non-zero result or an error held by the surface gives -1.
int16_t pinnalle(const print::TableData& taulukko, const print::TableOptions& valinnat = {})
{
    auto& pinta = TulostusPinta();
    const int tulos = pinta.table(taulukko, valinnat);
    Taulukkolaji = 0;
    return (tulos != 0 || pinta.error() != 0) ? int16_t(-1) : int16_t(0);
}

int attribuuttikoodi(const QString& avain)
{
    static const std::array<std::pair<const char16_t*, int>, 5> koodit{{
        {u"FONTTI", 1}, {u"FONTTIKOKO", 2}, {u"LEVEÄ", 3}, {u"KURSIIVI", 4}, {u"MERKINVÄRI", 13}}};
    for (const auto& [nimi, koodi] : koodit) {
        if (avain == QStringView(nimi)) {
            return koodi;
        }
    }
    return 0;
}

}  // namespace

int16_t VsPrinterTable(const QString& taulukko)
{
    const QString teksti = käännä(taulukko);
    if (TulostusOhitetaan != 0) {
        return 0;
    }
    LokiKirjoita(QStringLiteral("VsPrinterTable:") + teksti);
    if (TulostusTapa == 2) {
        TulosteTiedostoon(1, teksti);
        Taulukkolaji = 0;
        return 0;
    }
    return pinnalle(print::parseTableString(teksti));
}

int16_t VsPrinterTable(print::TableData taulukko, const print::TableOptions& valinnat)
{
    // The parameter is this function's own copy, so translating it in place leaves the caller's
    // cells as they were.
    return VsPrinterTablePaikallaan(taulukko, valinnat);
}

int16_t VsPrinterTablePaikallaan(print::TableData& taulukko, const print::TableOptions& valinnat)
{
    for (QStringList& rivi : taulukko.rows) {
        for (QString& solu : rivi) {
            if (TulosteTekstiMuuttuu(solu))
                solu = käännä(solu);
        }
    }
    if (TulostusOhitetaan != 0) {
        return 0;
    }
    LokiKirjoita(QStringLiteral("VsPrinterTable: ") + QString::number(taulukko.rows.size()) +
                 QStringLiteral(" riviä"));
    if (TulostusTapa == 2) {
        for (const QString& rivi : print::tabSeparatedLines(taulukko)) {
            TulosteTiedostoon(2, rivi);
        }
        Taulukkolaji = 0;
        return 0;
    }
    return pinnalle(taulukko, valinnat);
}

bool VsPrinterTableAtribuutit(int16_t sarake, const QString& attribuutit)
{
    if (TulostusOhitetaan != 0) {
        return true;
    }
    LokiKirjoita(QStringLiteral("VsPrinterTableAtribuutit:") + LukuTekstinä(double(sarake)) + QStringLiteral(", ") +
                 attribuutit);
    if (TulostusTapa == 2) {
        return true;
    }
    // The range is tested only for the surface: a skipped job and the text-file target have
    // already returned true for whatever column number came in.
    if (sarake < 0 || sarake >= SarakeAttribuuttiLkm) {
        return false;
    }
    QString lista;
    for (const QString& osa : attribuutit.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const qsizetype yhtäsuuri = osa.indexOf(QLatin1Char('='));
        const QString avain = (yhtäsuuri < 0 ? osa : osa.left(yhtäsuuri)).trimmed().toUpper();
        const int koodi = attribuuttikoodi(avain);
        if (koodi == 0) {
            continue;
        }
        const QString arvo = KaavaLaske(yhtäsuuri < 0 ? QString() : osa.mid(yhtäsuuri + 1), QString());
        lista += QStringLiteral(",") + QString::number(koodi) + QStringLiteral(";") + arvo;
    }
    // Each item was added with a comma in front, and mid(1) drops the first one.
    // "LEVEÄ=-1;FONTTIKOKO=12", with formulas giving -1 and 12, builds ",3;-1,2;12" and stores
    // "3;-1,2;12". Unknown keys add nothing, so a text without known keys empties the column's
    // list.
    SarakeAttribuutit[size_t(sarake)] = lista.mid(1);
    return true;
}

void SarakeattribuutitTyhjennä()
{
    for (QString& lista : SarakeAttribuutit) {
        lista.clear();
    }
}

}  // namespace zelvo
