#pragma once
// The ruler of a document window: the text area's width in centimetres, with the margins of the
// page and the indents of the paragraph at the caret.

#include <QWidget>

namespace zelvo {

class TekstiOhjain;

class Viivain : public QWidget {
public:
    Viivain(TekstiOhjain& ohjain, QWidget* parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TekstiOhjain& ohjain_;
};

}  // namespace zelvo
