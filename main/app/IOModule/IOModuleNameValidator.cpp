#include "main/app/IOModule/IOModuleNameValidator.h"

#include "lib/Text/TextLookup.h"
#include "main/app/IOModule/IOModuleGlobalInfo.h"
#include "main/app/IOModule/IOModuleRecord.h"

#include <QAbstractItemModel>

IOModuleNameValidator::IOModuleNameValidator(QObject* nameField, IOModuleGlobalInfo* capSource)
    : UlvoLineEditValidator(nameField), m_capSource(capSource)
{
}

bool IOModuleNameValidator::Validate(const QString& input, QString& errorText)
{
    QAbstractItemModel* model = m_capSource ? m_capSource->GetListModel() : nullptr;
    if (!model)
        return true;
    // A module being added (id 0) is checked too, against the server it is added to: its
    // name would otherwise only clash once the server refuses the save.
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, 0);
        if (index.data(IOM_ROLE_NAME).toString() == input && index.data(IOM_ROLE_ID).toInt() != m_nModuleId &&
            index.data(IOM_ROLE_OWNER_HB_ID).toInt() == m_nOwnerServerId) {
            errorText = TranslateTextKey("tq_common_common_name_repetition");
            return false;
        }
    }
    return true;
}
