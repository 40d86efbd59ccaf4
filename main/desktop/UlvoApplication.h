#pragma once
#include <QApplication>

// The application object. On the GUI thread it times the first repaint request
// dispatched after the video refresh controller asked the video views to
// repaint (UlvoVideoUpdateTrace), and logs the dispatch time and the wait since
// the previous timed request.
class UlvoApplication : public QApplication
{
    Q_OBJECT
public:
    UlvoApplication(int& argc, char** argv);
    ~UlvoApplication() override;

    bool notify(QObject* receiver, QEvent* event) override;
};
