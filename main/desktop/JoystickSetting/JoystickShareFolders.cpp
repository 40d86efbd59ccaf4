#include "main/desktop/JoystickSetting/JoystickShareFolders.h"
#include "dupfromtq/src/jsonutils.h"
#include "gui/Button/UlvoBaseButton.h"
#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "gui/Window/UlvoWindow.h"
#include <QPushButton>
#include "gui/Window/UlvoWindowHeader.h"
#include <QGridLayout>
#include <QLabel>
#include <QLayout>
#include <QVariantMap>

int FillShareFolders(UlvoComboBox* combo, const Json::Value& shareList)
{
    combo->clear();
    int publicIndex = -1;
    if (!shareList.isArray())
        return -1;
    for (const Json::Value& entry : shareList) {
        if (!entry.isObject())
            continue;
        const QString display = QString::fromStdString(GetJsonString(entry, "display", ""));
        const QVariantMap data{
            {QStringLiteral("freesize"), GetJsonIntInRange(entry, "freesize", 0)},
            {QStringLiteral("display"), display},
            {QStringLiteral("value"), QString::fromStdString(GetJsonString(entry, "value", ""))},
            {QStringLiteral("vol_path"), QString::fromStdString(GetJsonString(entry, "vol_path", ""))}};
        combo->AddItem(display, data);
        if (display == QLatin1String("public"))
            publicIndex = combo->count() - 1;
    }
    return publicIndex;
}

void MaskWithStatus(UlvoWindow* window, int statusCode)
{
    window->SlotMask(false);
    window->GetBottomBar()->ShowStatusByCode(statusCode);
}

void UnmaskAndClear(UlvoWindow* window)
{
    window->SlotUnmask();
    window->GetBottomBar()->ClearStatusAfter(0);
}

void ShowDoneMessage(UlvoWindow* window, const QString& text)
{
    if (UlvoMsgWidget* box = UlvoMsgWidget::ShowMsgBox(window, text, MSG_ICON_NONE, MSG_BUTTONS_OK, true))
        QObject::connect(box, &UlvoMsgWidget::SigOkClicked, window, &QWidget::close);
}

void LayOutFileDialog(UlvoWindow* window, const QString& title, QLabel* label0, QWidget* input0, QLabel* label1,
                      QWidget* input1)
{
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->SetTitle(title);
    window->setMinimumSize(485, 185);
    if (QLayout* body = window->GetBodyWidget()->layout())
        body->setContentsMargins(20, 0, 20, 0);
    window->GetHeader()->SetButtonCount(1);
    auto* grid = new QGridLayout;
    grid->setContentsMargins(0, 24, 0, 0);
    grid->setSpacing(4);
    grid->setColumnMinimumWidth(0, 165);
    grid->setColumnMinimumWidth(1, 280);
    grid->setRowStretch(2, 1);
    grid->addWidget(label0, 0, 0);
    grid->addWidget(input0, 0, 1);
    grid->addWidget(label1, 1, 0);
    grid->addWidget(input1, 1, 1);
    window->AddContentLayout(grid);
    window->GetBottomBar()->AddRight(BOTTOM_BAR_CANCEL);
    window->GetBottomBar()->AddRight(BOTTOM_BAR_FINISH);
    QObject::connect(window, &UlvoBaseWindow::SigCloseClicked, window, &QWidget::close);
    QObject::connect(window->GetBottomBar()->GetButton(BOTTOM_BAR_CANCEL), &QPushButton::clicked, window,
                     &QWidget::close);
}
