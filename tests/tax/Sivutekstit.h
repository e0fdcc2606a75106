#pragma once
// The texts of a printed job's pages read back in millimetres: each text's page, its left and
// right edges as measured in its own font, and its top, less the print's offsets (in twips).

#include "platform/print/PrintDocument.h"
#include "printing/tulostustyo.h"

#include <QList>
#include <QString>

#include <variant>

namespace zelvo::test {

inline constexpr double TwipsMillissä = 56.7;

struct Sivuteksti {
    QString teksti;
    int sivu = 0;
    double vasen = 0;
    double oikea = 0;
    double ylä = 0;
};

inline QList<Sivuteksti> SivujenTekstit(const print::PrintDocument& dokumentti, double vaakasiirto = 0,
                                        double pystysiirto = 0)
{
    QList<Sivuteksti> tekstit;
    for (size_t s = 0; s < dokumentti.pages().size(); ++s) {
        for (const print::PageItem& item : dokumentti.pages()[s].items) {
            const auto* t = std::get_if<print::TextItem>(&item);
            if (!t)
                continue;
            TulostusPinta().font = dokumentti.font(t->font);
            const double vasen = (t->topLeft.x() - vaakasiirto) / TwipsMillissä;
            tekstit.append({t->text, int(s) + 1, vasen,
                            vasen + TulostusPinta().measureText(t->text).width() / TwipsMillissä,
                            (t->topLeft.y() - pystysiirto) / TwipsMillissä});
        }
    }
    return tekstit;
}

}  // namespace zelvo::test
