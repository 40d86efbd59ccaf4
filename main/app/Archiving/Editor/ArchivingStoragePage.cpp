#include "main/app/Archiving/Editor/ArchivingStoragePage.h"

#include "dupfromtq/src/jsonutils.h"
#include "gui/Button/UlvoButtons.h"
#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/Panel/UlvoFieldSet.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "gui/Widget/UlvoLabels.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "lib/Text/TextLookup.h"
#include "main/app/Archiving/Editor/ArchivingPageMgr.h"
#include "main/app/Archiving/Editor/ArchivingPageUtils.h"
#include "main/app/Camera/Model/RecServerLists.h"

#include <QGridLayout>
#include <QVBoxLayout>

namespace {
constexpr int kFolderMaxLength = 32;
constexpr int kMaxDays = 1825;

QString UnitText(const char* key, const char* unit)
{
    return QStringLiteral("%1 (%2)").arg(TranslateTextKey(key), TranslateTextKey(unit));
}
} // namespace

ArchivingStoragePage::ArchivingStoragePage(QWidget* parent, ArchivingPageMgr* mgr) : QWidget(parent), m_pMgr(mgr)
{
    setFocusPolicy(Qt::ClickFocus);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* storageSet = new UlvoFieldSet(this);
    storageSet->SetTitle(TranslateTextKey("camera_camera_storage_setting"));
    auto* storage = new QWidget(storageSet);
    storage->setMinimumWidth(548);
    auto* grid = new QGridLayout(storage);
    grid->setContentsMargins(4, 8, 4, 8);
    grid->setSpacing(4);
    grid->setColumnStretch(3, 1);
    auto* pathTitle = new UlvoElideLabel(ArchColonText("archive_storage_path"), storage);
    pathTitle->setFixedWidth(250);
    m_pShare = new UlvoComboBox(storage);
    m_pManagement = new UlvoButton(TranslateTextKey("event_event_management"), storage);
    // Managing share folders belongs to the Recording app, which this client does not have.
    m_pManagement->hide();
    m_pCustomBox = new UlvoCheckBox(TranslateTextKey("camera_camera_event_folder_custom"), storage);
    m_pCustomBox->setFixedWidth(250);
    m_pFolder = new UlvoLineEdit(storage, ARCH_EDIT_NAME, false, kFolderMaxLength);
    m_pPath = new UlvoElideLabel(storage);
    m_pPath->setMinimumHeight(24);
    grid->addWidget(pathTitle, 0, 0);
    grid->addWidget(m_pShare, 0, 1);
    grid->addWidget(m_pManagement, 0, 2);
    grid->addWidget(m_pCustomBox, 1, 0);
    grid->addWidget(m_pFolder, 1, 1);
    grid->addWidget(m_pPath, 2, 0, 1, 4);
    storageSet->SetContentWidget(storage);

    auto* rulesSet = new UlvoFieldSet(this);
    rulesSet->SetTitle(TranslateTextKey("tq_log_arch_rules"));
    auto* rules = new QWidget(rulesSet);
    rules->setMinimumWidth(548);
    auto* rulesGrid = new QGridLayout(rules);
    rulesGrid->setContentsMargins(4, 8, 4, 8);
    rulesGrid->setSpacing(4);
    rulesGrid->setColumnMinimumWidth(0, 250);
    rulesGrid->setColumnMinimumWidth(1, 230);
    rulesGrid->setColumnStretch(2, 1);
    const QString daysText = UnitText("camera_camera_rotate_by_date", "camera_camera_rotate_days");
    auto* daysLabel = new QLabel(daysText + QLatin1Char(':'), rules);
    daysLabel->setWordWrap(true);
    daysLabel->setFixedWidth(250);
    m_pDays = new UlvoLineEdit(rules, ARCH_EDIT_NUMBER, false);
    m_pDays->SetRange(1, kMaxDays, true);
    m_pDays->setText(QStringLiteral("30"));
    m_pSizeBox = new UlvoCheckBox(UnitText("camera_camera_rotate_by_space", "tq_common_size_gb"), rules);
    m_pSizeBox->setFixedWidth(250);
    m_pSize = new UlvoLineEdit(rules, ARCH_EDIT_NUMBER, false);
    m_pSize->setText(QStringLiteral("10"));
    m_pSize->setEnabled(false);
    auto* rotateLabel = new QLabel(ArchColonText("camera_rotation_condition"), rules);
    rotateLabel->setWordWrap(true);
    rotateLabel->setFixedWidth(250);
    m_pRotate = new UlvoComboBox(rules);
    m_pRotate->AddItem(TranslateTextKey("camera_rotate_condition_remove"), true);
    m_pRotate->AddItem(TranslateTextKey("archive_rotate_condition_stop"), false);
    m_pOneTimeDayBox = new UlvoCheckBox(daysText, rules);
    m_pOneTimeDays = new UlvoLineEdit(rules, ARCH_EDIT_NUMBER, false);
    m_pOneTimeDays->SetRange(1, kMaxDays, true);
    m_pOneTimeDays->setText(QStringLiteral("30"));
    m_pOneTimeDays->setEnabled(false);
    rulesGrid->addWidget(daysLabel, 0, 0);
    rulesGrid->addWidget(m_pDays, 0, 1);
    rulesGrid->addWidget(m_pSizeBox, 1, 0);
    rulesGrid->addWidget(m_pSize, 1, 1);
    rulesGrid->addWidget(rotateLabel, 2, 0);
    rulesGrid->addWidget(m_pRotate, 2, 1);
    rulesGrid->addWidget(m_pOneTimeDayBox, 3, 0);
    rulesGrid->addWidget(m_pOneTimeDays, 3, 1);
    rulesSet->SetContentWidget(rules);
    m_scheduledRows = {daysLabel, m_pDays, m_pSizeBox, m_pSize, rotateLabel, m_pRotate};
    m_oneTimeRows = {m_pOneTimeDayBox, m_pOneTimeDays};

    layout->addWidget(storageSet);
    layout->addWidget(rulesSet);
    layout->addStretch();

    connect(m_pShare, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &ArchivingStoragePage::SlotUpdateSharePath);
    // The size limit is bounded by the quota of the share chosen now.
    connect(m_pShare, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this]() {
        if (m_blFilled)
            ApplyQuota();
    });
    connect(m_pCustomBox, &QCheckBox::toggled, this, &ArchivingStoragePage::SlotUpdateCustomPath);
    connect(m_pCustomBox, &QCheckBox::toggled, this, &ArchivingStoragePage::SlotUpdateSharePath);
    connect(m_pFolder, &QLineEdit::editingFinished, this, &ArchivingStoragePage::SlotUpdateSharePath);
    connect(m_pSizeBox, &QCheckBox::toggled, this, &ArchivingStoragePage::SlotUpdateEditLimitGb);
    connect(m_pOneTimeDayBox, &QCheckBox::toggled, this, &ArchivingStoragePage::SlotUpdateEditLimitDayOneTime);
    SlotUpdateCustomPath();
    SlotUpdateSharePath();
    Commit();
}

void ArchivingStoragePage::FillShareBox()
{
    const ShareFolderInfo* shares = m_pMgr->GetShareFolderInfo();
    const QStringList names = shares->GetShareDisplayList();
    const QStringList paths = shares->GetSharePathList();
    const QSignalBlocker blocker(m_pShare);
    m_pShare->clear();
    for (int i = 0; i < names.size() && i < paths.size(); ++i)
        m_pShare->AddItem(names.at(i), paths.at(i));
    // A stored task keeps its folder even when the server no longer lists that share: the
    // entry says so, and a save that does not touch it sends the path as it was stored.
    if (m_pMgr->IsEditMode() && !m_strImportedPath.isEmpty() && !paths.contains(m_strImportedPath))
        m_pShare->AddItem(
            QStringLiteral("%1 (%2)").arg(m_strImportedPath, TranslateTextKey("archive_storage_unavailable")),
            m_strImportedPath);
}

void ArchivingStoragePage::ApplyQuota()
{
    const int quota = m_pMgr->GetShareFolderInfo()->GetQuota(m_pShare->currentIndex());
    if (quota > 0)
        m_pSize->SetRange(1, quota, true);
    else
        m_pSize->SetRange(1, INT_MAX - 1, true);
}

void ArchivingStoragePage::SlotUpdateCmbShared()
{
    if (!m_blFilled) {
        FillShareBox();
        if (m_pMgr->IsEditMode())
            m_pShare->setCurrentIndex(m_pShare->findData(m_strImportedPath));
        else
            m_pShare->setCurrentIndex(m_pShare->count() > 0 ? 0 : -1);
        m_pShare->Commit();
        m_blFilled = true;
    } else {
        const QString current = m_pShare->currentData().toString();
        FillShareBox();
        m_pShare->setCurrentIndex(m_pShare->findData(current));
    }
    SlotUpdateSharePath();
    ApplyQuota();
}

void ArchivingStoragePage::SlotTaskTypeChanged()
{
    const bool oneTime = m_pMgr->IsOneTimeTask();
    for (QWidget* w : qAsConst(m_scheduledRows))
        w->setVisible(!oneTime);
    for (QWidget* w : qAsConst(m_oneTimeRows))
        w->setVisible(oneTime);
}

void ArchivingStoragePage::SlotUpdateCustomPath()
{
    if (m_pCustomBox->isChecked()) {
        m_pFolder->setEnabled(true);
        m_pFolder->setText(m_strImportedFolder);
    } else {
        m_pFolder->setEnabled(false);
        m_pFolder->setText(TranslateTextKey("archive_same_as_task_name"));
    }
}

void ArchivingStoragePage::SlotUpdateSharePath()
{
    const QString folder =
        m_pCustomBox->isChecked() && !m_pFolder->text().isEmpty() ? m_pFolder->text() : m_pMgr->GetTaskName();
    const QString path = QStringLiteral("<B>") + m_pShare->currentData().toString() + QStringLiteral("/@archive/") +
                         folder.toHtmlEscaped() + QStringLiteral("</B>");
    m_pPath->setText(TranslateTextKey("camera_share_location").replace(QStringLiteral("{0}"), path));
}

void ArchivingStoragePage::SlotUpdateEditLimitGb()
{
    m_pSize->setEnabled(m_pSizeBox->isChecked());
}

void ArchivingStoragePage::SlotUpdateEditLimitDayOneTime()
{
    m_pOneTimeDays->setEnabled(m_pOneTimeDayBox->isChecked());
}

Json::Value ArchivingStoragePage::Export()
{
    Json::Value result(Json::objectValue);
    // Before the folder list has come, a stored task's own folder is the one it keeps.
    const QString path = m_pShare->currentIndex() >= 0 ? m_pShare->currentData().toString()
                         : m_pMgr->IsEditMode()        ? m_strImportedPath
                                                       : QString();
    result["storagePath"] = path.toStdString();
    result["blCustomFolder"] = m_pCustomBox->isChecked();
    result["customFolder"] = m_pCustomBox->isChecked() ? m_pFolder->text().toStdString() : std::string();
    result["blLimitBySize"] = m_pSizeBox->isChecked();
    result["sizeLimitGB"] = m_pSize->text().toStdString();
    result["blRotateFile"] = m_pRotate->currentData().toBool();
    result["blLimitByDate"] = m_pOneTimeDayBox->isChecked();
    result["dayLimit"] = (m_pMgr->IsOneTimeTask() ? m_pOneTimeDays : m_pDays)->text().toStdString();
    return result;
}

void ArchivingStoragePage::Import(const Json::Value& task)
{
    auto text = [&task](const char* name) {
        return task.isObject() && task.isMember(name) && task[name].isString()
                   ? QString::fromStdString(task[name].asString())
                   : QString();
    };
    auto flag = [&task](const char* name) {
        return task.isObject() && task.isMember(name) && (task[name].isBool() || task[name].isInt()) &&
               task[name].asBool();
    };
    auto number = [&task](const char* name) { return GetJsonIntInRange(task, name, 0); };
    m_strImportedPath = text("storagePath");
    m_strImportedFolder = text("customFolder");
    {
        const QSignalBlocker blocker(m_pCustomBox);
        m_pCustomBox->setChecked(flag("blCustomFolder"));
    }
    m_pFolder->setText(m_strImportedFolder);
    m_pDays->setText(QString::number(number("dayLimit")));
    m_pSizeBox->setChecked(flag("blLimitBySize"));
    m_pSize->setText(QString::number(number("sizeLimitGB")));
    m_pRotate->setCurrentIndex(m_pRotate->findData(flag("blRotateFile")));
    m_pOneTimeDayBox->setChecked(flag("blLimitByDate"));
    m_pOneTimeDays->setText(QString::number(number("dayLimit")));
    if (m_blFilled)
        m_pShare->setCurrentIndex(m_pShare->findData(m_strImportedPath));
    SlotUpdateCustomPath();
    SlotUpdateSharePath();
    m_pSize->setEnabled(m_pSizeBox->isChecked());
    m_pOneTimeDays->setEnabled(m_pOneTimeDayBox->isChecked());
    SlotTaskTypeChanged();
    Commit();
}

bool ArchivingStoragePage::IsDirty()
{
    if (m_pCustomBox->IsDirty() || m_pFolder->IsDirty() || m_pShare->IsDirty())
        return true;
    if (m_pMgr->IsOneTimeTask())
        return m_pOneTimeDayBox->IsDirty() || m_pOneTimeDays->IsDirty();
    return m_pDays->IsDirty() || m_pSizeBox->IsDirty() || m_pSize->IsDirty() || m_pRotate->IsDirty();
}

void ArchivingStoragePage::Commit()
{
    m_pCustomBox->Commit();
    m_pFolder->Commit();
    m_pShare->Commit();
    m_pDays->Commit();
    m_pSizeBox->Commit();
    m_pSize->Commit();
    m_pRotate->Commit();
    m_pOneTimeDayBox->Commit();
    m_pOneTimeDays->Commit();
}

bool ArchivingStoragePage::IsLocked()
{
    m_pFolder->Validate();
    if (m_pMgr->IsOneTimeTask()) {
        m_pOneTimeDays->Validate();
        return !m_pFolder->IsLegal() || !m_pOneTimeDays->IsLegal();
    }
    m_pDays->Validate();
    m_pSize->Validate();
    return !m_pDays->IsLegal() || !m_pSize->IsLegal() || !m_pFolder->IsLegal();
}

void ArchivingStoragePage::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The task name may have changed on the General page since the path was last written.
    SlotUpdateSharePath();
    if (m_blFilled)
        return;
    m_pMgr->Mask();
    connect(m_pMgr, &ArchivingPageMgr::SigRecPageDataReady, m_pMgr, &ArchivingPageMgr::Unmask, Qt::UniqueConnection);
}

ArchivingStorageWizardPage::ArchivingStorageWizardPage(QWidget* parent, ArchivingPageMgr* mgr) : m_pMgr(mgr)
{
    SetTitle(TranslateTextKey("archive_storage_setting"));
    SetPageContent(mgr->GetStoragePage(parent));
}

void ArchivingStorageWizardPage::InitializePage()
{
    m_pMgr->GetStoragePage(nullptr)->SlotTaskTypeChanged();
}

void ArchivingStorageWizardPage::ValidatePage(int* result)
{
    *result = m_pMgr->GetStoragePage(nullptr)->IsLocked() ? INVALID : VALID;
}
