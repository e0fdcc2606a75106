/*
 * Reads a list definition file into an OmaLista for editing and writes it back as text, with
 * helpers for its file name, table fields and menu. Lines the editor does not handle itself are
 * collected in muutRivit as they were read and written out again, so an edit does not lose them.
 * Reading also notes special handling and the first unknown line for the caller. Reading and
 * writing mirror each other, so a key added to riviLue needs its counterpart in OmaListaTekstiksi.
 */
#include "lists/omalista.h"

#include "lists/listamaaritys.h"

#include "core/huomautus.h"
#include "core/luvut_perusmuoto.h"
#include "core/polut.h"
#include "core/tiedostot.h"
#include "core/viestit.h"
#include "database/tietokanta.h"
#include "platform/jet/Database.h"
#include "platform/numeric/CheckedConversion.h"
#include "platform/ui/FormRegistry.h"
#include "printing/peruslomake.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace zelvo {

namespace {

// Keys of the format that the list editor accepts and does not show: carried as they were read.
const QStringList& kannetutAvaimet()
{
    // The keys are compared as they stand, in capitals. A key missing from here is still carried,
    // but its line is reported in tuntematonRivi.
    static const QStringList avaimet{
        QStringLiteral("ALAREUNANOTSIKKO"), QStringLiteral("REUNAMÄÄRITYS"), QStringLiteral("SIVUREUNAT"),
        QStringLiteral("FONTTI"), QStringLiteral("FONTTIKOKO"), QStringLiteral("LEVEÄ"), QStringLiteral("KURSIIVI"),
        QStringLiteral("VÄRI"), QStringLiteral("JÄRJESTYSKYSYMYS"), QStringLiteral("OTSFONTTI"),
        QStringLiteral("OTSFONTTIKOKO"), QStringLiteral("OTSFONTLEVEÄ"), QStringLiteral("OTSFONTKURSIIVI"),
        QStringLiteral("OTSFONTALLEVIIVATTU"), QStringLiteral("EITULRAJAUSTA"), QStringLiteral("KERTAASIAKASKÄSITTELY"),
        QStringLiteral("TULOSTUSLAITE"), QStringLiteral("KUNTAKÄSITTELY"), QStringLiteral("LUETAULUT"),
        QStringLiteral("TULMARGINAALIT")};
    return avaimet;
}

const QStringList& erikoisavaimet()
{
    static const QStringList avaimet{QStringLiteral("TULERIKOISKÄSITTELY"), QStringLiteral("MÄÄRITYSTIEDOSTO"),
                                     QStringLiteral("TULERIKOISLISTA")};
    return avaimet;
}

// Halves go to the even number, so 2.5 gives 2 and 3.5 gives 4. A number that does not fit 16 bits
// gives 0.
int16_t kokonaisluku(double luku) { return roundedHalfEvenTo<int16_t>(luku).value_or(0); }

QString korvattu(QString teksti, const QString& mistä, const QString& mihin)
{
    // The text is a copy, so the caller's stays unchanged. Case is ignored: "nytpvm" is found as
    // well as "NytPvm".
    return teksti.replace(mistä, mihin, Qt::CaseInsensitive);
}

void riviLue(const QString& luettu, OmaLista& lista)
{
    const MäärityksenRivi rivi = MääritysriviJaa(luettu);
    const QString& avain = rivi.avain;
    const MäärityksenArvo& arvo = rivi.arvo;
    if (avain.isEmpty())
        return;
    // Repeated field lines add up, each with a comma before it, while for the other edited keys
    // the last line wins. The fields come from the value as written, not from arvo.teksti, so that
    // quotes in the field options survive.
    if (avain == QStringLiteral("TAULU"))
        lista.taulu = arvo.teksti;
    else if (avain == QStringLiteral("OTSIKKO"))
        lista.otsikko = arvo.teksti;
    else if (avain == QStringLiteral("TULOSTUSKENTÄT"))
        lista.tulostuskentät += u',' + korvattu(arvo.kirjoitettu, QStringLiteral("NytPvm"), QStringLiteral("Date()"));
    else if (avain == QStringLiteral("JÄRJESTYS"))
        lista.järjestys = arvo.teksti;
    else if (avain == QStringLiteral("TULOSTUSEHTO"))
        lista.tulostusehto = arvo.teksti;
    else if (avain == QStringLiteral("RYHMÄT"))
        lista.ryhmät = arvo.teksti;
    else if (avain == QStringLiteral("TULOSTUSLAJI"))
        lista.tulostuslaji = kokonaisluku(LukuAlusta(arvo.teksti));
    else if (avain == QStringLiteral("TULOSTUSVAAKATASOSSA"))
        lista.vaakatasossa = arvo.luku != 0;
    else if (avain == QStringLiteral("GRAFIIKANOTSIKKOSARAKE"))
        lista.grafiikanOtsikkosarake = kokonaisluku(arvo.luku);
    else if (avain == QStringLiteral("GRAFIIKANOTSIKKOVIKASARAKE"))
        lista.grafiikanOtsikkoVikasarake = kokonaisluku(arvo.luku);
    else {
        lista.muutRivit << luettu;
        if (avain == QStringLiteral("LOMAKETIEDOSTO")) {
            // A form file implies print kind 4, but a TULOSTUSLAJI line further down still
            // overrides it.
            lista.tulostuslaji = 4;
            lista.lomaketiedosto = true;
        } else if (erikoisavaimet().contains(avain)) {
            lista.erikoiskäsittely = true;
        } else if (!kannetutAvaimet().contains(avain) && lista.tuntematonRivi.isEmpty()) {
            lista.tuntematonRivi = luettu;
        }
    }
}

// A value the engine's reader gives back as it stands: in double quotes.
QString lainattu(const QString& avain, const QString& arvo) { return avain + QStringLiteral("=\"") + arvo + u'"'; }

// The sign-padded form of a whole number: " 3", "-1".
QString etumerkein(int luku) { return (luku < 0 ? QString() : QStringLiteral(" ")) + QString::number(luku); }

}  // namespace

OmaListaLuettu OmaListaLue(const QString& tiedosto, OmaLista& lista)
{
    // Emptied before the file is opened, so a missing file leaves a default list and not the
    // previous one's values.
    lista = OmaLista();
    const int16_t numero = FileAvaa(tiedosto, TilaSyöte);
    if (numero == 0)
        return OmaListaLuettu::Puuttuu;
    QString luettu;
    while (TiedostoRiviLue(numero, luettu))
        riviLue(luettu, lista);
    FileSuljeLoki(numero);
    return OmaListaLuettu::Valmis;
}

QString OmaListaTekstiksi(const OmaLista& lista)
{
    QStringList rivit{lainattu(QStringLiteral("Taulu"), lista.taulu), lainattu(QStringLiteral("Otsikko"), lista.otsikko)};
    // The carried lines go before the print kind, because the reader sets kind 4 at LOMAKETIEDOSTO
    // and only a later line can change it back.
    rivit << lista.muutRivit;
    // After a carried LOMAKETIEDOSTO line the print kind is written even when it is the default.
    if (lista.tulostuslaji != 1 || lista.lomaketiedosto)
        rivit << QStringLiteral("Tulostuslaji=") + etumerkein(lista.tulostuslaji);
    // The heading columns are written only for kinds with bit 2, such as 2 or 3, and only when
    // they differ from the defaults 1 and -1.
    if ((lista.tulostuslaji & 2) != 0) {
        if (lista.grafiikanOtsikkosarake != 1)
            rivit << QStringLiteral("Grafiikanotsikkosarake=") + etumerkein(lista.grafiikanOtsikkosarake);
        if (lista.grafiikanOtsikkoVikasarake != -1)
            rivit << QStringLiteral("Grafiikanotsikkovikasarake=") + etumerkein(lista.grafiikanOtsikkoVikasarake);
    }
    if (!lista.järjestys.trimmed().isEmpty())
        rivit << lainattu(QStringLiteral("Järjestys"), lista.järjestys.trimmed());
    if (!lista.tulostusehto.trimmed().isEmpty())
        rivit << lainattu(QStringLiteral("Tulostusehto"), lista.tulostusehto.trimmed());
    if (!lista.ryhmät.isEmpty())
        rivit << lainattu(QStringLiteral("Ryhmät"), lista.ryhmät);
    if (lista.vaakatasossa)
        rivit << QStringLiteral("Tulostusvaakatasossa=tosi");
    QString kentät = lista.tulostuskentät;
    // Removes the comma that riviLue puts before each field line: ",A,B" becomes "A,B". Date()
    // then goes back to NytPvm, the reverse of the reading.
    while (kentät.startsWith(u','))
        kentät.remove(0, 1);
    kentät = korvattu(kentät, QStringLiteral("Date()"), QStringLiteral("NytPvm"));
    // Field options in double quotes keep the field text as written: the reader takes an unquoted
    // value as it stands.
    rivit << (kentät.contains(u'"') ? QStringLiteral("Tulostuskentät=") + kentät
                                    : lainattu(QStringLiteral("Tulostuskentät"), kentät));
    return rivit.join(QStringLiteral("\r\n"));
}

std::optional<QString> OmanListanTiedosto(const QString& nimi)
{
    QString tiedosto = nimi.trimmed();
    // Only a plain file name is accepted, without a folder, a drive or a leading dot. "oma"
    // becomes "oma.Lst" and "oma.lst" stays as it is, while "oma.txt" and "oma..lst" give no name.
    if (tiedosto.isEmpty() || tiedosto.contains(u'/') || tiedosto.contains(u'\\') || tiedosto.contains(u':') ||
        tiedosto.startsWith(u'.'))
        return std::nullopt;
    const qsizetype piste = tiedosto.lastIndexOf(u'.');
    if (piste < 0)
        return tiedosto + QStringLiteral(".Lst");
    if (tiedosto.mid(piste).compare(QStringLiteral(".LST"), Qt::CaseInsensitive) != 0 || tiedosto.contains(QStringLiteral("..")))
        return std::nullopt;
    return tiedosto;
}

bool OmaListaTalleta(const OmaLista& lista, const QString& tiedosto, const QString& muokattava)
{
    // The full paths are compared without regard to case, so saving over the list being edited
    // asks nothing. The question comes only when another existing file would be replaced.
    const bool toinen = PolkuLevyllä(tiedosto).compare(PolkuLevyllä(muokattava), Qt::CaseInsensitive) != 0;
    if (toinen && OnkoFile(tiedosto, 1) &&
        KysymysKylläEi(QStringLiteral("Tiedosto '") + tiedosto + QStringLiteral("' on jo olemassa. Korvataanko se?"), 0) != -1)
        return false;
    // Must come before the write, while the old file is still in place. False from this method
    // means either that the user declined or that the write failed.
    if (OnkoFile(tiedosto, 1))
        PeruslomakeTalteen(tiedosto);
    return FileTalletaMerkkijonoTiedostoon(OmaListaTekstiksi(lista), tiedosto) == 0;
}

QStringList TaulunKenttänimet(const QString& taulu)
{
    QStringList kentät;
    // Without an open database, or with a table it does not know, the result is an empty list.
    if (const jet::TableSchema* t = Tietokanta ? Tietokanta->table(taulu) : nullptr) {
        for (const jet::FieldDef& kenttä : t->fields)
            kentät << kenttä.name;
    }
    return kentät;
}

QStringList OmatListatKansiossa()
{
    // Empty parts are skipped, so a folder without lists gives an empty list and not one empty
    // name.
    QStringList nimet = DirLista(QStringLiteral("*.LST")).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    std::sort(nimet.begin(), nimet.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return nimet;
}

void OmatListatValikkoonPäivitys()
{
    ui::Form* pääikkuna = ui::forms().peek(PääikkunaNimi);
    // Does nothing when there is no main window or no update function has been set.
    if (pääikkuna && OmatListatValikkoonPäivitä)
        OmatListatValikkoonPäivitä(*pääikkuna);
}

}  // namespace zelvo
