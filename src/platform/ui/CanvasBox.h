#pragma once
// A picture box: a widget that keeps what the program drew on it (filled boxes and texts, in a
// user scale) and paints it again whenever needed, until cleared.

#include <QColor>
#include <QList>
#include <QPixmap>
#include <QRectF>
#include <QWidget>

namespace zelvo::ui {

class CanvasBox : public QWidget {
    Q_OBJECT

public:
    explicit CanvasBox(QWidget* parent = nullptr);

    // Coordinates of the drawing calls run from 0 to width and 0 to height (twips until set).
    void setUserScale(double width, double height);
    double scaleWidth() const;
    double scaleHeight() const;

    // A filled box between two corners, in scale units.
    void fillBox(double x1, double y1, double x2, double y2, const QColor& colour);
    // The outline of a box between two corners, in scale units.
    void drawBox(double x1, double y1, double x2, double y2, const QColor& colour);
    // Text at a place, in scale units.
    void printText(double x, double y, const QString& text, const QColor& colour);
    // Forgets everything drawn.
    void Cls();

    // Pixels at the top that belong to the form's menu bar: drawing starts below them.
    void setTopInset(int pixels);
    int topInset() const { return topInset_; }

    void setPicture(const QPixmap& picture);
    bool hasPicture() const { return !picture_.isNull(); }

    struct Box {
        QRectF area;  // scale units
        QColor colour;
        bool outline = false;  // only the border is drawn
    };
    struct Text {
        QPointF place;  // scale units
        QString text;
        QColor colour;
    };
    const QList<Box>& boxes() const { return boxes_; }
    const QList<Text>& texts() const { return texts_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPointF toPixels(QPointF place) const;

    int clientHeight() const;

    int topInset_ = 0;
    double userWidth_ = 0;  // 0: twips
    double userHeight_ = 0;
    QList<Box> boxes_;
    QList<Text> texts_;
    QPixmap picture_;
};

}  // namespace zelvo::ui
