/*
 * Shows the advanced settings: which failover servers may be used, and two check boxes for paired
 * recording servers. LoadData fills the controls from a reply, and ExportData writes the choices
 * back under the same keys. In the server field, the "all servers" option rules the others: while
 * it is checked, they are checked and disabled, and the field's value is that option's id alone.
 * SetAllChecked and SlotUpdateMultiSelectText keep this state and the shown text in step.
 */
#include "main/app/CMS/Pages/CMSPageAdv.h"
#include "dupfromtq/src/jsonutils.h"
#include "gui/Panel/UlvoFieldSet.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "gui/Widget/UlvoWordWrapLabel.h"
#include "lib/Text/TextLookup.h"

#include <QGridLayout>
#include <QVBoxLayout>

FailoverMultiSelectField::FailoverMultiSelectField(QWidget* parent) : UlvoMultiSelectField(parent)
{
    AddOption(kAllServersId, TranslateTextKey("tq_centralized_all_servers"),
              QStringLiteral("tq_centralized_all_servers"));
    m_names.insert(kAllServersId, TranslateTextKey("tq_centralized_all_servers"));
    m_pAllServers = GetOptionById(kAllServersId);
    // Checked before the connect below, so this first change doesn't call SetAllChecked; the text
    // is set by the direct call that follows.
    if (m_pAllServers)
        m_pAllServers->setChecked(true);
    SlotUpdateMultiSelectText();
    if (m_pAllServers)
        connect(m_pAllServers, &QAbstractButton::toggled, this, &FailoverMultiSelectField::SetAllChecked);
}

void FailoverMultiSelectField::AddServer(int id, const QString& name)
{
    AddOption(id, name, QString());
    m_names.insert(id, name);
    // A new server starts checked but may still be enabled while "all servers" is checked. The
    // next text update notices that and disables it.
    if (MultiSelectCheckButton* option = GetOptionById(id))
        option->setChecked(true);
}

QString FailoverMultiSelectField::GetValue() const
{
    // The single id replaces the list, so the value doesn't depend on which servers have been
    // added.
    if (m_pAllServers && m_pAllServers->isChecked())
        return QString::number(kAllServersId);
    return UlvoMultiSelectField::GetValue();
}

void FailoverMultiSelectField::SetAllChecked(bool checked)
{
    for (MultiSelectCheckButton* option : GetOptionButtons()) {
        if (option != m_pAllServers) {
            // Blocked so that the options don't report one change each; the text is updated once,
            // after the loop.
            const QSignalBlocker blocker(option);
            option->setChecked(checked);
            option->setEnabled(!checked);
        }
    }
    // Needed when the call doesn't come from the button itself. The blocker keeps the button's
    // toggled signal from calling this method again.
    if (m_pAllServers && m_pAllServers->isChecked() != checked) {
        const QSignalBlocker blocker(m_pAllServers.data());
        m_pAllServers->setChecked(checked);
    }
    SlotUpdateMultiSelectText();
}

void FailoverMultiSelectField::SlotUpdateMultiSelectText()
{
    if (!m_pAllServers)
        return;
    QString text;
    const QList<int> ids = GetSelectedIds();
    if (ids.isEmpty()) {
        text = TranslateTextKey("tq_common_common_none");
    } else if (m_pAllServers->isChecked()) {
        text = TranslateTextKey("tq_centralized_all_servers");
        // With "all servers" checked, one option that is unchecked or still enabled breaks the
        // rule. SetAllChecked repairs it and calls this method again, which then finds nothing to
        // repair and sets the text. That is why this outer call returns at once.
        for (MultiSelectCheckButton* option : GetOptionButtons())
            if (option != m_pAllServers && (!option->isChecked() || option->isEnabled())) {
                SetAllChecked(true);
                return;
            }
    } else {
        QStringList names;
        for (int id : ids)
            names << m_names.value(id);
        text = names.join(QLatin1Char(','));
    }
    // The text is cut to the current width less 26 pixels, while the tooltip holds it in full. It
    // is escaped because Qt would show a server name with HTML tags as rich text.
    setText(fontMetrics().elidedText(text, Qt::ElideRight, width() - 26));
    setToolTip(text.toHtmlEscaped());
}

CMSPageAdv::CMSPageAdv(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 0, 8, 0);
    layout->setSpacing(8);

    m_pFailoverSet = new UlvoFieldSet(this);
    m_pFailoverSet->SetTitle(TranslateTextKey("failover_failover_setting"));
    auto* failoverContent = new QWidget(m_pFailoverSet);
    failoverContent->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    failoverContent->setMinimumSize(548, 0);
    auto* grid = new QGridLayout(failoverContent);
    grid->setContentsMargins(4, 8, 4, 8);
    grid->setVerticalSpacing(4);
    grid->setHorizontalSpacing(4);
    grid->setColumnStretch(0, 200);
    grid->setColumnStretch(1, 200);
    grid->setColumnStretch(2, 100);
    m_pFailoverLabel =
        new UlvoWordWrapLabel(TranslateTextKey("failover_select_failover_server") + QLatin1Char(':'), failoverContent);
    m_pFailoverLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::MinimumExpanding);
    m_pFailoverLabel->setFixedWidth(180);
    m_pFailoverLabel->SetLineHeight(28);
    grid->addWidget(m_pFailoverLabel, 0, 0);
    m_pFailoverField = new FailoverMultiSelectField(failoverContent);
    m_pFailoverField->setMaximumWidth(220);
    grid->addWidget(m_pFailoverField, 0, 1, Qt::AlignTop);
    m_pFailoverSet->SetContentWidget(failoverContent);

    m_pPairSet = new UlvoFieldSet(this);
    m_pPairSet->SetTitle(TranslateTextKey("tq_centralized_pair_setting"));
    auto* pairContent = new QWidget(m_pPairSet);
    pairContent->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    pairContent->setMinimumSize(548, 0);
    auto* pairLayout = new QVBoxLayout(pairContent);
    pairLayout->setContentsMargins(4, 8, 4, 8);
    pairLayout->setSpacing(4);
    m_pLockBox = new UlvoCheckBox(pairContent);
    m_pNoAccessBox = new UlvoCheckBox(pairContent);
    // Both boxes start checked, but LoadData overwrites this and takes a missing key as false.
    for (UlvoCheckBox* box : {m_pLockBox, m_pNoAccessBox}) {
        box->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        box->setFixedWidth(548);
        box->setChecked(true);
        pairLayout->addWidget(box);
    }
    m_pLockBox->SetElidedText(TranslateTextKey("tq_centralized_lock_recserver"));
    m_pNoAccessBox->SetElidedText(TranslateTextKey("tq_centralized_no_access_recserver"));
    m_pPairSet->SetContentWidget(pairContent);

    layout->addWidget(m_pFailoverSet);
    layout->addWidget(m_pPairSet);
    layout->addStretch();

    AddRevertable(m_pFailoverField);
    AddRevertable(m_pLockBox);
    AddRevertable(m_pNoAccessBox);
}

void CMSPageAdv::LoadData(const Json::Value& data)
{
    m_pLockBox->setChecked(GetJsonBool(data, "cms_locked", false));
    m_pNoAccessBox->setChecked(GetJsonBool(data, "cms_masked", false));
    // A null list is accepted as an empty one: the separator is added and the loop does nothing.
    if (data.isObject() && data.isMember("allFailoverServer") &&
        (data["allFailoverServer"].isArray() || data["allFailoverServer"].isNull())) {
        m_pFailoverField->AddSeparator();
        for (const Json::Value& server : data["allFailoverServer"])
            m_pFailoverField->AddServer(GetJsonIntInRange(server, "id", 0),
                                        QString::fromUtf8(GetJsonString(server, "name", "").c_str()));
    }
    // Called with or without a server list, and before the selection is set, so the ids below meet
    // a finished set of options.
    m_pFailoverField->EndAddOptions();
    // The saved value is a comma-separated list, so "3,7" selects servers 3 and 7. A part that is
    // no number becomes 0.
    QList<int> ids;
    for (const QString& part :
         QString::fromStdString(GetJsonString(data, "failoverServer", "")).split(QLatin1Char(',')))
        ids.append(part.toInt());
    m_pFailoverField->SetSelectedIds(ids);
}

void CMSPageAdv::ExportData(Json::Value& data) const
{
    data["cms_locked"] = m_pLockBox->isChecked();
    data["cms_masked"] = m_pNoAccessBox->isChecked();
    // Either the id of "all servers" or the value of the base field, in the key that LoadData
    // splits again.
    data["failoverServer"] = m_pFailoverField->GetValue().toStdString();
}
