#include "main/app/Transaction/Device/TransRuleTableRows.h"
#include "dupfromtq/src/jsonutils.h"
#include "main/app/Transaction/Device/TransControlText.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QRect>
#include <QRegularExpression>
#include <QStandardItem>
#include <QStandardItemModel>

namespace TransRuleTableRows {

namespace {
const QString kTextRuleKey = QStringLiteral("text_rule");

QStandardItem* NewCell()
{
    auto* item = new QStandardItem;
    item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    item->setData(QRect(5, 0, 0, 0), ROLE_MARGINS); // left, top, right, bottom margins
    item->setEditable(false);
    return item;
}

QList<QStandardItem*> PatternRow(const QString& key, const TransPatternMatch& match)
{
    QStandardItem* text = NewCell();
    text->setText(ToVisibleText(match.pattern));
    text->setData(match.pattern, ROLE_VALUE);
    text->setData(key, ROLE_KEY);
    QStandardItem* action = NewCell();
    const int type = match.isRegExp ? 2 : 1;
    action->setText(TransParsingRule::GetPatternLabel(key, type, false));
    action->setData(type, ROLE_VALUE);
    action->setData(true, ROLE_HTML);
    QStandardItem* remove = NewCell();
    remove->setData(false, ROLE_DELETABLE);
    return {text, action, remove};
}

QList<QStandardItem*> TextRuleRow(const QString& find, int type, const QString& replacement)
{
    QStandardItem* text = NewCell();
    text->setText(ToVisibleText(find));
    text->setData(find, ROLE_VALUE);
    text->setData(kTextRuleKey, ROLE_KEY);
    QStandardItem* action = NewCell();
    action->setText(type == 1 ? MarkAsTextLabel(ToVisibleText(replacement)) : TransParsingRule::GetTextRuleLabel(type));
    action->setData(type, ROLE_VALUE);
    action->setData(replacement, ROLE_REPLACEMENT);
    QStandardItem* remove = NewCell();
    remove->setData(true, ROLE_DELETABLE);
    return {text, action, remove};
}

QString RowKey(const QStandardItemModel* model, int row)
{
    const QStandardItem* item = model->item(row, 0);
    return item ? item->data(ROLE_KEY).toString() : QString();
}
} // namespace

QList<QList<QStandardItem*>> ToTableRows(const TransParsingRule& rule)
{
    QList<QList<QStandardItem*>> rows{PatternRow(QStringLiteral("begin"), rule.GetBegin()),
                                      PatternRow(QStringLiteral("complete"), rule.GetComplete()),
                                      PatternRow(QStringLiteral("cancel"), rule.GetCancel())};
    const Json::Value& json = rule.GetJson();
    const Json::Value& rules = json["text_rule"];
    if (rules.isArray()) {
        for (const Json::Value& entry : rules) {
            rows << TextRuleRow(QString::fromStdString(GetJsonString(entry, "find", "")),
                                GetJsonIntInRange(entry, "type", 1),
                                QString::fromStdString(GetJsonString(entry, "replacement", "")));
        }
    }
    return rows;
}

QList<QStandardItem*> CreateNewTextRuleRow()
{
    return TextRuleRow(QString(), 1, QString());
}

Json::Value ModelToJson(const QStandardItemModel* model)
{
    Json::Value rule(Json::objectValue);
    rule["text_rule"] = Json::Value(Json::arrayValue);
    if (!model)
        return rule;
    for (int row = 0; row < model->rowCount(); ++row) {
        const QStandardItem* text = model->item(row, 0);
        const QStandardItem* action = model->item(row, 1);
        if (!text || !action)
            continue;
        const QString key = text->data(ROLE_KEY).toString();
        if (key != kTextRuleKey) {
            Json::Value pattern(Json::objectValue);
            pattern["pattern"] = text->data(ROLE_VALUE).toString().toStdString();
            pattern["match_type"] = action->data(ROLE_VALUE).toInt();
            rule[key.toStdString()] = pattern;
        } else {
            Json::Value entry(Json::objectValue);
            entry["find"] = text->data(ROLE_VALUE).toString().toStdString();
            entry["type"] = action->data(ROLE_VALUE).toInt();
            entry["replacement"] = action->data(ROLE_REPLACEMENT).toString().toStdString();
            rule["text_rule"].append(entry);
        }
    }
    return rule;
}

QString MarkAsTextLabel(const QString& replacement)
{
    return TransParsingRule::GetTextRuleLabel(1) + QStringLiteral("(\"%1\")").arg(replacement);
}

QString ExtractQuoted(const QString& text)
{
    static const QRegularExpression quoted(QStringLiteral("(\"([^)]*)\")"));
    const QString match = quoted.match(text).captured(0);
    return match.split(QLatin1Char('"'), Qt::SkipEmptyParts).join(QLatin1Char('"'));
}

bool ApplyTextEdit(QStandardItemModel* model, int row, const QString& edited)
{
    QStandardItem* item = model ? model->item(row, 0) : nullptr;
    if (!item)
        return false;
    const QString before = item->data(ROLE_VALUE).toString();
    const QString shown = edited.isEmpty() ? item->text() : edited;
    item->setText(shown);
    item->setData(FromVisibleText(shown), ROLE_VALUE);
    return shown != ToVisibleText(before);
}

bool ApplyActionEdit(QStandardItemModel* model, int row, int newValue, const QString& editedLabel)
{
    QStandardItem* item = model ? model->item(row, 1) : nullptr;
    if (!item)
        return false;
    const QString key = RowKey(model, row);
    const int oldValue = item->data(ROLE_VALUE).toInt();
    const QString oldReplacement = item->data(ROLE_REPLACEMENT).toString();
    if (key != kTextRuleKey) {
        item->setData(QString(), ROLE_REPLACEMENT);
        item->setText(TransParsingRule::GetPatternLabel(key, newValue, false));
    } else if (newValue == 1) {
        const QString replacement = ExtractQuoted(editedLabel);
        item->setData(FromVisibleText(replacement), ROLE_REPLACEMENT);
        item->setText(MarkAsTextLabel(replacement));
    } else {
        item->setData(QString(), ROLE_REPLACEMENT);
        item->setText(TransParsingRule::GetTextRuleLabel(newValue));
    }
    item->setData(newValue, ROLE_VALUE);
    return newValue != oldValue || item->data(ROLE_REPLACEMENT).toString() != oldReplacement;
}

int FirstEmptyRow(const QStandardItemModel* model)
{
    if (!model)
        return -1;
    for (int row = 0; row < model->rowCount(); ++row) {
        const QStandardItem* item = model->item(row, 0);
        if (!item) {
            ULVO_LOG(DebugLogger::TRANSACTION, DebugLogger::LOG_ERROR, "Cannot find item");
            continue;
        }
        if (item->data(ROLE_VALUE).toString().isEmpty())
            return row;
    }
    return -1;
}

} // namespace TransRuleTableRows
