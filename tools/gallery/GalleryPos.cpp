/*
 * Builds three windows for POS devices from local sample data and returns them unshown, leaving
 * show, raise and placement to the caller. The first puts the definition page beside a display
 * preview. The edit window and the add wizard both rely on the camera list in GlobalStore, which
 * is filled before either is constructed. For the edit window, a JSON record becomes a model item,
 * its index is loaded as the device, and the stream list and snapshot are then replaced with local
 * values.
 */
#include "tools/gallery/GalleryPos.h"
#include "gui/Window/UlvoWindow.h"
#include "main/app/Transaction/Live/TransOsdMsgWidget.h"
#include "main/app/Transaction/Wizard/TextFilterTable.h"
#include "main/app/Transaction/Wizard/TransWizardDefinitionPage.h"

#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/Tab/UlvoTabWidget.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/UlvoSrcList.h"
#include "lib/Json/JsonValue.h"
#include "main/app/Transaction/Device/PosDeviceRecord.h"
#include "main/app/Transaction/DeviceWindows/TransEditWindow.h"
#include "main/app/Transaction/DeviceWindows/TransAddWizard.h"
#include "main/app/Transaction/DeviceWindows/TransAddWizardPages.h"
#include "main/app/Transaction/Device/TransStreamItems.h"
#include "main/app/Transaction/Wizard/TransWizardGeneralPage.h"
#include "main/app/Transaction/Wizard/TransWizardInfoPage.h"
#include "dupfromtq/src/jsonutils.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QStandardItemModel>
#include <QTimer>

UlvoWindow* BuildPosGallery()
{
    auto* window = new UlvoWindow(Json::Value());
    window->SetTitle(QStringLiteral("Edit transaction device - Till 1"));
    auto* content = new QWidget(window->GetContentWidget());
    auto* row = new QHBoxLayout(content);
    auto* page = new TransWizardDefinitionPage(content);
    // Together with the 284 wide preview this makes 1034, which leaves some room for margins in
    // the 1080 wide window that main sets up.
    page->setFixedWidth(750);
    // In this raw literal \r\n stays a JSON escape that the JSON parser resolves. The receipt text
    // below is an ordinary literal and contains real line breaks, so the first text rule has
    // something to find.
    page->GetRuleTable()->SetRule(QStringLiteral(
        R"({"begin": {"pattern": "*** START ***", "match_type": 1}, "complete": {"pattern": "*** END ***", "match_type": 1},
            "cancel": {"pattern": "*** VOID ***", "match_type": 1},
            "text_rule": [{"find": "\r\n", "type": 0, "replacement": ""}, {"find": "#", "type": 2, "replacement": ""},
                          {"find": "x ", "type": 1, "replacement": "* "}]})"));
    // The sample exercises each rule: text before the first begin mark, one receipt that completes
    // and one that is voided, a # after Bagel, and "x " in the item lines. The total line has <, >
    // and &, which shows whether such characters come through as plain text.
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
    // No layout manages the overlay, so it takes the label's rectangle directly. The label must
    // have its fixed size before this line.
    overlay->setGeometry(preview->rect());
    TransOsdMsgInfo info;
    info.transparency = 30;
    overlay->SlotSetOsdInfo(info);
    Json::Value sample(Json::objectValue);
    // The message arrives through the same slot as a live update, as an object whose content is
    // one string with a line break between the lines of the receipt.
    sample["content"] = "Start\n2017/01/01\nPen $40\nBook $300\nTotal $340\nEnd";
    overlay->SlotWebSocketUpdate(sample);
    overlay->SlotSetEnabled(true);
    overlay->SetKeepText(true);
    // Aligned to the top because the preview is lower than the page and would otherwise be centred
    // beside it.
    row->addWidget(preview, 0, Qt::AlignTop);
    window->AddContentWidget(content);
    return window;
}

namespace {
// The cameras of the logged-in server that the display page lists.
void FillGalleryCameras()
{
    Json::Value list;
    Parse(R"({"cameras": [
        {"id": 1, "ownerHbId": 0, "camIdOnRecServer": 1, "name": "Entrance", "isStatusUnrecognized": false},
        {"id": 2, "ownerHbId": 0, "camIdOnRecServer": 2, "name": "Checkout", "isStatusUnrecognized": false},
        {"id": 3, "ownerHbId": 0, "camIdOnRecServer": 3, "name": "Stockroom", "isStatusUnrecognized": false}]})",
          list, false);
    // Writes to the global source list, so it affects every window that reads it. Camera 2,
    // Checkout, is the one that the record in GalleryTill names as its paired camera.
    GlobalStore::GetSrcList()->UpdateCamList(list, true);
}

// A counter seen from above the till, as a camera would show it.
QImage DrawCheckoutPicture()
{
    QImage image(1280, 720, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient floor(0, 0, 0, 720);
    floor.setColorAt(0, QColor(0x8A, 0x93, 0x99));
    floor.setColorAt(1, QColor(0x4E, 0x56, 0x5C));
    // A new QImage has undefined contents, so the whole picture is filled first. Later rectangles
    // paint over earlier ones: the light edge from 360 to 384 covers the top of the counter, and
    // the blue screen sits inside its dark frame.
    painter.fillRect(image.rect(), floor);
    painter.fillRect(QRect(80, 380, 1120, 200), QColor(0x6B, 0x4F, 0x3A));
    painter.fillRect(QRect(80, 360, 1120, 24), QColor(0x8C, 0x6B, 0x52));
    painter.fillRect(QRect(860, 250, 220, 130), QColor(0x2B, 0x2F, 0x33));
    painter.fillRect(QRect(875, 262, 190, 100), QColor(0x3F, 0x7F, 0xB0));
    // The six boxes start at x = 140, 250 and so on up to 690 and end at 770, clear of the screen
    // frame at 860. Red falls from 184 to 139 and blue rises from 112 to 172, so both stay within
    // 0 to 255.
    for (int i = 0; i < 6; ++i)
        painter.fillRect(QRect(140 + i * 110, 80, 80, 220), QColor(0xB8 - i * 9, 0xA0, 0x70 + i * 12));
    return image;
}

// Expects an empty model: the record is appended, but the index returned is that of row 0. The
// model takes ownership of the item, and the index is usable only while the model lives.
QModelIndex GalleryTill(QStandardItemModel* model)
{
    Json::Value record;
    Parse(R"({"hb_id": 0, "id": 1, "name": "Till 1", "connector": 0, "host": "127.0.8.1", "port": 9100,
        "trans_source": 0, "enable": true, "status": 0, "baudrate": 9600, "databits": 8, "stopbits": 1,
        "paritycheck": 0, "flowcontrol": 0, "encoding": "UTF-8", "pairedcam_enable": true, "pairedcam_id": 2,
        "pairedcam_stream": 0, "osd_position": 0, "osd_textalign": 0, "osd_fontsize": 14, "osd_fontstyle": 1,
        "osd_fontcolor": "#00FF00", "osd_bg_color": "#000000", "osd_bg_trans": 40, "omit_segments": "0",
        "osd_keep_seconds": 30, "osd_clear_trigger": 0, "osd_clear_trigger_text": "",
        "pos_parsing_rule": {"begin": {"pattern": "*** START ***", "match_type": 1},
            "complete": {"pattern": "*** END ***", "match_type": 1}, "cancel": {"pattern": "*** VOID ***", "match_type": 1},
            "text_rule": [{"find": "\r\n", "type": 0, "replacement": ""}, {"find": "#", "type": 2, "replacement": ""}]}})",
          record, false);
    auto* item = new QStandardItem;
    FillPosDeviceItem(item, record);
    model->appendRow(item);
    return model->index(0, 0);
}
} // namespace

UlvoBaseWindow* BuildPosEditGallery()
{
    FillGalleryCameras();
    auto* window = new TransEditWindow(nullptr);
    // Parented to the window so that the index given to LoadDevice stays valid for as long as the
    // window exists.
    auto* model = new QStandardItemModel(window);
    window->LoadDevice(GalleryTill(model));
    TransWizardGeneralPage* display = window->GetGeneralPage();
    // The stream list and the snapshot as the server would answer them.
    UlvoComboBox* streams = display->GetStreamCombo();
    // Done after LoadDevice, so that the local entries replace whatever the combo box held. The
    // entry added with 0 matches the stream number 0 in the record and is the one selected.
    streams->clear();
    streams->AddItem(StreamItemText(0, QStringLiteral("1920x1080"), 30), 0);
    streams->AddItem(StreamItemText(1, QStringLiteral("1280x720"), 15), 1);
    streams->setCurrentIndex(0);
    // After the gallery's own snapshot request, which finds no server, has failed.
    QTimer::singleShot(600, display, [display] { display->SlotSnapshotLoaded(QString(), DrawCheckoutPicture()); });
    // Brings the display tab to the front, as the stream list and the delayed picture are on this
    // page.
    window->GetTabs()->setCurrentWidget(display);
    return window;
}

UlvoBaseWindow* BuildPosAddGallery()
{
    // Runs before the wizard is constructed, so its pages find the cameras in the global list from
    // the start.
    FillGalleryCameras();
    auto* wizard = new TransAddWizard(nullptr);
    TransWizardInfoPage* info = wizard->GetInfoPage()->GetContent();
    // Fills in the info page alone, with a name and host that differ from those of the device in
    // the edit window; the later steps keep the wizard's own defaults.
    info->GetNameEdit()->setText(QStringLiteral("Till 2"));
    info->GetHostEdit()->setText(QStringLiteral("127.0.8.2"));
    info->GetPortEdit()->setText(QStringLiteral("9100"));
    return wizard;
}
