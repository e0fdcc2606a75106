#pragma once
// The file dialog as the program shows it. A save whose caller asks for the overwrite question
// (FileDialogOverwritePrompt) asks "…on olemassa, tallennetaanko päälle" on an existing file, its
// default Ei; Ei shows the dialog again on the chosen name. Nothing when the user cancelled.

#include "platform/ui/UiServices.h"

#include <optional>

namespace zelvo {

std::optional<ui::FileDialogResult> TiedostoKysy(ui::FileDialogRequest pyyntö);

}  // namespace zelvo
