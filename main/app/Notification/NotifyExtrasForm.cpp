/*
 * Carries the snapshot and interval options between a NotifyMailExtras and the page's controls;
 * the interval travels as decimal text, and text that is no whole number reads back as 0.
 */
#include "main/app/Notification/NotifyExtrasForm.h"

#include "gui/Widget/UlvoCheckBox.h"
#include "gui/Widget/UlvoLineEdit.h"

void NotifyExtrasForm::Show(const NotifyMailExtras& extras) const
{
    snapshot->setChecked(extras.attachSnapshot);
    intervalBox->setChecked(extras.enableInterval);
    interval->setText(QString::number(extras.msgInterval));
}

NotifyMailExtras NotifyExtrasForm::Read() const
{
    NotifyMailExtras extras;
    extras.attachSnapshot = snapshot->isChecked();
    extras.enableInterval = intervalBox->isChecked();
    extras.msgInterval = interval->text().toInt();
    return extras;
}
