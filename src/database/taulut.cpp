/*
 * Fills, searches and empties the numbered table slots. TaulurekisteriAseta has to run first,
 * because TaulutAvaa opens into the numbers it assigns and TaulutKerää goes on from the name list
 * and ViimeinenTaulupaikka it leaves. PääavaimetAseta then chooses an index for slots that are
 * already open. The slots, the numbers and the two name lists are shared globals, and the position
 * of a name in the lists answers to its slot number. A failed opening is handed on as the current
 * error together with false.
 */
#include "database/taulut.h"

#include "core/loki.h"
#include "core/tekstit.h"
#include "core/virhe.h"
#include "database/metatiedot.h"
#include "database/rakenne.h"
#include "database/tietokanta.h"
#include "platform/jet/JetError.h"
#include "platform/jet/Schema.h"

#include <QStringList>

namespace zelvo {

namespace {

// One row of the registry: the variable that receives the table's number, the slot it gets, its
// name in the database and its display name.
struct VakioTaulu {
    int16_t* numero;
    int16_t paikka;
    const char16_t* nimi;
    const char16_t* nimitys;
};

// The rows stand in slot order without gaps, because the name lists are built by walking them:
// Vienti in the fourth row has slot 3 and becomes the fourth name. Aikaseuranta is last, as its
// number is taken for the highest slot in use.
const VakioTaulu VakioTaulut[] = {
    {&ParametritNro, 0, u"Parametrit", u"Parametrit"},
    {&TilitNro, 1, u"Tilit", u"Tilit"},
    {&TositeNro, 2, u"Tosite", u"Tosite"},
    {&VientiNro, 3, u"Vienti", u"Viennit"},
    {&TositelajiNro, 4, u"Tositelaji", u"Tositelajit"},
    {&KustannuspaikkaNro, 5, u"Kustannuspaikka", u"Kustannuspaikat"},
    {&LaskentakohdeNro, 6, u"Laskentakohde", u"Laskentakohteet"},
    {&ProjektiNro, 7, u"Projekti", u"Projektit"},
    {&TyökohdeNro, 8, u"Työkohde", u"Työkohde"},
    {&TyölajiNro, 9, u"Työlaji", u"Työlaji"},
    {&SaldoreskontraNro, 10, u"Saldoreskontra", u"Saldoreskontra"},
    {&VertailukausiNro, 11, u"Vertailukausi", u"Vertailukausi"},
    {&VertailusummatNro, 12, u"Vertailusummat", u"Vertailusummat"},
    {&AikaseurantaNro, 13, u"Aikaseuranta", u"Aikaseuranta"},
};

void ListaanLisää(QString& lista, const QString& lisättävä)
{
    // The separator goes only between names; a leading one would add an empty item and shift every
    // position after it.
    if (!lista.isEmpty())
        lista += u'/';
    lista += lisättävä;
}

// Opens a table-type recordset of the table into the slot; false with the current error set.
bool AvaaPaikkaan(int16_t paikka, const QString& taulu)
{
    if (paikka < 0 || paikka > ViimeinenMahdollinenPaikka) {
        IndeksiVirheAseta();
        return false;
    }
    if (!Tietokanta) {
        VirheAseta(jet::ObjectClosed, jet::errorText(jet::ObjectClosed));
        return false;
    }
    auto tietue = Tietokanta->openRecordset(taulu, jet::RecordsetType::Table);
    if (!tietue) {
        MoottorinVirheAseta();
        return false;
    }
    // The slot takes ownership, and a recordset it held before is destroyed here.
    Taulupaikat[paikka].aseta(std::move(tietue));
    return true;
}

// A slot that is not open matches nothing. Its name reads as empty, so without the check an empty
// search name would match it.
bool SamaNimi(const Taulupaikka& paikka, const QString& nimi)
{
    return paikka.auki() && paikka.nimi().toLower() == nimi.toLower();
}

}  // namespace

// Afterwards the slot is neither auki nor tyhjä: the closed object lives on until aseta or
// tyhjennä lets it go.
void Taulupaikka::sulje()
{
    if (tietue_)
        tietue_->close();
}

void TaulurekisteriAseta()
{
    QStringList nimet, nimitykset;
    for (const VakioTaulu& taulu : VakioTaulut) {
        *taulu.numero = taulu.paikka;
        nimet << QString::fromUtf16(taulu.nimi);
        nimitykset << QString::fromUtf16(taulu.nimitys);
    }
    ViimeinenTaulupaikka = AikaseurantaNro;
    // The names are appended, so both lists must be empty beforehand. A second call would list the
    // 14 names twice and part the positions from the slots.
    ListaanLisää(TaulujenNimet, nimet.join(u'/'));
    ListaanLisää(TaulujenNimitykset, nimitykset.join(u'/'));
}

bool TaulutAvaa()
{
    for (const VakioTaulu& taulu : VakioTaulut) {
        // The row is recognised by the address of its number variable. This optional table is
        // opened below, after a check that the database has it; its slot 13 stays reserved and
        // listed either way.
        if (taulu.numero == &AikaseurantaNro)
            continue;
        if (!AvaaPaikkaan(*taulu.numero, QString::fromUtf16(taulu.nimi)))
            return false;
    }
    const QString aikaseuranta = QStringLiteral("Aikaseuranta");
    if (DblaskutusTietoja(aikaseuranta, QString(), QStringLiteral("OnkoTaulua")).toInt() != 0) {
        if (!AvaaPaikkaan(AikaseurantaNro, aikaseuranta))
            return false;
    }
    return TaulutKerää();
}

bool TaulutKerää()
{
    QString taulut = DblaskutusTietoja(QString(), QString(), QStringLiteral("Taulut")).toString();
    while (!taulut.isEmpty()) {
        const QString nimi = PalautaAlkuosaPalautus(taulut, QStringLiteral("/"));
        // Slashes around both the list and the name make only whole names match: "/tili/" is not
        // found in "/Tilit/", although "tili" alone would be.
        const QString listattu = u'/' + TaulujenNimet + u'/';
        if (listattu.toLower().contains(u'/' + nimi.toLower() + u'/'))
            continue;
        // The name is not listed either, so the lists never run past the last slot. The loop goes
        // on and logs each further table left over.
        if (ViimeinenTaulupaikka >= ViimeinenMahdollinenPaikka) {
            LokiKirjoita(QStringLiteral("Taulupaikat loppuivat, taulu ilman paikkaa: ") + nimi);
            continue;
        }
        // Both lists and the slot counter grow together before the opening, which keeps position
        // and slot in step even when the opening fails. A collected table has its own name as
        // display name.
        ListaanLisää(TaulujenNimet, nimi);
        ListaanLisää(TaulujenNimitykset, nimi);
        ++ViimeinenTaulupaikka;
        if (!AvaaPaikkaan(ViimeinenTaulupaikka, nimi))
            return false;
    }
    return true;
}

int16_t TaulunroNimellä(const QString& nimi)
{
    // A gap ends the search: with slot 13 empty, a table in slot 14 is found only by
    // TaulunroNimelläKaikista. Slot 0 is not searched by either.
    for (int16_t paikka = 1; paikka <= ViimeinenMahdollinenPaikka; ++paikka) {
        if (!Taulupaikat[paikka].auki())
            return -1;
        if (SamaNimi(Taulupaikat[paikka], nimi))
            return paikka;
    }
    return -1;
}

int16_t TaulunroNimelläKaikista(const QString& nimi)
{
    for (int16_t paikka = 1; paikka <= ViimeinenMahdollinenPaikka; ++paikka) {
        if (SamaNimi(Taulupaikat[paikka], nimi))
            return paikka;
    }
    return -1;
}

QString TaulunNimi(int16_t paikka)
{
    if (paikka < 0 || paikka > ViimeinenMahdollinenPaikka)
        return QString();
    return Taulupaikat[paikka].nimi();
}

void PääavaimetAseta()
{
    if (!Tietokanta)
        return;
    for (int16_t paikka = 1; paikka <= ViimeinenMahdollinenPaikka; ++paikka) {
        jet::Recordset* tietue = Taulupaikat[paikka].tietue();
        if (!tietue)
            continue;
        const jet::TableSchema* taulu = Tietokanta->table(tietue->name());
        if (!taulu)
            continue;
        bool pääavain = false;
        for (qsizetype i = 0; i < taulu->indexes.size(); ++i) {
            const jet::IndexDef& indeksi = taulu->indexes[i];
            if (!indeksi.primary)
                continue;
            // A "PrimaryKey" in third place (i = 2) gives way to the index in first place; in
            // first place, or under another name, the primary index itself is used.
            const bool siirrettyPääavain = indeksi.name == u"PrimaryKey" && i > 0;
            tietue->setIndex(siirrettyPääavain ? taulu->indexes.first().name : indeksi.name);
            pääavain = true;
            break;
        }
        // The chart of accounts has no primary index, its sort key not being unique: its slot
        // keeps the accounts in the order of that key all the same.
        const QString järjestys = TilienJärjestysindeksi().name;
        if (!pääavain && jet::sameName(taulu->name, QStringLiteral("Tilit")) && taulu->indexIndex(järjestys) >= 0)
            tietue->setIndex(järjestys);
    }
    // A setIndex that was refused above leaves that slot's index as it was, and its error is
    // dropped here.
    jet::clearError();
}

// Looks through all open recordsets of the database, not only the slots. For "Tosite, Vienti" with
// only Tosite open the answer is "vienti"; without a database it is the first name.
QString TaulutAvoinnaTarkista(const QString& lista)
{
    QString loput = lista;
    while (!loput.isEmpty()) {
        const QString nimi = MrkVälilyönnitPois(PalautaAlkuosaPalautus(loput, QStringLiteral(",")));
        bool auki = false;
        if (Tietokanta) {
            for (const jet::Recordset* tietue : Tietokanta->recordsets()) {
                if (tietue->isOpen() && jet::sameName(tietue->name(), nimi)) {
                    auki = true;
                    break;
                }
            }
        }
        if (!auki)
            return nimi.toLower();
    }
    return QString();
}

jet::Recordset* TaulupaikanTietue(int paikka)
{
    if (paikka < 0 || paikka > ViimeinenMahdollinenPaikka) {
        IndeksiVirheAseta();
        return nullptr;
    }
    jet::Recordset* tietue = Taulupaikat[paikka].tietue();
    if (!tietue)
        VirheAseta(jet::ObjectClosed, jet::errorText(jet::ObjectClosed));
    return tietue;
}

void IndeksiVirheAseta()
{
    VirheAseta(VirheNroIndeksiYlittyi, QStringLiteral("Taulukko ylittyi"));
}

// The name lists, the table numbers and ViimeinenTaulupaikka keep their values; only the
// recordsets go.
void TaulupaikatTyhjennä()
{
    for (Taulupaikka& paikka : Taulupaikat) {
        paikka.sulje();
        paikka.tyhjennä();
    }
}

}  // namespace zelvo
