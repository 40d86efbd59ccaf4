#pragma once
#include "lib/Json/JsonValue.h"
#include "lib/GlobalStore/TransactionOsd/TransParsingRule.h"

#include <QList>
#include <QString>

class QStandardItem;
class QStandardItemModel;

// The text rule table's rows for a parsing rule and back: three pattern rows ("begin",
// "complete", "cancel", always first and in that order), then one row per text rule. Texts
// are shown in their visible form (control characters by name) and kept as typed under
// role 256; column 1 keeps the match type or the text-rule type, and a text rule's
// replacement under role 258.
namespace TransRuleTableRows {

enum ROLE {
    ROLE_VALUE = 256,       // col 0: pattern or find text; col 1: match type or rule type
    ROLE_KEY = 257,         // col 0: "begin", "complete", "cancel" or "text_rule"
    ROLE_REPLACEMENT = 258, // col 1 of a text rule
    ROLE_MARGINS = 2266,
    ROLE_HTML = 2267,      // col 1 of a pattern row: the display text is HTML
    ROLE_DELETABLE = 3139, // col 2: the row has a delete button
};

QList<QList<QStandardItem*>> ToTableRows(const TransParsingRule& rule);
QList<QStandardItem*> CreateNewTextRuleRow();
Json::Value ModelToJson(const QStandardItemModel* model);

// "Mark as text" followed by ("replacement").
QString MarkAsTextLabel(const QString& replacement);
// The text between the first and the last double quote before the first closing parenthesis.
QString ExtractQuoted(const QString& text);

// What an edit of column 0 stores: an emptied cell keeps its text. True when the rule changed.
bool ApplyTextEdit(QStandardItemModel* model, int row, const QString& edited);
// What a choice in column 1 stores (the quoted part of `editedLabel` is the new replacement of
// a "Mark as text" choice). True when the rule changed.
bool ApplyActionEdit(QStandardItemModel* model, int row, int newValue, const QString& editedLabel);
// The first row (from 0) whose text is empty, or -1 when every row has one.
int FirstEmptyRow(const QStandardItemModel* model);

} // namespace TransRuleTableRows
