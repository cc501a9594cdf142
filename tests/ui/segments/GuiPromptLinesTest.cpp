#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include "ui/frame/GuiPrompt.h"

namespace velmora {
namespace {

// The warning of the segment editor has two lines joined by a carriage return;
// the message box must show them as two lines.
TEST(GuiPromptLinesTest, CarriageReturnBreaksTheLine) {
    QString shown;
    QTimer::singleShot(0, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            shown = box->text();
            box->accept();
        }
    });
    GuiPrompt(nullptr).warning("Необходимо задать для вертикального участка\rразмеры > 0.");
    EXPECT_EQ(shown, QString::fromUtf8("Необходимо задать для вертикального участка\nразмеры > 0."));
}

}  // namespace
}  // namespace velmora
