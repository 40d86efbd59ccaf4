#pragma once
// The client's application style sheet for the length of one test: looks that come from its
// rules (pictures by object name, the text colour of every label) only show under it.
#include "gui/Window/Host/UlvoScaleInfo.h"

#include <QApplication>
#include <QString>

class TestAppStyleSheet
{
public:
    TestAppStyleSheet() : m_previous(qApp->styleSheet())
    {
        qApp->setStyleSheet(ReadStyleSheet(QStringLiteral(":/gui/UlvoStyleSheet.qss")));
    }
    ~TestAppStyleSheet() { qApp->setStyleSheet(m_previous); }
    TestAppStyleSheet(const TestAppStyleSheet&) = delete;
    TestAppStyleSheet& operator=(const TestAppStyleSheet&) = delete;

private:
    QString m_previous;
};
