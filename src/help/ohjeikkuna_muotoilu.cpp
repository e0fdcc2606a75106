#include "help/ohjeikkuna_muotoilu.h"

#include "core/tekstit_perus.h"
#include "platform/ui/CanvasBox.h"
#include "platform/ui/Colours.h"
#include "platform/ui/Control.h"
#include "platform/ui/Twips.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPixmap>

#include <cmath>

namespace zelvo {

namespace {

constexpr int MustaVäri = 0;
constexpr int ValkoinenVäri = 15;

// The palette colour of a hexadecimal digit; anything else is colour 0.
ui::RgbColour paletinVäri(QChar numero)
{
    bool ok = false;
    const int indeksi = QString(numero).toInt(&ok, 16);
    return ui::QBColor(ok ? indeksi : MustaVäri);
}

// Puts the pieces on lines as the text is taken word by word.
class Asettelija {
public:
    Asettelija(int32_t rivinLeveys, const QFont& fontti) : leveys_(rivinLeveys), perus_(fontti)
    {
        tulos_.tausta = ui::QBColor(ValkoinenVäri);
        rivinKorkeus_ = int32_t(std::lround(QFontMetricsF(perus_).height() * ui::TwipsPerPixel));
    }

    void sana(const QString& sana)
    {
        if (sana.contains(QLatin1Char('#')) && x_ + mitta(sana) > leveys_)
            uusiRivi();
        QString kertymä;
        qsizetype i = 0;
        for (qsizetype p = sana.indexOf(QLatin1Char('#')); p >= 0; p = sana.indexOf(QLatin1Char('#'), i)) {
            kertymä += sana.mid(i, p - i);
            const QChar koodi = p + 1 < sana.size() ? sana.at(p + 1) : QChar();
            const qsizetype pituus = koodinPituus(koodi);
            if (pituus == 0) {
                kertymä += QLatin1Char('#');  // no code: the "#" is printed as it stands
                i = p + 1;
                continue;
            }
            if (!kertymä.isEmpty())
                tulosta(kertymä);
            kertymä.clear();
            käytä(koodi, p + 2 < sana.size() ? sana.at(p + 2) : QChar());
            i = std::min(p + pituus, sana.size());
        }
        tulosta(kertymä + sana.mid(i));
    }

    OhjetekstinAsettelu tulos() const { return tulos_; }

private:
    static qsizetype koodinPituus(QChar koodi)
    {
        switch (koodi.unicode()) {
        case 'R': case 'B': case 'b': case 'K': case 'k': case 'A': case 'a': return 2;
        case 'V': case 'T': return 3;
        default: return 0;
        }
    }

    void käytä(QChar koodi, QChar numero)
    {
        switch (koodi.unicode()) {
        case 'R': uusiRivi(); break;
        case 'B': lihava_ = true; break;
        case 'b': lihava_ = false; break;
        case 'K': kursiivi_ = true; break;
        case 'k': kursiivi_ = false; break;
        case 'A': alleviivattu_ = true; break;
        case 'a': alleviivattu_ = false; break;
        case 'V': väri_ = paletinVäri(numero); break;
        case 'T': tulos_.tausta = paletinVäri(numero); break;
        default: break;
        }
    }

    QFont fontti() const
    {
        QFont f = perus_;
        f.setBold(lihava_);
        f.setItalic(kursiivi_);
        f.setUnderline(alleviivattu_);
        return f;
    }

    int32_t mitta(const QString& teksti) const
    {
        return int32_t(std::lround(QFontMetricsF(fontti()).horizontalAdvance(teksti) * ui::TwipsPerPixel));
    }

    void uusiRivi()
    {
        x_ = 0;
        y_ += rivinKorkeus_;
    }

    // A line break typed into the text starts a new line as the code does.
    void tulosta(const QString& osa)
    {
        const QStringList rivit = QString(osa).remove(QLatin1Char('\r')).split(QLatin1Char('\n'));
        for (qsizetype r = 0; r < rivit.size(); ++r) {
            if (r > 0)
                uusiRivi();
            tulostaRivinOsa(rivit.at(r));
        }
    }

    void tulostaRivinOsa(QString osa)
    {
        while (!osa.isEmpty()) {
            if (x_ + mitta(osa) <= leveys_) {
                lisää(osa);
                return;
            }
            const qsizetype viiva = osa.indexOf(QLatin1Char('-'));
            if (viiva >= 0 && x_ + mitta(osa.left(viiva + 1)) < leveys_) {
                lisää(osa.left(viiva + 1));
                osa.remove(0, viiva + 1);
                continue;
            }
            uusiRivi();
            qsizetype alku = 0;
            while (alku < osa.size() && osa.at(alku) == QLatin1Char(' '))
                ++alku;
            if (alku < osa.size())
                lisää(osa.mid(alku));
            return;
        }
    }

    void lisää(const QString& teksti)
    {
        tulos_.palat.append({teksti, x_, y_, lihava_, kursiivi_, alleviivattu_, väri_});
        x_ += mitta(teksti);
    }

    int32_t leveys_;
    QFont perus_;
    int32_t rivinKorkeus_ = 0;
    int32_t x_ = 0;
    int32_t y_ = 0;
    bool lihava_ = false;
    bool kursiivi_ = false;
    bool alleviivattu_ = false;
    ui::RgbColour väri_ = ui::QBColor(MustaVäri);
    OhjetekstinAsettelu tulos_;
};

QPixmap piirrä(const OhjetekstinAsettelu& asettelu, const QSize& koko, const QFont& fontti)
{
    QPixmap kuva(koko.expandedTo(QSize(1, 1)));
    kuva.fill(ui::toQColor(asettelu.tausta));
    QPainter maalari(&kuva);
    for (const OhjetekstinPala& pala : asettelu.palat) {
        QFont f = fontti;
        f.setBold(pala.lihava);
        f.setItalic(pala.kursiivi);
        f.setUnderline(pala.alleviivattu);
        maalari.setFont(f);
        maalari.setPen(ui::toQColor(pala.väri));
        const double ylä = double(pala.y) / ui::TwipsPerPixel + maalari.fontMetrics().ascent();
        maalari.drawText(QPointF(double(pala.x) / ui::TwipsPerPixel, ylä), pala.teksti);
    }
    return kuva;
}

}  // namespace

OhjetekstinAsettelu OhjetekstiAsettele(const QString& teksti, int32_t rivinLeveys, const QFont& fontti)
{
    Asettelija asettelija(rivinLeveys, fontti);
    QString loput = teksti;
    while (!loput.isEmpty()) {
        const qsizetype väli = loput.indexOf(QLatin1Char(' '));
        if (väli < 0) {
            asettelija.sana(loput + QLatin1Char(' '));
            break;
        }
        asettelija.sana(loput.left(väli + 1));
        loput.remove(0, väli + 1);
    }
    return asettelija.tulos();
}

void OhjetekstiMuotoile(ui::Form&, ui::Control& kuvaruutu)
{
    if (MrkVälilyönnitPois(OhjeTeksti).isEmpty())
        return;
    auto* ruutu = kuvaruutu.widgetAs<ui::CanvasBox>();
    if (!ruutu)
        return;
    const QFont fontti = ruutu->font();
    const int32_t leveys = int32_t(std::lround(ruutu->scaleWidth()));
    const OhjetekstinAsettelu asettelu = OhjetekstiAsettele(OhjeTeksti, leveys, fontti);
    kuvaruutu.setVisible(true);
    ruutu->Cls();
    ruutu->setPicture(piirrä(asettelu, ruutu->size(), fontti));
}

}  // namespace zelvo
