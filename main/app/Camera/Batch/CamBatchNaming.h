#pragma once
#include <QString>
#include <QStringList>

// Batch camera names: a prefix, a hyphen and three digits ("%1-%2", 001 to 999) not used on the
// recording server or elsewhere in the batch. Names compare exactly and case-sensitively.

// The line-edit input type of the verify forms' name fields (names only), and the prefix shown
// before the user types one.
const int kBatchNameInput = 1;
const QString kBatchDefaultPrefix = QStringLiteral("prefix");

// True when the name holds "<prefix>-<three digits>" anywhere. The prefix is taken literally:
// a model such as "P(1)" matches its own earlier names.
bool MatchesBatchNamePattern(const QString& name, const QString& prefix);

// The current name when it has the batch form and is free, else the first free
// "<prefix>-001".."<prefix>-999". When all 999 are taken the result is empty and *allTaken
// is set: handing out a taken name would give two cameras one name.
QString MakeUniqueBatchName(const QString& prefix, const QString& currentName, const QStringList& serverNames,
                            const QStringList& batchNames, bool* allTaken = nullptr);
