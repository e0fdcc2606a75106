#include "core/ikkunapaikat.h"

#include "core/polut.h"
#include "platform/ui/Form.h"
#include "platform/ui/KehysTila.h"
#include "platform/ui/Twips.h"
#include "platform/ui/UiServices.h"
#include "platform/ui/WindowPlacement.h"

#include <QFile>
#include <QtEndian>

#include <algorithm>
#include <array>

namespace zelvo {

namespace {

constexpr int TietueenPituus = 128;
constexpr int PaikanPituus = 8;
constexpr int PaikkojaTietueessa = TietueenPituus / PaikanPituus;
constexpr int UudenTiedostonTietueet = 20;
constexpr int16_t PieninKoko = 400;
constexpr int32_t SuurinVasen = 32000;

// Where a slot lies: the 1-based byte position of its record and its offset inside the record.
struct PaikanSijainti {
    int64_t tietueenAlku;
    int siirtymä;
};

PaikanSijainti sijainti(int16_t paikka)
{
    const int tietue = (paikka - 1) / PaikkojaTietueessa + 1;
    return {int64_t(tietue - 1) * TietueenPituus + 1, ((paikka - 1) % PaikkojaTietueessa) * PaikanPituus};
}

// Top, left, width, height.
using Paikka = std::array<int32_t, 4>;

Paikka luePaikka(const QByteArray& tietue, int siirtymä)
{
    Paikka arvot{};
    for (int i = 0; i < 4; ++i)
        arvot[size_t(i)] = qFromLittleEndian<int16_t>(tietue.constData() + siirtymä + 2 * i);
    return arvot;
}

void kirjoitaPaikka(QByteArray& tietue, int siirtymä, const Paikka& arvot)
{
    for (int i = 0; i < 4; ++i) {
        // The slot holds 16 bits; a larger value is kept at the limit instead of wrapping round.
        const auto arvo = int16_t(std::clamp<int32_t>(arvot[size_t(i)], INT16_MIN, INT16_MAX));
        qToLittleEndian<int16_t>(arvo, tietue.data() + siirtymä + 2 * i);
    }
}

QFile& paikkatiedosto()
{
    static QFile tiedosto;
    return tiedosto;
}

// The record holding a slot; beyond the file's end it reads as zero bytes.
QByteArray lueTietue(int64_t alku)
{
    QFile& tiedosto = paikkatiedosto();
    QByteArray tietue;
    if (tiedosto.seek(alku - 1))
        tietue = tiedosto.read(TietueenPituus);
    tietue.append(QByteArray(TietueenPituus - tietue.size(), '\0'));
    return tietue;
}

void kirjoitaTietue(int64_t alku, const QByteArray& tietue)
{
    QFile& tiedosto = paikkatiedosto();
    if (tiedosto.seek(alku - 1) && tiedosto.write(tietue) == tietue.size())
        tiedosto.flush();
}

QRect twipseinä(const QRect& pikselit)
{
    return {ui::pixelsToTwips(pikselit.x()), ui::pixelsToTwips(pikselit.y()), ui::pixelsToTwips(pikselit.width()),
            ui::pixelsToTwips(pikselit.height())};
}

// The screen that holds the point, else the primary screen; in twips.
QRect näyttöKohdassa(const QList<QRect>& näytöt, int32_t vasen, int32_t ylä)
{
    for (const QRect& näyttö : näytöt) {
        if (näyttö.contains(ui::twipsToPixels(vasen), ui::twipsToPixels(ylä)))
            return twipseinä(näyttö);
    }
    return näytöt.isEmpty() ? QRect() : twipseinä(näytöt.first());
}

void palauta(ui::Form& form, const Paikka& tallennettu)
{
    int32_t ylä = std::max(tallennettu[0], 1);
    int32_t vasen = std::max(tallennettu[1], 1);
    const int32_t leveys = tallennettu[2];
    const int32_t korkeus = tallennettu[3];
    const QList<QRect> näytöt = ui::uiServices().screens();
    const QRect ensisijainen = näytöt.isEmpty() ? QRect() : twipseinä(näytöt.first());
    const bool toisellaNäytöllä = PääikkunaToisellaNäytöllä != 0;
    bool kelpaa = ylä <= 0.9 * ensisijainen.height();
    if (toisellaNäytöllä && vasen < ensisijainen.width() - 100)
        vasen += ensisijainen.width();
    kelpaa = kelpaa && vasen <= (toisellaNäytöllä ? 1.9 : 0.9) * ensisijainen.width();
    if (!kelpaa || leveys < PieninKoko || korkeus < PieninKoko)
        return;
    form.setPlace(ui::keptInside({vasen, ylä, leveys, korkeus}, form.FrameTwips(), näyttöKohdassa(näytöt, vasen, ylä)));
}

}  // namespace

void IkkunapaikatAvaa()
{
    QFile& tiedosto = paikkatiedosto();
    if (tiedosto.isOpen())
        return;
    tiedosto.setFileName(PolkuLevyllä(IkkunapaikatTiedostonimi));
    if (!tiedosto.open(QIODevice::ReadWrite))
        return;
    if (tiedosto.size() <= 1)
        kirjoitaTietue(1, QByteArray(UudenTiedostonTietueet * TietueenPituus, '\0'));
}

void IkkunapaikatSulje() { paikkatiedosto().close(); }

void IkkunanPaikka(ui::Form& form, int16_t toiminto, int16_t paikka)
{
    if (paikka <= 0)
        return;
    if (form.windowState() != ui::WindowState::Normal)
        form.setWindowState(ui::WindowState::Normal);
    IkkunapaikatAvaa();
    if (!paikkatiedosto().isOpen())
        return;
    const PaikanSijainti kohta = sijainti(paikka);
    QByteArray tietue = lueTietue(kohta.tietueenAlku);
    if (toiminto == IkkunanPaikkaPalauta) {
        palauta(form, luePaikka(tietue, kohta.siirtymä));
    } else if (toiminto == IkkunanPaikkaTalleta) {
        OhjeKohdeForm = nullptr;
        // The client area's place, the same geometry that the restore sets.
        const QRect paikka = form.Place();
        kirjoitaPaikka(tietue, kohta.siirtymä,
                       {paikka.top(), std::min(paikka.left(), SuurinVasen), paikka.width(), paikka.height()});
        kirjoitaTietue(kohta.tietueenAlku, tietue);
        if (KytketytKentätPoistaFormilta)
            KytketytKentätPoistaFormilta(form);
    }
}

}  // namespace zelvo
