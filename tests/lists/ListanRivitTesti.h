#pragma once
// Set-up of the list print tests: the shared company with the selection tests' vouchers, the real
// print stages, definitions over the entries without a dialog, and the printed page read back as
// lines of texts.

#include "RajausTesti.h"

#include "lists/listantulostus.h"

#include "platform/print/PrintDocument.h"

#include <climits>
#include <map>

namespace zelvo::test {

class ListanRivitTesti : public RajausTesti {
protected:
    void SetUp() override
    {
        RajausTesti::SetUp();
        rajaus = nullptr;
        ListanVaiheetAseta(std::make_unique<ListanTulostusvaiheet>());
    }

    // The definition of a list over the entries without a selection dialog.
    void viennit(const QString& nimi, const QStringList& lisät)
    {
        QStringList rivit{QStringLiteral("OTSIKKO=\"Viennit\""), QStringLiteral("TAULU=\"Vienti\""),
                          QStringLiteral("EITULRAJAUSTA=1")};
        kirjoita(nimi, rivit + lisät);
    }

    // The lines of a page of the last document, top to bottom, each line's texts left to right
    // joined by " | "; a skipped line (a gap of more than one and a half of the closest lines)
    // is an empty line.
    QStringList rivit(int sivu = 1) const
    {
        std::map<int, std::map<double, QString>> rivit;
        if (esikatsellut.isEmpty() || sivu > esikatsellut.back()->pageCount())
            return {};
        for (const print::PageItem& osa : esikatsellut.back()->pages()[size_t(sivu - 1)].items) {
            if (const auto* teksti = std::get_if<print::TextItem>(&osa))
                rivit[qRound(teksti->topLeft.y())][teksti->topLeft.x()] += teksti->text;
        }
        int riviväli = INT_MAX;
        for (auto i = rivit.begin(); i != rivit.end() && std::next(i) != rivit.end(); ++i)
            riviväli = std::min(riviväli, std::next(i)->first - i->first);
        QStringList tulos;
        int edellinen = INT_MIN;
        for (const auto& [y, osat] : rivit) {
            if (edellinen != INT_MIN && y - edellinen > riviväli * 3 / 2)
                tulos << QString();
            edellinen = y;
            QStringList tekstit;
            for (const auto& [x, teksti] : osat)
                tekstit << teksti;
            tulos << tekstit.join(QStringLiteral(" | "));
        }
        return tulos;
    }
};


}  // namespace zelvo::test
