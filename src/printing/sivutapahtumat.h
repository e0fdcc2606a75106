#pragma once
// The page-start event of the print job: the repeated heading table and the page-top lines at the
// top of every new page, and the page counter of "#TulostuksenSivunro#".

#include <QString>

#include <cstdint>

namespace zelvo {

inline int16_t UusiSivuOhitetaan = 0;  // skip the next page-start event once
// The same flag under the name the job's clean-up uses.
inline int16_t& TulostusEsikatseluPäivitä = UusiSivuOhitetaan;
inline int16_t VsPrinterEiAlaotsikkoMuillesivuille = 0;
inline QString ToistuvaOtsikkotaulukko;
inline QString SivunAlkurivit;  // table strings, each ended by CR LF
inline float TulostusKorostusKoko = 0;
inline int16_t TulostusKorostusLkm = 0;

void UusiSivuTapahtuma();

}  // namespace zelvo
