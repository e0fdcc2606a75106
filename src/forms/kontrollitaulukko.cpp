#include "forms/kontrollitaulukko.h"

#include "platform/ui/Form.h"

#include <QObject>

#include <algorithm>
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

void KontrolliSiirräJaKirjaa(ui::Form& form, ui::Control& kontrolli, int32_t alas, int32_t korkeammaksi)
{
    kontrolli.Move(kontrolli.Left(), kontrolli.Top() + alas, kontrolli.Width(), kontrolli.Height() + korkeammaksi);
    Kontrollitaulukko& t = FormTaulukko(form);
    const std::vector<ui::Control*> kontrollit = form.controls();
    const auto paikka = std::find(kontrollit.begin(), kontrollit.end(), &kontrolli);
    const int i = int(paikka - kontrollit.begin());
    if (paikka == kontrollit.end() || !t.tallennettu(i))
        return;
    t.TopTaulu[size_t(i)] += alas;
    t.HeightTaulu[size_t(i)] += korkeammaksi;
}

}  // namespace zelvo
