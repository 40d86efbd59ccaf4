/*
 * Declares the page that edits one server's connection data and tests it. Its owner loads a JSON
 * object, lets the user edit, and exports the fields together with the values that have no field.
 * A test runs asynchronously: SendTest starts it with a kind, and the private callback picks the
 * follow-up from that kind.
 */
#pragma once
#include "lib/BehaviorInterface/UlvoRevertableGroup.h"
#include "lib/Json/JsonValue.h"

#include <QPointer>
#include <QWidget>

class QLabel;
class QPushButton;
class CMSPageMgr;
class UlvoCheckBox;
class UlvoComboBox;
class UlvoLineEdit;
class UlvoShadowButton;
class UlvoSyncingWidget;

// The information page of a server's add wizard and edit window: name, how the server is
// reached (address and port, or a Hopwire ID), the account and the connection test.
// Hidden values (id, enable, version, model, camera count) travel with the page data.
class CMSPageInfo : public QWidget, public UlvoRevertableGroup
{
    Q_OBJECT
public:
    // What a test is for, which decides the step after the reply: update the test widget, emit
    // SigTestGoNextDone, or save through the manager.
    enum { TEST_CONNECTION = 0, TEST_NEXT_PAGE = 1, TEST_SAVE = 2 };

    // pageMgr may be null. Tests then send slave mode 0, while the search and the save step do
    // nothing.
    CMSPageInfo(QWidget* parent, CMSPageMgr* pageMgr);
    ~CMSPageInfo() override;

    void LoadData(const Json::Value& data);
    void ExportData(Json::Value& data) const;
    bool IsValid() const;
    // Runs the line edits' own checks, in the page's order.
    void ValidateAll();
    void SendTest(int kind);

    UlvoComboBox* GetConnTypeCombo() const { return m_pConnType; }
    UlvoCheckBox* GetHttpsBox() const { return m_pHttps; }
    UlvoLineEdit* GetNameEdit() const { return m_pName; }
    UlvoLineEdit* GetAddressEdit() const { return m_pAddress; }
    UlvoLineEdit* GetPortEdit() const { return m_pPort; }
    UlvoLineEdit* GetUserEdit() const { return m_pUser; }
    UlvoLineEdit* GetPasswordEdit() const { return m_pPassword; }
    UlvoLineEdit* GetHopwireEdit() const { return m_pHopwire; }
    UlvoLineEdit* GetOtpEdit() const { return m_pOtp; }
    UlvoShadowButton* GetSearchButton() const { return m_pSearch; }
    QPushButton* GetTestButton() const { return m_pTestButton; }
    UlvoSyncingWidget* GetTestWidget() const { return m_pTestWidget; }
    QString GetServerIdText() const { return m_strServerId; }

signals:
    // Emitted only for TEST_NEXT_PAGE tests. It is also true when the server merely asks for a
    // verification code.
    void SigTestGoNextDone(bool blSuccess);

public slots:
    void SlotValidateIpPort();
    void SlotSearch();
    void SlotConnTypeChanged();
    void SlotTestConn();

private:
    void TestCallback(bool blSuccess, const Json::Value& data);
    QList<UlvoLineEdit*> LineEdits() const;

    // Kept as text and exported as it is. The address check converts it to a number, which is 0
    // until an id has been loaded.
    QString m_strServerId;
    QString m_strEnable = QStringLiteral("1");
    QString m_strVersion;
    QString m_strModel;
    // Like the enable value, this default is exported only if LoadData never ran, since LoadData
    // overwrites both.
    QString m_strCamCount = QStringLiteral("-1");
    CMSPageMgr* m_pPageMgr;
    // 0 when no test is pending. It must be reset as soon as the reply arrives.
    int m_nTestReqId = 0;
    // Belongs to the request in m_nTestReqId and is set just before that request is sent.
    int m_nTestKind = TEST_CONNECTION;

    UlvoComboBox* m_pConnType = nullptr;
    UlvoCheckBox* m_pHttps = nullptr;
    UlvoShadowButton* m_pSearch = nullptr;
    UlvoLineEdit* m_pUser = nullptr;
    UlvoLineEdit* m_pAddress = nullptr;
    UlvoLineEdit* m_pName = nullptr;
    UlvoLineEdit* m_pOtp = nullptr;
    UlvoLineEdit* m_pPort = nullptr;
    UlvoLineEdit* m_pPassword = nullptr;
    UlvoLineEdit* m_pHopwire = nullptr;
    UlvoSyncingWidget* m_pTestWidget = nullptr;
    QPushButton* m_pTestButton = nullptr;
    // The labels are members because they are shown and hidden along with their fields.
    QLabel* m_pAddressLabel = nullptr;
    QLabel* m_pOtpLabel = nullptr;
    QLabel* m_pPortLabel = nullptr;
    QLabel* m_pHopwireLabel = nullptr;
};
