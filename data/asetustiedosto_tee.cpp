// Writes the delivered settings file: asetustiedosto_tee <file>.

#include "core/asetustiedosto.h"

#include <QString>

#include <cstdio>

// Hands the path to AsetustiedostoOletuksinKirjoita, which returns zero or an error number; the
// exit status is 0, 1 for such an error and 2 for wrong arguments.
int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: asetustiedosto_tee <file>\n");
        return 2;
    }
    const int virhe = zelvo::AsetustiedostoOletuksinKirjoita(QString::fromLocal8Bit(argv[1]));
    if (virhe != 0)
        std::fprintf(stderr, "asetustiedosto_tee: cannot write %s (error %d)\n", argv[1], virhe);
    return virhe == 0 ? 0 : 1;
}
