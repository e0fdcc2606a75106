#include "printing/rtfvakiot.h"

#include "core/viestit.h"
#include "database/kaava.h"

#include <QTextCursor>
#include <QTextDocument>

namespace zelvo {

namespace {

const QString Alku = QStringLiteral("|<");
const QString Loppu = QStringLiteral(">|");
// The typographic closing quotation mark of the Windows code page (code 148).
constexpr char16_t Loppulainaus = 0x201D;

// The format of a formula: a money amount when it names marks or euros, unless it holds "!".
QString kaavanMuoto(const QString& kaava)
{
    const QString pienin = kaava.toLower();
    const bool raha = pienin.contains(QStringLiteral("euro")) || pienin.contains(QStringLiteral("mk"));
    return raha && !kaava.contains(u'!') ? QStringLiteral("MK") : QString();
}

}  // namespace

int16_t RtfVakiotKorvaa(QTextDocument& dokumentti)
{
    // A value that itself holds a placeholder is not filled again: the search goes on after it.
    int haku = 0;
    for (;;) {
        const QTextCursor alku = dokumentti.find(Alku, haku);
        if (alku.isNull())
            return 0;
        const QTextCursor loppu = dokumentti.find(Loppu, alku.selectionStart());
        if (loppu.isNull()) {
            ViestiStop(QStringLiteral("Muutettavan kentän loppukohta puuttuu"));
            return 0;
        }
        QTextCursor paikka(&dokumentti);
        paikka.setPosition(alku.selectionStart());
        paikka.setPosition(loppu.selectionEnd(), QTextCursor::KeepAnchor);
        QString kaava = paikka.selectedText();
        kaava = kaava.mid(Alku.size(), kaava.size() - Alku.size() - Loppu.size());
        kaava.replace(QChar(Loppulainaus), u'"');
        const QString muoto = kaavanMuoto(kaava);
        kaava.remove(u'!');
        paikka.insertText(KaavaLaske(kaava, muoto));
        haku = paikka.position();
    }
}

}  // namespace zelvo
