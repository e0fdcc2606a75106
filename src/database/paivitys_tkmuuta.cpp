// The change file TkMuuta.Dat: field additions and field properties for the upgrade stage, and
// settings values written at once. The file read is kept as TkMuuta.BAK; lines that were refused
// stay in TkMuuta.Dat, so that they are not taken as done.

#include "database/paivitys.h"

#include "core/luvut.h"
#include "core/parametriteksti.h"
#include "core/tekstit_jako.h"
#include "core/tiedostot.h"
#include "core/viestit.h"
#include "database/taulut.h"
#include "database/taulut_haku.h"
#include "database/taulut_kentat.h"
#include "database/tietokanta.h"

#include <cmath>

namespace zelvo {

namespace {

// Cuts the next comma-separated argument off the front of `loput`. Each call consumes text, so the
// callers' calls must stay in the order of the arguments and in statements of their own, as C++
// does not fix the order in which function arguments are evaluated.
QString Argumentti(QString& loput)
{
    QString arvo;
    PalautaAlkuosa(arvo, loput, QStringLiteral(","));
    return arvo;
}

// The slot of an open table by name, Parametrit (slot 0) included; -1 when none.
int16_t Taulunro(const QString& nimi)
{
    return int16_t(TaulunTieto(0, QStringLiteral("TAULUNRO:") + nimi).toInt());
}

// The codes are the ones that the upgrade stage casts to jet::DataType. Case does not matter, and
// an unknown word gives 0, which Lisää refuses.
int Tyyppikoodi(const QString& sana)
{
    static const QList<std::pair<QString, int>> tyypit{
        {QStringLiteral("boolean"), 1}, {QStringLiteral("byte"), 2},   {QStringLiteral("integer"), 3},
        {QStringLiteral("long"), 4},    {QStringLiteral("currency"), 5}, {QStringLiteral("single"), 6},
        {QStringLiteral("double"), 7},  {QStringLiteral("date"), 8},   {QStringLiteral("text"), 10},
        {QStringLiteral("longbinary"), 11}, {QStringLiteral("memo"), 12},
    };
    const QString pieni = sana.toLower();
    for (const auto& [nimi, koodi] : tyypit)
        if (nimi == pieni)
            return koodi;
    return 0;
}

// Turns the arguments table, field, type, length and flags into one command for the later upgrade
// stage; the database is not touched here. With Tilit in slot 1, "Tilit,Uusi,Text,30,/IDX" becomes
// "Uusi/10/1/30/IDX". The flags must bring their own leading slash.
bool Lisää(QString& loput, const QString& rivi, QString& komennot)
{
    const int16_t taulu = Taulunro(Argumentti(loput));
    const QString kenttä = Argumentti(loput).trimmed();
    const int tyyppi = Tyyppikoodi(Argumentti(loput));
    const int pituus = int(std::lround(LukuTekstistä(Argumentti(loput).trimmed())));
    const QString liput = Argumentti(loput);
    // Slot 0 is accepted here, so fields can be added to Parametrit, whereas Ominaisuus refuses
    // it.
    if (kenttä.isEmpty() || taulu < 0 || tyyppi <= 0) {
        ViestiStop(QStringLiteral("Virheellinen määritys automaattisessa kentän lisäyksessä:") + rivi);
        return false;
    }
    komennot += Kenttälisäyskomento(kenttä, tyyppi, taulu, pituus, liput);
    return true;
}

bool Ominaisuus(QString& loput, const QString& rivi, QString& ominaisuudet)
{
    const QString tauluNimi = Argumentti(loput);
    const int16_t taulu = Taulunro(tauluNimi);
    const QString kenttä = Argumentti(loput).trimmed();
    const QString ominaisuus = Argumentti(loput).trimmed();
    const QString arvo = Argumentti(loput).trimmed();
    // An empty value is let through on purpose, as it removes the property when the line is
    // applied.
    if (kenttä.isEmpty() || taulu <= 0 || ominaisuus.isEmpty()) {
        ViestiStop(QStringLiteral("Virheellinen määritys automaattisessa kentän ominaisuuden lisäyksessä:") + rivi);
        return false;
    }
    // The table goes on by name, not by slot number, because the property lines are applied by
    // table name.
    ominaisuudet += tauluNimi + u',' + kenttä + u',' + ominaisuus + u',' + arvo + QStringLiteral("\r\n");
    return true;
}

// Unlike the other two keywords, this one writes to the database at once, outside the upgrade
// stage's transaction, so undoing the stage does not take the value back.
bool Parametriarvo(QString& loput, const QString& rivi)
{
    const int16_t taulu = Taulunro(Argumentti(loput));
    const QString kenttä = Argumentti(loput).trimmed();
    const QString osio = Argumentti(loput).trimmed();
    const QString avain = Argumentti(loput).trimmed();
    const QString annettu = Argumentti(loput).trimmed();
    const QString virhe = QStringLiteral("Virheellinen määritys automaattisessa arvon asetuksessa:") + rivi;
    // The recordset belongs to the table slot and is only borrowed; moveFirst below moves the
    // slot's own position.
    jet::Recordset* tietue = taulu < 0 ? nullptr : TaulupaikanTietue(taulu);
    // A field the table lacks, or a table without records, is reported as a wrong line.
    if (!tietue || tietue->fieldIndex(kenttä) < 0 || !tietue->moveFirst() || !tietue->hasCurrentRecord()
        || !tietue->edit()) {
        ViestiStop(virhe);
        return false;
    }
    QString muistio = KenttäArvo(*tietue, tietue->fieldIndex(kenttä)).toString();
    QString arvo;
    ParametriKäsittele(osio, avain, arvo, muistio, QStringLiteral("{Arvo}"));
    // The given value is added as a new row under what the key already holds: "A" and a given "B"
    // become "A", line break, "B". The same line applied twice therefore adds its value twice.
    arvo = arvo.isEmpty() ? annettu : arvo + QStringLiteral("\r\n") + annettu;
    ParametriKäsittele(osio, avain, arvo, muistio, QStringLiteral("{Aseta}"));
    if (!tietue->setValue(kenttä, muistio) || !tietue->update()) {
        // Ends the edit begun above, so that the shared recordset is not left in the middle of
        // one.
        tietue->cancelUpdate();
        ViestiStop(virhe);
        return false;
    }
    return true;
}

}  // namespace

void TkMuutaLue(QString& komennot, QString& ominaisuudet)
{
    const QString polku = Käynnistyshakemisto + u'/' + MuutostiedostoNimi;
    QString teksti = OnkoFile(polku, 1) ? FileLueMerkkijonoksi(polku).trimmed() : QString();
    if (teksti.isEmpty())
        return;
    // The file is moved aside before any line is handled. Settings already written are then not
    // added again by the next start, and the path is free for the refused lines.
    FileVarmuusnimeksi(polku);
    QStringList hylätyt;
    while (!teksti.isEmpty()) {
        QString rivi;
        SeuraavaRivi(rivi, teksti);
        // The handlers eat `loput` piece by piece, while `rivi` stays whole for the messages and
        // for writing back.
        QString loput = rivi;
        const int kommentti = loput.indexOf(u'\'');
        // An apostrophe starts a comment wherever it stands, so no argument can contain one.
        if (kommentti >= 0)
            loput.truncate(kommentti);
        QString avainsana;
        PalautaAlkuosa(avainsana, loput, QStringLiteral("="));
        avainsana = avainsana.toLower();
        // Blank lines, comment lines and unknown keywords keep this value: they pass without a
        // message and are not written back.
        bool tehty = true;
        if (avainsana == u"lisää")
            tehty = Lisää(loput, rivi, komennot);
        else if (avainsana == u"ominaisuus")
            tehty = Ominaisuus(loput, rivi, ominaisuudet);
        else if (avainsana == u"parametriarvo")
            tehty = Parametriarvo(loput, rivi);
        if (!tehty)
            hylätyt << rivi;
    }
    // The refused lines are stored in full, comments included, and are tried again the next time
    // the file is read.
    if (!hylätyt.isEmpty())
        FileTalletaMerkkijonoTiedostoon(hylätyt.join(QStringLiteral("\r\n")), polku);
}

}  // namespace zelvo
