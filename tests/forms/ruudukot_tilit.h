/*
 * Gives each test its own database file in a temporary directory and small helpers around it.
 * SetUp must succeed first, since lisää and tilit both work through the db it opens. Rows go in
 * through lisää in whatever order the test lists them, and tilit hands them back in index order. A
 * question box is answered by queueing the reply with vastaa before the call that opens the box.
 */
#pragma once
// A form-framework fixture with a small company table in a temporary database: Tilit with
// Tilinro (text), Tilin_nimi (text), Saldo (currency) and Pvm (date), ordered by Tilinro.

#include "Kehys.h"
#include "platform/grid/DataGrid.h"
#include "platform/jet/Database.h"
#include "platform/jet/FieldValue.h"
#include "platform/jet/JetError.h"
#include "platform/jet/Recordset.h"
#include "platform/ui/FormRegistry.h"

#include <QTemporaryDir>
#include <memory>

namespace zelvo::test {

// A window with a data grid "Taulukko" and its notice line.
class RuudukkoLomake : public ui::Form {
public:
    RuudukkoLomake() : Form(QStringLiteral("RuudukkoLomake")) {}
    // Usable only after build() has added the control, because the lookup result is dereferenced.
    // The cast gives null if the widget is not a DataGrid.
    grid::DataGrid* taulukko() const { return qobject_cast<grid::DataGrid*>(control(QStringLiteral("Taulukko"))->widget()); }

protected:
    void build() override
    {
        // The grid ends at 2800 and the notice starts at 3000, so the two do not overlap.
        addControl(ui::ControlKind::Label, QStringLiteral("Huomautusteksti")).Move(0, 3000, 6000, 255);
        addWidgetControl(new grid::DataGrid, QStringLiteral("Taulukko")).Move(0, 0, 6000, 2800);
    }
};

// The balance is a QVariant so that a row can leave it empty with QVariant().
struct TiliRivi {
    QString numero;
    QString nimi;
    QVariant saldo;
};

class RuudukkoKehys : public Kehys {
protected:
    void SetUp() override
    {
        Kehys::SetUp();
        ASSERT_TRUE(kansio.isValid());
        db = jet::Database::create(kansio.filePath(QStringLiteral("Zelvo.mdb")));
        ASSERT_TRUE(db);
        jet::TableDef t(QStringLiteral("Tilit"));
        t.appendField({QStringLiteral("Tilinro"), jet::DataType::Text, 6});
        t.appendField({QStringLiteral("Tilin_nimi"), jet::DataType::Text, 100});
        t.appendField({QStringLiteral("Saldo"), jet::DataType::Currency});
        t.appendField({QStringLiteral("Pvm"), jet::DataType::Date});
        // tilit() selects this index by its name. The key is text, so "19" sorts between "1000"
        // and "1910".
        t.appendIndex({QStringLiteral("Tilinro"), {{QStringLiteral("Tilinro")}}, true});
        ASSERT_TRUE(db->appendTableDef(t)) << jet::lastError().description.toStdString();
    }

    // Pvm is not set here, so it stays empty. A failed ASSERT leaves only this helper; the calling
    // test runs on.
    void lisää(const QList<TiliRivi>& rivit)
    {
        auto rs = db->openRecordset(QStringLiteral("Tilit"));
        for (const TiliRivi& r : rivit) {
            ASSERT_TRUE(rs->addNew());
            rs->setValue(QStringLiteral("Tilinro"), r.numero);
            rs->setValue(QStringLiteral("Tilin_nimi"), r.nimi);
            rs->setValue(QStringLiteral("Saldo"), r.saldo);
            ASSERT_TRUE(rs->update()) << jet::lastError().description.toStdString();
        }
    }

    std::unique_ptr<jet::Recordset> tilit()
    {
        // The index is chosen before moveFirst, because it decides which record is first.
        auto rs = db->openRecordset(QStringLiteral("Tilit"));
        rs->setIndex(QStringLiteral("Tilinro"));
        rs->moveFirst();
        return rs;
    }

    // Answers the next question box with a text, or cancels it.
    void vastaa(const std::optional<QString>& vastaus)
    {
        // The answer is captured by value, since the action runs after vastaa has returned. An
        // empty text still presses Ok; only nullopt presses Peruutus.
        ui.modalActions.push_back([vastaus](QWidget& ikkuna) {
            ui::Form* kysymys = ui::forms().loadedForm(ikkuna.objectName());
            ASSERT_TRUE(kysymys);
            if (vastaus) {
                kysymys->control(QStringLiteral("KysymysruutuTieto"))->setText(*vastaus);
                kysymys->control(QStringLiteral("Ok"))->Click();
            } else {
                kysymys->control(QStringLiteral("Peruutus"))->Click();
            }
        });
    }

    QString huomautus() { return c(QStringLiteral("Huomautusteksti")).Caption(); }

    // Declared before db, so db is destroyed first and the directory is removed after it.
    QTemporaryDir kansio;
    std::unique_ptr<jet::Database> db;
};

}  // namespace zelvo::test
