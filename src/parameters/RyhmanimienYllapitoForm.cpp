/*
 * Edits one code table through a window configured by a request text. Alkutoimet turns the request
 * into a table slot and a slash-separated field list, kentät_, in which a field's position equals
 * the index of its screen field. TiedotRuutuun and TiedotRuudustaTauluun pass that same list in
 * opposite directions, so screen and record stay matched. HaeTietue chooses what to show from the
 * key text: the first record, a found record or a new one. While a record is being written to the
 * screen, RuutuunSiirtoKäynnissä is -1, and this flag is shared by all windows of the class.
 */
#include "parameters/RyhmanimienYllapitoForm.h"

#include "session/postinumerot.h"
#include "core/fokus.h"
#include "core/huomautus.h"
#include "core/luvut_perusmuoto.h"
#include "core/odota.h"
#include "core/vakiotaulut.h"
#include "core/valitysmuuttujat.h"
#include "core/viestit.h"
#include "database/kirjaustapahtuma.h"
#include "database/metatiedot.h"
#include "database/selaus.h"
#include "database/taulut.h"
#include "database/taulut_haku.h"
#include "database/tietokanta.h"
#include "forms/ikkunat.h"
#include "forms/kenttakuvaus.h"
#include "forms/kytketytkentat.h"
#include "forms/selausnappaimet.h"
#include "forms/selausnappaimet_pyynto.h"
#include "forms/sidonta.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/KehysTila.h"

#include <algorithm>
#include <vector>

namespace zelvo {

namespace {

constexpr int LisäkenttiäEnintään = 4;

// The longest texts of the balance-ledger customer's extra fields, by field name.
int16_t SaldoreskontranKentänPituus(const QString& kenttä)
{
    if (kenttä == QStringLiteral("Yhteyshenkilö"))
        return 50;
    if (kenttä == QStringLiteral("Osoite") || kenttä == QStringLiteral("Pnro"))
        return 30;
    if (kenttä == QStringLiteral("Selitystekstiä"))
        return 1000;
    // Zero means that the name has no fixed length here; kenttäkuvausAseta then takes the limits
    // from the table's own field.
    return 0;
}

std::vector<RyhmänimienYlläpitoForm*>& ikkunat()
{
    // Being local to the function, the list is constructed on first use, before any window can
    // register in it. The constructor adds the window and the destructor removes it, so no pointer
    // outlives its window.
    static std::vector<RyhmänimienYlläpitoForm*> kaikki;
    return kaikki;
}

}  // namespace

RyhmänimienYlläpitoForm::RyhmänimienYlläpitoForm() : Ryhmäikkuna(RyhmänimienYlläpitoFormNimi, LisäkenttiäEnintään)
{
    // The window keeps the place and size of its design: the common load and resize hooks stay out.
    hookUse.load = false;
    hookUse.resize = false;
    ikkunat().push_back(this);
}

RyhmänimienYlläpitoForm::~RyhmänimienYlläpitoForm()
{
    std::erase(ikkunat(), this);
}

RyhmänimienYlläpitoForm& RyhmänimienYlläpitoFormAvaa()
{
    RyhmänimienYlläpitoForm* ikkuna = nullptr;
    // Any unloaded instance will do; without a break the last one found is taken. The request must
    // be in RyhmänimienYlläpitoPyyntö before this function is called, because the setup during
    // loading reads it.
    for (RyhmänimienYlläpitoForm* vanha : ikkunat())
        if (!vanha->isLoaded())
            ikkuna = vanha;
    if (!ikkuna)
        ikkuna = &ui::forms().create<RyhmänimienYlläpitoForm>();
    ikkuna->Load();
    FormNäytä(*ikkuna);
    return *ikkuna;
}

void RyhmänimienYlläpitoForm::onLoad()
{
    Alkutoimet();
}

void RyhmänimienYlläpitoForm::Alkutoimet()
{
    parametrit_ = RyhmänimienYlläpitoPyyntö;
    Odota();
    const auto arvo = [this](const QString& osio, const QString& avain) { return ToimintopyyntöArvo(parametrit_, osio, avain); };
    const QString ryhmä = QStringLiteral("Ryhmänimet");
    if (const QString nimitys = arvo(ryhmä, QStringLiteral("Nimitys")); !nimitys.isEmpty()) {
        Tag = nimitys;
        setCaption(nimitys);
    }
    taulu_ = arvo(ryhmä, QStringLiteral("Taulu"));
    taulupaikka_ = int16_t(DblaskutusTietoja(taulu_, QVariant(), QStringLiteral("Taulunro")).toInt());
    HelpContextID = int32_t(LukuAlusta(arvo(QStringLiteral("RyhmäForm"), QStringLiteral("HelpNro"))));

    avainkenttä_ = arvo(ryhmä, QStringLiteral("Avainkenttä"));
    // The order of this list is fixed: key at 0, name at 1, extra fields from 2. With key A, name
    // B and one extra field C it becomes A/B/C, and kenttäkuvausAseta finds C again with index 2.
    kentät_ = avainkenttä_;
    if (const QString otsikko = arvo(ryhmä, QStringLiteral("Avainkentän_nimitys")); !otsikko.isEmpty())
        c(QStringLiteral("RyhmänroTeksti"), 0).setCaption(otsikko);
    kentät_ += u'/' + arvo(ryhmä, QStringLiteral("Nimikenttä"));
    if (const QString otsikko = arvo(ryhmä, QStringLiteral("Nimikentän_nimitys")); !otsikko.isEmpty())
        c(QStringLiteral("Ryhmäteksti"), 1).setCaption(otsikko);
    // A request asking for more extra fields than the window has gets the four it has.
    const int lisäkenttiä = std::clamp(int(LukuAlusta(arvo(ryhmä, QStringLiteral("Lisäkenttälkm")))), 0, LisäkenttiäEnintään);
    // A count of 6 is cut to 4 and a negative one to 0, which skips the loop. Extra field n goes
    // to index n + 1, so the four fill indexes 2 to 5.
    for (int n = 1; n <= lisäkenttiä; ++n) {
        const QString osio = QStringLiteral("Lisäkenttä") + QString::number(n);
        const QString kenttä = arvo(osio, QStringLiteral("Kenttä"));
        // The slash is added even when the request names no field, so that the later fields keep
        // their positions.
        kentät_ += u'/' + kenttä;
        const QString nimitys = arvo(osio, QStringLiteral("Nimitys"));
        lisäkenttäNäytä(n + 1, nimitys.isEmpty() ? kenttä : nimitys);
    }

    KytketytKentätRekisteröi(this, 0, taulu_, avainkenttä_, &c(QStringLiteral("AutoPalautuskenttä")));
    QString kytketty;
    // The linked field's text becomes the starting key, and HaeTietue reads it from the screen. If
    // it is empty, the window starts from the table's first record.
    KytkettyKenttäTeksti(this, taulu_, avainkenttä_, kytketty);
    TietoKenttä(0).setText(kytketty);
    HaeTietue();
    OdotaPois();
}

void RyhmänimienYlläpitoForm::HaeTietue()
{
    Odota();
    const QString avain = TietoKenttä(0).Text().trimmed();
    if (avain.isEmpty()) {
        jet::Recordset* tietue = TaulupaikanTietue(taulupaikka_);
        // The count is tested before moveFirst because an empty recordset has no record to move
        // to. A slot without a recordset and an empty table both end in the notice.
        if (tietue && tietue->recordCount() > 0) {
            tietue->moveFirst();
            TiedotRuutuun();
        } else {
            HuomautusNäytä(this, QStringLiteral("Avainkenttä ei saa olla tyhjä"));
            FokusAseta(&TietoKenttä(0));
        }
    } else if (LukuAlusta(avain) < 0) {
        VIESTI(QStringLiteral("Virheellinen avaintieto"));
        FokusAseta(&TietoKenttä(0));
    } else if (TauluHae(taulupaikka_, avainkenttä_, QStringLiteral("="), avain) == 0) {
        TiedotRuutuun();
    } else {
        uusiTietueRuutuun(avain);
    }
    OdotaPois();
}

void RyhmänimienYlläpitoForm::TiedotRuutuun()
{
    // Set before the first write to the screen and cleared after the last. An early return added
    // between them would leave the flag on, and the change handlers that obey it would stay silent
    // in every window of this class.
    RuutuunSiirtoKäynnissä = -1;
    LuontiMuutosPvmNäytä(*this, taulupaikka_);
    TauluRuutuun(*this, kentät_, taulupaikka_);
    // Read only after TauluRuutuun, since on the empty-key path the key comes from the record and
    // not from what was typed.
    QString avain = TietoKenttä(0).Text();
    KytketytKentätPäivitä(this, taulu_, avainkenttä_, avain);
    painikkeetTallennetulle();
    RuutuunSiirtoKäynnissä = 0;
}

void RyhmänimienYlläpitoForm::TiedotRuudustaTauluun()
{
    Odota();
    Kirjaustapahtuma tapahtuma;
    // The save is tried only when the copy from screen to record passes its check. If the save
    // then fails, cancelUpdate drops the pending edit from the slot's recordset.
    if (tapahtuma.tarkista(RuutuTauluun(*this, kentät_, taulupaikka_, uusi_))
        && !tapahtuma.tarkista(TauluTalletaJaPäivitä(taulupaikka_))) {
        if (jet::Recordset* tietue = TaulupaikanTietue(taulupaikka_))
            tietue->cancelUpdate();
    }
    tapahtuma.vahvista();
    FokusAseta(&TietoKenttä(0));
    OdotaPois();
}

void RyhmänimienYlläpitoForm::onActivate()
{
    LaskinKohde = control(QStringLiteral("Talleta"));
    Form::onActivate();
}

void RyhmänimienYlläpitoForm::kenttäkuvausAseta(int indeksi, int16_t merkki)
{
    // Type and length start from zero so that a field does not inherit those of the field
    // described before it. The name field sets only its length and keeps type 0.
    KenttäTyyppi = 0;
    KenttäPituus = 0;
    NäppäinKoodi = merkki;
    double minimi = KenttäMinimi;
    double maksimi = KenttäMaksimi;
    QString lukumuoto;
    if (indeksi == 0) {
        KenttäTyypinRajat(merkki, taulupaikka_, avainkenttä_, KenttäPituus, KenttäTyyppi, minimi, maksimi, lukumuoto);
        if (minimi == -32767) {
            // A 16-bit key takes the digits only, four of them at most.
            KenttäSallitutMerkit = Numerot;
            KenttäPituus = 4;
            minimi = 0;
            maksimi = 9999;
        }
        KenttäMinimi = minimi;
        KenttäMaksimi = maksimi;
        KenttäIsotKirjaimet = 1;
    } else if (indeksi == 1) {
        KenttäPituus = 50;
    } else {
        // For example, A/B/C with index 2 gives C; an index past the end gives an empty name.
        const QString kenttä = kentät_.section(u'/', indeksi, indeksi);
        if (const int16_t pituus = SaldoreskontranKentänPituus(kenttä);
            pituus > 0 && taulu_.compare(QStringLiteral("Saldoreskontra"), Qt::CaseInsensitive) == 0) {
            // The fixed length counts only in the table Saldoreskontra. A field of the same name
            // in another table goes to the other branch and gets its limits from
            // KenttäTyypinRajat.
            KenttäPituus = pituus;
        } else {
            KenttäTyypinRajat(merkki, taulupaikka_, kenttä, KenttäPituus, KenttäTyyppi, minimi, maksimi, lukumuoto);
            KenttäMinimi = minimi;
            KenttäMaksimi = maksimi;
        }
    }
}

// The field is recognised by its caption and not by its database field: the first four letters
// must be pnro in either case, so a renamed caption switches the completion off.
void RyhmänimienYlläpitoForm::lisäkentästäPoistuminen(int indeksi)
{
    // The balance-ledger customer's postal code is completed with its post office.
    if (!c(QStringLiteral("Ryhmäteksti"), indeksi).Caption().left(4).toLower().startsWith(QStringLiteral("pnro")))
        return;
    ui::Control& kenttä = TietoKenttä(indeksi);
    // The call must come before PostinumeroTulos is read. On an empty result the typed text stays
    // as it was.
    if (Postitoimipaikka(kenttä.Text().trimmed()).isEmpty())
        HuomautusNäytä(this, QStringLiteral("Virheellinen postinumero"));
    else
        kenttä.setText(PostinumeroTulos);
}

}  // namespace zelvo
