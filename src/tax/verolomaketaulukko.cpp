/*
 * Puts a column as wide as the print's horizontal offset before the caller's columns and sends the
 * rows to the printer, setting the shared Taulukkolaji first when the first row is not to stand
 * out.
 */
#include "tax/verolomaketaulukko.h"

#include "printing/taulukkotulostus.h"
#include "printing/tulostustyo.h"

namespace zelvo {

void VerolomaketaulukkoTulosta(const QString& sarakkeet, const QList<QStringList>& rivit, bool ensimmäinenLihava)
{
    print::TableData taulukko;
    taulukko.columns = print::parseTableFormat(QString::number(TulostusVaakasiirto) + u'|' + sarakkeet);
    for (const QStringList& rivi : rivit)
        taulukko.rows.push_back(rivi);
    if (!ensimmäinenLihava)
        Taulukkolaji = 1;
    VsPrinterTable(std::move(taulukko));
}

}  // namespace zelvo
