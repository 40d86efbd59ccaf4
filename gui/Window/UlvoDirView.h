#pragma once
#include "gui/Widget/DirData.h"
#include "gui/Widget/UlvoTreeView.h"
#include "lib/Network/UlvoNetworkTypes.h"

class QStandardItemModel;

// Sends the folder list requests of one recording server to its file manager and turns
// the replies into folder records. At most one request is in flight: a new one aborts
// the previous one, and so does destroying the lister. GUI thread only.
class UlvoDirLister : public QObject
{
    Q_OBJECT
public:
    UlvoDirLister(int serverId, QObject* parent);
    ~UlvoDirLister() override;

    void ListShare();
    // childPath names a folder to select once listed; may be empty.
    void ListDir(const QString& folderPath, const QString& childPath);
    int GetRequestId() const { return m_nRequestId; }

    static Json::Value MakeShareParams();
    static Json::Value MakeDirParams(const QString& folderPath, const QString& childPath);

signals:
    void SigBeforeList();
    void SigListed();
    void SigShareDirListed(QList<DirData> ShareDirList);
    void SigShareDirListFailed(QString strErrorMsg);
    void SigDirListed(QString strParentPath, QList<DirData> DirList, QString strChildPath);
    void SigDirListFailed(QString strErrorMsg);

private:
    void Send(const char* method, const Json::Value& params, bool share);
    // Ends the request in flight: SigListed, then on failure the failure signal. True when
    // the reply is to be read.
    bool EndRequest(bool ok, const Json::Value& data, void (UlvoDirLister::*failed)(QString));
    void ListShareBack(bool ok, const Json::Value& data, const Json::Value& request, DestructiblePtr custom);
    void ListBack(bool ok, const Json::Value& data, const Json::Value& request, DestructiblePtr custom);

    int m_nServerId;
    int m_nRequestId = 0;
};

// The folder tree of the server folder dialog: one server item on top, the shared
// folders below it, and each folder's sub-folders listed only when the operator opens it.
class UlvoDirView : public UlvoTreeView
{
    Q_OBJECT
public:
    enum Role {
        PathRole = Qt::UserRole,
        ListedRole = Qt::UserRole + 1,
        RealPathRole = Qt::UserRole + 2,
    };

    UlvoDirView(QWidget* parent, int serverId);

    QString GetSelectedDirPath();
    QString GetSelectedDirRealPath();
    void ShowAddedDir(const QString& path);
    QStandardItemModel* GetModel() const { return m_pModel; }
    UlvoDirLister* GetLister() const { return m_pLister; }

    static QString GetParentPath(const QString& path);

signals:
    void SigBeforeList();
    void SigListed();

public slots:
    void SlotRefresh();
    void SlotUpdateShareDirList(QList<DirData> ShareDirList);
    void SlotUpdateDirList(QString strParentPath, QList<DirData> DirList, QString strChildPath);
    void SlotListFailed(QString strErrorMsg);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QModelIndex FindIndex(const QString& path) const;
    void AddDir(const DirData& dir);
    void AppendChild(const QModelIndex& parent, const DirData& dir);
    QString SelectedRole(int role, const char* function);

    int m_nServerId;
    QStandardItemModel* m_pModel;
    UlvoDirLister* m_pLister;
};
