#pragma once
// The grid command "Siirrä tiedot Wordiin": the records of the recordset as a tab-aligned text
// table in a new word-processor document (RTF, A4 landscape), which the desktop's word processor
// opens.

#include <QString>

class QTextDocument;

namespace zelvo {

namespace jet {
class Recordset;
}

// The document: two empty title paragraphs, the heading line of source field names (Arial 9,
// bold, underlined) and a line per record (Arial 9). The field positions 0 to 20, hidden fields
// left out, at most seven columns and as many as fit the page less 5 cm; a column is the field's
// size held to 5 to 30, in millimetres; numbers and dates right-aligned at their tab stop.
// Stops after the record at which the progress window was cancelled.
void WordAsiakirjaTee(jet::Recordset& tietue, qint64 tietueita, QTextDocument& asiakirja);

// An empty recordset gives "Ei siirrettäviä tietoja" and no document. The parameter text is not
// read.
void SiirräWordiin(jet::Recordset& tietue, const QString& parametrit);

}  // namespace zelvo
