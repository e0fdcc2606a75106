#pragma once
// The ruler of a document window: the text area's width in centimetres, with the margins of the
// page and the indents of the paragraph at the caret. Dragging an indent mark sets that indent of
// the paragraphs of the selection.

#include <QWidget>

namespace zelvo {

class TekstiOhjain;

class Viivain : public QWidget {
public:
    Viivain(TekstiOhjain& ohjain, QWidget* parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    enum class Merkki { Ei, Vasen, Oikea };
    // Places on the ruler in its own pixels: the text area's left edge and width, and the marks.
    double alku() const;
    double tekstialue() const;
    double vasenMerkki() const;
    double oikeaMerkki() const;
    void sisennysAseta(Merkki merkki, double x);

    TekstiOhjain& ohjain_;
    Merkki vedettävä_ = Merkki::Ei;
};

}  // namespace zelvo
