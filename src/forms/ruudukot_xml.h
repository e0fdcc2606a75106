#pragma once
// Saving every row of a grid, or every record of a recordset, into an XML file that the user names.

#include <QString>
#include <QStringList>
#include <functional>

namespace zelvo {

namespace ui {
class Form;
class Control;
}
namespace jet {
class Recordset;
}

// The name chosen last, kept for the run (the dialog's initial name).
inline QString XmlViimeTiedosto;

// The root element of a form's export: the table name of a caption "Taulun <table> selaus",
// else "Taulukon_tiedot".
QString XmlJuurinimi(const QString& otsikko);
// An element name of a column caption or field name: spaces (and anything else that an XML name
// or the file's code page cannot hold) become "_"; empty when the name is empty.
QString XmlElementtinimi(const QString& nimi);
// The whole file text: the declaration, the root, one "Tietue" per row (rivi(i) gives row i's
// values in column order), lines ended by CR LF. Values are escaped.
QString XmlTeksti(const QString& juuri, const QStringList& nimet, int rivejä,
                  const std::function<QStringList(int rivi)>& rivi);

// The control is a data grid; anything else is passed over.
void TaulukkoTalletaXml(ui::Form& form, ui::Control& kontrolli);
// The records of a recordset, from the first to the last.
void TaulukkoTalletaXml(ui::Form& form, jet::Recordset& tietue);

}  // namespace zelvo
