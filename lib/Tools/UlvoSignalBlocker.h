#pragma once
#include <QList>
#include <QPair>

class QObject;

// Blocks the signals of one object or of a list of objects for the lifetime of a scope
// and then gives each object back the blocked state it had before, so nested blockers
// and objects that were already blocked stay correct. Does not own the objects; they
// must outlive the blocker. Thread of the objects only.
class UlvoSignalBlocker
{
public:
    explicit UlvoSignalBlocker(QObject* object);
    explicit UlvoSignalBlocker(const QList<QObject*>& objects);
    virtual ~UlvoSignalBlocker();

    UlvoSignalBlocker(const UlvoSignalBlocker&) = delete;
    UlvoSignalBlocker& operator=(const UlvoSignalBlocker&) = delete;

private:
    void Block(QObject* object);

    // (object, blocked state before), in the order of blocking.
    QList<QPair<QObject*, bool>> m_blocked;
};
