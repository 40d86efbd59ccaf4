#pragma once
#include "gui/Window/UlvoWindow.h"
#include "lib/Update/UpdateQuerier.h"

#include <QWidget>

class UlvoRadioButton;

// Asks which build of the desktop client to download: 32 or 64 bits, 64 preselected on an
// x86_64 processor. Deletes itself on close.
class ClientDownloadMsgBox : public UlvoWindow
{
    Q_OBJECT
public:
    explicit ClientDownloadMsgBox(UpdateQuerier::FILE_TYPE type);

    UlvoRadioButton* Get32BitButton() const { return m_p32; }
    UlvoRadioButton* Get64BitButton() const { return m_p64; }
    // The choice the box starts with for a processor architecture text (Qt's words).
    static bool Prefers64Bits(const QString& architecture);

signals:
    void SigDownload(UpdateQuerier::FILE_TYPE Type, bool bl32bit);

public slots:
    void SlotDownload();

private:
    UpdateQuerier::FILE_TYPE m_type;
    UlvoRadioButton* m_p32;
    UlvoRadioButton* m_p64;
};

// The Client app's "Download" tab: the desktop client for Windows, as installer or portable
// build (the update service names the file, the download list fetches it), and where to find
// the mobile app. Widget owned by its Qt parent; GUI thread.
class ClientDownloadWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ClientDownloadWidget(QWidget* parent);

    UpdateQuerier* GetQuerier() const { return m_pQuerier; }
    QWidget* GetInstallerButton() const { return m_pInstaller; }
    QWidget* GetPortableButton() const { return m_pPortable; }

public slots:
    void SlotDownload(int Type);
    void SlotQueryWinFile(UpdateQuerier::FILE_TYPE Type, bool bl32bit);
    void SlotGetQueryResultAndContinue();
    void SlotShowError(QString strErrMsg);

private:
    QWidget* BuildPcPanel();
    QWidget* BuildMobilePanel();

    UpdateQuerier* m_pQuerier;
    QWidget* m_pInstaller = nullptr;
    QWidget* m_pPortable = nullptr;
};
