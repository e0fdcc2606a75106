/*
 * Converts an account's automatic entries between their stored text and the grid rows, and finds
 * rows that are half filled. Reading cuts the text line by line with AlkuosaPois, while writing
 * joins the account and formula columns again. AutomaattiviennitTekstiksi leaves out half-filled
 * rows without a message, so AutomaattiviennitPuute has to be asked first if the user is to hear
 * of them.
 */
#include "accounts/automaattiviennit.h"

namespace zelvo {

namespace {

const QString Rivinvaihto = QStringLiteral("\r\n");

// The text up to the separator; the text and the separator leave `loput`. Without the separator
// the whole rest is taken.
QString AlkuosaPois(QString& loput, const QString& erotin)
{
    const qsizetype kohta = loput.indexOf(erotin);
    QString alku = kohta < 0 ? loput : loput.left(kohta);
    loput = kohta < 0 ? QString() : loput.mid(kohta + erotin.size());
    return alku;
}

}  // namespace

grid::GridArray AutomaattiviennitRiveiksi(const QString& teksti, const std::function<QString(const QString&)>& nimi)
{
    grid::GridArray rivit;
    if (teksti.size() <= 3)
        return rivit;
    // A written line holds one TAB, so counting TABs gives the rows and the end after the last CR
    // LF adds no empty one.
    const qsizetype lkm = teksti.count(u'\t');
    QString loput = teksti;
    for (qsizetype i = 0; i < lkm; ++i) {
        QString rivi = AlkuosaPois(loput, Rivinvaihto);
        const QString tili = AlkuosaPois(rivi, QStringLiteral("\t"));
        const QString kaava = AlkuosaPois(rivi, QStringLiteral("\t"));
        rivit.push_back({tili, nimi(tili), kaava});
    }
    return rivit;
}

namespace {

QString Tili(const std::vector<QString>& rivi) { return rivi.size() > 0 ? rivi[0].trimmed() : QString(); }
// Column 1 is the name, so the formula is in column 2; a row too short for it counts as having
// none.
QString Kaava(const std::vector<QString>& rivi) { return rivi.size() > 2 ? rivi[2].trimmed() : QString(); }

}  // namespace

QString AutomaattiviennitPuute(const grid::GridArray& rivit)
{
    for (const std::vector<QString>& rivi : rivit) {
        const QString tili = Tili(rivi);
        const QString kaava = Kaava(rivi);
        // A row with both columns empty passes both tests and is simply not stored.
        if (!tili.isEmpty() && kaava.isEmpty())
            return QStringLiteral("Automaattiviennin tilille ") + tili + QStringLiteral(" ei ole annettu laskentakaavaa");
        if (tili.isEmpty() && !kaava.isEmpty())
            return QStringLiteral("Automaattiviennin laskentakaavalle ") + kaava + QStringLiteral(" ei ole annettu tiliä");
    }
    return QString();
}

QString AutomaattiviennitTekstiksi(const grid::GridArray& rivit)
{
    QString teksti;
    for (const std::vector<QString>& rivi : rivit) {
        const QString tili = Tili(rivi);
        const QString kaava = Kaava(rivi);
        const QString rivinTeksti = tili + u'\t' + kaava;
        // The limit matches the one used in reading: account 1 with formula A makes 3 characters
        // with the TAB and is dropped, while account 10 makes 4 and is kept.
        if (rivinTeksti.size() > 3 && !tili.isEmpty() && !kaava.isEmpty())
            teksti += rivinTeksti + Rivinvaihto;
    }
    return teksti;
}

}  // namespace zelvo
