#include "main/app/User/Editor/UserNameValidators.h"

#include "lib/Text/TextLookup.h"
#include "main/app/User/UserController.h"

bool UserNameValidator::Validate(const QString& input, QString& errorText)
{
    if (input.isEmpty()) {
        errorText = GetTextByKey(QStringLiteral("extlang_fieldblank"));
        return false;
    }
    const QString taken = GetTextByKey(QStringLiteral("tq_common_common_name_repetition"));
    if (m_pController && m_pController->GetUserByName(input).IsValid() && input != m_ownName) {
        errorText = taken;
        return false;
    }
    if (input.compare(QLatin1String("admin"), Qt::CaseInsensitive) == 0) {
        errorText = taken;
        return false;
    }
    return true;
}

bool ProfileNameValidator::Validate(const QString& input, QString& errorText)
{
    if (input.isEmpty()) {
        errorText = GetTextByKey(QStringLiteral("extlang_fieldblank"));
        return false;
    }
    if (m_pController && m_pController->GetProfileByName(input).HasAllSections() && input != m_ownName) {
        errorText = GetTextByKey(QStringLiteral("tq_common_common_name_repetition"));
        return false;
    }
    return true;
}
