#pragma once
#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QThread>
#include <QWaitCondition>

// Answers each incoming connection on 127.0.0.1 with the next canned reply, then closes
// it. Runs on its own thread because the clients under test block their caller.
class ScriptedHttpServer : public QThread
{
public:
    // holdOpen: after each reply the connection stays open, silent, until the server ends
    // (a server that stalls mid-stream); otherwise it is closed once the reply is out.
    explicit ScriptedHttpServer(const QList<QByteArray>& replies, bool holdOpen = false);
    ~ScriptedHttpServer() override;
    int Port();
    QList<QByteArray> Requests();

protected:
    void run() override;

private:
    QList<QByteArray> m_Replies;
    QList<QByteArray> m_Requests;
    QMutex m_Mutex;
    QWaitCondition m_Ready;
    int m_Port = 0;
    bool m_Stop = false;
    bool m_HoldOpen = false;
};
