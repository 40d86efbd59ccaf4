#pragma once
#include <QString>

// Where a test finds the source tree, its fixtures and the build tree.
// Both come from the environment that CTest sets for every test.
namespace UlvoTestPaths {
QString SourceDir();
QString BinaryDir();
QString Fixture(const QString& relativePath);
}
