#pragma once
#include "gui/Widget/DirData.h"
#include "gui/Window/UlvoWindow.h"
#include "lib/Network/UlvoNetworkTypes.h"

class QVBoxLayout;
class UlvoLabel;
class UlvoLineEdit;

// Sends the create-folder request to a recording server's file manager and reads the
// reply. One request at a time: a new one aborts the previous one, and so does
// destroying the adder. GUI thread only.
class UlvoDirAdder : public QObject
{
    Q_OBJECT
public:
    explicit UlvoDirAdder(QObject* parent);
    ~UlvoDirAdder() override;

    void AddDir(QString parentPath, QString name, int serverId);
    static Json::Value MakeParams(const QString& parentPath, const QString& name);
    // The folders of a create reply; logs a reply without "folders".
    static QList<DirData> ParseDirData(const Json::Value& data);

signals:
    void SigDirAdded(QList<DirData> DirList);
    void SigDirAddFailed(QString strErrorMsg);

private:
    void AddBack(bool ok, const Json::Value& data, const Json::Value& request, DestructiblePtr custom);

    int m_nRequestId = 0;
};

// Asks for the name of a new folder, checks it and creates it below the parent path.
// Not deleted when closed: its opener keeps it until it opens the next one.
class UlvoNewDirDialog : public UlvoWindow
{
    Q_OBJECT
public:
    explicit UlvoNewDirDialog(int serverId);

    void SetParentPath(const QString& path) { m_strParentPath = path; }
    QString GetParentPath() const { return m_strParentPath; }
    UlvoLineEdit* GetNameEdit() const { return m_pNameEdit; }
    // The error text for the name; empty when it may be sent.
    static QString CheckFolderName(QString name);

signals:
    void SigDirAdded(QList<DirData> DirList);
    void SigDirAddFailed(QString strErrorMsg);

public slots:
    void SlotOk();
    void SlotDirAdded(QList<DirData> DirList);
    void SlotDirAddFailed(QString strErrorMsg);

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    int m_nServerId;
    QString m_strParentPath;
    bool m_blFirstFocus = true;
    QWidget* m_pContent = nullptr;
    QVBoxLayout* m_pLayout = nullptr;
    UlvoLabel* m_pCaption = nullptr;
    UlvoLineEdit* m_pNameEdit = nullptr;
    UlvoDirAdder* m_pAdder = nullptr;
};
