#include "maintenance/rahamuunnos.h"

#include "platform/jet/Euromuunnos.h"

namespace zelvo {

Currency SenteiksiPyöristä(Currency arvo)
{
    return SuhdeSenteiksi(arvo, 1, 1);
}

}  // namespace zelvo
