#include "tax/oletussaannot.h"

#include "tax/saantoruudukot.h"

#include <algorithm>

namespace zelvo {

namespace {

constexpr Oletussääntö Lomake62Oletukset[] = {
    {u"871", u"T:2481"},
    {u"872", u"T:2451,2453"},
    {u"873", u"T:2461"},
    {u"874", u"T:2471"},
    {u"877", u"T:2493"},
    {u"800", u"T:1201[Alkusaldo]"},
    {u"801", u"T:1201[Debetviennit]"},
    {u"804", u"T:1201[Kreditviennit]"},
    {u"806", u"T:1201"},
    {u"808", u"T:1121[Alkusaldo]"},
    {u"809", u"T:1121[Debetviennit]"},
    {u"812", u"T:1121[Kreditviennit]"},
    {u"814", u"T:1121"},
    {u"816", u"T:1125[Alkusaldo]"},
    {u"817", u"T:1125[Debetviennit]"},
    {u"820", u"T:1125[Kreditviennit]"},
    {u"822", u"T:1125"},
    {u"824", u"T:1131[Alkusaldo]"},
    {u"825", u"T:1131[Debetviennit]"},
    {u"828", u"T:1131[Kreditviennit]"},
    {u"830", u"T:1131"},
    {u"832", u"T:1081[Alkusaldo]"},
    {u"833", u"T:1081[Debetviennit]"},
    {u"836", u"T:1081[Kreditviennit]"},
    {u"838", u"T:1081"},
    {u"840", u"T:1089[Alkusaldo]"},
    {u"841", u"T:1089[Debetviennit]"},
    {u"843", u"T:1089[Kreditviennit]"},
    {u"844", u"T:1089"},
};
constexpr Oletussääntö TuloverolaskelmaOletukset[] = {
    {u"330", u"VL:101"},
    {u"331", u"VL:112"},
    {u"336", u"VL:114"},
    {u"339", u"VL:290"},
    {u"340", u"VL:288"},
    {u"341", u"VL:292"},
    {u"359", u"VL:110,122,128"},
    {u"360", u"VL:130"},
    {u"361", u"VL:141"},
    {u"362", u"VL:151"},
    {u"363", u"VL:156"},
    {u"364", u"VL:161"},
    {u"365", u"VL:161"},
    {u"366", u"VL:177"},
    {u"367", u"VL:177"},
    {u"370", u"VL:584"},
    {u"371", u"VL:584"},
    {u"372", u"VL:581"},
    {u"373", u"VL:581"},
    {u"376", u"VL:178"},
    {u"377", u"VL:273"},
    {u"382", u"VL:574"},
    {u"385", u"VL:300"},
    {u"387", u"VL:302"},
    {u"388", u"VL:583"},
    {u"389", u"VL:296"},
    {u"390", u"VL:296"},
    {u"394", u"VL:383"},
    // The deductible part of the increase: the whole of it, as with 371 and 390.
    {u"395", u"VL:383"},
};
constexpr Oletussääntö VarallisuuslaskelmaOletukset[] = {
    {u"400", u"VL:414"},
    {u"401", u"VL:417"},
    {u"402", u"VL:422"},
    {u"403", u"VL:423"},
    {u"404", u"VL:428"},
    {u"406", u"VL:432"},
    {u"407", u"VL:434"},
    {u"408", u"VL:436"},
    {u"411", u"VL:451"},
    {u"412", u"VL:452"},
    {u"413", u"VL:454"},
    {u"414", u"VL:456"},
    {u"417", u"VL:457"},
    {u"419", u"VL:481"},
    {u"420", u"VL:482"},
    {u"421", u"VL:483"},
    {u"422", u"VL:484"},
    {u"423", u"VL:487"},
    {u"425", u"VL:495"},
    {u"426", u"VL:555"},
    {u"427", u"VL:551"},
    {u"450", u"VL:711,751"},
    {u"451", u"VL:712,752"},
    {u"452", u"VL:715,755"},
    {u"453", u"VL:720,760"},
    {u"454", u"VL:722,762"},
    {u"455", u"VL:723,763"},
    {u"457", u"VL:735,775"},
    {u"458", u"VL:727,767"},
    {u"470", u"VL:603"},
    {u"474", u"T:2251"},
    {u"461", u"VL:751,752,755,760,762,763,775,767"},
    {u"462", u"VL:711,712,715,720,722,723,735,727"},
};

}  // namespace

std::span<const Oletussääntö> Lomake62Oletussäännöt() { return Lomake62Oletukset; }
std::span<const Oletussääntö> TuloverolaskelmaOletussäännöt() { return TuloverolaskelmaOletukset; }
std::span<const Oletussääntö> VarallisuuslaskelmaOletussäännöt() { return VarallisuuslaskelmaOletukset; }

bool OletussäännötAseta(grid::GridArray& taulukko, std::span<const Oletussääntö> säännöt, const OletussääntöKohta& kohta)
{
    if (taulukko.empty()) {
        if (kohta && !säännöt.empty())
            kohta(QString::fromUtf16(säännöt.front().koodi), 0);
        return false;
    }
    for (const Oletussääntö& sääntö : säännöt) {
        const QString koodi = QString::fromUtf16(sääntö.koodi);
        for (size_t rivi = 1; rivi < taulukko.size(); ++rivi) {
            if (kohta)
                kohta(koodi, int(rivi));
            std::vector<QString>& solut = taulukko[rivi];
            if (solut.size() <= size_t(SääntöKoodisarake) || solut[SääntöKoodisarake] != koodi)
                continue;
            solut.resize(std::max(solut.size(), size_t(SääntöSarakkeita)));
            solut[SääntöSarake] = QString::fromUtf16(sääntö.sääntö);
        }
    }
    return true;
}

}  // namespace zelvo
