#include "KeyWordsScan.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include <functional>

namespace KeyWordsScan {

namespace {

// Lower-case words of a text: "I/O" is one word, anything else but letters and digits parts them.
QStringList TextWords(const QString& text)
{
    QString folded = text.toLower();
    folded.remove(QLatin1Char('/'));
    return folded.split(QRegularExpression(QStringLiteral("[^a-z0-9]+")), Qt::SkipEmptyParts);
}

QStringList KeyWords(const QString& key)
{
    return key.toLower().split(QLatin1Char('_'), Qt::SkipEmptyParts);
}

// "cam" in "camera", "err" in "error", "vd" in "viewdeck": same first letter, the rest in order.
bool IsShortFor(const QString& keyWord, const QString& textWord)
{
    if (keyWord == textWord)
        return true;
    if (keyWord.size() < 2 || keyWord.size() >= textWord.size() || keyWord.at(0) != textWord.at(0))
        return false;
    int at = 0;
    for (const QChar c : keyWord) {
        at = textWord.indexOf(c, at);
        if (at < 0)
            return false;
        ++at;
    }
    return true;
}

// Key words the table writes as other words than their letters suggest.
const QHash<QString, QStringList>& WrittenOtherwise()
{
    static const QHash<QString, QStringList> words = {
        {"bad", {"invalid"}},
        {"plz", {"please"}},
        {"tq", {"tarnwatch"}},
        {"tqc", {"tarnwatch", "client"}},
        {"relogin", {"log", "in", "again"}},
        {"cfrmrmv", {"confirm", "removal"}},
        {"kickout", {"kicked", "out"}},
        {"iva", {"video", "analytics"}},
        {"sld", {"local", "display"}},
    };
    return words;
}

// Key words that add nothing to the text made from them.
const QSet<QString>& SilentKeyWords()
{
    static const QSet<QString> words = {"uicommon", "abbre", "statusbar"};
    return words;
}

} // namespace

bool IsMadeFromKeyWords(const QString& key, const QString& text)
{
    const QStringList t = TextWords(text);
    const QStringList k = KeyWords(key);
    if (t.isEmpty() || k.isEmpty())
        return false;
    // known[i * (k.size() + 1) + j]: 0 not tried, 1 matches, 2 does not; whether the text
    // from word i on is made of the key's words from word j on.
    QVector<char> known((t.size() + 1) * (k.size() + 1), 0);
    std::function<bool(int, int)> matches = [&](int i, int j) -> bool {
        if (i == t.size())
            return true;
        if (j == k.size())
            return false;
        char& memo = known[i * (k.size() + 1) + j];
        if (memo)
            return memo == 1;
        const QString& word = k.at(j);
        bool ok = SilentKeyWords().contains(word) && matches(i, j + 1);
        const auto other = WrittenOtherwise().constFind(word);
        if (!ok && other != WrittenOtherwise().constEnd() && t.mid(i, other->size()) == *other)
            ok = matches(i + other->size(), j + 1);
        if (!ok && IsShortFor(word, t.at(i)))
            ok = matches(i + 1, j + 1);
        // One key word written as several: "iomodule" as "I/O module".
        QString joined = t.at(i);
        for (int r = i + 1; !ok && r < t.size() && joined.size() < word.size(); ++r) {
            joined += t.at(r);
            ok = joined == word && matches(r + 1, j + 1);
        }
        // Initials: "md" as "motion detection".
        if (!ok && word.size() >= 2 && i + word.size() <= t.size()) {
            bool initials = true;
            for (int n = 0; n < word.size() && initials; ++n)
                initials = t.at(i + n).at(0) == word.at(n);
            ok = initials && matches(i + word.size(), j + 1);
        }
        memo = ok ? 1 : 2;
        return ok;
    };
    for (int start = 0; start < k.size(); ++start) {
        if (matches(0, start))
            return true;
    }
    return false;
}

bool HasMessageShape(const QString& text)
{
    static const QSet<QString> first = {
        "no",   "invalid", "cannot", "can",   "please",    "fail",        "failed", "unable",
        "not",  "confirm", "error",  "wrong", "incorrect", "duplicate",   "exceed", "too",
        "must", "is",      "are",    "do",    "already",   "unsupported", "empty",
    };
    static const QSet<QString> last = {
        "failed",  "fail",    "failure", "error",     "invalid",     "success",  "successful", "unauthorized", "lost",
        "exist",   "exists",  "existed", "empty",     "exceed",      "exceeded", "reached",    "unavailable",  "denied",
        "expired", "timeout", "found",   "supported", "unsupported", "blank",    "mismatch",
    };
    const QStringList words = TextWords(text);
    return words.size() >= 2 && (first.contains(words.first()) || last.contains(words.last()));
}

SourcePlaces::SourcePlaces(const QString& sourceDir, const QStringList& folders, const QStringList& skippedFiles)
{
    for (const QString& folder : folders) {
        QDirIterator it(sourceDir + QLatin1Char('/') + folder, {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                        QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            const QString relative = path.mid(sourceDir.size() + 1);
            if (!skippedFiles.contains(relative))
                ReadFile(path, relative);
        }
    }
}

void SourcePlaces::ReadFile(const QString& path, const QString& relative)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    ++m_fileCount;
    static const QRegularExpression prefixLiteral(QStringLiteral("\"([a-z0-9]+_[a-z0-9_]*_)\""));
    int lineNo = 0;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine());
        ++lineNo;
        const QString place = relative + QLatin1Char(':') + QString::number(lineNo);
        int start = -1;
        for (int i = 0; i <= line.size(); ++i) {
            const bool wordChar = i < line.size() && (line.at(i).isLetterOrNumber() || line.at(i) == QLatin1Char('_'));
            if (wordChar && start < 0)
                start = i;
            if (!wordChar && start >= 0) {
                const QString word = line.mid(start, i - start);
                if (!m_firstPlace.contains(word))
                    m_firstPlace.insert(word, place);
                start = -1;
            }
        }
        if (line.contains(QLatin1String("_\""))) {
            auto match = prefixLiteral.globalMatch(line);
            while (match.hasNext())
                m_prefixes.append({match.next().captured(1), place});
        }
    }
}

QString SourcePlaces::PlaceOf(const QString& key, int textId) const
{
    const auto named = m_firstPlace.constFind(key);
    if (named != m_firstPlace.constEnd())
        return *named;
    for (const auto& prefix : m_prefixes) {
        if (key.startsWith(prefix.first) && key.size() > prefix.first.size())
            return prefix.second + QStringLiteral(" (built from \"") + prefix.first + QStringLiteral("\")");
    }
    const auto numbered = m_firstPlace.constFind(QString::number(textId));
    if (numbered != m_firstPlace.constEnd())
        return *numbered + QStringLiteral(" (perhaps, as text id ") + QString::number(textId) + QLatin1Char(')');
    return QString();
}

} // namespace KeyWordsScan
