#include "main/app/Door/CardholderTab/Batch/CardholderBatchIcons.h"

#include "lib/Tools/Ux/UlvoIconPaths.h"

QIcon GetCardholderBatchCheckIcon(bool preview)
{
    const int checkedKey = 0, uncheckedKey = 1;
    QIcon icon;
    const struct
    {
        QIcon::State state;
        int key;
    } states[] = {{QIcon::On, checkedKey}, {QIcon::Off, preview ? checkedKey : uncheckedKey}};
    for (const auto& entry : states) {
        icon.addFile(GetCheckBoxIconPath(entry.key, QStringLiteral("normal"), preview), QSize(), QIcon::Normal,
                     entry.state);
        icon.addFile(GetCheckBoxIconPath(entry.key, QStringLiteral("normal"), preview), QSize(), QIcon::Selected,
                     entry.state);
        icon.addFile(GetCheckBoxIconPath(entry.key, QStringLiteral("hover"), preview), QSize(), QIcon::Active,
                     entry.state);
        icon.addFile(GetCheckBoxIconPath(entry.key, QStringLiteral("disabled"), preview), QSize(), QIcon::Disabled,
                     entry.state);
    }
    return icon;
}
