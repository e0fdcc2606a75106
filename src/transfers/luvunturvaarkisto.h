#pragma once
// The safety archive a read from another program's files takes before it writes the books.

#include <QString>

namespace zelvo {

// Copies the company database into the automatic-backup folder as the time + "_" + kuvaus +
// "_Zelvo.Zip". False, after the message that nothing is read, when the copy could not be made.
bool LuvunTurvaarkistoTee(const QString& kuvaus);

}  // namespace zelvo
