// The list editor offscreen on the shared company: definitions read and written back as the
// engine reads them, the ones it refuses, a saved list printed as before, and the layout window's
// field boxes, options, new and deleted fields, mouse and closing.

#include "ListanRivitTesti.h"

#include "lists/Listamuutos.h"

#include "core/huomautus.h"
#include "core/valitysmuuttujat.h"

#include "platform/ui/FormRegistry.h"

#include <QFile>
#include <QListWidget>
#include <QTimer>

#include <functional>

namespace zelvo::test {

namespace {

// Runs the list editor window on definition files written for each test. A test writes a file with
// kirjoita and hands muokkaa an action, which a timer runs once the window is open. ListanMuokkaus
// holds the test until the window has closed, so the file's bytes and the messages in ui.shown can
// be checked right after muokkaa returns. Questions the window asks take their replies from
// ui.answers, so a reply has to be queued before the step that asks. Mouse handlers are called
// directly with coordinates in twips.
class ListamuutosTesti : public ListanRivitTesti {
protected:
    // The editor's notice about a saved list goes through the main window, so a bare form is
    // registered under that name and created before a test runs.
    void SetUp() override
    {
        ListanRivitTesti::SetUp();
        ui::forms().registerForm(PääikkunaNimi, [] { return std::make_unique<ui::Form>(PääikkunaNimi); });
        ui::forms().instance(PääikkunaNimi);
    }
    void TearDown() override
    {
        // The reverse of SetUp: the forms are dropped while the base fixture is still in place.
        ui::forms().reset();
        ListanRivitTesti::TearDown();
    }

    // One editing run of the file: the user's action runs in the open window; a window still
    // open after it is closed without saving.
    void muokkaa(const QString& nimi, const std::function<void(Listamuutos&)>& toiminta)
    {
        Listamuutos& f = ListamuutosIkkuna();
        // Its own timer: a run that never shows the window leaves nothing for the next run. The
        // first tick is the user's action; a window still open at a later tick is closed.
        QTimer ajastin;
        bool tehty = false;
        QObject::connect(&ajastin, &QTimer::timeout, [&f, &toiminta, &tehty] {
            if (!tehty) {
                // Set before the action runs, so a tick that comes while the action is still at
                // work cannot start it a second time.
                tehty = true;
                toiminta(f);
            } else if (f.isLoaded()) {
                // A change enables this button and also makes closing ask about unsaved work.
                // Disabled first, the window closes without a question nobody would answer.
                f.control(QStringLiteral("Talleta"))->setEnabled(false);
                f.Unload();
            }
        });
        // The timer repeats every 10 ms and has to be running before ListanMuokkaus is called,
        // because that call returns only after the window has closed.
        ajastin.start(10);
        QString tiedosto = nimi;
        f.ListanMuokkaus(tiedosto, QString());
    }
    static void talleta(Listamuutos& f) { f.control(QStringLiteral("Talleta"))->Click(); }
    // Saved with nothing changed: the button is enabled as by an edit undone.
    static void talletaSellaisenaan(Listamuutos& f)
    {
        f.control(QStringLiteral("Talleta"))->setEnabled(true);
        talleta(f);
    }
    // The file saved unchanged.
    QByteArray talletettuna(const QString& nimi, const QStringList& rivit)
    {
        // If the editor wrote nothing, the bytes put here by kirjoita would come back. A case
        // therefore proves the saving only where its expected text differs from its input.
        kirjoita(nimi, rivit);
        muokkaa(nimi, talletaSellaisenaan);
        return tiedosto(nimi);
    }
    QByteArray tiedosto(const QString& nimi) const
    {
        // Read without text mode, so line ends and single-byte letters are compared exactly as
        // stored. A file that cannot be opened gives the same empty result as an empty one.
        QFile f(kansio.filePath(nimi));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static ui::Control& c(Listamuutos& f, const QString& nimi, int i = ui::NoIndex) { return *f.control(nimi, i); }
    static QStringList entries(ui::Control& lista)
    {
        QStringList rivit;
        for (int i = 0; i < lista.ListCount(); ++i)
            rivit << lista.List(i);
        return rivit;
    }
    static QStringList laatikot(Listamuutos& f)
    {
        QStringList otsikot;
        // UBound is the last index and not a count, hence the <=. Hidden boxes are passed over, so
        // the result is the row of fields in index order.
        for (int i = 0; i <= f.UBound(QStringLiteral("Rivikenttä")); ++i) {
            if (c(f, QStringLiteral("Rivikenttä"), i).Visible())
                otsikot << c(f, QStringLiteral("Rivikenttä"), i).Caption();
        }
        return otsikot;
    }
    // The centre of a control in twips of another one.
    static QPointF keskellä(ui::Control& kohde, ui::Control& mistä)
    {
        // The two controls may have different parents, so the point goes through screen
        // coordinates. One pixel is 15 twips at 96 dots per inch (1440 / 96): 10 pixels become
        // 150.
        const QPoint p = mistä.widget()->mapFromGlobal(kohde.widget()->mapToGlobal(kohde.widget()->rect().center()));
        return QPointF(p.x() * 15.0, p.y() * 15.0);
    }

    const QString lista = QStringLiteral("Oma.LST");
};

TEST_F(ListamuutosTesti, DefinitionsAreWrittenBackAsTheEngineReadsThem)
{
    struct Tapaus {
        const char* nimi;
        QStringList rivit;
        QByteArray talletettu;
    };
    // What saving changes, case by case. A length shorter than the name grows: "Tilit.Tilinro" has
    // 13 characters, so 8 becomes 13, while 8 is enough for the 7 of "Tilinro". The empty table
    // entry, the comment and the space at the end of the order are dropped, and otsikko gets its
    // capital. Print kind 1 leaves no line, while 3 is written with a space before it. Fontti and
    // the field option Oma are carried through, the semicolon inside "a;b" does not split it, and
    // options come out in the editor's own order. The letter ä is the single byte E4.
    const Tapaus tapaukset[] = {
        {"three keys",
         {QStringLiteral("Taulu=\"Tilit\""), QStringLiteral("Otsikko=\"Tilit\""),
          QStringLiteral("Tulostuskentät=\"Tilinro;Pituus=8,Tilit.Tilinro;Pituus=8\"")},
         "Taulu=\"Tilit\"\r\nOtsikko=\"Tilit\"\r\nTulostuskent\xe4t=\"Tilinro;Pituus=8,Tilit.Tilinro;Pituus=13\"\r\n"},
        {"print kind, comment, lower-case key, empty table entry",
         {QStringLiteral("Taulu=\"Tilit,,Vienti\""), QStringLiteral("otsikko=\"O'Brien\""),
          QStringLiteral("Tulostuslaji=3"), QStringLiteral("Järjestys=\"Tilin_nimi \" ' lajittelu"),
          QStringLiteral("Tulostuskentät=\"Tilinro;Pituus=8\"")},
         "Taulu=\"Tilit,Vienti\"\r\nOtsikko=\"O'Brien\"\r\nTulostuslaji= 3\r\nJ\xe4rjestys=\"Tilin_nimi\"\r\n"
         "Tulostuskent\xe4t=\"Tilinro;Pituus=8\"\r\n"},
        {"print kind 1, today's date, carried key and options",
         {QStringLiteral("Taulu=\"Tilit\""), QStringLiteral("Otsikko=\"X\""), QStringLiteral("Tulostuslaji=1"),
          QStringLiteral("Fontti=\"Arial\""),
          QStringLiteral("Tulostuskentät=NytPvm;Pituus=10;Kohdistus=oikea ;Oma=\"a;b\";Muoto=\"0.00\";GrafRyhmä=tosi")},
         "Taulu=\"Tilit\"\r\nOtsikko=\"X\"\r\nFontti=\"Arial\"\r\n"
         "Tulostuskent\xe4t=NytPvm;Pituus=10;Muoto=\"0.00\";GrafRyhm\xe4=tosi;Kohdistus=oikea ;Oma=\"a;b\"\r\n"},
    };
    for (const Tapaus& t : tapaukset) {
        // Emptied for each case, so the comparison below sees that case's notice alone.
        ui.shown.clear();
        EXPECT_EQ(talletettuna(lista, t.rivit), t.talletettu) << t.nimi;
        // The main window's notice, shown in a box by the test's bare main window.
        EXPECT_EQ(näytetyt(), QStringList{QStringLiteral("Muokattu lista talletettu tiedostoon Oma.LST")}) << t.nimi;
    }

    kirjoita(lista, {QStringLiteral("Taulu=\"Tilit,,Vienti\""), QStringLiteral("Otsikko=\"X\""),
                     QStringLiteral("Tulostuskentät=\"NytPvm,Tilinro\"")});
    muokkaa(lista, [](Listamuutos& f) {
        EXPECT_EQ(c(f, QStringLiteral("KentänArvo")).Text(), QStringLiteral("Date()"));
        // The empty entry between the commas takes no index: Tilit is 0 and Vienti 1, which is
        // also the upper bound.
        EXPECT_EQ(c(f, QStringLiteral("TaulunNimi"), 1).Caption(), QStringLiteral("Vienti"));
        EXPECT_EQ(f.UBound(QStringLiteral("TaulunNimi")), 1);
        EXPECT_TRUE(entries(c(f, QStringLiteral("TaulunKentät"), 0)).contains(QStringLiteral("Tilin_nimi")));
        // Tilinro is given no length here and gets 9 characters, two more than its name has.
        EXPECT_EQ(c(f, QStringLiteral("Rivikenttä"), 1).Width(), 9 * LeveysyksikköäMerkille);
    });
}

TEST_F(ListamuutosTesti, DefinitionsTheEditorCannotHoldAreRefused)
{
    const QString ymmärrä = QStringLiteral("Listamääritys, jota muokkausohjelma ei ymmärrä:");
    struct Tapaus {
        QString rivi;
        QString viesti;
    };
    const Tapaus tapaukset[] = {
        {QStringLiteral("TULOSTUSKENTÄTMK=\"Tilinro\""), ymmärrä},
        {QStringLiteral("Tuntematon=1"), ymmärrä},
        {QStringLiteral("Lomaketiedosto=\"Kirje.lom\""), QStringLiteral("Valitsemaasi listamallia ei voi muokata")},
        {QStringLiteral("TulErikoiskäsittely=\"Tase\""),
         QStringLiteral("Raportti sisältää erikoiskenttiä, raporttia ei saa muuttaa")},
    };
    for (const Tapaus& t : tapaukset) {
        ui.shown.clear();
        // The tested line stands after the print kind on purpose. In the opposite order the form
        // file line would not be refused, as the case after the loop shows.
        kirjoita(lista, {QStringLiteral("Taulu=\"Tilit\""), QStringLiteral("Tulostuslaji=1"), t.rivi,
                         QStringLiteral("Tulostuskentät=\"Tilinro\"")});
        // The action runs only if the window opens, so reaching it is the failure.
        muokkaa(lista, [](Listamuutos&) { ADD_FAILURE() << "the window was shown"; });
        ASSERT_EQ(ui.shown.size(), 1) << t.rivi.toStdString();
        EXPECT_TRUE(ui.shown[0].text.startsWith(t.viesti)) << ui.shown[0].text.toStdString();
        if (t.viesti == ymmärrä) {
            EXPECT_TRUE(ui.shown[0].text.contains(t.rivi)) << ui.shown[0].text.toStdString();
        }
    }
    // A print kind after the form file line makes it editable again.
    kirjoita(lista, {QStringLiteral("Taulu=\"Tilit\""), QStringLiteral("Lomaketiedosto=\"Kirje.lom\""),
                     QStringLiteral("Tulostuslaji=1"), QStringLiteral("Tulostuskentät=\"Tilinro\"")});
    // Only the opening matters here. The action changes nothing, and the next tick closes the
    // window.
    bool näytetty = false;
    muokkaa(lista, [&näytetty](Listamuutos&) { näytetty = true; });
    EXPECT_TRUE(näytetty);

    ui.shown.clear();
    muokkaa(QStringLiteral("Puuttuu.LST"), [](Listamuutos&) { ADD_FAILURE() << "the window was shown"; });
    ASSERT_EQ(ui.shown.size(), 1);
    EXPECT_EQ(ui.shown[0].text, QStringLiteral("Tulostuksen määritystiedostoa 'Puuttuu.LST' ei löydy"));

    // With no file given and none to choose, nothing opens.
    ASSERT_TRUE(QFile::remove(kansio.filePath(lista)));
    ui.shown.clear();
    // The folder must hold no list at this point: the only one written was removed above, and
    // Puuttuu.LST was never created.
    muokkaa(QString(), [](Listamuutos&) { ADD_FAILURE() << "the window was shown"; });
    ASSERT_EQ(ui.shown.size(), 1);
    EXPECT_EQ(ui.shown[0].text, QStringLiteral("Yhtään lomakemääritystä (*.LST) ei löytynyt"));
    EXPECT_EQ(KysymysPeruttu, 0);
}

TEST_F(ListamuutosTesti, SavedListPrintsAsBefore)
{
    kirjoita(lista, {QStringLiteral("Taulu=\"Tilit\""), QStringLiteral("Otsikko=\"Tilit O'Brien\""),
                     QStringLiteral("EITULRAJAUSTA=1"), QStringLiteral("Järjestys=\"Tilin_nimi\""),
                     QStringLiteral("Tulostusehto=\"Tilin_nimi like 'M*'\""),
                     QStringLiteral("Tulostuskentät=Tilinro;Pituus=8;Otsikko=\"Nro\",Tilin_nimi;Pituus=30")});
    ASSERT_EQ(aja(lista), 0);
    const QStringList ennen = rivit();
    // Guards the comparison at the end, which two empty prints would also pass.
    ASSERT_GE(ennen.size(), 4);
    muokkaa(lista, talletaSellaisenaan);
    // The condition has single quotes and a wildcard inside a quoted value, and both must come
    // through unchanged for the same rows to be chosen.
    EXPECT_TRUE(tiedosto(lista).contains("Tulostusehto=\"Tilin_nimi like 'M*'\""));
    ASSERT_EQ(aja(lista), 0);
    EXPECT_EQ(rivit(), ennen);
}

TEST_F(ListamuutosTesti, OptionsPrintKindNewAndDeletedFields)
{
    kirjoita(lista, {QStringLiteral("Taulu=\"Tilit\""), QStringLiteral("Otsikko=\"X\""),
                     QStringLiteral("Tulostuskentät=\"Tilinro;GrafRyhmä=tosi,Tilin_nimi\"")});
    muokkaa(lista, [this](Listamuutos& f) {
        // A chosen option button reads -1, whereas the print kind further down reads 1 when
        // ticked. Index 0 is the "tosi" choice, and clicking index 1 takes the option off the
        // field, so it is absent from the saved line.
        EXPECT_EQ(c(f, QStringLiteral("GrafRyhmä"), 0).Value(), -1);
        c(f, QStringLiteral("GrafRyhmä"), 1).Click();
        c(f, QStringLiteral("KenttaCombo")).setListIndex(1);
        EXPECT_EQ(c(f, QStringLiteral("SarakeYhteensä"), 1).Value(), -1);
        c(f, QStringLiteral("SarakeYhteensä"), 0).Click();
        // Going to the other field and back shows that the choice is stored with its field and not
        // just left standing in the buttons.
        c(f, QStringLiteral("KenttaCombo")).setListIndex(0);
        c(f, QStringLiteral("KenttaCombo")).setListIndex(1);
        EXPECT_EQ(c(f, QStringLiteral("SarakeYhteensä"), 0).Value(), -1);

        // Both print kinds cleared: "Lista" again.
        c(f, QStringLiteral("Tulostuslaji"), 0).Click();
        EXPECT_EQ(c(f, QStringLiteral("Tulostuslaji"), 0).Value(), 1);

        // The new field comes before the selected one and is selected.
        c(f, QStringLiteral("UusiKenttä")).Click();
        EXPECT_EQ(laatikot(f), (QStringList{QStringLiteral("Tilinro"), QStringLiteral("Uusikenttä"),
                                            QStringLiteral("Tilin_nimi")}));
        // The boxes and the combo are matched by index, so an insertion must put the new name at
        // the same place in both.
        EXPECT_EQ(entries(c(f, QStringLiteral("KenttaCombo"))), laatikot(f));
        EXPECT_EQ(c(f, QStringLiteral("KenttaCombo")).ListIndex(), 1);
        EXPECT_EQ(c(f, QStringLiteral("KentänArvo")).Text(), QStringLiteral("Uusikenttä"));
        // 300 units are 6 characters at 50 each, so the starting width does not follow the 10
        // letters of the name.
        EXPECT_EQ(c(f, QStringLiteral("Rivikenttä"), 1).Width(), 300);

        // Deleting asks first; No keeps the field.
        ui.answers.push_back(ui::MessageResult::No);
        c(f, QStringLiteral("PoistaKenttä")).Click();
        EXPECT_EQ(ui.shown.back().text, QStringLiteral("Poistetaanko kenttä (Uusikenttä) listasta?"));
        EXPECT_EQ(laatikot(f).size(), 3);
        c(f, QStringLiteral("Leveys")).setText(QStringLiteral("5"));
        // The typed length takes effect when the box is left, so the handler is called directly. 5
        // characters at 50 units make 250, and the tolerance of 15 is one pixel.
        f.onLostFocus(c(f, QStringLiteral("Leveys")));
        EXPECT_NEAR(c(f, QStringLiteral("Rivikenttä"), 1).Width(), 250, 15);
        talleta(f);
    });
    // The lengths not given in the file are written out: 9 for Tilinro and 12 for Tilin_nimi, two
    // more than their names have. YhtSumma comes from the button clicked for the second field.
    EXPECT_EQ(tiedosto(lista), QByteArray("Taulu=\"Tilit\"\r\nOtsikko=\"X\"\r\n"
                                          "Tulostuskent\xe4t=\"Tilinro;Pituus=9,Uusikentt\xe4;Pituus=5,"
                                          "Tilin_nimi;Pituus=12;YhtSumma=tosi\"\r\n"));

    kirjoita(lista, {QStringLiteral("Taulu=\"Tilit\""), QStringLiteral("Tulostuskentät=\"Tilinro\"")});
    ui.shown.clear();
    muokkaa(lista, [this](Listamuutos& f) {
        c(f, QStringLiteral("PoistaKenttä")).Click();
        // One message and no queued reply: the last field is refused before any question. A failed
        // ASSERT leaves only the lambda, and the next tick still closes the window.
        ASSERT_EQ(ui.shown.size(), 1);
        EXPECT_EQ(ui.shown[0].text, QStringLiteral("Tulostuslistassa täytyy olla vähintään yksi kenttä ==>\r\n"
                                                   "Viimeistä kenttää ei saa poistaa"));
        EXPECT_EQ(laatikot(f), QStringList{QStringLiteral("Tilinro")});
    });
}

TEST_F(ListamuutosTesti, BoxesFollowThePointerAreWidenedFromTheirEdgeAndTakeDroppedNames)
{
    kirjoita(lista, {QStringLiteral("Taulu=\"Tilit\""), QStringLiteral("Otsikko=\"X\""),
                     QStringLiteral("Tulostuskentät=\"Tilinro;Pituus=8,Tilin_nimi;Pituus=8\"")});
    muokkaa(lista, [](Listamuutos& f) {
        ui::Control& eka = c(f, QStringLiteral("Rivikenttä"), 0);
        ui::Control& toka = c(f, QStringLiteral("Rivikenttä"), 1);
        // With no button held, the move only selects the box under the pointer. That is not a
        // change, so saving stays disabled.
        f.onMouseMove(toka, 0, 0, 200, 250);
        EXPECT_EQ(c(f, QStringLiteral("KenttaCombo")).ListIndex(), 1);
        EXPECT_EQ(c(f, QStringLiteral("KentänArvo")).Text(), QStringLiteral("Tilin_nimi"));
        EXPECT_FALSE(c(f, QStringLiteral("Talleta")).Enabled());

        // Held within 100 units of the right edge: wider as the pointer moves, never 200 or less.
        f.onMouseDown(eka, 1, 0, 390, 250);
        // The box is 8 characters or 400 units wide, so a press at 390 is 10 units from the edge
        // and starts the widening.
        EXPECT_EQ(eka.widget()->cursor().shape(), Qt::SizeHorCursor);
        f.onMouseMove(eka, 1, 0, 705, 250);
        EXPECT_NEAR(eka.Width(), 705, 15);
        // 150 is under the limit, so the move is ignored and the box keeps 705, also when the
        // button is released there.
        f.onMouseMove(eka, 1, 0, 150, 250);
        EXPECT_NEAR(eka.Width(), 705, 15);
        EXPECT_NEAR(toka.Left(), 100 + 400 + 200, 15);  // the row moves on release
        f.onMouseUp(eka, 1, 0, 150, 250);
        // The row starts at 100 and leaves 200 between boxes: the second box was at 100 + 400 +
        // 200 = 700 and moves to 1005.
        EXPECT_NEAR(toka.Left(), 100 + 705 + 200, 15);
        EXPECT_TRUE(c(f, QStringLiteral("Talleta")).Enabled());

        // A field name pressed in the table's list and released over a box.
        ui::Control& kentät = c(f, QStringLiteral("TaulunKentät"), 0);
        auto* lista = kentät.widgetAs<QListWidget>();
        const QRect rivi = lista->visualItemRect(lista->item(1));
        // visualItemRect counts from the viewport, but the handler expects a point in the list
        // control, so the point is mapped before it is turned into twips.
        const QPoint painettu = lista->viewport()->mapTo(lista, rivi.center());
        f.onMouseDown(kentät, 1, 0, painettu.x() * 15.0, painettu.y() * 15.0);
        // The moves and the release go to the list where the press began, so the target box is
        // given in that list's coordinates, even though the point lies outside it.
        const QPointF pudotus = keskellä(toka, kentät);
        f.onMouseMove(kentät, 1, 0, pudotus.x(), pudotus.y());
        EXPECT_EQ(kentät.widget()->cursor().shape(), Qt::DragCopyCursor);
        f.onMouseUp(kentät, 1, 0, pudotus.x(), pudotus.y());
        // The drop must reach three places: the box, the value shown for the selected field and
        // the combo's entry at the same index.
        EXPECT_EQ(toka.Caption(), lista->item(1)->text());
        EXPECT_EQ(c(f, QStringLiteral("KentänArvo")).Text(), lista->item(1)->text());
        EXPECT_EQ(c(f, QStringLiteral("KenttaCombo")).List(1), lista->item(1)->text());
    });
}

TEST_F(ListamuutosTesti, ClosingAsksOnlyAfterAChange)
{
    kirjoita(lista, {QStringLiteral("Taulu=\"Tilit\""), QStringLiteral("Otsikko=\"X\""),
                     QStringLiteral("Tulostuskentät=\"Tilinro\"")});
    const QByteArray alkuperäinen = tiedosto(lista);
    muokkaa(lista, [this](Listamuutos& f) {
        EXPECT_TRUE(f.Unload(ui::UnloadMode::FromFrame));
        EXPECT_TRUE(ui.shown.isEmpty());
    });
    muokkaa(lista, [this](Listamuutos& f) {
        c(f, QStringLiteral("RaportinOtsikko")).setText(QStringLiteral("Uusi"));
        ui.answers.push_back(ui::MessageResult::No);
        // A No makes Unload return false and leaves the window loaded, so the same window can be
        // asked again and closed with a Yes.
        EXPECT_FALSE(f.Unload(ui::UnloadMode::FromFrame));
        ASSERT_EQ(ui.shown.size(), 1);
        EXPECT_EQ(ui.shown[0].text, QStringLiteral("Listan muokkausta ei ole talletettu,\r\n"
                                                   "hylätäänkö muutos (=poistutaan tallentamatta)?"));
        ui.answers.push_back(ui::MessageResult::Yes);
        EXPECT_TRUE(f.Unload(ui::UnloadMode::FromFrame));
    });
    EXPECT_EQ(tiedosto(lista), alkuperäinen);

    // A name outside the program folder is refused and the window stays open.
    bool aukiTallennuksenJälkeen = false;
    muokkaa(lista, [&aukiTallennuksenJälkeen](Listamuutos& f) {
        c(f, QStringLiteral("Listamallitiedosto")).setText(QStringLiteral("../Ulos"));
        talleta(f);
        // Looks at the window after the action has returned to the event loop and not in the
        // middle of the click. The flag starts as false, so a check that never ran also fails the
        // test.
        QTimer::singleShot(0, [&f, &aukiTallennuksenJälkeen] { aukiTallennuksenJälkeen = f.isLoaded(); });
    });
    EXPECT_TRUE(aukiTallennuksenJälkeen);
    EXPECT_TRUE(näytetyt().contains(QStringLiteral("Virheellinen tiedoston nimi tai levyasemassa virhe: '../Ulos'")));
    // The name was typed without an extension, so the file is looked for with the .Lst that saving
    // would add.
    EXPECT_FALSE(QFile::exists(kansio.filePath(QStringLiteral("../Ulos.Lst"))));
    EXPECT_EQ(tiedosto(lista), alkuperäinen);
}

}  // namespace

}  // namespace zelvo::test
