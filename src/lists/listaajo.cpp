/*
 * Keeps the installed list stages in one owning pointer and prints the page break a file left
 * pending.
 */
#include "lists/listaajo.h"

#include "platform/jet/Recordset.h"
#include "printing/tulostustyo.h"

namespace zelvo {

namespace {

std::unique_ptr<ListanVaiheet>& asennetut()
{
    static std::unique_ptr<ListanVaiheet> vaiheet = std::make_unique<ListanVaiheet>();
    return vaiheet;
}

}  // namespace

std::unique_ptr<jet::Recordset> ListanVaiheet::kyselyAvaa(ListaAjo&) { return nullptr; }

void ListanSivunsiirtoTee(ListaAjo& ajo)
{
    if (!ajo.sivunsiirtoOdottaa)
        return;
    ajo.sivunsiirtoOdottaa = false;
    VsPrinterSivunsiirto();
}

ListanVaiheet& listanVaiheet() { return *asennetut(); }

void ListanVaiheetAseta(std::unique_ptr<ListanVaiheet> vaiheet)
{
    // Null puts the default stages back, so listanVaiheet() can dereference without a check; the
    // replaced object is destroyed here.
    asennetut() = vaiheet ? std::move(vaiheet) : std::make_unique<ListanVaiheet>();
}

}  // namespace zelvo
