#pragma once
#include <QObject>
#include <QString>

class UlvoLoginInfo;

// The one holder of the stores of server-side state for the current login.
// It exists for the whole run once first asked for; its members are never null.
// Created on first use under its own creation lock, from any thread.
class GlobalStore : public QObject
{
    Q_OBJECT
public:
    static GlobalStore* Instance();

    static UlvoLoginInfo* GetLoginInfo();

    ~GlobalStore() override;

private:
    GlobalStore();
    struct Private;
    Private* d;
};

QString GetLoginHost();
int GetLoginPort();
QString GetSessionId();
