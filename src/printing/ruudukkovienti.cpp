#include "printing/ruudukkovienti.h"

#include "core/odota.h"
#include "core/viestit.h"
#include "platform/grid/DataGrid.h"
#include "platform/print/TabTextFile.h"
#include "platform/rtf/Windows1252.h"
#include "printing/vientinimi.h"

#include <QSaveFile>
#include <QStringList>

#include <functional>

namespace zelvo {

namespace {

QList<int> näkyvätSarakkeet(const grid::DataGrid& taulukko)
{
    QList<int> sarakkeet;
    const int määrä = taulukko.model() ? taulukko.model()->columnCount() : 0;
    for (int sarake = 0; sarake < määrä; ++sarake) {
        if (taulukko.columnShown(sarake))
            sarakkeet << sarake;
    }
    return sarakkeet;
}

// The captions, then each row's cells, of the shown columns.
void rivitLäpi(const grid::DataGrid& taulukko, const std::function<void(const QStringList&, bool otsikko)>& rivi)
{
    const QList<int> sarakkeet = näkyvätSarakkeet(taulukko);
    QStringList otsikot;
    for (int sarake : sarakkeet)
        otsikot << taulukko.columnCaption(sarake);
    rivi(otsikot, true);
    const int rivejä = taulukko.model() ? taulukko.model()->rowCount() : 0;
    for (int r = 0; r < rivejä; ++r) {
        QStringList solut;
        for (int sarake : sarakkeet)
            solut << taulukko.cellText(r, sarake);
        rivi(solut, false);
    }
}

bool kirjoita(const QString& polku, const QByteArray& tavut)
{
    QSaveFile tiedosto(polku);
    return tiedosto.open(QIODevice::WriteOnly) && tiedosto.write(tavut) == tavut.size() && tiedosto.commit();
}

void tallenna(const QString& ehdotus, const QString& muoto, const std::function<QByteArray()>& sisältö)
{
    const std::optional<QString> nimi = VientitiedostoKysy(ehdotus);
    if (!nimi)
        return;
    Odota();
    if (kirjoita(*nimi, sisältö()))
        VIESTI(QStringLiteral("Tallennettu taulukon tiedot ") + muoto + QStringLiteral("-muodossa tiedostoon ") + *nimi);
    else
        VientitiedostoEiTallennettu(*nimi);
    OdotaPois();
}

}  // namespace

QString RuudukkoHtmlTekstinä(const grid::DataGrid& taulukko)
{
    QString teksti = QStringLiteral("<!DOCTYPE html>\r\n<html>\r\n<head>\r\n<meta charset=\"utf-8\">\r\n"
                                    "<title>Tiedot</title>\r\n</head>\r\n<body>\r\n<table border=\"1\">\r\n");
    rivitLäpi(taulukko, [&](const QStringList& solut, bool otsikko) {
        const QString tagi = otsikko ? QStringLiteral("th") : QStringLiteral("td");
        teksti += QStringLiteral("<tr>");
        for (const QString& solu : solut)
            teksti += QLatin1Char('<') + tagi + QLatin1Char('>') + solu.toHtmlEscaped() + QStringLiteral("</") + tagi + QLatin1Char('>');
        teksti += QStringLiteral("</tr>\r\n");
    });
    return teksti + QStringLiteral("</table>\r\n</body>\r\n</html>\r\n");
}

QString RuudukkoCsvTekstinä(const grid::DataGrid& taulukko)
{
    QString teksti;
    rivitLäpi(taulukko, [&](const QStringList& solut, bool) { teksti += print::tabLine(solut) + QStringLiteral("\r\n"); });
    return teksti;
}

int16_t TallennaHtml(const grid::DataGrid& taulukko, const QString& /*parametrit*/)
{
    tallenna(QStringLiteral("Tiedot HTML-muodossa.HTM"), QStringLiteral("HTML"),
             [&] { return RuudukkoHtmlTekstinä(taulukko).toUtf8(); });
    return 0;
}

int16_t TallennaCsv(const grid::DataGrid& taulukko, const QString& /*parametrit*/)
{
    tallenna(QStringLiteral("Tiedot CSV-muodossa.CSV"), QStringLiteral("CSV"),
             [&] { return rtf::toWindows1252(RuudukkoCsvTekstinä(taulukko)); });
    return 0;
}

}  // namespace zelvo
