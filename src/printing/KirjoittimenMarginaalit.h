#pragma once
// The printer settings dialog: the left, right, top and bottom margins in centimetres and the
// default print font and size. Ok applies them for the run, Talleta also writes them into record 16
// of the settings file, Peruuta applies nothing; all three only hide the dialog, which keeps its
// fields until it is closed from its frame.

#include "platform/ui/Form.h"

#include <QString>

#include <cstdint>

namespace zelvo {

inline const QString KirjoittimenMarginaalitNimi = QStringLiteral("KirjoittimenMarginaalit");
inline constexpr int16_t KirjoittimenMarginaalitIkkunapaikka = 5;

class KirjoittimenMarginaalit : public ui::Form {
public:
    KirjoittimenMarginaalit();

    // The font the size list is made for while "Oletus" is chosen.
    QString OletusFontti() const;

    void onLoad() override;
    void onActivate() override;
    void onQueryUnload(int16_t& peruuta, ui::UnloadMode tapa) override;
    void onKeyPress(ui::Control& kontrolli, int16_t& merkki) override;
    void onLostFocus(ui::Control& kontrolli) override;
    void onClick(ui::Control& kontrolli) override;
    void onChange(ui::Control& kontrolli) override;

protected:
    void build() override;

private:
    ui::Control& c(const QString& nimi, int indeksi = ui::NoIndex) const { return *control(nimi, indeksi); }
    // The margin field's number, tested as a number from 0 to 8: false (after the check's notice)
    // when it fails, else the field is written again.
    bool marginaaliTarkista(int kenttä);
    double marginaaliLuku(int kenttä) const;
    void FonttiValinta_Click();
    void FonttiSize_Click();
    void asetuksetOtetaan();

    // True while the font list is filled: its entries are no choices of the user.
    bool täyttöKesken_ = false;
};

// Opens the dialog modally (the printer-margins buttons of the print selections).
void KirjoittimenMarginaalitNäytä();

}  // namespace zelvo
