/*
 * Runs the map editor window, from loading through editing to the Save request. The constructor
 * wires the form, the source list and the map view together; the first show marks the map and the
 * sources as pending and masks the window, and MarkLoaded lifts the mask when both are in. The
 * view holds the placed items and the picture, and SlotSrcListFilter hides from the list what is
 * already placed. Committed field values serve as the baseline for IsModified, so loading code
 * commits what it sets, and SaveCallback commits again once the server has accepted the map.
 */
#include "main/app/Emap/List/EmapEditorWidget.h"

#include "dupfromtq/src/jsonutils.h"
#include "gui/Button/UlvoSpecialButtons.h"
#include "gui/Panel/UlvoLoadingMask.h"
#include "gui/Tree/UlvoSrcListWidget.h"
#include "gui/Tree/UlvoSrcTreeWidget.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiError.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "main/app/Emap/EmapItemWidget.h"
#include "main/app/Emap/EmapViewWidget.h"

#include <QDragEnterEvent>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QUuid>

namespace {
QString EditorText(const char* key)
{
    return GetTextByKey(QLatin1String(key));
}
} // namespace

EmapEditorWidget::EmapEditorWidget(const Json::Value& params, bool isEdit) : UlvoWindow(params), m_blEdit(isEdit)
{
    m_nHbId = GetJsonIntInRange(params, "HbId", 0);
    setAttribute(Qt::WA_DeleteOnClose);
    AddWindowFlags(0x0D);
    SetAppType(6);
    setMinimumSize(828, 560);
    if (GetBodyWidget() && GetBodyWidget()->layout())
        GetBodyWidget()->layout()->setContentsMargins(20, 0, 20, 0);

    auto* formHolder = new QWidget(this);
    auto* form = new QGridLayout(formHolder);
    form->setContentsMargins(0, 0, 0, 8);
    form->setHorizontalSpacing(23);
    form->setVerticalSpacing(4);
    m_pNameLabel = new QLabel(formHolder);
    m_pNameLabel->setFixedSize(128, 28);
    m_pNameEdit = new UlvoLineEdit(formHolder, 1, false, MAX_NAME_LENGTH);
    m_pNameEdit->setFixedSize(320, 28);
    m_pNameEdit->installEventFilter(this);
    // Qt delivers drag events to widgets that accept drops, so this must be on for eventFilter to
    // see them.
    m_pNameEdit->setAcceptDrops(true);
    m_pHideNames = new UlvoCheckBox(formHolder);
    m_pImageLabel = new QLabel(formHolder);
    m_pImageLabel->setFixedSize(128, 28);
    m_pUpload = new UlvoFileButton(QString(), formHolder);
    m_pUpload->SetFilter(QStringLiteral("Images (*.png *.jpg *.jpeg *.gif *.bmp)"));
    m_pUpload->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_pSmallIcons = new UlvoCheckBox(formHolder);
    form->addWidget(m_pNameLabel, 0, 0);
    form->addWidget(m_pNameEdit, 0, 1);
    form->addWidget(m_pHideNames, 0, 2);
    form->addWidget(m_pImageLabel, 1, 0);
    form->addWidget(m_pUpload, 1, 1, Qt::AlignLeft);
    form->addWidget(m_pSmallIcons, 1, 2);
    AddContentWidget(formHolder);

    auto* main = new QWidget(this);
    main->setObjectName(QStringLiteral("MainWidget"));
    main->setMinimumSize(788, 403);
    main->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto* row = new QHBoxLayout(main);
    row->setContentsMargins(12, 10, 12, 9);
    row->setSpacing(0);
    m_pSrcList = new UlvoSrcListWidget(main, 1, m_nHbId, 0);
    m_pSrcList->setFixedWidth(260);
    m_pSrcList->setMinimumHeight(384);
    // Stays disabled until SlotSrcListFilter decides that devices can be placed.
    m_pSrcList->setEnabled(false);
    m_pView = new EmapViewWidget(main, false);
    m_pView->setMinimumSize(494, 384);
    m_pView->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    row->addWidget(m_pSrcList);
    row->addSpacing(10);
    row->addWidget(m_pView, 1);
    AddContentWidget(main);
    AddContentSpacing(5);
    m_pView->ShowDefaultImage();

    // A fresh id for each window, shared by its list and its view, so a drag begun in another
    // editor window does not match this view's scope.
    m_dragScope = QUuid::createUuid().toString().toUtf8();
    m_pSrcList->SetDragScopeId(m_dragScope);
    m_pView->SetDragScopeId(m_dragScope);

    // The bar and its buttons must exist before GetButton looks them up below.
    CreateBottomBar();
    AddRight(BOTTOM_BAR_CANCEL);
    AddRight(BOTTOM_BAR_OK);

    connect(this, &UlvoBaseWindow::SigCloseClicked, this, &EmapEditorWidget::SlotConfirmClose);
    if (QPushButton* ok = GetButton(BOTTOM_BAR_OK))
        connect(ok, &QPushButton::clicked, this, &EmapEditorWidget::SlotSave);
    if (QPushButton* cancel = GetButton(BOTTOM_BAR_CANCEL))
        connect(cancel, &QPushButton::clicked, this, &EmapEditorWidget::SlotConfirmClose);
    connect(m_pUpload, &UlvoFileButton::SigPathSelected, this, &EmapEditorWidget::SlotSelectImage);
    connect(m_pHideNames, &QCheckBox::toggled, this, &EmapEditorWidget::SlotHideItemText);
    connect(m_pSmallIcons, &QCheckBox::toggled, this, &EmapEditorWidget::SlotUseSmallIcon);
    connect(m_pSrcList, &UlvoSrcListWidget::SigListLoadStart, this, [this] {
        SlotLoadingMask(true);
        ShowSourceState();
    });
    connect(m_pSrcList, &UlvoSrcListWidget::SigListLoadDone, this, &EmapEditorWidget::SlotSrcListFilter);
    // A change of list mode runs the same filter as a finished load, so placed devices stay hidden
    // in the new mode too.
    connect(m_pSrcList, &UlvoSrcListWidget::SigListModeChanged, this, &EmapEditorWidget::SlotSrcListFilter);
    connect(m_pView, &EmapViewWidget::SigReturnToSrcList, this, &EmapEditorWidget::SlotSetSrcListItemAvailable);
    connect(m_pView, &EmapViewWidget::SigExternImageDropped, this, &EmapEditorWidget::SlotSelectImage);
    ApplyTexts();
}

// The title of an edited map shows the committed name, not the text being typed, so SetName calls
// this again after its commit.
void EmapEditorWidget::ApplyTexts()
{
    QString title = m_blEdit ? EditorText("emap_emap_edit") + QStringLiteral(" - ") + m_pNameEdit->GetCommittedText()
                             : EditorText("emap_emap_add");
    SetTitle(title);
    m_pNameLabel->setText(EditorText("tq_common_common_name") + QLatin1Char(':'));
    m_pImageLabel->setText(EditorText("tq_common_common_image") + QLatin1Char(':'));
    m_pUpload->setText(EditorText("tq_common_common_upload"));
    m_pHideNames->setText(EditorText("emap_hide_item_text"));
    m_pSmallIcons->setText(EditorText("emap_small_item_size"));
    if (GetBottomBar())
        GetBottomBar()->RetranslateButtons();
}

// The commit makes the given name the baseline; without it IsModified would report a change before
// the user has typed anything.
void EmapEditorWidget::SetName(const QString& name)
{
    m_pNameEdit->setText(name);
    m_pNameEdit->Commit();
    ApplyTexts();
}

void EmapEditorWidget::SetHideItemName(bool hide)
{
    // If the state changes, toggled passes it on to the view; setting the value the box already
    // has emits nothing.
    m_pHideNames->setChecked(hide);
    m_pHideNames->Commit();
}

void EmapEditorWidget::SetSmallIcon(bool small)
{
    m_pSmallIcons->setChecked(small);
    m_pSmallIcons->Commit();
}

// With `finished` false the map page stays pending, and so does the window's mask.
void EmapEditorWidget::ShowDefaultImage(bool finished)
{
    m_pView->ShowDefaultImage();
    if (finished)
        MarkLoaded(PAGE_MAP);
}

// A picture set here counts as the stored one, so the changed flag is cleared and BuildSaveParams
// leaves the image data out. Only SlotSelectImage raises that flag.
void EmapEditorWidget::SetImage(const QImage& image)
{
    m_pView->SetImage(image);
    m_blImageChanged = false;
    MarkLoaded(PAGE_MAP);
}

void EmapEditorWidget::SetItems(const QList<EmapItemWidget*>& holders)
{
    m_pView->LoadEditableItems(holders);
    // Passed on explicitly, since the box emits toggled only when its state changes.
    m_pView->SetSmallIcons(m_pSmallIcons->isChecked());
    SlotSrcListFilter();
}

// Brings the view in line with the box when no toggled signal has done so.
void EmapEditorWidget::ApplyHideItemName()
{
    m_pView->SetHideItemNames(m_pHideNames->isChecked());
}

// Unmasks only on the call that clears the last pending page. SlotSrcListFilter comes through here
// on every run, and a late run must not lift a mask raised for saving.
void EmapEditorWidget::MarkLoaded(Page page)
{
    const bool wasPending = m_loads.IsAnyPending();
    m_loads.SetLoaded(page);
    if (wasPending && !m_loads.IsAnyPending())
        SlotUnmask();
}

void EmapEditorWidget::showEvent(QShowEvent* event)
{
    UlvoWindow::showEvent(event);
    // Show events can come again after the window was hidden; a second pass would throw away the
    // user's placed items.
    if (m_blShownOnce)
        return;
    m_blShownOnce = true;
    // Both pages are set pending before either is marked loaded. For a new map PAGE_MAP is done a
    // few lines below, but PAGE_SOURCES still holds the mask until the list has been filtered.
    m_loads.SetPending(PAGE_MAP);
    m_loads.SetPending(PAGE_SOURCES);
    SlotLoadingMask(true);
    m_pUpload->ClearPath();
    m_pView->setMinimumSize(494, 384);
    // The map's own name must not count as taken, or saving it unchanged would be refused. The
    // name and the existing names therefore have to be set before the first show.
    const int own = m_existingNames.indexOf(m_pNameEdit->GetCommittedText());
    if (own >= 0)
        m_existingNames.removeAt(own);
    m_pNameEdit->SetExistingNames(m_existingNames);
    m_pSrcList->SetDragDropEnabled(m_blEdit);
    m_pHideNames->setEnabled(m_blEdit);
    m_pSmallIcons->setEnabled(m_blEdit);
    // This removes the view's items, so a caller has to load a map's items after the first show,
    // not before.
    m_pView->ShowDefaultImage();
    if (!m_blEdit)
        MarkLoaded(PAGE_MAP);
    m_blImageChanged = false;
    ApplyTexts();
    // Comes last, when the pending pages and the mask are in place for the signals the reload
    // leads to.
    m_pSrcList->Reload();
}

bool EmapEditorWidget::eventFilter(QObject* watched, QEvent* event)
{
    // Nothing is dropped into the name field: its drags are swallowed here.
    if (watched == m_pNameEdit &&
        (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove || event->type() == QEvent::Drop)) {
        event->ignore();
        return true;
    }
    return UlvoWindow::eventFilter(watched, event);
}

void EmapEditorWidget::SlotScreenMaskDropped(QDropEvent* pEvent)
{
    if (pEvent)
        pEvent->ignore();
}

// Loading and saving share one mask, so SlotUnmask ends either of them and clears its status text.
void EmapEditorWidget::SlotLoadingMask(bool blMask)
{
    if (!blMask) {
        SlotUnmask();
        return;
    }
    SlotMask(false);
    ShowLoadingStatus(EditorText("tq_common_common_loading"), 0);
}

void EmapEditorWidget::SlotSavingMask(bool blMask)
{
    if (!blMask) {
        SlotUnmask();
        return;
    }
    SlotMask(false);
    ShowLoadingStatus(EditorText("tq_common_common_saving"), 0);
}

void EmapEditorWidget::SlotUnmask()
{
    // Qualified with the base class, as a plain call would recurse into this method.
    UlvoBaseWindow::SlotUnmask();
    if (GetBottomBar())
        GetBottomBar()->ClearStatusAfter(0);
}

// Works out anew what the source list may offer, from the items now in the view. Call it after the
// items or the picture have changed. A new map without a picture has nothing to drop on, so its
// list is disabled.
void EmapEditorWidget::SlotSrcListFilter()
{
    if (!m_blEdit && m_pView->GetImageData().isEmpty()) {
        m_pSrcList->setEnabled(false);
    } else {
        QList<UlvoSrcKey> hidden;
        // The map itself is hidden so that it cannot be linked on its own picture.
        hidden.append(UlvoSrcKey(SRC_TREE_EMAP, 0, m_nEmapId));
        for (EmapItemWidget* item : m_pView->GetItems())
            hidden.append(item->GetSrcKey());
        m_pSrcList->SetHiddenItems(hidden, {});
        m_pSrcList->setEnabled(true);
    }
    // Every run marks the sources as loaded, including one started by SetItems while the tree is
    // still loading; ShowSourceState then covers the list alone.
    MarkLoaded(PAGE_SOURCES);
    ShowSourceState();
}

// The map's own load unmasks the window, and the source tree of a big site may take seconds
// longer: until its lists are in, it says that it is loading, as the window did, rather than
// standing there empty.
void EmapEditorWidget::ShowSourceState()
{
    UlvoLoadingMask* mask = m_pSrcList->GetLoadingMask();
    if (m_pSrcList->GetTree()->GetPendingMask() != 0) {
        // A plain mask without its loading widget is also replaced, so a disabled list still shows
        // that it is loading.
        if (mask->isHidden() || mask->GetLoadingWidget()->isHidden())
            mask->Show(true);
        return;
    }
    // The loading mask goes first, because the check below puts up the plain one only when no mask
    // is showing. For a new map without a picture both steps run, and the list ends up plainly
    // masked.
    if (!mask->GetLoadingWidget()->isHidden())
        mask->Hide();
    // A disabled list keeps its plain mask.
    if (!m_pSrcList->isEnabled() && mask->isHidden())
        mask->Show(false);
}

void EmapEditorWidget::SlotSetSrcListItemAvailable(UlvoSrcKey SrcKey)
{
    m_pSrcList->SetSrcListItemAvailable(SrcKey, true);
}

// Takes a picture from the upload button or from a file dropped on the view. The bytes are tested
// first: an unreadable, empty or non-picture file leaves the map and its items as they were.
void EmapEditorWidget::SlotSelectImage(QString strImgPath)
{
    QFile file(strImgPath);
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly))
        bytes = file.readAll();
    if (bytes.isEmpty() || !m_pView->SetImageData(bytes)) {
        UlvoMsgWidget::ShowMsgBox(this, EditorText("emap_failed_read_image_attr"), MSG_ICON_NONE, MSG_BUTTONS_OK, true);
        return;
    }
    // Has to run before ClearItems, since the keys are read from the items themselves. Items do
    // not carry over to a new picture, so their devices go back to the list.
    for (EmapItemWidget* item : m_pView->GetItems())
        m_pSrcList->SetSrcListItemAvailable(item->GetSrcKey(), true);
    m_pView->ClearItems();
    m_blImageChanged = true;
    // Keeps the part after the last slash: "maps/floor.png" gives "floor.png". Without a slash
    // lastIndexOf returns -1, and the whole text is kept.
    m_strImageFileName = strImgPath.mid(strImgPath.lastIndexOf(QLatin1Char('/')) + 1);
    // A new map has these switched off since the first show; with a picture there is something to
    // place devices on.
    m_pSrcList->SetDragDropEnabled(true);
    m_pHideNames->setEnabled(true);
    m_pSmallIcons->setEnabled(true);
    // Runs last, so that the filter sees the new picture and the emptied view.
    SlotSrcListFilter();
}

void EmapEditorWidget::SlotHideItemText(bool blHide)
{
    m_pView->SetHideItemNames(blHide);
}

void EmapEditorWidget::SlotUseSmallIcon(bool blSmall)
{
    m_pView->SetSmallIcons(blSmall);
}

// Compares with the committed baseline, so typing a name and then restoring it counts as no
// change.
bool EmapEditorWidget::IsModified() const
{
    return m_pNameEdit->text() != m_pNameEdit->GetCommittedText() || m_blImageChanged || m_pView->IsEdited() ||
           m_pHideNames->IsDirty() || m_pSmallIcons->IsDirty();
}

void EmapEditorWidget::SlotConfirmClose()
{
    // A new map with placed devices or a chosen picture would be lost unasked: ask as for edits.
    if (!IsModified()) {
        close();
        return;
    }
    // The window closes only on Yes; any other answer leaves the edits in place.
    if (UlvoMsgWidget* box = UlvoMsgWidget::ShowMsgBox(this, 1))
        connect(box, &UlvoMsgWidget::SigYesClicked, this, &QWidget::close);
}

// "lobby" is refused if another map is called "Lobby". An edited map may still change the case of
// its own name, as the first show took that name off the list.
bool EmapEditorWidget::NameTakenIgnoringCase(const QString& name) const
{
    for (const QString& taken : m_existingNames)
        if (taken.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// A new map is sent with id -1. The item list and both options are sent in full each time, while
// the picture fields are present only if a new picture was chosen.
Json::Value EmapEditorWidget::BuildSaveParams() const
{
    Json::Value params(Json::objectValue);
    params["emapIds"] = m_blEdit ? m_nEmapId : -1;
    params["name"] = m_pNameEdit->text().toStdString();
    Json::Value list(Json::arrayValue);
    for (EmapItemWidget* item : m_pView->GetItems())
        list.append(item->GetItemInfo());
    Json::Value items(Json::objectValue);
    items["list"] = list;
    params["items"] = items;
    params["hideItemName"] = m_pHideNames->isChecked();
    params["smallItemSize"] = m_pSmallIcons->isChecked();
    if (m_blImageChanged) {
        const QByteArray& bytes = m_pView->GetImageData();
        // Counts the raw file bytes, not the encoded text: 3000 bytes give a byteSize of 3000 and
        // 4000 Base64 characters in imgData.
        params["byteSize"] = bytes.size();
        params["imgData"] = bytes.toBase64().toStdString();
        params["imgName"] = m_strImageFileName.toStdString();
        params["imgWidth"] = m_pView->GetImage().width();
        params["imgHeight"] = m_pView->GetImage().height();
    }
    return params;
}

// Checks run from the form to the server: the name, the picture of a new map, whether anything
// changed, and whether loading is finished. The request goes out only after all of them.
void EmapEditorWidget::SlotSave()
{
    if (m_pNameEdit->Validate() != LINE_EDIT_OK || NameTakenIgnoringCase(m_pNameEdit->text())) {
        // A name found only by NameTakenIgnoringCase has passed Validate, so the field is still
        // marked legal and has to be flagged here.
        if (m_pNameEdit->IsLegal())
            m_pNameEdit->SetLegal(false);
        if (GetBottomBar())
            GetBottomBar()->ShowStatusByCode(STATUS_FORM_INVALID);
        return;
    }
    if (!m_blEdit && m_pView->GetImageData().isEmpty()) {
        UlvoMsgWidget::ShowMsgBox(this, EditorText("emap_emap_alert_no_image"), MSG_ICON_NONE, MSG_BUTTONS_OK, true);
        return;
    }
    // Stands before the loading check, so an untouched map closes without a request even while its
    // lists are loading.
    if (!IsModified()) {
        close();
        return;
    }
    if (m_loads.RefuseSave(GetBottomBar()))
        return;
    SlotSavingMask(true);
    if (m_blImageChanged && m_pView->GetImageData().isEmpty()) {
        SlotUnmask();
        return;
    }
    SendWebApi(QStringLiteral("ULVO.Tarnwatch.Emap"), QStringLiteral("Save"), 1, m_nHbId, BuildSaveParams(),
               MakeCustomCallback(this, &EmapEditorWidget::SaveCallback));
}

// Success makes the current values the new baseline, announces the change and closes the window.
// On failure nothing is committed, so the entries remain and can be saved again.
void EmapEditorWidget::SaveCallback(bool ok, const Json::Value& reply, DestructiblePtr)
{
    SlotUnmask();
    if (ok) {
        // Committed only once stored: after a failed save the boxes still count as changes.
        m_pNameEdit->Commit();
        m_pHideNames->Commit();
        m_pSmallIcons->Commit();
        m_pView->ClearEdited();
        m_blImageChanged = false;
        emit SigRefresh(GetJsonIntInRange(reply, "actionTime", 0));
        close();
        return;
    }
    UlvoMsgWidget* box = UlvoMsgWidget::ShowMsgBox(this, GetErrorMsg(reply), MSG_ICON_NONE, MSG_BUTTONS_OK, true);
    // After this error code the window closes once the message is confirmed; after others it stays
    // open.
    if (box && GetErrorCode(reply) == 418)
        connect(box, &UlvoMsgWidget::SigOkClicked, this, &QWidget::close);
}
