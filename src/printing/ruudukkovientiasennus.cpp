#include "printing/ruudukkovientiasennus.h"

#include "forms/ruudukot_flexvalikko.h"
#include "printing/excelvienti.h"
#include "printing/grafiikkatulostus.h"
#include "printing/rtfkirjeet.h"
#include "printing/tabtiedosto.h"
#include "printing/wordvienti.h"

namespace zelvo {

void RuudukkoVientiAsenna()
{
    FlexValikkoKoukut& koukut = flexValikkoKoukut();
    koukut.tabTiedostoon = [](jet::Recordset& tietue) { TallennaTabTiedostoon(tietue, QString()); };
    koukut.exceliin = [](jet::Recordset& tietue) { SiirräExceliin(tietue, QString()); };
    koukut.wordiin = [](jet::Recordset& tietue) { SiirräWordiin(tietue, QString()); };
    koukut.rtfKirjeet = [](jet::Recordset& tietue) { RtfKirjeetTulosta(tietue, QString()); };
    koukut.grafiikka = [](jet::Recordset& tietue) { GrafiikkaTulosta(tietue, QString(), QString(), QString()); };
}

}  // namespace zelvo
