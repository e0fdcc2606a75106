#include "browse/analyysi/analyysiasennus.h"

#include "browse/analyysi/analyysiruudukko.h"
#include "browse/analyysi/analyysiselaus.h"
#include "browse/analyysi/analyysiselausavaus.h"
#include "browse/analyysi/flippergraf.h"
#include "browse/analyysi/pivotselaus.h"
#include "browse/analyysi/grafform.h"
#include "forms/ikkunaavaajat.h"
#include "platform/numeric/CheckedConversion.h"
#include "platform/ui/FormRegistry.h"
#include "printing/grafiikkatulostus.h"

#include <limits>

namespace zelvo {

void AnalyysiAsenna()
{
    ui::FormRegistry& lomakkeet = ui::forms();
    lomakkeet.registerForm(GrafFormNimi, [] { return std::make_unique<GrafForm>(); });
    lomakkeet.registerForm(FlipperGrafNimi, [] { return std::make_unique<FlipperGraf>(); });
    lomakkeet.registerForm(DynamiCubeSelausNimi, [] { return std::make_unique<DynamiCubeSelaus>(); });
    lomakkeet.registerForm(AnalyysiSelausFormNimi, [] { return std::make_unique<AnalyysiSelausForm>(); });

    // The analysis browse: the SQL text and the parameter text; the request text of the dispatcher.
    IkkunanAvaajaRekisteröi(QStringLiteral("AnalyysiselausAvaa"), [](const QStringList& argumentit) {
        AnalyysiselausAvaa(argumentit.value(0), argumentit.value(1));
    });
    // The pivot browse: the query, the row, column, summed and page field lists.
    IkkunanAvaajaRekisteröi(QStringLiteral("DynamiCubeSelaus.FormAloitus"), [](const QStringList& argumentit) {
        DynamiCubeSelausi().FormAloitus(argumentit.value(0), argumentit.value(1), argumentit.value(2),
                                        argumentit.value(3), argumentit.value(4));
    });
    // The small analysis grid: its parameter text.
    IkkunanAvaajaRekisteröi(QStringLiteral("AnalyysiSelausForm.AnalyysiselausAloita"), [](const QStringList& argumentit) {
        AnalyysiSelausFormi().AnalyysiselausAloita(argumentit.value(0));
    });
    IkkunanAvaajaRekisteröi(QStringLiteral("AnalyysiselausAutomaatti"), [](const QStringList& argumentit) {
        AnalyysiselausAutomaatti(argumentit.value(0));
    });

    // The chart data of the grid's chart command and the chart lists.
    IkkunanAvaajaRekisteröi(GrafFormNimi, [](const QStringList& argumentit) {
        if (const std::optional<Kaaviotiedot> tiedot = KaavioArgumenteista(argumentit))
            GrafFormi().Täytä(*tiedot);
    });
    // The data type, the point labels, the series names, the series values and the parameter text.
    IkkunanAvaajaRekisteröi(QStringLiteral("FlipperGraf.Aloitus"), [](const QStringList& argumentit) {
        const int16_t dataTyyppi = clampedTo<int16_t>(argumentit.value(0).toDouble(), 0,
                                                      std::numeric_limits<int16_t>::max());
        FlipperGrafi().Aloitus(dataTyyppi, argumentit.value(1), argumentit.value(2), argumentit.value(3),
                               argumentit.value(4));
    });
}

}  // namespace zelvo
