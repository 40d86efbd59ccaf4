#include "tools/gallery/GalleryPos.h"
#include "gui/Window/UlvoWindow.h"
#include "main/app/Transaction/TransOsdMsgWidget.h"
#include "main/app/Transaction/Wizard/TextFilterTable.h"
#include "main/app/Transaction/Wizard/TransWizardDefinitionPage.h"

#include <QHBoxLayout>
#include <QLabel>

UlvoWindow* BuildPosGallery()
{
    auto* window = new UlvoWindow(Json::Value());
    window->SetTitle(QStringLiteral("Edit transaction device - Till 1"));
    auto* content = new QWidget(window->GetContentWidget());
    auto* row = new QHBoxLayout(content);
    auto* page = new TransWizardDefinitionPage(content);
    page->setFixedWidth(750);
    page->GetRuleTable()->SetRule(QStringLiteral(
        R"({"begin": {"pattern": "*** START ***", "match_type": 1}, "complete": {"pattern": "*** END ***", "match_type": 1},
            "cancel": {"pattern": "*** VOID ***", "match_type": 1},
            "text_rule": [{"find": "\r\n", "type": 0, "replacement": ""}, {"find": "#", "type": 2, "replacement": ""},
                          {"find": "x ", "type": 1, "replacement": "* "}]})"));
    page->SlotUpdateRawData(QStringLiteral("ready\r\n*** START ***\r\nReceipt 0041\r\n2 x Coffee     5.60\r\n"
                                           "1 x Bagel#     2.25\r\nTOTAL <7.85> & tip\r\n*** END ***\r\n"
                                           "*** START ***\r\nReceipt 0042\r\n1 x Tea        2.20\r\n*** VOID ***\r\n"),
                            true);
    row->addWidget(page);

    // The display preview's sample over a camera-sized grey picture.
    auto* preview = new QLabel(content);
    preview->setFixedSize(284, 236);
    preview->setStyleSheet(QStringLiteral("QLabel{background-color: #4A5A66;}"));
    auto* overlay = new TransOsdMsgWidget(preview);
    overlay->setGeometry(preview->rect());
    TransOsdMsgInfo info;
    info.transparency = 30;
    overlay->SlotSetOsdInfo(info);
    Json::Value sample(Json::objectValue);
    sample["content"] = "Start\n2017/01/01\nPen $40\nBook $300\nTotal $340\nEnd";
    overlay->SlotWebSocketUpdate(sample);
    overlay->SlotSetEnabled(true);
    overlay->SetKeepText(true);
    row->addWidget(preview, 0, Qt::AlignTop);
    window->AddContentWidget(content);
    return window;
}
