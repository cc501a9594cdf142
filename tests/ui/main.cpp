// The main of the widget tests: one QApplication for all of them. Widget tests run
// on the offscreen platform unless QT_QPA_PLATFORM says otherwise, so they need no
// display (test discovery at build time runs this program too).
#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
