/*
 * Copies a recordset into a rich text document and opens it in the word processor. SiirräWordiin
 * counts the records, has WordAsiakirjaTee build the document in memory, writes it to a new file
 * and opens that. The heading line is built first, because it decides which fields become columns
 * and where the tab stops stand; the record lines follow that choice. Progress and cancelling go
 * through the shared Odotus variables and the wait window, and a cancelled run still goes on to
 * write and open the records copied so far.
 */
#include "printing/wordvienti.h"

#include "core/luvut.h"
#include "core/luvut_kuvio.h"
#include "core/odotusruutu.h"
#include "core/viestit.h"
#include "platform/jet/Recordset.h"
#include "platform/office/WordDocument.h"
#include "platform/print/TabTextFile.h"
#include "platform/rtf/RtfDocumentBuilder.h"
#include "platform/ui/UiServices.h"
#include "printing/officeavaus.h"
#include "printing/ruudukkokentat.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <vector>

namespace zelvo {

namespace {

// Positions are counted before hidden fields are left out, so a hidden field uses one up.
constexpr int ViimeinenKenttä = 20;
constexpr int SarakkeitaEnintään = 7;
constexpr double PisteitäSenttiin = 72 / 2.54;
constexpr double TwipsejäSenttiin = 567;
constexpr double SivunLeveysCm = 29.7;  // A4 landscape
constexpr double OikeaVaraCm = 5;
constexpr double VasenReunaPisteinä = 72;
constexpr double TabinVäliCm = 0.2;
const QString Virhekohta = QStringLiteral("Virhe tietojen siirrossa Wordiin");

QTextCharFormat fontti(double koko, bool korostus)
{
    QTextCharFormat muoto;
    muoto.setFontFamilies({QStringLiteral("Arial")});
    muoto.setFontPointSize(koko);
    muoto.setFontWeight(korostus ? QFont::Bold : QFont::Normal);
    muoto.setFontUnderline(korostus);
    return muoto;
}

// A tab stop at a position in centimetres from the left margin (the document measures in pixels).
QTextOption::Tab sarkain(double cm, QTextOption::TabType laji)
{
    return QTextOption::Tab(cm * TwipsejäSenttiin / rtf::twipsPerPixel, laji);
}

struct Sarake {
    int kenttä;
    bool oikealle;
    bool raha;
};

// The column choice and the tab stops made for it belong together: a left-aligned column adds one
// stop, a right-aligned one two unless it is the last field.
struct Otsikkorivi {
    std::vector<Sarake> sarakkeet;
    QList<QTextOption::Tab> sarkaimet;
};

// The heading line into the cursor, and the columns that the record lines follow.
Otsikkorivi otsikkoriviKirjoita(jet::Recordset& tietue, QTextCursor& kursori)
{
    Otsikkorivi tulos;
    int viimeinen = std::min(ViimeinenKenttä, tietue.fieldCount() - 1);
    double p = 0;
    const double raja = SivunLeveysCm * PisteitäSenttiin - OikeaVaraCm * PisteitäSenttiin;
    for (int fi = 0; fi <= viimeinen; ++fi) {
        const jet::FieldDef& kenttä = tietue.field(fi).def;
        if (KenttäPiilossa(kenttä.name))
            continue;
        // A field size of 20 gives 2.0 cm, while 3 is raised to 0.5 cm and 255 lowered to 3.0 cm;
        // p adds these up as the right edge of the columns so far.
        const double w = std::clamp(kenttä.effectiveSize(), 5, 30) / 10.0;
        if ((p + w) * PisteitäSenttiin > raja && fi < viimeinen) {
            viimeinen = fi - 1;
            break;
        }
        p += w;
        const int16_t koodi = KentänTyyppikoodi(tietue, fi);
        const bool oikealle = KenttäOikealle(koodi);
        const QString nimi = Lähdekentännimi(tietue, fi);
        // A right-aligned column takes a right stop at its edge and a left stop 0.2 cm further on,
        // where the next column starts. With a number field of size 8 and a text field of size 20,
        // the stops are 0.8 right, 1.0 left and 3.0 left. The heading puts its name ahead of both
        // TABs, a record line its value between them, so the following columns stay in step.
        if (oikealle) {
            tulos.sarkaimet << sarkain(p, QTextOption::RightTab);
            kursori.insertText(nimi + QLatin1Char('\t'));
            if (fi < viimeinen) {
                tulos.sarkaimet << sarkain(p + TabinVäliCm, QTextOption::LeftTab);
                p += TabinVäliCm;
                kursori.insertText(QStringLiteral("\t"));
            }
        } else {
            tulos.sarkaimet << sarkain(p, QTextOption::LeftTab);
            kursori.insertText(nimi);
            if (fi < viimeinen)
                kursori.insertText(QStringLiteral("\t"));
        }
        tulos.sarakkeet.push_back({fi, oikealle, koodi == 5});
        if (int(tulos.sarakkeet.size()) >= SarakkeitaEnintään)
            break;
    }
    return tulos;
}

// A record line: the values in their columns, a right-aligned column after a TAB of its own, so
// that it stands at its right-aligned stop. A TAB or line break inside a value is a blank: it would
// push the following values under the wrong headings.
QString tietuerivi(jet::Recordset& tietue, const std::vector<Sarake>& sarakkeet)
{
    QStringList solut;
    for (const Sarake& sarake : sarakkeet) {
        if (sarake.oikealle)
            solut << QString();
        const QString teksti = KenttäArvoTekstinä(tietue, sarake.kenttä).trimmed();
        // An empty amount stays an empty cell instead of being formatted as a number.
        if (sarake.raha && !teksti.isEmpty())
            solut << LukuKuviolla(KenttäArvoLukuna(tietue, sarake.kenttä), RahaMuoto).trimmed();
        else
            solut << teksti;
    }
    return print::tabLine(solut);
}

}  // namespace

void WordAsiakirjaTee(jet::Recordset& tietue, qint64 tietueita, QTextDocument& asiakirja)
{
    QTextCursor kursori(&asiakirja);
    kursori.setCharFormat(fontti(22, true));
    kursori.insertBlock(QTextBlockFormat(), fontti(9, true));
    kursori.insertBlock(QTextBlockFormat(), fontti(9, true));
    const Otsikkorivi otsikko = otsikkoriviKirjoita(tietue, kursori);
    OdotaRuutuNäytä(20);
    qint64 a = 0;
    for (bool on = tietue.moveFirst(); on && !tietue.eof(); on = tietue.moveNext(), ++a) {
        kursori.insertBlock(QTextBlockFormat(), fontti(9, false));
        kursori.insertText(tietuerivi(tietue, otsikko.sarakkeet));
        // With four records the steps are 21, 46, 71 and 96; a single record would divide by zero
        // and is left out.
        if (tietueita > 1)
            OdotaRuutuNäytä(21 + double(a) * 75 / double(tietueita - 1));
        if (OdotusKeskeytetty != 0)
            break;
    }
    // The tab stops are the whole content's paragraph format.
    for (QTextBlock kappale = asiakirja.begin(); kappale.isValid(); kappale = kappale.next()) {
        QTextCursor muotoilu(kappale);
        QTextBlockFormat muoto = kappale.blockFormat();
        muoto.setTabPositions(otsikko.sarkaimet);
        muotoilu.setBlockFormat(muoto);
    }
}

void SiirräWordiin(jet::Recordset& tietue, const QString& /*parametrit*/)
{
    OdotusTeksti = QStringLiteral("Siirretään tiedot Wordiin");
    OdotusKeskeytettävissä = -1;
    OdotaRuutuNäytä(0);
    // The count may leave the recordset at any position, since WordAsiakirjaTee starts with
    // moveFirst.
    const qint64 määrä = TietueetLaske(tietue);
    if (määrä == 0) {
        ViestiHuutomerkki(QStringLiteral("Ei siirrettäviä tietoja"));
        OdotaRuutuNäytä(-1);
        return;
    }
    QTextDocument asiakirja;
    WordAsiakirjaTee(tietue, määrä, asiakirja);
    ui::uiServices().processEvents();
    const QString tiedosto = OfficeTiedostoUusi(QStringLiteral("Tiedot"), QStringLiteral(".rtf"));
    // Without a file name nothing is written and kirjoitettu is false; OfficeTiedostoAvaa gets
    // that result and the error text.
    const bool kirjoitettu = !tiedosto.isEmpty() &&
        office::writeWordDocument(asiakirja, office::a4Landscape(int(VasenReunaPisteinä * 20)), tiedosto);
    if (OfficeTiedostoAvaa(tiedosto, kirjoitettu, Virhekohta)) {
        OdotusTeksti = QStringLiteral("Määritä Wordissa, mitä siirretyille tiedoille tehdään");
        OdotaRuutuNäytä(-2);
    }
    OdotaRuutuNäytä(-1);
}

}  // namespace zelvo
