#pragma once
// Qt's own texts (the file dialogs, standard buttons, the context menu of a text box) in Finnish,
// from the translations installed with Qt.

namespace zelvo::ui {

// Call once the application object is made. False when Qt's Finnish texts are not installed: those
// texts then stay as Qt has them.
bool installQtFinnishTexts();

}  // namespace zelvo::ui
