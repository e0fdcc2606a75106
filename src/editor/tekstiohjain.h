#pragma once
// The editor's text control: a QTextEdit that knows its page (size and margins in twips), lays the
// document out in pages and draws any page at a chosen zoom, reports the kind of the next undo and
// redo, and offers the frame lines of paragraphs, images, tables and the colour of the selection.

#include "editor/sivuasetukset.h"
#include "platform/rtf/RtfPageSetup.h"

#include <QImage>
#include <QTextEdit>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QPainter;
class QTextBlockFormat;
class QTextDocument;

namespace zelvo {

// Kinds of the next undo (1 typing, 2 deletion, 3 formatting) and redo (10, 11, 12); 0 none.
inline constexpr int UndoSyöttö = 1, UndoPoisto = 2, UndoMuotoilu = 3;
inline constexpr int RedoErotus = 9;

class TekstiOhjain : public QTextEdit {
    Q_OBJECT
public:
    explicit TekstiOhjain(QWidget* parent = nullptr);
    ~TekstiOhjain() override;

    // The page; the text is laid out again when it changes, and sivuMuuttui tells the change.
    SivuasetusTietue sivu() const { return sivu_; }
    void setSivu(const SivuasetusTietue& sivu);

    // Pages of the document laid out on the page, and page n (from 1) drawn onto a painter at
    // PrintZoom percent of its natural size on the painter's device.
    int CurrentPages() const;
    void PrintPage(QPainter& laite, int sivu) const;
    int PrintZoom = 100;
    // The on-screen zoom in percent.
    int ZoomFactor() const { return zoom_; }
    void setZoomFactor(int prosentti);

    // 1 cut, 2 copy, 3 paste, 4 delete the selection.
    void Clip(int toiminto);
    // 1 the search dialog, 2 the replace dialog.
    void FindReplace(int toiminto);
    int seuraavaUndo() const;
    int seuraavaRedo() const;
    void kumoa();
    void toista();
    // Forgets what could be undone (after a load).
    void undoHistoriaTyhjennä();
    // Selection from `alku`, `pituus` characters (-1: to the end).
    void valitse(int alku, int pituus);
    void valintaKorvaa(const QString& teksti);

    // Colours as 0x00BBGGRR; -1 when the selection has several.
    int64_t ForeColor() const;
    int64_t TextBkColor() const;
    void setForeColor(uint32_t väri);
    void setTextBkColor(uint32_t väri);

    void vaihdaLisäysJaKorvaus();
    bool ohjausmerkit() const { return ohjausmerkit_; }
    void setOhjausmerkit(bool näytä);
    bool taulukonReunat() const { return taulukonReunat_; }
    void setTaulukonReunat(bool näytä);

    void FontDialog();
    void ParagraphDialog();
    void TableAttrDialog();
    bool TableCanInsert() const;
    void TableInsert(int rivit, int sarakkeet);

    // The frame lines of the selected paragraphs: style bits, line width and distance (twips);
    // -1 for a width or distance that differs between them.
    int FrameStyle() const;
    int FrameLineWidth() const;
    int FrameDistance() const;
    // The low byte switches parts, line kinds and the connection on, the high byte parts and the
    // connection off.
    void setFrameStyle(int tyyli);
    void setFrameLineWidth(int twips);
    void setFrameDistance(int twips);

    // The selected image: whether one is, its text flow (0 in the line, 1 at a fixed place), its
    // distances from the text (1 left, 2 top, 3 right, 4 bottom, twips) and its two options.
    bool kuvaValittu() const;
    int ObjectTextflow() const;
    int ObjectDistance(int puoli) const;
    void setObjectDistance(int puoli, int twips);
    static QString ImageFilters();
    // An image file at the caret, or in front of the text at a fixed place of the page (twips from
    // its left edge, and from the top of the text as ScrollPosY counts); false when the file is no
    // image. A fixed image is shown and printed at its place whatever the text does.
    bool ObjectInsertAsChar(const QString& tiedosto);
    bool ObjectInsertFixed(const QString& tiedosto, int x, int y);
    // The vertical scroll position in twips.
    int ScrollPosY() const;
    // The folder in which pictures of a loaded document are sought.
    QString ViewImagePath;

    // The next change of the document is formatting (for the undo kinds).
    void muotoiluAlkaa() { muotoilu_ = true; }
    void muotoiluPäättyy() { muotoilu_ = false; }
    // Loads and saves by the file format codes (1 text, 3 own, 4 HTML, 5 RTF, 9 Word) from a byte
    // offset; the page values travel with RTF, HTML and Word.
    bool Load(const QString& polku, qint64 kohta, int muoto);
    // Load/save attributes 0 to 5: the page values an RTF, HTML or Word file carries (0: none).
    rtf::PageSetup LoadSaveAttribute;
    bool Save(const QString& polku, qint64 kohta, int muoto);
    // The document's bytes in a file format, as Save writes them.
    QByteArray tallennettavat(int muoto) const;
    // Inserts a file at the caret.
    bool RTFImport(const QString& polku);
    bool TextImport(const QString& polku);

signals:
    // The right mouse button was pressed on the text.
    void oikeaPainike();
    // The page's size or margins changed; the document, saved with its page, has changed too.
    void sivuMuuttui();

protected:
    // The clipboard and drag and drop carry RTF beside plain text.
    QMimeData* createMimeDataFromSelection() const override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void sivuLaske();
    void muutosKirjaa(int kohta, int poistettu, int lisätty);
    void komentoLisätty();
    std::unique_ptr<QTextDocument> sivutettu() const;
    // A place of the page (twips) in the document's coordinates on the screen, and the character
    // of the fixed picture shown at a point there.
    QRectF näytöllä(const QRectF& sivulla) const;
    std::optional<int> kiinteäKuvaKohdassa(const QPointF& näytöllä) const;
    bool kiinteäKuvaValitse(QMouseEvent& event);
    void kappaleetMuuta(const std::function<void(QTextBlockFormat&)>& muutos);
    int kappaleidenArvo(int ominaisuus, int oletus) const;

    SivuasetusTietue sivu_;
    int zoom_ = 100;
    QImage näyttölaite_{1, 1, QImage::Format_RGB32};
    bool ohjausmerkit_ = false;
    bool taulukonReunat_ = true;
    bool muotoilu_ = false;
    bool odottaaLajia_ = false;
    int viimeisinLaji_ = UndoSyöttö;
    std::vector<int> undoLajit_;
    std::vector<int> redoLajit_;
};

}  // namespace zelvo
