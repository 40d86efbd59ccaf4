/*
 * Edits the rotation limits of a log: days kept, an optional size limit and an optional record
 * limit. SetSettingsJson fills the widgets from the inner settings object and commits them, while
 * GetSettingsJson returns the values wrapped in the root name of the set's type. The type given to
 * the constructor chooses the title and that root. Callers check IsValid before they read the
 * values.
 */
#include "gui/Category/LogArchiveFieldSet.h"

#include "dupfromtq/src/jsonutils.h"
#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "gui/Widget/UlvoLabels.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "lib/Text/TextLookup.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QGridLayout>

namespace {
constexpr int NumericInput = 7;
// Runs parallel to NumLimitKeys: entry i of one belongs to entry i of the other, and the
// constructor's loop adds three pairs. A new limit needs both arrays and the loop count changed.
const int NumLimits[] = {10000, 100000, 10000000};
const char* const NumLimitKeys[] = {"tq_log_arch_cnt_10_thousand", "tq_log_arch_cnt_100_thousand",
                                    "tq_log_arch_cnt_10_mil"};

QString Text(const char* key)
{
    return GetTextByKey(QString::fromLatin1(key));
}
} // namespace

QString LogArchiveFieldSet::TitleOfType(int type)
{
    switch (type) {
    case 0:
    case 1:
        return Text("action_rule_history_log_rotate");
    case 2:
        return Text("tq_log_arch_rules");
    default:
        ULVO_LOG(DebugLogger::GENERAL, DebugLogger::LOG_ERROR, "Unhandle type:%d", type);
        return QString();
    }
}

// The grouping differs from TitleOfType: types 0 and 2 share a root here, while 0 and 1 share a
// title there. An unknown type is logged and gives an empty name.
std::string LogArchiveFieldSet::RootOfType(int type)
{
    switch (type) {
    case 0:
    case 2:
        return "log_archive_cfg";
    case 1:
        return "archiving_log_cfg";
    default:
        ULVO_LOG(DebugLogger::GENERAL, DebugLogger::LOG_ERROR, "Unhandle type:%d", type);
        return std::string();
    }
}

LogArchiveFieldSet::LogArchiveFieldSet(QWidget* parent, int type) : UlvoFieldSet(parent), m_nType(type)
{
    SetTitle(TitleOfType(type));
    auto* content = new QWidget(this);

    m_pKeptDaysCaption =
        new UlvoElideLabel(QStringLiteral("%1 (%2):").arg(Text("tq_log_arch_kept_days"), Text("camera_days")), content);
    m_pKeptDays = new UlvoLineEdit(content, NumericInput, false);
    m_pKeptDays->SetRange(1, 1000, true);
    m_pKeptDays->setText(QStringLiteral("90"));
    m_pLimitBySize = new UlvoCheckBox(Text("tq_log_arch_kept_size_mb") + QStringLiteral(" (MB)"), content);
    m_pSizeLimit = new UlvoLineEdit(content, NumericInput, false);
    m_pSizeLimit->SetRange(1, 2048, true);
    m_pSizeLimit->setText(QStringLiteral("128"));
    m_pSizeLimit->setEnabled(false);
    m_pLimitByNum = new UlvoCheckBox(Text("tq_log_arch_kept_rec_num"), content);
    m_pNumLimit = new UlvoComboBox(content);
    for (int i = 0; i < 3; ++i)
        m_pNumLimit->AddItem(Text(NumLimitKeys[i]), NumLimits[i]);
    m_pNumLimit->setEnabled(false);

    // Registers the five editors with the base class. Commit, called at the end of
    // SetSettingsJson, is meant to reach them this way.
    AddRevertable(m_pKeptDays);
    AddRevertable(m_pLimitBySize);
    AddRevertable(m_pSizeLimit);
    AddRevertable(m_pLimitByNum);
    AddRevertable(m_pNumLimit);

    auto* grid = new QGridLayout(content);
    grid->setContentsMargins(4, 8, 4, 8);
    grid->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    grid->setVerticalSpacing(4);
    grid->setHorizontalSpacing(0);
    grid->setColumnMinimumWidth(0, 310);
    grid->setColumnMinimumWidth(1, 250);
    grid->setColumnStretch(2, 1);
    grid->addWidget(m_pKeptDaysCaption, 0, 0);
    grid->addWidget(m_pKeptDays, 0, 1);
    grid->addWidget(m_pLimitBySize, 1, 0);
    grid->addWidget(m_pSizeLimit, 1, 1);
    grid->addWidget(m_pLimitByNum, 2, 0);
    grid->addWidget(m_pNumLimit, 2, 1);
    SetContentWidget(content);

    connect(m_pLimitBySize, &QCheckBox::toggled, this, &LogArchiveFieldSet::UpdateSizeLimitEditorStatus);
    connect(m_pLimitByNum, &QCheckBox::toggled, m_pNumLimit, &QWidget::setEnabled);
}

// Restores the committed size when the limit is switched off with an empty edit, because IsValid
// checks the size even when it is not in use. Example: 128 is loaded, the user clears it and
// unticks the box, and 128 returns.
void LogArchiveFieldSet::UpdateSizeLimitEditorStatus(bool blEnableEditor)
{
    m_pSizeLimit->setEnabled(blEnableEditor);
    if (!blEnableEditor && m_pSizeLimit->text().isEmpty())
        m_pSizeLimit->Revert();
}

// toInt gives 0 for empty or non-numeric text, so IsValid should have passed first. Limits that
// are switched off are still included with their values.
Json::Value LogArchiveFieldSet::GetSettingsJson()
{
    Json::Value settings(Json::objectValue);
    settings["kept_days"] = m_pKeptDays->text().toInt();
    settings["limit_by_size"] = m_pLimitBySize->isChecked();
    settings["size_limit_mb"] = m_pSizeLimit->text().toInt();
    settings["limit_by_num"] = m_pLimitByNum->isChecked();
    // A server may hold a limit the list does not offer. With 50000 loaded, no entry matches and
    // the index is -1, so 50000 is sent back unchanged until the user picks an entry.
    settings["num_limit"] = m_pNumLimit->currentIndex() >= 0 ? m_pNumLimit->CurrentDataToInt() : m_nLoadedNumLimit;
    Json::Value root(Json::objectValue);
    root[RootOfType(m_nType)] = settings;
    return root;
}

void LogArchiveFieldSet::SetSettingsJson(const Json::Value& settings)
{
    m_pKeptDays->setText(QString::number(GetJsonIntInRange(settings, "kept_days", 1)));
    m_pLimitBySize->setChecked(GetJsonBool(settings, "limit_by_size", false));
    m_pSizeLimit->setText(QString::number(GetJsonIntInRange(settings, "size_limit_mb", 1)));
    m_pLimitByNum->setChecked(GetJsonBool(settings, "limit_by_num", false));
    m_nLoadedNumLimit = GetJsonIntInRange(settings, "num_limit", 10000);
    m_pNumLimit->SetCurrentByData(m_nLoadedNumLimit, -1);
    // Called directly because toggled is not emitted when setChecked leaves a box as it was. The
    // editors then match the boxes in every case.
    UpdateSizeLimitEditorStatus(m_pLimitBySize->isChecked());
    m_pNumLimit->setEnabled(m_pLimitByNum->isChecked());
    Commit();
}

bool LogArchiveFieldSet::IsValid()
{
    // Both results are taken before they are combined. Joining the calls with && would skip the
    // size check after a bad day count, leaving only one edit validated.
    const bool keptDays = m_pKeptDays->Validate() == LINE_EDIT_OK;
    const bool sizeLimit = m_pSizeLimit->Validate() == LINE_EDIT_OK;
    return keptDays && sizeLimit;
}
