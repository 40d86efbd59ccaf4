#include "main/desktop/JoystickSetting/UlvoJoystickConfig.h"
#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/Widget/UlvoLabels.h"
#include "gui/Widget/Paint/UlvoStatusIcons.h"
#include "lib/Text/TextLookup.h"
#include "main/desktop/JoystickSetting/JoystickActions.h"
#include <QGridLayout>

namespace {
constexpr int kButtonTextId = 2104;
constexpr int kSettingHoldTextId = 2132;
constexpr int kPresetNoteTextId = 2138;
constexpr int kPatrolNoteTextId = 2137;
constexpr int kLabelWidth = 115;
constexpr int kComboWidth = 200;
constexpr int kIconSize = 24;
constexpr int kRowMinHeight = 32;
} // namespace

UlvoJoystickConfig::UlvoJoystickConfig(QWidget* parent, int buttonIndex, JOYSTICK_TYPE type)
    : QWidget(parent), m_nButtonIndex(buttonIndex), m_Type(type), m_pLayout(new QGridLayout(this)),
      m_pLabel(new UlvoElideLabel(GetButtonLabel(type, buttonIndex), this)), m_pActionCombo(new UlvoComboBox(this)),
      m_pValueCombo(new UlvoComboBox(this)), m_pHintA(new UlvoInfoIcon(this)), m_pHintB(new UlvoInfoIcon(this))
{
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    setMinimumHeight(kRowMinHeight);
    m_pLayout->setContentsMargins(0, 0, 0, 0);
    m_pLayout->setHorizontalSpacing(0);
    m_pLayout->setVerticalSpacing(4);
    m_pLayout->setColumnMinimumWidth(0, kLabelWidth);
    m_pLayout->setColumnMinimumWidth(1, kComboWidth);
    m_pLayout->setColumnMinimumWidth(2, kIconSize);
    m_pLayout->setColumnStretch(2, 1);
    m_pLabel->setFixedWidth(kLabelWidth);
    m_pActionCombo->setFixedWidth(kComboWidth);
    m_pValueCombo->setFixedWidth(kComboWidth);
    m_pHintA->setFixedSize(kIconSize, kIconSize);
    m_pHintB->setFixedSize(kIconSize, kIconSize);
    m_pLayout->addWidget(m_pLabel, 0, 0, Qt::AlignLeft);
    m_pLayout->addWidget(m_pActionCombo, 0, 1, Qt::AlignCenter);
    m_pLayout->addWidget(m_pValueCombo, 1, 1, Qt::AlignCenter);
    m_pLayout->addWidget(m_pHintA, 0, 2, Qt::AlignLeft);
    m_pLayout->addWidget(m_pHintB, 1, 2, Qt::AlignLeft);
    m_pValueCombo->hide();
    m_pHintA->hide();
    m_pHintB->hide();

    const QStringList actions = GetJoystickActionTexts();
    m_pActionCombo->SetPlaceholderText(actions.value(JS_OPT_NONE));
    m_pActionCombo->addItems(actions);
    m_pActionCombo->ClearSelection();
    // Last, so building the row reports nothing.
    connect(m_pActionCombo, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &UlvoJoystickConfig::SlotChangeOption);
}

QString UlvoJoystickConfig::GetButtonLabel(JOYSTICK_TYPE type, int buttonIndex)
{
    const int count = JoystickButtonCount(type);
    QString label = GetText(kButtonTextId);
    if (count > 0 && buttonIndex == count - 2)
        label += QStringLiteral(" L");
    else if (count > 0 && buttonIndex == count - 1)
        label += QStringLiteral(" R");
    else
        label += QLatin1Char(' ') + QString::number(buttonIndex + 1);
    return label + QLatin1Char(':');
}

JS_SETTING_ITEM_PAIR UlvoJoystickConfig::GetOption() const
{
    const int action = m_pActionCombo->currentIndex();
    return {action, GetJoystickStoredValue(action, m_pValueCombo->currentIndex())};
}

void UlvoJoystickConfig::FillValueList(JS_SETTING_ITEM_PAIR pair)
{
    const int action = pair.first;
    m_pValueCombo->clear();
    m_pLayout->setEnabled(false);
    const QStringList texts = GetJoystickValueTexts(action);
    m_pValueCombo->setVisible(action >= JS_OPT_PRESET && action <= JS_OPT_AUDIO_OUTPUT);
    m_pValueCombo->insertItems(0, texts);
    m_pValueCombo->setCurrentIndex(GetJoystickValueIndex(action, pair.second, texts.size()));
    // The separator goes in after the selection, which stays on its item.
    if (action == JS_OPT_PRESET && texts.size() >= 2)
        m_pValueCombo->insertSeparator(2);
    else if (action == JS_OPT_AUDIO_OUTPUT && !texts.isEmpty())
        m_pValueCombo->insertSeparator(1);
    m_pLayout->setEnabled(true);
    m_pLayout->activate();
}

void UlvoJoystickConfig::UpdateHints(int action)
{
    m_pHintA->hide();
    m_pHintB->hide();
    if (action == JS_OPT_SETTINGS) {
        m_pHintA->setToolTip(GetText(kSettingHoldTextId));
        m_pHintA->show();
    } else if (action == JS_OPT_PRESET) {
        m_pHintB->setToolTip(GetText(kPresetNoteTextId));
        m_pHintB->show();
    } else if (action == JS_OPT_PATROL) {
        m_pHintB->setToolTip(GetText(kPatrolNoteTextId));
        m_pHintB->show();
    }
}

void UlvoJoystickConfig::SlotChangeOption(int Idx)
{
    if (Idx == JS_OPT_PTZ_CONTROL)
        emit SigSelChannelChanged(
            {m_nLastAction, GetJoystickStoredValue(m_nLastAction, m_pValueCombo->currentIndex())});
    m_pActionCombo->SetTextGrayed(Idx == JS_OPT_NONE);
    // The PTZ-control button changes only when another button takes the action.
    m_pActionCombo->setEnabled(Idx != JS_OPT_PTZ_CONTROL);
    FillValueList({Idx, 1});
    UpdateHints(Idx);
    m_nLastAction = Idx;
}
