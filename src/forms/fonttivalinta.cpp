#include "forms/fonttivalinta.h"

#include "platform/ui/Colours.h"

#include <QTextCharFormat>
#include <QTextEdit>

namespace zelvo {

ui::FontChoice MuodonFontti(const QTextCharFormat& muoto)
{
    ui::FontChoice fontti;
    const QFont f = muoto.font();
    fontti.name = f.family();
    fontti.size = f.pointSizeF() > 0 ? f.pointSizeF() : fontti.size;
    fontti.bold = f.bold();
    fontti.italic = f.italic();
    fontti.underline = f.underline();
    fontti.strikeOut = f.strikeOut();
    fontti.colour = ui::fromQColor(muoto.foreground().color());
    return fontti;
}

namespace {

QTextCharFormat muotoFontista(const ui::FontChoice& fontti)
{
    QTextCharFormat muoto;
    muoto.setFontFamilies({fontti.name});
    muoto.setFontPointSize(fontti.size);
    muoto.setFontWeight(fontti.bold ? QFont::Bold : QFont::Normal);
    muoto.setFontItalic(fontti.italic);
    muoto.setFontUnderline(fontti.underline);
    muoto.setFontStrikeOut(fontti.strikeOut);
    muoto.setForeground(ui::toQColor(fontti.colour));
    return muoto;
}

}  // namespace

void ValinnanFonttiValitse(QTextEdit& ruutu)
{
    if (const std::optional<ui::FontChoice> valinta = ui::uiServices().chooseFont(MuodonFontti(ruutu.textCursor().charFormat())))
        ruutu.mergeCurrentCharFormat(muotoFontista(*valinta));
}

}  // namespace zelvo
