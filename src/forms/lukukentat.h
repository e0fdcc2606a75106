#pragma once
// What a form showed in a number field. A field's mask may show its value rounded, or in a form
// that a typed number would not be read as ("0.125", a mask of three decimals): the save takes
// such a text, while it stands as shown, back as the value shown, and a typed one is read as typed.

#include <QString>
#include <QVariant>

#include <cstdint>
#include <optional>

namespace zelvo {

namespace ui {
class Control;
}

// The mask by which a field of the type (a jet::DataType code) is shown: a money mask shows no
// more than the cents.
QString LukukentänMuoto(const QString& muoto, int16_t tyyppi);

// Records that the field shows `teksti` for `arvo`; a null `arvo` forgets what was shown (a new
// record's fields).
void LukuKenttäänNäytetty(ui::Control& kenttä, const QString& teksti, const QVariant& arvo);
// The value shown, while the field's text is the one shown; empty otherwise.
std::optional<QVariant> LukuKentänNäytettyArvo(const ui::Control& kenttä);
// The field's number in its plain form for editing ("20,5", "0,125"): the value shown in plain
// form, or else the text read as typed (LukuKenttäänPerusmuodossa); empty, with the reason in
// `virhe`, when the text cannot be read.
std::optional<QString> LukuKentänPerusmuoto(const ui::Control& kenttä, int16_t tyyppi, QString& virhe);

}  // namespace zelvo
