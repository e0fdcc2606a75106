// The checks of the tax-form parameter window as the user leaves a box or finishes a grid cell:
// postal code completed from the postal register, IBAN and domestic account number filling each
// other, the date, and the form of calculation rules; and the right-click default-rule commands.
// A message box takes the focus, so the checks are guarded against running inside themselves.

#include "tax/ParametritVerolomake.h"

#include "tax/parametrit_tarkistukset.h"

#include "session/postinumerot.h"
#include "core/huomautus.h"
#include "core/kuusinumeroiset_pvm.h"
#include "core/odota.h"
#include "core/tunnukset.h"
#include "core/viestit.h"
#include "forms/ikkunanpinta.h"
#include "forms/kontrollikoukut.h"
#include "forms/popupvalikko.h"
#include "platform/grid/DataGrid.h"
#include "platform/ui/KehysTila.h"
#include "platform/ui/UiServices.h"

namespace zelvo {

namespace {

constexpr int16_t Postinumero = 2;
constexpr int16_t Iban = 9;
constexpr int16_t Tilinumero = 12;
constexpr int16_t Lykkäyspvm = 75;
// The text boxes of rules outside form 73 (whose boxes from 200 up all hold rules).
constexpr int16_t Sääntökentät[] = {3, 22, 47, 54, 55, 58, 59};
constexpr int16_t OikeaPainike = 2;

bool OnSääntökenttä(int indeksi)
{
    return indeksi >= 200 || std::find(std::begin(Sääntökentät), std::end(Sääntökentät), indeksi) != std::end(Sääntökentät);
}

// A guard flag set for the life of the scope; the scope tells whether it was already set.
class Vahti {
public:
    explicit Vahti(bool& lippu) : lippu_(lippu), jo_(lippu) { lippu_ = true; }
    ~Vahti()
    {
        if (!jo_)
            lippu_ = false;
    }
    Vahti(const Vahti&) = delete;
    Vahti& operator=(const Vahti&) = delete;
    bool jo() const { return jo_; }

private:
    bool& lippu_;
    bool jo_;
};

const QString KaikkiKomento = QStringLiteral("Laita kenttiin oletuslaskentamääritykset");
const QString KaikkiKomentoIkkuna = QStringLiteral("Laita kentille oletuslaskentamääritykset");
const QString Lomake62Komento = QStringLiteral("Laita lomakkeen 62 kentille oletuslaskentamääritykset");
const QString TuloveroKomento = QStringLiteral("Laita tuloverolaskelman kenttiin oletuslaskentamääritykset");
const QString VarallisuusKomento = QStringLiteral("Laita varallisuuslaskelman kenttiin oletuslaskentamääritykset");

}  // namespace

int16_t ParametritVerolomake::TarkastaSummakenttä(const QString& teksti)
{
    const Vahti vahti(sääntöTarkistuksessa_);
    if (vahti.jo())
        return 0;
    const Sääntötarkistus tulos = SääntömuotoTarkista(teksti);
    switch (tulos.muoto) {
    case Sääntömuoto::Kelpaa: return 0;
    case Sääntömuoto::TuntematonSana: ViestiStop(SääntömuodonVaroitus(tulos)); return 0;
    case Sääntömuoto::VääräAlku:
    case Sääntömuoto::VääräSumma:
    case Sääntömuoto::VääräTilivalinta: ViestiHuutomerkki(SääntömuodonVaroitus(tulos)); return -1;
    }
    return 0;
}

void ParametritVerolomake::onGotFocus(ui::Control& control)
{
    Form::onGotFocus(control);
    // Only the form-73 boxes carry their filing code in the tag.
    if (control.Name() == QStringLiteral("Syöttökenttä") && !control.Tag.isEmpty())
        c(QStringLiteral("Label"), 38).setCaption(QStringLiteral("Kentän TYVI-koodinumero on ") + control.Tag);
}

void ParametritVerolomake::onLostFocus(ui::Control& control)
{
    if (control.Name() == QStringLiteral("Syöttökenttä"))
        KenttäPoistuttu(control.Index());
    else
        Form::onLostFocus(control);
}

void ParametritVerolomake::KenttäPoistuttu(int indeksi)
{
    const Vahti vahti(poistumisTarkistuksessa_);
    if (vahti.jo())
        return;
    ui::Control& kenttä = c(QStringLiteral("Syöttökenttä"), indeksi);
    QString teksti = kenttä.Text();
    if (indeksi == Postinumero) {
        if (Postitoimipaikka(teksti.left(5)).isEmpty())
            HuomautusNäytä(this, QStringLiteral("Virheellinen postinumero"));
        else if (teksti.trimmed().size() == 5)
            kenttä.setText(PostinumeroTulos);
    } else if (indeksi == Iban) {
        // An IBAN typed in groups of four is kept without its blanks, as the forms print it.
        if (teksti.contains(u' ')) {
            teksti.remove(u' ');
            kenttä.setText(teksti);
        }
        if (IbanTarkasta(teksti) != 0)
            ViestiHuutomerkki(QStringLiteral("Virheellinen iban-muotoinen pankkitilinumero: ") + teksti + QStringLiteral("\r\n") + TilinumeroVirhe);
        else
            c(QStringLiteral("Syöttökenttä"), Tilinumero).setText(IbanTilinumeroksi(teksti));
    } else if (indeksi == Tilinumero) {
        if (TilinumeroTarkasta(teksti) != 0)
            ViestiHuutomerkki(QStringLiteral("Virheellinen pankkitilinumero (suomalainen muoto): ") + teksti + QStringLiteral("\r\n") +
                              TilinumeroVirhe);
        else
            c(QStringLiteral("Syöttökenttä"), Iban).setText(TilinumeroIbaniksi(teksti));
    } else if (indeksi == Lykkäyspvm) {
        if (!teksti.isEmpty() && PvmTekstiVirheellinen(teksti) != 0) {
            ui::uiServices().beep();
            VIESTI(QStringLiteral("Virheellinen pvm: ") + teksti);
            kenttä.setText(QString());
        }
    } else if (OnSääntökenttä(indeksi)) {
        // A refused rule stays in the box with the warning, for the user to mend.
        TarkastaSummakenttä(teksti.trimmed().toUpper());
    }
    KontrolliLostFocus(*this, &kenttä);
}

// A finished cell: the window counts as changed, and a rule column's text is checked (the cell
// keeps its text whatever the check says). The cell is the one finished, also when the user
// finished it by moving to another row.
void ParametritVerolomake::soluPäivitetty(grid::DataGrid& ruudukko, int rivi, int sarake, int ensimmäinen, int viimeinen)
{
    KentänArvoMuutettu();
    if (sarake < ensimmäinen || sarake > viimeinen || rivi < 0)
        return;
    TarkastaSummakenttä(ruudukko.cellText(rivi, sarake));
}

int16_t ParametritVerolomake::onMouseDown(ui::Control& control, int16_t button, int16_t shift, double x, double y)
{
    if (button == OikeaPainike) {
        const QString nimi = control.Name();
        // The tab strip and its pages offer the command of every rule grid.
        if (nimi == QStringLiteral("Syöttökenttä") || nimi == QStringLiteral("SSTab1") || nimi == QStringLiteral("SSTab1Sivu"))
            PopupKomentolista = u'/' + KaikkiKomento;
        else if (nimi == QStringLiteral("Lomake62Grid"))
            PopupKomentolista = u'/' + Lomake62Komento;
        else if (nimi == QStringLiteral("TuloverolaskelmaGrid"))
            PopupKomentolista = u'/' + TuloveroKomento;
        else if (nimi == QStringLiteral("VarallisuuslaskelmaGrid"))
            PopupKomentolista = u'/' + VarallisuusKomento;
    }
    return Form::onMouseDown(control, button, shift, x, y);
}

int16_t ParametritVerolomake::onFormMouseDown(int16_t button, int16_t shift, double, double)
{
    return IkkunanPinnanKomennot(*this, u'/' + KaikkiKomentoIkkuna, button, shift);
}

void ParametritVerolomake::PopupToimintoSuorita()
{
    const QString komento = PopupKomento;
    PopupValittu = 0;
    const QString verolomakeKysymys = QStringLiteral("Laitetaanko verolomakkeen kentille oletusarvoiset laskentamääritykset pohjaksi");
    std::function<void()> teko;
    QString kysymys;
    if (komento == KaikkiKomento || komento == KaikkiKomentoIkkuna) {
        kysymys = verolomakeKysymys;
        teko = [this] {
            LaitaLomake62KenttiinOletuslaskentasäännöt();
            LaitaTuloverolaskelmanKenttiinOletuslaskentasäännöt();
            LaitaVarallisuuslaskelmanKenttiinOletuslaskentasäännöt();
        };
    } else if (komento == Lomake62Komento) {
        kysymys = verolomakeKysymys;
        teko = [this] { LaitaLomake62KenttiinOletuslaskentasäännöt(); };
    } else if (komento == TuloveroKomento) {
        kysymys = QStringLiteral("Laitetaanko tuloverolaskelman kentille oletusarvoiset laskentamääritykset pohjaksi");
        teko = [this] { LaitaTuloverolaskelmanKenttiinOletuslaskentasäännöt(); };
    } else if (komento == VarallisuusKomento) {
        kysymys = QStringLiteral("Laitetaanko varallisuuslaskelman kentille oletusarvoiset laskentamääritykset pohjaksi");
        teko = [this] { LaitaVarallisuuslaskelmanKenttiinOletuslaskentasäännöt(); };
    } else {
        return;
    }
    if (KysymysKylläEi(kysymys, 0) != -1)
        return;
    Odota();
    teko();
    ui::uiServices().processEvents();
    OdotaPois();
}

}  // namespace zelvo
