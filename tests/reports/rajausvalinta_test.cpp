// The entry selection dialog: the selection text from the boxes, the count it shows, the rows the
// company uses and the previous year's entries.

#include "Tulrajausaineisto.h"

#include "core/huomautus.h"
#include "database/tietokanta.h"
#include "platform/jet/Database.h"
#include "platform/jet/Recordset.h"
#include "platform/ui/FormRegistry.h"
#include "reports/KpTulRajausForm.h"
#include "reports/RajausvalintaForm.h"
#include "reports/rajausvalintatila.h"

namespace zelvo {
namespace {

// The tests work on two levels: some build a Rajausvalinta directly and count with its query,
// others run the whole dialog through aja and read its controls.
class Rajausvalintaruutu : public test::Tulrajausaineisto {
protected:
    // The proposals of the fixture: the dates and voucher numbers of its entries.
    static Rajausvalinta ehdotettu()
    {
        // Boxes go in pairs, "from" and "to": 0 and 1 hold the dates as day, month and year, 4 and
        // 5 the voucher numbers. The boxes start as a copy of the proposals because a voucher
        // number row counts as changed only when it differs from them.
        Rajausvalinta valinta;
        valinta.ehdotukset[0] = "100211";
        valinta.ehdotukset[1] = "200611";
        valinta.ehdotukset[4] = "1";
        valinta.ehdotukset[5] = "3";
        valinta.laatikot = valinta.ehdotukset;
        return valinta;
    }
    static qint64 lukumäärä(const Rajausvalinta& valinta)
    {
        // The result is -1 when the query gives no recordset or no row, so a failed count cannot
        // pass for the expected 0.
        auto rivi = Tietokanta->openRecordset(valinta.laskentakysely());
        return rivi && !rivi->eof() ? rivi->value(0)->toLongLong() : -1;
    }
    // Runs the dialog; the action runs once it waits. Returns the text handed back.
    QString aja(int16_t edellinenVuosi, const std::function<void(RajausvalintaForm&)>& toiminta)
    {
        // Aloitus returns only when the dialog is done, so the action has to be queued before the
        // call. The references it captures stay valid because it runs inside that call.
        auto& ruutu = ui::forms().instance<RajausvalintaForm>();
        QTimer::singleShot(0, [&] { toiminta(ruutu); });
        // A marker text: if it comes back as it was, the dialog handed nothing over.
        QString teksti = "ennallaan";
        ruutu.Aloitus(teksti, edellinenVuosi);
        return teksti;
    }
    static QString huomautus(RajausvalintaForm& ruutu) { return HuomautusLabel(&ruutu)->Caption(); }
};

TEST_F(Rajausvalintaruutu, TheTextNamesTheChangedRowsAndTheCountFollowsIt)
{
    struct Tapaus {
        std::function<void(Rajausvalinta&)> muutos;
        QString teksti;
        qint64 lkm;
    };
    // The six entries are two for each of vouchers 1 to 3, so number 2 alone gives 2 and "<2"
    // gives 4. A box changed and put back leaves no trace in the text, and blanks in both boxes
    // mean no bound. A plain search word is trimmed and set between asterisks; one with its own
    // wildcard is used as typed, and its apostrophe must survive in the query.
    const QList<Tapaus> tapaukset{
        {[](Rajausvalinta&) {}, "Pvm 100211<200611", 6},
        {[](Rajausvalinta& v) { v.laatikot[4] = "5"; v.laatikot[4] = "1"; }, "Pvm 100211<200611", 6},
        {[](Rajausvalinta& v) { v.laatikot[4] = v.laatikot[5] = "2"; }, "Pvm 100211<200611;Tositenumero 2", 2},
        // An empty "from" reaches up to "to" and takes it in, as "from<to" does.
        {[](Rajausvalinta& v) { v.laatikot[4] = ""; v.laatikot[5] = "2"; }, "Pvm 100211<200611;Tositenumero <2", 4},
        {[](Rajausvalinta& v) { v.laatikot[0] = ""; v.laatikot[1] = "150611"; }, "Pvm <150611", 4},
        {[](Rajausvalinta& v) { v.laatikot[4] = "2"; v.laatikot[5] = ""; }, "Pvm 100211<200611;Tositenumero 2<", 4},
        {[](Rajausvalinta& v) { v.laatikot[4] = v.laatikot[5] = " "; }, "Pvm 100211<200611", 6},
        {[](Rajausvalinta& v) { v.laatikot[0] = "150611"; v.laatikot[1] = ""; }, "Pvm 150611<", 4},
        {[](Rajausvalinta& v) { v.kredit = false; }, "Pvm 100211<200611;Debet-summat", 3},
        {[](Rajausvalinta& v) { v.debet = false; }, "Pvm 100211<200611;Kredit-summat", 3},
        {[](Rajausvalinta& v) { v.vientiselitys = " brien "; }, "Pvm 100211<200611;Vientiselitys *brien*", 2},
        {[](Rajausvalinta& v) { v.vientiselitys = "O'B?ien"; }, "Pvm 100211<200611;Vientiselitys O'B?ien", 2},
        {[](Rajausvalinta& v) { v.laatikot[4] = v.laatikot[5] = "9"; }, "Pvm 100211<200611;Tositenumero 9", 0},
    };
    for (const Tapaus& t : tapaukset) {
        Rajausvalinta valinta = ehdotettu();
        t.muutos(valinta);
        // The text and the count are read after rakenna, which has to follow the change to the
        // boxes.
        valinta.rakenna();
        EXPECT_EQ(valinta.teksti, t.teksti);
        EXPECT_EQ(lukumäärä(valinta), t.lkm) << t.teksti.toStdString();
    }
    EXPECT_TRUE(viestit().isEmpty());
}

TEST_F(Rajausvalintaruutu, TheDialogProposesCountsAndHandsBackItsText)
{
    // One optional row is switched off and another on, so that both hidden and visible boxes can
    // be checked.
    sql("update Parametrit set Projektit_käytössä=0, Kustannuspaikat_käytössä=-1");
    parametritLue();
    const QString teksti = aja(0, [](RajausvalintaForm& ruutu) {
        EXPECT_EQ(ruutu.control("RajausValinta", 0)->Text(), "100211");
        EXPECT_EQ(ruutu.control("RajausValinta", 5)->Text(), "3");
        EXPECT_EQ(ruutu.control("RajausValinta", 6)->Text(), "100");
        EXPECT_TRUE(ruutu.control("RajausValinta", 6)->Visible());
        for (int j : {12, 13, 14, 15, 16, 17})
            EXPECT_FALSE(ruutu.control("RajausValinta", j)->Visible()) << j;
        EXPECT_FALSE(ruutu.control("Label", 8)->Visible());
        // The dialog was opened with 0 for the previous year, so the choice between years is not
        // offered.
        EXPECT_FALSE(ruutu.control("MinkäKaudenVienneistäOption", 1)->Visible());
        ruutu.TeeKysely();
        EXPECT_EQ(huomautus(ruutu), "Valinnassa 6 vientiä");
        ruutu.control("RajausValinta", 4)->setText("9");
        ruutu.control("RajausValinta", 5)->setText("9");
        ruutu.TeeKysely();
        // A count of zero has a text of its own and does not stop Ok: the same selection is handed
        // back below.
        EXPECT_EQ(huomautus(ruutu), "Ei valittuja vientejä!");
        EXPECT_EQ(ruutu.control("Valintaehtolabel")->Caption(), "Pvm 100211<200611;Tositenumero 9");
        // Neither amount kind is refused: debits come back.
        ruutu.control("DebetKreditLuvut", 0)->setValue(0);
        ruutu.control("DebetKreditLuvut", 1)->setValue(0);
        ruutu.onClick(*ruutu.control("DebetKreditLuvut", 1));
        // With debits back and credits still off, the text handed back ends in "Debet-summat".
        EXPECT_EQ(ruutu.control("DebetKreditLuvut", 0)->Value(), 1);
        ruutu.control("Ok")->Click();
    });
    // The state tells how the dialog ended: 2 after Ok, 3 after Esc; it is 1 while the dialog is
    // open.
    EXPECT_EQ(RajausvalintaruudunTila, 2);
    EXPECT_EQ(teksti, "Pvm 100211<200611;Tositenumero 9;Debet-summat");
    EXPECT_EQ(viestit(), QStringList{"Täytyy valita ainakin negatiiviset (=kredit) tai positiiviset (=debet) luvut"});

    const QString peruttu = aja(0, [](RajausvalintaForm& ruutu) {
        // Key code 27 is Esc, given straight to the key handler. The caller's text must then stay
        // untouched.
        int16_t esc = 27;
        ruutu.onKeyPress(*ruutu.control("RajausValinta", 0), esc);
    });
    EXPECT_EQ(RajausvalintaruudunTila, 3);
    EXPECT_EQ(peruttu, "ennallaan");
    EXPECT_FALSE(ui::forms().instance<RajausvalintaForm>().isLoaded());
}

// A voucher number bound that is no number would compare as a text, after every number, and take
// in all six entries: it is refused, nothing is counted and Ok hands nothing back until it is
// corrected. Vouchers 0 to 1 are voucher 1's two entries.
TEST_F(Rajausvalintaruutu, ANumberBoundThatIsNoNumberIsRefusedUntilCorrected)
{
    // What holds while the dialog is open is noted here and checked after it has closed.
    bool auki = false;
    int16_t tila = 0;
    QStringList huomautukset;
    const QString teksti = aja(0, [&](RajausvalintaForm& ruutu) {
        ruutu.control("RajausValinta", 4)->setText("0");
        // The second text ends in the letter O, not a zero, so it looks like 10 but is no number.
        for (const char* väärä : {"1 or 1=1", "1O"}) {
            ruutu.control("RajausValinta", 5)->setText(väärä);
            ruutu.TeeKysely();
            huomautukset << huomautus(ruutu);
        }
        ruutu.control("Ok")->Click();
        auki = ruutu.isLoaded();
        tila = RajausvalintaruudunTila;
        // If Ok had closed the dialog, the steps below would work on a dialog no longer loaded;
        // the checks after the run report the failure instead.
        if (!auki)
            return;
        ruutu.control("RajausValinta", 5)->setText("1");
        ruutu.TeeKysely();
        huomautukset << huomautus(ruutu);
        ruutu.control("Ok")->Click();
    });
    EXPECT_EQ(huomautukset, (QStringList{"Virheellinen valinta", "Virheellinen valinta", "Valinnassa 2 vientiä"}));
    // Three messages for two texts: each count refuses its own, and Ok checks the bound once more
    // and refuses "1O" again.
    EXPECT_EQ(viestit(), (QStringList{"Virheellinen rajausehto: 1 or 1=1", "Virheellinen rajausehto: 1O",
                                      "Virheellinen rajausehto: 1O"}));
    EXPECT_TRUE(auki);
    EXPECT_EQ(tila, 1);
    EXPECT_EQ(RajausvalintaruudunTila, 2);
    EXPECT_EQ(teksti, "Pvm 100211<200611;Tositenumero 0<1");
}

TEST_F(Rajausvalintaruutu, ThePreviousYearReadsItsOwnBoxesAndTable)
{
    // The previous year's table is a copy with 10 added to the voucher numbers, so its vouchers
    // are 11 to 13 and cannot be mixed up with this year's 1 to 3. The setting holds only the end
    // of the table's name.
    sql("Select * into Vienti_20101231 from Vienti");
    sql("update Vienti_20101231 set Tositenumero=Tositenumero+10");
    sql("update Parametrit set Ed_Vuoden_Tietojen_taulu='20101231'");
    parametritLue();
    // The table exists, but the caller passes 0, so the previous year is still not offered.
    EXPECT_EQ(aja(0, [](RajausvalintaForm& ruutu) {
                  EXPECT_FALSE(ruutu.control("MinkäKaudenVienneistäOption", 1)->Visible());
                  ruutu.control("Ok")->Click();
              }),
              "Pvm 100211<200611");

    const QString teksti = aja(-1, [this](RajausvalintaForm& ruutu) {
        EXPECT_TRUE(ruutu.control("MinkäKaudenVienneistäOption", 1)->Visible());
        // Boxes 34 and 35 are the previous year's voucher numbers, as 4 and 5 are this year's. The
        // proposal 13 is 3 + 10, read from the other table.
        EXPECT_EQ(ruutu.control("RajausValinta", 35)->Text(), "13");
        ruutu.control("MinkäKaudenVienneistäOption", 1)->setValue(-1);
        ruutu.onClick(*ruutu.control("MinkäKaudenVienneistäOption", 1));
        // Once the previous year is chosen, this year's boxes are closed to typing and the bounds
        // come from the other set.
        EXPECT_FALSE(ruutu.control("RajausValinta", 4)->Enabled());
        ruutu.control("RajausValinta", 34)->setText("12");
        ruutu.control("RajausValinta", 35)->setText("12");
        ruutu.TeeKysely();
        // Number 12 is the copy of voucher 2, which has two entries.
        EXPECT_EQ(huomautus(ruutu), "Valinnassa 2 vientiä");
        // A table gone from under the dialog: the count cannot be had, the dialog stays usable.
        sql("drop table Vienti_20101231");
        ruutu.TeeKysely();
        EXPECT_TRUE(huomautus(ruutu).startsWith("Valinnan vientejä ei voitu laskea")) << huomautus(ruutu).toStdString();
        EXPECT_EQ(RajausvalintaruudunTila, 1);
        ruutu.control("Ok")->Click();
    });
    // Ok does not need a count that succeeded: the text is handed back with the chosen table's
    // name in parentheses, although the table has been dropped.
    EXPECT_EQ(teksti, "Pvm 100211<200611;Tositenumero 12 (vienti_20101231)");

    // The setting now ends in a wildcard sign and names no table, so the choice stays hidden even
    // when the caller passes -1.
    sql("update Parametrit set Ed_Vuoden_Tietojen_taulu='2010123*'");
    parametritLue();
    aja(-1, [](RajausvalintaForm& ruutu) {
        EXPECT_FALSE(ruutu.control("MinkäKaudenVienneistäOption", 1)->Visible());
        ruutu.control("Ok")->Click();
    });
}

}  // namespace
}  // namespace zelvo
