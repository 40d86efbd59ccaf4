#pragma once
#include "lib/GlobalStore/StoreRequest.h"
#include "lib/Json/JsonValue.h"
#include "lib/Network/WebApiErrCode.h"

#include <QObject>
#include <QString>

enum USER_TYPE {
    USER_TYPE_LOCAL = 1,
    USER_TYPE_DOMAIN = 2,
    USER_TYPE_LDAP = 8,
};

// The kind of account a name stands for: a backslash marks a domain account, an at
// sign an LDAP one (tested in that order); an empty name is local.
USER_TYPE UserTypeOfName(const QString& name);

// Who the signed-in user is as the server sees it: the account name and its kind.
// GUI thread.
class UlvoUserInfo : public QObject
{
    Q_OBJECT
public:
    explicit UlvoUserInfo(QObject* parent = nullptr);

    // Empties the name, makes the type local and drops a load under way.
    void Clear();
    QString GetUserName() const { return m_userName; }
    int GetUserType() const { return m_userType; }

    void LoadUserInfoCallback(bool blSuccess, const Json::Value& data, DestructiblePtr custom);

signals:
    void SigLoadUserInfoDone(bool blSuccess, TQ_WEBAPI_ERR_CODE ErrorCode);

public slots:
    void SlotLoadUserInfo();

private:
    QString m_userName;
    int m_userType = USER_TYPE_LOCAL;
    StoreRequest m_request;
};
