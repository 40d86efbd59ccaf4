#include "main/app/AddOns/AddOnsUpdateButton.h"

#include "lib/Text/TextLookup.h"

AddOnsUpdateButton::AddOnsUpdateButton(QWidget* parent) : UlvoYellowButton(parent)
{
    setObjectName(QStringLiteral("UpdateBtn"));
    SetState(STATE_NONE);
}

void AddOnsUpdateButton::SetState(int state)
{
    struct Look
    {
        const char* key;
        bool enabled;
    };
    static const Look looks[] = {{nullptr, false},
                                 {"addons_update", true},
                                 {"rigbook_status_rb_downloading", false},
                                 {"rigbook_update_btn_retry", true},
                                 {"rigbook_updating", false},
                                 {"tq_common_common_cancel", true}};
    if (state < STATE_NONE || state > STATE_CANCEL)
        state = STATE_NONE;
    m_nState = state;
    const Look& look = looks[state];
    SetElidedText(look.key ? TranslateTextKey(look.key) : QString());
    setEnabled(look.enabled);
    setVisible(state != STATE_NONE);
}
