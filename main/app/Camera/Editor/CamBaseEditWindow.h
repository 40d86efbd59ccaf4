#pragma once
#include "gui/Window/UlvoBaseWindow.h"
#include "main/app/Camera/Model/AbstractCameraEdit.h"

#include <QPointer>

// The window both camera editors are: an application window that is a camera editor. Its
// owner window, when set, is the modal parent of the editor's dialogs (the add wizard sets
// itself, so the camera search opens over the wizard instead of the hidden editor).
class CamBaseEditWindow : public UlvoBaseWindow, public AbstractCameraEdit
{
    Q_OBJECT
public:
    explicit CamBaseEditWindow(QWidget* owner) : UlvoBaseWindow(Json::Value()), ownerWindow(owner) {}

    // The editor's recording server, not the window's.
    using AbstractCameraEdit::GetHbId;

    void SetOwnerWindow(QWidget* owner) { ownerWindow = owner; }
    QWidget* GetOwnerWindow() const override { return ownerWindow; }

private:
    QPointer<QWidget> ownerWindow;
};
