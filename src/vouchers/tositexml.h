#pragma once
// Vouchers as XML: the journal browser writes the entries of its query result into a file, and the
// entry window reads such a file back as new vouchers.
//
// The file: a declaration naming the encoding written (windows-1252), the root "Tositetiedot", a
// "Tosite" per run of rows of one voucher, its header fields in "Tositteen_tiedot" and a
// "Viennin_tiedot" per entry; elements are the database field names, indented by 2, 4 and 8
// blanks, CR LF line ends; an empty text, a zero number and an unset check mark are left out (a
// text "0" is written). Values are escaped ("<", "&", ">" and characters the encoding cannot hold
// become character references).
//
// The reader is tolerant, so that files of earlier versions read too: element names in any case,
// attributes on entry elements, no opening "Viennin_tiedot" needed, raw "&" and "<" taken as they
// stand; references are decoded; a file declared "ISO-8859-15" is read as Windows-1252, as its
// writer wrote it.

#include "vouchers/tositetila.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace zelvo {

namespace jet {
class Recordset;
}

inline const QString TositetiedotOletusnimi = QStringLiteral("Tositteet.xml");
inline const QString TositetiedotSuodatin = QStringLiteral("xml-tiedostot (*.xml)|*.xml|Kaikki tiedostot (*.*)|*.*");

// --- Writing ---

// The document of the result's rows (columns "Yksilöinti" and "Tositteen_yksilöinti"), in their
// order; the values are read from the rows' Vienti and Tosite records of the open company. A new
// "Tosite" begins wherever the voucher key changes. Nothing, after the error box, when a row's
// entry or voucher is missing.
std::optional<QString> TositetiedotXmlTekstinä(jet::Recordset& tulos);
// Writes the document into the file (the previous file kept as ".Bak") and tells the outcome:
// the notice "Tallennettu taulukossa olevat tositteet xml-tiedostoon. Tiedosto= …" or the error
// box. True when the file was written.
bool TositteetXmlTiedostoon(jet::Recordset& tulos, const QString& tiedosto);
// The same for the rows of a query on the open company.
bool TositteetXmlTiedostoon(const QString& kysely, const QString& tiedosto);
// The browser's command: the file dialog proposes the last name (kept in `edellinenNimi`, the
// default name at first), then writes the file. A call while one runs returns at once.
void TallennaTaulukonTositteetXmlTiedostoon(jet::Recordset& tulos, QString& edellinenNimi);

// --- Reading ---

// One voucher of the file: the header fields and the rows as the entry window keeps them.
struct XmlTosite {
    QString tositelaji;
    double tositenumero = 0;
    QString pvmTeksti;  // as written in the file
    QDate pvm;
    QString tositeselitys;
    QList<Vientirivi> rivit;
    // Values that do not read as what they must be, each naming its row; a voucher with any is
    // not to be saved, and neither is the rest of its file.
    QStringList lukuvirheet;
};

// The file's bytes as text, by the encoding its declaration names.
QString TositetiedotTekstiksi(const QByteArray& tavut);
// The vouchers of the text: each "<tosite>" … "</tosite>" inside "Tositetiedot".
QList<XmlTosite> TositetiedotLue(const QString& teksti);

// The character and entity references of a value decoded; a "&" that begins none stays.
QString XmlViitteetPurettu(const QString& arvo);

}  // namespace zelvo
