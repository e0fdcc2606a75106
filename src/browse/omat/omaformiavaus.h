#pragma once
// Opening a user-defined form from its description file, the actions of the main window's own
// icons, and the own-list entries of the print menu.

#include <QString>

namespace zelvo {

namespace ui {
class Control;
class Form;
}  // namespace ui

// Opens the window that the description (section Omaformi, key Kuvaustiedosto of the parameter
// text) describes, or re-activates the open window whose Tag is that file name. The description
// text is the file's whole text, or empty to have the file read.
void OmaFormiAvaa(QString& parametrit, const QString& kuvaus = QString());

// The action named by the icon's option Suorita: a ".flm" file opens an own form, a ".lst" or
// ".lis" file prints through the list engine. Returns 0.
int16_t IkoniToimintoSuorita(ui::Form& ikkuna, ui::Control& ikoni);

// Fills the print menu's "&Omat listat" from the list files "*.LST" of the company folder, by
// name: nine names and "Lisää..." for ten or more; enables the company menu entry when there is
// more than one company.
void OmatListatValikkoon(ui::Form& pääikkuna);

}  // namespace zelvo
