// The rich-text editor's files and print: a document read from and saved to a file, RTF by its
// name's extension, else plain text in the Windows code page; and the text printed to the preview.

#include "help/rtfeditori.h"

#include "core/huomautus.h"
#include "core/polut.h"
#include "core/tiedostot.h"
#include "core/virhe.h"
#include "core/viestit.h"
#include "core/tiedostodialogi.h"
#include "platform/rtf/RtfPlainText.h"
#include "platform/rtf/RtfReader.h"
#include "platform/rtf/RtfWriter.h"
#include "platform/rtf/Windows1252.h"
#include "printing/tulostustyo.h"

#include <QFile>
#include <QSaveFile>
#include <QTextDocument>
#include <QTextEdit>

namespace zelvo {

namespace {

// The error numbers of a file that is missing and of one that cannot be read or written.
constexpr int32_t TiedostoaEiLöydy = 53;
constexpr int32_t TiedostonKäyttövirhe = 75;

bool onRtfTiedosto(const QString& nimi) { return nimi.toLower().endsWith(QStringLiteral(".rtf")); }

int32_t virhe(int32_t numero, const QString& teksti, const QString& kohta)
{
    VirheAseta(numero, teksti);
    QString paikka = kohta;
    if (numero == TiedostonKäyttövirhe)
        paikka += QStringLiteral("\rTarkasta, ettei mikään muu ohjelma (esim. word) pidä tiedostoa avattuna");
    ErrorShow(paikka);
    return numero;
}

}  // namespace

int32_t RtfEdit::AvaaTiedosto(const QString& tiedosto)
{
    nykyinenTiedosto_ = tiedosto;
    const QString kohta = QStringLiteral("Tiedoston '") + tiedosto + QStringLiteral("' avaus ei onnistu");
    QFile lähde(PolkuLevyllä(tiedosto));
    if (!lähde.exists())
        return virhe(TiedostoaEiLöydy, QStringLiteral("Tiedostoa ei löydy"), kohta);
    if (!lähde.open(QIODevice::ReadOnly))
        return virhe(TiedostonKäyttövirhe, lähde.errorString(), kohta);
    const QByteArray sisältö = lähde.readAll();
    QTextDocument& dokumentti = *RichTextBox1()->document();
    if (onRtfTiedosto(tiedosto))
        rtf::readRtf(rtf::decodeRtfBytes(sisältö), dokumentti);
    else
        dokumentti.setPlainText(rtf::fromWindows1252(sisältö));
    HuomautusNäytä(this, QStringLiteral("Avattu tiedosto: ") + tiedosto);
    return 0;
}

int32_t RtfEdit::TallennaTiedosto(const QString& tiedosto)
{
    nykyinenTiedosto_ = tiedosto;
    const QString kohta = QStringLiteral("Tiedoston '") + tiedosto + QStringLiteral("' tallennus ei onnistu");
    const QTextDocument& dokumentti = *RichTextBox1()->document();
    const QByteArray sisältö = onRtfTiedosto(tiedosto) ? rtf::toRtf(dokumentti).toLatin1()
                                                        : rtf::toWindows1252(rtf::plainText(dokumentti));
    // Written beside and renamed over, so that a failed save leaves the earlier file whole.
    QSaveFile kohde(PolkuLevyllä(tiedosto));
    if (!kohde.open(QIODevice::WriteOnly) || kohde.write(sisältö) != sisältö.size() || !kohde.commit())
        return virhe(TiedostonKäyttövirhe, kohde.errorString(), kohta);
    HuomautusNäytä(this, QStringLiteral("Tallennettu tiedostoon: ") + tiedosto);
    return 0;
}

int32_t RtfEdit::TallennaTeksti()
{
    ui::FileDialogRequest pyyntö;
    pyyntö.mode = ui::FileDialogMode::Save;
    pyyntö.filter = RtfTiedostosuodatin;
    pyyntö.flags = ui::FileDialogHideReadOnly | ui::FileDialogOverwritePrompt;
    pyyntö.fileName = nykyinenTiedosto_;
    const std::optional<ui::FileDialogResult> valinta = TiedostoKysy(pyyntö);
    OhjelmahakemistoonSiirry();
    if (!valinta)
        return -1;
    return TallennaTiedosto(valinta->fileName);
}

int16_t RtfEdit::TulostaTeksti()
{
    if (modaalinen_) {
        näytäUudelleen_ = true;
        Hide();
    }
    QString otsikko;
    QString alatunniste;
    if (VsPrinterAloita(otsikko, alatunniste, 0, 0, 0) == 0) {
        TulostusPinta().richParagraph(*RichTextBox1()->document());
        VsPrinterLoppu();
    }
    HuomautusNäytä(this, QStringLiteral("Teksti tulostettu"));
    return 0;
}

}  // namespace zelvo
