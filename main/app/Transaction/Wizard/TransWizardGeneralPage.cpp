/*
 * Builds the page's two field sets, fills them from a device's model row and writes the choices
 * back into a device's JSON. A camera choice drives two asynchronous loads: the stream list,
 * answered in StreamInfoBack, and the snapshot, answered in SlotSnapshotLoaded. Style choices are
 * gathered by GetOsdInfo and handed to the overlay that lies on the snapshot. Lists are refilled
 * with signals blocked, so the code doing it must itself call the slots those signals would have
 * run. m_savedCamId and m_savedStream hold the loaded pairing, for switching it back on and for
 * IsDirty.
 */
#include "main/app/Transaction/Wizard/TransWizardGeneralPage.h"
#include "dupfromtq/src/jsonutils.h"
#include "gui/Button/UlvoButtons.h"
#include "gui/ComboBox/UlvoColorField.h"
#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/Panel/UlvoFieldSet.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "gui/Widget/UlvoLabels.h"
#include "gui/Widget/UlvoTileWidgets.h"
#include "gui/Window/Host/UlvoScaleInfo.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/PosPairedCamera.h"
#include "lib/GlobalStore/UlvoServerList.h"
#include "lib/GlobalStore/UlvoSrcList.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/UlvoSignalBlocker.h"
#include "lib/Tools/UlvoTextHelpers.h"
#include "main/app/Camera/WebApi/SnapshotLoader.h"
#include "main/app/Transaction/Device/PosDeviceRecord.h"
#include "main/app/Transaction/Live/TransOsdMsgWidget.h"
#include "main/app/Transaction/Wizard/TransPreviewResources.h"
#include "main/app/Transaction/Device/TransStreamItems.h"
#include "main/app/Transaction/Wizard/TransparentSlider.h"
#include "main/misc/Debug/DebugLogger.h"
#include "media/common_lib/src/DestructibleVar.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>

namespace {
// Bare file names: SetPreviewSheet puts the resource folder in front of them.
const char* const kNeutralImage = "icon_thumb_camera_normal_l.png";
const char* const kFailureImage = "icon_thumb_camera_error_l.png";
const char* const kSampleReceipt = "Start\n2017/01/01\nPen $40\nBook $300\nTotal $340\nEnd";

// The key is turned into a text id first, because GetTextWithColon works from the id rather than
// from translated text.
UlvoElideLabel* ColonLabel(QWidget* parent, const char* key)
{
    return new UlvoElideLabel(GetTextWithColon(GetTextIdByKey(QLatin1String(key))), parent);
}

// The data is the value that GetOsdInfo and FillDevice read back, so choices can be reordered or
// retranslated without changing what is stored.
void AddChoice(UlvoComboBox* combo, const char* key, int data)
{
    combo->AddItem(TranslateTextKey(key), data);
}
} // namespace

// The order matters: the Build methods create the fields, FillOsdOptions gives them their
// defaults, and the signals are connected last. Connecting earlier would run the slots while the
// page is still half filled.
TransWizardGeneralPage::TransWizardGeneralPage(QWidget* parent) : QWidget(parent)
{
    InitTransPreviewResources();
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto* page = new QVBoxLayout(this);
    page->addWidget(BuildPairedCameraSet());
    page->addWidget(BuildDisplaySet());
    page->addStretch();

    FillOsdOptions();
    m_pOverlay->SlotSetOsdInfo(GetOsdInfo());

    connect(m_pPairCheck, &QCheckBox::toggled, this, &TransWizardGeneralPage::SlotChkPairCamToggled);
    // The lambda drops the signal's argument. Connected directly, the new list index would arrive
    // as StmType, so picking the third camera (index 2) would ask for stream type 2 instead of the
    // first stream.
    connect(m_pCamera, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [this] { SlotRequestStreamInfo(kFirstStream); });
    connect(m_pCamera, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &TransWizardGeneralPage::SlotLoadSnapshot);
    connect(m_pCamera, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &TransWizardGeneralPage::UpdateRefreshButton);
    // These style signals share one slot, which reads the whole style again, so their differing
    // arguments can be ignored.
    for (UlvoComboBox* combo : {m_pPosition, m_pFontSize, m_pFontStyle, m_pAlign})
        connect(combo, qOverload<int>(&QComboBox::currentIndexChanged), this,
                &TransWizardGeneralPage::SlotUpdateOsdStyle);
    connect(m_pFontColor, &UlvoColorField::SigTextChanged, this, &TransWizardGeneralPage::SlotUpdateOsdStyle);
    connect(m_pBgColor, &UlvoColorField::SigTextChanged, this, &TransWizardGeneralPage::SlotUpdateOsdStyle);
    connect(m_pSlider, &QSlider::valueChanged, this, &TransWizardGeneralPage::SlotUpdateOsdStyle);
    connect(m_pRefresh, &QAbstractButton::clicked, this, &TransWizardGeneralPage::SlotLoadSnapshot);
    m_savedStream = -1;
    m_savedCamId = 0;
}

// Creates the pairing fields without content; LoadServers and SlotUpdatePairedCamList fill them
// later. The box is ticked before its signal is connected, so SlotChkPairCamToggled does not run
// for it.
QWidget* TransWizardGeneralPage::BuildPairedCameraSet()
{
    auto* set = new UlvoFieldSet(this);
    set->SetTitle(TranslateTextKey("transactions_paired_camera"));
    auto* content = new QWidget(set);
    auto* grid = new QGridLayout(content);
    m_pPairCheck = new UlvoCheckBox(TranslateTextKey("axis_access_controller_set_relative_video_source"), content);
    m_pPairCheck->setChecked(true);
    m_pServerLabel = ColonLabel(content, "tq_common_tarnwatch_server");
    m_pServer = new UlvoComboBox(content);
    m_pCamera = new UlvoComboBox(content);
    // Pairing on without a camera chosen is not a setting a device can be saved with.
    m_pCamera->AddIllegalIndex(-1, false);
    m_pStream = new UlvoComboBox(content);
    grid->addWidget(m_pPairCheck, 0, 0, 1, 2);
    grid->addWidget(m_pServerLabel, 1, 0);
    grid->addWidget(m_pServer, 1, 1);
    grid->addWidget(ColonLabel(content, "tq_common_common_camera"), 2, 0);
    grid->addWidget(m_pCamera, 2, 1);
    grid->addWidget(ColonLabel(content, "camera_camera_attr_resolution"), 3, 0);
    grid->addWidget(m_pStream, 3, 1);
    grid->setColumnMinimumWidth(0, 180);
    grid->setColumnMinimumWidth(1, 290);
    grid->setRowStretch(4, 1);
    grid->setColumnStretch(2, 1);
    // Hidden until LoadServers finds a server besides the local one, since a single entry offers
    // no choice.
    m_pServerLabel->hide();
    m_pServer->hide();
    set->SetContentWidget(content);
    return set;
}

// Lays out labels in column 0, fields in column 2 and the preview in column 5 beside rows 0 to 6,
// with the refresh button below it in row 7. Columns 1, 3 and 4 are gaps.
QWidget* TransWizardGeneralPage::BuildDisplaySet()
{
    auto* set = new UlvoFieldSet(this);
    set->SetTitle(TranslateTextKey("camera_cam_param_osd_overlap"));
    auto* content = new QWidget(set);
    content->setFixedHeight(330);
    auto* grid = new QGridLayout(content);
    grid->setHorizontalSpacing(0);
    m_pPosition = new UlvoComboBox(content);
    m_pAlign = new UlvoComboBox(content);
    m_pFontColor = new UlvoColorField(content);
    m_pFontSize = new UlvoComboBox(content);
    m_pFontStyle = new UlvoComboBox(content);
    m_pBgColor = new UlvoColorField(content);
    const std::pair<const char*, QWidget*> rows[] = {
        {"camera_cam_param_position", m_pPosition}, {"transactions_text_alignment", m_pAlign},
        {"transactions_font_color", m_pFontColor},  {"transactions_font_size", m_pFontSize},
        {"transactions_font_style", m_pFontStyle},  {"transactions_background_color", m_pBgColor}};
    int row = 0;
    for (const auto& entry : rows) {
        grid->addWidget(ColonLabel(content, entry.first), row, 0);
        entry.second->setMinimumWidth(290);
        grid->addWidget(entry.second, row, 2);
        ++row;
    }
    m_pSlider = new TransparentSlider(content);
    // 302 is the width of the three columns the slider spans, 6 + 290 + 6, so it reaches 6 pixels
    // past the fields on either side.
    m_pSlider->setMinimumWidth(302);
    grid->addWidget(ColonLabel(content, "transactions_background_transparecy"), 6, 0);
    grid->addWidget(m_pSlider, 6, 1, 1, 3);

    m_pPreview = new QWidget(content);
    // SetPreviewSheet selects the widget by this name; changing one without the other loses the
    // background and its images.
    m_pPreview->setObjectName(QStringLiteral("LabelPreview"));
    // Lets the style sheet paint the background of this plain QWidget.
    m_pPreview->setAttribute(Qt::WA_StyledBackground);
    m_pPreview->setFixedSize(kPreviewWidth, kPreviewHeight);
    auto* column = new QVBoxLayout(m_pPreview);
    column->setContentsMargins(0, 0, 0, 0);
    // Stretches on both sides of the label, here and in the column, keep a snapshot smaller than
    // the preview centred.
    auto* line = new QHBoxLayout;
    line->setContentsMargins(0, 0, 0, 0);
    m_pSnapshot = new QLabel(m_pPreview);
    m_pSnapshot->setFixedSize(kPreviewWidth, kPreviewHeight);
    line->addStretch();
    line->addWidget(m_pSnapshot);
    line->addStretch();
    column->addStretch();
    column->addLayout(line);
    column->addStretch();
    // A child of the snapshot label, so the text is drawn on top of the picture and moves with it.
    m_pOverlay = new TransOsdMsgWidget(m_pSnapshot);
    m_pOverlay->setGeometry(m_pSnapshot->rect());
    Json::Value sample(Json::objectValue);
    sample["content"] = kSampleReceipt;
    m_pOverlay->SlotWebSocketUpdate(sample);
    m_pOverlay->SlotSetEnabled(true);
    m_pOverlay->SetKeepText(true);
    SetPreviewSheet(kNeutralImage);
    grid->addWidget(m_pPreview, 0, 5, 7, 1);

    m_pRefresh = new UlvoButton(TranslateTextKey("tq_common_common_refresh"), content);
    grid->addWidget(m_pRefresh, 7, 5, Qt::AlignCenter);
    const int widths[] = {174, 6, 290, 6, 32, kPreviewWidth};
    for (int column = 0; column < 6; ++column)
        grid->setColumnMinimumWidth(column, widths[column]);
    grid->setRowStretch(8, 1);
    grid->setColumnStretch(6, 1);
    set->SetContentWidget(content);
    return set;
}

// Refills the style choices and selects the defaults. The combos' signals are blocked, so the
// overlay does not follow their change: the caller has to hand it the new style, as the
// constructor does right after.
void TransWizardGeneralPage::FillOsdOptions()
{
    UlvoSignalBlocker blocker(QList<QObject*>{m_pPosition, m_pAlign, m_pFontSize, m_pFontStyle});
    m_pPosition->clear();
    AddChoice(m_pPosition, "transactions_position_left", 0);
    AddChoice(m_pPosition, "transactions_position_right", 1);
    m_pAlign->clear();
    AddChoice(m_pAlign, "transactions_text_alignment_left", 0);
    AddChoice(m_pAlign, "transactions_text_alignment_center", 1);
    AddChoice(m_pAlign, "transactions_text_alignment_right", 2);
    m_pFontSize->clear();
    // The data here is the font size itself, not a position: choosing medium stores 14, not 1.
    AddChoice(m_pFontSize, "transactions_font_size_small", 12);
    AddChoice(m_pFontSize, "transactions_font_size_medium", 14);
    AddChoice(m_pFontSize, "transactions_font_size_large", 16);
    m_pFontStyle->clear();
    AddChoice(m_pFontStyle, "transactions_font_style_normal", 0);
    AddChoice(m_pFontStyle, "transactions_font_style_bold", 1);

    // A default-constructed style is the source of the defaults, so they are not repeated here. If
    // a default were not among the choices, the first one would be selected.
    const TransOsdMsgInfo defaults;
    m_pPosition->SetCurrentByData(defaults.position, 0);
    m_pAlign->SetCurrentByData(defaults.textAlign, 0);
    m_pFontSize->SetCurrentByData(defaults.fontSize, 0);
    m_pFontStyle->SetCurrentByData(defaults.fontStyle, 0);
    m_pFontColor->SetColor(defaults.fontColor);
    m_pBgColor->SetColor(defaults.bgColor);
    SetSliderValueIfMoved(m_pSlider, defaults.transparency);
}

// Each combo falls back to the default already in info when nothing is selected. A device with
// font size 13, which is not listed, leaves that combo empty, and the preview then uses the
// default size.
TransOsdMsgInfo TransWizardGeneralPage::GetOsdInfo() const
{
    TransOsdMsgInfo info;
    info.transparency = m_pSlider->value();
    info.position = m_pPosition->GetCurrentData(info.position).toInt();
    info.fontSize = m_pFontSize->GetCurrentData(info.fontSize).toInt();
    info.fontStyle = m_pFontStyle->GetCurrentData(info.fontStyle).toInt();
    info.textAlign = m_pAlign->GetCurrentData(info.textAlign).toInt();
    info.bgColor = m_pBgColor->currentText();
    info.fontColor = m_pFontColor->currentText();
    return info;
}

// Fills the server list, then the cameras of the chosen server. Id 0 stands for the local server.
// The stream type is only passed along, to be applied when the stream list arrives.
void TransWizardGeneralPage::LoadServers(int hbId, int camId, int stmType)
{
    {
        // Ends with this block, before the camera list is built from the chosen server.
        UlvoSignalBlocker blocker(m_pServer);
        m_pServer->clear();
        m_pServer->AddItem(GlobalStore::GetSrcList()->GetLocalServerSrc().name, 0);
        std::vector<int> ids;
        GlobalStore::GetServerList()->GetServerIds(ids, true, 0);
        for (int id : ids)
            m_pServer->AddItem(GlobalStore::GetSrcList()->GetRecServerSrc(id).name, id);
        m_pServer->SetCurrentByData(hbId, -1);
    }
    SlotUpdatePairedCamList(camId, stmType);
    // The local server is already one entry, so two means there is at least one other to choose.
    const bool shown = m_pServer->count() >= 2;
    m_pServerLabel->setVisible(shown);
    m_pServer->setVisible(shown);
}

// Rebuilds the camera list and picks a camera by CamId: a positive id selects that camera or none,
// kGoneCamera selects none, and 0 selects the first. With pairing off nothing is selected,
// whatever the id.
void TransWizardGeneralPage::SlotUpdatePairedCamList(int CamId, int StmType)
{
    const int hbId = m_pServer->GetCurrentData(0).toInt();
    const RecServerSrc source =
        hbId == 0 ? GlobalStore::GetSrcList()->GetLocalServerSrc() : GlobalStore::GetSrcList()->GetRecServerSrc(hbId);
    // A copy, so sorting leaves the source's own order alone.
    QList<SrcItemInfo> cameras = source.cameras;
    // Names are compared character by character, so "Cam 10" comes before "Cam 2". Cameras with
    // equal names keep the order of the source.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const SrcItemInfo& a, const SrcItemInfo& b) { return a.name < b.name; });
    {
        UlvoSignalBlocker blocker(m_pCamera);
        m_pCamera->clear();
        for (const SrcItemInfo& camera : cameras) {
            // The item data is the camera's id on its own server. FillDevice translates it into
            // the logged-in server's id before it is stored.
            if (!camera.deleted)
                m_pCamera->AddItem(camera.name, camera.idOnRecServer);
        }
        // The general placeholder is set first; the branches below replace it when the wanted
        // camera is missing.
        m_pCamera->SetPlaceholderText(m_pCamera->count() > 0 ? QStringLiteral("--")
                                                             : TranslateTextKey("camera_no_cam_found"));
        if (!m_pPairCheck->isChecked()) {
            m_pCamera->setCurrentIndex(-1);
        } else if (CamId == kGoneCamera) {
            // Must be tested before the "<= 0" branch: kGoneCamera is -1 and would otherwise
            // select the first camera, silently changing the pairing.
            m_pCamera->setCurrentIndex(-1);
            m_pCamera->SetPlaceholderText(TranslateTextKey("camera_conn_status_unknown"));
        } else if (CamId <= 0) {
            m_pCamera->setCurrentIndex(m_pCamera->count() > 0 ? 0 : -1);
        } else if (m_pCamera->SetCurrentByData(CamId, -1) < 0) {
            m_pCamera->SetPlaceholderText(TranslateTextKey("camera_conn_status_unknown"));
        }
        // Blocked signals skip the field's own check: mark an empty choice now.
        m_pCamera->Validate();
    }
    // The blocked camera signal would have run these two. The snapshot is not requested here,
    // which leaves it to the caller, as LoadFromDevice does at its end.
    UpdateRefreshButton();
    SlotRequestStreamInfo(StmType);
}

// Asks the chosen server for the streams of the chosen camera. StmType travels with the request as
// its custom data, so StreamInfoBack knows which stream to select. Without a server or camera the
// stream list is just emptied.
void TransWizardGeneralPage::SlotRequestStreamInfo(int StmType)
{
    if (m_pServer->currentIndex() < 0 || m_pCamera->currentIndex() < 0) {
        m_pStream->clear();
        return;
    }
    Json::Value params(Json::objectValue);
    params["cameraIds"] = QString::number(m_pCamera->GetCurrentData().toInt()).toStdString();
    params["basic"] = true;
    params["streamInfo"] = true;
    // An id above 0 means a request is still pending. It is aborted so that the answer for the
    // previous camera cannot fill the list of the new one.
    if (m_streamReqId > 0)
        AbortReq(m_streamReqId);
    m_streamReqId =
        SendWebApi(QStringLiteral("ULVO.Tarnwatch.Camera"), QStringLiteral("GetInfo"), 8,
                   m_pServer->GetCurrentData(0).toInt(), params, DestructiblePtr(new DestructibleVar(StmType)),
                   MakeCustomCallback(this, &TransWizardGeneralPage::StreamInfoBack));
}

// Fills the stream list from the reply and selects the stream the request was made for. A failed
// or unreadable reply leaves the current list as it is.
void TransWizardGeneralPage::StreamInfoBack(bool ok, const Json::Value& data, const Json::Value&,
                                            DestructiblePtr custom)
{
    // Cleared before the early return, so that a failed request does not count as pending either.
    m_streamReqId = 0;
    QList<TransStreamItem> items;
    if (!ok || !ParseStreamItems(data, items))
        return;
    // Without the custom data the first stream is selected.
    auto* context = dynamic_cast<DestructibleVar*>(custom.data());
    const int stmType = context ? context->GetValue().toInt() : kFirstStream;
    UlvoSignalBlocker blocker(m_pStream);
    m_pStream->clear();
    for (const TransStreamItem& item : items)
        m_pStream->AddItem(item.text, item.type);
    // With pairing off the streams are listed but none is selected. Otherwise kFirstStream takes
    // the first entry whatever its type, and another type is looked up, leaving the selection
    // empty if the camera does not offer it.
    if (!m_pPairCheck->isChecked())
        m_pStream->setCurrentIndex(-1);
    else if (stmType == kFirstStream)
        m_pStream->setCurrentIndex(m_pStream->count() > 0 ? 0 : -1);
    else
        m_pStream->SetCurrentByData(stmType, -1);
    // The reply comes after LoadFromDevice has committed, so the value is taken over here;
    // otherwise filling the list would by itself make the page dirty.
    m_savedStream = m_pStream->GetCurrentData(0).toInt();
}

// Switching on brings back the saved camera; switching off clears the camera and stream and shows
// the neutral picture. LoadFromDevice also calls it directly, so it must work when the box has not
// changed.
void TransWizardGeneralPage::SlotChkPairCamToggled(bool blChecked)
{
    {
        UlvoSignalBlocker blocker(m_pCamera);
        if (blChecked) {
            // Tells a stored pairing from none. Saved id 7 selects camera 7 or nothing,
            // kGoneCamera leaves the field empty, and 0 falls back to the first camera.
            const bool saved = m_savedCamId > 0 || m_savedCamId == kGoneCamera;
            const int index = m_pCamera->SetCurrentByData(m_savedCamId, saved ? -1 : 0);
            m_pStream->SelectIfNone(0);
            if (index != 0)
                SlotRequestStreamInfo(kFirstStream);
            if (m_pCamera->currentIndex() < 0 && saved)
                m_pCamera->SetPlaceholderText(TranslateTextKey("camera_conn_status_unknown"));
            else
                m_pCamera->SetPlaceholderText(m_pCamera->count() > 0 ? QStringLiteral("--")
                                                                     : TranslateTextKey("camera_no_cam_found"));
        } else {
            m_pCamera->SetPlaceholderText(QStringLiteral("--"));
            m_pCamera->ClearSelection();
            m_pStream->ClearSelection();
            ShowNeutralPreview();
        }
    }
    // The camera's signals were blocked above, so its check, the refresh button and the snapshot
    // are brought up to date by hand from here on.
    m_pCamera->setEnabled(blChecked);
    m_pStream->setEnabled(blChecked);
    m_pCamera->Validate();
    UpdateRefreshButton();
    if (blChecked)
        SlotLoadSnapshot();
}

void TransWizardGeneralPage::UpdateRefreshButton()
{
    m_pRefresh->setEnabled(m_pPairCheck->isChecked() && m_pCamera->currentIndex() >= 0);
}

// Takes the complete style each time, so it does not matter which field changed.
void TransWizardGeneralPage::SlotUpdateOsdStyle()
{
    m_pOverlay->SlotSetOsdInfo(GetOsdInfo());
}

// Does nothing unless pairing is on and a server and camera are chosen. The picture arrives later
// through SigLoaded.
void TransWizardGeneralPage::SlotLoadSnapshot()
{
    if (m_pServer->currentIndex() < 0 || m_pCamera->currentIndex() < 0 || !m_pPairCheck->isChecked())
        return;
    // Created at the first use and then kept, so the signal is connected once; the page is its
    // parent and deletes it.
    if (!m_pLoader) {
        m_pLoader = new SnapshotLoader(this, 0);
        connect(m_pLoader, &SnapshotLoader::SigLoaded, this, &TransWizardGeneralPage::SlotSnapshotLoaded);
    }
    m_pLoader->LoadSnapshot(m_pServer->GetCurrentData(0).toInt(), m_pCamera->GetCurrentData().toInt());
}

// The target is in device pixels: at ratio 2 the 284 x 236 preview becomes 568 x 472. At ratio 1 a
// 1920 x 1080 image is limited by its width and becomes 284 x 159. Images smaller than the preview
// are enlarged.
QImage TransWizardGeneralPage::ScaleToPreview(const QImage& image, const QSize& preview)
{
    const qreal ratio = image.devicePixelRatio();
    const QSize target(qRound(preview.width() * ratio), qRound(preview.height() * ratio));
    return image.scaled(target, Qt::KeepAspectRatio, Qt::FastTransformation);
}

// A null image is what counts as failure; the error text is not used.
void TransWizardGeneralPage::SlotSnapshotLoaded(QString, QImage Snapshot)
{
    if (Snapshot.isNull()) {
        ULVO_LOG(DebugLogger::TRANSACTION, DebugLogger::LOG_DEBUG, "Snapshot is null");
        SetPreviewSheet(kFailureImage);
        // The label goes back to full size and loses its picture, so the failure image painted by
        // the preview behind it shows through.
        m_pSnapshot->setFixedSize(m_pPreview->size());
        m_pSnapshot->setPixmap(QPixmap());
        return;
    }
    // Drops the background image and keeps the plain colour, which fills the bars beside or above
    // and below the snapshot.
    SetPreviewSheet(nullptr);
    const QImage scaled = ScaleToPreview(Snapshot, m_pPreview->size());
    ULVO_LOG(DebugLogger::TRANSACTION, DebugLogger::LOG_DEBUG, "Snapshot widget size = [%d, %d]", m_pPreview->width(),
             m_pPreview->height());
    ULVO_LOG(DebugLogger::TRANSACTION, DebugLogger::LOG_DEBUG, "Displayed image size = [%d, %d]", scaled.width(),
             scaled.height());
    const QPixmap pixmap = QPixmap::fromImage(scaled);
    // Widget sizes are in logical pixels, hence the division. A label of exactly the picture's
    // size lets the stretches centre it: at 284 x 159, the remaining 77 pixels of height are split
    // above and below.
    m_pSnapshot->setFixedSize(pixmap.size() / pixmap.devicePixelRatio());
    m_pSnapshot->setPixmap(pixmap);
}

void TransWizardGeneralPage::ShowNeutralPreview()
{
    SetPreviewSheet(kNeutralImage);
    m_pSnapshot->setFixedSize(m_pPreview->size());
    m_pSnapshot->setPixmap(QPixmap());
}

// Replaces the whole sheet; a null image leaves only the background colour.
void TransWizardGeneralPage::SetPreviewSheet(const char* image)
{
    // The name selector keeps the rule off the snapshot label and overlay, which would otherwise
    // inherit the background. The closing brace is added last so that the image falls inside the
    // rule.
    QString sheet = QStringLiteral("QWidget#LabelPreview{background-color: #CACED3;");
    if (image)
        sheet += QStringLiteral(" border-image: url(%1);")
                     .arg(ScalePath(QStringLiteral(":/Transaction/images/%x/Icon/") + QLatin1String(image)));
    sheet += QLatin1Char('}');
    m_pPreview->setStyleSheet(sheet);
}

// Writes the page's keys into the given device and leaves saving to the caller. Check
// IsCameraLegal first: with pairing on and no camera chosen, the id looked up is that of camera 0.
void TransWizardGeneralPage::FillDevice(Json::Value& device) const
{
    const bool paired = m_pPairCheck->isChecked();
    device["pairedcam_enable"] = paired;
    if (paired) {
        // The reverse of StoredCamIdOnServer: from the id on the device's server to the one the
        // logged-in server uses.
        device["pairedcam_id"] = GlobalStore::GetSrcList()->GetCamIdByRecServerId(m_pServer->GetCurrentData(0).toInt(),
                                                                                  m_pCamera->GetCurrentData(0).toInt());
        device["pairedcam_stream"] = m_pStream->GetCurrentData(0).toInt();
    } else {
        SetPosPairing(device, false, 0, 0);
    }
    device["osd_position"] = m_pPosition->GetCurrentData(0).toInt();
    device["osd_fontsize"] = m_pFontSize->GetCurrentData(0).toInt();
    device["osd_fontstyle"] = m_pFontStyle->GetCurrentData(0).toInt();
    device["osd_fontcolor"] = m_pFontColor->currentText().toStdString();
    device["osd_textalign"] = m_pAlign->GetCurrentData(0).toInt();
    device["osd_bg_color"] = m_pBgColor->currentText().toStdString();
    device["osd_bg_trans"] = m_pSlider->value();
}

// Keeps "none" and "gone" apart because SlotUpdatePairedCamList treats them differently: 0 selects
// the first camera, kGoneCamera leaves the field empty.
int TransWizardGeneralPage::StoredCamIdOnServer(int hbId, int storedId)
{
    if (storedId <= 0)
        return 0;
    const int onServer = GetPosPairedCamIdOnServer(GlobalStore::GetSrcList(), hbId, storedId);
    return onServer > 0 ? onServer : kGoneCamera;
}

// Shows a stored device and makes it the committed state. The pairing comes first, then the lists,
// then the style; Commit has to follow them all, or the loaded values would count as edits.
void TransWizardGeneralPage::LoadFromDevice(const QModelIndex& index)
{
    const bool paired = index.data(POS_ROLE_PAIREDCAM_ENABLE).toBool();
    const int hbId = index.data(POS_ROLE_HB_ID).toInt();
    // The device keeps the camera as the logged-in server numbers it (what FillDevice sends);
    // the camera field lists the cameras by their ids on the device's server.
    const int camId = StoredCamIdOnServer(hbId, index.data(POS_ROLE_PAIREDCAM_ID).toInt());
    // Set before the toggle slot runs, because that slot selects the camera from it.
    m_savedCamId = camId;
    {
        // Blocked and then called directly: toggled is emitted only on a change, and the fields
        // must be set up even when the box already had the right state.
        UlvoSignalBlocker blocker(m_pPairCheck);
        m_pPairCheck->setChecked(paired);
    }
    SlotChkPairCamToggled(paired);
    LoadServers(hbId, camId, index.data(POS_ROLE_PAIREDCAM_STREAM).toInt());
    {
        UlvoSignalBlocker blocker(QList<QObject*>{m_pPosition, m_pFontSize, m_pFontStyle, m_pAlign});
        // A stored value that is not among the choices leaves the combo empty instead of showing a
        // different one.
        m_pPosition->SetCurrentByData(index.data(POS_ROLE_OSD_POSITION).toInt(), -1);
        m_pFontSize->SetCurrentByData(index.data(POS_ROLE_OSD_FONTSIZE).toInt(), -1);
        m_pFontStyle->SetCurrentByData(index.data(POS_ROLE_OSD_FONTSTYLE).toInt(), -1);
        m_pAlign->SetCurrentByData(index.data(POS_ROLE_OSD_TEXTALIGN).toInt(), -1);
    }
    m_pFontColor->SetColor(index.data(POS_ROLE_OSD_FONTCOLOR).toString());
    m_pBgColor->SetColor(index.data(POS_ROLE_OSD_BG_COLOR).toString());
    SetSliderValueIfMoved(m_pSlider, index.data(POS_ROLE_OSD_BG_TRANS).toInt());
    // The combos changed with their signals blocked, so the overlay needs this call.
    SlotUpdateOsdStyle();
    Commit();
    // Commit has just stored the selected camera, which is 0 when none is selected. Restoring the
    // id keeps a gone camera at kGoneCamera, and keeps the stored camera of a device with pairing
    // off, for when the box is ticked again.
    m_savedCamId = camId;
    SlotLoadSnapshot();
}

// Rests on index -1 being registered as illegal in BuildPairedCameraSet, and on the Validate calls
// that follow each change made with signals blocked.
bool TransWizardGeneralPage::IsCameraLegal() const
{
    return m_pCamera->IsLegal();
}

bool TransWizardGeneralPage::IsDirty()
{
    if (m_pPairCheck->IsDirty() || m_pServer->IsDirty() || m_pCamera->IsDirty())
        return true;
    // Compared by value, because StreamInfoBack updates m_savedStream after refilling the list but
    // does not commit the field.
    if (m_pStream->GetCurrentData(0).toInt() != m_savedStream)
        return true;
    return m_pPosition->IsDirty() || m_pFontColor->IsDirty() || m_pFontSize->IsDirty() || m_pFontStyle->IsDirty() ||
           m_pAlign->IsDirty() || m_pBgColor->IsDirty() || m_pSlider->IsDirty();
}

void TransWizardGeneralPage::Commit()
{
    // The list's type is spelled out because the fields are of different classes and share only
    // the UlvoRevertable base.
    for (UlvoRevertable* field : std::initializer_list<UlvoRevertable*>{m_pPairCheck, m_pServer, m_pCamera, m_pStream,
                                                                        m_pPosition, m_pFontColor, m_pFontSize,
                                                                        m_pFontStyle, m_pAlign, m_pBgColor, m_pSlider})
        field->Commit();
    // An empty selection is stored as 0, so a caller that must remember a gone camera has to set
    // m_savedCamId again afterwards.
    m_savedCamId = m_pCamera->GetCurrentData(0).toInt();
    m_savedStream = m_pStream->GetCurrentData(0).toInt();
}
