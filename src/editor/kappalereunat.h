#pragma once
// The frame lines of paragraphs, drawn over a laid-out document: each side the paragraph's style
// names, single or double, at its distance from the text; connected frames of adjacent paragraphs
// with the same style leave out the lines between them.

class QPainter;
class QRectF;
class QTextDocument;

namespace zelvo {

// Draws, in document coordinates, the frames of the paragraphs that meet `alue`.
void KappaleReunatPiirrä(QPainter& piirtäjä, const QTextDocument& dokumentti, const QRectF& alue);

}  // namespace zelvo
