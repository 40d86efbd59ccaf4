// The edit form's state: loading what its widgets need, the edited layout shown and
// changed, the rules that enable its controls, the change tests and the save parameters.
#include "gui/Button/UlvoButtons.h"
#include "dupfromtq/src/jsonutils.h"
#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/Panel/UlvoHintPanel.h"
#include "gui/Tree/UlvoSrcListWidget.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/Server/UlvoUserRights.h"
#include "main/misc/Debug/DebugLogger.h"
#include "main/misc/LayoutEditor/LayoutDisplayWidget.h"
#include "main/misc/LayoutEditor/LayoutEditForm.h"
#include "main/misc/LayoutEditor/Records/LayoutEditStatusInfo.h"
#include "main/misc/LayoutEditor/Records/LayoutSaveParams.h"
#include "main/misc/LayoutEditor/SequenceLayoutDisplayWidget.h"

#include <QLabel>
#include <QRadioButton>
#include <QSet>
#include <QStackedLayout>

// Starts the loads and notes them in a mask that the two completion handlers clear: bit 1 for the
// source tree, bit 2 for the e-map list. From 3, an e-map answer leaves 1 and stays quiet; the
// tree then brings it to 0 and SigDataLoadDone goes out.
void LayoutEditForm::LoadData()
{
    // The mask is set before either load starts, so that a quick answer finds its bit there to
    // clear.
    m_nPendingMask = 1;
    if (m_nAppType == 0 || m_nAppType == 2) {
        m_nPendingMask = 3;
        Json::Value params(Json::objectValue);
        params["includeImage"] = false;
        params["includeItems"] = false;
        SendWebApi(QStringLiteral("ULVO.Tarnwatch.Emap"), QStringLiteral("List"), 1, m_nServerId, params,
                   MakeCustomCallback(this, &LayoutEditForm::LoadEmapCallback));
    }
    m_pSrcList->Reload();
}

void LayoutEditForm::LoadEmapCallback(bool success, const Json::Value& data)
{
    // Filling the list is not the operator's choice: afterwards the box shows the edited
    // layout's map again (or what the operator had picked) and counts as changed only then.
    const bool picked = m_pEmapCombo->IsDirty();
    const int shownMapId = picked ? m_pEmapCombo->CurrentDataToInt() : m_pStatus->GetLayout().emapId;
    m_pEmapCombo->clear();
    m_pEmapCombo->AddItem(QStringLiteral("[%1]").arg(GetTextByKey(QStringLiteral("liveview_liveview_no_emap"))), 0);
    if (success) {
        const Json::Value& maps = data["emap"];
        if (maps.isArray()) {
            for (Json::ArrayIndex i = 0; i < maps.size(); ++i) {
                const Json::Value& map = maps[i];
                const Json::Value& name = map["name"];
                const Json::Value& id = map["id"];
                const int mapId = IntInRange(id, 0);
                // Ids of 0 or less are skipped, because 0 is the value of the no-map entry added
                // above.
                if (mapId > 0)
                    m_pEmapCombo->addItem(name.isString() ? QString::fromStdString(name.asString()) : QString(), mapId);
            }
        }
    } else {
        ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_ERROR, "Failed to fetch emap list.");
        // After a failure the list keeps its no-map entry, and the bit is still cleared below, so
        // the host is not left waiting for SigDataLoadDone.
        ShowStatus(5);
    }
    m_pEmapCombo->SetCurrentByData(shownMapId, 0);
    if (!picked)
        m_pEmapCombo->Commit();
    // The signal goes out if this was the last load due (2) or nothing was due (0). With 1 or 3
    // the tree is still outstanding and its handler sends the signal.
    const int before = m_nPendingMask;
    m_nPendingMask &= ~2;
    if (before == 0 || before == 2)
        emit SigDataLoadDone();
}

// Mirror of the e-map side: a mask of 3 becomes 2 without a signal. A tree load that ends with the
// mask already at 0 signals again, so the signal can come more than once per LoadData.
void LayoutEditForm::SlotSrcTreeLoadDone()
{
    const int before = m_nPendingMask;
    m_nPendingMask &= ~1;
    if (before == 0 || before == 1)
        emit SigDataLoadDone();
}

// The order matters: the record is reset first, SetLayoutType then empties its cells and refreshes
// the displays, and the default name and flag are written last, just before the fields are filled
// from the record.
void LayoutEditForm::ResetForm(bool asDefault)
{
    if (IsPreviewOn())
        m_pPreviewButton->click();
    m_pStatus->ResetLayout();
    SetLayoutType(m_pStatus->GetLayout().type);
    if (asDefault) {
        m_pStatus->GetLayout().name = QStringLiteral("Default");
        m_pStatus->GetLayout().isDefault = true;
    }
    // The fields show the new record: a new layout starts from a blank name and default box,
    // not from the layout shown before.
    LoadRecordIntoUi();
    m_pNameEdit->setFocus();
    m_pNameEdit->end(false);
}

// Replaces the record without touching the form's widgets; LoadRecordIntoUi and UpdateUi bring
// them in line.
void LayoutEditForm::SetEditedLayout(const LayoutData& layout)
{
    m_pStatus->SetLayoutData(layout);
}

// Changes the type and drops the cells, camera group and custom rectangles, even if the type is
// the same as before. The record is changed first because the filter, the Customize rule and
// UpdateUi read it. Type -1 leaves everything as it is.
void LayoutEditForm::SetLayoutType(int type)
{
    if (type == -1)
        return;
    LayoutData& layout = m_pStatus->GetLayout();
    layout.type = type;
    layout.camGrpId = -1;
    layout.channels.clear();
    layout.customRects.clear();
    m_pSrcList->SetLayoutType(type);
    UpdateSrcListFilter();
    if (IsPreviewOn())
        m_pPreviewButton->click();
    m_pCustomizeButton->setEnabled(IsCustomizeAllowed());
    m_pGridDisplay->SetLayoutByType();
    m_pCamGroupDisplay->SetLayoutByType();
    m_pSequenceDisplay->SetLayoutByType();
    UpdateUi();
}

void LayoutEditForm::SlotLayoutTypeChanged()
{
    int type = -1;
    for (auto it = m_typeButtons.cbegin(); it != m_typeButtons.cend(); ++it)
        if (it.value() == sender())
            type = it.key();
    // The type already in the record is ignored, since SetLayoutType would empty its cells. A
    // sender that is not a type button gives -1, which SetLayoutType refuses.
    if (type != m_pStatus->GetLayout().type)
        SetLayoutType(type);
}

// Hides the sources already used. In a sequence (type 0) the cells hold layout ids, so layouts are
// hidden; otherwise the keys of the camera group or of the cells are.
void LayoutEditForm::UpdateSrcListFilter()
{
    const LayoutData& layout = m_pStatus->GetLayout();
    if (layout.type == 0) {
        QSet<int> hidden;
        for (const ChnElement& channel : layout.channels)
            if (channel.id >= 0)
                hidden.insert(channel.id);
        // The sequence itself is hidden too, so it cannot be picked as its own cell: sequence 7
        // with cells 3, -1 and 9 hides 3, 9 and 7.
        hidden.insert(layout.id);
        m_pSrcList->SetHiddenLayoutIds(hidden, 256);
        return;
    }
    QList<UlvoSrcKey> keys;
    if (layout.type == -2) {
        if (layout.camGrpId >= 0)
            keys.append(UlvoSrcKey(5, 0, layout.camGrpId));
    } else {
        for (const ChnElement& channel : layout.channels)
            keys.append(ChnElementToSrcKey(channel));
    }
    m_pSrcList->SetHiddenItems(keys, {});
}

void LayoutEditForm::SlotFilterSrcList()
{
    UpdateSrcListFilter();
}

// For a manager the advanced privilege decides and the layout's own bits are not looked at. For
// others bit 0 of the layout's privilege decides: 3 allows editing, 2 does not.
bool LayoutEditForm::HasPrivilegeToEdit() const
{
    if (HasManagerPriv())
        return HasAdvancedPriv(25);
    return (m_pStatus->GetLayout().privilege & 1) != 0;
}

bool LayoutEditForm::MayEditLayout() const
{
    return HasPrivilegeToEdit();
}

// Sequences, single-cell type 1 and camera groups are refused whatever the rights, and so is the
// automatic layout with id 0.
bool LayoutEditForm::IsCustomizeAllowed() const
{
    const LayoutData& layout = m_pStatus->GetLayout();
    if (layout.type == 0 || layout.type == 1 || layout.type == -2)
        return false;
    return HasPrivilegeToEdit() && layout.id != 0;
}

// Brings the controls, the shown display and the hint in line with the record. It can be called
// again at any time, as it derives everything from the current state.
void LayoutEditForm::UpdateUi()
{
    const LayoutData& layout = m_pStatus->GetLayout();
    bool editable = true;
    bool autoLayout = false;
    // Rights are checked here for existing layouts outside the video wall; a negative id or app
    // type 2 stays editable. Id 0 is the automatic layout.
    if (m_nAppType != 2 && layout.id >= 0) {
        editable = HasPrivilegeToEdit();
        autoLayout = layout.id == 0;
    }
    // The interval matters for a sequence and also for a layout with at least one cell of item
    // type 3, which holds a group of cameras.
    bool rotation = layout.type == 0;
    for (const ChnElement& channel : layout.channels)
        rotation = rotation || channel.itemType == 3;

    // The automatic layout keeps its name, map and sources locked, but its fixed-ratio box stays
    // open to a user with edit rights.
    const bool open = editable && !autoLayout;
    m_pSrcList->setEnabled(open);
    m_pNameEdit->setEnabled(open);
    m_pEmapCombo->setEnabled(open);
    m_pPreviewButton->setEnabled(open);
    m_pFixRatioBox->setEnabled(editable);
    // A layout that is already the default cannot be unticked here.
    m_pDefaultBox->setEnabled(!layout.isDefault);
    m_pIntervalLabel->setEnabled(rotation);
    m_pIntervalCombo->setEnabled(rotation);
    m_pCustomizeButton->setEnabled(IsCustomizeAllowed());
    UpdateSrcListFilter();
    if (layout.type != -1 && m_typeButtons.contains(layout.type))
        m_typeButtons.value(layout.type)->setChecked(true);

    // The preview and redraw methods work on m_pCurrentDisplay, so it must change together with
    // the visible page of the stack.
    if (layout.type == 0)
        m_pCurrentDisplay = m_pSequenceDisplay;
    else if (layout.type == -2)
        m_pCurrentDisplay = m_pCamGroupDisplay;
    else
        m_pCurrentDisplay = m_pGridDisplay;
    m_pDisplayStack->setCurrentWidget(m_pCurrentDisplay);
    m_pCurrentDisplay->UpdateLayoutAndText();

    // The automatic layout's hint comes before the missing-rights hint, so id 0 shows it even to a
    // user who may not edit.
    if (autoLayout)
        ShowHint(GetTextByKey(QStringLiteral("liveview_auto_layout_hint")), QStringLiteral("rgba(255, 255, 255, 0.6)"));
    else if (editable) {
        if (m_pHint)
            m_pHint->hide();
    } else
        ShowHint(GetTextByKey(QStringLiteral("liveview_no_privilege_edit_layout_hint")),
                 QStringLiteral("rgba(255, 255, 255, 0.6)"));
}

void LayoutEditForm::SlotUpdateUi()
{
    UpdateUi();
}

// The panel is created on first use and then reused. It is sized to the whole edit panel and
// raised, so it lies over the source list and cells.
void LayoutEditForm::ShowHint(const QString& text, const QString& background)
{
    if (!m_pHint)
        m_pHint = new UlvoHintPanel(m_pEditPanel);
    m_pHint->SetHint(text, 1);
    m_pHint->SetBackgroundColor(background);
    m_pHint->setGeometry(QRect(QPoint(0, 0), m_pEditPanel->size()));
    m_pHint->raise();
    m_pHint->show();
}

// Locks the fields by hand; the next UpdateUi sets all four again from the record.
void LayoutEditForm::ShowNotSupportedHint()
{
    m_pNameEdit->setEnabled(false);
    m_pEmapCombo->setEnabled(false);
    m_pDefaultBox->setEnabled(false);
    m_pFixRatioBox->setEnabled(false);
    QString text = GetTextByKey(QStringLiteral("liveview_layout_not_support"));
    text.replace(QStringLiteral("{0}"), GetTextByKey(QStringLiteral("tq_client_app_name")));
    ShowHint(text, QStringLiteral("#E3E6E8"));
}

void LayoutEditForm::LoadRecordIntoUi()
{
    const LayoutData& layout = m_pStatus->GetLayout();
    m_pNameEdit->setText(layout.name);
    // A blank name is not validated, so a new layout does not start out with an error.
    if (!layout.name.isEmpty())
        m_pNameEdit->Validate();
    m_pDefaultBox->setChecked(layout.isDefault);
    // ResetForm sets the default flag after UpdateUi has run, so the box has to be locked here as
    // well.
    if (layout.isDefault)
        m_pDefaultBox->setEnabled(false);
    m_pFixRatioBox->setChecked(layout.isFixAspectRatio);
    // Committing makes the loaded values the base for IsDirty; without it, merely showing a layout
    // would count as a change in IsModified and IsChangedFromNew.
    m_pNameEdit->Commit();
    m_pDefaultBox->Commit();
    m_pFixRatioBox->Commit();
    if (m_nAppType == 0) {
        m_pEmapCombo->SetCurrentByData(layout.emapId, 0);
        m_pIntervalCombo->SetCurrentByText(QString::number(layout.interval), 0);
        m_pEmapCombo->Commit();
        m_pIntervalCombo->Commit();
    }
}

// Writes the source list's status into the record's cells. The loops use references so that the
// change stays, and cells of type 3 pass it on to each camera in the group.
void LayoutEditForm::UpdateChannelStatus()
{
    for (ChnElement& channel : m_pStatus->GetLayout().channels) {
        channel.status = GetSrcItemStatus(channel);
        if (channel.itemType == 3)
            for (ChnElement& camera : channel.groupCams)
                camera.status = GetSrcItemStatus(camera);
    }
}

bool LayoutEditForm::IsPreviewOn() const
{
    return m_pStatus->IsPreviewOn();
}

void LayoutEditForm::RefreshPreview()
{
    m_pCurrentDisplay->LoadPreviewImages();
    m_pCurrentDisplay->UpdateLayoutAndText();
}

void LayoutEditForm::SlotPreviewOnOff()
{
    const bool on = !m_pStatus->IsPreviewOn();
    // The flag is switched before the display is updated, since IsPreviewOn reads it. Images are
    // loaded just when turning on.
    m_pStatus->SetPreviewOn(on);
    if (on) {
        m_pPreviewButton->SetElidedText(GetTextByKey(QStringLiteral("liveview_liveview_layout_preview_text")));
        m_pCurrentDisplay->LoadPreviewImages();
    } else {
        m_pPreviewButton->SetElidedText(GetTextByKey(QStringLiteral("liveview_liveview_layout_preview_snapshot")));
    }
    m_pCurrentDisplay->UpdateLayoutAndText();
}

void LayoutEditForm::SlotFixAspectRatioModeChanged()
{
    if (IsPreviewOn())
        m_pCurrentDisplay->UpdateLayoutAndText();
}

// Text that is not a number, such as the empty text of a cleared box, leaves the stored interval
// alone.
void LayoutEditForm::SlotIntervalChanged(QString strText)
{
    bool ok = false;
    const int seconds = strText.toInt(&ok);
    if (ok)
        m_pStatus->GetLayout().interval = seconds;
}

// Compares the form with the saved layout: first the fields' dirty flags, then the type, then the
// content. The e-map and interval count in the live view alone.
bool LayoutEditForm::IsModified(const LayoutData& saved) const
{
    const LayoutData& layout = m_pStatus->GetLayout();
    if (m_pNameEdit->IsDirty() || m_pDefaultBox->IsDirty() || m_pFixRatioBox->IsDirty())
        return true;
    if (saved.type != layout.type)
        return true;
    if (m_nAppType == 0 && (m_pEmapCombo->IsDirty() || m_pIntervalCombo->IsDirty()))
        return true;
    // Both types are -2 here, so comparing the group ids is enough.
    if (layout.type == -2)
        return saved.camGrpId != layout.camGrpId;
    // A temporary status object takes the saved layout, so that its own cell comparison can judge
    // the edited cells and rectangles.
    LayoutEditStatusInfo savedState(nullptr, m_nAppType);
    savedState.SetLayoutData(saved);
    return savedState.IsLayoutChanged(layout.channels, layout.customRects);
}

// For a layout with no saved record: it is unchanged while it has no cells, no group (-1) and the
// app type's default type. The name "Default" from ResetForm is no change, as it was committed.
bool LayoutEditForm::IsChangedFromNew() const
{
    const LayoutData& layout = m_pStatus->GetLayout();
    if (m_pNameEdit->IsDirty() || m_pDefaultBox->IsDirty() || m_pFixRatioBox->IsDirty())
        return true;
    if (!layout.channels.isEmpty() || !layout.customRects.isEmpty())
        return true;
    if (layout.type != GetDefaultLayoutType(m_nAppType) || layout.camGrpId != -1)
        return true;
    return m_nAppType == 0 && (m_pEmapCombo->IsDirty() || m_pIntervalCombo->IsDirty());
}

// The field's own check runs first, then the names are compared ignoring case: "lobby" is refused
// when "Lobby" exists, with the name-taken text as tooltip.
bool LayoutEditForm::ValidateName()
{
    m_pNameEdit->Validate();
    if (!m_pNameEdit->IsLegal())
        return false;
    const QString name = m_pNameEdit->text();
    for (const QString& taken : m_existingNames) {
        if (name.compare(taken, Qt::CaseInsensitive) == 0) {
            m_pNameEdit->SetLegalWithToolTip(false, m_pNameEdit->GetErrorText(LINE_EDIT_NAME_TAKEN), false);
            return false;
        }
    }
    return true;
}

void LayoutEditForm::SetExistingNames(const QStringList& names)
{
    m_existingNames = names;
    m_pNameEdit->SetExistingNames(names);
}

// Name, flags, map and interval come from the widgets, while type and cells come from the record.
// An interval text that is not a number gives 0.
void LayoutEditForm::FillSaveParams(Json::Value& params, int mode) const
{
    LayoutFormValues values;
    values.name = m_pNameEdit->text();
    values.isDefault = m_pDefaultBox->isChecked();
    values.isFixAspectRatio = m_pFixRatioBox->isChecked();
    values.emapId = m_pEmapCombo->CurrentDataToInt();
    values.interval = m_pIntervalCombo->currentText().toInt();
    FillLayoutSaveParams(params, m_nAppType, mode, m_pStatus->GetLayout(), values);
}

int LayoutEditForm::GetLayoutType() const
{
    return m_pStatus->GetLayout().type;
}

bool LayoutEditForm::IsFixAspectRatio() const
{
    return m_pFixRatioBox->isChecked();
}

int LayoutEditForm::GetSrcItemStatus(const ChnElement& element) const
{
    return m_pSrcList->GetItemStatus(ChnElementToSrcKey(element));
}

QString LayoutEditForm::GetSrcItemName(int serverId, int itemId) const
{
    return m_pSrcList->GetItemName(UlvoSrcKey(2, serverId, itemId));
}

LayoutData LayoutEditForm::GetLayoutById(int id) const
{
    // Calling an empty std::function would throw, so it is tested first.
    return m_layoutLookup ? m_layoutLookup(id) : LayoutData();
}
