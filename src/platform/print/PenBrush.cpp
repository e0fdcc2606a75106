/*
 * Turns pen and brush style numbers into Qt objects by table lookup, with a solid line or fill for
 * a number outside the table.
 */
#include "platform/print/PenBrush.h"

namespace zelvo::print {

QPen toQPen(const PenSpec& pen)
{
    static const Qt::PenStyle styles[] = {Qt::SolidLine,      Qt::DashLine, Qt::DotLine, Qt::DashDotLine,
                                          Qt::DashDotDotLine, Qt::NoPen,    Qt::SolidLine};
    const Qt::PenStyle style = pen.style >= 0 && pen.style <= 6 ? styles[pen.style] : Qt::SolidLine;
    // A negative width becomes 0, which Qt draws as a cosmetic one-pixel line at any scale.
    QPen qpen(toQColor(pen.colour), qMax(0.0, pen.width), style);
    // Qt's default square cap would lengthen each line by half the pen width at both ends.
    qpen.setCapStyle(Qt::FlatCap);
    return qpen;
}

QBrush toQBrush(const BrushSpec& brush)
{
    static const Qt::BrushStyle styles[] = {Qt::SolidPattern,  Qt::NoBrush,       Qt::HorPattern,  Qt::VerPattern,
                                            Qt::FDiagPattern,  Qt::BDiagPattern,  Qt::CrossPattern,
                                            Qt::DiagCrossPattern};
    const Qt::BrushStyle style = brush.style >= 0 && brush.style <= 7 ? styles[brush.style] : Qt::SolidPattern;
    return QBrush(toQColor(brush.colour), style);
}

}  // namespace zelvo::print
