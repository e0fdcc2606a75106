#pragma once
// Registers the windows of voucher entry with their openers.

namespace zelvo {

void TositteetAsenna();

}  // namespace zelvo
