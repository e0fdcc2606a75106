/*
 * Implements the editor fixture: helpers that reach the active window through the frame or prepare
 * files, and a destructor that empties the editor's global state for the next test.
 */
#include "EditoriTesti.h"

#include "editor/asiakirjaikkunat.h"
#include "editor/frmMDIParent.h"

#include <QCoreApplication>
#include <QFile>

namespace zelvo::test {

EditoriTesti::~EditoriTesti()
{
    // The changed marks must go before EditoriSulje, or closing could ask about unsaved text.
    for (AsiakirjaTila& tila : Asiakirjatila)
        tila.Muuttunut = 0;
    EditoriSulje();
    // Delivers pending deleteLater calls now, as no event loop is running to do it, before the
    // global lists are emptied.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Asiakirjaikkunat.clear();
    Asiakirjatila.clear();
    Dialogikohde = nullptr;
}

frmMDIChild& EditoriTesti::aktiivinen() const
{
    frmMDIChild* ikkuna = EditoriKehys() ? EditoriKehys()->aktiivinen() : nullptr;
    if (!ikkuna)
        throw std::runtime_error("no active document window");
    return *ikkuna;
}

TekstiOhjain& EditoriTesti::ohjain() const
{
    return *aktiivinen().TXTextControl1;
}

void EditoriTesti::tiedostoVastaus(const QString& polku)
{
    ui.fileAnswers.push_back(ui::FileDialogResult{polku, 1});
}

QString EditoriTesti::tiedosto(const QString& nimi, const QByteArray& sisältö) const
{
    const QString kohde = polku(nimi);
    QFile f(kohde);
    if (!f.open(QIODevice::WriteOnly) || f.write(sisältö) != sisältö.size())
        throw std::runtime_error("cannot write test file");
    return kohde;
}

}  // namespace zelvo::test
