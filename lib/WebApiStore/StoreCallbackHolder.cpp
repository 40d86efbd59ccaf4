#include "lib/WebApiStore/StoreCallbackHolder.h"
#include <QObject>

StoreCallbackHolder::StoreCallbackHolder(QObject* object) : m_object(object) {}

StoreCallbackHolder::~StoreCallbackHolder()
{
    // deleteLater is safe from any thread: the deletion runs on the object's own.
    if (m_object)
        m_object->deleteLater();
}

QObject* StoreCallbackHolder::Take()
{
    QObject* object = m_object.data();
    m_object.clear();
    return object;
}
