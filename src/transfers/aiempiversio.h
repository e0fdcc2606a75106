#pragma once
// Takes over the books of an earlier edition whole: the accounts, entries, vouchers and group
// tables of the company are emptied and filled again from the old folder ("Paramet.kp",
// "Tilit.kp", "Paiva.kp"), and the company switches, fiscal period, counters and the statement
// positions of the settings memo are set from the old parameters. Books whose entries are on an
// account that "Tilit.kp" does not hold are refused with those accounts named. A safety archive of
// the company is made first; all the writing is one transaction.

#include <QString>

namespace zelvo {

// The folder is proposed to the dialog (empty: "C:\mvq") and becomes the one chosen. Shows its
// own messages.
void AiemmanVersionTiedotLue(QString& kansio);

}  // namespace zelvo
