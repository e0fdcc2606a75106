/*
 * Maintains the groups of one table in a window where a group has a number, a name and, if the
 * opener asks for it, one extra value. RyhmienYlläpito opens the window, or shows the one already
 * open for that table, and passes the settings as text in Tag, which onLoad reads. HaeTietue looks
 * up the typed number and either fills the window through TiedotRuutuun or starts a new record,
 * and TiedotRuudustaTauluun writes the contents back. The extra value has no field of its own: it
 * lives under its caption in a memo field. The members set in onLoad are needed by all of these
 * steps.
 */
#include "parameters/RyhmaForm.h"

#include "core/fokus.h"
#include "core/huomautus.h"
#include "core/ikkunapaikat.h"
#include "core/luvut.h"
#include "core/luvut_perusmuoto.h"
#include "core/odota.h"
#include "core/parametriteksti.h"
#include "core/raha.h"
#include "core/vakiotaulut.h"
#include "core/valitysmuuttujat.h"
#include "core/viestit.h"
#include "database/kirjaustapahtuma.h"
#include "database/kenttamaaritykset.h"
#include "database/selaus.h"
#include "database/taulut.h"
#include "database/taulut_haku.h"
#include "database/taulut_kentat.h"
#include "database/taulut_tietueet.h"
#include "database/tietokanta.h"
#include "forms/ikkunat.h"
#include "forms/kenttakuvaus.h"
#include "forms/kytketytkentat.h"
#include "forms/selausnappaimet_pyynto.h"
#include "forms/sidonta.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"
#include "platform/numeric/CheckedConversion.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/KehysTila.h"

#include <cmath>

namespace zelvo {

namespace {

constexpr int16_t Ikkunapaikka = 71;
const QString Osio = QStringLiteral("RyhmäForm");
const QString Lisäkysymys = QStringLiteral("Lisäkysymys2");
// Followed by the table name, this forms the tag of a loaded window, by which RyhmienYlläpito
// finds it again.
const QString Tunnisteen_alku = QStringLiteral("Ryhmäylläpito:");

}  // namespace

RyhmäForm::RyhmäForm() : Ryhmäikkuna(RyhmäFormNimi, 1)
{
    WinParamNro = Ikkunapaikka;
}

// Returns the window for the table at paikka, or null when that place has no recordset or the
// table has too few fields. At most one loaded window per table is reused; lisäparametrit then has
// no effect, since the settings are read only at load.
RyhmäForm* RyhmäForm::RyhmienYlläpito(int16_t& paikka, const QString& lisäparametrit)
{
    Odota();
    jet::Recordset* tietue = TaulupaikanTietue(paikka);
    // Two fields are the least that will do, because field 0 becomes the key and field 1 the name
    // shown beside it.
    if (!tietue || tietue->fieldCount() < 2) {
        OdotaPois();
        return nullptr;
    }
    const QString taulu = tietue->name();
    for (ui::Form* auki : ui::forms().loaded()) {
        if (auto* ikkuna = dynamic_cast<RyhmäForm*>(auki); ikkuna && ikkuna->Tag == Tunnisteen_alku + taulu) {
            FormNäytä(*ikkuna);
            ikkuna->SetFocus();
            OdotaPois();
            return ikkuna;
        }
    }
    QString teksti = lisäparametrit;
    ToimintopyyntöAseta(teksti, QStringLiteral("Toiminto"), QStringLiteral("Perustoiminto"), QStringLiteral("RyhmienYlläpito"));
    ToimintopyyntöAseta(teksti, QStringLiteral("Toiminto"), QStringLiteral("Taulu"), taulu);
    // The hook, if one is set, runs before the window's own keys are written, so the table, key
    // and field settings below hold whatever it did.
    if (SovellusToimintoKoukku)
        SovellusToimintoKoukku(teksti);
    const QString ensimmäinen = tietue->field(0).def.name;
    ToimintopyyntöAseta(teksti, Osio, QStringLiteral("TaulunNro"), QString::number(paikka));
    ToimintopyyntöAseta(teksti, Osio, QStringLiteral("TaulunNimi"), taulu);
    ToimintopyyntöAseta(teksti, Osio, QStringLiteral("Avainkenttä"), ensimmäinen);
    ToimintopyyntöAseta(teksti, Osio, QStringLiteral("KentätRuudussa"), ensimmäinen + u'/' + tietue->field(1).def.name);
    // A help number already in the text is kept; otherwise the table name, compared in lower case,
    // gives 5, 6 or 0.
    if (ToimintopyyntöArvo(teksti, Osio, QStringLiteral("HelpNro")).isEmpty()) {
        const QString pieni = taulu.toLower();
        const int ohje = pieni == QStringLiteral("kustannuspaikka") ? 5 : pieni == QStringLiteral("henkilöryhmä") ? 6 : 0;
        ToimintopyyntöAseta(teksti, Osio, QStringLiteral("HelpNro"), QString::number(ohje));
    }
    RyhmäForm* ikkuna = &ui::forms().create<RyhmäForm>();
    // The tag must be set before Load, because onLoad takes all its settings from it.
    ikkuna->Tag = teksti;
    ikkuna->Load();
    FormNäytä(*ikkuna);
    OdotaPois();
    return ikkuna;
}

void RyhmäForm::onLoad()
{
    Form::onLoad();
    IkkunanPaikka(*this, IkkunanPaikkaPalauta, Ikkunapaikka);
    // The window sets itself up from the text its opener left in the tag.
    parametrit_ = Tag;
    const auto arvo = [this](const QString& osio, const QString& avain) { return ToimintopyyntöArvo(parametrit_, osio, avain); };
    taulupaikka_ = int16_t(LukuAlusta(arvo(Osio, QStringLiteral("TaulunNro"))));
    jet::Recordset* tietue = TaulupaikanTietue(taulupaikka_);
    taulu_ = tietue ? tietue->name() : QString();
    avainkenttä_ = arvo(Osio, QStringLiteral("Avainkenttä"));
    kentät_ = arvo(Osio, QStringLiteral("KentätRuudussa"));
    HelpContextID = int32_t(LukuAlusta(arvo(Osio, QStringLiteral("HelpNro"))));
    Tag = Tunnisteen_alku + taulu_;
    setCaption(QStringLiteral("Ryhmänimien ylläpito (") + avainkenttä_ + u')');
    c(QStringLiteral("RyhmänroTeksti"), 0).setCaption(avainkenttä_);

    // The extra field appears only when the settings give it a caption. The type sets a basic
    // description, and Max, Nro, NroMin and NroMax may then replace single parts of it, so they
    // have to be read after the type.
    if (const QString otsikko = arvo(Lisäkysymys, QStringLiteral("Nimitys")); !otsikko.isEmpty()) {
        lisäkenttäNäytä(2, otsikko);
        const QString tyyppi = arvo(Lisäkysymys, QStringLiteral("Tyyppi")).toLower();
        if (tyyppi == QStringLiteral("currency"))
            lisäkuvaus_ = {KenttäLuku, 12, 0, 0};
        else if (tyyppi == QStringLiteral("integer"))
            lisäkuvaus_ = {KenttäLukuväli, 5, -32700, 32700};
        else
            ViestiStop(QStringLiteral("Virheellinen lisäkentän tyyppi ryhmäselauksessa"));
        // A number that does not fit in int16_t becomes 0 here and in the type below.
        if (const QString v = arvo(Lisäkysymys, QStringLiteral("Max")); !v.isEmpty())
            lisäkuvaus_.pituus = roundedTo<int16_t>(LukuAlusta(v)).value_or(0);
        if (const QString v = arvo(Lisäkysymys, QStringLiteral("Nro")); !v.isEmpty())
            lisäkuvaus_.tyyppi = roundedTo<int16_t>(LukuAlusta(v)).value_or(0);
        if (const QString v = arvo(Lisäkysymys, QStringLiteral("NroMin")); !v.isEmpty())
            lisäkuvaus_.minimi = LukuAlusta(v);
        if (const QString v = arvo(Lisäkysymys, QStringLiteral("NroMax")); !v.isEmpty())
            lisäkuvaus_.maksimi = LukuAlusta(v);
    }
    SelButton_Click(SelaaEdellinen);
    KytketytKentätRekisteröi(this, 0, taulu_, avainkenttä_, &c(QStringLiteral("AutoPalautuskenttä")));
}

void RyhmäForm::onActivate()
{
    LaskinKohde = control(QStringLiteral("Talleta"));
    Form::onActivate();
}

void RyhmäForm::onQueryUnload(int16_t& cancel, ui::UnloadMode mode)
{
    // The base class may refuse the closing by setting cancel, so the window position is stored
    // only after it has agreed.
    Ryhmäikkuna::onQueryUnload(cancel, mode);
    if (cancel == 0)
        IkkunanPaikka(*this, IkkunanPaikkaTalleta, Ikkunapaikka);
}

// Chooses the memo field by what the table has. Reading and saving both ask here, so the extra
// value is looked for in the field it was written to.
QString RyhmäForm::memokenttä() const
{
    return KenttäOnkoTaulussa(taulupaikka_, QStringLiteral("Lisätietoa")) != 0 ? QStringLiteral("Lisätietoa")
                                                                               : QStringLiteral("Parametrit");
}

QString RyhmäForm::lisäkenttäOtsikko() const
{
    return ToimintopyyntöArvo(parametrit_, Lisäkysymys, QStringLiteral("Nimitys"));
}

// Tells whether the extra value is an amount of money, which decides its formatting, its check
// before a save and its handling on entering and leaving the field.
bool RyhmäForm::rahakenttä() const
{
    return ToimintopyyntöArvo(parametrit_, Lisäkysymys, QStringLiteral("Tyyppi")).toLower() == QStringLiteral("currency");
}

void RyhmäForm::HaeTietue()
{
    Odota();
    double luku = std::round(LukuTyypille(TietoKenttä(0).Text().trimmed(), 2));
    // A negative number is reported and replaced by 0: -3 gives the message and then a search for
    // group 0.
    if (luku < 0) {
        VIESTI(QStringLiteral("Pienin ") + taulu_ + QStringLiteral(" on 0"));
        luku = 0;
    }
    const int16_t avain = roundedTo<int16_t>(luku).value_or(0);
    // TauluHae returns 0 when the record was found; with another result the window is prepared for
    // a new group with this number.
    if (TauluHae(taulupaikka_, avainkenttä_, QStringLiteral("="), avain) == 0)
        TiedotRuutuun();
    else
        uusiTietueRuutuun(QString::number(avain));
    OdotaPois();
}

void RyhmäForm::TiedotRuutuun()
{
    // täyttö_ is -1 while the code fills the fields and goes back to 0 at the end, so a new exit
    // between the two would have to reset it.
    täyttö_ = -1;
    LuontiMuutosPvmNäytä(*this, taulupaikka_);
    jet::Recordset* tietue = TaulupaikanTietue(taulupaikka_);
    if (tietue && tietue->hasCurrentRecord()) {
        TietoKenttä(0).setText(KenttäArvo(*tietue, 0).toString());
        TietoKenttä(1).setText(KenttäArvo(*tietue, 1).toString());
    }
    if (TietoKenttä(2).Visible()) {
        QString memo = KenttäLue(taulupaikka_, memokenttä()).toString();
        QString arvo;
        ParametriKäsittele(QStringLiteral("Lisätieto"), lisäkenttäOtsikko(), arvo, memo, QStringLiteral("{Arvo}"));
        if (rahakenttä()) {
            // LukuMuotoile leaves its result in the shared KysymysTeksti, so the text must be
            // taken at once, before another call can replace it.
            LukuMuotoile(LukuTekstistä(arvo));
            arvo = KysymysTeksti.trimmed();
        }
        TietoKenttä(2).setText(arvo);
    }
    QString avain = TietoKenttä(0).Text();
    KytketytKentätPäivitä(this, taulu_, avainkenttä_, avain);
    painikkeetTallennetulle();
    täyttö_ = 0;
}

void RyhmäForm::TiedotRuudustaTauluun()
{
    // An extra amount that is no amount of cents is not stored as another one.
    const Summasyöte lisäsumma = SummaSyötteestä(TietoKenttä(2).Text());
    // This check comes before Odota, so the early return needs no OdotaPois. It also guarantees
    // that lisäsumma.summa has a value where it is used below.
    if (rahakenttä() && !lisäsumma.summa) {
        ViestiHuutomerkki(lisäsumma.virhe);
        FokusAseta(&TietoKenttä(2));
        return;
    }
    Odota();
    jet::Recordset* tietue = TaulupaikanTietue(taulupaikka_);
    // The transaction object exists before the first write, and the save counts as done only when
    // the update, its check and vahvista have all succeeded.
    Kirjaustapahtuma tapahtuma;
    bool kunnossa = tietue && RuutuTauluun(*this, kentät_, taulupaikka_, uusi_);
    if (kunnossa && TietoKenttä(2).Visible()) {
        const QString kenttä = memokenttä();
        QString memo = KenttäLue(taulupaikka_, kenttä).toString();
        QString arvo = TietoKenttä(2).Text();
        // An amount is stored in one plain form made from the parsed number, whatever way it was
        // typed or shown. An empty text stays empty, and {AsetaTaiPoista} is the request for both
        // setting and removing the key.
        if (rahakenttä() && !arvo.trimmed().isEmpty())
            arvo = LukuTekstiksiPilkulla(lisäsumma.summa->toDouble());
        ParametriKäsittele(QStringLiteral("Lisätieto"), lisäkenttäOtsikko(), arvo, memo, QStringLiteral("{AsetaTaiPoista}"));
        kunnossa = KenttäTalleta(taulupaikka_, kenttä, memo);
    }
    // Stored on the recordset itself: no change request, no browse refreshed.
    const bool kirjoitettu = kunnossa && tapahtuma.tarkista(tietue->update());
    if (!tapahtuma.tarkista(kirjoitettu) || !tapahtuma.vahvista()) {
        if (tietue)
            tietue->cancelUpdate();
        if (kunnossa)
            ErrorShow(QString());
    }
    c(QStringLiteral("Talleta")).setEnabled(false);
    c(QStringLiteral("Poista")).setEnabled(false);
    FokusAseta(&TietoKenttä(0));
    OdotaPois();
}

// Describes the field in shared variables, which are overwritten for each field. The number takes
// at most 4 digits, 0 to 9999, and so fits the int16_t key in HaeTietue. The name sets only a
// length of 50 and leaves the limits of the previous field in place, with type 0. The extra field
// uses the description built in onLoad.
void RyhmäForm::kenttäkuvausAseta(int indeksi, int16_t merkki)
{
    KenttäTyyppi = 0;
    KenttäPituus = 0;
    NäppäinKoodi = merkki;
    if (indeksi == 0) {
        KenttäTyyppi = KenttäLukuväli;
        KenttäSallitutMerkit = Numerot;
        KenttäPituus = 4;
        KenttäMinimi = 0;
        KenttäMaksimi = 9999;
    } else if (indeksi == 1) {
        KenttäPituus = 50;
    } else {
        KenttäTyyppi = lisäkuvaus_.tyyppi;
        KenttäPituus = lisäkuvaus_.pituus;
        KenttäMinimi = lisäkuvaus_.minimi;
        KenttäMaksimi = lisäkuvaus_.maksimi;
    }
}

// Changes a shown amount into the form for editing; lisäkentästäPoistuminen formats it again.
// Other types of extra value are left alone, and täyttö_ marks the text as set by the code and not
// typed.
void RyhmäForm::lisäkenttäänTulo(int indeksi)
{
    if (!rahakenttä())
        return;
    täyttö_ = -1;
    TietoKenttä(indeksi).setText(SummaMuokattavaksi(TietoKenttä(indeksi).Text()));
    täyttö_ = 0;
}

void RyhmäForm::lisäkentästäPoistuminen(int indeksi)
{
    if (!rahakenttä())
        return;
    // An amount that cannot be read stays as typed, with the reason on the notice line.
    const Summasyöte syöte = SummaSyötteestä(TietoKenttä(indeksi).Text());
    if (!syöte.summa) {
        HuomautusNäytä(this, syöte.virhe);
        return;
    }
    täyttö_ = -1;
    LukuMuotoile(syöte.summa->toDouble());
    TietoKenttä(indeksi).setText(KysymysTeksti.trimmed());
    täyttö_ = 0;
}

}  // namespace zelvo
