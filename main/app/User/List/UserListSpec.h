#pragma once
#include "gui/Grid/Element/UlvoListViewSpec.h"

#include <QString>
#include <QVector>

#include <functional>

class UserController;
class UserData;

// One user card of the user list: photo (cached, else the default thumbnail for the
// status), name with the status after it, privilege type below, and an expand block with
// description, display language and privilege profile.
class UserListSpec : public UlvoListViewSpec
{
public:
    explicit UserListSpec(UserController* controller);
    ~UserListSpec() override;

    QString GetKey(const QModelIndex& index) override;
    QPixmap GetIcon(const QModelIndex& index) override;
    QColor GetIconFillColor(const QModelIndex& index) override;
    QColor GetIconBorderColor(const QModelIndex& index) override;
    TextElementPtr GetTitle(const QModelIndex& index) override;
    TextElementPtr GetTitleSuffix(const QModelIndex& index) override;
    TextElementPtr GetDescription(const QModelIndex& index) override;
    int GetExpandRowCount() override;
    TextElementPtr GetExpandRowLabel(const QModelIndex& index, int row) override;
    TextElementPtr GetExpandRowValue(const QModelIndex& index, int row) override;
    TextGetter MakeRightTopGetter() override { return TextGetter(); }
    TextGetter MakeRightBottomGetter() override { return TextGetter(); }

    // The texts as plain values, for the cards and their tests.
    static QString StatusText(const UserData& user);
    static QColor StatusColor(int status);
    static QString PrivilegeText(int privilege);
    static QString LanguageText(const QString& code);
    static QString ProfileText(const UserData& user);
    static QString DescriptionText(const UserData& user);

private:
    struct Column
    {
        const char* titleKey;
        std::function<QString(const UserData&)> value;
    };
    UserController* m_controller;
    QVector<Column> m_columns;
};
