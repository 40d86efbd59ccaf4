/*
 * Builds the advanced page of the archive task editor and converts its three settings to and from
 * the task's JSON. The widgets are created late, in Init; until then Import only keeps the task,
 * and Export answers from what was kept. Recording modes have two numberings, the option ids of
 * the selection field and the numbers stored in "recMode", and one table translates both ways. A
 * thin wizard page wraps the same page for use in a wizard and refreshes what depends on the task
 * type.
 */
#include "main/app/Archiving/Editor/ArchivingAdvPage.h"

#include "dupfromtq/src/jsonutils.h"
#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/ComboBox/UlvoMultiSelectField.h"
#include "gui/Panel/UlvoFieldSet.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "gui/Widget/Paint/UlvoStatusIcons.h"
#include "lib/Text/TextLookup.h"
#include "main/app/Archiving/Editor/ArchivingPageMgr.h"
#include "main/app/Archiving/Editor/ArchivingPageUtils.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
// Callers cast the layout of the returned widget to QGridLayout, so it has to stay a grid. Columns
// 0 to 2 take label, field and info icon; the empty column 3 takes up the spare width and keeps
// them to the left.
QWidget* GridContent(QWidget* parent)
{
    auto* content = new QWidget(parent);
    content->setMinimumWidth(548);
    auto* grid = new QGridLayout(content);
    grid->setContentsMargins(4, 8, 4, 8);
    grid->setSpacing(4);
    grid->setColumnMinimumWidth(0, 200);
    grid->setColumnMinimumWidth(1, 370);
    grid->setColumnMinimumWidth(2, 30);
    grid->setColumnStretch(3, 1);
    return content;
}

} // namespace

// Option id to "recMode" number. The numbers must stay distinct, since RecModeToModeIds searches
// the map backwards, and must not include 0, which ModeIdsToRecMode writes for an id that is not
// in the map.
const QMap<int, int>& ArchivingAdvPage::ModeValues()
{
    static const QMap<int, int> values{{0, 1}, {1, 10}, {2, 2}, {3, 5}, {4, 8}, {5, 9}, {6, 3}, {7, 4}};
    return values;
}

// Keeps the order of the ids: "0,1,6" becomes "1,10,3". An empty selection gives an empty string.
QString ArchivingAdvPage::ModeIdsToRecMode(const QString& ids)
{
    QStringList values;
    for (const QString& id : ids.split(QLatin1Char(','), Qt::SkipEmptyParts))
        values << QString::number(ModeValues().value(id.toInt(), 0));
    return values.join(QLatin1Char(','));
}

// Drops what it cannot map instead of failing: "1, 10,x,7" gives "0,1", as the blank is trimmed,
// "x" is no number and 7 has no option. The order is kept, and so are duplicates.
QString ArchivingAdvPage::RecModeToModeIds(const QString& recMode)
{
    QStringList ids;
    for (const QString& part : recMode.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int value = part.trimmed().toInt(&ok);
        if (!ok)
            continue;
        // The default of -1 marks a number without an option; 0 would not do, as it is a valid
        // option id.
        const int id = ModeValues().key(value, -1);
        if (id >= 0)
            ids << QString::number(id);
    }
    return ids.join(QLatin1Char(','));
}

// Creates no widgets, only registers Init. Until that has run, the member widgets do not exist,
// which is why the methods below test IsInitialized() or the pointer first.
ArchivingAdvPage::ArchivingAdvPage(QWidget* parent, ArchivingPageMgr* mgr) : UlvoDelayInitPage(parent), m_pMgr(mgr)
{
    setFocusPolicy(Qt::ClickFocus);
    SetInitFunc([this]() { Init(); });
}

void ArchivingAdvPage::Init()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);

    auto* typeSet = new UlvoFieldSet(this);
    typeSet->SetTitle(TranslateTextKey("archive_recording_type"));
    QWidget* typeContent = GridContent(typeSet);
    auto* typeGrid = static_cast<QGridLayout*>(typeContent->layout());
    m_pModes = new UlvoMultiSelectField(typeContent);
    const int allModes = GetTextIdByKey(QStringLiteral("camera_all_modes"));
    m_pModes->AddSelectAll(allModes, allModes);
    m_pModes->AddSeparator();
    // The position in this array is the option id and so the key into ModeValues(). Swapping two
    // entries would store each mode under the other's number: entry 1 is saved as 10, entry 2 as
    // 2.
    const char* const keys[] = {"camera_camera_continuous_recording",
                                "camera_abbre_advanced_continuous_recording",
                                "camera_abbre_camera_motion_recording",
                                "camera_abbre_camera_manual_recording",
                                "edge_storage_edge_storage",
                                "action_rule_action_rule"};
    for (int id = 0; id < 6; ++id) {
        const int textId = GetTextIdByKey(QLatin1String(keys[id]));
        m_pModes->AddOptionById(id, textId, textId);
    }
    const QString customize = TranslateTextKey("tq_common_common_customize");
    // Ids 6 and 7 continue the array above and are stored as 3 and 4. Their labels are put
    // together here with a number, so they are added as text and not by text id.
    m_pModes->AddOption(6, customize + QStringLiteral(" 1"), QString());
    m_pModes->AddOption(7, customize + QStringLiteral(" 2"), QString());
    m_pModes->EndAddOptions();
    // A new task starts with all modes. The Commit that follows makes this the state IsDirty
    // compares with, so an untouched page does not count as changed.
    m_pModes->SelectAll();
    m_pModes->Commit();
    typeGrid->addWidget(new QLabel(ArchColonText("recording_recording_mode"), typeContent), 0, 0);
    typeGrid->addWidget(m_pModes, 0, 1);
    typeSet->SetContentWidget(typeContent);

    auto* reductionSet = new UlvoFieldSet(this);
    reductionSet->SetTitle(TranslateTextKey("archive_video_reduction"));
    QWidget* reductionContent = GridContent(reductionSet);
    auto* reductionGrid = static_cast<QGridLayout*>(reductionContent->layout());
    m_pEventSummary = new UlvoComboBox(reductionContent);
    // The item data 0 and 1 stand for false and true of "blUseRecDet"; Export and Import rely on
    // them.
    m_pEventSummary->AddItem(TranslateTextKey("tq_common_common_disabled"), 0);
    m_pEventSummary->AddItem(TranslateTextKey("tq_common_common_enabled"), 1);
    m_pEventSummary->Commit();
    auto* summaryInfo = new UlvoInfoIcon(reductionContent);
    summaryInfo->setToolTip(QStringLiteral("<a>%1</a>").arg(TranslateTextKey("archive_crop_recording_tip")));
    reductionGrid->addWidget(new QLabel(ArchColonText("archive_recording_file_opt"), reductionContent), 0, 0);
    reductionGrid->addWidget(m_pEventSummary, 0, 1);
    reductionGrid->addWidget(summaryInfo, 0, 2);
    reductionSet->SetContentWidget(reductionContent);

    m_pRangeSet = new UlvoFieldSet(this);
    m_pRangeSet->SetTitle(TranslateTextKey("archive_archive_time_range"));
    auto* rangeContent = new QWidget(m_pRangeSet);
    rangeContent->setMinimumWidth(548);
    auto* rangeRow = new QHBoxLayout(rangeContent);
    rangeRow->setContentsMargins(4, 8, 4, 8);
    m_pRange = new UlvoCheckBox(TranslateTextKey("archive_range_not_overlap_src"), rangeContent);
    auto* rangeInfo = new UlvoInfoIcon(rangeContent);
    rangeInfo->setToolTip(QStringLiteral("<a>%1</a>").arg(TranslateTextKey("archive_range_not_overlap_src_desc")));
    rangeRow->addWidget(m_pRange);
    rangeRow->addWidget(rangeInfo);
    rangeRow->addStretch();
    m_pRangeSet->SetContentWidget(rangeContent);

    layout->addWidget(typeSet);
    layout->addWidget(reductionSet);
    layout->addWidget(m_pRangeSet);
    layout->addStretch();
    SlotTaskTypeChanged();
    // A task given to Import before the widgets existed is applied last, because it writes to the
    // widgets created above and replaces their defaults.
    const Json::Value kept = GetInitParam();
    if (!kept.isNull())
        Import(kept);
}

// May be called before Init has run; the group is then still null, and Init calls this again once
// it exists.
void ArchivingAdvPage::SlotTaskTypeChanged()
{
    if (m_pRangeSet)
        m_pRangeSet->setVisible(!m_pMgr->IsOneTimeTask());
}

// The result has the same three members in either state. Before Init, a member the kept task
// lacks, or all three without a kept task, is null, so the defaults of a page never opened are not
// passed off as choices.
Json::Value ArchivingAdvPage::Export()
{
    Json::Value result(Json::objectValue);
    if (!IsInitialized()) {
        const Json::Value kept = GetInitParam();
        for (const char* name : {"recMode", "blUseRecDet", "blSrcRecNoOverlap"})
            result[name] = kept.isObject() && kept.isMember(name) ? kept[name] : Json::Value();
        return result;
    }
    result["recMode"] = ModeIdsToRecMode(m_pModes->GetValue()).toStdString();
    result["blUseRecDet"] = m_pEventSummary->CurrentDataToInt() == 1;
    // Taken from the check box even when its group is hidden for a one-time task.
    result["blSrcRecNoOverlap"] = m_pRange->isChecked();
    return result;
}

// Missing members fall back to no modes and to false. For example, "recMode" of "2,3" selects the
// options 2 and 6.
void ArchivingAdvPage::Import(const Json::Value& task)
{
    if (!IsInitialized()) {
        SetInitParam(task);
        return;
    }
    const QString recMode = QString::fromStdString(GetJsonString(task, "recMode", ""));
    ULVO_LOG(DebugLogger::ARCHIVING, 6, "%s", recMode.toUtf8().constData());
    m_pModes->SetValue(RecModeToModeIds(recMode));
    m_pEventSummary->SetCurrentByData(GetJsonBool(task, "blUseRecDet", false) ? 1 : 0, 0);
    m_pRange->setChecked(GetJsonBool(task, "blSrcRecNoOverlap", false));
    // Makes the imported values the new baseline; without it, IsDirty would report a change right
    // after loading.
    Commit();
    // An existing one-time task shows its modes and file option but does not let them be changed.
    // Nothing on this page enables them again, so the lock lasts as long as the page.
    if (m_pMgr->IsEditMode() && m_pMgr->IsOneTimeTask()) {
        m_pModes->setEnabled(false);
        m_pEventSummary->setEnabled(false);
    }
    m_pRangeSet->setVisible(!m_pMgr->IsOneTimeTask());
}

// Before Init the user cannot have changed anything, and the widgets to ask do not exist yet.
bool ArchivingAdvPage::IsDirty()
{
    if (!IsInitialized())
        return false;
    return m_pModes->IsDirty() || m_pEventSummary->IsDirty() || (!m_pRange->isHidden() && m_pRange->IsDirty());
}

void ArchivingAdvPage::Commit()
{
    if (!IsInitialized())
        return;
    m_pModes->Commit();
    m_pEventSummary->Commit();
    m_pRange->Commit();
}

// Wraps the page that the manager hands out instead of building a second one, so the values are
// read and written in one place.
ArchivingAdvWizardPage::ArchivingAdvWizardPage(QWidget* parent, ArchivingPageMgr* mgr) : m_pMgr(mgr)
{
    SetTitle(TranslateTextKey("tq_common_advanced"));
    SetPageContent(mgr->GetAdvancePage(parent));
}

// The task type may have changed since the page was built, so the time range group is shown or
// hidden anew on entry. The constructor has already asked for the page with a parent, so none is
// passed here.
void ArchivingAdvWizardPage::InitializePage()
{
    m_pMgr->GetAdvancePage(nullptr)->SlotTaskTypeChanged();
}
