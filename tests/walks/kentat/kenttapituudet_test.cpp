// Every window that the main window's menus open, and the dialogs those open in turn, walked field
// by field with the whole program installed: a character typed into a text field must meet a length
// of that field's own, never the length 0 of a field that was given no description (which refuses
// every key with "max 0 merkkiä").

#include "Kaikkiikkunat.h"

#include "core/valitysmuuttujat.h"

#include <QPointer>
#include <QSet>
#include <QTest>

namespace zelvo::test {
namespace {

// The key filter's notice for a field that was given no length.
const QString EiMerkkejä = QStringLiteral("(max 0 merkkiä)");

class Kenttäkävely {
public:
    // Types "1" into every field that takes text, emptied first, as a user does, and notes the fields
    // that refused it for the length 0. The text is put back after the key.
    void käy(ui::Form& lomake)
    {
        if (!lomake.isLoaded() || !lomake.Visible())
            return;
        // A window has unsaved changes while its save button is enabled: the walk leaves them as
        // it found them, so that the window closes without asking.
        QList<std::pair<ui::Control*, bool>> napit;
        for (const QString& nappi : {QStringLiteral("Talleta"), QStringLiteral("Ok")})
            if (ui::Control* kontrolli = lomake.control(nappi))
                napit << std::pair{kontrolli, kontrolli->Enabled()};
        QList<std::pair<QString, int>> kentät;
        for (const ui::Control* kontrolli : lomake.controls())
            if (kirjoitettava(*kontrolli))
                kentät << std::pair{kontrolli->Name(), kontrolli->Index()};
        for (const auto& [nimi, indeksi] : kentät) {
            ui::Control* kontrolli = lomake.isLoaded() ? lomake.control(nimi, indeksi) : nullptr;
            if (!kontrolli || !kirjoitettava(*kontrolli))
                continue;
            const QString kokonimi = kentänNimi(lomake, *kontrolli);
            if (käydyt_.contains(kokonimi))
                continue;
            käydyt_.insert(kokonimi);
            const QString teksti = kontrolli->Text();
            QPointer<QWidget> kenttä = kontrolli->widget();
            kontrolli->setText(QString());
            VirheTeksti.clear();
            QTest::keyClick(kenttä, Qt::Key_1);
            if (VirheTeksti.contains(EiMerkkejä))
                nollapituiset << kokonimi;
            if (kenttä && lomake.isLoaded() && lomake.control(nimi, indeksi))
                lomake.control(nimi, indeksi)->setText(teksti);
        }
        if (lomake.isLoaded())
            for (const auto& [nappi, käytössä] : napit)
                nappi->setEnabled(käytössä);
    }

    QStringList nollapituiset;
    int käytyjä() const { return int(käydyt_.size()); }

private:
    QSet<QString> käydyt_;
};

using Kenttäpituudet = Valikkokävely;

TEST_F(Kenttäpituudet, EveryFieldOfEveryWindowTakesTypedText)
{
    Kenttäkävely kävely;
    kävely.käy(pääikkuna());
    jokainenKohta([&kävely](ui::Form& lomake) { kävely.käy(lomake); });
    EXPECT_GT(kävely.käytyjä(), 20);
    EXPECT_TRUE(kävely.nollapituiset.isEmpty()) << kävely.nollapituiset.join(u'\n').toStdString();
}

}  // namespace
}  // namespace zelvo::test
