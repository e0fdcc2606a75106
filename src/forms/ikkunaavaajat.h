#pragma once
// The windows of the program's features are opened by name through one registry: menus, requests
// and shortcuts name the window ("TiliForm.FormAloitus"), and the feature's own folder registers
// how it opens. A window whose feature is not in this version answers with a plain notice.

#include <QString>
#include <QStringList>

#include <functional>
#include <map>

namespace zelvo {

using IkkunanAvaaja = std::function<void(const QStringList& argumentit)>;
// The registered openers by window name in upper case.
using IkkunanAvaajat = std::map<QString, IkkunanAvaaja>;

inline const QString ToimintoEiKäytettävissäTeksti =
    QStringLiteral("Toiminto ei ole käytettävissä tässä ohjelmaversiossa.");

// Registers (or replaces) the opener of a window; an empty opener removes it.
void IkkunanAvaajaRekisteröi(const QString& nimi, IkkunanAvaaja avaaja);
// True when a feature has registered the window.
bool IkkunanAvaajaOnko(const QString& nimi);
// Opens the window with its arguments; when it is not registered, shows the notice that the
// function is not available and returns false.
bool IkkunaAvaa(const QString& nimi, const QStringList& argumentit = {});

// Every opener registered now, and the registry put back to such a set (a test that replaces the
// openers with its own leaves the program's as they were).
IkkunanAvaajat IkkunanAvaajatNyt();
void IkkunanAvaajatPalauta(IkkunanAvaajat avaajat);

}  // namespace zelvo
