#pragma once
#include "main/app/Camera/WebApi/CamProfileData.h"
#include "main/app/Camera/Cgi/CamSearcher.h"
#include "main/app/Camera/Model/CamEditCmdParams.h"
#include "main/app/Camera/List/CamBatchAddHelper.h"

#include <QMetaType>
#include <QString>
#include <QVariant>

// Which cameras of a LAN search the batch add wizard works on (wizard field "filter_params").
struct CamSearchFilterParams
{
    enum FILTER_TYPE { FILTER_UPNP = 0, FILTER_ONVIF = 1, FILTER_MODEL = 2 };

    virtual ~CamSearchFilterParams() = default;

    // Decided by the left operand's type: 0 and 1 compare the type only, 2 also the vendor
    // and model (case-sensitive); an unknown type logs a warning and compares equal.
    bool operator==(const CamSearchFilterParams& other) const;
    bool operator!=(const CamSearchFilterParams& other) const { return !(*this == other); }

    int type = FILTER_UPNP;
    QString vendor;
    QString model;
};
Q_DECLARE_METATYPE(CamSearchFilterParams)

// The camera a camera window is opened for (the batch edit wizard's gold camera).
struct CamEditorParams
{
    virtual ~CamEditorParams() = default;

    int camId = 0;
    int ownerHbId = 0;
    int camStatus = 1;
};
Q_DECLARE_METATYPE(CamEditorParams)

// A found camera as a batch record: unchecked, named after its model, no credentials,
// pending verification, keyed by "ip_port".
CamVerifyData MakeVerifyData(const CamSearchData& found);

// Registers every batch record under its name, the verify list with its sequential-container
// conversion so that a wizard field holding it can be iterated. Once is enough, more is harmless.
void RegisterBatchRecordTypes();

// A wizard field read back as a record: the held record, else what the variant converts to,
// else a default record.
template <typename T>
T ReadBatchRecord(const QVariant& value)
{
    if (value.userType() == qMetaTypeId<T>())
        return *static_cast<const T*>(value.constData());
    if (value.canConvert<T>())
        return value.value<T>();
    return T();
}
