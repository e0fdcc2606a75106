#pragma once
// The choices of a box that names an own statement definition: "ei" and the definitions of the
// program folder, asked of the request dispatcher.

#include <QString>

namespace zelvo {

// "ei," followed by the definitions' names, comma-separated; empty when the request fails.
QString OmatLaskelmatValinnoiksi();

}  // namespace zelvo
