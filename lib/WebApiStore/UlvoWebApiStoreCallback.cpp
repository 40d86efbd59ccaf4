/*
 * Passes a load's result on as a signal; the base object then schedules its own deletion, while
 * the derived one stays alive for its receiver.
 */
#include "lib/WebApiStore/UlvoWebApiStoreCallback.h"

UlvoWebApiStoreCallback::UlvoWebApiStoreCallback(QObject* parent) : QObject(parent) {}

void UlvoWebApiStoreCallback::OnStoreResult(const RecordPtrList& records, bool ok)
{
    emit SigCallback(records, ok);
    // Deletion waits for the event loop, so directly connected slots can still use the sender.
    deleteLater();
}

DataCallback::DataCallback(const Json::Value& data, QObject* parent) : UlvoWebApiStoreCallback(parent), m_data(data) {}

const Json::Value& DataCallback::GetData() const
{
    return m_data;
}

void DataCallback::OnStoreResult(const RecordPtrList& records, bool ok)
{
    emit SigCallback(records, ok);
}
