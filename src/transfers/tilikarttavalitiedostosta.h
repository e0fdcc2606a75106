#pragma once
// Brings a chart of accounts from a tab-separated text file into Tilit: a new account number
// becomes a new account, an existing one is updated, every column of the file written into its
// field. Asks no confirmation and deletes nothing.

#include <QString>

namespace zelvo {

// The file name is proposed to the file dialog and becomes the chosen one. Everything is written
// in one transaction: a failure leaves the chart as it was. Shows its own messages.
void TilikarttaVälitiedostostaLue(QString& tiedostonimi);

}  // namespace zelvo
