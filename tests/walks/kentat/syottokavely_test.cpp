// Every window that the main window's menus open and that stores what is typed into it, walked as a
// user types: into each field of a window that saves with Talleta a value of its kind (on every page
// of its tabs), and into each editable column of its grids (and of the grids whose rows are written
// as they are left) an amount, key by key from the first key, ended with Enter, with Tab and with a
// click elsewhere; then Talleta, the window closed and opened again from its menu. What it shows
// then is what was typed, or a message refused the value and the stored one is still shown.

#include "Fokusvahti.h"
#include "Kaikkiikkunat.h"
#include "RuudukkoNappaimin.h"

#include "lists/omalista.h"
#include "platform/grid/CellEditing.h"
#include "platform/grid/DataGrid.h"
#include "platform/ui/TabControl.h"

#include <QPointer>
#include <QTest>


namespace zelvo::test {
namespace {

using Loppu = Solunloppu;

const char* loppunimi(Loppu loppu)
{
    return loppu == Loppu::Enter ? "Enter" : loppu == Loppu::Tab ? "Tab" : "click";
}

// The values tried in a field, one of each kind: the first whose every key the field takes is its
// kind's. Each end of typing gets values of its own, so that a value stored by an earlier end is
// not taken for this one's.
QStringList arvot(Loppu loppu)
{
    const QString n = QString::number(int(loppu) + 1);
    return {QStringLiteral("Kavely ") + n, QStringLiteral("1") + n + QStringLiteral(",5"), QStringLiteral("1") + n,
            QStringLiteral("0") + n + QStringLiteral("0226")};
}

// The same value, as a text or a number that the window may show in its own format.
bool samaArvo(const QString& näytetty, const QString& kirjoitettu)
{
    if (näytetty.trimmed() == kirjoitettu.trimmed())
        return true;
    auto luku = [](QString t) {
        t.remove(u' ');
        t.remove(QChar(0xA0));
        return t.replace(u',', u'.');
    };
    bool a = false, b = false;
    const double x = luku(näytetty).toDouble(&a);
    const double y = luku(kirjoitettu).toDouble(&b);
    return a && b && x == y;
}

// Windows whose Ok writes a new record and opens again on an empty one (the vouchers, the bank
// statements' transfer), and fields that name the file a window saves to (it opens again on the
// file chosen as it opens): what they show again is not what was typed.
const QSet<QString> eiTallennettavaNäytettäväksi = {QStringLiteral("KirjausForm"), QStringLiteral("TITO"),
                                                    QStringLiteral("TarraMaaritysForm.TarraarkkitiedostonNimi")};

// The record's key field of a maintenance window: typing into it moves to another record.
bool avainkenttä(const ui::Control& kontrolli)
{
    return kontrolli.Index() == 0
           && kontrolli.Name().compare(QStringLiteral("TietoKenttä"), Qt::CaseInsensitive) == 0;
}

class Syöttökävely : public Valikkokävely {
protected:
    void SetUp() override
    {
        Valikkokävely::SetUp();
        // An own list of the accounts, which its window can store again: a new one needs fields
        // chosen before its Talleta takes anything.
        OmaLista tilit;
        tilit.taulu = QStringLiteral("Tilit");
        tilit.otsikko = QStringLiteral("Tililista");
        tilit.tulostuskentät = QStringLiteral(",Tilinro,Tilin_nimi");
        ASSERT_TRUE(OmaListaTalleta(tilit, polku(QStringLiteral("Tilit.LST")), QString()));
        // A comparison period, whose name its window can store.
        ASSERT_TRUE(Tietokanta->execute(QStringLiteral("Insert into Vertailukausi (Vertailukausi, Nimitys) values ('A', 'Budjetti')")));
    }

    // The window of that name, open and shown. A maintenance window that opens on no record (its
    // key field empty) is moved to its first record by its button "|<", as the user starts there.
    ui::Form* avattu(const QString& nimi) const
    {
        for (ui::Form* lomake : ui::forms().loaded()) {
            if (lomake->Name() != nimi || !lomake->Visible())
                continue;
            ui::Control* avain = lomake->control(QStringLiteral("TietoKenttä"), 0);
            ui::Control* ensimmäinen = lomake->control(QStringLiteral("SelButton"), 0);
            if (avain && ensimmäinen && avain->Text().trimmed().isEmpty()) {
                QTest::mouseClick(ensimmäinen->widget(), Qt::LeftButton);
                QApplication::processEvents();
            }
            return lomake;
        }
        return nullptr;
    }

    // Empties the field and types the value key by key; false when the field did not take every key.
    static bool kirjoita(QWidget* kenttä, const QString& arvo)
    {
        kenttä->window()->activateWindow();
        QTest::mouseClick(kenttä, Qt::LeftButton);
        kenttä->setFocus();
        QApplication::processEvents();
        QTest::keyClick(kenttä, Qt::Key_End);
        QTest::keyClick(kenttä, Qt::Key_Home, Qt::ShiftModifier);
        QTest::keyClick(kenttä, Qt::Key_Delete);
        QTest::keyClicks(kenttä, arvo);
        QApplication::processEvents();
        const ui::Control* kontrolli = ui::Control::of(kenttä);
        return kontrolli && kontrolli->Text() == arvo;
    }

    // A text control the user can type into, its page of a tab control brought forward.
    static bool esillä(ui::Control* kontrolli)
    {
        if (!kontrolli)
            return false;
        ui::TabControl::revealPageOf(kontrolli->widget());
        return kirjoitettava(*kontrolli);
    }

    // One field of the window that the current item opened, one end of typing; the fault found,
    // or an empty text.
    QString kokeile(const QString& ikkuna, const QString& nimi, int indeksi, Loppu loppu)
    {
        ui::Form* lomake = avattu(ikkuna);
        ui::Control* kontrolli = lomake ? lomake->control(nimi, indeksi) : nullptr;
        if (!esillä(kontrolli))
            return QString();
        const QString kenttänimi = kentänNimi(*lomake, *kontrolli) + u' ' + QString::fromLatin1(loppunimi(loppu));
        // The scripted clock stands still: without this, the focus entries of the cases before
        // would count as one burst and trip the focus-loop guard, which no user at a real clock meets.
        FokusvahtiAlkutilaan();

        const QString alkuperäinen = kontrolli->Text();
        QPointer<QWidget> kenttä = kontrolli->widget();
        QString kirjoitettu;
        for (const QString& arvo : arvot(loppu)) {
            kirjoitettu = arvo;
            if (!kenttä || !ui::Control::of(kenttä) || kirjoita(kenttä, arvo))
                break;
        }
        if (!kenttä || !ui::Control::of(kenttä))
            return kenttänimi + QStringLiteral(": the window closed while typing");
        kirjoitettu = ui::Control::of(kenttä)->Text();
        // Ended by Enter, Tab or a click on another field (the window's first other one); a
        // message from here on refuses the value.
        ui.shown.clear();
        ui::Control* toinen = nullptr;
        for (ui::Control* muu : lomake->controls())
            if (muu != kontrolli && kirjoitettava(*muu) && !toinen)
                toinen = muu;
        switch (loppu) {
        case Loppu::Enter: QTest::keyClick(kenttä, Qt::Key_Return); break;
        case Loppu::Tab: QTest::keyClick(kenttä, Qt::Key_Tab); break;
        case Loppu::Klikkaus:
            if (toinen)
                QTest::mouseClick(toinen->widget(), Qt::LeftButton);
            break;
        }
        QApplication::processEvents();
        // A field that puts the value in its own form as it is left (an IBAN without its blanks)
        // stores that form.
        if (kenttä && ui::Control::of(kenttä) && !ui::Control::of(kenttä)->Text().isEmpty())
            kirjoitettu = ui::Control::of(kenttä)->Text();
        const bool kerrottiin = talletaJaSulje(ikkuna);

        nykyinenKohtaUudelleen();
        lomake = avattu(ikkuna);
        kontrolli = lomake ? lomake->control(nimi, indeksi) : nullptr;
        if (!kontrolli)
            return kenttänimi + QStringLiteral(": the window did not open again");
        const QString näytetty = kontrolli->Text();
        if (samaArvo(näytetty, kirjoitettu) || (kerrottiin && näytetty == alkuperäinen))
            return QString();
        return kenttänimi + QStringLiteral(": typed \"%1\", stored \"%2\" (before \"%3\")%4")
                                .arg(kirjoitettu, näytetty, alkuperäinen,
                                     kerrottiin ? QStringLiteral(", told: ") + ui.shown.front().text : QString());
    }

    // Saves the window the way it saves (its button clicked, when it has one) and closes it,
    // answering yes to a question on the closing; whether a message was shown since the typing
    // ended.
    bool talletaJaSulje(const QString& ikkuna)
    {
        if (ui::Form* lomake = avattu(ikkuna); lomake && !tallennusnappi.isEmpty())
            if (ui::Control* nappi = lomake->control(tallennusnappi); nappi && nappi->Enabled())
                QTest::mouseClick(nappi->widget(), Qt::LeftButton);
        QApplication::processEvents();
        const bool kerrottiin = !ui.shown.isEmpty();
        ui.answers = {ui::MessageResult::Yes};
        for (ui::Form* lomake : ui::forms().loaded())
            if (lomake->Name() == ikkuna)
                lomake->Unload();
        ui.answers.clear();
        return kerrottiin;
    }

    static grid::DataGrid* ruudukko(ui::Form* lomake, const QString& nimi)
    {
        ui::Control* kontrolli = lomake ? lomake->control(nimi) : nullptr;
        return kontrolli ? kontrolli->widgetAs<grid::DataGrid>() : nullptr;
    }

    // Types the amount key by key into the grid's cell and ends it; returns the row typed into: the
    // one the grid stands on once the cell is made current (a window passes by rows that take no
    // typing).
    static int kirjoitaSoluun(grid::DataGrid& ruutu, int sarake, const QString& arvo, Loppu loppu)
    {
        ruutu.setCurrentCell(0, sarake);
        QApplication::processEvents();
        const int rivi = ruutu.row();
        SoluunNäppäillen(ruutu, rivi, sarake, arvo, loppu);
        return rivi;
    }

    // One column of a grid, one end of typing; the fault found, or an empty text.
    QString kokeileSolu(const QString& ikkuna, const QString& nimi, int sarake, Loppu loppu)
    {
        ui::Form* lomake = avattu(ikkuna);
        grid::DataGrid* ruutu = ruudukko(lomake, nimi);
        if (!ruutu)
            return QString();
        const QString kirjoitettu = QStringLiteral("1") + QString::number(int(loppu) + 2) + QStringLiteral("34,50");
        ui.shown.clear();
        const int rivi = kirjoitaSoluun(*ruutu, sarake, kirjoitettu, loppu);
        const QString solu = ikkuna + u'.' + nimi + QStringLiteral("[%1,%2] ").arg(rivi).arg(sarake)
                             + QString::fromLatin1(loppunimi(loppu));
        const bool kerrottiin = talletaJaSulje(ikkuna);

        nykyinenKohtaUudelleen();
        ruutu = ruudukko(avattu(ikkuna), nimi);
        if (!ruutu)
            return solu + QStringLiteral(": the window did not open again");
        const QString näytetty = ruutu->cellText(rivi, sarake);
        if (samaArvo(näytetty, kirjoitettu) || kerrottiin)
            return QString();
        return solu + QStringLiteral(": typed \"%1\", stored \"%2\"").arg(kirjoitettu, näytetty);
    }

    // Every grid of the window that takes typing: each column that may be edited.
    void käyRuudukot(const QString& ikkuna, const QString& kohta)
    {
        ui::Form* lomake = avattu(ikkuna);
        if (!lomake)
            return;
        QStringList nimet;
        for (const ui::Control* kontrolli : lomake->controls())
            if (auto* ruutu = kontrolli->widgetAs<grid::DataGrid>(); ruutu && ruutu->isVisibleTo(lomake->window())
                                                                     && grid::CellEditing::of(ruutu)->AllowUpdate())
                nimet << kontrolli->Name();
        for (const QString& nimi : nimet) {
            grid::DataGrid* ruutu = ruudukko(avattu(ikkuna), nimi);
            const int sarakkeita = ruutu ? ruutu->model()->columnCount() : 0;
            for (int sarake = 0; sarake < sarakkeita; ++sarake) {
                ruutu = ruudukko(avattu(ikkuna), nimi);
                if (!ruutu || ruutu->isColumnHidden(sarake) || ruutu->model()->rowCount() == 0
                    || !(ruutu->model()->flags(ruutu->model()->index(0, sarake)) & Qt::ItemIsEditable))
                    continue;
                for (const Loppu loppu : {Loppu::Enter, Loppu::Tab, Loppu::Klikkaus}) {
                    ++kokeiltuja;
                    const QString vika = kokeileSolu(ikkuna, nimi, sarake, loppu);
                    if (!vika.isEmpty())
                        viat << kohta + QStringLiteral(": ") + vika;
                }
            }
        }
    }

    void nykyinenKohtaUudelleen()
    {
        const Päävalikkokohta* kohta = nykyinenKohta();
        if (ui::MenuItem* valikko = kohta ? pääikkuna().menu(kohta->nimi, kohta->indeksi) : nullptr) {
            valikko->trigger();
            QApplication::processEvents();
        }
    }

    // The window's own way of saving: the button that saves it (Talleta, or the Ok of a window that
    // stores its settings and closes), or none when its grid rows are written as they are left; a
    // window that saves by another button (a voucher's) is not walked here.
    static bool tallentaa(const ui::Form& lomake, QString& nappi)
    {
        static const QStringList muutNapit = {QStringLiteral("Tallenna"), QStringLiteral("TalletaVienti"),
                                              QStringLiteral("TallennaTositepohjat")};
        nappi.clear();
        for (const QString& tallentava : {QStringLiteral("Talleta"), QStringLiteral("Ok")})
            if (const ui::Control* k = lomake.control(tallentava); k && k->widget()->isVisibleTo(lomake.window()) && nappi.isEmpty())
                nappi = tallentava;
        for (const QString& muu : muutNapit)
            if (lomake.control(muu))
                return false;
        if (!nappi.isEmpty())
            return true;
        for (const ui::Control* kontrolli : lomake.controls())
            if (auto* ruutu = kontrolli->widgetAs<grid::DataGrid>();
                ruutu && ruutu->isVisibleTo(lomake.window()) && grid::CellEditing::of(ruutu)->AllowUpdate())
                return true;
        return false;
    }

    // Every field of a window that saves by a button and every grid of a window that saves,
    // with every end of typing.
    void käy(ui::Form& lomake)
    {
        if (!lomake.isLoaded() || !lomake.Visible() || lomake.isModal() || !tallentaa(lomake, tallennusnappi))
            return;
        // The Ok of a window that its item waits on hands the choices to the item (a print goes
        // on): nothing is stored to be shown again.
        if ((tallennusnappi == u"Ok" && kohtaOdottaa()) || eiTallennettavaNäytettäväksi.contains(lomake.Name()))
            return;
        const QString kohta = nykyinenKohta()->nimi + u' ' + QString::number(nykyinenKohta()->indeksi);
        if (käydyt.contains(kohta))
            return;
        käydyt.insert(kohta);
        ikkunat << lomake.Name();
        const QString ikkuna = lomake.Name();
        avattu(ikkuna);
        QList<std::pair<QString, int>> kentät;
        for (ui::Control* kontrolli : lomake.controls())
            if (kontrolli->kind() == ui::ControlKind::TextBox && !avainkenttä(*kontrolli) && esillä(kontrolli)
                && !eiTallennettavaNäytettäväksi.contains(lomake.Name() + u'.' + kontrolli->Name()))
                kentät << std::pair{kontrolli->Name(), kontrolli->Index()};
        for (const auto& [nimi, indeksi] : !tallennusnappi.isEmpty() ? kentät : decltype(kentät)())
            for (const Loppu loppu : {Loppu::Enter, Loppu::Tab, Loppu::Klikkaus}) {
                ++kokeiltuja;
                const QString vika = kokeile(ikkuna, nimi, indeksi, loppu);
                if (!vika.isEmpty())
                    viat << kohta + QStringLiteral(": ") + vika;
            }
        käyRuudukot(ikkuna, kohta);
    }

    QString tallennusnappi;  // of the window being walked
    QSet<QString> käydyt;
    QStringList ikkunat;
    QStringList viat;
    int kokeiltuja = 0;
};

TEST_F(Syöttökävely, WhatIsTypedIntoAWindowThatSavesIsWhatItShowsWhenOpenedAgain)
{
    jokainenKohta([this](ui::Form& lomake) { käy(lomake); });
    EXPECT_GE(ikkunat.size(), 5) << ikkunat.join(u' ').toStdString();
    EXPECT_GT(kokeiltuja, 20);
    EXPECT_TRUE(viat.isEmpty()) << viat.join(u'\n').toStdString();
}

}  // namespace
}  // namespace zelvo::test
