/*
 * Builds the text control's dialogs in code, runs them modally and carries the answers back to the
 * document. The search dialog works on the control while it is open, through its buttons; the
 * others read the current format first and change the document only after they are accepted.
 * Lengths pass from pixels through twips to text in the user's unit, and back the same way.
 * Changes to fonts and tables are made while muotoilu_ marks them as formatting, which decides the
 * kind of undo step the control records.
 */
#include "editor/ohjaindialogit.h"

#include "editor/tekstiohjain.h"
#include "editor/yksikot.h"
#include "platform/rtf/RtfDocumentBuilder.h"
#include "platform/ui/Colours.h"
#include "platform/ui/UiServices.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <QVBoxLayout>

namespace zelvo {

namespace {

constexpr double TwipsPikselissä = rtf::twipsPerPixel;

// Adds a row for a length given in pixels. It is rounded to whole twips before it becomes text,
// and the title serves both as the object name and, with the unit after it, as the label.
QLineEdit* mittaKenttä(QFormLayout& lomake, const QString& otsikko, double pikselit)
{
    auto* kenttä = new QLineEdit(Twips2DlgString(static_cast<int32_t>(std::lround(pikselit * TwipsPikselissä))));
    kenttä->setObjectName(otsikko);
    lomake.addRow(otsikko + QStringLiteral(" (") + MittayksikönNimi() + u')', kenttä);
    return kenttä;
}

// The way back from mittaKenttä; a text that gives no length counts as 0.
double pikseleinä(const QLineEdit& kenttä)
{
    return DlgString2Twips(kenttä.text()).value_or(0) / TwipsPikselissä;
}

// OK and Cancel below a form; true when the user chose OK.
bool lomakeKysy(QDialog& dialogi, QFormLayout* lomake)
{
    // The form comes without a parent: this layout hands it and its fields to the dialog, which
    // then owns them. The caller may read the fields as long as its dialog lives.
    auto* asettelu = new QVBoxLayout(&dialogi);
    asettelu->addLayout(lomake);
    auto* napit = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    napit->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    napit->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Peruutus"));
    asettelu->addWidget(napit);
    QObject::connect(napit, &QDialogButtonBox::accepted, &dialogi, &QDialog::accept);
    QObject::connect(napit, &QDialogButtonBox::rejected, &dialogi, &QDialog::reject);
    dialogi.setModal(true);
    dialogi.show();
    ui::uiServices().runModal(dialogi);
    // The result is Accepted only through the OK button's accept(); Peruutus and closing the
    // window both end in reject().
    return dialogi.result() == QDialog::Accepted;
}

}  // namespace

void EtsiJaKorvaa(TekstiOhjain& ohjain, bool korvaa)
{
    QDialog dialogi(&ohjain);
    dialogi.setObjectName(korvaa ? QStringLiteral("Korvaa") : QStringLiteral("Etsi"));
    dialogi.setWindowTitle(korvaa ? QStringLiteral("Korvaa") : QStringLiteral("Etsi"));
    auto* lomake = new QFormLayout(&dialogi);
    // The selected text is offered as the text to look for.
    auto* haettava = new QLineEdit(ohjain.textCursor().selectedText());
    haettava->setObjectName(QStringLiteral("Etsittävä"));
    lomake->addRow(QStringLiteral("&Etsittävä:"), haettava);
    auto* korvaava = new QLineEdit;
    korvaava->setObjectName(QStringLiteral("Korvaava"));
    if (korvaa)
        lomake->addRow(QStringLiteral("&Korvaava:"), korvaava);
    auto* isot = new QCheckBox(QStringLiteral("&Sama kirjainkoko"));
    lomake->addRow(isot);
    auto* napit = new QHBoxLayout;
    auto* etsi = new QPushButton(QStringLiteral("Etsi &seuraava"));
    etsi->setObjectName(QStringLiteral("EtsiSeuraava"));
    etsi->setDefault(true);
    napit->addWidget(etsi);
    QPushButton* korvaaNappi = nullptr;
    QPushButton* kaikki = nullptr;
    if (korvaa) {
        korvaaNappi = new QPushButton(QStringLiteral("&Korvaa"));
        korvaaNappi->setObjectName(QStringLiteral("KorvaaNappi"));
        kaikki = new QPushButton(QStringLiteral("Korvaa &kaikki"));
        kaikki->setObjectName(QStringLiteral("KorvaaKaikki"));
        napit->addWidget(korvaaNappi);
        napit->addWidget(kaikki);
    }
    auto* sulje = new QPushButton(QStringLiteral("Sulje"));
    napit->addWidget(sulje);
    lomake->addRow(napit);

    // The check box is read at each call, so a change of it counts from the next click on.
    const auto ehdot = [isot] { return isot->isChecked() ? QTextDocument::FindCaseSensitively : QTextDocument::FindFlags(); };
    const auto etsiSeuraava = [&ohjain, haettava, ehdot] {
        if (haettava->text().isEmpty())
            return false;
        // The search starts after the current selection and does not go round to the beginning. As
        // a hit becomes the selection, the next click moves past it; after the last one there is a
        // beep and the selection stays.
        QTextCursor osuma = ohjain.document()->find(haettava->text(), ohjain.textCursor(), ehdot());
        if (osuma.isNull()) {
            ui::uiServices().beep();
            return false;
        }
        ohjain.setTextCursor(osuma);
        return true;
    };
    QObject::connect(etsi, &QPushButton::clicked, &dialogi, etsiSeuraava);
    if (korvaa) {
        QObject::connect(korvaaNappi, &QPushButton::clicked, &dialogi, [&ohjain, haettava, korvaava, etsiSeuraava, ehdot] {
            const Qt::CaseSensitivity koko = ehdot() ? Qt::CaseSensitive : Qt::CaseInsensitive;
            // Only a selection that matches the search text is replaced, by the same rule of case
            // as the search. The first click may thus only select a hit; the next one replaces it
            // and goes on to the following hit.
            if (ohjain.textCursor().selectedText().compare(haettava->text(), koko) == 0)
                ohjain.valintaKorvaa(korvaava->text());
            etsiSeuraava();
        });
        QObject::connect(kaikki, &QPushButton::clicked, &dialogi, [&ohjain, haettava, korvaava, ehdot] {
            if (haettava->text().isEmpty())
                return;
            QTextCursor kohta(ohjain.document());
            // The edit block makes all the replacements one undo step. It holds for the whole
            // document, so the changes made through the other cursor belong to it too.
            kohta.beginEditBlock();
            // Starts from the beginning of the document, wherever the caret is. After insertText
            // the cursor stands behind the new text, so replaced text is not searched again: "a"
            // to "aa" turns "aba" into "aabaa" and ends.
            for (QTextCursor osuma = ohjain.document()->find(haettava->text(), 0, ehdot()); !osuma.isNull();
                 osuma = ohjain.document()->find(haettava->text(), osuma, ehdot()))
                osuma.insertText(korvaava->text());
            kohta.endEditBlock();
        });
    }
    QObject::connect(sulje, &QPushButton::clicked, &dialogi, &QDialog::reject);
    dialogi.setModal(true);
    dialogi.show();
    ui::uiServices().runModal(dialogi);
}

void TekstiOhjain::FontDialog()
{
    const QTextCharFormat nyt = currentCharFormat();
    // What the characters do not set themselves comes from the document's default font, so the
    // dialog opens with the font as it is shown.
    const QFont fontti = nyt.font().resolve(document()->defaultFont());
    ui::FontChoice alku;
    alku.name = fontti.family();
    alku.size = fontti.pointSizeF();
    alku.bold = fontti.bold();
    alku.italic = fontti.italic();
    alku.underline = fontti.underline();
    alku.strikeOut = fontti.strikeOut();
    alku.colour = nyt.foreground().style() == Qt::NoBrush ? 0 : ui::fromQColor(nyt.foreground().color());
    const auto valinta = ui::uiServices().chooseFont(alku);
    if (!valinta)
        return;
    // An empty format that receives only the dialog's values: merging it leaves other properties,
    // such as the background, as they were. The values go to the whole selection, even those the
    // user did not touch.
    QTextCharFormat muoto;
    muoto.setFontFamilies({valinta->name});
    muoto.setFontPointSize(valinta->size);
    muoto.setFontWeight(valinta->bold ? QFont::Bold : QFont::Normal);
    muoto.setFontItalic(valinta->italic);
    muoto.setFontUnderline(valinta->underline);
    muoto.setFontStrikeOut(valinta->strikeOut);
    muoto.setForeground(ui::toQColor(valinta->colour));
    muotoiluAlkaa();
    mergeCurrentCharFormat(muoto);
    // Has to be cleared right after the change, or later typing would be recorded as formatting in
    // muutosKirjaa.
    muotoilu_ = false;
}

void TekstiOhjain::ParagraphDialog()
{
    // The paragraph at the caret gives the starting values, also when several are selected.
    const QTextBlockFormat nyt = textCursor().blockFormat();
    QDialog dialogi(this);
    dialogi.setObjectName(QStringLiteral("Kappale"));
    dialogi.setWindowTitle(QStringLiteral("Kappale"));
    auto* lomake = new QFormLayout;
    auto* tasaus = new QComboBox;
    tasaus->setObjectName(QStringLiteral("Tasaus"));
    const std::pair<const char*, Qt::Alignment> tasaukset[] = {
        {"Vasen", Qt::AlignLeft}, {"Keskitetty", Qt::AlignHCenter}, {"Oikea", Qt::AlignRight}, {"Molemmat", Qt::AlignJustify}};
    for (const auto& [nimi, arvo] : tasaukset) {
        // The alignment travels as the entry's data and is read back from there, so the order of
        // the entries can change freely.
        tasaus->addItem(QString::fromUtf8(nimi), static_cast<int>(arvo));
        if (nyt.alignment() & arvo)
            tasaus->setCurrentIndex(tasaus->count() - 1);
    }
    lomake->addRow(QStringLiteral("&Tasaus:"), tasaus);
    QLineEdit* vasen = mittaKenttä(*lomake, QStringLiteral("Vasen sisennys"), nyt.leftMargin());
    QLineEdit* oikea = mittaKenttä(*lomake, QStringLiteral("Oikea sisennys"), nyt.rightMargin());
    QLineEdit* ensimmäinen = mittaKenttä(*lomake, QStringLiteral("Ensimmäinen rivi"), nyt.textIndent());
    QLineEdit* ennen = mittaKenttä(*lomake, QStringLiteral("Väli ennen"), nyt.topMargin());
    QLineEdit* jälkeen = mittaKenttä(*lomake, QStringLiteral("Väli jälkeen"), nyt.bottomMargin());
    if (!lomakeKysy(dialogi, lomake))
        return;
    // The fields are read inside the call, while the dialog that owns them is still alive. Each
    // value is written, changed or not.
    kappaleetMuuta([&](QTextBlockFormat& muoto) {
        muoto.setAlignment(Qt::Alignment(tasaus->currentData().toInt()));
        muoto.setLeftMargin(pikseleinä(*vasen));
        muoto.setRightMargin(pikseleinä(*oikea));
        muoto.setTextIndent(pikseleinä(*ensimmäinen));
        muoto.setTopMargin(pikseleinä(*ennen));
        muoto.setBottomMargin(pikseleinä(*jälkeen));
    });
}

void TekstiOhjain::TableAttrDialog()
{
    QTextTable* taulukko = textCursor().currentTable();
    if (!taulukko)
        return;
    // A copy of the whole format, so that the table keeps the properties the dialog does not show.
    QTextTableFormat nyt = taulukko->format();
    QDialog dialogi(this);
    dialogi.setObjectName(QStringLiteral("Taulukko"));
    dialogi.setWindowTitle(QStringLiteral("Taulukko"));
    auto* lomake = new QFormLayout;
    QLineEdit* reuna = mittaKenttä(*lomake, QStringLiteral("Reunaviiva"), nyt.border());
    QLineEdit* väli = mittaKenttä(*lomake, QStringLiteral("Tekstin etäisyys"), nyt.cellPadding());
    if (!lomakeKysy(dialogi, lomake))
        return;
    nyt.setBorder(pikseleinä(*reuna));
    nyt.setCellPadding(pikseleinä(*väli));
    muotoiluAlkaa();
    taulukko->setFormat(nyt);
    muotoilu_ = false;
}

}  // namespace zelvo
