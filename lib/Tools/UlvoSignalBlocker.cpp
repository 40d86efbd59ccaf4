/*
 * Blocks objects when constructed, noting each one's earlier blocked flag, and sets the noted
 * flags again when destroyed.
 */
#include "lib/Tools/UlvoSignalBlocker.h"

#include "main/misc/Debug/DebugLogger.h"

#include <QObject>

UlvoSignalBlocker::UlvoSignalBlocker(QObject* object)
{
    if (!object) {
        ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_ERROR, "Use signal blocker with null qobject");
        return;
    }
    Block(object);
}

UlvoSignalBlocker::UlvoSignalBlocker(const QList<QObject*>& objects)
{
    for (QObject* object : objects) {
        if (object)
            Block(object);
    }
}

UlvoSignalBlocker::~UlvoSignalBlocker()
{
    if (m_blocked.isEmpty())
        ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_ERROR, "Use signal unblocker with null qobject");
    for (const auto& entry : m_blocked)
        entry.first->blockSignals(entry.second);
}

void UlvoSignalBlocker::Block(QObject* object)
{
    // blockSignals() returns the flag it replaces, so an object that was already blocked is noted
    // as true and is not unblocked by the destructor.
    m_blocked.append(qMakePair(object, object->blockSignals(true)));
}
