#include "printing/officeavaus.h"

#include "core/odotusruutu.h"
#include "core/tiedostot_numerot.h"
#include "core/viestit.h"
#include "core/virhe.h"
#include "platform/office/OfficeFiles.h"
#include "platform/office/XlsxWorkbook.h"
#include "platform/print/PrintDocument.h"
#include "platform/ui/UiServices.h"
#include "printing/tulostustyo.h"

#include <QRegularExpression>

#include <algorithm>
#include <map>

namespace zelvo {

namespace {

// The error number of an object that cannot be created: no program takes the document.
constexpr int32_t VirheEiOhjelmaa = 429;
// One character of the spreadsheet's default font is about this many twips wide.
constexpr double TwipsiäMerkille = 105;

// A cell of a print that reads as a number in the program's own form ("1 234,50", "-5").
std::optional<double> luvuksi(const QString& teksti)
{
    static const QRegularExpression luku(QStringLiteral("^-?\\d+(,\\d+)?$"));
    QString tiivis = teksti;
    tiivis.remove(QLatin1Char(' '));
    tiivis.remove(QChar(0x00A0));
    if (!luku.match(tiivis).hasMatch())
        return std::nullopt;
    return tiivis.replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
}

void soluKirjoita(office::XlsxWorkbook& kirja, int rivi, int sarake, const QString& teksti, bool lihava)
{
    if (teksti.isEmpty())
        return;
    if (const std::optional<double> luku = luvuksi(teksti); luku && !lihava)
        kirja.writeNumber(rivi, sarake, *luku);
    else
        kirja.writeText(rivi, sarake, teksti, lihava);
}

// The print's blocks as rows of the sheet: a table row by row, a text in column A.
bool tulosteKirjaksi(const print::PrintDocument& dokumentti, const QString& polku)
{
    office::XlsxWorkbook kirja(polku);
    if (!kirja.isOpen())
        return false;
    std::map<int, double> leveydet;
    for (const print::FlowBlock& osa : dokumentti.flow())
        if (const auto* taulukko = std::get_if<print::FlowTable>(&osa))
            for (size_t s = 0; s < taulukko->columns.size(); ++s)
                leveydet[int(s)] = std::max(leveydet[int(s)], taulukko->columns[s].width / TwipsiäMerkille);
    for (const auto& [sarake, leveys] : leveydet)
        kirja.setColumn(sarake, std::clamp(leveys, 2.0, 100.0));
    int rivi = 0;
    for (const print::FlowBlock& osa : dokumentti.flow()) {
        if (const auto* taulukko = std::get_if<print::FlowTable>(&osa)) {
            for (const print::FlowRow& taulukonRivi : taulukko->rows) {
                for (size_t s = 0; s < taulukonRivi.cells.size(); ++s) {
                    const print::FlowCell& solu = taulukonRivi.cells[s];
                    soluKirjoita(kirja, rivi, int(s), solu.text, dokumentti.font(solu.font).bold);
                }
                ++rivi;
            }
        } else if (const auto* teksti = std::get_if<print::FlowText>(&osa)) {
            for (const QString& osaRivi : teksti->text.split(QRegularExpression(QStringLiteral("\r\n|\n"))))
                kirja.writeText(rivi++, 0, osaRivi, dokumentti.font(teksti->font).bold);
        } else if (const auto* rikas = std::get_if<print::FlowRichText>(&osa)) {
            for (const QString& osaRivi : rikas->plainText.split(QLatin1Char('\n')))
                kirja.writeText(rivi++, 0, osaRivi);
        } else {
            ++rivi;  // a page break leaves an empty row
        }
    }
    return kirja.close();
}

bool avaaTaiVirhe(const QString& tiedosto, const QString& virhekohta)
{
    if (ui::uiServices().openWithDefaultApplication(tiedosto))
        return true;
    VirheAseta(VirheEiOhjelmaa, QStringLiteral("Tiedostolle ei löytynyt avaavaa ohjelmaa: ") + tiedosto);
    ErrorShow(virhekohta);
    return false;
}

void kirjoitusvirhe(const QString& tiedosto, const QString& virhekohta)
{
    VirheAseta(VirhePolkuTaiTiedosto, TiedostoVirheTeksti(VirhePolkuTaiTiedosto) + QStringLiteral(": ") + tiedosto);
    ErrorShow(virhekohta);
}

}  // namespace

QString OfficeTiedostoUusi(const QString& alku, const QString& pääte)
{
    return office::newDocumentPath(TulostusTilapäiskansio(), alku, pääte);
}

bool OfficeTiedostoAvaa(const QString& tiedosto, bool kirjoitettu, const QString& virhekohta)
{
    if (!kirjoitettu) {
        kirjoitusvirhe(tiedosto, virhekohta);
        return false;
    }
    return avaaTaiVirhe(tiedosto, virhekohta);
}

void AvaaWordissa(const QString& vientitiedosto)
{
    if (vientitiedosto.isEmpty())
        return;
    OdotusTeksti = QStringLiteral("Avaan tulosteen Wordissä");
    OdotaRuutuNäytä(10);
    avaaTaiVirhe(vientitiedosto, QStringLiteral("Virhe printer-lopetuksessa"));
    OdotaRuutuNäytä(90);
    ui::uiServices().processEvents();
    OdotaRuutuNäytä(-1);
}

void AvaaExcelissä(const QString& /*vientitiedosto*/, const print::PrintDocument& dokumentti)
{
    OdotusTeksti = QStringLiteral("Avaan tulosteen Excelissä");
    OdotaRuutuNäytä(10);
    const QString kirja = OfficeTiedostoUusi(QStringLiteral("Tmp"), QStringLiteral(".xlsx"));
    if (kirja.isEmpty() || !tulosteKirjaksi(dokumentti, kirja)) {
        kirjoitusvirhe(kirja, QStringLiteral("Virhe ") + QString::number(VirhePolkuTaiTiedosto) +
                                  QStringLiteral(" tiedoston siirrossa Exceliin."));
    } else {
        OdotaRuutuNäytä(70);
        avaaTaiVirhe(kirja, QStringLiteral("Virhe 429 (ei voi luoda Excel-objektia). Tietokoneeseen ei ole asennettu "
                                           "Exceliä, joten tietoja ei voi siirtää Exceliin."));
    }
    ui::uiServices().processEvents();
    OdotaRuutuNäytä(-1);
}

}  // namespace zelvo
