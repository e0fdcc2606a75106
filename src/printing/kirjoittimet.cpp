#include "printing/kirjoittimet.h"

#include "core/asetustiedosto.h"
#include "core/kysymykset.h"
#include "core/vakiotaulut.h"
#include "core/valitysmuuttujat.h"
#include "core/viestit.h"
#include "platform/print/PrinterOutput.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/LateBound.h"
#include "platform/ui/UiServices.h"
#include "printing/KirjoittimenMarginaalit.h"
#include "printing/TulRuutu.h"

#include <QFontDatabase>
#include <QPrinter>

#include <cmath>
#include <set>

namespace zelvo {

namespace {

constexpr int PieninKoko = 2;
constexpr int SuurinKoko = 20;

std::optional<QStringList> kirjoittimenFontit()
{
    if (ui::uiServices().printerNames().isEmpty()) {
        return std::nullopt;
    }
    return QFontDatabase::families();
}

double toteutuvaKoko(const QString& fontti, double koko)
{
    if (QFontDatabase::isSmoothlyScalable(fontti)) {
        return koko;
    }
    const QList<int> koot = QFontDatabase::pointSizes(fontti);
    if (koot.isEmpty()) {
        return koko;
    }
    int lähin = koot.front();
    for (const int k : koot) {
        if (std::abs(k - koko) < std::abs(lähin - koko)) {
            lähin = k;
        }
    }
    return lähin;
}

void laitteelle(QPrinter& laite, const QString& kirjoitin)
{
    if (!kirjoitin.isEmpty()) {
        laite.setPrinterName(kirjoitin);
    }
}

Kirjoitinpalvelut työpöydänPalvelut()
{
    Kirjoitinpalvelut palvelut;
    palvelut.fontit = kirjoittimenFontit;
    palvelut.toteutuvaKoko = toteutuvaKoko;
    palvelut.vaakaMahdollinen = [](const QString&) { return true; };
    palvelut.paperi = [](const QString& kirjoitin) {
        QPrinter laite(QPrinter::HighResolution);
        laitteelle(laite, kirjoitin);
        return print::pageGeometryOf(laite);
    };
    palvelut.tulosta = [](const QString& kirjoitin, const print::PrintDocument& dokumentti, int ensimmäinen,
                          int viimeinen, std::optional<print::Orientation> suunta) {
        QPrinter laite(QPrinter::HighResolution);
        laitteelle(laite, kirjoitin);
        return print::printPages(dokumentti, laite, ensimmäinen, viimeinen, suunta);
    };
    return palvelut;
}

}  // namespace

Kirjoitinpalvelut& kirjoitinpalvelut()
{
    static Kirjoitinpalvelut palvelut = työpöydänPalvelut();
    return palvelut;
}

void KirjoitinpalvelutOletuksiin()
{
    kirjoitinpalvelut() = työpöydänPalvelut();
}

QString OletuskirjoitinNimi()
{
    return KirjoitinNimi.isEmpty() ? ui::uiServices().defaultPrinterName() : KirjoitinNimi;
}

QString TulostusKirjoittimenNimi()
{
    return TulostusKirjoitin.isEmpty() ? ui::uiServices().defaultPrinterName() : TulostusKirjoitin;
}

int16_t KirjoitinEtsi(const QString& nimi)
{
    const QStringList kirjoittimet = ui::uiServices().printerNames();
    for (qsizetype i = 0; i < kirjoittimet.size(); ++i) {
        if (kirjoittimet[i].compare(nimi, Qt::CaseInsensitive) == 0) {
            return int16_t(i);
        }
    }
    return -1;
}

int16_t KirjoitinAseta(const QString& nimi)
{
    const int16_t kohta = KirjoitinEtsi(nimi);
    if (kohta < 0) {
        return -1;
    }
    QString laite = ui::uiServices().printerNames().at(kohta);
    TulostusKirjoitin = laite;
    if (auto* ruutu = dynamic_cast<TulRuutu*>(ui::forms().peek(TulRuutuNimi)); ruutu && ruutu->isLoaded()) {
        ruutu->AsetaKirjoitin(laite);
    }
    return 0;
}

int16_t KirjoitinValitse(QString& valinta, const QString& kysymys)
{
    const QStringList kirjoittimet = ui::uiServices().printerNames();
    QString lista = OletuskirjoitinValinta;
    int32_t rivi = 1;
    for (qsizetype i = 0; i < kirjoittimet.size(); ++i) {
        lista += QStringLiteral("\r\n") + kirjoittimet[i];
        if (kirjoittimet[i].toUpper() == valinta.toUpper()) {
            rivi = int32_t(i + 2);
        }
    }
    KysymysPeruttu = 0;
    int32_t valittu = 0;
    QString optiot = QStringLiteral("[EiLajitella=1]");
    QString sarakeotsikko = QStringLiteral("kirjoitin");
    const bool kysytty = ui::callByName<ui::ValintalistaSuoritus>(
        ui::forms().instance(ValintalistaFormNimi), [&](ui::ValintalistaSuoritus& ikkuna) {
            valittu = ikkuna.ValintalistaSuorita(kysymys, sarakeotsikko, rivi, lista, optiot);
        });
    if (!kysytty || KysymysPeruttu != 0 || valittu < 1 || valittu > kirjoittimet.size() + 1) {
        return 0;
    }
    valinta = valittu == 1 ? OletuskirjoitinValinta : kirjoittimet[valittu - 2];
    return -1;
}

bool SivutKirjoittimelle(const print::PrintDocument& dokumentti, int ensimmäinen, int viimeinen,
                         std::optional<print::Orientation> suunta)
{
    if (kirjoitinpalvelut().tulosta(TulostusKirjoittimenNimi(), dokumentti, ensimmäinen, viimeinen, suunta)) {
        return true;
    }
    ViestiHuutomerkki(QStringLiteral("Tulostus kirjoittimelle ei onnistunut"));
    return false;
}

void KirjoitinFontitListaan(KirjoittimenMarginaalit& dialogi)
{
    const std::optional<QStringList> fontit = kirjoitinpalvelut().fontit();
    if (!fontit) {
        VIESTI(QStringLiteral("Yhtään kirjoitinta ei ole asennettu"));
        return;
    }
    ui::Control& koot = *dialogi.control(QStringLiteral("FonttiSize"));
    const ui::Control& valinta = *dialogi.control(QStringLiteral("FonttiValinta"));
    koot.setVisible(false);
    const int32_t kohta = valinta.ListIndex();
    const QString fontti = kohta >= 1 && kohta <= fontit->size() ? fontit->at(kohta - 1) : dialogi.OletusFontti();
    std::set<int> toteutuvat;
    for (int koko = PieninKoko; koko <= SuurinKoko; ++koko) {
        toteutuvat.insert(int(std::floor(kirjoitinpalvelut().toteutuvaKoko(fontti, koko) + 0.5)));
    }
    koot.Clear();
    koot.AddItem(QStringLiteral("Oletus"));
    int32_t valittava = 0;
    for (int koko = PieninKoko; koko <= SuurinKoko; ++koko) {
        if (toteutuvat.count(koko) == 0) {
            continue;
        }
        koot.AddItem(QStringLiteral("%1").arg(koko, 2));
        if (koko == TulostusFonttikoko) {
            valittava = koot.ListCount() - 1;
        }
    }
    koot.setListIndex(valittava);
    koot.setVisible(true);
}

}  // namespace zelvo
