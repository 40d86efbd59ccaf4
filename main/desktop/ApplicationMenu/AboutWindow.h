#pragma once
#include <QDialog>

// The product's name, this client's version with its build, and a legal line; nothing
// but the close button. Application-modal, deleted on close; GUI thread.
class AboutWindow : public QDialog
{
    Q_OBJECT
public:
    explicit AboutWindow(QWidget* parent);
};

// Opens the one About window over `parent`, or raises the open one.
AboutWindow* ShowAboutDialog(QWidget* parent);
