/*
 * A rich text editor that wraps its text to a page, shows it at a zoom and names the kind of each
 * undo step. Page and zoom meet in sivuLaske, which both setters call to set the wrap width anew.
 * The document's own undo stack knows no kinds, so two lists of them run beside it: the document's
 * signals fill them, and kumoa and toista move entries between them. Formatting sets muotoilu_
 * around the change so that the signal handler can tell it from typing.
 */
#include "editor/tekstiohjain.h"

#include "editor/ohjaindialogit.h"
#include "editor/yksikot.h"
#include "platform/rtf/RtfClipboard.h"
#include "platform/ui/Colours.h"
#include "platform/ui/UiServices.h"

#include <QAbstractTextDocumentLayout>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace zelvo {

namespace {

// A colour of the selection in the program's form, or -1 when its characters differ.
int64_t valinnanVäri(const QTextCursor& valinta, const std::function<QBrush(const QTextCharFormat&)>& väri)
{
    // Characters without a brush of their own count as black.
    const auto muoto = [&](const QTextCharFormat& f) { return väri(f).style() == Qt::NoBrush ? QColor(Qt::black) : väri(f).color(); };
    if (!valinta.hasSelection())
        return ui::fromQColor(muoto(valinta.charFormat()));
    QTextCursor kohta(valinta.document());
    kohta.setPosition(valinta.selectionStart());
    // A cursor's charFormat is that of the character before it, so it has to step over a character
    // to read it. With a selection from 3 to 6 the first step reads the character at 3 and the
    // loop those at 4 and 5.
    kohta.movePosition(QTextCursor::NextCharacter);
    const QColor ensimmäinen = muoto(kohta.charFormat());
    while (kohta.position() < valinta.selectionEnd()) {
        kohta.movePosition(QTextCursor::NextCharacter);
        if (muoto(kohta.charFormat()) != ensimmäinen)
            return -1;
    }
    return ui::fromQColor(ensimmäinen);
}

}  // namespace

TekstiOhjain::TekstiOhjain(QWidget* parent) : QTextEdit(parent)
{
    setAcceptRichText(true);
    document()->setDefaultFont(QFont(QStringLiteral("Times New Roman"), 12));
    connect(document(), &QTextDocument::contentsChange, this, &TekstiOhjain::muutosKirjaa);
    connect(document(), &QTextDocument::undoCommandAdded, this, &TekstiOhjain::komentoLisätty);
    // Comes last: it gives the layout its paint device and sets the first wrap width.
    setZoomFactor(100);
}

TekstiOhjain::~TekstiOhjain() = default;

// Every page the control is given, from a file too, is brought within the lengths it lays out.
void TekstiOhjain::setSivu(const SivuasetusTietue& sivu)
{
    const SivuasetusTietue ennen = sivu_;
    sivu_ = SivuasetusRajoihin(sivu);
    sivuLaske();
    // Compared after the limits are applied, so a page that is brought back to the present one
    // raises no signal.
    if (!(sivu_ == ennen))
        emit sivuMuuttui();
}

// The text is wrapped at the width of the page's text area, at the screen zoom.
void TekstiOhjain::sivuLaske()
{
    // 15 twips make a pixel at 100 %. The default page gives (11906 - 1440 - 1440) / 15 = 601.7,
    // cut to 601; at 200 % it is 1203.
    const double leveys = (sivu_.PageWidth - sivu_.PageMarginL - sivu_.PageMarginR) / 15.0 * zoom_ / 100.0;
    setLineWrapMode(QTextEdit::FixedPixelWidth);
    setLineWrapColumnOrWidth(std::max(1, static_cast<int>(leveys)));
}

void TekstiOhjain::setZoomFactor(int prosentti)
{
    // A zoom outside 1 to 1000 is ignored and the present one stays.
    if (prosentti <= 0 || prosentti > 1000)
        return;
    zoom_ = prosentti;
    // The view lays the text out on a device whose resolution follows the zoom, so that every
    // point size, the text's own too, is shown at the zoom.
    const int pisteitäMetrillä = static_cast<int>(std::lround(3779.5 * zoom_ / 100.0));
    näyttölaite_.setDotsPerMeterX(pisteitäMetrillä);
    näyttölaite_.setDotsPerMeterY(pisteitäMetrillä);
    // The layout keeps only the pointer, so the device has to live as long as the layout uses it.
    // The whole text is then marked dirty to be laid out at the new resolution.
    document()->documentLayout()->setPaintDevice(&näyttölaite_);
    sivuLaske();
    document()->markContentsDirty(0, document()->characterCount());
}

void TekstiOhjain::Clip(int toiminto)
{
    switch (toiminto) {
    case 1: cut(); break;
    case 2: copy(); break;
    case 3: paste(); break;
    case 4: {
        // Removes the selection without touching the clipboard, unlike cut().
        QTextCursor valinta = textCursor();
        valinta.removeSelectedText();
        break;
    }
    default: break;
    }
}

void TekstiOhjain::FindReplace(int toiminto)
{
    EtsiJaKorvaa(*this, toiminto == 2);
}

void TekstiOhjain::muutosKirjaa(int /*kohta*/, int poistettu, int lisätty)
{
    // Formatting goes first, as its changes report characters too. Text typed over a selection
    // both removes and adds, and counts as typing.
    if (muotoilu_)
        viimeisinLaji_ = UndoMuotoilu;
    else if (lisätty > 0)
        viimeisinLaji_ = UndoSyöttö;
    else if (poistettu > 0)
        viimeisinLaji_ = UndoPoisto;
    // Only the first change after a new step sets its kind; later changes joined to the same step
    // leave it.
    if (odottaaLajia_ && !undoLajit_.empty()) {
        undoLajit_.back() = viimeisinLaji_;
        odottaaLajia_ = false;
    }
}

// A new undo step; the document tells the change that made it just after, which gives its kind.
void TekstiOhjain::komentoLisätty()
{
    // The kind is provisional until muutosKirjaa corrects it. A new step also ends what could be
    // redone, so that list is emptied.
    undoLajit_.push_back(viimeisinLaji_);
    redoLajit_.clear();
    odottaaLajia_ = true;
}

int TekstiOhjain::seuraavaUndo() const
{
    return document()->isUndoAvailable() && !undoLajit_.empty() ? undoLajit_.back() : 0;
}

int TekstiOhjain::seuraavaRedo() const
{
    // The offset tells a redo from an undo of the same kind; 0 means there is nothing to redo.
    return document()->isRedoAvailable() && !redoLajit_.empty() ? redoLajit_.back() + RedoErotus : 0;
}

void TekstiOhjain::kumoa()
{
    if (!document()->isUndoAvailable())
        return;
    // The kind moves from the end of one list to the end of the other, in step with the document's
    // stacks. A step without a recorded kind counts as typing.
    const int laji = undoLajit_.empty() ? UndoSyöttö : undoLajit_.back();
    if (!undoLajit_.empty())
        undoLajit_.pop_back();
    undo();
    redoLajit_.push_back(laji);
}

void TekstiOhjain::toista()
{
    if (!document()->isRedoAvailable())
        return;
    const int laji = redoLajit_.empty() ? UndoSyöttö : redoLajit_.back();
    if (!redoLajit_.empty())
        redoLajit_.pop_back();
    redo();
    undoLajit_.push_back(laji);
}

void TekstiOhjain::undoHistoriaTyhjennä()
{
    document()->clearUndoRedoStacks();
    undoLajit_.clear();
    redoLajit_.clear();
}

void TekstiOhjain::valitse(int alku, int pituus)
{
    QTextCursor valinta(document());
    // The count includes the closing paragraph mark, so this is the last place a cursor can stand.
    // For "kissa" it is 5, and valitse(3, 10) selects from 3 to 5; a negative length selects to
    // the end.
    const int loppu = document()->characterCount() - 1;
    valinta.setPosition(std::clamp(alku, 0, loppu));
    valinta.setPosition(pituus < 0 ? loppu : std::clamp(alku + pituus, 0, loppu), QTextCursor::KeepAnchor);
    setTextCursor(valinta);
}

void TekstiOhjain::valintaKorvaa(const QString& teksti)
{
    textCursor().insertText(teksti);
}

int64_t TekstiOhjain::ForeColor() const
{
    return valinnanVäri(textCursor(), [](const QTextCharFormat& f) { return f.foreground(); });
}

int64_t TekstiOhjain::TextBkColor() const
{
    return valinnanVäri(textCursor(), [](const QTextCharFormat& f) {
        // White is filled in here, as valinnanVäri would take a missing brush for black.
        return f.background().style() == Qt::NoBrush ? QBrush(Qt::white) : f.background();
    });
}

void TekstiOhjain::setForeColor(uint32_t väri)
{
    QTextCharFormat muoto;
    muoto.setForeground(ui::toQColor(väri));
    muotoiluAlkaa();
    mergeCurrentCharFormat(muoto);
    muotoilu_ = false;
}

void TekstiOhjain::setTextBkColor(uint32_t väri)
{
    QTextCharFormat muoto;
    muoto.setBackground(ui::toQColor(väri));
    muotoiluAlkaa();
    mergeCurrentCharFormat(muoto);
    muotoilu_ = false;
}

void TekstiOhjain::vaihdaLisäysJaKorvaus()
{
    setOverwriteMode(!overwriteMode());
}

void TekstiOhjain::setOhjausmerkit(bool näytä)
{
    ohjausmerkit_ = näytä;
    QTextOption valinnat = document()->defaultTextOption();
    const QTextOption::Flags merkit = QTextOption::ShowTabsAndSpaces | QTextOption::ShowLineAndParagraphSeparators;
    // Only these two flags change; the document's other text options stay.
    valinnat.setFlags(näytä ? valinnat.flags() | merkit : valinnat.flags() & ~merkit);
    document()->setDefaultTextOption(valinnat);
}

void TekstiOhjain::setTaulukonReunat(bool näytä)
{
    taulukonReunat_ = näytä;
    viewport()->update();
}

QMimeData* TekstiOhjain::createMimeDataFromSelection() const
{
    // Qt takes ownership of the returned object, hence the release().
    return rtf::mimeDataFromSelection(textCursor()).release();
}

bool TekstiOhjain::canInsertFromMimeData(const QMimeData* source) const
{
    return source && (rtf::canPaste(*source) || QTextEdit::canInsertFromMimeData(source));
}

void TekstiOhjain::insertFromMimeData(const QMimeData* source)
{
    QTextCursor kohta = textCursor();
    // The paste works on a copy of the cursor, which is set back so that the caret ends where the
    // paste left it. What it does not take goes to Qt's own handling.
    if (!source || !rtf::paste(kohta, *source))
        QTextEdit::insertFromMimeData(source);
    else
        setTextCursor(kohta);
}

void TekstiOhjain::mousePressEvent(QMouseEvent* event)
{
    // The event is not passed on, so the caret and the selection stay where they were.
    if (event->buttons() & Qt::RightButton) {
        emit oikeaPainike();
        event->accept();
        return;
    }
    if (!kiinteäKuvaValitse(*event))
        QTextEdit::mousePressEvent(event);
}

void TekstiOhjain::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (!kiinteäKuvaValitse(*event))
        QTextEdit::mouseDoubleClickEvent(event);
}

// A click of the left button on a fixed picture selects it.
bool TekstiOhjain::kiinteäKuvaValitse(QMouseEvent& event)
{
    // The event counts from the corner of the viewport; adding the scroll positions gives a place
    // in the document.
    const QPointF kohta = event.position() + QPointF(horizontalScrollBar()->value(), verticalScrollBar()->value());
    const auto kuva = event.button() == Qt::LeftButton ? kiinteäKuvaKohdassa(kohta) : std::nullopt;
    if (!kuva)
        return false;
    // A picture is one character of the text, so a selection of length 1 covers it.
    valitse(*kuva, 1);
    event.accept();
    return true;
}

}  // namespace zelvo
