/*
 * Takes vouchers parsed from XML through two separate passes: one gathers the reasons against a
 * voucher, the other saves. The saving pass does not run the check itself, so the caller must hand
 * it the vouchers whose reason list came back empty. Both passes turn the date into text the same
 * way, so the date checked is the date saved. Saving reuses one voucher state, refilled for each
 * voucher and emptied of rows after it.
 */
#include "vouchers/xmltuonti.h"

#include "session/tilihaut.h"
#include "core/luvut.h"
#include "core/paivamaarat.h"
#include "database/taulut.h"
#include "database/taulut_kentat.h"
#include "vouchers/kirjauspvm.h"
#include "vouchers/tositetallennus.h"
#include "vouchers/tositetila.h"
#include "vouchers/tositenumerot.h"
#include "vouchers/tositexml.h"

#include <QSet>

namespace zelvo {

namespace {

// An unreadable date goes on as the file's own text, so the date check judges what the file said.
QString Päivämääränä(const XmlTosite& tosite)
{
    return tosite.pvm.isValid() ? PvmMuotoile(1, tosite.pvm) : tosite.pvmTeksti;
}

}  // namespace

QStringList XmlTositteenEsteet(const XmlTosite& tosite, bool seuraavanTilikauden)
{
    QStringList esteet;
    if (!TositenumeroKelpaa(LukuTekstinä(tosite.tositenumero)))
        esteet << QStringLiteral("tositenumero puuttuu");
    else if (const QString varattu = TositenumeroVarattu(tosite.tositenumero, tosite.tositelaji, seuraavanTilikauden);
             !varattu.isEmpty())
        esteet << varattu;
    if (tosite.rivit.isEmpty())
        esteet << QStringLiteral("tositteella ei ole vientejä");
    if (tosite.rivit.size() > RivienMaksimimäärä + 1)
        esteet << QStringLiteral("tositteella on yli %1 vientiä").arg(RivienMaksimimäärä + 1);
    const KirjauspvmTulos pvm = KirjausPvmTarkasta(Päivämääränä(tosite), seuraavanTilikauden);
    if (!pvm.rajoissa)
        esteet << QStringLiteral("päivämäärä '") + tosite.pvmTeksti + QStringLiteral("' ei ole kirjauskaudella");
    QSet<QString> tarkastetut;
    Currency summa;
    for (const Vientirivi& rivi : tosite.rivit) {
        // Summed before the repeat test below: a second row on the same account skips the lookup,
        // but its euros still count. Rows of 100, -60 and -40 on two accounts net to zero.
        summa += rivi.euro;
        if (tarkastetut.contains(rivi.tilinro))
            continue;
        tarkastetut << rivi.tilinro;
        // The lookup also leaves Tilit on the account, and the type read next comes from that row.
        if (TiliOnko(rivi.tilinro, 1) == 0)
            esteet << QStringLiteral("tiliä '") + rivi.tilinro + QStringLiteral("' ei ole");
        else if (LukuTekstistä(KenttäLue(TilitNro, QStringLiteral("Tyyppi")).toString()) != -1)
            esteet << QStringLiteral("tili ") + rivi.tilinro + QStringLiteral(" on otsikkotili");
    }
    if (summa != Currency())
        esteet << QStringLiteral("euromäärät eivät täsmää, erotus ") + SummaTekstiksi(summa.toDouble()).trimmed();
    return esteet;
}

QString XmlTositteenHylkäysrivi(const XmlTosite& tosite, const QStringList& esteet)
{
    QString nimi = QStringLiteral("Tosite ");
    if (!tosite.tositelaji.trimmed().isEmpty())
        nimi += tosite.tositelaji.trimmed() + u' ';
    nimi += LukuTekstinä(tosite.tositenumero) + u' ' + tosite.pvmTeksti;
    return nimi + QStringLiteral(": ") + esteet.join(QStringLiteral(", "));
}

XmlTallennustulos XmlTositteetTallenna(Tositetila& tila, const QList<XmlTosite>& tositteet)
{
    XmlTallennustulos tulos;
    Tallennusyhteys yhteys;
    // The window starts its next voucher once, after the whole file.
    yhteys.uusiTosite = [](Tositetila& t) { TyhjennäVientirivitaulukko(t); };
    for (const XmlTosite& tosite : tositteet) {
        tila.Jatkotosite = false;
        tila.tositelaji = tosite.tositelaji;
        tila.tositenumero = LukuTekstinä(tosite.tositenumero);
        tila.pvm = Päivämääränä(tosite);
        tila.tositeselitys = tosite.tositeselitys;
        tila.tositeselitysRtf = tosite.tositeselitys;
        tila.TositeAloitettu = QDateTime::currentDateTime();
        tila.rivit = tosite.rivit;
        // The totals belong to the rows just set, so this comes after them and before the save.
        SummatLaske(tila);
        if (TallennaTosite(tila, yhteys)) {
            ++tulos.tositteita;
            tulos.vientejä += int(tosite.rivit.size());
        }
        // Done after a failed save too, so that its rows do not stay in the state.
        TyhjennäVientirivitaulukko(tila);
    }
    return tulos;
}

}  // namespace zelvo
