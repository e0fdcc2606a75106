#pragma once
// The files of books under a program password are their owner's alone. While the protection is on,
// every file the program creates is made readable and writable by its owner only from its
// creation (the process's file-creation mask takes the group's and others' rights away), and the
// existing files it is given become mode 0600. With the protection off the user's own mask holds.

#include <QStringList>

namespace zelvo {

// Turns the protection on or off. On, each named file becomes mode 0600 and each named folder
// mode 0700 with its files (not its sub-folders) 0600; names that do not exist are passed over.
void TiedostosuojaAseta(bool päällä, const QStringList& tiedostotJaKansiot = {});
bool TiedostosuojaPäällä();

}  // namespace zelvo
