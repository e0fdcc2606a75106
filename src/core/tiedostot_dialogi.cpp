// The open-file and save-file dialogs, set from a parameter text.

#include "core/tiedostot.h"
#include "core/tiedostodialogi.h"

#include "core/parametriteksti.h"
#include "core/polut.h"
#include "core/viestit.h"
#include "platform/ui/UiServices.h"

#include <QFileInfo>

namespace zelvo {

namespace {

QString fileOpenArvo(const QString& parametrit, const QString& avain)
{
    QString arvo;
    // The call works on a copy, so the caller's parameter text stays as it was.
    QString varasto = parametrit;
    ParametriKäsittele(QStringLiteral("FileOpen"), avain, arvo, varasto, QStringLiteral("{Arvo}"));
    return arvo;
}

int lukuTaiOletus(const QString& teksti, int oletus)
{
    bool kelpaa = false;
    // The whole trimmed text must be a number: " 4 " gives 4, while "4x" and an empty text give
    // the default.
    const int luku = teksti.trimmed().toInt(&kelpaa);
    return kelpaa ? luku : oletus;
}

// Returns false only when the user cancels and CancelError is not 0; a missing or unreadable
// CancelError counts as -1, thus as on. With CancelError 0 a cancel returns true with an empty
// name, so such callers must test the name as well.
bool Tiedostoruutu(ui::FileDialogMode tila, QString& tiedostonimi, const QString& suodatin, const QString& parametrit)
{
    const bool peruutusVirheenä = lukuTaiOletus(fileOpenArvo(parametrit, QStringLiteral("CancelError")), -1) != 0;

    ui::FileDialogRequest pyyntö;
    pyyntö.mode = tila;
    pyyntö.flags = lukuTaiOletus(fileOpenArvo(parametrit, QStringLiteral("Flags")), ui::FileDialogHideReadOnly);
    // The dialog counts filters from 1; 0 means the first one as well.
    pyyntö.filterIndex = std::max(1, lukuTaiOletus(fileOpenArvo(parametrit, QStringLiteral("FilterIndex")), 0));
    // Both keys are read in this order, so a non-empty FileTitle wins over Otsikko.
    for (const QString& avain : {QStringLiteral("Otsikko"), QStringLiteral("FileTitle")}) {
        const QString otsikko = fileOpenArvo(parametrit, avain);
        if (!otsikko.isEmpty())
            pyyntö.title = otsikko;
    }
    const QString hakemisto = fileOpenArvo(parametrit, QStringLiteral("Hakemisto"));
    if (!hakemisto.isEmpty())
        pyyntö.initialFolder = PolkuLevyllä(hakemisto);
    pyyntö.filter = suodatin;
    pyyntö.fileName = tiedostonimi;

    const std::optional<ui::FileDialogResult> valinta = TiedostoKysy(pyyntö);
    // Done before the result is examined, so that after a cancel too, relative paths start from
    // the program folder when one is set.
    OhjelmahakemistoonSiirry();
    if (!valinta) {
        if (peruutusVirheenä)
            return false;
        tiedostonimi.clear();  // without the cancel error the dialog hands back an empty name
        return true;
    }
    tiedostonimi = valinta->fileName;
    return true;
}

}  // namespace

std::optional<ui::FileDialogResult> TiedostoKysy(ui::FileDialogRequest pyyntö)
{
    // Goes round again only when a save asked for the overwrite question and the user refused; a
    // cancel ends it at once. Without a Flags value Tiedostoruutu sets only
    // FileDialogHideReadOnly, so this question is then not asked.
    for (;;) {
        std::optional<ui::FileDialogResult> valinta = ui::uiServices().chooseFile(pyyntö);
        if (!valinta || pyyntö.mode != ui::FileDialogMode::Save || (pyyntö.flags & ui::FileDialogOverwritePrompt) == 0
            || PäälleTallennusSallittu(valinta->fileName))
            return valinta;
        // The refused name and the filter chosen with it become the starting values of the next
        // round, while title and folder stay as first requested.
        pyyntö.fileName = valinta->fileName;
        pyyntö.filterIndex = valinta->filterIndex;
    }
}

bool FileAvausruutu(QString& tiedostonimi, const QString& suodatin, const QString& parametrit)
{
    return Tiedostoruutu(ui::FileDialogMode::Open, tiedostonimi, suodatin, parametrit);
}

bool FileTallennusruutu(QString& tiedostonimi, const QString& suodatin, const QString& parametrit)
{
    return Tiedostoruutu(ui::FileDialogMode::Save, tiedostonimi, suodatin, parametrit);
}

bool PäälleTallennusSallittu(const QString& tiedostonimi)
{
    // A name not yet in use needs no question.
    if (!QFileInfo::exists(tiedostonimi))
        return true;
    // Only -1, the program's true value, permits the writing; any other answer refuses it.
    return KysymysKylläEi(QStringLiteral("Tiedosto ") + tiedostonimi + QStringLiteral(" on olemassa,\r\ntallennetaanko päälle"), 0)
           == -1;
}

}  // namespace zelvo
