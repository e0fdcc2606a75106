#pragma once
// The editor's menus and the commands that act on the active document.

#include <QString>

class QMenuBar;

namespace zelvo {

// Fills the document menu bar, or the frame's short menu.
void AsiakirjavalikotLuo(QMenuBar& palkki);
void KehysvalikkoLuo(QMenuBar& palkki);

// A zoom of the active document from a caption or box text ("&75%", "75%").
void ZoomAseta(const QString& teksti);
// 1 the text colour, 2 the background colour of the selection.
void TekstinVäriValitse(int laji);
// Shows or hides the image toolbar, formatting bar, this window's ruler or the status bar.
void NäkymäVaihda(const QString& kohta);

}  // namespace zelvo
