// The Qt Quick tests run on the offscreen platform unless told otherwise, with one application
// (a QApplication, so that the same keys can be typed into the widgets beside the items).
#include <gtest/gtest.h>

#include <QApplication>

#include "ryx/quick/control_item.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ryx::quick::registerTypes();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
