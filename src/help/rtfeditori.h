#pragma once
// The rich-text editor "Tekstin muokkaus": a document window beside the others (the empty editor, a
// document opened from a file, a template whose value placeholders are filled from the books), or
// a modal editor or viewer that gives the edited text back to its caller.

#include "platform/ui/Form.h"
#include "platform/ui/LateBound.h"

#include <QString>

#include <cstdint>

class QMenu;
class QTextEdit;

namespace zelvo {

inline const QString RtfEditNimi = QStringLiteral("RtfEdit");
inline constexpr int16_t RtfEditIkkunapaikka = 194;
// The right-click command of the text box.
inline const QString RtfFonttiOletukseksiKomento = QStringLiteral("Tallenna fontti oletusfontiksi");
// The file types of the open and save dialogs.
inline const QString RtfTiedostosuodatin = QStringLiteral(
    "RTF-tiedostot (*.rtf)|*.rtf|Tekstitiedostot (*.txt)|*.txt|Kaikki tiedostot (*.*)|*.*");

// Shows a memo field's value as plain text in the editor's modal viewer with its "Ok" button.
void MemoKentänArvoNäytä(QString teksti);

class RtfEdit : public ui::Form, public ui::PopupToiminnot {
public:
    // The menu actions of RtfToiminnot.
    enum Toiminto : int16_t { Uusi = 1, Avaa = 2, Tulosta = 3, Fontti = 4, Tallenna = 5, Lopetus = 6 };

    RtfEdit();
    ~RtfEdit() override;

    // Opens the editor with its parameter text ("Apukomento"/"Toiminto" not empty: modal) and the
    // text shown first. Modal: returns when the window has closed; rtfTeksti then holds the edited
    // RTF, or an empty text when the user emptied the text box. Closing the window from its frame
    // or with "Lopetus" is a cancel: rtfTeksti is left as it was and KysymysPeruttu becomes 1.
    // Document mode: returns once the window is shown and its placeholders are filled.
    void FormAloitus(const QString& parametrit, QString& rtfTeksti);
    void RtfToiminnot(int16_t toiminto);
    // Fills every value placeholder "|<formula>|" of a rich-text box with the formula's value.
    static int16_t RtfMuutaVakiot(QTextEdit& rtfBox);
    // Loads a file into the text box (RTF when its name ends in ".rtf", else plain text); 0 or the
    // error number after the error box.
    int32_t AvaaTiedosto(const QString& tiedosto);
    int32_t TallennaTiedosto(const QString& tiedosto);
    // The save dialog, then TallennaTiedosto; -1 when the dialog was cancelled.
    int32_t TallennaTeksti();
    int16_t TulostaTeksti();
    int16_t Fonttimuuta();
    int16_t LopetaRtfEdit();
    void PopupToimintoSuorita() override;

    QTextEdit* RichTextBox1() const;
    // The hidden second text box, for the letter print.
    QTextEdit* RichTextBox2() const;
    // The name of the file last opened or saved.
    const QString& nykyinenTiedosto() const { return nykyinenTiedosto_; }

protected:
    void build() override;
    void onLoad() override;
    void onResize() override;
    void onUnload(int16_t& cancel) override;
    void onClick(ui::Control& kontrolli) override;
    void onKeyPress(ui::Control& kontrolli, int16_t& merkki) override;
    int16_t onMouseDown(ui::Control& kontrolli, int16_t painike, int16_t vaihto, double x, double y) override;

private:
    void oletusfonttiKäytä();
    void oletusfonttiTallenna();
    void muokkaaValikkoAvautuu();
    void leikkaa(bool poista);
    void liitä();

    QString nykyinenTiedosto_;
    bool modaalinen_ = false;
    bool näytäUudelleen_ = false;
    QMenu* muokkaa_ = nullptr;
};

// The editor, made on first use.
RtfEdit& RtfEditori();

}  // namespace zelvo
