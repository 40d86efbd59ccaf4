#include "main/app/Door/CardholderTab/DoorCardholderEditInfo.h"

#include "gui/Button/UlvoButtons.h"
#include "gui/Button/UlvoSpecialButtons.h"
#include "gui/Widget/UlvoLabels.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "gui/Widget/Photo/UlvoPhotoWidget.h"
#include "lib/Text/TextLookup.h"
#include "lib/WebApiStore/UlvoWebApiStore.h"
#include "main/app/Door/DoorRecords.h"
#include "main/app/Door/Tables/DoorAccessTables.h"

#include <QBuffer>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QRegularExpressionValidator>

namespace {
struct InfoField
{
    const char* labelKey;
    int role;
    int inputType;
    int maxLength;
};

// In table order: the order of the fields, of their checks and of the values.
const InfoField kInfoFields[] = {
    {"tq_common_first_name", DoorCardholder::ROLE_FIRST_NAME, 1, 30},
    {"tq_common_last_name", DoorCardholder::ROLE_LAST_NAME, 1, 30},
    {"tq_common_common_description", DoorCardholder::ROLE_DESCRIPTION, 0, 127},
    {"axis_access_controller_employee_no", DoorCardholder::ROLE_EMPLOY_NO, 0, 127},
    {"axis_access_controller_department", DoorCardholder::ROLE_DEPARTMENT, 0, 63},
    {"axis_access_controller_title", DoorCardholder::ROLE_TITLE, 0, 63},
    {"axis_access_controller_extension", DoorCardholder::ROLE_EXTENSION, 0, 15},
    {"tq_notification_email_notification", DoorCardholder::ROLE_EMAIL, 10, 255},
};

QString InfoText(const char* key)
{
    return GetTextByKey(QLatin1String(key));
}

std::string InfoKey(int role)
{
    return DoorCardholderRoleKeys().at(role);
}
} // namespace

DoorCardholderEditInfo::DoorCardholderEditInfo(QWidget* parent) : QWidget(parent)
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(0);
    grid->setVerticalSpacing(4);
    const int widths[] = {185, 220, 38, 128};
    for (int column = 0; column < 4; ++column)
        grid->setColumnMinimumWidth(column, widths[column]);
    grid->setColumnStretch(4, 1);

    for (const InfoField& field : kInfoFields) {
        auto* edit = new UlvoLineEdit(this, field.inputType, true, field.maxLength, true);
        m_fields << edit;
    }
    m_fields.at(EXTENSION)->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), m_fields.at(EXTENSION)));

    m_pDeletePhoto = new UlvoButton(this);
    m_pDeletePhoto->setText(InfoText("tq_common_common_delete"));
    m_pUpload = new UlvoFileButton(InfoText("tq_common_common_upload"), this);
    m_pUpload->SetFilter(QStringLiteral("Images (*.png *.jpg *.jpeg *.gif *.bmp)"));
    auto* photoButtons = new QHBoxLayout;
    photoButtons->setContentsMargins(0, 0, 0, 0);
    photoButtons->addWidget(m_pDeletePhoto);
    photoButtons->addSpacing(5);
    photoButtons->addWidget(m_pUpload);
    photoButtons->addStretch(1);

    // Rows: first name, last name, the photo buttons, then the other fields.
    int row = 0;
    auto addRow = [&](const char* labelKey, QWidget* field, QLayout* layout) {
        grid->addWidget(new UlvoLabel(InfoText(labelKey) + QLatin1Char(':'), this), row, 0);
        if (field)
            grid->addWidget(field, row, 1);
        else
            grid->addLayout(layout, row, 1);
        ++row;
    };
    addRow(kInfoFields[FIRST_NAME].labelKey, m_fields.at(FIRST_NAME), nullptr);
    addRow(kInfoFields[LAST_NAME].labelKey, m_fields.at(LAST_NAME), nullptr);
    addRow("tq_privilege_user_photo", nullptr, photoButtons);
    for (int i = DESCRIPTION; i < FIELD_COUNT; ++i)
        addRow(kInfoFields[i].labelKey, m_fields.at(i), nullptr);
    grid->setRowStretch(row, 1);

    m_pPhoto = new UlvoPhotoWidget(this);
    m_pPhoto->setFixedSize(128, 96);
    m_pPhoto->SetDefaultImagePath(QStringLiteral(":/Door/images/%x/Thumb/icon_thumb_cardholder_l.png"));
    m_pPhoto->Refresh();
    grid->addWidget(m_pPhoto, 0, 3, 4, 1, Qt::AlignTop);

    for (UlvoLineEdit* edit : m_fields)
        AddRevertable(edit);
    AddRevertable(m_pPhoto);

    connect(m_pDeletePhoto, &QPushButton::clicked, m_pPhoto, &UlvoPhotoWidget::ClearPhoto);
    // There is something to delete only while a photo is shown.
    m_pDeletePhoto->setEnabled(m_pPhoto->HasPhoto());
    connect(m_pPhoto, &UlvoPhotoWidget::SigPhotoShown, m_pDeletePhoto, &QWidget::setEnabled);
    connect(m_pUpload, &UlvoFileButton::SigPathSelected, this,
            [this](const QString& path) { m_pPhoto->LoadFile(path); });
    for (int i : {FIRST_NAME, LAST_NAME})
        connect(m_fields.at(i), &QLineEdit::editingFinished, this, [this] { CheckName(); });
}

void DoorCardholderEditInfo::SetData(const QMap<int, QVariant>& record)
{
    m_record = record;
    for (int i = 0; i < FIELD_COUNT; ++i)
        m_fields.at(i)->setText(record.value(kInfoFields[i].role).toString());
    const QString photo = record.value(DoorCardholder::ROLE_PHOTO_NAME).toString();
    if (photo.isEmpty())
        m_pPhoto->ClearPhoto();
    else
        m_pPhoto->SetServerPhoto(photo, record.value(DoorCardholder::ROLE_PHOTO_TMSTMP).toLongLong());
    Commit();
}

void DoorCardholderEditInfo::SetStore(const QSharedPointer<UlvoWebApiStore>& store)
{
    if (m_store)
        disconnect(m_store.data(), nullptr, this, nullptr);
    m_store = store;
    if (!m_store)
        return;
    UpdateExistingNames(m_store.data(), m_store->GetRecords());
    connect(m_store.data(), &UlvoWebApiStore::SigLoad, this, &DoorCardholderEditInfo::UpdateExistingNames);
}

void DoorCardholderEditInfo::UpdateExistingNames(const UlvoWebApiStore*, const RecordPtrList& records)
{
    m_namesInUse.clear();
    const int ownId = m_record.value(DoorCardholder::ROLE_ID, -1).toInt();
    for (const RecordPtr& record : records) {
        if (!record)
            continue;
        const DoorCardholder::Getter getter = DoorCardholder::MakeGetter(record->data);
        if (getter(DoorCardholder::ROLE_ID).toInt() != ownId)
            m_namesInUse.insert(getter(DoorCardholder::ROLE_NAME).toString());
    }
    if (m_record.contains(DoorCardholder::ROLE_NAME))
        Validate();
}

QString DoorCardholderEditInfo::GetFullName() const
{
    QStringList parts;
    for (int i : {FIRST_NAME, LAST_NAME})
        if (!m_fields.at(i)->text().isEmpty())
            parts << m_fields.at(i)->text();
    return parts.join(QLatin1Char(' '));
}

bool DoorCardholderEditInfo::CheckName()
{
    UlvoLineEdit* first = m_fields.at(FIRST_NAME);
    UlvoLineEdit* last = m_fields.at(LAST_NAME);
    QString error;
    if (first->text().isEmpty() && last->text().isEmpty())
        error = InfoText("axis_access_controller_validation_failed_user_info");
    else if (m_namesInUse.contains(GetFullName()))
        error = InfoText("axis_access_controller_duplicate_card_info");
    for (UlvoLineEdit* edit : {first, last})
        edit->SetLegalWithToolTip(error.isEmpty(), error, true);
    return error.isEmpty();
}

bool DoorCardholderEditInfo::Validate()
{
    if (!CheckName())
        return false;
    for (UlvoLineEdit* edit : m_fields) {
        edit->Validate();
        if (!edit->IsLegal())
            return false;
    }
    return true;
}

QList<QPair<std::string, QVariant>> DoorCardholderEditInfo::GetValues()
{
    QList<QPair<std::string, QVariant>> values;
    values.append({"del_photo", m_pPhoto->IsPhotoRemoved()});
    QPixmap photo;
    const bool newPhoto = m_pPhoto->IsNewLocalPhoto();
    if (newPhoto) {
        photo = m_pPhoto->GetLocalPhotoPixmap();
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        photo.save(&buffer, "png");
        values.append(
            {"photo", QVariant(QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64()))});
    }
    values.append({InfoKey(DoorCardholder::ROLE_FIRST_NAME), m_fields.at(FIRST_NAME)->text()});
    values.append({InfoKey(DoorCardholder::ROLE_LAST_NAME), m_fields.at(LAST_NAME)->text()});
    values.append({InfoKey(DoorCardholder::ROLE_NAME), GetFullName()});
    values.append({InfoKey(DoorCardholder::ROLE_PHOTO_NAME), QString()});
    for (int i = DESCRIPTION; i < FIELD_COUNT; ++i)
        values.append({InfoKey(kInfoFields[i].role), m_fields.at(i)->text()});
    if (newPhoto) {
        values.append({InfoKey(DoorCardholder::ROLE_PHOTO_WIDTH), photo.width()});
        values.append({InfoKey(DoorCardholder::ROLE_PHOTO_HEIGHT), photo.height()});
    }
    return values;
}
