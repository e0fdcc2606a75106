#pragma once
// The whole program at start-up: the layers' connection points, then every feature registering
// its windows and request handlers. The features sit above the application layer (they call its
// dispatcher and lookups), so they are installed from here rather than from the layer itself.

namespace zelvo {

void OhjelmaAsenna();

}  // namespace zelvo
