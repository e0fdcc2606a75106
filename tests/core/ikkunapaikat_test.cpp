/*
 * Checks how IkkunanPaikka saves a window's place in a numbered slot of a file and restores it
 * from there. Each slot is four little-endian 16-bit numbers, top, left, width and height in
 * twips, and slots count from 1. The fixture makes a temporary folder the current one and shows a
 * real form there. Tests either go through a save and a restore or write a slot's bytes
 * themselves, to try places that a save would not produce.
 */
#include "huomautus_test.h"

#include "ScriptedUiServices.h"
#include "core/ikkunapaikat.h"
#include "core/tiedostot_numerot.h"
#include "platform/ui/KehysTila.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

using namespace zelvo;

namespace {

// The primary screen of the scripted services: 1024 × 768 pixels.
constexpr int32_t ScreenWidth = 1024 * 15;
// At 15 twips to a pixel the screen is 15360 twips wide and 11520 high.
constexpr int32_t ScreenHeight = 768 * 15;

class WindowPositions : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        previous = QDir::currentPath();
        QDir::setCurrent(folder.path());
        PääikkunaToisellaNäytöllä = 0;
        form.Load();
        form.setPlace({1500, 1500, 4500, 3000});
        form.Show();
        QCoreApplication::processEvents();
    }
    // The position file stays open between calls, so it is closed before the folder is left and
    // removed.
    void TearDown() override
    {
        IkkunapaikatSulje();
        QDir::setCurrent(previous);
        ui::forms().reset();
    }

    QByteArray fileBytes() const
    {
        QFile file(folder.filePath(IkkunapaikatTiedostonimi));
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }
    // Writes a slot straight into the file, as an earlier run left it.
    void writeSlot(int slot, std::array<int16_t, 4> values)
    {
        // Opening and closing once creates the file at its full length, and leaves the program
        // without a handle to it while the bytes are changed below.
        IkkunapaikatAvaa();
        IkkunapaikatSulje();
        QByteArray bytes(8, '\0');
        for (int i = 0; i < 4; ++i)
            qToLittleEndian<int16_t>(values[size_t(i)], bytes.data() + 2 * i);
        QFile file(folder.filePath(IkkunapaikatTiedostonimi));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        // Slot 9, for example, starts at byte 64.
        ASSERT_TRUE(file.seek((slot - 1) * 8));
        ASSERT_EQ(file.write(bytes), 8);
    }
    std::array<int16_t, 4> slotInFile(int slot) const
    {
        const QByteArray bytes = fileBytes();
        std::array<int16_t, 4> values{};
        for (int i = 0; i < 4; ++i)
            values[size_t(i)] = qFromLittleEndian<int16_t>(bytes.constData() + (slot - 1) * 8 + 2 * i);
        return values;
    }
    // The place in the order of the file, top before left, so it compares directly with
    // slotInFile. Note that setPlace and moveTo take left first.
    std::array<int32_t, 4> place() const
    {
        const QRect p = form.Place();
        return {p.top(), p.left(), p.width(), p.height()};
    }
    void moveTo(int32_t left, int32_t top) { form.setPlace({left, top, form.Place().width(), form.Place().height()}); }

    QTemporaryDir folder;
    QString previous;
    test::ScriptedUiServices scripted;
    test::NoticeForm& form = ui::forms().create<test::NoticeForm>("Ikkuna");
};

TEST_F(WindowPositions, AFreshFileIsZeroFilledAndKeepsTheDesignPlace)
{
    const auto design = place();
    IkkunanPaikka(form, IkkunanPaikkaPalauta, 5);
    // 2560 bytes are 320 slots of 8 bytes. An unused slot therefore reads as width 0 and height 0,
    // and the form keeps its place.
    EXPECT_EQ(fileBytes(), QByteArray(2560, '\0'));
    EXPECT_EQ(place(), design);
}

TEST_F(WindowPositions, SavedPlaceIsRestored)
{
    IkkunanPaikka(form, IkkunanPaikkaTalleta, 3);
    EXPECT_EQ(slotInFile(3), (std::array<int16_t, 4>{1500, 1500, 4500, 3000}));
    // Moved and widened first, so that only a real restore can bring the old numbers back.
    form.setPlace({3000, 600, 6000, 3000});
    IkkunanPaikka(form, IkkunanPaikkaPalauta, 3);
    EXPECT_EQ(place(), (std::array<int32_t, 4>{1500, 1500, 4500, 3000}));
}

TEST_F(WindowPositions, SlotsOffTheScreenOrTooSmallAreIgnored)
{
    const auto design = place();
    struct Case {
        std::array<int16_t, 4> stored;
        bool used;
    };
    // A width or height of 399 is too small. A top of 10944 or a left of 14592, 95 % of the
    // screen, is too far out, while a left of 13824, 90 %, is still used.
    const QList<Case> cases{
        {{1000, 1000, 399, 3000}, false},
        {{1000, 1000, 3000, 399}, false},
        {{int16_t(0.95 * ScreenHeight), 1000, 3000, 3000}, false},
        {{1000, int16_t(0.95 * ScreenWidth), 3000, 3000}, false},
        {{1000, int16_t(0.9 * ScreenWidth), 3000, 3000}, true},
    };
    for (const Case& c : cases) {
        writeSlot(9, c.stored);
        // Back to the design place before each case, so that one restore cannot pass for the next.
        // The check looks at the left edge alone, which works because no stored left equals the
        // design's 1500.
        moveTo(design[1], design[0]);
        IkkunanPaikka(form, IkkunanPaikkaPalauta, 9);
        EXPECT_EQ(place()[1] != design[1], c.used) << c.stored[0] << " " << c.stored[1];
    }
}

TEST_F(WindowPositions, ANegativeLeftBecomesOne)
{
    writeSlot(4, {750, -300, 4500, 3000});
    IkkunanPaikka(form, IkkunanPaikkaPalauta, 4);
    // 1 twip, and then the frame's left edge kept on the screen.
    EXPECT_EQ(form.Place().left(), form.FrameTwips().left());
    EXPECT_EQ(form.Place().top(), 750);
}

TEST_F(WindowPositions, APlaceLargerThanTheScreenIsShrunkAndMovedOntoIt)
{
    // 20000 × 14000 twips do not fit in 15360 × 11520. The edges are checked with the frame added,
    // and the last check sees that the width is not cut more than needed to about the screen's
    // size.
    writeSlot(7, {9000, 9000, 20000, 14000});
    IkkunanPaikka(form, IkkunanPaikkaPalauta, 7);
    const QRect restored = form.Place();
    const QMargins frame = form.FrameTwips();
    EXPECT_GE(restored.left() - frame.left(), 0);
    EXPECT_GE(restored.top() - frame.top(), 0);
    EXPECT_LE(restored.left() + restored.width() + frame.right(), ScreenWidth);
    EXPECT_LE(restored.top() + restored.height() + frame.bottom(), ScreenHeight);
    EXPECT_GT(restored.width(), 12000);
}

TEST_F(WindowPositions, OnASecondMonitorTheWindowMovesRight)
{
    PääikkunaToisellaNäytöllä = -1;
    scripted.screenGeometries.append(QRect(1024, 0, 1024, 768));
    writeSlot(6, {750, 1500, 4500, 3000});
    IkkunanPaikka(form, IkkunanPaikkaPalauta, 6);
    // The slot holds a left of 1500; with the main window on the second monitor one screen width
    // is added, giving 16860.
    EXPECT_EQ(form.Place().left(), 1500 + ScreenWidth);
}

TEST_F(WindowPositions, ClosingEveryNumberedFileLeavesThePositionFileAlone)
{
    IkkunanPaikka(form, IkkunanPaikkaTalleta, 1);
    TiedostotSuljeKaikki();
    // A file opened now may take any free number; the window's place must not go into it.
    QFile other(folder.filePath("muu.txt"));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.close();
    int errorNumber = 0;
    // The file is opened for real under a number, so a save that still trusted a number from
    // before the closing could write into it. Its size of 0 shows that none did.
    const int16_t number = TiedostoNumerolleAvaa(folder.filePath("muu.txt"), 4, errorNumber);
    moveTo(3000, 600);
    IkkunanPaikka(form, IkkunanPaikkaTalleta, 1);
    TiedostoNumeroSulje(number);
    EXPECT_EQ(QFileInfo(folder.filePath("muu.txt")).size(), 0);
    EXPECT_EQ(slotInFile(1), (std::array<int16_t, 4>{600, 3000, 4500, 3000}));
}

TEST_F(WindowPositions, SlotPlacesAndTheLeftCap)
{
    // 40000 does not fit in a signed 16-bit number, whose largest value is 32767, so the left edge
    // is stored as 32000.
    moveTo(40000, 1500);
    QCoreApplication::processEvents();
    IkkunanPaikka(form, IkkunanPaikkaTalleta, 17);
    moveTo(1500, 1500);
    IkkunanPaikka(form, IkkunanPaikkaTalleta, 16);
    const QByteArray bytes = fileBytes();
    // The left edge is the second number of a slot, hence the 2 added to the slot's first byte.
    EXPECT_EQ(qFromLittleEndian<int16_t>(bytes.constData() + 128 + 2), 32000);  // slot 17: record 2, byte 0
    EXPECT_EQ(qFromLittleEndian<int16_t>(bytes.constData() + 120 + 2), 1500);   // slot 16: record 1, byte 120
}

TEST_F(WindowPositions, SavingForgetsTheHelpTargetAndTheLinkedFields)
{
    OhjeKohdeForm = &form;
    ui::Form* unlinked = nullptr;
    KytketytKentätPoistaFormilta = [&](ui::Form& f) { unlinked = &f; };
    IkkunanPaikka(form, IkkunanPaikkaTalleta, 2);
    EXPECT_EQ(OhjeKohdeForm, nullptr);
    EXPECT_EQ(unlinked, &form);
    // The hook refers to a local variable of this test, so it must not outlive it.
    KytketytKentätPoistaFormilta = nullptr;
    // Slot 0 keeps no place and touches nothing.
    OhjeKohdeForm = &form;
    IkkunanPaikka(form, IkkunanPaikkaTalleta, 0);
    EXPECT_EQ(OhjeKohdeForm, &form);
    OhjeKohdeForm = nullptr;
}

TEST_F(WindowPositions, AMaximisedWindowSavesItsNormalPlace)
{
    form.setWindowState(ui::WindowState::Maximized);
    QCoreApplication::processEvents();
    // Saving first returns the window to its normal state, and so the slot gets the normal place
    // and not the size of the screen.
    IkkunanPaikka(form, IkkunanPaikkaTalleta, 8);
    QCoreApplication::processEvents();
    EXPECT_EQ(form.windowState(), ui::WindowState::Normal);
    EXPECT_EQ(slotInFile(8), (std::array<int16_t, 4>{1500, 1500, 4500, 3000}));
}

}  // namespace
