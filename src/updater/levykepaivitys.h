#pragma once
// The program update from a disk or a folder: a signed package "Ohjelmapäivitys.zip" with its
// check file beside it goes into the update folder, and the updater takes over.

namespace zelvo {

void OhjelmaPäivitäLevykkeeltä();

}  // namespace zelvo
