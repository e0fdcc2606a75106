#include "editor/asiakirjatiedostot.h"

#include "core/viestit.h"
#include "core/tiedostodialogi.h"
#include "editor/asiakirjaikkunat.h"
#include "editor/frmMDIParent.h"
#include "editor/tekstiohjain.h"
#include "editor/txm.h"
#include "platform/ui/UiServices.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QMdiSubWindow>

namespace zelvo {

namespace {

const QString AsiakirjaSuodatin =
    QStringLiteral("RTF-muodossa (*.rtf)|*.rtf|Microsoft Word (*.doc)|*.doc|HTML-Hyperteksti (*.htm)|*.htm|"
                   "Tekstitiedostot (*.txt)|*.txt");
// Flags of the file dialogs: the file must exist; overwrite prompt; no read-only box.
constexpr int AvausLiput = 6148;
constexpr int TallennusLiput = 2054;
int tallennusSuodatin = 1;

void ilmoita(const QString& teksti)
{
    ViestiruutuNäytä(teksti, ui::MessageButtons::Ok, ui::MessageIcon::None);
}

std::optional<int> tunnettuMuoto(const QString& polku)
{
    const QString nimi = polku.toUpper();
    if (nimi.endsWith(QLatin1String("TXM")))
        return MuotoOma;
    if (nimi.endsWith(QLatin1String("RTF")))
        return MuotoRtf;
    if (nimi.endsWith(QLatin1String("HTM")) || nimi.endsWith(QLatin1String("HTML")))
        return MuotoHtml;
    if (nimi.endsWith(QLatin1String("DOC")))
        return MuotoWord;
    if (nimi.endsWith(QLatin1String("TXT")))
        return MuotoTeksti;
    return std::nullopt;
}

bool omaMuotoLataa(const QString& polku, TekstiOhjain& ohjain)
{
    QFile tiedosto(polku);
    if (!tiedosto.open(QIODevice::ReadOnly)) {
        ilmoita(QStringLiteral("Ei voi avata tiedostoa: ") + polku);
        return false;
    }
    const auto otsake = TxmOtsakeLue(tiedosto.read(TxmOtsakkeenPituus));
    tiedosto.close();
    if (!otsake) {
        ilmoita(QStringLiteral("Väärän tyyppinen tiedosto: ") + polku);
        return false;
    }
    if (otsake->versio == TxmVersio)
        Sivuasetukset = otsake->sivu;
    ohjain.setSivu(otsake->sivu);
    if (!ohjain.Load(polku, otsake->runkoAlkaa, MuotoOma)) {
        ilmoita(QStringLiteral("Ei voi lukea tiedostoa: ") + polku);
        return false;
    }
    return true;
}

// A file there that the control cannot read in its format opens no window, as saving that window
// would write what was made of it over the file; a name with no file behind it opens an empty
// document of that name.
bool muutLataa(const QString& polku, int muoto, TekstiOhjain& ohjain)
{
    KuvakansioAseta(polku, ohjain);
    if (!ohjain.Load(polku, 0, muoto) && QFileInfo::exists(polku)) {
        ilmoita(QStringLiteral("Ei voi lukea tiedostoa: ") + polku);
        return false;
    }
    SivuasetusTietue sivu = ohjain.sivu();
    const rtf::PageSetup& a = ohjain.LoadSaveAttribute;
    const std::pair<int32_t, int32_t*> arvot[] = {{a.paperWidth, &sivu.PageWidth},   {a.paperHeight, &sivu.PageHeight},
                                                  {a.marginLeft, &sivu.PageMarginL},  {a.marginTop, &sivu.PageMarginT},
                                                  {a.marginRight, &sivu.PageMarginR}, {a.marginBottom, &sivu.PageMarginB}};
    for (const auto& [arvo, kohde] : arvot) {
        if (arvo > 0)
            *kohde = arvo;
    }
    ohjain.setSivu(sivu);
    return true;
}

}  // namespace

int AvausmuotoNimestä(const QString& polku)
{
    if (const auto muoto = tunnettuMuoto(polku))
        return *muoto;
    QFile tiedosto(polku);
    if (tiedosto.open(QIODevice::ReadOnly) && TxmOtsakeLue(tiedosto.read(TxmOtsakkeenPituus)))
        return MuotoOma;
    return MuotoTeksti;
}

int TallennusmuotoNimestä(const QString& polku)
{
    return tunnettuMuoto(polku).value_or(MuotoOma);
}

void AsiakirjaAvaa(QString nimi)
{
    if (nimi.isEmpty()) {
        ui::FileDialogRequest pyyntö;
        pyyntö.mode = ui::FileDialogMode::Open;
        pyyntö.title = QStringLiteral("Avaa tiedosto");
        pyyntö.filter = AsiakirjaSuodatin;
        pyyntö.filterIndex = 1;
        pyyntö.flags = AvausLiput;
        const auto valinta = ui::uiServices().chooseFile(pyyntö);
        if (!valinta)
            return;
        nimi = valinta->fileName;
    }
    if (nimi.size() >= 2 && nimi.startsWith(u'"') && nimi.endsWith(u'"'))
        nimi = nimi.mid(1, nimi.size() - 2);
    AsiakirjaLataa(nimi, AvausmuotoNimestä(nimi));
}

bool AsiakirjaLataa(const QString& polku, int muoto)
{
    ui::UiServices& palvelut = ui::uiServices();
    palvelut.setMousePointer(ui::MousePointer::Hourglass);
    const int16_t paikka = AsiakirjapaikkaVaraa();
    frmMDIChild& ikkuna = AsiakirjaikkunaLataa(paikka);
    TekstiOhjain& ohjain = *ikkuna.TXTextControl1;
    // The control's notifications of what the load puts in do not count as changes.
    ikkuna.muutoksetOhitetaan = true;
    bool onnistui = true;
    if (muoto == MuotoOma)
        onnistui = omaMuotoLataa(polku, ohjain);
    else
        onnistui = muutLataa(polku, muoto, ohjain);
    ikkuna.muutoksetOhitetaan = false;
    if (onnistui) {
        ikkuna.tiedosto = polku;
        ikkuna.setCaption(polku.toUpper());
        ikkuna.Show();
    }
    // The control told its changes while loading and they were not counted, so the user's next
    // edit is the first change: nothing is left for OhitaSeuraavaMuutos to swallow.
    AsiakirjaTila& tila = Asiakirjatila[paikka];
    tila.Muuttunut = 0;
    if (!onnistui) {
        tila.Vapaa = -1;
        delete ikkuna.ikkuna();
    }
    palvelut.setMousePointer(ui::MousePointer::Normal);
    return onnistui;
}

void KuvakansioAseta(const QString& polku, TekstiOhjain& ohjain)
{
    const qsizetype viimeinen = polku.lastIndexOf(u'/');
    const QString kansio = viimeinen < 0 ? QString() : polku.left(viimeinen + 1);
    if (!kansio.isEmpty() && !QFileInfo(kansio).isDir()) {
        ui::MessageRequest viesti;
        viesti.caption = QStringLiteral("Viewer");
        viesti.text = QStringLiteral("Invalid image path: ") + kansio;
        viesti.icon = ui::MessageIcon::Exclamation;
        ui::uiServices().showMessage(viesti);
        ohjain.ViewImagePath.clear();
        return;
    }
    ohjain.ViewImagePath = kansio;
}

QString TallennusnimiKysy()
{
    ui::FileDialogRequest pyyntö;
    pyyntö.mode = ui::FileDialogMode::Save;
    pyyntö.title = QStringLiteral("Save As");
    pyyntö.filter = AsiakirjaSuodatin;
    pyyntö.filterIndex = tallennusSuodatin;
    pyyntö.flags = TallennusLiput;
    const auto valinta = TiedostoKysy(pyyntö);
    if (!valinta)
        return {};
    tallennusSuodatin = valinta->filterIndex;
    return valinta->fileName;
}

void AsiakirjaTallenna()
{
    const frmMDIParent* kehys = EditoriKehys();
    frmMDIChild* ikkuna = kehys ? kehys->aktiivinen() : nullptr;
    if (!ikkuna)
        return;
    // A caption other than "Asiakirja..." is the file's path in capitals; the window knows the
    // file in its own spelling, which another file of the same letters in other capitals lacks.
    const QString nimi = ikkuna->Caption().left(9) == QLatin1String("Asiakirja") ? TallennusnimiKysy() : ikkuna->tiedosto;
    if (!nimi.isEmpty())
        AsiakirjaKirjoita(nimi, *ikkuna);
}

void AsiakirjaTallennaNimellä()
{
    const frmMDIParent* kehys = EditoriKehys();
    frmMDIChild* ikkuna = kehys ? kehys->aktiivinen() : nullptr;
    if (!ikkuna)
        return;
    const QString nimi = TallennusnimiKysy();
    if (!nimi.isEmpty())
        AsiakirjaKirjoita(nimi, *ikkuna);
}

bool AsiakirjaKirjoita(const QString& polku)
{
    const frmMDIParent* kehys = EditoriKehys();
    frmMDIChild* ikkuna = kehys ? kehys->aktiivinen() : nullptr;
    return ikkuna && AsiakirjaKirjoita(polku, *ikkuna);
}

bool AsiakirjaKirjoita(const QString& polku, frmMDIChild& ikkuna)
{
    TekstiOhjain& ohjain = *ikkuna.TXTextControl1;
    ui::UiServices& palvelut = ui::uiServices();
    palvelut.setMousePointer(ui::MousePointer::Hourglass);
    const int muoto = TallennusmuotoNimestä(polku);
    const SivuasetusTietue sivu = ohjain.sivu();
    bool onnistui = false;
    if (muoto == MuotoOma) {
        // Header and document go into a new file that replaces the earlier one only when whole.
        QSaveFile tiedosto(polku);
        if (!tiedosto.open(QIODevice::WriteOnly)) {
            palvelut.setMousePointer(ui::MousePointer::Normal);
            ilmoita(QStringLiteral("Ei voi avata tiedostoa: ") + polku);
            return false;
        }
        const QByteArray sisältö = TxmOtsake(sivu) + ohjain.tallennettavat(MuotoOma);
        onnistui = tiedosto.write(sisältö) == sisältö.size() && tiedosto.commit();
    } else {
        if (muoto != MuotoTeksti)
            ohjain.LoadSaveAttribute = rtf::PageSetup{sivu.PageWidth,  sivu.PageHeight,  sivu.PageMarginL,
                                                      sivu.PageMarginT, sivu.PageMarginR, sivu.PageMarginB};
        onnistui = ohjain.Save(polku, 0, muoto);
    }
    palvelut.setMousePointer(ui::MousePointer::Normal);
    if (!onnistui) {
        ilmoita(QStringLiteral("Can't save file: ") + polku);
        return false;
    }
    ikkuna.tiedosto = polku;
    ikkuna.setCaption(polku.toUpper());
    AsiakirjanTila(ikkuna).Muuttunut = 0;
    return true;
}

void TekstiLisää()
{
    const frmMDIParent* kehys = EditoriKehys();
    TekstiOhjain* ohjain = kehys ? kehys->aktiivinenOhjain() : nullptr;
    if (!ohjain)
        return;
    ui::FileDialogRequest pyyntö;
    pyyntö.mode = ui::FileDialogMode::Open;
    pyyntö.title = QStringLiteral("Lisää teksti");
    pyyntö.filter = QStringLiteral("Tekstimuodossa (*.txt)|*.txt|RTF-muodossa (*.rtf)|*.rtf");
    pyyntö.flags = TallennusLiput;
    const auto valinta = ui::uiServices().chooseFile(pyyntö);
    if (!valinta)
        return;
    const QString& polku = valinta->fileName;
    const bool lisätty = polku.endsWith(QLatin1String("RTF"), Qt::CaseInsensitive) ? ohjain->RTFImport(polku)
                                                                                    : ohjain->TextImport(polku);
    if (!lisätty)
        ilmoita(QStringLiteral("Ei voi lisätä tiedostoa: ") + polku);
}

}  // namespace zelvo
