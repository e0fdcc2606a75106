#pragma once
// Registers the year-end and database-maintenance windows with the window openers.

namespace zelvo {

void YllapitoAsenna();

}  // namespace zelvo
