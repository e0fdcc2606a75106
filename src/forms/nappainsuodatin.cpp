#include "forms/nappainsuodatin.h"

#include "core/asetustiedosto.h"
#include "core/huomautus.h"
#include "core/kuusinumeroiset_pvm.h"
#include "core/lukuasetukset.h"
#include "core/luvut.h"
#include "core/pvmsyottomuodot.h"
#include "core/tekstit.h"
#include "core/vakiotaulut.h"
#include "core/viestit.h"
#include "forms/kenttakuvaus.h"
#include "forms/nappaimet.h"
#include "forms/runkoyhteydet.h"
#include "forms/tekstikontrolli.h"
#include "platform/grid/CellEditing.h"
#include "platform/ui/Form.h"
#include "platform/ui/KehysTila.h"

#include <QLineEdit>

#include <algorithm>
#include <optional>

namespace zelvo {

namespace {

bool onKirjain(QChar c) { return c.toUpper() != c.toLower(); }

// The number written without blanks ("." as the decimal point).
QString ilmanVälejä(double arvo) { return LukuPerusmuoto(arvo).trimmed(); }

// The text that typing the character gives: at the end when nothing is selected (as the filter
// has always judged it), else in place of the selection.
QString tekstiNäppäilyn(const QString& t, const QString& k, int s, int n)
{
    if (n == 0)
        return t + k;
    return t.left(s) + k + t.mid(s + n);
}

QString numerotMiinus()
{
    if (NumerotMiinus.isEmpty())
        NumeromerkitTäytä();
    return NumerotMiinus;
}

// What the key is typed into: a text control, or the cell being edited in a grid that allows
// updates. A flex grid's caret and selection are its cell editor's; a data grid's open editor
// reads neither (both 0), as the filter has always judged its cells.
class Kohde {
public:
    static std::optional<Kohde> etsi(ui::Control* kontrolli)
    {
        if (OnkoTekstikontrolli(kontrolli))
            return Kohde(kontrolli, nullptr);
        grid::CellEditing* ruudukko = kontrolli ? grid::CellEditing::of(kontrolli->widget()) : nullptr;
        if (ruudukko && ruudukko->AllowUpdate())
            return Kohde(kontrolli, ruudukko);
        return std::nullopt;
    }

    QString teksti() const { return ruudukko_ ? ruudukko_->currentCellText() : kontrolli_->Text(); }
    void asetaTeksti(const QString& teksti)
    {
        if (!ruudukko_)
            kontrolli_->setText(teksti);
        else if (QLineEdit* muokkain = ruudukko_->openCellEditor())
            muokkain->setText(teksti);
    }
    int alku() const
    {
        if (!ruudukko_)
            return kontrolli_->SelStart();
        const QLineEdit* muokkain = flexinMuokkain();
        return !muokkain ? 0 : muokkain->hasSelectedText() ? muokkain->selectionStart() : muokkain->cursorPosition();
    }
    int pituus() const
    {
        if (!ruudukko_)
            return kontrolli_->SelLength();
        // A key typed on a cell whose editor is not open yet opens it with that key in place of
        // the cell's text: the whole text counts as selected.
        if (!ruudukko_->EditActive())
            return int(teksti().size());
        const QLineEdit* muokkain = flexinMuokkain();
        return muokkain ? int(muokkain->selectedText().size()) : 0;
    }
    // The caret at `alku`, nothing selected.
    void asetaKohdistin(int alku)
    {
        if (!ruudukko_) {
            kontrolli_->setSelStart(alku);
            kontrolli_->setSelLength(0);
        } else if (QLineEdit* muokkain = ruudukko_->cellEditor()) {
            muokkain->setCursorPosition(alku);
        }
    }

private:
    Kohde(ui::Control* kontrolli, grid::CellEditing* ruudukko) : kontrolli_(kontrolli), ruudukko_(ruudukko) {}
    const QLineEdit* flexinMuokkain() const { return NäppäinFlexTila == 1 ? ruudukko_->cellEditor() : nullptr; }

    ui::Control* kontrolli_;
    grid::CellEditing* ruudukko_;
};

// "+" or "-" in a date field: a day forward or back.
void päivääSiirrä(Kohde& kohde, int suunta)
{
    KysymysVastaus = kohde.teksti();
    if (KysymysVastaus.size() != 6)
        return;
    VirheLippu = 0;
    PvmPakkaa();
    if (VirheLippu != 0)
        return;
    PvmLisääPäiviä(PvmPäivä, PvmKuukausi, PvmVuosi, suunta);
    KysymysOletus = QStringLiteral("PAK");
    PvmPurkaa();
    kohde.asetaTeksti(KysymysOletus);
}

// One key through the filter. aja() answers whether the description is to be cleared after it
// (every way out but Ctrl+Z and the unfiltered kind).
class Suodatin {
public:
    bool aja();

private:
    bool miinusEteen(Kohde& kohde);
    bool lukuaAskella(Kohde& kohde, QString& k);
    void arvoTarkista(const Kohde& kohde, const QString& k);

    int pituus_ = 0;
    QString t_, p_, q_, c_;
    int s_ = 0, n_ = 0;
    QString v_, a_;
};

bool Suodatin::aja()
{
    pituus_ = KenttäPituus == PituusSuuri ? 99999 : KenttäPituus;
    const QString erotinKielletty = NäppäinSuodatinErotin != 0 ? QString() : QStringLiteral(";");
    NäppäinSuodatinErotin = 0;
    if (NäppäinSuodatinPois != 0) {
        NäppäinKoodi = 0;
        return true;
    }
    NäppäinKoodiEdellinen = NäppäinKoodi;
    if (NäppäinLähetysKäynnissä == 0 && runkoKoukut().pikavalinta) {
        runkoKoukut().pikavalinta(NäppäinKoodi);
        if (NäppäinKoodi == 0)
            return true;
    }
    if (NäppäinKoodi == 26 || NäppäinKoodi == 1 || NäppäinKoodi == 3)
        return false;  // Ctrl+Z, Ctrl+A and Ctrl+C are the control's own
    if (NäppäinOhitaKerran == 1) {
        NäppäinOhitaKerran = 0;
        return true;
    }
    ui::Control* kontrolli = NäppäinKontrolli.get();
    if (!kontrolli)
        kontrolli = KäsiteltäväKontrolli();
    std::optional<Kohde> kohde = Kohde::etsi(kontrolli);
    if (NäppäinKoodi == 127) {
        if (kohde) {
            kohde->asetaTeksti(QString());
            NäppäinKoodi = 0;
        }
        return true;
    }
    if (NäppäinKoodi == 13) {
        const bool moniRivinen = kontrolli && kontrolli->kind() == ui::ControlKind::MultiLineTextBox;
        if (!moniRivinen) {
            if (MerkkiKoodi2 == 1) {
                NäppäimetLähetä(QStringLiteral("{TAB}"), -1);
                NäppäinKoodi = 0;
            }
            return true;
        }
    }
    if (NäppäinKoodi == 9)
        return true;
    if (KenttäTyyppi == KenttäSuodattamaton)
        return false;
    if (KenttäTyyppi == KenttäKellonaika) {
        pituus_ = 5;
        KenttäSallitutMerkit = QStringLiteral("0123456789:");
    }
    YleisruutuKäynnissä = 1;
    if (!kohde)
        return true;  // a control without a text: the key passes unfiltered

    t_ = NäppäinSuodatinTeksti != 0 ? NäppäinSuodatinArvo : kohde->teksti();
    s_ = kohde->alku();
    n_ = kohde->pituus();
    KenttäTeksti = t_;
    p_ = n_ == 0 ? QString() : t_.mid(s_, n_);
    q_ = n_ == 0 ? t_ : t_.left(s_) + t_.mid(s_ + n_);
    QString k = QString(QChar(char16_t(NäppäinKoodi)));
    c_ = tekstiNäppäilyn(t_, k, s_, n_);

    if (NäppäinKoodi == 27 || NäppäinKoodi == 8)
        return true;
    if (KenttäIsotKirjaimet == 1 && k != k.toUpper()) {
        k = k.toUpper();
        NäppäinKoodi = int16_t(k.at(0).unicode());
    }

    if (KenttäTyyppi == KenttäLuku || KenttäTyyppi == KenttäLukuväli || KenttäTyyppi == KenttäKellonaika) {
        if (k == u',' || k == u'.') {
            k = DesimaaliErotin;
            NäppäinKoodi = int16_t(k.at(0).unicode());
        }
        if (KenttäSallitutMerkit.isEmpty()) {
            KenttäSallitutMerkit = numerotMiinus();
            if (KenttäTyyppi == KenttäLukuväli && KenttäMinimi >= 0)
                KenttäSallitutMerkit.remove(u'-');
        }
        // A second decimal comma would make the rest of the number unread.
        if (k == DesimaaliErotin && q_.contains(DesimaaliErotin)) {
            v_ = QStringLiteral("Kentässä on jo desimaalipilkku");
            k.clear();
        }
        if (k == u'-' && KenttäSallitutMerkit.contains(u'-')) {
            if (!miinusEteen(*kohde))
                return true;
            k.clear();
            NäppäinKoodi = 0;
        }
    }

    if (KenttäTyyppi == KenttäPvm) {
        // Room for a four-digit year ("ddmmyyyy", or "dd.mm.yyyy" with dots); the field check
        // turns it into "ddmmyy".
        pituus_ = t_.contains(u'.') || k == u'.' ? 10 : 8;
        if (t_.size() == 6)
            ViimeisinPvmTeksti = t_;
        if (k == u'+' || k == u'-') {
            NäppäinKoodi = 0;
            päivääSiirrä(*kohde, k == u'+' ? 1 : -1);
            return true;
        }
        if (!Numerot.contains(k) && k != u'.') {
            v_ = QStringLiteral("Päivämääräkentässä saa olla vain numeroita ja pisteitä");
            a_ = PvmSyöttömuodot.trimmed();
        }
    } else if (!k.isEmpty()) {
        if ((KenttäKielletytMerkit + erotinKielletty).contains(k)) {
            v_ = QStringLiteral("Kentässä ei saa olla syöttämääsi merkkiä (") + k + QStringLiteral(")");
        } else if (!KenttäSallitutMerkit.isEmpty() && !KenttäSallitutMerkit.toUpper().contains(k.toUpper())) {
            if ((k != u'+' && k != u'-') || KenttäTyyppi == KenttäTeksti0) {
                v_ = QStringLiteral("Kentässä saa olla vain seuraavia merkkejä:");
                a_ = KenttäSallitutMerkit;
            } else if (!lukuaAskella(*kohde, k)) {
                return true;
            }
        }
    }

    if (t_.size() >= pituus_ && pituus_ != -1 && n_ == 0 && NäppäinKoodi > 0)
        v_ = QStringLiteral("Kenttään yritettiin syöttää liikaa merkkejä (max") + LukuPerusmuoto(double(pituus_))
             + QStringLiteral(" merkkiä)");

    if (KenttäTyyppi == KenttäLukuväli)
        arvoTarkista(*kohde, k);

    if (KenttäTyyppi == KenttäTeksti0 && EiNäppäinstatuksenTarkastusta == 0 && c_.size() == 2 && v_.isEmpty()
        && onKirjain(c_.at(0)) && c_.at(0).isLower() && onKirjain(c_.at(1)) && c_.at(1).isUpper()) {
        kohde->asetaTeksti(c_.left(1).toUpper() + c_.mid(1).toLower());
        kohde->asetaKohdistin(2);
        CapsLockVaihda();
        NäppäinKoodi = 0;
        return true;
    }

    if (!v_.isEmpty()) {
        MerkkimääräNäytettävä = 0;
        VirheTeksti = (v_ + a_).size() <= 70 ? v_ + a_ : v_ + QStringLiteral("\r\n") + a_;
        Huomautus();
        NäppäinKoodi = 0;
        ui::uiServices().beep();
    }
    return true;
}

// "-" in a number field puts the minus sign in front; false when the field already had one.
bool Suodatin::miinusEteen(Kohde& kohde)
{
    if (t_.startsWith(u'-') && !p_.contains(u'-')) {
        VIESTI(QStringLiteral("Kentässä on jo miinusmerkki"));
        NäppäinKoodi = 0;
        return false;
    }
    const QString loput = MrkVälilyönnitPois(q_);
    kohde.asetaTeksti(QStringLiteral("-") + loput);
    kohde.asetaKohdistin(int(loput.size()) + 1);
    return true;
}

// "+" or "-" that the number field does not admit steps its value by one; false when the step
// would leave the range (the notice is then due).
bool Suodatin::lukuaAskella(Kohde& kohde, QString& k)
{
    const double w = LukuAlusta(kohde.teksti()) + (k == u'+' ? 1 : -1);
    k.clear();
    NäppäinKoodi = 0;
    if (KenttäTyyppi != KenttäLukuväli || (KenttäMinimi <= w && w <= KenttäMaksimi)) {
        kohde.asetaTeksti(ilmanVälejä(w));
        return true;
    }
    v_ = w < KenttäMinimi ? QStringLiteral("Liian pieni arvo") : QStringLiteral("Liian suuri arvo");
    a_.clear();
    MerkkimääräNäytettävä = 0;
    VirheTeksti = v_;
    Huomautus();
    ui::uiServices().beep();
    return false;
}

// Kind 2: the value the key would give must lie in the range, its decimals within KenttäLukuarvo.
void Suodatin::arvoTarkista(const Kohde& kohde, const QString& k)
{
    const QString d = tekstiNäppäilyn(t_, k, kohde.alku(), kohde.pituus());
    KysymysVastaus = d;
    const double x = LukuAlusta(d);
    if ((x >= KenttäMinimi || x >= 1) && x <= KenttäMaksimi) {
        if (KenttäLukuarvo > 0) {
            const qsizetype pilkku = d.indexOf(u',');
            const QString desimaalit = pilkku < 0 ? QString() : d.mid(pilkku + 1);
            const QString raja = ilmanVälejä(KenttäLukuarvo);
            if (desimaalit.size() > raja.size() || LukuAlusta(desimaalit) > KenttäLukuarvo)
                v_ = QStringLiteral("Kentän desimaaliarvo saa olla max. ") + raja;
        }
    } else if (x >= KenttäMinimi || KenttäMinimi <= 0 || x != 0) {
        v_ = QStringLiteral("Kentän arvo täytyy olla välillä ") + ilmanVälejä(KenttäMinimi) + QStringLiteral(" ..")
             + LukuPerusmuoto(KenttäMaksimi);
        a_.clear();
    }
}

}  // namespace

void NäppäinKäsittele()
{
    Suodatin suodatin;
    if (suodatin.aja())
        KenttäkuvausTyhjennä();
}

}  // namespace zelvo
