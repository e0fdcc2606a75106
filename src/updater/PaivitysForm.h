#pragma once
// The window "Ohjelmapäivityksen haku Internetistä": fetches the update server's information
// file, shows the changes of the newer versions, decides whether the update may be fetched, and
// on the user's command fetches and prepares it and hands over to the updater.

#include "platform/ui/Form.h"
#include "updater/paivitysinfo.h"

#include <QString>
#include <QTemporaryFile>

#include <cstdint>
#include <memory>

namespace zelvo {

inline constexpr int16_t PäivitysIkkunapaikka = 192;

class PaivitysForm : public ui::Form {
public:
    PaivitysForm();

    // Opens the window for the program kind (1 to 4; 0 has no updates).
    void Aloitus(int16_t ohjelmalaji);

    void onClick(ui::Control& kontrolli) override;
    void onKeyPress(ui::Control& kontrolli, int16_t& merkki) override;
    void onUnload(int16_t& cancel) override;

protected:
    void build() override;

private:
    ui::Control& c(const QString& nimi) const { return *control(nimi); }
    void tiedotHae();
    // Keeps the fetched text, as it came, in a file of its own while the window is open.
    void infoKopioTalleta(const QString& teksti);
    void testitilaKatso(QChar merkki);

    int16_t ohjelmalaji_ = 0;
    QString odotettuTarkiste_;
    QString kaikkiMuutokset_, uudetMuutokset_;
    bool testitila_ = false;
    QString näppäillyt_;
    std::unique_ptr<QTemporaryFile> infoKopio_;  // removed with the window
};

// Opens the window through its default instance.
void PäivitysFormAloitus(int16_t ohjelmalaji);

}  // namespace zelvo
