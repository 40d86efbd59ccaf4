#pragma once
#include <QApplication>
#include <QEvent>
#include <QWidget>

// Ends an input of a target that builds widgets with the heap as the input found it: closes
// the windows the input opened and left open that delete themselves on closing (a message box
// no one answers), then deletes what the input's objects left to deleteLater (a table's
// context menu, a window's shadow) and what those deletions left in turn. Without it such an
// input ends with more allocations than frees, and libFuzzer then scans the application's
// whole heap for leaks after it; those scans took most of the targets' time. Declare it first
// in the input function, so that it runs after every other local of the input is gone.
class FuzzInputCleanup
{
public:
    FuzzInputCleanup() : m_windowsBefore(QApplication::topLevelWidgets()) {}
    FuzzInputCleanup(const FuzzInputCleanup&) = delete;
    FuzzInputCleanup& operator=(const FuzzInputCleanup&) = delete;
    ~FuzzInputCleanup()
    {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (!m_windowsBefore.contains(window) && window->isVisible() && window->testAttribute(Qt::WA_DeleteOnClose))
                window->close();
        }
        // A deletion may leave one more to delete later (a menu leaves its shadow): a few rounds.
        for (int round = 0; round < 3; ++round)
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

private:
    const QWidgetList m_windowsBefore;
};
