#pragma once
// Joins the backup windows to the program: their openers by name, the rescue menu's hooks, and the
// database layer's automatic backups at start-up and safety archives before changes.

namespace zelvo {

void VarmuuskopiointiAsenna();

}  // namespace zelvo
