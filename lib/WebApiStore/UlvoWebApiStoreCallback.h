#pragma once
#include "lib/WebApiStore/WebApiRecord.h"
#include <QObject>

// Tells the caller of one store load how that load ended. Connect SigCallback, pass
// the object to Load; it deletes itself (through the event loop) after emitting.
class UlvoWebApiStoreCallback : public QObject
{
    Q_OBJECT
public:
    explicit UlvoWebApiStoreCallback(QObject* parent = nullptr);
    virtual void OnStoreResult(const RecordPtrList& records, bool ok);

signals:
    void SigCallback(const RecordPtrList& Records, bool blSuccess);
};

// A store callback that carries one value for the receiving slot. It only emits: the
// slot reads the value from the sender and deletes the sender (deleteLater).
class DataCallback : public UlvoWebApiStoreCallback
{
    Q_OBJECT
public:
    explicit DataCallback(const Json::Value& data, QObject* parent = nullptr);
    const Json::Value& GetData() const;
    void OnStoreResult(const RecordPtrList& records, bool ok) override;

private:
    Json::Value m_data;
};
