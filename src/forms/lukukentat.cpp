#include "forms/lukukentat.h"

#include "core/lukuasetukset.h"
#include "core/raha.h"
#include "forms/sidonta.h"
#include "platform/jet/Schema.h"
#include "platform/ui/Control.h"

#include <QRegularExpression>
#include <QVariantList>
#include <QWidget>

namespace zelvo {

namespace {

constexpr const char* NäytettyOminaisuus = "zelvoNäytettyLuku";

}  // namespace

QString LukukentänMuoto(const QString& muoto, int16_t tyyppi)
{
    if (jet::DataType(tyyppi) != jet::DataType::Currency)
        return muoto;
    static const QRegularExpression desimaalit(QStringLiteral("\\.([0#]{2})[0#]+"));
    return QString(muoto).replace(desimaalit, QStringLiteral(".\\1"));
}

void LukuKenttäänNäytetty(ui::Control& kenttä, const QString& teksti, const QVariant& arvo)
{
    if (QWidget* w = kenttä.widget())
        w->setProperty(NäytettyOminaisuus, arvo.isNull() ? QVariant() : QVariant(QVariantList{teksti, arvo}));
}

std::optional<QVariant> LukuKentänNäytettyArvo(const ui::Control& kenttä)
{
    const QVariantList näytetty = kenttä.widget() ? kenttä.widget()->property(NäytettyOminaisuus).toList() : QVariantList();
    if (näytetty.size() != 2 || näytetty[0].toString() != kenttä.Text())
        return std::nullopt;
    return näytetty[1];
}

std::optional<QString> LukuKentänPerusmuoto(const ui::Control& kenttä, int16_t tyyppi, QString& virhe)
{
    if (const std::optional<QVariant> arvo = LukuKentänNäytettyArvo(kenttä)) {
        if (jet::DataType(tyyppi) == jet::DataType::Currency)
            return RahaArvo(*arvo).toText().replace(u'.', DesimaaliErotin);
        return QString::number(arvo->toDouble(), 'g', 15).replace(u'.', DesimaaliErotin);
    }
    return LukuKenttäänPerusmuodossa(kenttä.Text(), tyyppi, virhe);
}

}  // namespace zelvo
