/*
 * Finds the camera editor's widgets by index and translates a camera's id into the one its
 * recording server uses.
 */
#include "main/app/Camera/Cgi/CamEditFields.h"

#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/UlvoSrcList.h"
#include "main/app/Camera/Model/AbstractCameraEdit.h"

#include <QComboBox>
#include <QLineEdit>

namespace CamEditFields {
QLineEdit* Line(AbstractCameraEdit* edit, int index)
{
    return qobject_cast<QLineEdit*>(edit->GetEditor(index, QVariantList()));
}

QComboBox* Combo(AbstractCameraEdit* edit, int index, int stmNo)
{
    // A stream number of 2 is passed as the one option [2]; 0 or less passes no options at all.
    const QVariantList options = stmNo > 0 ? QVariantList{stmNo} : QVariantList();
    return qobject_cast<QComboBox*>(edit->GetEditor(index, options));
}

QString ComboKey(QComboBox* combo)
{
    // The combo must not be null, so callers check it first, as BuildParams does. With no current
    // item the key is empty.
    return combo->currentData(Qt::UserRole).toString();
}

int CamIdOnServer(int hbId, int camId)
{
    if (hbId == 0)
        return camId;
    const RecServerSrc& all = GlobalStore::GetSrcList()->GetAllServers();
    // Owner and id must both match. For a non-zero hbId the source list has to exist already.
    for (const QList<SrcItemInfo>* list : {&all.cameras, &all.deletedCameras}) {
        for (const SrcItemInfo& camera : *list) {
            if (camera.ownerHbId == hbId && camera.id == camId)
                return camera.idOnRecServer;
        }
    }
    return camId;
}
} // namespace CamEditFields
