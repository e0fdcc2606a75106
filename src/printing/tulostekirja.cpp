#include "printing/tulostekirja.h"

#include "platform/office/XlsxWorkbook.h"
#include "platform/print/PrintDocument.h"

#include <QRegularExpression>

#include <algorithm>
#include <map>
#include <optional>

namespace zelvo {

namespace {

// One character of the spreadsheet's default font is about this many twips wide.
constexpr double TwipsiäMerkille = 105;

// A double holds every number of this many significant digits exactly.
constexpr qsizetype TarkatNumerot = 15;

// A cell of a print that reads as a number in the program's own form ("1 234,50", "-5", "0,05").
// Digits with a leading zero ("00100") are a code, such as a postal code, and stay text; so do
// digits more than a double holds (a payment reference), which would lose their last digits.
std::optional<double> luvuksi(const QString& teksti)
{
    static const QRegularExpression luku(QStringLiteral("^-?(0|[1-9]\\d*)(,\\d+)?$"));
    QString tiivis = teksti;
    tiivis.remove(QLatin1Char(' '));
    tiivis.remove(QChar(0x00A0));
    const QRegularExpressionMatch osuma = luku.match(tiivis);
    if (!osuma.hasMatch())
        return std::nullopt;
    const QString kokonaiset = osuma.captured(1) == QLatin1String("0") ? QString() : osuma.captured(1);
    if (kokonaiset.size() + qMax<qsizetype>(osuma.captured(2).size() - 1, 0) > TarkatNumerot)
        return std::nullopt;
    return tiivis.replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
}

void soluKirjoita(office::XlsxWorkbook& kirja, int rivi, int sarake, const QString& teksti, bool lihava)
{
    if (teksti.isEmpty())
        return;
    if (const std::optional<double> luku = luvuksi(teksti))
        kirja.writeNumber(rivi, sarake, *luku, QString(), lihava);
    else
        kirja.writeText(rivi, sarake, teksti, lihava);
}

}  // namespace

bool TulosteTyökirjaksi(const print::PrintDocument& dokumentti, const QString& polku)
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

}  // namespace zelvo
