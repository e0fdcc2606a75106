// The entry window's controls at their designed places, and the layout by the company's
// switches: what a switch leaves out is hidden, what stays closes up, and the window's height
// follows from what is left.

#include "vouchers/KirjausForm.h"

#include "core/luvut.h"
#include "core/parametriteksti.h"
#include "database/avaus.h"
#include "database/parametrivarasto.h"
#include "forms/kytketytkentat.h"
#include "core/ikkunapaikat.h"
#include "platform/grid/DataGrid.h"
#include "platform/ui/KehysTila.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>

namespace zelvo {

namespace {

// Sizes both the column table and the visibility flags in rivisarakkeetAseta. The last column is
// one less, because the loop there runs up to and including it; change the two constants together.
constexpr int Sarakkeita = 22;
constexpr int ViimeinenSarake = 21;

// Reads one setting out of the Parametrimemo text and narrows its number to 16 bits. The callers
// here mostly test it against zero, but KreditSummatPunaisella keeps the number itself, since the
// colour rule takes it as an argument.
int16_t MemoLuku(const QString& osio, const QString& avain)
{
    return int16_t(LukuTekstistä(ParametritMemoArvo(QStringLiteral("Parametrimemo"), osio, avain)));
}

struct Sarakemääritys {
    // Static UTF-16 text, turned into a QString when the columns are set.
    const char16_t* otsikko;
    // Measured in twips, like the positions of the window's controls.
    int leveys;  // 0 the grid's default
    bool oikealle;
};

// The rows grid's columns as the table of the rows shows them.
const Sarakemääritys Rivisarakkeet[Sarakkeita] = {
    {u"Rivinro", 650, true},        {u"Tositelaji", 780, false},      {u"Tositenro", 780, true},
    {u"Pvm", 1040, true},           {u"Tilinro", 780, true},          {u"Tilin nimi", 1560, false},
    {u"Mk", 1170, true},            {u"Euro", 1170, true},            {u"Selitys", 2600, false},
    {u"Kustannuspaikka", 780, true}, {u"Laskentakohde", 780, true},   {u"Projekti", 780, true},
    {u"Kohde", 780, false},         {u"Työlaji", 780, false},         {u"Saldoreskontralaji", 780, false},
    {u"Asnro", 780, false},         {u"Täsmäytetty", 390, true},      {u"Tarkastettava", 390, true},
    {u"Määrä", 780, true},          {u"", 0, false},                  {u"Alv-pros", 0, false},
    {u"Alv-koodi", 0, false},
};

}  // namespace

// Creates the controls at the places they have with every switch on. Nothing is left out here:
// asetteleKytkimillä later finds the controls by name and index, hides some and moves others from
// these places, so a changed coordinate here changes its arithmetic too.
void KirjausForm::rakennaKentät()
{
    using K = ui::ControlKind;
    // Without a container the control goes straight onto the window. With one, the place is
    // counted from the frame, which lets the later layout move a whole frame by its top alone.
    auto lisää = [this](K laji, const QString& nimi, int indeksi, int vasen, int ylä, int leveys, int korkeus,
                        const QString& teksti = QString(), ui::Control* säiliö = nullptr) -> ui::Control& {
        ui::Control& c = addControl(laji, nimi, indeksi, säiliö);
        c.Move(vasen, ylä, leveys, korkeus);
        // Controls without a text here, such as the name labels, are left as created and get their
        // caption when a code is looked up.
        if (!teksti.isEmpty())
            c.setCaption(teksti);
        return c;
    };
    const QString Label = QStringLiteral("Label");
    const QString Kenttä = QStringLiteral("TietoKenttä");
    const QString Selaus = QStringLiteral("Selauslabel");
    // Captions share one height, and their index is their only identity: the layout asks for Label
    // 7 or Label 12, so an index must not be reused or renumbered.
    auto otsikko = [&](int i, int vasen, int ylä, int leveys, const char16_t* teksti, ui::Control* säiliö = nullptr) {
        lisää(K::Label, Label, i, vasen, ylä, leveys, 255, QString::fromUtf16(teksti), säiliö);
    };

    // Voucher type line, under the rows grid.
    otsikko(9, 120, 4830, 1000, u"Tositelaji:");
    // The index, not the place on the screen, decides what a field is. The change, focus and key
    // handling all branch on it: 5 is the voucher type, 2 the account, 3 marks, 14 euros, 12 the
    // ledger party.
    lisää(K::TextBox, Kenttä, 5, 1150, 4800, 700, 300);
    lisää(K::Label, QStringLiteral("TositelajinNimiLabel"), ui::NoIndex, 1900, 4830, 2500, 255);
    lisää(K::Label, Selaus, 0, 4450, 4830, 200, 255, QStringLiteral("S"));
    lisää(K::Label, QStringLiteral("JatkotositeEnabled"), ui::NoIndex, 5000, 4830, 3000, 255,
          QStringLiteral("Jatketaan edellistä tositetta "));
    lisää(K::Label, QStringLiteral("KorjataanTositettaLabel"), ui::NoIndex, 8200, 4830, 2500, 255,
          QStringLiteral("Korjataan vientiriviä"));

    // Voucher header.
    otsikko(0, 120, 5190, 1300, u"Tositenumero:");
    lisää(K::TextBox, Kenttä, 0, 1450, 5160, 900, 300);
    otsikko(1, 2500, 5190, 1100, u"Päivämäärä:");
    lisää(K::TextBox, Kenttä, 1, 3650, 5160, 900, 300);
    otsikko(6, 4700, 5190, 1300, u"Tositeselitys:");
    lisää(K::TextBox, Kenttä, 6, 6050, 5160, 5000, 300);
    // The formatted editor carries the index of the plain field it can replace and lies exactly
    // over it. Both exist from the start, and only one of the pair is visible at a time.
    lisää(K::RichTextBox, QStringLiteral("TXTextControl"), 6, 6050, 5160, 5000, 300);
    lisää(K::PictureBox, QStringLiteral("Picture1"), ui::NoIndex, 11200, 5160, 600, 300);

    // The entry row.
    otsikko(2, 120, 5590, 900, u"Tilinumero");
    otsikko(10, 1450, 5590, 1500, u"Tilin nimi");
    otsikko(3, 3700, 5590, 1100, u"Mk");
    otsikko(5, 4900, 5590, 1100, u"Euro");
    otsikko(11, 6100, 5590, 800, u"Alv-pros");
    otsikko(4, 7000, 5590, 1500, u"Vientiselitys");
    lisää(K::TextBox, Kenttä, 2, 120, 5850, 900, 300);
    lisää(K::Label, Selaus, 1, 1050, 5880, 150, 255, QStringLiteral("S"));
    lisää(K::Label, Selaus, 8, 1220, 5880, 150, 255, QStringLiteral("E"));
    lisää(K::Label, QStringLiteral("TilinNimiLabel"), ui::NoIndex, 1450, 5880, 2200, 255);
    lisää(K::TextBox, Kenttä, 3, 3700, 5850, 1100, 300);
    lisää(K::TextBox, Kenttä, 14, 4900, 5850, 1100, 300);
    lisää(K::ComboBox, QStringLiteral("AlvProsenttiCombo"), ui::NoIndex, 6100, 5850, 800, 300);
    lisää(K::TextBox, Kenttä, 4, 7000, 5850, 4500, 300);
    lisää(K::RichTextBox, QStringLiteral("TXTextControl"), 4, 7000, 5850, 4500, 300);
    lisää(K::CommandButton, QStringLiteral("Ok"), ui::NoIndex, 11750, 5850, 800, 330, QStringLiteral("&Ok"));

    // The dimension line.
    otsikko(7, 120, 6280, 1300, u"Kustannuspaikka");
    lisää(K::TextBox, Kenttä, 7, 1450, 6250, 600, 300);
    lisää(K::Label, QStringLiteral("KustannuspaikanNimiLabel"), ui::NoIndex, 2100, 6280, 1300, 255);
    lisää(K::Label, Selaus, 2, 3420, 6280, 150, 255, QStringLiteral("S"));
    otsikko(8, 3700, 6280, 1200, u"Laskentakohde");
    lisää(K::TextBox, Kenttä, 8, 4950, 6250, 700, 300);
    lisää(K::Label, QStringLiteral("LaskentakohteenNimiLabel"), ui::NoIndex, 5700, 6280, 1300, 255);
    lisää(K::Label, Selaus, 3, 7020, 6280, 150, 255, QStringLiteral("S"));
    lisää(K::CheckBox, QStringLiteral("KirjausruudunCheck"), 0, 7300, 6250, 1300, 300, QStringLiteral("Täsmäytetty"));
    lisää(K::CheckBox, QStringLiteral("KirjausruudunCheck"), 1, 8650, 6250, 1400, 300, QStringLiteral("Tarkastettava"));
    otsikko(12, 10100, 6280, 550, u"Määrä");
    lisää(K::TextBox, Kenttä, 13, 10700, 6250, 900, 300);

    // The project frame.
    ui::Control& projekti = lisää(K::Frame, QStringLiteral("ProjektiFrame"), ui::NoIndex, 120, 6650, 12400, 650,
                                  QStringLiteral("Projektin tiedot"));
    // From here on the coordinates are inside the frame: 280 is near the top of the project frame,
    // not of the window.
    otsikko(16, 120, 280, 800, u"Projekti:", &projekti);
    lisää(K::TextBox, Kenttä, 9, 950, 250, 600, 300, QString(), &projekti);
    lisää(K::Label, Selaus, 5, 1600, 280, 150, 255, QStringLiteral("S"), &projekti);
    lisää(K::Label, QStringLiteral("ProjektinNimiLabel"), ui::NoIndex, 1800, 280, 2500, 255, QString(), &projekti);
    otsikko(17, 4400, 280, 700, u"Kohde:", &projekti);
    lisää(K::TextBox, Kenttä, 10, 5150, 250, 800, 300, QString(), &projekti);
    otsikko(18, 6100, 280, 800, u"Työlaji:", &projekti);
    lisää(K::TextBox, Kenttä, 11, 6950, 250, 600, 300, QString(), &projekti);

    // The balance-ledger frame.
    ui::Control& reskontra = lisää(K::Frame, QStringLiteral("SaldoreskontraFrame"), ui::NoIndex, 120, 7400, 12400, 1000,
                                   QStringLiteral("Saldoreskontratiedot"));
    ui::Control& laji = lisää(K::ComboBox, QStringLiteral("SaldoreskontratyyppiCombo"), ui::NoIndex, 120, 250, 1800, 300,
                              QString(), &reskontra);
    (void)laji;
    otsikko(20, 2050, 280, 600, u"Asnro:", &reskontra);
    lisää(K::TextBox, Kenttä, 12, 2700, 250, 600, 300, QString(), &reskontra);
    lisää(K::Label, Selaus, 4, 3350, 280, 150, 255, QStringLiteral("S"), &reskontra);
    lisää(K::Label, Selaus, 7, 3520, 280, 150, 255, QStringLiteral("E"), &reskontra);
    lisää(K::Label, QStringLiteral("UusiAsiakasLabel"), ui::NoIndex, 3690, 280, 150, 255, QStringLiteral("U"), &reskontra);
    lisää(K::Label, QStringLiteral("SaldoreskontraAsiakasLabel"), ui::NoIndex, 3900, 280, 3000, 255, QString(), &reskontra);
    otsikko(19, 120, 650, 3000, u"Vienti, johon suoritus kohdistetaan:", &reskontra);
    lisää(K::Label, Selaus, 6, 3150, 650, 500, 255, QStringLiteral("Selaa"), &reskontra);
    lisää(K::Label, QStringLiteral("TyhjennäLabel"), ui::NoIndex, 3700, 650, 150, 255, QStringLiteral("T"), &reskontra);
    lisää(K::Label, QStringLiteral("SaldoreskontravastavientiLabel"), ui::NoIndex, 3900, 650, 8300, 255, QString(), &reskontra);

    // The sum line, the balance line and the notice line.
    otsikko(13, 120, 8500, 1350, u"Debet yhteensä:");
    // The three sum labels are told apart by index: 0 debit, 1 credit, 2 their difference. They
    // start at zero because no row has been entered yet.
    lisää(K::Label, QStringLiteral("SummaLabel"), 0, 1500, 8500, 1300, 255, QStringLiteral("0,00"));
    otsikko(14, 3000, 8500, 1350, u"Kredit yhteensä:");
    lisää(K::Label, QStringLiteral("SummaLabel"), 1, 4400, 8500, 1300, 255, QStringLiteral("0,00"));
    otsikko(15, 5900, 8500, 700, u"Erotus:");
    lisää(K::Label, QStringLiteral("SummaLabel"), 2, 6700, 8500, 1300, 255, QStringLiteral("0,00"));
    lisää(K::CheckBox, QStringLiteral("SeuraavanTilikaudenTosite"), ui::NoIndex, 8300, 8500, 3000, 300,
          QStringLiteral("Seuraavan tilikauden tosite"));
    lisää(K::Label, QStringLiteral("TilinSaldoCaption"), ui::NoIndex, 120, 8850, 12400, 255);
    lisää(K::Label, QStringLiteral("Huomautusteksti"), ui::NoIndex, 120, 9200, 12400, 255);

    // The hidden boxes that linked fields and lookups write into.
    for (const char16_t* nimi : {u"AutoTilinro", u"AutoTositelaji", u"AutoKustannuspaikka", u"AutoLaskentakohde",
                                 u"AutoProjekti", u"AutoSaldoreskontra"})
        lisää(K::TextBox, QString::fromUtf16(nimi), ui::NoIndex, 0, 0, 100, 100).setVisible(false);
    // These wait for a reason to appear. The layout brings out the next-year box when its setting
    // allows it, and the two editors when formatted text is in use.
    kontrolli(u"JatkotositeEnabled").setVisible(false);
    kontrolli(u"KorjataanTositettaLabel").setVisible(false);
    kontrolli(u"SeuraavanTilikaudenTosite").setVisible(false);
    kontrolli(u"TXTextControl", 4).setVisible(false);
    kontrolli(u"TXTextControl", 6).setVisible(false);

    // Tab and Enter lead through the row's fields, its dimensions and its balance-ledger kind and
    // party before Ok: a ledger line is not booked before its party could be typed.
    int32_t paikka = 0;
    // Steps of two give 2, 4, 6 and so on, leaving an odd number free after each control so that
    // one can be slipped in without renumbering the rest.
    for (ui::Control* c : controls())
        c->setTabIndex(paikka += 2);
    // Ok is created with the entry row, ahead of the dimension and ledger fields, so it has to be
    // moved. If the party field holds 100, Ok gets 101 and still comes before the control holding
    // 102.
    kontrolli(u"Ok").setTabIndex(TietoKenttä(12).TabIndex() + 1);
}

// Builds the journal list, the grid of the voucher's rows and the close button, then gives the
// window its designed size. The columns of the rows grid are not set here, since they depend on
// the switches.
void KirjausForm::rakennaRuudukot()
{
    auto* lista = new QTableView;
    // A Qt view does not take ownership of its model: the list stays a member of this window.
    lista->setModel(&lista_);
    lista->setSelectionBehavior(QAbstractItemView::SelectRows);
    lista->setEditTriggers(QAbstractItemView::NoEditTriggers);
    addWidgetControl(lista, QStringLiteral("DbVientiselaus")).Move(120, 120, 12400, 3000);
    // Scrolled to its top, the list reads the rows before its window and keeps the rows in view.
    // The view may outlive the window by a turn of the event loop: it reaches the list through its
    // model, which it lets go when the window goes.
    QObject::connect(lista->verticalScrollBar(), &QScrollBar::valueChanged, lista, [lista](int arvo) {
        // The cast gives null once the model is gone, and the handler then leaves without touching
        // the window.
        auto* malli = dynamic_cast<Päiväkirjalista*>(lista->model());
        // Reading more is worthwhile only at the very top and only while the model says earlier
        // rows remain.
        if (!malli || arvo != lista->verticalScrollBar()->minimum() || !malli->alussaLisää())
            return;
        // The row count before the read tells how many rows came in front. If 200 rows become 250,
        // the row that was first is now row 50, and scrolling it to the top keeps the user's
        // place. That scroll also lifts the bar off its minimum, so the signal it raises does not
        // start another read.
        const int ennen = malli->rowCount();
        if (malli->haeAlkuun())
            lista->scrollTo(malli->index(malli->rowCount() - ennen, 0), QAbstractItemView::PositionAtTop);
    });
    auto* rivit = new grid::DataGrid;
    addWidgetControl(rivit, QStringLiteral("TositteenViennit")).Move(120, 3200, 11200, 1500);
    // The grid is bound to taulukko_ itself with a fixed column count, so the array's columns must
    // keep the order of Rivisarakkeet.
    rivit->bindArray(taulukko_, Sarakkeita);
    addControl(ui::ControlKind::CommandButton, QStringLiteral("Sulje")).Move(11450, 3200, 1000, 375);
    kontrolli(u"Sulje").setCaption(QStringLiteral("Sulje"));
    // The designed size. The resize layout rests meanwhile: it would record the controls against
    // the window's first size and scale them all to this one before the load has placed them.
    const int16_t esto = KokoMuutosEsto;
    // The earlier value is put back afterwards instead of a plain 0, so a lock that was already on
    // stays on.
    KokoMuutosEsto = -1;
    setWidth(12800);
    setHeight(10000);
    KokoMuutosEsto = esto;
}

// Sets caption, width, visibility and lock for the columns of the rows grid and installs the rule
// that styles its cells. Hidden columns keep their index, so the column numbers elsewhere hold
// whatever the switches are.
void KirjausForm::rivisarakkeetAseta(const Kirjauskytkimet& k)
{
    grid::DataGrid& g = TositteenViennit();
    // Position by position the same order as Rivisarakkeet. The row number and the untitled column
    // 19 stay hidden in every setup; the project switch rules three columns, 11 to 13, and the
    // ledger switch two, 14 and 15.
    const bool näkyy[Sarakkeita] = {false,       k.tositelajit, true,        true,       true,       true,
                                    k.mk,        k.euro,        true,        k.kustannuspaikat, k.laskentakohteet,
                                    k.projektit, k.projektit,   k.projektit, k.saldoreskontra, k.saldoreskontra,
                                    k.täsmäytys, k.tarkastus,   k.määrä,     false,      true,       true};
    for (int s = 0; s <= ViimeinenSarake; ++s) {
        const Sarakemääritys& m = Rivisarakkeet[s];
        g.setColumnCaption(s, QString::fromUtf16(m.otsikko));
        if (m.leveys > 0)
            g.setColumnWidthTwips(s, m.leveys);
        g.setColumnHidden(s, !näkyy[s]);
        // Number, type, voucher number and account name are only shown: never edited here.
        g.setColumnLocked(s, true);
    }
    // The rule reads the rows and the colour setting at the moment a cell is styled, not when it
    // is installed, so it follows later changes to both.
    g.setCellStyle([this](int rivi, int sarake, grid::CellStyle& tyyli) {
        (void)rivi;
        if (sarake < Sarakkeita && Rivisarakkeet[sarake].oikealle)
            tyyli.alignment = Qt::AlignRight | Qt::AlignVCenter;
        if (sarake == 7)
            tyyli.bold = true;
        // Columns 6 and 7 are marks and euros. The row number is tested against the array first,
        // because the grid may ask about a row the array does not have.
        if ((sarake == 6 || sarake == 7) && KreditSummatPunaisella != 0 && rivi < int(taulukko_.size())) {
            // A row may hold fewer cells than the grid has columns; a missing one is read as an
            // empty text rather than past the row's end.
            const QString teksti = taulukko_[size_t(rivi)].size() > size_t(sarake) ? taulukko_[size_t(rivi)][size_t(sarake)]
                                                                                    : QString();
            // An amount below zero turns red. Black is set outright for the others.
            tyyli.foreColor = LukuTekstistä(teksti) < 0 ? QColor(255, 0, 0) : QColor(0, 0, 0);
        }
    });
}

// Reads the settings, hides and moves the controls, fits the height and finishes the load. The
// moves are relative to where the controls stand, so it is meant for the designed places: a second
// run would push the rows grid down by another 360.
void KirjausForm::asetteleKytkimillä()
{
    Tila.KirjausAloitettu = QDateTime::currentDateTime();
    // Held until the controls have reached their final places, so that none of the moves below is
    // taken for a resize by the user.
    KokoMuutosEsto = -1;
    alvNäytetään_ = MemoLuku(QStringLiteral("Alv"), QStringLiteral("Näytetään_kirjausruudussa")) != 0;
    KreditSummatPunaisella = MemoLuku(QStringLiteral("Kirjausruutu"), QStringLiteral("KreditSummatPunaisella"));
    EhdotaEdellistäTositeselitystä = MemoLuku(QStringLiteral("Kirjausruutu"), QStringLiteral("EhdotaEdellistäTositeselitystä"));
    const Kirjauskytkimet k = Kirjauskytkimet::Lue();
    taulukko_.clear();
    rivisarakkeetAseta(k);

    ui::Control& ok = kontrolli(u"Ok");
    auto otsikko = [this](int i) -> ui::Control& { return kontrolli(u"Label", i); };
    auto piilota = [](std::initializer_list<ui::Control*> kontrollit) {
        for (ui::Control* c : kontrollit)
            c->setVisible(false);
    };
    // Two running positions carry the vertical layout. viimeinenRivi is the line Ok will sit on,
    // seuraavaLohko the top of the next block. They start at 5850 and 6280, as if there were no
    // dimension line, and each part that is in use pushes them down in screen order.
    int viimeinenRivi = ok.Top();
    int seuraavaLohko = otsikko(7).Top();
    ui::Control& projekti = kontrolli(u"ProjektiFrame");

    if (!k.tositelajit) {
        piilota({&otsikko(9), &TietoKenttä(5), &kontrolli(u"TositelajinNimiLabel"), &kontrolli(u"Selauslabel", 0)});
        ui::Control& rivit = *control(QStringLiteral("TositteenViennit"));
        // The voucher type line sits between the grid and the header. Without it the grid drops
        // from 3200 to 3560 and ends at 5060, just above the header at 5160, and the journal list
        // grows by the same 360 to fill the space left above.
        rivit.setTop(rivit.Top() + 360);
        kontrolli(u"Sulje").setTop(kontrolli(u"Sulje").Top() + 360);
        ui::Control& lista = *control(QStringLiteral("DbVientiselaus"));
        lista.setHeight(lista.Height() + 360);
    }
    if (!k.mk) {
        piilota({&otsikko(3), &TietoKenttä(3)});
        // Euros take over the marks' place. The marks field itself is hidden but not moved, since
        // its place is still used as a measure below.
        otsikko(5).setLeft(otsikko(3).Left());
        TietoKenttä(14).setLeft(TietoKenttä(3).Left());
    }
    if (!k.euro)
        piilota({&otsikko(5), &TietoKenttä(14)});

    // Where the entry description starts.
    ui::Control& selitys = TietoKenttä(4);
    ui::Control& alv = kontrolli(u"AlvProsenttiCombo");
    // The left edge the description will get. It begins at the designed 7000 and moves left for
    // whatever is missing before it; without VAT alone it becomes 6100, the place of the VAT list.
    int kohde = selitys.Left();
    if (!alvNäytetään_) {
        piilota({&alv, &otsikko(11)});
        kohde = alv.Left();
    }
    if (!k.mk || !k.euro) {
        // With one currency the amount always stands at the marks' place, 3700 to 4800, whichever
        // currency it is. The VAT list then goes to 4900 and the description to 5800; without VAT
        // the description starts at 4900.
        ui::Control& summa = TietoKenttä(3);
        if (alvNäytetään_) {
            alv.setLeft(summa.Left() + summa.Width() + 100);
            otsikko(11).setLeft(alv.Left());
            kohde = alv.Left() + alv.Width() + 100;
        } else {
            kohde = summa.Left() + summa.Width() + 100;
        }
    }
    if (kohde != selitys.Left()) {
        // The width is worked out from the old left edge and so has to be set before the move. The
        // right edge stays at 11500: a start at 5800 turns the width 4500 into 5700.
        selitys.setWidth(selitys.Width() - (kohde - selitys.Left()));
        selitys.setLeft(kohde);
        otsikko(4).setLeft(kohde);
    }

    if (!k.kustannuspaikat) {
        piilota({&otsikko(7), &TietoKenttä(7), &kontrolli(u"KustannuspaikanNimiLabel"), &kontrolli(u"Selauslabel", 2)});
    } else {
        // One part in use is enough to keep the whole dimension line: Ok drops to 6280 and the
        // next block begins at 6650. The parts that follow set the same values again, so their
        // order does not matter.
        viimeinenRivi = otsikko(7).Top();
        seuraavaLohko = projekti.Top();
    }
    if (!k.laskentakohteet) {
        piilota({&otsikko(8), &TietoKenttä(8), &kontrolli(u"LaskentakohteenNimiLabel"), &kontrolli(u"Selauslabel", 3)});
    } else {
        viimeinenRivi = otsikko(8).Top();
        seuraavaLohko = projekti.Top();
        if (!k.kustannuspaikat) {
            // Without cost centres the cost object moves to the line's start. Its field goes to
            // 1450, the name to 1450 + 700 + 50 = 2200 and the lookup mark to 2200 + 1300 + 20 =
            // 3520.
            otsikko(8).setLeft(otsikko(7).Left());
            TietoKenttä(8).setLeft(TietoKenttä(7).Left());
            ui::Control& nimi = kontrolli(u"LaskentakohteenNimiLabel");
            nimi.setLeft(TietoKenttä(8).Left() + TietoKenttä(8).Width() + 50);
            kontrolli(u"Selauslabel", 3).setLeft(nimi.Left() + nimi.Width() + 20);
        }
    }
    for (int i : {0, 1}) {
        const bool käytössä = i == 0 ? k.täsmäytys : k.tarkastus;
        if (!käytössä) {
            kontrolli(u"KirjausruudunCheck", i).setVisible(false);
        } else {
            // Label 8 serves only as a measure of the line's height here; it has its top even when
            // it is hidden.
            viimeinenRivi = otsikko(8).Top();
            seuraavaLohko = projekti.Top();
        }
    }
    if (!k.määrä) {
        piilota({&otsikko(12), &TietoKenttä(13)});
    } else {
        viimeinenRivi = otsikko(12).Top();
        seuraavaLohko = projekti.Top();
    }
    if (!k.projektit) {
        projekti.setVisible(false);
    } else {
        // The frame goes to 6650 below a dimension line, or to 6280 without one. Ok then sits 100
        // below the frame's top, beside its fields.
        projekti.setTop(seuraavaLohko);
        viimeinenRivi = projekti.Top() + 100;
        seuraavaLohko = projekti.Top() + projekti.Height();
    }
    ui::Control& reskontra = kontrolli(u"SaldoreskontraFrame");
    if (!k.saldoreskontra) {
        reskontra.setVisible(false);
    } else {
        // The ledger frame moves the next block but not Ok, which stays on the line of the last
        // part above it.
        reskontra.setTop(seuraavaLohko);
        seuraavaLohko = reskontra.Top() + reskontra.Height();
    }
    if (MemoLuku(QStringLiteral("Kirjaukset"), QStringLiteral("SeuraavanTilikaudenKirjauksetSallittu")) != 0)
        kontrolli(u"SeuraavanTilikaudenTosite").setVisible(true);

    // Vertical close-up.
    ok.setTop(viimeinenRivi);
    // With every part in use the next block is at 8300, so the sums go to 8350, the balance to
    // 8350 + 255 + 70 = 8675 and the notice to 8980. The inner area then ends at 9285.
    int paikka = seuraavaLohko + 50;
    for (ui::Control* c : {&otsikko(13), &otsikko(14), &otsikko(15), &kontrolli(u"SummaLabel", 0),
                           &kontrolli(u"SummaLabel", 1), &kontrolli(u"SummaLabel", 2), &kontrolli(u"SeuraavanTilikaudenTosite")})
        c->setTop(paikka);
    paikka += otsikko(14).Height() + 70;
    ui::Control& saldo = kontrolli(u"TilinSaldoCaption");
    saldo.setTop(paikka);
    paikka = saldo.Top() + saldo.Height() + 50;
    ui::Control& huomautus = kontrolli(u"Huomautusteksti");
    huomautus.setTop(paikka);
    paikka = huomautus.Top() + huomautus.Height() + 50;
    // The inner area ends there. Before the window is on the screen its border and title are not
    // known, so the height is set on the inner area itself: an outer height would lose the frame
    // from the bottom once the window is shown.
    // The outer width asked for stays.
    const QRect ala = Place();
    const int32_t leveys = Width();
    // What the place's height has beyond the inner height is added to the wanted inner height, so
    // the inner area comes out as exactly paikka.
    setPlace(QRect(ala.topLeft(), QSize(ala.width(), paikka + ala.height() - ScaleHeight())));
    setWidth(leveys);

    TositteenViennit().setSelectionBehavior(QAbstractItemView::SelectRows);
    PäiväkirjaSelausruutuun();
    ui::Control& laji = kontrolli(u"SaldoreskontratyyppiCombo");
    laji.Clear();
    // An item's position in the list is its kind number, and the entry fields use the list index
    // as the kind. The order must therefore follow the leading digits, and no text may contain a
    // comma.
    for (const QString& kohta : QStringLiteral("0=ei,1=Myyntilasku,2=Ostolasku,3=Myyntisuoritus,4=Ostosuoritus").split(u','))
        laji.AddItem(kohta);
    laji.setListIndex(0);

    // Comes after the description has been moved and widened, because the editors copy the final
    // place of their fields. They keep a height of their own. The plain fields are hidden, not
    // removed.
    if (TekstimuotoilutKäytössä != 0) {
        for (int i : {6, 4}) {
            ui::Control& kenttä = TietoKenttä(i);
            ui::Control& editori = kontrolli(u"TXTextControl", i);
            kenttä.setVisible(false);
            editori.Move(kenttä.Left(), kenttä.Top(), kenttä.Width(), editori.Height());
            editori.setVisible(true);
        }
    }
    // Released before the base load, so that the resize layout measures the controls from their
    // closed-up places.
    KokoMuutosEsto = 0;
    Form::onLoad();
    IkkunanPaikka(*this, 1, WinParamNro);
    // Hidden box, then the table and key field it is linked to. The box names must match those
    // created in rakennaKentät and the return boxes the entry fields know, or a chosen code would
    // never reach its field.
    const std::pair<const char16_t*, std::pair<const char16_t*, const char16_t*>> kytketyt[] = {
        {u"AutoTilinro", {u"Tilit", u"Tilinro"}},
        {u"AutoTositelaji", {u"Tositelaji", u"Tositelaji"}},
        {u"AutoKustannuspaikka", {u"Kustannuspaikka", u"Kustannuspaikka"}},
        {u"AutoLaskentakohde", {u"Laskentakohde", u"Laskentakohde"}},
        {u"AutoProjekti", {u"Projekti", u"Projekti"}},
        {u"AutoSaldoreskontra", {u"Saldoreskontra", u"Asnro"}},
    };
    for (const auto& [nimi, avain] : kytketyt)
        KytketytKentätRekisteröi(this, 0, QString::fromUtf16(avain.first), QString::fromUtf16(avain.second),
                                 control(QString::fromUtf16(nimi)));
    KokoMuutosEsto = 0;
}

}  // namespace zelvo
