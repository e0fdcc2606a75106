/*
 * Builds the modal dialogs for paragraph frames, image distances and new tables, and inserts image
 * files into a text control. The frames and image dialogs read the control's state when they are
 * constructed, and no dialog writes to the control before its OK button is pressed. The show
 * functions take the control from Dialogikohde, which must be set beforehand, and keep the dialog
 * on the stack while it runs. Both insert functions share one helper and differ in whether a
 * failure is reported.
 */
#include "editor/editoridialogit.h"

#include "core/luvut.h"
#include "editor/asiakirjaikkunat.h"
#include "editor/tekstiohjain.h"
#include "editor/yksikot.h"
#include "platform/numeric/CheckedConversion.h"
#include "platform/rtf/RtfPageSetup.h"
#include "platform/ui/UiServices.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace zelvo {

namespace {

// The sizes the table dialog's lists offer, and the largest it inserts: such a table goes in at
// once, where one of thousands of rows would hold the editor up for minutes.
constexpr int TaulukonRivejäEnintään = 100;
constexpr int TaulukonSarakkeitaEnintään = 12;

// The leading number of a box's text.
double alkuluku(const QString& teksti)
{
    // The entries of the frame lists begin with a space, as in " 3 pt", so the text is trimmed
    // before its number is read.
    QString luettava = teksti.trimmed();
    return LukuPilkkutekstistä(luettava);
}

// A pair of buttons below the dialog; the first accepts through `hyväksy`.
void napit(QDialog& dialogi, QBoxLayout& asettelu, const QString& ok, const QString& peruutus,
           const std::function<void()>& hyväksy)
{
    // The OK button only calls hyväksy; the dialog stays open until that callback calls accept()
    // itself. The table dialog relies on this to refuse a size without closing.
    auto* rivi = new QHBoxLayout;
    rivi->addStretch();
    auto* okNappi = new QPushButton(ok);
    okNappi->setObjectName(QStringLiteral("Ok"));
    okNappi->setDefault(true);
    auto* peruNappi = new QPushButton(peruutus);
    peruNappi->setObjectName(QStringLiteral("Peruutus"));
    rivi->addWidget(okNappi);
    rivi->addWidget(peruNappi);
    asettelu.addLayout(rivi);
    QObject::connect(okNappi, &QPushButton::clicked, &dialogi, hyväksy);
    QObject::connect(peruNappi, &QPushButton::clicked, &dialogi, &QDialog::reject);
}

void modaalina(QDialog& dialogi)
{
    dialogi.setModal(true);
    dialogi.show();
    ui::uiServices().runModal(dialogi);
}

// Runs parallel to valinnat: entry i is the bit of checkbox i. The constructor and hyväksy both
// index by position, so the two arrays and the captions must keep the same order.
constexpr int FrameBits[] = {rtf::FrameLeft,       rtf::FrameRight,       rtf::FrameTop,      rtf::FrameBottom,
                             rtf::FrameTabLines,   rtf::FrameDoubleLines, rtf::FrameConnected};

}  // namespace

frmFramesDlg::frmFramesDlg(TekstiOhjain& ohjain) : ohjain_(ohjain)
{
    setObjectName(QStringLiteral("frmFramesDlg"));
    setWindowTitle(QStringLiteral("Paragraph Frames"));
    auto* asettelu = new QVBoxLayout(this);
    auto* osat = new QGroupBox(QStringLiteral("Parts:"));
    auto* osaAsettelu = new QVBoxLayout(osat);
    auto* tyylit = new QGroupBox(QStringLiteral("Styles:"));
    auto* tyyliAsettelu = new QVBoxLayout(tyylit);
    const char* otsikot[] = {"&Vasen", "&Oikea", "&Yläreuna", "&Alareuna", "T&ab ", "&Double Lines", "Connected &Frames"};
    const int tyyli = ohjain.FrameStyle();
    for (size_t i = 0; i < valinnat.size(); ++i) {
        valinnat[i] = new QCheckBox(QString::fromUtf8(otsikot[i]));
        valinnat[i]->setObjectName(QString::fromUtf8(otsikot[i]).remove(u'&').trimmed());
        valinnat[i]->setChecked(tyyli & FrameBits[i]);
        (i < 5 ? osaAsettelu : tyyliAsettelu)->addWidget(valinnat[i]);
        const int bitti = FrameBits[i];
        // clicked is not emitted by setChecked, so the initial states leave napsautetut at 0. A
        // bit stays set once its box has been clicked, even if a second click restores the old
        // state.
        connect(valinnat[i], &QCheckBox::clicked, this, [this, bitti] { napsautetut |= bitti; });
    }
    auto* rivit = new QHBoxLayout;
    rivit->addWidget(osat);
    rivit->addWidget(tyylit);
    asettelu->addLayout(rivit);
    auto* lomake = new QFormLayout;
    // arvo is in twips, 20 to a point, so 30 is shown as "1.5 pt" although the list itself offers
    // whole points. A value of -1 leaves the box empty, which hyväksy takes as no change.
    const auto lista = [](int alku, int loppu, int arvo) {
        auto* laatikko = new QComboBox;
        laatikko->setEditable(true);
        for (int n = alku; n <= loppu; ++n)
            laatikko->addItem(u' ' + QString::number(n) + QStringLiteral(" pt"));
        laatikko->setEditText(arvo == -1 ? QString() : QString::number(arvo / 20.0) + QStringLiteral(" pt"));
        return laatikko;
    };
    cboLineWidth = lista(1, 12, ohjain.FrameLineWidth());
    cboLineWidth->setObjectName(QStringLiteral("cboLineWidth"));
    cboTextDistance = lista(0, 12, ohjain.FrameDistance());
    cboTextDistance->setObjectName(QStringLiteral("cboTextDistance"));
    // Read back after the edit text has been set, so an untouched box compares equal to these
    // later.
    alkuleveys_ = cboLineWidth->currentText();
    alkuetäisyys_ = cboTextDistance->currentText();
    lomake->addRow(QStringLiteral("&Line Width:"), cboLineWidth);
    lomake->addRow(QStringLiteral("&Text Distance:"), cboTextDistance);
    asettelu->addLayout(lomake);
    napit(*this, *asettelu, QStringLiteral("OK"), QStringLiteral("Peruutus"), [this] { hyväksy(); });
}

void frmFramesDlg::hyväksy()
{
    // Only clicked boxes contribute to the style number. A ticked part adds its bit and an
    // unticked one adds 256 times the bit: a bit of 2 goes out as 2 or as 512. Parts that were
    // never clicked are absent from the number altogether.
    int tyyli = 0;
    for (size_t i = 0; i < 5; ++i) {
        if (napsautetut & FrameBits[i])
            tyyli += valinnat[i]->isChecked() ? FrameBits[i] : 256 * FrameBits[i];
    }
    if (napsautetut & rtf::FrameConnected)
        tyyli += valinnat[6]->isChecked() ? rtf::FrameConnected : 256 * rtf::FrameConnected;
    // Double lines have an opposite bit of their own, so unticking sends FrameSingleLines instead
    // of the multiple of 256 used for the other boxes.
    if (napsautetut & rtf::FrameDoubleLines)
        tyyli += valinnat[5]->isChecked() ? rtf::FrameDoubleLines : rtf::FrameSingleLines;
    ohjain_.setFrameStyle(tyyli);
    // A box left as it was keeps the value, also one in part points that the list cannot show.
    const auto pisteet = [](const QComboBox& laatikko, const QString& alku, int alin) -> std::optional<int> {
        if (laatikko.currentText().isEmpty() || laatikko.currentText() == alku)
            return std::nullopt;
        // Rounds half to even and then limits the result: 2.5 gives 2, 3.5 gives 4 and 40 gives
        // 12, while 0 becomes 1 for the width but stays 0 for the distance. The inner clamp keeps
        // huge entries within the range of int before rounding, and alin stands in when the
        // conversion gives no value.
        return std::clamp<int>(roundedHalfEvenTo<int>(std::clamp(alkuluku(laatikko.currentText()), -1e6, 1e6)).value_or(alin),
                               alin, 12);
    };
    // Points go back to twips here, so 3 is stored as 60. An empty optional skips the setter and
    // the control keeps its value.
    if (const auto leveys = pisteet(*cboLineWidth, alkuleveys_, 1))
        ohjain_.setFrameLineWidth(20 * *leveys);
    if (const auto etäisyys = pisteet(*cboTextDistance, alkuetäisyys_, 0))
        ohjain_.setFrameDistance(20 * *etäisyys);
    accept();
}

frmImageDlg::frmImageDlg(TekstiOhjain& ohjain) : ohjain_(ohjain)
{
    setObjectName(QStringLiteral("frmImageDlg"));
    setWindowTitle(QStringLiteral("Image Attributes"));
    auto* asettelu = new QVBoxLayout(this);
    reunat = new QGroupBox(QStringLiteral("Image Borders"));
    auto* ruudukko = new QGridLayout(reunat);
    const char* otsikot[] = {"&Left:", "&Top:", "&Right:", "&Bottom:"};
    // Without text flow round the object the distances are not read: the fields stay blank and the
    // group is disabled.
    const bool virtaa = ohjain.ObjectTextflow() != 0;
    // The control counts the sides from 1 in the order of these captions, so field 0 is side 1
    // (left) and field 3 is side 4 (bottom).
    for (int i = 0; i < 4; ++i) {
        etäisyydet[i] = new QLineEdit;
        etäisyydet[i]->setObjectName(QString::fromUtf8(otsikot[i]).remove(u'&').remove(u':'));
        if (virtaa)
            etäisyydet[i]->setText(Twips2DlgString(ohjain.ObjectDistance(i + 1)));
        ruudukko->addWidget(new QLabel(QString::fromUtf8(otsikot[i])), i, 0);
        ruudukko->addWidget(etäisyydet[i], i, 1);
        ruudukko->addWidget(new QLabel(MittayksikönNimi()), i, 2);
    }
    reunat->setEnabled(virtaa);
    // No display or storage options: an image is always drawn whole and always kept inside the
    // document it is saved with.
    asettelu->addWidget(reunat);
    napit(*this, *asettelu, QStringLiteral("Ok"), QStringLiteral("Cancel"), [this] { hyväksy(); });
}

void frmImageDlg::hyväksy()
{
    // The same condition as in the constructor, so the blank fields of an object without text flow
    // are never written as zeros. With text flow, a text that DlgString2Twips gives no value for
    // sets that distance to 0.
    if (ohjain_.ObjectTextflow() != 0) {
        for (int i = 0; i < 4; ++i)
            ohjain_.setObjectDistance(i + 1, DlgString2Twips(etäisyydet[i]->text()).value_or(0));
    }
    accept();
}

frmTableDlg::frmTableDlg(TekstiOhjain& ohjain)
{
    setObjectName(QStringLiteral("frmTableDlg"));
    setWindowTitle(QStringLiteral("Table Attributes"));
    auto* asettelu = new QVBoxLayout(this);
    auto* lomake = new QFormLayout;
    const auto lista = [](int loppu) {
        auto* laatikko = new QComboBox;
        laatikko->setEditable(true);
        for (int n = 1; n <= loppu; ++n)
            laatikko->addItem(QString::number(n));
        // The entries start at 1, so index 1 preselects 2.
        laatikko->setCurrentIndex(1);
        return laatikko;
    };
    cboRows = lista(TaulukonRivejäEnintään);
    cboRows->setObjectName(QStringLiteral("cboRows"));
    cboColumns = lista(TaulukonSarakkeitaEnintään);
    cboColumns->setObjectName(QStringLiteral("cboColumns"));
    lomake->addRow(QStringLiteral("Rivejä:"), cboRows);
    lomake->addRow(QStringLiteral("Sarakkeita:"), cboColumns);
    asettelu->addLayout(lomake);
    // Capturing the reference parameter binds the lambda to the control itself, not to the
    // constructor's argument, so it remains usable after construction for as long as the control
    // lives.
    napit(*this, *asettelu, QStringLiteral("Ok"), QStringLiteral("Peruutus"), [this, &ohjain] {
        const auto luku = [](const QComboBox& laatikko) {
            // The ceiling of 10000 lies well above both limits on purpose of the check below: a
            // typed 500 stays 500 and is refused, not silently cut to an allowed size. Negative
            // numbers become 0.
            return clampedTo<int>(roundedHalfEvenTo<int>(std::clamp(alkuluku(laatikko.currentText()), -1e6, 1e6)).value_or(0), 0, 10000);
        };
        const int rivit = luku(*cboRows);
        const int sarakkeet = luku(*cboColumns);
        if (rivit > TaulukonRivejäEnintään || sarakkeet > TaulukonSarakkeitaEnintään) {
            ui::MessageRequest viesti;
            viesti.text = QStringLiteral("Taulukossa voi olla enintään %1 riviä ja %2 saraketta")
                              .arg(TaulukonRivejäEnintään)
                              .arg(TaulukonSarakkeitaEnintään);
            viesti.icon = ui::MessageIcon::Exclamation;
            ui::uiServices().showMessage(viesti);
            // Leaving without accept() keeps the dialog open with the typed values, so they can be
            // corrected.
            return;
        }
        ohjain.TableInsert(rivit, sarakkeet);
        accept();
    });
}

void frmFramesDlgNäytä()
{
    if (!Dialogikohde)
        return;
    frmFramesDlg dialogi(*Dialogikohde);
    modaalina(dialogi);
}

void frmImageDlgNäytä()
{
    if (!Dialogikohde)
        return;
    frmImageDlg dialogi(*Dialogikohde);
    modaalina(dialogi);
}

void frmTableDlgNäytä()
{
    if (!Dialogikohde)
        return;
    frmTableDlg dialogi(*Dialogikohde);
    modaalina(dialogi);
}

namespace {

// The image file and where it goes; false when the dialog was cancelled or the file is no image.
std::optional<bool> kuvaLisäysTee(bool kohtaan, TekstiOhjain& ohjain, int x, int y, QString& tiedosto)
{
    // There are three results: no value when the user cancels, otherwise the control's own success
    // or failure. tiedosto is filled as soon as a file is chosen, so the caller can name it even
    // when the insertion fails.
    ui::FileDialogRequest pyyntö;
    pyyntö.mode = ui::FileDialogMode::Open;
    pyyntö.title = QStringLiteral("Insert Image");
    pyyntö.filter = TekstiOhjain::ImageFilters();
    pyyntö.filterIndex = 1;
    pyyntö.flags = 6148;
    const auto valinta = ui::uiServices().chooseFile(pyyntö);
    if (!valinta)
        return std::nullopt;
    tiedosto = valinta->fileName;
    // y is counted from the top of the view, so the scroll position is added: with ScrollPosY() at
    // 3000 and y at 1000 the image goes in at 4000. In the as-character case x and y are not used.
    return kohtaan ? ohjain.ObjectInsertAsChar(tiedosto) : ohjain.ObjectInsertFixed(tiedosto, x, ohjain.ScrollPosY() + y);
}

}  // namespace

void KuvaLisää(bool kohtaan, TekstiOhjain& ohjain, int x, int y)
{
    QString tiedosto;
    // An empty optional does not equal false, so cancelling shows no message and only a failed
    // insertion does. Testing with ! instead would report the cancel and miss the failure.
    if (kuvaLisäysTee(kohtaan, ohjain, x, y, tiedosto) == false) {
        ui::MessageRequest viesti;
        viesti.caption = QStringLiteral("Zelvo-wördi");
        viesti.text = QStringLiteral("Cannot Insert image: ") + tiedosto +
                      QStringLiteral(". Error Tiedosto ei ole luettava kuva.");
        ui::uiServices().showMessage(viesti);
    }
}

void ObjektiLisää(bool kohtaan, TekstiOhjain& ohjain, int x, int y)
{
    QString tiedosto;
    // The result is dropped, so an unreadable file ends as quietly as a cancelled dialog.
    kuvaLisäysTee(kohtaan, ohjain, x, y, tiedosto);
}

}  // namespace zelvo
