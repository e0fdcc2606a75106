// The browse window's right-click commands: the command list, running a chosen command, and
// returning the current row's values into the linked fields of the calling windows.

#include "browse/SelausForm2.h"
#include "browse/selausruudukko.h"

#include "core/huomautus.h"
#include "core/parametriteksti.h"
#include "core/tekstit_arvot.h"
#include "core/viestit.h"
#include "forms/ikkunaavaajat.h"
#include "forms/kytketytkentat.h"
#include "forms/nappaimet.h"
#include "forms/popupvalikko.h"
#include "forms/selausnappaimet_pyynto.h"
#include "help/muistio.h"
#include "help/rtfeditori.h"
#include "platform/jet/Recordset.h"
#include "platform/ui/Control.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/KehysTila.h"
#include "printing/excelvienti.h"
#include "printing/rtfkirjeet.h"
#include "printing/ruudukkotulostus.h"
#include "printing/ruudukkovienti.h"
#include "printing/wordvienti.h"

namespace zelvo {

namespace {

// These texts are both the menu entries and the keys by which a chosen command is recognised. Each
// must therefore be unique, and none may contain "/", which separates the entries in the command
// list.
const QString Lajittele = QStringLiteral("Lajittele");
const QString PoistaSarake = QStringLiteral("Poista sarake");
const QString PalautaPoistetut = QStringLiteral("Palauta poistetut sarakkeet");
const QString PoistaValituista = QStringLiteral("Poista sarake valituista");
const QString ValitseSarake = QStringLiteral("Valitse sarake");
const QString NäytäValitut = QStringLiteral("Näytä valitut sarakkeet");
const QString TeeMääritys = QStringLiteral("Tee valituista selausmääritys");
const QString NäytäMemo = QStringLiteral("Näytä memo-kentän arvo");
const QString Huomautusteksti = QStringLiteral("Huomautustekstin syöttö");
const QString Tulosta = QStringLiteral("Tulosta");
const QString Exceliin = QStringLiteral("Siirrä tiedot Exceliin");
const QString Wordiin = QStringLiteral("Siirrä tiedot Wordiin");
const QString Html = QStringLiteral("Tallenna HTML-muodossa");
const QString Rtf = QStringLiteral("Muu tulostus (rtf-teksti)");
const QString MuotoiluKäyttöön = QStringLiteral("Sarakemuotoilut käytössä");
const QString EiMuotoilua = QStringLiteral("Ei muotoiluja");
const QString Oletukseksi = QStringLiteral("Selausmääritys oletukseksi");
const QString Poisto = QStringLiteral("Selausmäärityksen poisto");
const QString NimenMuutos = QStringLiteral("Selausmäärityksen nimen muutos");
const QString Päivitä = QStringLiteral("Selausmääritys päivitä");

// The place of the entry "," + field in a list of such entries, or -1; a field whose name begins
// another entry's name does not match that entry.
qsizetype valintaKohta(const QString& valitut, const QString& kenttä)
{
    // In ",Nimi2,Nimi" a search for "Nimi" first hits at 0, where the next character is "2", so it
    // goes on and returns 6, where the list ends. Testing for the end first keeps the index within
    // the text.
    const QString haettava = QLatin1Char(',') + kenttä;
    for (qsizetype kohta = valitut.indexOf(haettava); kohta >= 0; kohta = valitut.indexOf(haettava, kohta + 1)) {
        const qsizetype loppu = kohta + haettava.size();
        if (loppu == valitut.size() || valitut[loppu] == u',')
            return kohta;
    }
    return -1;
}

}  // namespace

// The window's own surface offers the commands of the saved browse definitions.
QString SelausForm2::ikkunanKomennot()
{
    const ui::Control* määritykset = control(QStringLiteral("SelausmääritysCombo"));
    if (määritykset->ListCount() <= 0)
        return QString();
    QString lista = Oletukseksi;
    // Deleting and renaming are offered only when an entry after the first is chosen; the first
    // entry can merely be made the default.
    if (määritykset->ListIndex() > 0)
        lista += QLatin1Char('/') + Poisto + QLatin1Char('/') + NimenMuutos;
    return lista;
}

// Builds the grid's command list for the column in HiirenSarake and leaves it in
// PopupKomentolista. Entries that depend on the rows, the column or the saved definitions are
// added only when they apply.
void SelausForm2::komentolistaRakenna()
{
    const QString kenttä = sarakkeenKenttä(HiirenSarake);
    // These entries must stay first and in this order, because sarakkeenKomento recognises the
    // first three by their place in the list and not by their text.
    QString lista = Lajittele + QStringLiteral("/Filtteri/Etsi/") + PoistaSarake;
    // An entry in the list is a comma and a name, so anything longer than one character means that
    // some column has been removed.
    if (PoistetutSarakkeet.size() > 1)
        lista += QLatin1Char('/') + PalautaPoistetut;
    // An empty field name counts as chosen, so that selecting is not offered where there is no
    // field to select.
    const bool valittu = kenttä.isEmpty() || valintaKohta(ValitutSarakkeet, kenttä) >= 0;
    lista += QLatin1Char('/') + (valittu ? PoistaValituista : ValitseSarake);
    if (!ValitutSarakkeet.isEmpty())
        lista += QLatin1Char('/') + NäytäValitut + QLatin1Char('/') + TeeMääritys;
    if (HiirenSarake >= 1 && tulos_) {
        if (kentänTyyppi(HiirenSarake) == int(jet::DataType::Memo))
            lista += QLatin1Char('/') + NäytäMemo;
        // Depends on the result having a memo field named Parametrit, whichever column was clicked
        // apart from the first. Without such a field the comparison with nullopt is false.
        if (kentänTyyppiNimellä(QStringLiteral("Parametrit")) == int16_t(jet::DataType::Memo))
            lista += QLatin1Char('/') + Huomautusteksti;
    }
    if (tulos_ && tulos_->recordCount() > 0) {
        lista += QLatin1Char('/') + Tulosta;
        lista += QLatin1Char('/') + Exceliin + QLatin1Char('/') + Wordiin + QLatin1Char('/') + Html + QLatin1Char('/') + Rtf;
        // Offers the opposite of the present state, so the two formatting commands are not in the
        // list together.
        lista += QLatin1Char('/') + (EiMuotoiluja != 0 ? MuotoiluKäyttöön : EiMuotoilua);
    }
    ui::Control* määritykset = control(QStringLiteral("SelausmääritysCombo"));
    if (määritykset->ListCount() > 0) {
        lista += QLatin1Char('/') + Oletukseksi;
        if (määritykset->ListIndex() > 0)
            lista += QLatin1Char('/') + Poisto + QLatin1Char('/') + NimenMuutos + QLatin1Char('/') + Päivitä;
    }
    // The rest of the program may add commands of its own for this field and value. Its answer is
    // appended as it stands, so it has to bring its own leading "/".
    QString pyyntö = Toimintopyyntö(QStringLiteral("PopUpValinnat"));
    ToimintopyyntöAseta(pyyntö, QStringLiteral("Selausruutu"), QStringLiteral("Kenttä"), kenttä);
    QString arvo;
    // The value stays empty unless there is a current row and the column lies within the result,
    // which keeps the read in range.
    if (tulos_ && tulos_->hasCurrentRecord() && HiirenSarake >= 0 && HiirenSarake < tulos_->fieldCount())
        arvo = VarTekstiksi(tulos_->value(HiirenSarake).value_or(QVariant()));
    ToimintopyyntöAseta(pyyntö, QStringLiteral("Selausruutu"), QStringLiteral("AlkionArvo"), arvo);
    if (ToimintopyyntöSuorita(pyyntö) != 0)
        lista += ToimintopyyntöArvo(pyyntö, QStringLiteral("Paluuarvo"), QStringLiteral("PopUpKomennot"));
    PopupKomentolista = lista;
}

// Runs the command chosen from either list, recognising it by its text. The commands on saved
// definitions are handled here and do not go on to sarakkeenKomento, where a place of 1 to 3 would
// be taken for sort, filter or search.
void SelausForm2::PopupToimintoSuorita()
{
    const QString komento = PopupKomento;
    if (komento == Oletukseksi)
        SelausmääritysOletukseksi();
    else if (komento == Poisto)
        SelausmääritysPoista();
    else if (komento == TeeMääritys)
        SelausmääritysLuoUusi();
    else if (komento == NimenMuutos)
        SelausmääritysMuutaNimi();
    else if (komento == Päivitä)
        SelausmääritysPäivitä();
    else if (komento == Huomautusteksti) {
        if (tulos_)
            ui::forms().instance<HuomTekstiForm>().HuomTekstiMuokkaa(*tulos_);
    } else if (komento == Exceliin || komento == Wordiin || komento == Html || komento == Rtf || komento == EiMuotoilua
               || komento == MuotoiluKäyttöön || komento == Tulosta) {
        if (komento == Html)
            TallennaHtml(*ruudukko(), QString());
        else if (komento == Tulosta)
            TaulukkoEsikatseluun(Caption(), DataGridTaulukoksi(*ruudukko()));
        else if (komento == Exceliin && tulos_)
            SiirräExceliin(*tulos_, QString());
        else if (komento == Wordiin && tulos_)
            SiirräWordiin(*tulos_, QString());
        else if (komento == Rtf && tulos_)
            RtfKirjeetTulosta(*tulos_, QString());
        else {
            EiMuotoiluja = komento == EiMuotoilua ? -1 : 0;
            // The query is run again because kyselyAja clears the grid's formats. State 1 leaves
            // out the linked-value search and the row count, so the formatting has to be called
            // separately afterwards.
            SqlKäsittele(1);
            AsetaSarakkeidenFormaatti();
        }
        sarakkeenKomento(komento);
    } else {
        // Commands not recognised above are announced to the rest of the program first and then
        // tried as the grid's own. The grid's own commands, such as Lajittele, also take this way,
        // so the request is sent for them too.
        QString pyyntö = Toimintopyyntö(QStringLiteral("PopUp"));
        ToimintopyyntöAseta(pyyntö, QStringLiteral("Toiminto"), QStringLiteral("PopUpToimintoTeksti"), komento);
        ToimintopyyntöSuorita(pyyntö);
        sarakkeenKomento(komento);
    }
    // Reset at the end, because the commands above still read PopupValittu, and a place left
    // behind could be taken for the next choice.
    PopupValittu = 0;
    PopupKomento.clear();
}

// The grid's own commands: the first three by their place in the list, the others by their text.
void SelausForm2::sarakkeenKomento(const QString& komento)
{
    // HiirenSarake still points to the column for which the command list was built.
    const QString kenttä = sarakkeenKenttä(HiirenSarake);
    if (PopupValittu == 1) {
        sarakkeenMukaanLajittele();
    } else if (PopupValittu == 2) {
        sarakkeenMukaanSuodata();
    } else if (PopupValittu == 3) {
        // Search is started by sending the F7 key, so the command and the key share the same
        // handling.
        NäppäimetLähetä(QStringLiteral("{F7}"), -1);
    } else if (komento == NäytäMemo) {
        MemoKentänArvoNäytä(tulos_ && tulos_->hasCurrentRecord() ? VarTekstiksi(tulos_->value(HiirenSarake).value_or(QVariant()))
                                                                 : QString());
    } else if (komento == PoistaSarake) {
        PoistetutSarakkeet += QLatin1Char(',') + kenttä;
        // Split 0 is always there; when the grid is divided, the column must be hidden in split 1
        // as well or it would stay visible there.
        ruudukko()->piilota(0, HiirenSarake, true);
        if (ruudukko()->jakoja() > 1)
            ruudukko()->piilota(1, HiirenSarake, true);
    } else if (komento == PalautaPoistetut) {
        // Emptied before the query, so that the formatting run after it already sees no removed
        // columns.
        PoistetutSarakkeet.clear();
        SqlKäsittele(0);
    } else if (komento == ValitseSarake) {
        ValitutSarakkeet += QLatin1Char(',') + kenttä;
    } else if (komento == PoistaValituista) {
        const qsizetype alku = valintaKohta(ValitutSarakkeet, kenttä);
        if (alku >= 0) {
            // Removes the entry with its leading comma, up to the next comma or the end. From
            // ",A,B,C" removing B takes two characters at 2 and leaves ",A,C"; for C no comma
            // follows and the rest of the text goes. The list keeps its leading comma, which
            // valintaKohta needs.
            const qsizetype seuraava = ValitutSarakkeet.indexOf(QLatin1Char(','), alku + 1);
            ValitutSarakkeet.remove(alku, seuraava < 0 ? ValitutSarakkeet.size() - alku : seuraava - alku);
        }
    } else if (komento == NäytäValitut) {
        VIESTI(QStringLiteral("Valitut sarakkeet:\r\n") + ValitutSarakkeet.mid(1));
    }
}

// Sorts by the first of the columns PalautaSarake gives, by choosing its name in the sort list, so
// that the same checks apply as when the user picks it there. A column missing from the list is
// passed over without a message.
void SelausForm2::sarakkeenMukaanLajittele()
{
    int16_t eka = -1;
    int16_t vika = -1;
    PalautaSarake(eka, vika);
    const QString kenttä = sarakkeenKenttä(eka).toUpper();
    if (eka < 0 || kenttä.isEmpty())
        return;
    ui::Control* lista = control(QStringLiteral("LajitteluCombo"));
    for (int i = 0; i < lista->ListCount(); ++i) {
        if (lista->List(i).toUpper() == kenttä) {
            // Choosing the entry that is already chosen would change nothing, so the click handler
            // is called directly to make the sort run.
            if (lista->ListIndex() == i)
                onClick(*lista);
            else
                lista->setListIndex(i);
            return;
        }
    }
}

void SelausForm2::sarakkeenMukaanSuodata()
{
    int16_t eka = -1;
    int16_t vika = -1;
    PalautaSarake(eka, vika);
    const QString kenttä = sarakkeenKenttä(eka).toUpper();
    ui::Control* lista = control(QStringLiteral("FiltteriCombo"));
    // An empty field name skips the loop and ends in the notice below, just like a column that is
    // not in the filter list.
    for (int i = 0; i < lista->ListCount() && !kenttä.isEmpty(); ++i) {
        if (lista->List(i).toUpper() == kenttä) {
            if (lista->ListIndex() == i)
                onClick(*lista);
            else
                lista->setListIndex(i);
            return;
        }
    }
    HuomautusNäytä(this, QStringLiteral("Filtterisaraketta ei ole"));
}

// Hands the current row's values to the linked fields, one return field at a time. State 1 marks
// the values as confirmed with Ok; other states send them as a plain update.
void SelausForm2::SelausPäivitäTaulunArvo(int16_t tila)
{
    if (Paluukentät.isEmpty() || !tulos_)
        return;
    for (const QString& kohta : Paluukentät.split(QLatin1Char(','))) {
        QString taulu = kohta.section(QLatin1Char('.'), 0, 0).trimmed();
        QString kenttä = kohta.section(QLatin1Char('.'), 1).trimmed();
        // A return field may be given without its table. For "Nimi" the part before the dot is the
        // whole text, so it is taken as the field and the table is looked up from the result's
        // column.
        if (!kohta.contains(QLatin1Char('.'))) {
            kenttä = taulu;
            const int sarake = tulos_->fieldIndex(kenttä);
            // An unknown field without a table stops the whole update, as its table cannot be
            // found; a field given with its table is just skipped below when the result lacks it.
            if (sarake < 0) {
                ErrorShow(QStringLiteral("Selausruudun taulun arvon päivityksessä, kenttä='") + kenttä + QLatin1Char('\''));
                return;
            }
            taulu = tulos_->field(sarake).sourceTable;
        }
        // Without a current row nothing is sent, so the linked fields keep what they had instead
        // of being emptied.
        if (!tulos_->hasCurrentRecord() || tulos_->fieldIndex(kenttä) < 0)
            continue;
        QString arvo = VarTekstiksi(tulos_->value(kenttä).value_or(QVariant())).trimmed();
        if (tila == 1) {
            QString kutsuja;
            QString ok = QStringLiteral("-1");
            // Puts the Ok mark into the text kutsuja, which is passed on with the value; this is
            // how the receiver can tell a final choice from a row change.
            ParametriKäsittele(QStringLiteral("Paluu"), QStringLiteral("Ok"), ok, kutsuja, QStringLiteral("{Aseta}"));
            KytketytKentätPäivitä(this, taulu, kenttä, arvo, kutsuja);
        } else {
            KytketytKentätPäivitä(this, taulu, kenttä, arvo);
        }
    }
}

}  // namespace zelvo
