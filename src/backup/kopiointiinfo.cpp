/*
 * Builds and updates a window of three stacked labels that tell how a copying run proceeds.
 * build() creates the labels, Aloita places and clears them for a new run, and Aseta then changes
 * one text at a time.
 */
#include "backup/kopiointiinfo.h"

#include "platform/ui/Colours.h"
#include "platform/ui/Twips.h"

#include <QLabel>

namespace zelvo {

namespace {

const QString InfoLabel = QStringLiteral("InfoLabel");
constexpr int32_t Väli = 500;
constexpr int32_t Leveys = 7000;

}  // namespace

KopiointiInfoForm::KopiointiInfoForm() : Form(QStringLiteral("KopiointiInfoForm")) {}

void KopiointiInfoForm::build()
{
    // The extra 480 twips are the left margin of 240 used in Aloita and an equal one on the right.
    window()->resize(ui::twipsToPixels(Leveys + 480), ui::twipsToPixels(8000));
    for (int i = 0; i < 3; ++i) {
        ui::Control& label = addControl(ui::ControlKind::Label, InfoLabel, i);
        label.widgetAs<QLabel>()->setWordWrap(true);
        label.widgetAs<QLabel>()->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
}

void KopiointiInfoForm::Aloita(int32_t valmiitKorkeus)
{
    // The labels made in build() are dereferenced below, so the form has to be loaded first.
    Load();
    setCaption(QStringLiteral("Varmuuskopiointi"));
    const int32_t korkeudet[3] = {Väli, valmiitKorkeus, 1000};
    int32_t ylä = 120;
    for (int i = 0; i < 3; ++i) {
        ui::Control& label = *control(InfoLabel, i);
        label.Move(240, ylä, Leveys, korkeudet[i]);
        label.setCaption(QString());
        label.setVisible(true);
        // Each label starts one gap below the previous one: with valmiitKorkeus 3000 the tops are
        // 120, 1120 and 4620.
        ylä += korkeudet[i] + Väli;
    }
    control(InfoLabel, 2)->setForeColor(ui::QBColor(12));
    Show(false);
    Refresh();
}

void KopiointiInfoForm::Aseta(int rivi, const QString& teksti)
{
    // Without a loaded form there are no labels to write to, so the text is dropped. Otherwise
    // `rivi` must be 0 to 2.
    if (!isLoaded())
        return;
    control(InfoLabel, rivi)->setCaption(teksti);
    Refresh();
}

}  // namespace zelvo
