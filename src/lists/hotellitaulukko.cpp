#include "lists/hotellitaulukko.h"

#include "lists/listankentat.h"

#include "core/optiolista.h"
#include "platform/print/TableData.h"
#include "printing/taulukkotulostus.h"

namespace zelvo {

namespace {

constexpr qsizetype SuurinPituus = 20000;

}  // namespace

bool HotellilistaOnko(const Kenttätaulukko& kentät)
{
    if (kentät.kentät.isEmpty())
        return false;
    const QString toiminto = OptioArvo(QStringLiteral("Erikoistoiminto"), kentät.kentät.front().optiot).trimmed();
    return toiminto.compare(QStringLiteral("HOTELLILISTA"), Qt::CaseInsensitive) == 0;
}

QString HotellitaulukonOtsikko()
{
    return QStringLiteral(">500|300|<500|>3000|>3000;|||Lkm|Summa;");
}

void ListanHotellitaulukko::lisää(QStringList solut)
{
    pituus_ += solut.join(u'|').size() + 1;
    rivit_.push_back(std::move(solut));
    if (pituus_ > SuurinPituus)
        tulosta();
}

void ListanHotellitaulukko::tulosta()
{
    if (rivit_.empty())
        return;
    print::TableData taulukko = print::parseTableString(HotellitaulukonOtsikko());
    taulukko.rows.insert(taulukko.rows.end(), std::make_move_iterator(rivit_.begin()),
                         std::make_move_iterator(rivit_.end()));
    rivit_.clear();
    pituus_ = 0;
    Taulukkolaji = 6;
    VsPrinterTable(std::move(taulukko));
}

}  // namespace zelvo
