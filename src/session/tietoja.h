#pragma once
// The about box, filled by the caller, with the system information button; and the info window
// on which other parts print lines of text.

#include "platform/ui/Form.h"

#include <QString>

#include <cstdint>

namespace zelvo {

class frmAbout : public ui::Form {
public:
    frmAbout();

    // Sets the caption and the five labels and shows the box modally.
    void FormAloitus(const QString& otsikko, const QString& ohjelmanimi, const QString& versio,
                     const QString& kuvaus, const QString& varoitus, const QString& tekijä);
    // Starts the system information tool named by the registry, or tells that there is none.
    void StartSysInfo();
    // A text value of the registry: -1 and the value, or 0 and an empty text when it was not read.
    int16_t GetKeyValue(const QString& juuri, const QString& avain, const QString& arvonNimi, QString& arvo);

protected:
    void build() override;
    void onClick(ui::Control& kontrolli) override;

private:
    // Stacks the texts with the height their wrapped lines take, the buttons below them, and
    // sizes the window to hold it all.
    void asettele();
    // The icon's animation: the content slides up until its bottom clears the window.
    void kuvakeLiu();
};

class InfoForm : public ui::Form {
public:
    InfoForm();

    // Shows the window without a modal loop, in front, with what was printed cleared.
    void InfoFormAloita();
    // Prints the line below the lines printed before.
    void InfoFormTulostarivi(const QString& rivi);

protected:
    void build() override;

private:
    double seuraavaRivi_ = 0;  // twips from the top
};

}  // namespace zelvo
