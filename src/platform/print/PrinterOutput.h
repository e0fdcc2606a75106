#pragma once
// A PrintDocument sent to a printer, and a printer's paper as the surface measures it.

#include "platform/print/PrintDocument.h"
#include "platform/print/PrintSurface.h"

#include <optional>

class QPrinter;

namespace zelvo::print {

// The paper and the printable area of the printer's current page layout, in portrait.
PageGeometry pageGeometryOf(const QPrinter& printer);

// Prints pages `firstPage` to `lastPage` (from 1; -1 = the last page), each on paper of its own
// size, in its own orientation or, when `orientation` is given, in that one (the pages are not laid
// out again). False when the printer could not be started or the range holds no page.
bool printPages(const PrintDocument& document, QPrinter& printer, int firstPage = 1, int lastPage = -1,
                std::optional<Orientation> orientation = std::nullopt);

}  // namespace zelvo::print
