/*
 * Joins a date and three number edits into one time in seconds and checks it, first against the
 * field's own range, then against the fields tied to it. A finished edit sends SigTimeUpdate,
 * which runs CheckRelations here and in the fields that listen to this one. Validate settles
 * whether the field is complete, meaning filled and in range. An incomplete field is not compared,
 * and the others pass over it. The verdict reaches the colours and tool tips through SetLegal.
 */
#include "main/misc/RecordingPlayer/UlvoDateTimeFieldWidget.h"
#include "gui/Field/UlvoDateField.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "lib/Text/TextLookup.h"
#include "main/misc/RecordingPlayer/DisplayTime.h"
#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <cstdlib>

namespace {
const char kLegalDateStyle[] =
    "UlvoDateField{border-color: #BFBFBF;}QToolTip {background-color: #000000; border: 1px solid #FFFFFF;}";
const char kIllegalDateStyle[] =
    "UlvoDateField{border-color: #FA4B4B;}QToolTip {background-color: #FA4B4B; border: 1px solid #FFCCCC;}";
const char kDisabledDateStyle[] =
    "UlvoDateField{border-color: #DCDCDC;}QToolTip {background-color: #000000; border: 1px solid #FFFFFF;}";
const int kTextColon = 3382;
const int kTextRangeError = 1548;
const int kTextOrderError = 1625;
const int kTextDistanceError = 1570;
const int kInputHour = 14;
const int kInputMinuteSecond = 13;

QString FormatFieldTime(int time)
{
    return FormatDisplayTime(time, QStringLiteral("yyyy/MM/dd hh:mm:ss"));
}

UlvoLineEdit* NewTimeEdit(QWidget* parent, int type, int max)
{
    auto* edit = new UlvoLineEdit(parent, type, false, -1, true);
    edit->setFixedWidth(50);
    edit->SetRange(0, max, false);
    return edit;
}

QLabel* NewColon(QWidget* parent)
{
    auto* label = new QLabel(GetText(kTextColon), parent);
    label->setFixedSize(10, 32);
    return label;
}
} // namespace

// The relation is read from a's side: with a = 100 and d = 105, RELATION_EARLIER holds and
// RELATION_LATER does not.
bool DateTimeOrderHolds(int kind, int a, int d)
{
    switch (kind) {
    case UlvoDateTimeFieldWidget::RELATION_EQUAL:
        return a == d;
    case UlvoDateTimeFieldWidget::RELATION_EARLIER:
        return a < d;
    case UlvoDateTimeFieldWidget::RELATION_LATER:
        return a > d;
    case UlvoDateTimeFieldWidget::RELATION_DIFFERENT:
        return a != d;
    default:
        return true;
    }
}

UlvoDateTimeFieldWidget::UlvoDateTimeFieldWidget(QWidget* parent) : QWidget(parent)
{
    m_pDateField = new UlvoDateField(this);
    m_pDateField->setFixedWidth(150);
    m_pHourEdit = NewTimeEdit(this, kInputHour, 23);
    m_pMinuteEdit = NewTimeEdit(this, kInputMinuteSecond, 59);
    m_pSecondEdit = NewTimeEdit(this, kInputMinuteSecond, 59);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_pDateField);
    layout->addSpacing(8);
    layout->addWidget(m_pHourEdit);
    layout->addSpacing(5);
    layout->addWidget(NewColon(this));
    layout->addSpacing(5);
    layout->addWidget(m_pMinuteEdit);
    layout->addSpacing(5);
    layout->addWidget(NewColon(this));
    layout->addSpacing(5);
    layout->addWidget(m_pSecondEdit);
    layout->addStretch(1);

    // A new date alone sets off no check: the next finished edit takes it up.
    for (UlvoLineEdit* edit : Edits()) {
        connect(edit, &UlvoLineEdit::editingFinished, this, &UlvoDateTimeFieldWidget::SigTimeUpdate);
        connect(edit, &UlvoLineEdit::SigValidated, this, [this](bool, const QString&) { emit SigTimeUpdate(); });
    }
    // Connected before AddRelation can tie another field to this signal. Qt runs slots in the
    // order of connection, so m_complete is already fresh when a tied field asks IsComplete.
    connect(this, &UlvoDateTimeFieldWidget::SigTimeUpdate, this, &UlvoDateTimeFieldWidget::CheckRelations);
}

QList<UlvoLineEdit*> UlvoDateTimeFieldWidget::Edits() const
{
    return {m_pHourEdit, m_pMinuteEdit, m_pSecondEdit};
}

// The edits count as seconds from midnight of the chosen date: 13:05:09 adds 46800 + 300 + 9 =
// 47109. A blank edit converts to 0.
int UlvoDateTimeFieldWidget::GetTime() const
{
    const int h = m_pHourEdit->text().toInt();
    const int m = m_pMinuteEdit->text().toInt();
    const int s = m_pSecondEdit->text().toInt();
    const QDateTime wall = QDateTime(m_pDateField->GetDate(), QTime(0, 0)).addSecs(h * 3600 + m * 60 + s);
    return FromDisplayDateTime(wall);
}

// Both limits are themselves allowed. They start at 0, so a range has to be set before other times
// can pass. The new range is not tested here but at the next Validate.
void UlvoDateTimeFieldWidget::SetTimeRange(int min, int max)
{
    m_minTime = min;
    m_maxTime = max;
    for (UlvoLineEdit* edit : Edits())
        edit->SetLegal(true);
}

// The tie works one way: this field rechecks itself when the other one changes. For the other to
// react as well, it needs its own AddRelation call.
void UlvoDateTimeFieldWidget::AddRelation(int kind, UlvoDateTimeFieldWidget* other)
{
    if (!other)
        return;
    // The owner may tie the same pair again (each refresh does): one connection per field.
    connect(other, &UlvoDateTimeFieldWidget::SigTimeUpdate, this, &UlvoDateTimeFieldWidget::CheckRelations,
            Qt::UniqueConnection);
    // The map holds one field per kind, so a later field of the same kind replaces the earlier
    // one.
    m_relations[kind] = other;
}

void UlvoDateTimeFieldWidget::Validate()
{
    m_complete = true;
    bool anyEmpty = false;
    for (UlvoLineEdit* edit : Edits())
        anyEmpty = anyEmpty || edit->text().isEmpty();
    // GetTime would take a blank minute edit for 0 and accept the time, so blanks must be caught
    // before the range test.
    if (anyEmpty) {
        // The empty edit is left to its own blank check.
        for (UlvoLineEdit* edit : Edits()) {
            if (edit->text().isEmpty())
                continue;
            edit->setToolTip(QString());
            edit->SetLegal(true);
        }
        m_complete = false;
        return;
    }
    const int t = GetTime();
    if (t < m_minTime || t > m_maxTime) {
        m_complete = false;
        SetLegal(false, GetText(kTextRangeError)
                            .replace(QLatin1String("{0}"), FormatFieldTime(m_minTime))
                            .replace(QLatin1String("{1}"), FormatFieldTime(m_maxTime)));
    }
}

// Runs after each update of this field or of a field it listens to. A field that fails Validate
// leaves early, without SigValidateDone, and keeps the marks Validate gave it.
void UlvoDateTimeFieldWidget::CheckRelations()
{
    const int a = GetTime();
    Validate();
    if (!m_complete)
        return;
    bool legal = true;
    QString error;
    // QMap walks its keys in ascending order and the loop stops at the first failure, so the
    // lowest failing kind supplies the error text. A tied field that has been destroyed reads as
    // null through its QPointer and is skipped.
    for (auto it = m_relations.cbegin(); legal && it != m_relations.cend(); ++it) {
        UlvoDateTimeFieldWidget* other = it.value();
        if (!other || !other->IsComplete())
            continue;
        const int d = other->GetTime();
        // Order is tested before distance. For RELATION_EARLIER with a = 100, d = 90 gives the
        // order error, d = 105 the distance error, and d = 110 passes.
        if (!DateTimeOrderHolds(it.key(), a, d)) {
            legal = false;
            error = GetText(kTextOrderError);
        } else if (std::abs(qint64(d) - a) < kMinDistanceSec) {
            legal = false;
            error = GetText(kTextDistanceError).replace(QLatin1String("{0}"), QString::number(kMinDistanceSec));
        }
    }
    SetLegal(legal, error);
    // Sending SigTimeUpdate here instead would call this method again without end.
    emit SigValidateDone();
}

// A disabled date field keeps its grey border whatever the verdict, while m_legal and the three
// edits still take it.
void UlvoDateTimeFieldWidget::SetLegal(bool legal, const QString& text)
{
    m_legal = legal;
    if (m_pDateField->isEnabled())
        m_pDateField->setStyleSheet(QLatin1String(legal ? kLegalDateStyle : kIllegalDateStyle));
    else
        m_pDateField->setStyleSheet(QLatin1String(kDisabledDateStyle));
    for (UlvoLineEdit* edit : Edits())
        edit->SetLegal(legal);
    SetToolTips(text);
}

// Without an error, or while disabled, the date field shows its date as the tip; the edits take
// the text as it is, so an empty one clears theirs.
void UlvoDateTimeFieldWidget::SetToolTips(const QString& text)
{
    if (!m_pDateField->isEnabled() || text.isEmpty())
        m_pDateField->setToolTip(m_pDateField->GetDate().toString(QStringLiteral("yyyy/MM/dd")));
    else
        m_pDateField->setToolTip(text);
    for (UlvoLineEdit* edit : Edits())
        edit->setToolTip(text);
}
