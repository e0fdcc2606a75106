/*
 * Turns cell values into formatted number text, for a column drawn by a delegate or as the display
 * function of a grid column.
 */
#include "forms/sarakemuoto.h"

#include "core/luvut.h"
#include "core/luvut_kuvio.h"

namespace zelvo {

std::optional<QString> SoluMuodossa(const QModelIndex& solu, const QString& kuvio)
{
    QString teksti;
    const QVariant arvo = solu.data(Qt::EditRole);
    if (arvo.isNull() || ArvoMuotoile(teksti, arvo, kuvio) != 0)
        return std::nullopt;
    return teksti.trimmed();
}

void MuotoiltuSarake::initStyleOption(QStyleOptionViewItem* valinnat, const QModelIndex& solu) const
{
    QStyledItemDelegate::initStyleOption(valinnat, solu);
    // The base call above has already filled in the plain text, which stays when the format gives
    // none.
    if (const std::optional<QString> teksti = SoluMuodossa(solu, kuvio_))
        valinnat->text = *teksti;
    valinnat->displayAlignment = Qt::AlignRight | Qt::AlignVCenter;
}

grid::CellDisplay RahatekstiNäyttö(const QString& kuvio)
{
    // The pattern is captured by copy because the function outlives this call.
    return [kuvio](const QVariant& arvo) {
        const QString teksti = arvo.toString();
        return teksti.trimmed().isEmpty() ? teksti : LukuKuviolla(LukuTekstistä(teksti), kuvio).trimmed();
    };
}

}  // namespace zelvo
