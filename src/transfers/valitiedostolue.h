#pragma once
// Reads a plain data file, or a description file (*.KUV) and the data file it names, into a
// table of the company database, one new record per record of the file, all in one transaction.
// A record refused for a duplicate key is reported and left out; any other failure leaves the
// table as it was. After a complete read the file is remembered in the settings memo and the
// data file gets the extension ".Bak".

#include <QString>

namespace zelvo {

// Shows its own messages.
void VälitiedostoLue(const QString& tiedostonimi);

}  // namespace zelvo
