#pragma once
// Start-up wiring of the print-form designer: the file choice of definition files (`FileValitse`),
// the window and its opener "TulostusForm.TulostusFormMääritys" (pattern, question, and the name of
// the variable that holds the current definition: "LomakeTiedosto" or "TarraTiedosto").

namespace zelvo {

void SuunnitteluAsenna();

}  // namespace zelvo
