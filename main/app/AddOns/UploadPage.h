#pragma once
#include "lib/Json/JsonValue.h"
#include "main/misc/Wizard/UlvoWizardPage.h"

#include <QPointer>

#include <QEventLoop>
class UlvoFileButton;
class UlvoLineEdit;

// The first page of the manual install: the package file chosen on the PC is uploaded to the
// logged-in server and the server is asked what package it is; Next waits for both answers in
// a nested event loop while the wizard is masked. Owned by its wizard; GUI thread.
class UploadPage : public UlvoWizardPage
{
    Q_OBJECT
public:
    UploadPage();

    int NextId() override { return 1; }
    void ValidatePage(int* result) override;

    bool IsUploading() const { return m_pLoop != nullptr; }
    // Ends the wait at once (the wizard is being closed); the page leaves the wizard as it is.
    void AbortWait();
    QString GetPath() const { return m_strPath; }
    UlvoLineEdit* GetNameEdit() const { return m_pName; }
    UlvoFileButton* GetFileButton() const { return m_pBrowse; }

signals:
    void SigCallbackFinished();

public slots:
    void SlotFileSelected(QString strName);

private:
    // False when nothing was sent (no readable file, or a name no header may carry).
    bool UploadQvk(const QString& path);
    void UploadCallback(bool ok, const Json::Value& data);

    QString m_strPath;
    UlvoLineEdit* m_pName = nullptr;
    UlvoFileButton* m_pBrowse = nullptr;
    QPointer<QEventLoop> m_pLoop;
    bool m_blAborted = false;
};

// The file name shown for a chosen path: the text after its last "/", empty without one.
QString GetFileNameFromPath(const QString& path);
