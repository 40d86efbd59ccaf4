// Feeds arbitrary input to the POS parsing rule engine and the captured text preview: the
// input's first line is the rule's JSON, the rest the device text. The text goes through
// the pattern search, the split into transactions, the display filter and both preview
// views, through the text rule table's rows, and a device record through the list roles and
// as a compound save reply. Nothing may crash, throw or hang.
#include "dupfromtq/src/jsonutils.h"
#include "main/app/Transaction/Device/PosDeviceRecord.h"
#include "lib/GlobalStore/TransactionOsd/TransParsingRule.h"
#include "main/app/Transaction/Device/TransPreviewHtml.h"
#include "main/app/Transaction/Device/TransRuleTableRows.h"
#include "main/app/Transaction/Device/PosEditCompound.h"

#include <QStandardItem>
#include <QStandardItemModel>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char*>(data), int(size));
    const int split = input.indexOf('\n');
    const QByteArray ruleText = split < 0 ? input : input.left(split);
    const QString text = split < 0 ? QString() : QString::fromUtf8(input.mid(split + 1));
    const TransParsingRule rule(QString::fromUtf8(ruleText));

    for (const TransPatternMatch& match : {rule.GetBegin(), rule.GetComplete(), rule.GetCancel()}) {
        int pos = 0, length = 0;
        TransParsingRule::FindPattern(text, match, pos, length, 0);
        TransParsingRule::FindPattern(text, match, pos, length, 3);
    }
    const QStringList transactions = rule.SplitByBegin(text);
    QString filtered = text;
    rule.FilterText(filtered);
    (void)TransPreviewHtml::RenderPlainRawView(text);
    (void)TransPreviewHtml::FilteredHtml(text, rule);
    for (int i = 0; i < transactions.size() && i < 8; ++i) {
        (void)TransPreviewHtml::RenderRawView(text, rule, i);
        (void)TransPreviewHtml::FilteredHtml(transactions.at(i), rule);
    }

    // The rule through the text rule table's rows and back, with edits of the text.
    QStandardItemModel model(0, 3);
    for (const QList<QStandardItem*>& row : TransRuleTableRows::ToTableRows(rule))
        model.appendRow(row);
    if (model.rowCount() > 0) {
        TransRuleTableRows::ApplyTextEdit(&model, model.rowCount() - 1, text.left(64));
        TransRuleTableRows::ApplyActionEdit(&model, model.rowCount() - 1, int(size % 3), text.left(64));
    }
    (void)TransRuleTableRows::FirstEmptyRow(&model);
    (void)TransRuleTableRows::ExtractQuoted(text);
    (void)TransRuleTableRows::ModelToJson(&model);

    Json::Value record;
    if (Parse(ruleText.toStdString(), record, false) == 0) {
        QStandardItem item;
        FillPosDeviceItem(&item, record);
        // As a compound reply.
        (void)FindCompoundFailure(size % 2 == 0, record, BuildPosEditCompound(&record, &record));
    }
    return 0;
}
