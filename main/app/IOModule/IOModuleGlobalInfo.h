#pragma once
#include "lib/Json/JsonValue.h"

#include <QMap>
#include <QObject>
#include <QPointer>
#include <QStringList>

class QAbstractItemModel;

// What one I/O module list and the editors and wizards opened from it share: the vendors
// and models the server supports (loaded once) and the capability record of the most
// recently queried brand and model. GUI thread only; replies arriving after the list is
// gone are dropped by the callbacks' weak references.
class IOModuleGlobalInfo : public QObject
{
    Q_OBJECT
public:
    explicit IOModuleGlobalInfo(QObject* listWidget);

    void LoadVendorModel();
    QStringList GetVendors() const;
    QStringList GetModels(const QString& vendor) const;

    // Makes vendor and model the current capability; SigCapReady follows, at once when
    // the kept record already describes them, so connect before calling.
    void QueryCap(const QString& vendor, const QString& model);
    // Element 0 of the kept reply's "iomoduleCap", or null.
    Json::Value GetCap() const;
    bool HasNtpCap() const;

    void SetListModel(QAbstractItemModel* model);
    QAbstractItemModel* GetListModel() const;

    // Reply handlers, public so that a reply can be fed in directly.
    void LoadVendorModelCallback(bool ok, const Json::Value& data);
    void QueryCapCallBack(bool ok, const Json::Value& data);

signals:
    // The supported vendors and models are in: a form built before them fills its lists now.
    void SigVendorModelsReady();
    void SigCapReady();
    // A capability query failed: forms waiting for it would otherwise wait for good.
    void SigCapQueryFailed(const QString& errorText);

private:
    // Drops a reply for a model other than the one asked last: when the operator picks
    // models quickly, their answers may come in any order.
    void OnCapReply(bool ok, const Json::Value& data, const Json::Value& request);

    QMap<QString, QStringList> m_vendorModels;
    Json::Value m_capReply;
    QString m_askedCap;
    QPointer<QAbstractItemModel> m_listModel;
};

// The capability record's fields the module forms read, with their defaults.
QString CapDefPort(const Json::Value& cap);
// How a capability record names its brand and model in "id", and how queries are told apart.
QString CapKey(const QString& vendor, const QString& model);
QString CapDefUser(const Json::Value& cap);
QString CapDefPass(const Json::Value& cap);
bool CapSetDI(const Json::Value& cap);
bool CapSetDO(const Json::Value& cap);
int CapIONum(const Json::Value& cap);
