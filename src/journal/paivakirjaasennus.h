#pragma once

namespace zelvo {

// Registers the journal browser and its opener "PäiväkirjanSelaus.Aloitus".
void PäiväkirjaAsenna();

}  // namespace zelvo
