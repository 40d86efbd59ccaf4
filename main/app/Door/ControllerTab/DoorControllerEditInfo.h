#pragma once
#include "lib/BehaviorInterface/UlvoLockable.h"
#include "lib/BehaviorInterface/UlvoRevertableGroup.h"
#include "lib/Json/JsonValue.h"

#include <QModelIndex>
#include <QWidget>
#include <functional>

class UlvoButton;
class UlvoComboBox;
class UlvoLineEdit;
class UlvoTestConnWidget;

// The connection settings of one door controller: name, address, port, model, user and
// password, a search button for the LAN discovery and a connection test. Shared by the
// add wizard's first page and the editor's first tab. A loaded controller never shows its
// stored password: the field holds a fixed placeholder that the server takes as "unchanged".
// GUI thread.
class DoorControllerEditInfo : public QWidget, public UlvoRevertableGroup, public UlvoValidateLockable
{
    Q_OBJECT
public:
    static const char* const kPasswordPlaceholder;

    explicit DoorControllerEditInfo(QWidget* parent);

    void LoadFromIndex(const QModelIndex& index);
    int GetCtrlerId() const { return m_nCtrlerId; }
    QString GetName() const;
    QString GetHost() const;
    int GetPort() const;
    QString GetUserName() const;
    QString GetPassword() const;
    bool Validate() override;

    // Runs the test and hands its result to onDone once the reply is in; a later call
    // replaces a callback still waiting.
    void TestConnection(std::function<void(bool)> onDone);
    void TestConnectionCallback(bool ok, const Json::Value& data);

    UlvoLineEdit* GetNameField() const { return m_pName; }
    UlvoLineEdit* GetHostField() const { return m_pHost; }
    UlvoLineEdit* GetPortField() const { return m_pPort; }
    UlvoComboBox* GetModelBox() const { return m_pModel; }
    UlvoLineEdit* GetUserField() const { return m_pUser; }
    UlvoLineEdit* GetPasswordField() const { return m_pPassword; }
    UlvoButton* GetSearchButton() const { return m_pSearch; }
    UlvoTestConnWidget* GetTestRow() const { return m_pTest; }

public slots:
    void SlotSearch();
    void SlotSetControllerInfo(QString strIp, int Port);
    void SlotTestConnection();

private:
    int m_nCtrlerId = 0;
    UlvoLineEdit* m_pName;
    UlvoLineEdit* m_pHost;
    UlvoButton* m_pSearch;
    UlvoLineEdit* m_pPort;
    UlvoComboBox* m_pModel;
    UlvoLineEdit* m_pUser;
    UlvoLineEdit* m_pPassword;
    UlvoTestConnWidget* m_pTest;
    std::function<void(bool)> m_onDone;
};

// The message of a failed controller request: the text of the reply's error information
// ("error" / "errors" / "errinfo" with "sec" and "key"), or "The operation failed." when
// the reply names none.
QString DoorControllerErrorText(const Json::Value& reply);
