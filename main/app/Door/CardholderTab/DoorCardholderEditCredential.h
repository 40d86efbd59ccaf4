#pragma once
#include "lib/BehaviorInterface/UlvoLockable.h"
#include "lib/BehaviorInterface/UlvoRevertableGroup.h"
#include "lib/Json/JsonValue.h"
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
class UlvoCheckBox;
class UlvoComboBox;
class UlvoDateField;
class UlvoLineEdit;
class UlvoWebApiStore;
class UlvoWordWrapCheckBox;

// A cardholder's credentials and validity: PIN, facility code, card number and raw card
// data (at least one of them; digits, lower-case hex; a card no other cardholder has), the
// card of the last scan at a chosen reader, the valid-from and valid-until days and the
// long access duration. The days are kept as this PC's local days (see CardholderDates).
// GUI thread.
class DoorCardholderEditCredential : public QWidget, public UlvoRevertableGroup, public UlvoValidateLockable
{
    Q_OBJECT
public:
    enum FIELD { PIN, FACILITY_CODE, CARD_NUM, CARD_RAW, FIELD_COUNT };

    explicit DoorCardholderEditCredential(QWidget* parent);

    void SetData(const QMap<int, QVariant>& record);
    void SetStore(const QSharedPointer<UlvoWebApiStore>& store);
    void UpdateExistingCards(const UlvoWebApiStore* store, const RecordPtrList& records);
    void LoadIdPoints();
    void LoadIdPointsBack(bool ok, const Json::Value& data);
    void RetrieveLastCardBack(bool ok, const Json::Value& data);
    bool Validate() override;
    bool IsDirty() override;
    QList<QPair<std::string, QVariant>> GetValues() const;
    // The date a stored time shows: its local day, else the other time's, else today.
    static QDate TimestampToDate(qint64 seconds, qint64 other);

    UlvoLineEdit* GetField(FIELD field) const { return m_fields.value(field); }
    UlvoComboBox* GetReaderChoice() const { return m_pReader; }
    UlvoButton* GetRetrieveButton() const { return m_pRetrieve; }
    UlvoCheckBox* GetValidFromBox() const;
    UlvoCheckBox* GetValidUntilBox() const;
    UlvoDateField* GetValidFromDate() const { return m_pFromDate; }
    UlvoDateField* GetValidUntilDate() const { return m_pUntilDate; }
    UlvoComboBox* GetLongAccessChoice() const { return m_pLongAccess; }

public slots:
    void SlotRetrieveCard();

private:
    QList<UlvoLineEdit*> m_fields;
    UlvoComboBox* m_pReader;
    UlvoButton* m_pRetrieve;
    UlvoWordWrapCheckBox* m_pValidFrom;
    UlvoWordWrapCheckBox* m_pValidUntil;
    UlvoDateField* m_pFromDate;
    UlvoDateField* m_pUntilDate;
    UlvoComboBox* m_pLongAccess;
    QMap<int, QVariant> m_record;
    QSharedPointer<UlvoWebApiStore> m_store;
    QSet<QString> m_cardsInUse;
    QSet<QString> m_rawInUse;
};
