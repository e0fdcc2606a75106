// The entry row set up for the account just typed: its name and balance, the VAT percentages it
// allows, and the row fields it asks for.

#include "vouchers/KirjausForm.h"

#include "accounts/alvprosenttilista.h"

#include "core/luvut.h"
#include "database/taulut.h"
#include "database/taulut_kentat.h"

namespace zelvo {

namespace {

// Reads a setting of the current account record; any number but zero means that the field is asked
// for.
bool Kysytään(const char16_t* kenttä)
{
    return LukuTekstistä(KenttäLue(TilitNro, QString::fromUtf16(kenttä)).toString()) != 0;
}

}  // namespace

// Adapts the entry row to the account. The first read names no account, so TilitNro must already
// stand on the typed one when this is called.
void KirjausForm::MitäKäsiteltävästäTilistäKysytäänVientirivillä()
{
    kontrolli(u"TilinNimiLabel").setCaption(KenttäLue(TilitNro, QStringLiteral("Tilin_nimi")).toString());
    NäytäKäsiteltävänTilinSaldo();
    TilinSaldoreskontralaji = int16_t(LukuTekstistä(KenttäLue(TilitNro, QStringLiteral("Saldoreskontratili")).toString()));
    saldoreskontraKehys(KenttäLue(TilitNro, QStringLiteral("Tilinro")).toString().trimmed(), TilinSaldoreskontralaji);

    ui::Control& alv = kontrolli(u"AlvProsenttiCombo");
    ui::Control& alvOtsikko = kontrolli(u"Label", 11);  // "Alv-pros"
    // The list is rebuilt for the account and its first percentage selected. An account without
    // percentages leaves the box empty.
    const QStringList prosentit = AlvProsentitLue(KenttäLue(TilitNro, QStringLiteral("Alv_prosentit")).toString()).prosentit;
    alv.Clear();
    alv.setText(QString());
    for (const QString& prosentti : prosentit)
        alv.AddItem(prosentti);
    if (!prosentit.isEmpty())
        alv.setListIndex(0);
    // A single percentage is no choice: it is selected, but the box and its heading are disabled.
    // Two or more open them.
    const bool valittavissa = alv.ListCount() >= 2;
    alv.setEnabled(valittavissa);
    alvOtsikko.setEnabled(valittavissa);

    // Switches a field together with its label and browse button; the field's content is not
    // touched.
    auto käytössä = [](bool päällä, std::initializer_list<ui::Control*> kontrollit) {
        for (ui::Control* c : kontrollit)
            c->setEnabled(päällä);
    };
    käytössä(Kysytään(u"Määrä_kysytään"), {&kontrolli(u"Label", 12), &TietoKenttä(13)});
    käytössä(Kysytään(u"Vientiselitys_kysytään"), {&kontrolli(u"Label", 4), &TietoKenttä(4), &kontrolli(u"TXTextControl", 4)});
    käytössä(Kysytään(u"Kustannuspaikka_kysytään"),
             {&kontrolli(u"Label", 7), &TietoKenttä(7), &kontrolli(u"Selauslabel", 2)});
    käytössä(Kysytään(u"Laskentakohde_kysytään"),
             {&kontrolli(u"Label", 8), &TietoKenttä(8), &kontrolli(u"Selauslabel", 3)});
    const bool projekti = Kysytään(u"Projekti_kysytään");
    kontrolli(u"ProjektiFrame").setEnabled(projekti);
    // The project fields are emptied as well, so that a project typed for an earlier account does
    // not stay on the row.
    if (!projekti) {
        for (int i : {9, 10, 11})
            kenttäänOhjelmasta(i, QString());
    }
    // A mark the account does not ask for is cleared too, for the same reason.
    for (int i : {0, 1}) {
        ui::Control& merkki = kontrolli(u"KirjausruudunCheck", i);
        const bool kysytään = Kysytään(i == 0 ? u"Täsmäytys_kysytään" : u"Tarkastettava_kysytään");
        merkki.setEnabled(kysytään);
        if (!kysytään)
            merkki.setValue(0);
    }
}

// The frame is open for any laji but 0. With 0 the caption also tells which account setting would
// open it, unless the account number is empty and there is nothing to name.
void KirjausForm::saldoreskontraKehys(const QString& tilinro, int16_t laji)
{
    ui::Control& kehys = kontrolli(u"SaldoreskontraFrame");
    kehys.setEnabled(laji != 0);
    QString otsikko = QStringLiteral("Saldoreskontratiedot");
    if (laji == 0 && !tilinro.isEmpty())
        otsikko += QStringLiteral(" (tili ") + tilinro
                   + QStringLiteral(" ei ole saldoreskontratili: valitse tilin tiedoissa Lasku/saldoreskontratili Myynti tai Osto)");
    kehys.setCaption(otsikko);
}

}  // namespace zelvo
