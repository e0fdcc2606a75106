// The rich-text editor's fonts: the font dialog for the selection, and the user's default font kept
// in the company's settings memo (section "RtfEdit"), applied to newly typed text at every opening
// and saved from the text box's right-click command.

#include "help/rtfeditori.h"

#include "core/luvut_perusmuoto.h"
#include "core/parametriteksti.h"
#include "database/taulut.h"
#include "database/taulut_kentat.h"
#include "database/taulut_tietueet.h"
#include "database/tietokanta.h"
#include "forms/fonttivalinta.h"
#include "forms/popupvalikko.h"
#include "platform/ui/Colours.h"
#include "platform/ui/UiServices.h"

#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>

namespace zelvo {

namespace {

const QString Memokenttä = QStringLiteral("Parametrimemo");
const QString Osio = QStringLiteral("RtfEdit");
// Sizes of 5 points or less in the settings are not applied.
constexpr double PieninKoko = 5;

QString memo()
{
    return TietokantaAuki != 0 ? KenttäLueVirhein(ParametritNro, Memokenttä, 1).toString() : QString();
}

QString memoArvo(const QString& memoteksti, const QString& avain)
{
    QString arvo;
    QString varasto = memoteksti;
    ParametriKäsittele(Osio, avain, arvo, varasto, QStringLiteral("{Arvo}"));
    return arvo;
}

void memoAseta(QString& memoteksti, const QString& avain, QString arvo)
{
    ParametriKäsittele(Osio, avain, arvo, memoteksti, QStringLiteral("{Aseta}"));
}

QString lippu(bool päällä) { return päällä ? QStringLiteral("-1") : QString(); }

}  // namespace

int16_t RtfEdit::Fonttimuuta()
{
    ValinnanFonttiValitse(*RichTextBox1());
    return 0;
}

void RtfEdit::oletusfonttiKäytä()
{
    const QString asetukset = memo();
    if (asetukset.isEmpty())
        return;
    QTextCharFormat muoto;
    if (const QString nimi = memoArvo(asetukset, QStringLiteral("Oletusfontti")); !nimi.isEmpty())
        muoto.setFontFamilies({nimi});
    if (const QString koko = memoArvo(asetukset, QStringLiteral("Oletusfonttikoko")); !koko.isEmpty())
        if (const double pisteet = LukuAlusta(koko); pisteet > PieninKoko)
            muoto.setFontPointSize(pisteet);
    if (const QString lihava = memoArvo(asetukset, QStringLiteral("OletusfonttiBold")); !lihava.isEmpty())
        muoto.setFontWeight(LukuAlusta(lihava) != 0 ? QFont::Bold : QFont::Normal);
    if (const QString kursiivi = memoArvo(asetukset, QStringLiteral("OletusfonttiItalic")); !kursiivi.isEmpty())
        muoto.setFontItalic(LukuAlusta(kursiivi) != 0);
    if (const QString alle = memoArvo(asetukset, QStringLiteral("OletusfonttiUnderline")); !alle.isEmpty())
        muoto.setFontUnderline(LukuAlusta(alle) != 0);
    if (const QString yli = memoArvo(asetukset, QStringLiteral("OletusfonttiStrikeThru")); !yli.isEmpty())
        muoto.setFontStrikeOut(LukuAlusta(yli) != 0);
    if (const QString väri = memoArvo(asetukset, QStringLiteral("OletusfonttiColor")); !väri.isEmpty())
        muoto.setForeground(ui::toQColor(ui::RgbColour(LukuAlusta(väri))));
    RichTextBox1()->mergeCurrentCharFormat(muoto);
}

void RtfEdit::oletusfonttiTallenna()
{
    if (TietokantaAuki == 0)
        return;
    const ui::FontChoice fontti = MuodonFontti(RichTextBox1()->textCursor().charFormat());
    QString asetukset = memo();
    memoAseta(asetukset, QStringLiteral("Oletusfontti"), fontti.name);
    memoAseta(asetukset, QStringLiteral("Oletusfonttikoko"), LukuPerusmuoto(fontti.size));
    memoAseta(asetukset, QStringLiteral("OletusfonttiBold"), lippu(fontti.bold));
    memoAseta(asetukset, QStringLiteral("OletusfonttiItalic"), lippu(fontti.italic));
    memoAseta(asetukset, QStringLiteral("OletusfonttiUnderline"), lippu(fontti.underline));
    memoAseta(asetukset, QStringLiteral("OletusfonttiStrikeThru"), lippu(fontti.strikeOut));
    memoAseta(asetukset, QStringLiteral("OletusfonttiColor"), LukuPerusmuoto(double(fontti.colour)));
    if (TauluEditoi(ParametritNro) && KenttäTalleta(ParametritNro, Memokenttä, asetukset))
        TauluTalleta(ParametritNro);
}

void RtfEdit::PopupToimintoSuorita()
{
    QString komento = PopupKomento;
    if (const int sulku = komento.indexOf(u'('); sulku >= 0)
        komento.truncate(sulku);
    if (komento.trimmed() == RtfFonttiOletukseksiKomento)
        oletusfonttiTallenna();
    PopupValittu = 0;
}

}  // namespace zelvo
