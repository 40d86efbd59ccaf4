#include "main/app/Door/CardholderTab/DoorCardholderEditCredential.h"

#include "gui/Button/UlvoButtons.h"
#include "gui/Category/UlvoCategory.h"
#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/Field/UlvoDateField.h"
#include "gui/Field/UlvoDateRestrict.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "gui/Widget/UlvoLabels.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "gui/Widget/UlvoLineEditValidators.h"
#include "gui/Widget/Paint/UlvoStatusIcons.h"
#include "gui/Widget/UlvoWordWrapLabel.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/Json/JsonQtModel.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiError.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "lib/WebApiStore/UlvoWebApiStore.h"
#include "main/app/Door/CardholderTab/DoorCardholderDates.h"
#include "main/app/Door/DoorRecords.h"
#include "main/app/Door/Tables/DoorAccessTables.h"

#include <QGridLayout>

namespace {
const char* const kCredentialApi = "ULVO.Tarnwatch.AxisAcsCtrler";
const int kCredentialRoles[] = {DoorCardholder::ROLE_PIN, DoorCardholder::ROLE_FACILITY_CODE,
                                DoorCardholder::ROLE_CARD_NUM, DoorCardholder::ROLE_CARD_RAW};

QString CredentialText(const char* key)
{
    return GetTextByKey(QLatin1String(key));
}

std::string CredentialKey(int role)
{
    return DoorCardholderRoleKeys().at(role);
}

UlvoLineEditLambdaValidator* UniqueCardValidator(const QSet<QString>* inUse, QObject* parent)
{
    return new UlvoLineEditLambdaValidator(
        [inUse](const QString& text, QString& message) {
            if (!inUse->contains(text))
                return true;
            message = QStringLiteral("<a>%1</a>").arg(CredentialText("axis_access_controller_duplicate_card_info"));
            return false;
        },
        parent);
}
} // namespace

DoorCardholderEditCredential::DoorCardholderEditCredential(QWidget* parent) : QWidget(parent)
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(0);
    grid->setVerticalSpacing(4);
    const int widths[] = {185, 220, 4, 4};
    for (int column = 0; column < 4; ++column)
        grid->setColumnMinimumWidth(column, widths[column]);
    grid->setColumnStretch(5, 1);
    grid->setRowStretch(8, 1);

    for (int i = 0; i < FIELD_COUNT; ++i)
        m_fields << new UlvoLineEdit(this, 0, true, 32, true);
    for (int i : {PIN, FACILITY_CODE, CARD_NUM})
        m_fields.at(i)->AddValidator(new UlvoRegularExpressionValidator(
            QStringLiteral("^[0-9]*$"), CredentialText("axis_access_controller_number_only_tip"), m_fields.at(i)));
    m_fields.at(CARD_NUM)->AddValidator(UniqueCardValidator(&m_cardsInUse, m_fields.at(CARD_NUM)));
    m_fields.at(CARD_RAW)->AddValidator(new UlvoRegularExpressionValidator(
        QStringLiteral("^[0-9a-f]*$"), CredentialText("axis_access_controller_tip_card_raw"), m_fields.at(CARD_RAW)));
    m_fields.at(CARD_RAW)->AddValidator(UniqueCardValidator(&m_rawInUse, m_fields.at(CARD_RAW)));

    auto label = [this](const char* key, bool colon, bool wrap) -> QWidget* {
        const QString text = CredentialText(key) + (colon ? QStringLiteral(":") : QString());
        if (wrap)
            return new UlvoWordWrapLabel(text, this);
        return new UlvoLabel(text, this);
    };
    grid->addWidget(label("tq_common_pin", false, false), 0, 0);
    grid->addWidget(m_fields.at(PIN), 0, 1);
    grid->addWidget(label("axis_access_controller_facility_code", true, false), 1, 0);
    grid->addWidget(m_fields.at(FACILITY_CODE), 1, 1);
    grid->addWidget(label("axis_access_controller_card_num", true, false), 2, 0);
    grid->addWidget(m_fields.at(CARD_NUM), 2, 1);
    grid->addWidget(label("axis_access_controller_card_raw", true, true), 3, 0);
    grid->addWidget(m_fields.at(CARD_RAW), 3, 1, Qt::AlignTop);
    auto* info = new UlvoInfoIcon(this);
    info->setToolTip(CredentialText("axis_access_controller_tip_card_raw"));
    grid->addWidget(info, 3, 3, 1, 2, Qt::AlignTop);

    m_pReader = new UlvoComboBox(this);
    m_pReader->setFixedWidth(220);
    m_pRetrieve = new UlvoButton(this);
    m_pRetrieve->setText(CredentialText("axis_access_controller_retrieve"));
    grid->addWidget(label("axis_access_controller_retrieve_last_card", true, true), 4, 0);
    grid->addWidget(m_pReader, 4, 1, Qt::AlignTop);
    grid->addWidget(m_pRetrieve, 4, 4, Qt::AlignTop);

    m_pValidFrom = new UlvoWordWrapCheckBox(CredentialText("axis_access_controller_valid_from"), this);
    m_pValidUntil = new UlvoWordWrapCheckBox(CredentialText("axis_access_controller_valid_until"), this);
    m_pFromDate = new UlvoDateField(this);
    m_pUntilDate = new UlvoDateField(this);
    auto* restrict = new UlvoDateRestrict(this);
    restrict->SetDateFields(m_pFromDate, m_pUntilDate);
    grid->addWidget(m_pValidFrom, 5, 0);
    grid->addWidget(m_pFromDate, 5, 1, Qt::AlignTop);
    grid->addWidget(m_pValidUntil, 6, 0);
    grid->addWidget(m_pUntilDate, 6, 1, Qt::AlignTop);

    m_pLongAccess = new UlvoComboBox(this);
    m_pLongAccess->AddItem(CredentialText("tq_common_common_disable"), false);
    m_pLongAccess->AddItem(CredentialText("tq_common_common_enable"), true);
    grid->addWidget(label("axis_access_controller_long_access_time", true, true), 7, 0);
    grid->addWidget(m_pLongAccess, 7, 1, Qt::AlignTop);

    for (UlvoLineEdit* edit : m_fields)
        AddRevertable(edit);
    AddRevertable(m_pValidFrom);
    AddRevertable(m_pFromDate);
    AddRevertable(m_pValidUntil);
    AddRevertable(m_pUntilDate);
    AddRevertable(m_pLongAccess);

    connect(m_pValidFrom->GetCheckBox(), &QAbstractButton::toggled, m_pFromDate, &QWidget::setEnabled);
    connect(m_pValidUntil->GetCheckBox(), &QAbstractButton::toggled, m_pUntilDate, &QWidget::setEnabled);
    connect(m_pRetrieve, &QPushButton::clicked, this, &DoorCardholderEditCredential::SlotRetrieveCard);
    for (UlvoLineEdit* edit : m_fields)
        connect(edit, &QLineEdit::editingFinished, this, [this] { Validate(); });
}

UlvoCheckBox* DoorCardholderEditCredential::GetValidFromBox() const
{
    return m_pValidFrom->GetCheckBox();
}

UlvoCheckBox* DoorCardholderEditCredential::GetValidUntilBox() const
{
    return m_pValidUntil->GetCheckBox();
}

QDate DoorCardholderEditCredential::TimestampToDate(qint64 seconds, qint64 other)
{
    // One zone for reading and writing: the local day the editor wrote comes back as is.
    return CardholderDates::DateOf(seconds != 0 ? seconds : other);
}

void DoorCardholderEditCredential::SetData(const QMap<int, QVariant>& record)
{
    m_record = record;
    for (int i = 0; i < FIELD_COUNT; ++i)
        m_fields.at(i)->setText(record.value(kCredentialRoles[i]).toString());
    m_pReader->clear();
    LoadIdPoints();
    const bool enableFrom = record.value(DoorCardholder::ROLE_ENABLE_VALID_FROM).toBool();
    const qint64 from = record.value(DoorCardholder::ROLE_VALID_FROM).toLongLong();
    const bool enableUntil = record.value(DoorCardholder::ROLE_ENABLE_VALID_UNTIL).toBool();
    const qint64 until = record.value(DoorCardholder::ROLE_VALID_UNTIL).toLongLong();
    m_pValidFrom->GetCheckBox()->setChecked(enableFrom);
    m_pFromDate->setEnabled(enableFrom);
    m_pFromDate->SetDate(TimestampToDate(from, until));
    m_pValidUntil->GetCheckBox()->setChecked(enableUntil);
    m_pUntilDate->setEnabled(enableUntil);
    m_pUntilDate->SetDate(TimestampToDate(until, from));
    const int longAccess = m_pLongAccess->findData(record.value(DoorCardholder::ROLE_ENABLE_LONG_ACCESS_TIME).toBool(),
                                                   Qt::UserRole, Qt::MatchExactly);
    m_pLongAccess->setCurrentIndex(qMax(0, longAccess));
    Commit();
}

void DoorCardholderEditCredential::SetStore(const QSharedPointer<UlvoWebApiStore>& store)
{
    if (m_store)
        disconnect(m_store.data(), nullptr, this, nullptr);
    m_store = store;
    if (!m_store)
        return;
    UpdateExistingCards(m_store.data(), m_store->GetRecords());
    connect(m_store.data(), &UlvoWebApiStore::SigLoad, this, &DoorCardholderEditCredential::UpdateExistingCards);
}

void DoorCardholderEditCredential::UpdateExistingCards(const UlvoWebApiStore*, const RecordPtrList& records)
{
    m_cardsInUse.clear();
    m_rawInUse.clear();
    const int ownId = m_record.value(DoorCardholder::ROLE_ID, -1).toInt();
    for (const RecordPtr& record : records) {
        if (!record)
            continue;
        const DoorCardholder::Getter getter = DoorCardholder::MakeGetter(record->data);
        if (getter(DoorCardholder::ROLE_ID).toInt() == ownId)
            continue;
        const QString card = getter(DoorCardholder::ROLE_CARD_NUM).toString();
        const QString raw = getter(DoorCardholder::ROLE_CARD_RAW).toString();
        if (!card.isEmpty())
            m_cardsInUse.insert(card);
        if (!raw.isEmpty())
            m_rawInUse.insert(raw);
    }
    if (m_record.contains(DoorCardholder::ROLE_CARD_NUM))
        Validate();
}

void DoorCardholderEditCredential::LoadIdPoints()
{
    SendWebApi(QLatin1String(kCredentialApi), QStringLiteral("Enum"), 1, GetHbIdByWidget(this), Json::Value(),
               UlvoNetworkCallbackPtr(new UlvoCustomCallback<DoorCardholderEditCredential>(
                   this, &DoorCardholderEditCredential::LoadIdPointsBack)));
}

void DoorCardholderEditCredential::LoadIdPointsBack(bool ok, const Json::Value& data)
{
    if (!ok) {
        UlvoMsgWidget::ShowMsgBox(this, GetErrorMsg(data), MSG_ICON_NONE, MSG_BUTTONS_OK, true);
        return;
    }
    const std::string pointsKey = DoorControllerRoleKeys().at(DoorController::ROLE_IDPOINT);
    const Json::Value& controllers = data.isObject() ? data["data"] : Json::Value();
    if (!controllers.isArray())
        return;
    for (const Json::Value& controller : controllers) {
        const Json::Value& points = controller.isObject() ? controller[pointsKey] : Json::Value();
        if (!points.isArray())
            continue;
        for (const Json::Value& point : points) {
            const DoorController::IdPoint::Getter getter = DoorController::IdPoint::MakeGetter(point);
            if (getter(DoorController::IdPoint::ROLE_TYPE).toInt() != 0)
                continue;
            QVariantMap reader;
            reader.insert(QStringLiteral("idPtId"), getter(DoorController::IdPoint::ROLE_ID));
            reader.insert(QStringLiteral("ctrlerId"), getter(DoorController::IdPoint::ROLE_CTRLER_ID));
            m_pReader->AddItem(getter(DoorController::IdPoint::ROLE_DOOR_NAME).toString(), reader);
        }
    }
}

void DoorCardholderEditCredential::SlotRetrieveCard()
{
    SendWebApi(QLatin1String(kCredentialApi), QStringLiteral("RetrieveLastCard"), 1, GetHbIdByWidget(this),
               FromQVariant(m_pReader->currentData(Qt::UserRole)),
               UlvoNetworkCallbackPtr(new UlvoCustomCallback<DoorCardholderEditCredential>(
                   this, &DoorCardholderEditCredential::RetrieveLastCardBack)));
}

void DoorCardholderEditCredential::RetrieveLastCardBack(bool ok, const Json::Value& data)
{
    if (!ok) {
        UlvoMsgWidget::ShowMsgBox(this, CredentialText("axis_access_controller_conn_err_msg"), MSG_ICON_NONE,
                                  MSG_BUTTONS_OK, true);
        return;
    }
    auto text = [&data](const char* key) {
        const Json::Value& value = data.isObject() ? data[key] : Json::Value();
        return value.isString() ? QString::fromStdString(value.asString()) : QString();
    };
    const QString card = text("card_num");
    const QString raw = text("card_raw");
    if (card.isEmpty() && raw.isEmpty()) {
        UlvoMsgWidget::ShowMsgBox(this, CredentialText("axis_access_controller_no_last_card_info"), MSG_ICON_NONE,
                                  MSG_BUTTONS_OK, true);
        return;
    }
    m_fields.at(CARD_NUM)->setText(card);
    m_fields.at(CARD_RAW)->setText(raw);
}

bool DoorCardholderEditCredential::Validate()
{
    bool allEmpty = true;
    for (UlvoLineEdit* edit : m_fields)
        allEmpty = allEmpty && edit->text().isEmpty();
    const QString error = allEmpty ? CredentialText("axis_access_controller_validation_failed_credential") : QString();
    for (UlvoLineEdit* edit : m_fields)
        edit->SetLegalWithToolTip(!allEmpty, error, true);
    if (allEmpty)
        return false;
    for (UlvoLineEdit* edit : m_fields) {
        edit->Validate();
        if (!edit->IsLegal())
            return false;
    }
    return true;
}

bool DoorCardholderEditCredential::IsDirty()
{
    for (UlvoLineEdit* edit : m_fields)
        if (edit->IsDirty())
            return true;
    // A date changed while its box is clear is not sent as in force: it does not count.
    if (m_pValidFrom->IsDirty() || m_pValidUntil->IsDirty())
        return true;
    if (m_pValidFrom->GetCheckBox()->isChecked() && m_pFromDate->IsDirty())
        return true;
    if (m_pValidUntil->GetCheckBox()->isChecked() && m_pUntilDate->IsDirty())
        return true;
    return m_pLongAccess->IsDirty();
}

QList<QPair<std::string, QVariant>> DoorCardholderEditCredential::GetValues() const
{
    QList<QPair<std::string, QVariant>> values;
    for (int i = 0; i < FIELD_COUNT; ++i)
        values.append({CredentialKey(kCredentialRoles[i]), m_fields.at(i)->text()});
    values.append({CredentialKey(DoorCardholder::ROLE_ENABLE_VALID_FROM), m_pValidFrom->GetCheckBox()->isChecked()});
    values.append(
        {CredentialKey(DoorCardholder::ROLE_VALID_FROM), CardholderDates::StartOfDay(m_pFromDate->GetDate())});
    values.append({CredentialKey(DoorCardholder::ROLE_ENABLE_VALID_UNTIL), m_pValidUntil->GetCheckBox()->isChecked()});
    values.append(
        {CredentialKey(DoorCardholder::ROLE_VALID_UNTIL), CardholderDates::EndOfDay(m_pUntilDate->GetDate())});
    values.append(
        {CredentialKey(DoorCardholder::ROLE_ENABLE_LONG_ACCESS_TIME), m_pLongAccess->currentData(Qt::UserRole)});
    return values;
}
