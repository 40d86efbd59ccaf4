#pragma once
#include <QMap>
#include <QObject>
#include <QPoint>

class QAbstractButton;

// Paints a state image over a button. The path may hold "%x" (scale folder) and "%1"
// (state name: normal, hover, pressed, disabled, or the checked-state name).
class UlvoButtonIconDelegate : public QObject
{
    Q_OBJECT
public:
    UlvoButtonIconDelegate(const QString& imagePath, const QPoint& offset, int alignment, const QString& checkedState,
                           const QMap<int, QString>& stateNames);
    UlvoButtonIconDelegate(const QString& imagePath, int alignment, const QString& checkedState,
                           const QMap<int, QString>& stateNames);

    virtual void Paint(QAbstractButton* button);
    QString GetStateName(int state) const;
    // The image path for the button's current state, before the scale folder is put in.
    QString StatePath(QAbstractButton* button) const;

private:
    QPoint m_offset;
    QString m_strImagePath;
    QString m_strCheckedState;
    int m_nAlignment;
    QMap<int, QString> m_stateNames;
};
