#pragma once
#include "main/app/Camera/Model/AbstractCameraEdit.h"
#include "main/app/Camera/Model/AbstractCamEditCmd.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QVariantList>

// What the command classes share: their log line and the editor widget of an index as the
// class a command works on (null when the editor has none there, or another class).
#define CMD_LOG(level, ...) ULVO_LOG(DebugLogger::CAMERA, DebugLogger::level, __VA_ARGS__)

template <class T>
T* CmdEditor(AbstractCameraEdit* edit, int index, const QVariantList& options = QVariantList())
{
    return edit ? qobject_cast<T*>(edit->GetEditor(index, options)) : nullptr;
}
