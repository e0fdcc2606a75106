#pragma once
// What the report selection window ("Tulostusrajaus") holds and how its controls act on one
// another, kept apart from the widgets: the set-up from the request text and the report's list
// definition, the period and account rows as set-up leaves them, the choice controls, the output
// device, and the saved and previous selections. The window (KpTulRajausForm) shows this state
// and hands the user's actions to it.

#include <QString>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>

namespace zelvo {

// The check boxes, in the order a stored selection lists them (EiAikavalintoja last: never stored).
enum class Valintaruutu {
    Nollaryhmä,
    Nollatili,
    EiYksittäisiäTilejä,
    LaskennallisetTilit,
    VirallinenTulostusmuoto,
    MyösGraafinen,
    VertProsLvstä,
    KumuloituSaldo,
    MyösSaldollisetTilit,
    Vientityypit0,
    Vientityypit1,
    ToisellaKielellä,
    EiAikavalintoja,
};
inline constexpr int ValintaruutujenLkm = 13;

// The control's name, the key of its line in a stored selection, and its design caption.
struct ValintaruudunKuvaus {
    QString kontrolli;
    int indeksi;  // the index in a control array, -1 for none
    QString avain;
    QString otsikko;
    int16_t alkuarvo;
};
const ValintaruudunKuvaus& ValintaruutuKuvaus(Valintaruutu ruutu);

// A check box: 0 unticked, 1 ticked, 2 greyed.
struct Ruutu {
    bool näkyvä = false;
    int16_t arvo = 0;
};

// A drop-down list in which the user can only choose.
struct Pudotuslista {
    QStringList kohdat;
    int indeksi = -1;
    bool näkyvä = true;
    QString teksti() const { return indeksi >= 0 && indeksi < kohdat.size() ? kohdat[indeksi] : QString(); }
    // The first item equal to the text; -1 for none.
    int etsi(const QString& teksti) const { return int(kohdat.indexOf(teksti)); }
};

// One period row: its list of period kinds and its period text.
struct Aikavalintarivi {
    Pudotuslista laji;
    QString arvot;
    bool näkyvä = true;
    bool listaKäytössä = true;
    bool otsikkoKäytössä = true;
    bool arvotKäytössä = true;
    bool selausKäytössä = true;
};
inline constexpr int AikavalintarivejäEnintään = 6;

// The company's settings that the set-up reads.
struct TulRajausYritys {
    bool mkKäytössä = false;
    bool euroKäytössä = true;
    bool laskennallisetTilitKäytössä = false;  // Laskennalliset_tilit_käytössä is -1
    int käsittelyvaluutta = 1;
    int tilikartanTyyppi = 0;
    bool seuraavanTilikaudenKirjaukset = false;
    bool toinenKieli = false;
    QString toisenKielenNimi;
    bool viennejä = false;  // the entries table has records
    QString tilikaudenAlku;  // ddmmyy of the fiscal year's first day
    QString suurinPvm;       // ddmmyy of the latest entry date recorded
};
// The settings of the open company.
TulRajausYritys TulRajausYritysLue();

// The period kinds offered: the items before the months (date range, balances, earlier years,
// comparison periods, cost centres and objects) and the months of the current entries.
struct Aikavalintalista {
    QStringList muut;
    QStringList kuukaudet;
};
// The kinds for a definition: balances when it asks for them, earlier years when it asks for
// them; the months only when wanted, of the next-year entries too when asked.
Aikavalintalista AikavalintalistaKokoa(const TulRajausYritys& yritys, bool saldovalinnat, bool aikaisemmatVuodet,
                                      bool kuukaudet, bool seuraavanVuodenViennit);

class KpTulRajausTila {
public:
    KpTulRajausTila();

    // The set-up from the request text up to the wait: the definition's keys, the lists, the
    // rows, the order, the presets and the saved and previous selections (the default applied).
    void aloita(const QString& ApuParametrit, const TulRajausYritys& yritys);
    // What the window hands back when the wait ended: cancelled writes Keskeytetty "-1", else the
    // orientation ("0" portrait, "-1" landscape).
    QString lopeta(bool peruttu);

    // --- the user's actions
    void ruutuAseta(Valintaruutu ruutu, int16_t arvo);
    void tulostusvalintaAseta(int laite);
    void tulostustapaAseta(int tapa);
    void mkVaiEuroAseta(int indeksi);
    void järjestysValitse(int indeksi);
    void tulostustarkkuusValitse(int indeksi);
    void valintalistaValitse(int indeksi);
    // A choice in a period row's list; lisätään: a modifier key was held, so the choice adds to
    // the row instead of replacing its text.
    void aikavalintaValitse(int rivi, int indeksi, bool lisätään = false);
    void aikavalintaArvotAseta(int rivi, const QString& teksti);
    void kirjoitinAseta(const QString& nimi);

    // The right-click commands of period row i, and those of the window's saved selections.
    static QString AikavalintarivinKomennot(int rivi);
    QString RuudunOletusPopupValikot() const;
    // Runs a right-click command on the period row last pressed (PopupAikavalintarivi) and on the
    // saved selections; the list definition's commands are the window's.
    void popupKomentoSuorita(const QString& komento);

    // The saved selections: save the choices under a name asked from the user, choose one (it is
    // applied), delete one by name (asks first), set or clear the default.
    void valinnatTalleta();
    void talletettuValitse(int indeksi);
    void edellinenValitse(int indeksi);
    void rajausvalintaPoista(const QString& nimi);
    void oletusAseta(const QString& nimi);
    void oletusPoista();
    // Writes the saved selections and the default into the company when they changed.
    void rajausvalinnatTalleta();

    // The lines of the choices after "Nimitys"; nimetty: for a named selection (which leaves the
    // rows out when asked to).
    QString TulostusmäärityksetTalteen(int16_t nimetty) const;
    // Applies a stored selection to the controls, line by line, each as its control's change would.
    void MäärityksetTulostusvalinnoiksiAseta(const QString& määritys);
    // The choices as the newest previous selection, named by the time stamp ("yyyy-mm-dd, hh:mm")
    // and the row texts, stored at once; the ten newest are kept.
    void edellisetTalleta(const QString& aikaleima);
    // The definition of the view's browse window, from the request's own query parts.
    QString näkymänMääritys() const;

    QString määritysfile() const;

    // --- the state the window shows
    QString RajausParametrit;
    int16_t AikavalintarivienLkm = 0;
    int16_t KuukausivalintojenAlku = 999;
    int16_t MyösEdVuodenVientirajaus = 0;
    int16_t PopupAikavalintarivi = 0;
    bool eiNäytetä = false;

    QString otsikko;
    int tulostusvalinta = 0;
    bool kirjoitinKäytössä = false;
    QString kirjoitin = QStringLiteral("Kirjoitin");
    int tulostustapa = 0;
    bool mkVaiEuroNäkyvä = false;
    int mkVaiEuro = 0;
    Pudotuslista järjestys;
    QString tuljärjestysKenttä = QStringLiteral("TuljärjestysKenttä");
    Pudotuslista tulostustarkkuus;
    Pudotuslista valintalista;
    QString valintalistaOtsikko = QStringLiteral("Kysymysteksti:");
    QString toisenKielenOtsikko;
    std::array<Ruutu, ValintaruutujenLkm> ruudut{};
    std::array<Aikavalintarivi, AikavalintarivejäEnintään> rivit{};
    bool mistäTekstiNäkyvä = true;
    bool tilivalintaNäkyvä = false;
    QString tilivalinta;

    QStringList talletetut;  // TalletetutRajausvalinnat, in the list's order
    int talletettuValittu = -1;
    QString OletusRajausvalinta;
    bool RajausvalinnatMuutettu = false;
    QStringList edelliset;  // EdellisetTulostusvalinnat, newest first
    int edellinenValittu = -1;

    Ruutu& ruutu(Valintaruutu r) { return ruudut[size_t(r)]; }
    const Ruutu& ruutu(Valintaruutu r) const { return ruudut[size_t(r)]; }

    // Shows a notice on the window's notice line; without one the last notice is only kept.
    std::function<void(const QString&)> huomautusNäytä;
    QString huomautus;

private:
    void määrityksetKäytä(const TulRajausYritys& yritys, bool& saldovalinnat, bool& aikaisemmatVuodet,
                          bool& seuraavanVuodenKysymys);
    QString sovelluksesta(const QString& arvo, bool& onnistui);
    void rivitTäytä(const Aikavalintalista& lista);
    void järjestysTäytä(const QString& tulostuskentät, int oletus);
    void kriteeritKäytä(const QString& ApuParametrit);
    void rajausvalinnatLataa();
    void huomauta(const QString& teksti);
    void rivitKäyttöön(int rivi);

    TulRajausYritys yritys_;
};

}  // namespace zelvo
