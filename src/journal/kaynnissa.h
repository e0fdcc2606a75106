#pragma once
// A run flag of the journal browser, set for as long as the run that set it lasts.

namespace zelvo {

class Käynnissä {
public:
    explicit Käynnissä(bool& lippu) : lippu_(lippu) { lippu_ = true; }
    ~Käynnissä() { lippu_ = false; }
    Käynnissä(const Käynnissä&) = delete;
    Käynnissä& operator=(const Käynnissä&) = delete;

private:
    bool& lippu_;
};

}  // namespace zelvo
