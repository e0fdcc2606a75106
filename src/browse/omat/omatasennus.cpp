/*
 * Setting up the user-defined forms is passed straight on to OhjelmaikkunatAsenna.
 */
#include "browse/omat/omatasennus.h"

#include "browse/omat/ohjelmaikkunat.h"

namespace zelvo {

void OmatLomakkeetAsenna()
{
    OhjelmaikkunatAsenna();
}

}  // namespace zelvo
