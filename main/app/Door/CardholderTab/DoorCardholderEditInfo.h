#pragma once
#include "lib/BehaviorInterface/UlvoLockable.h"
#include "lib/BehaviorInterface/UlvoRevertableGroup.h"
#include "lib/WebApiStore/WebApiRecord.h"

#include <QList>
#include <QMap>
#include <QPair>
#include <QSet>
#include <QSharedPointer>
#include <QVariant>
#include <QWidget>

#include <string>

class UlvoButton;
class UlvoFileButton;
class UlvoLineEdit;
class UlvoPhotoWidget;
class UlvoWebApiStore;

// A cardholder's personal details and photo. The full name must be given (first or last
// name) and must not be another cardholder's; a new photo goes back as a PNG data URL.
// GUI thread.
class DoorCardholderEditInfo : public QWidget, public UlvoRevertableGroup, public UlvoValidateLockable
{
    Q_OBJECT
public:
    enum FIELD { FIRST_NAME, LAST_NAME, DESCRIPTION, EMPLOY_NO, DEPARTMENT, TITLE, EXTENSION, EMAIL, FIELD_COUNT };

    explicit DoorCardholderEditInfo(QWidget* parent);

    void SetData(const QMap<int, QVariant>& record);
    void SetStore(const QSharedPointer<UlvoWebApiStore>& store);
    void UpdateExistingNames(const UlvoWebApiStore* store, const RecordPtrList& records);
    bool CheckName();
    QString GetFullName() const;
    bool Validate() override;
    QList<QPair<std::string, QVariant>> GetValues();

    UlvoLineEdit* GetField(FIELD field) const { return m_fields.value(field); }
    UlvoPhotoWidget* GetPhotoWidget() const { return m_pPhoto; }
    UlvoButton* GetDeleteButton() const { return m_pDeletePhoto; }
    UlvoFileButton* GetUploadButton() const { return m_pUpload; }
    const QSet<QString>& GetNamesInUse() const { return m_namesInUse; }

private:
    QList<UlvoLineEdit*> m_fields;
    UlvoButton* m_pDeletePhoto;
    UlvoFileButton* m_pUpload;
    UlvoPhotoWidget* m_pPhoto;
    QMap<int, QVariant> m_record;
    QSharedPointer<UlvoWebApiStore> m_store;
    QSet<QString> m_namesInUse;
};
