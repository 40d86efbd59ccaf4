#pragma once
#include "lib/Network/UlvoNetworkCallbackInvoker.h"

#include <QSharedPointer>
#include <QString>

// Parses a JSON reply, runs the callback's reply readers on it and posts the result to the
// callback: on the handler's thread (ProcessReply), or read apart from it (TakeOutcome, then
// ReadTaken on a reading thread).
class UlvoCustomCallbackInvoker : public UlvoNetworkCallbackInvoker
{
    Q_OBJECT
public:
    UlvoCustomCallbackInvoker(UlvoNetworkCallbackPtr callback, JsonValuePtr request, DestructiblePtr custom);
    ~UlvoCustomCallbackInvoker() override;

    void ProcessReply(QNetworkReply* reply) override;
    bool KeepsReply() const override { return false; }
    bool ReadsApart() const override { return !Callback.isNull(); }
    void TakeOutcome(QNetworkReply* reply) override;
    void ReadTaken() override;

    // A reply of a body this large or larger is let go of on a pool thread.
    static constexpr qsizetype kFreedApartBodyBytes = 1 << 20;

protected:
    void DropRead() override;

private:
    // What TakeOutcome kept of the reply: whether it failed, and the failure's text.
    bool m_failed = true;
    QString m_errorText;
    // The size of the body read, once read.
    qsizetype m_readBytes = 0;
};
