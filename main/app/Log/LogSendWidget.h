#pragma once
#include "gui/Window/UlvoWindow.h"
#include "lib/BehaviorInterface/UlvoRevertable.h"
#include "lib/Network/UlvoNetworkTypes.h"
#include "main/app/Log/LogSendRules.h"

#include <QNetworkReply>
#include <QPointer>
#include <QWidget>

class QHttpMultiPart;
class QNetworkAccessManager;
class QSslError;
class ScrollAreaButtonPanel;
class UlvoButton;
class UlvoCheckBox;
class UlvoComboBox;
class UlvoFileButton;
class UlvoLineEdit;

// The log sending page of the Log app: whether the server forwards its logs to a syslog
// server, where to, over which protocol and in which format, SSL over TCP with an uploaded
// certificate, and a test log sent with the saved values. Requests go to the server of the
// app window that holds the page. GUI thread.
class LogSendWidget : public QWidget, public UlvoRevertable
{
    Q_OBJECT
public:
    explicit LogSendWidget(QWidget* parent);
    ~LogSendWidget() override;

    void Retranslate();
    LogSendConfig GetValues() const;

    void ResetToDefault() override;
    void Revert() override;
    bool IsDirty() override;
    bool IsDefault() override { return !IsDirty(); }
    void Commit() override;

    UlvoCheckBox* GetEnableBox() const { return m_pEnable; }
    UlvoLineEdit* GetDestinationEdit() const { return m_pDestination; }
    UlvoLineEdit* GetPortEdit() const { return m_pPort; }
    UlvoComboBox* GetProtocolCombo() const { return m_pProtocol; }
    UlvoComboBox* GetFormatCombo() const { return m_pFormat; }
    UlvoCheckBox* GetSslBox() const { return m_pSsl; }
    UlvoButton* GetImportButton() const { return m_pImport; }
    UlvoButton* GetSendTestButton() const { return m_pSendTest; }
    ScrollAreaButtonPanel* GetPanel() const { return m_pPanel; }

    void LoadDone(bool ok, const Json::Value& data);
    void SaveDone(bool ok, const Json::Value& data);
    void SendTestDone(bool ok, const Json::Value& data);

signals:
    void SigMaskAll();
    void SigUnmaskAll();

public slots:
    void SlotLoad();
    void SlotSave();
    void SlotSendTestLog();
    void SlotImportCrt();
    void SlotChkEnableSendChanged();
    void SlotUpdateCrtBtns();
    void SlotUpdateSendTestBtn();

private:
    int ServerId() const;
    void ApplyValues(const LogSendConfig& config);
    void AbortRequest();

    ScrollAreaButtonPanel* m_pPanel;
    UlvoCheckBox* m_pEnable;
    UlvoLineEdit* m_pDestination;
    UlvoLineEdit* m_pPort;
    UlvoComboBox* m_pProtocol;
    UlvoComboBox* m_pFormat;
    UlvoCheckBox* m_pSsl;
    UlvoButton* m_pImport;
    UlvoButton* m_pSendTest;
    QList<QWidget*> m_labels;
    int m_nRequestId = 0;
    // The form shows the server's settings: until a load was read, Save would send defaults.
    bool m_blLoaded = false;
    // The settings as the server sent them.
    LogSendConfig m_loaded;
};

// The certificate upload window of the log sending page: one file sent as the part
// "crtFile" of a multipart form to the server of the page's window. The upload runs while
// the window stays responsive; closing the window aborts it. Deletes itself when closed.
class LogUploadCertWindow : public UlvoWindow
{
    Q_OBJECT
public:
    // serverId: the recording server the certificate is for; 0 the logged-in one.
    explicit LogUploadCertWindow(int serverId);
    ~LogUploadCertWindow() override;

    QString GetFilePath() const { return m_strFilePath; }
    UlvoLineEdit* GetFileEdit() const { return m_pFileEdit; }
    bool IsUploading() const { return m_pReply != nullptr; }
    // The upload body of a file: one form-data part "crtFile" with its name and MIME type.
    static QHttpMultiPart* MakeUploadBody(const QString& path, QString* mimeType);

signals:
    void SigUploadFinished(bool blSuccess);

public slots:
    void SlotSelectFile(QString strFileName);
    void SlotUpload();
    void SlotUploadDone();

private:
    void OnSslErrors(const QList<QSslError>& errors);

    int m_nServerId;
    QString m_strFilePath;
    UlvoLineEdit* m_pFileEdit;
    UlvoFileButton* m_pBrowse;
    QNetworkAccessManager* m_pManager;
    QPointer<QNetworkReply> m_pReply;
};
