#pragma once
#include <QString>
#include <QTemporaryDir>

// Points the program's logger at a folder of the test's own while the capture lives, with
// one category open at the given level, and reads back what the logger wrote there.
class UlvoTestLog
{
public:
    UlvoTestLog(int category, int level);
    ~UlvoTestLog();

    QString Text() const;

private:
    QTemporaryDir m_dir;
};
