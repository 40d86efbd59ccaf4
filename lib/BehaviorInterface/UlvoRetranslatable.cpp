/*
 * Runs registered actions to re-apply texts; the mix-ins register theirs in their constructors. A
 * class that takes both runs them in one Retranslate call. Children are reached one level at a
 * time, so deeper ones follow only if a child passes the call on.
 */
#include "lib/BehaviorInterface/UlvoRetranslatable.h"

#include <QObject>

void UlvoRetranslateAdaptor::AddAdaptee(const QSharedPointer<UlvoRetranslateAdapteeBase>& adaptee)
{
    // Null entries are dropped here, which lets Retranslate call each one unchecked.
    if (adaptee)
        m_adaptees.append(adaptee);
}

void UlvoRetranslateAdaptor::Retranslate()
{
    const auto adaptees = m_adaptees;
    for (const auto& adaptee : adaptees) {
        QSharedPointer<UlvoRetranslateAdapteeBase> hold = adaptee;
        hold->Invoke();
    }
}

UlvoHasStringId::UlvoHasStringId(int textId) : m_nStringId(textId)
{
    AddAdaptee(QSharedPointer<UlvoRetranslateAdapteeBase>(
        new UlvoRetranslateAdaptee<UlvoHasStringId>(this, &UlvoHasStringId::ApplyOwnStringId)));
}

void UlvoHasStringId::ApplyOwnStringId()
{
    // 0 is a valid id; only negative ones are skipped.
    if (m_nStringId >= 0)
        ApplyStringId(m_nStringId);
}

UlvoRetranslateAllChildren::UlvoRetranslateAllChildren()
{
    AddAdaptee(QSharedPointer<UlvoRetranslateAdapteeBase>(new UlvoRetranslateAdaptee<UlvoRetranslateAllChildren>(
        this, &UlvoRetranslateAllChildren::RetranslateChildren)));
}

void UlvoRetranslateAllChildren::RetranslateChildren()
{
    // The QObject this mix-in belongs to is found at run time from the most derived object.
    if (QObject* self = dynamic_cast<QObject*>(this))
        RetranslateObjects(self->children());
}

void RetranslateObjects(const QObjectList& objects)
{
    // The copy keeps the loop valid if a call adds children; those wait for the next run.
    const QObjectList copy = objects;
    for (QObject* object : copy) {
        if (auto* retranslatable = dynamic_cast<UlvoRetranslatable*>(object))
            retranslatable->Retranslate();
    }
}
