#pragma once
// Reads a plain data file, or a description file (*.KUV) and the data file it names, into a
// table of the company database, one new record per record of the file, all in one transaction,
// after a safety archive of the company. Files in UTF-8 are told from ANSI ones; numbers are read
// whole, with a decimal comma or point. A record whose key the table has already (an account
// number too) is left out and counted; any other failure, a number that does not read among them,
// leaves the table as it was. Entries are refused: the transfer file brings them with their
// vouchers. A new account gets the values every account has. After a complete read the file is
// remembered in the settings memo and the data file gets the extension ".Bak".

#include <QString>

namespace zelvo {

// Shows its own messages.
void VälitiedostoLue(const QString& tiedostonimi);

}  // namespace zelvo
