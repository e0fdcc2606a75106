#include "forms/kontrollitaulukko.h"

#include "platform/ui/Form.h"

#include <QObject>
#include <map>

namespace zelvo {

bool Kontrollitaulukko::varaa(int i)
{
    if (i < 0)
        return false;
    if (size_t(i) < TopTaulu.size())
        return true;
    if (kapasiteetti > 0 && i >= kapasiteetti)
        return false;
    const size_t koko = size_t(kapasiteetti > 0 ? kapasiteetti : i + 1);
    TopTaulu.resize(koko);
    LeftTaulu.resize(koko);
    HeightTaulu.resize(koko);
    WidthTaulu.resize(koko);
    return true;
}

bool Kontrollitaulukko::tallennettu(int i) const
{
    return i >= 0 && size_t(i) < TopTaulu.size() && (TopTaulu[size_t(i)] != 0 || LeftTaulu[size_t(i)] != 0 || WidthTaulu[size_t(i)] != 0);
}

Kontrollitaulukko& FormTaulukko(ui::Form& form)
{
    // Keyed by the window, so a form loaded again starts from a fresh table.
    static std::map<const QObject*, Kontrollitaulukko> taulukot;
    QWidget* ikkuna = form.window();
    auto [paikka, uusi] = taulukot.try_emplace(ikkuna);
    if (uusi && ikkuna)
        QObject::connect(ikkuna, &QObject::destroyed, [ikkuna] { taulukot.erase(ikkuna); });
    return paikka->second;
}

}  // namespace zelvo
