// Test main: Qt application on the offscreen platform (view tests build real widgets) and the
// cluster's ODBC configuration read before the first connection.
#include <QApplication>
#include <clocale>
#include <gtest/gtest.h>

#include "test_db.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    if (!qEnvironmentVariable("QOR_TEST_ENV").isEmpty()) TestCluster::get();
    return RUN_ALL_TESTS();
}
