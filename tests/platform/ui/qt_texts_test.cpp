// Qt's own dialogs speak Finnish with the rest of the program.

#include "platform/ui/QtTexts.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace zelvo::ui {
namespace {

TEST(QtFinnishTexts, TheFileDialogAndStandardButtonsAreInFinnish)
{
    ASSERT_TRUE(installQtFinnishTexts());
    EXPECT_TRUE(installQtFinnishTexts());  // a second call adds nothing
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Peru"));
    EXPECT_NE(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Look in:"));
}

}  // namespace
}  // namespace zelvo::ui
