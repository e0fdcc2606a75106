#pragma once
// Shared fixture of the form framework tests: the scripted desktop, the framework's hooks
// installed, its process-wide state reset, and a small form with the controls the tests need.

#include "ScriptedUiServices.h"
#include "platform/ui/Form.h"

#include <QTemporaryDir>
#include <QVariant>

#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <ostream>

namespace zelvo::jet {
class Database;
}


namespace zelvo::test {

// Teksti (text box), Moni (multi-line), Lista (list box), Yhdistelmä (combo box), Nappi (button),
// Peruutus (cancel button), Talleta (save button), Huomautusteksti (notice line), ScrollausBar(0)
// (a spin button held at 10).
class KehysForm : public ui::Form {
public:
    explicit KehysForm(const QString& name = QStringLiteral("KehysForm")) : Form(name) {}
    int lataukset = 0;
    // Fills the field description before each key, as a window's KeyPress handler does.
    std::function<void()> kuvausAseta;

    void onKeyPress(ui::Control& kontrolli, int16_t& merkki) override
    {
        if (kuvausAseta)
            kuvausAseta();
        Form::onKeyPress(kontrolli, merkki);
    }

protected:
    void build() override;
};

class Kehys : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Shows the form and makes it the active one, with the control focused.
    void näytäJaKohdista(ui::Form& form, const QString& kontrolli = QStringLiteral("Teksti"));
    // The text of the control of the fixture form.
    ui::Control& c(const QString& nimi) { return *form().control(nimi); }
    KehysForm& form();

    // Opens a small company database whose parameter record (in its table slot) holds the company
    // name "Oy Testi", ParFormFontSizemuutos 2 and ParPäivRuudutAutom on.
    void yritysAvaa();
    // Changes a field of the open company's parameter record.
    void parametriAseta(const QString& kenttä, const QVariant& arvo);

    ScriptedUiServices ui;

private:
    QTemporaryDir yrityskansio_;
    std::shared_ptr<jet::Database> yritys_;
};

}  // namespace zelvo::test
