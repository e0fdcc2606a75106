/*
 * Writes a print job as text lines into one file that stays open between calls. Mode 0 opens it,
 * modes 1 and 2 add lines, and mode 9 closes it and reports the outcome. The open file and its
 * name live in function-local statics, so there is one text file at a time; with none open, modes
 * 1, 2 and 9 do nothing.
 */
#include "printing/tulostetiedosto.h"

#include "core/huomautus.h"
#include "core/viestit.h"
#include "platform/print/TabTextFile.h"
#include "printing/tulostustyo.h"

#include <QDir>

#include <memory>

namespace zelvo {

namespace {

std::unique_ptr<print::TabTextFile>& avoinTiedosto()
{
    static std::unique_ptr<print::TabTextFile> tiedosto;
    return tiedosto;
}

// Kept apart from the file object, because the closing messages and TulosteTiedostonNimi need the
// name after the file is gone.
QString& viimeisinNimi()
{
    static QString nimi;
    return nimi;
}

bool avaa(const QString& nimi)
{
    auto tiedosto = std::make_unique<print::TabTextFile>();
    if (nimi.isEmpty() || !tiedosto->open(nimi)) {
        return false;
    }
    // The shared file and name change only after a successful open, so a failed first name leaves
    // the way free for the fallback.
    avoinTiedosto() = std::move(tiedosto);
    viimeisinNimi() = nimi;
    return true;
}

// A table string's rows as lines: the format part dropped, the "|"s ending a row removed, the
// others turned into TABs. An empty part between two ";" is an empty line.
void taulukkoKirjoita(print::TabTextFile& tiedosto, const QString& taulukko)
{
    const qsizetype muotoLoppu = taulukko.indexOf(QLatin1Char(';'));
    if (muotoLoppu < 0) {
        return;
    }
    // "1000|2000;A|B|;C|D" gives the lines "A TAB B" and "C TAB D". A ";" at the very end adds no
    // line, as nothing is left after it. Empty cells at the end of a row vanish with their bars:
    // "A||" becomes "A".
    QString loput = taulukko.mid(muotoLoppu + 1);
    while (!loput.isEmpty()) {
        const qsizetype loppu = loput.indexOf(QLatin1Char(';'));
        QString rivi = loppu < 0 ? loput : loput.left(loppu);
        loput = loppu < 0 ? QString() : loput.mid(loppu + 1);
        while (rivi.endsWith(QLatin1Char('|'))) {
            rivi.chop(1);
        }
        rivi.replace(QLatin1Char('|'), QLatin1Char('\t'));
        tiedosto.writeText(rivi);
    }
}

}  // namespace

void TulosteTiedostoSulje()
{
    TulosteTiedostoon(9, QString());
}

QString TulosteTiedostonNimi()
{
    return viimeisinNimi();
}

int16_t TulosteTiedostoon(int16_t tapa, const QString& teksti)
{
    // A reference to the shared pointer, not a copy: after avaa succeeds below, it already refers
    // to the newly opened file.
    auto& tiedosto = avoinTiedosto();
    switch (tapa) {
    case 0:
        if (tiedosto) {
            tiedosto->close();
            tiedosto.reset();
        }
        if (!avaa(TulostustiedostoNimi) && !avaa(QDir::current().filePath(QStringLiteral("Tulostus.Prn")))) {
            VIESTI(QStringLiteral("Tallennus tiedostoon ei onnistu"));
            return -1;
        }
        if (!teksti.isEmpty()) {
            tiedosto->writeText(teksti);
        }
        return 0;
    case 1:
        if (tiedosto) {
            taulukkoKirjoita(*tiedosto, teksti);
        }
        return 0;
    case 2:
        if (tiedosto) {
            tiedosto->writeText(teksti);
        }
        return 0;
    case 9:
        if (tiedosto) {
            const bool onnistui = tiedosto->close();
            // Dropped before either message, so a second mode 9 finds no file and stays silent. A
            // failed close is told to the user, but the return value is still 0.
            tiedosto.reset();
            if (!onnistui) {
                ViestiHuutomerkki(QStringLiteral("Tallennus tiedostoon ei onnistu: ") + viimeisinNimi());
                return 0;
            }
            HuomautusNäytä(nullptr, QStringLiteral("Tallennettiin tuloste tiedostoon ") + viimeisinNimi());
        }
        return 0;
    default:
        return 0;
    }
}

}  // namespace zelvo
