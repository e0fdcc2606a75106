/*
 * Lets scripts see and drive the loaded forms through the SkriptiIkkuna interface. Each form gets
 * one view, made when first asked for and kept in a map by the form's address. Control requests go
 * to the form's control list by index; data requests go through SkriptinLomake, so a form without
 * that interface has no data to offer. OhjelmaikkunatAsenna connects all this to the script and
 * formula hooks, and must run before they are used.
 */
#include "browse/omat/ohjelmaikkunat.h"

#include "browse/omat/ohjelmamuuttujat.h"
#include "database/kaava_koukut.h"
#include "database/taulut_kentat.h"
#include "forms/ikkunat.h"
#include "platform/jet/Recordset.h"
#include "platform/ui/Control.h"
#include "platform/ui/Form.h"
#include "platform/ui/FormRegistry.h"

#include <algorithm>
#include <map>
#include <memory>

namespace zelvo {

namespace {

bool ottaaTekstin(ui::ControlKind laji)
{
    return laji == ui::ControlKind::TextBox || laji == ui::ControlKind::MultiLineTextBox
           || laji == ui::ControlKind::ComboBox;
}

// These kinds take a written value as their caption; together with the text kinds they are the
// ones kirjoita accepts.
bool ottaaOtsikon(ui::ControlKind laji)
{
    return laji == ui::ControlKind::Label || laji == ui::ControlKind::CommandButton
           || laji == ui::ControlKind::CheckBox || laji == ui::ControlKind::OptionButton
           || laji == ui::ControlKind::Frame;
}

// A view of a form; it holds nothing but the form, so a view kept for a form that has gone is
// never used (only the views of loaded forms are listed).
class UiSkriptiIkkuna : public SkriptiIkkuna {
public:
    explicit UiSkriptiIkkuna(ui::Form& form) : form_(form) {}

    QString nimi() const override { return form_.Name(); }
    // A form built from a description answers with the title kept from it, which may differ from
    // what the window now shows; other forms answer with their caption.
    QString otsikko() const override
    {
        auto* lomake = dynamic_cast<const SkriptinLomake*>(&form_);
        return lomake ? lomake->kuvauksenOtsikko() : form_.Caption();
    }
    int kontrolliLkm() const override { return int(form_.controls().size()); }
    // This and the next three give an empty string or false for an index outside the list, so a
    // script may ask past the end.
    QString kontrolliNimi(int k) const override { return kontrolli(k) ? kontrolli(k)->Name() : QString(); }
    QString kontrolliTag(int k) const override { return kontrolli(k) ? kontrolli(k)->Tag : QString(); }
    QString kontrolliArvo(int k) const override { return kontrolli(k) ? kontrolli(k)->Caption() : QString(); }
    bool onTekstikenttä(int k) const override { return kontrolli(k) && ottaaTekstin(kontrolli(k)->kind()); }

    // Text and caption are both written through setCaption. False means that there is no such
    // control or that its kind takes neither, and nothing is changed.
    bool kirjoita(int k, const QString& arvo) override
    {
        ui::Control* c = kontrolli(k);
        if (!c || !(ottaaTekstin(c->kind()) || ottaaOtsikon(c->kind())))
            return false;
        c->setCaption(arvo);
        return true;
    }

    bool dataSiirrä(const QString& data, const QString& siirto) override
    {
        jet::Recordset* tietue = recordset(data);
        if (!tietue)
            return false;
        if (siirto == QStringLiteral("movefirst"))
            return tietue->moveFirst();
        if (siirto == QStringLiteral("moveprevious"))
            return tietue->movePrevious();
        if (siirto == QStringLiteral("movenext"))
            return tietue->moveNext();
        // Any word other than the three above moves to the last record, so the caller must pass a
        // known word in lower case.
        return tietue->moveLast();
    }

    // No value means that the form has no such data, which differs from a count of zero for an
    // empty record set.
    std::optional<qint64> dataTietueLkm(const QString& data) override
    {
        jet::Recordset* tietue = recordset(data);
        if (!tietue)
            return std::nullopt;
        return tietue->fullRecordCount();
    }

    std::optional<QString> dataKenttä(const QString& data, const QString& kenttä) override
    {
        jet::Recordset* tietue = recordset(data);
        // A missing record set and an unknown field both end as a negative number, so one test
        // covers them. A field whose value cannot be had also gives no value, not an empty string.
        const int nro = tietue ? tietue->fieldIndex(kenttä) : -1;
        if (nro < 0)
            return std::nullopt;
        const std::optional<QVariant> arvo = tietue->value(nro);
        if (!arvo)
            return std::nullopt;
        return KenttäArvo(*arvo).toString();
    }

    void sulje() override { FormSulje(form_); }

private:
    // The list is fetched afresh on each call, so an index means the position at that moment and
    // can shift when controls are loaded or removed.
    ui::Control* kontrolli(int k) const
    {
        const std::vector<ui::Control*> kaikki = form_.controls();
        return k >= 0 && size_t(k) < kaikki.size() ? kaikki[size_t(k)] : nullptr;
    }

    jet::Recordset* recordset(const QString& data) const
    {
        auto* datat = dynamic_cast<SkriptinLomake*>(&form_);
        return datat ? datat->skriptinData(data) : nullptr;
    }

    ui::Form& form_;
};

// Made on the first call, so it does not depend on the order in which static objects are set up.
std::map<ui::Form*, std::unique_ptr<UiSkriptiIkkuna>>& näkymät()
{
    static std::map<ui::Form*, std::unique_ptr<UiSkriptiIkkuna>> kaikki;
    return kaikki;
}

// Walks the loaded forms and not the map, which may also hold views of forms that have since
// closed.
std::vector<SkriptiIkkuna*> avoimetIkkunat()
{
    std::vector<SkriptiIkkuna*> ikkunat;
    for (ui::Form* form : ui::forms().loaded())
        ikkunat.push_back(&OhjelmaIkkuna(*form));
    return ikkunat;
}

}  // namespace

// The map owns each view through a pointer, so the returned reference stays good while further
// views are added.
SkriptiIkkuna& OhjelmaIkkuna(ui::Form& form)
{
    std::unique_ptr<UiSkriptiIkkuna>& näkymä = näkymät()[&form];
    if (!näkymä)
        näkymä = std::make_unique<UiSkriptiIkkuna>(form);
    return *näkymä;
}

void OhjelmaikkunatAsenna()
{
    SkriptiIkkunatKoukku = avoimetIkkunat;
    SkriptimuuttujaKoukku = OhjelmaMuuttuja;
    FormTietoKysyKoukku = [](const QString& nimi, const QString& kontrolli, const QString& laji) {
        return FormTietoKysy(nimi, kontrolli, laji);
    };
    // An unknown form number gives an empty string, as does a control number outside the form's
    // list.
    FormKontrolliArvoKoukku = [](int16_t formNro, int16_t kontrolliNro) {
        SkriptiIkkuna* ikkuna = SkriptiIkkunaPaikassa(formNro);
        return ikkuna ? ikkuna->kontrolliArvo(kontrolliNro) : QString();
    };
}

}  // namespace zelvo
