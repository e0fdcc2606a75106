/*
 * Steps one row onward or turns back: from 5 to 4 gives 3, from 1 to 0 gives 1.
 */
#include "parameters/otsikkorivit.h"

namespace zelvo {

int OtsikkoriviltäSeuraava(int edellinen, int rivi, int viimeinen)
{
    int kohde;
    if (edellinen > rivi)
        kohde = rivi == 0 ? 1 : rivi - 1;
    else
        kohde = rivi == viimeinen ? rivi - 1 : rivi + 1;
    return kohde >= 0 && kohde <= viimeinen && kohde != rivi ? kohde : -1;
}

}  // namespace zelvo
