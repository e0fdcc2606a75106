/*
 * Runs one print job over a whole statement text, and rebuilds the posting table for a stored
 * text. The walk drives a TitoTulostaja between the start and the end of the job.
 */
#include "bank/titotulostus.h"

#include "bank/titokavely.h"
#include "bank/titotulostaja.h"
#include "printing/sivutapahtumat.h"
#include "printing/tulostustyo.h"

namespace zelvo {

void TitoTiliotteetTulosta(const QString& teksti, const QVector<TitoTiliöintirivi>& taulu,
                           const TitoTulostusvalinnat& valinnat, const TitoEdistyminen& edistyminen)
{
    // The headings print this counter as the page number, so it is reset before the job starts.
    TulostusKorostusLkm = 0;
    QString otsikko;
    QString alatunniste;
    if (VsPrinterAloita(otsikko, alatunniste, valinnat.pankinMuoto ? 0 : -1, 0, 2) == -1)
        return;
    TitoTulostaja tulostaja(teksti, taulu, valinnat);
    TitoTekstiKäy(teksti, tulostaja, edistyminen);
    VsPrinterLoppu();
}

QVector<TitoTiliöintirivi> TitoTallennetutTiliöinnit(const QString& teksti, const QString& tiliöinnit)
{
    TitoLukutulos luettu;
    luettu.teksti = teksti;
    TitoTekstiLue(luettu);
    QVector<TitoTiliöintirivi> rivit = luettu.rivit;
    const QStringList palat = tiliöinnit.split(u'\t');
    qsizetype pala = 0;
    for (TitoTiliöintirivi& rivi : rivit) {
        // A collective row uses up no piece, which keeps the pieces in step with the other rows.
        if (rivi.koonti)
            continue;
        if (pala >= palat.size())
            break;
        // "D 1910" sets the debit account "1910"; a piece with another first letter is used up
        // without effect.
        const QString& teksti = palat[pala++];
        if (teksti.startsWith(u'D'))
            rivi.debetTili = teksti.mid(2);
        else if (teksti.startsWith(u'K'))
            rivi.kreditTili = teksti.mid(2);
    }
    return rivit;
}

}  // namespace zelvo
