#pragma once
#include <QString>
#include <QWidget>

class QHBoxLayout;
class QLabel;

// The status words of the server's volumes and drives and the storage texts that the
// capacity card and the storage tab share. GUI thread (translated texts).
enum StorageStatusType {
    STORAGE_STATUS_UNKNOWN = 0,
    STORAGE_STATUS_NORMAL,
    STORAGE_STATUS_WARNING,
    STORAGE_STATUS_FAILURE,
    STORAGE_STATUS_REPAIRING
};

QString GetStatusText(const QString& word);
int GetStatusType(const QString& word);
QString GetStatusColor(const QString& word);
QString GetStatusHtml(const QString& word);
// Column 0 is the text colour, 1 to 3 the ring's gradient stops; the row follows the
// percentage (90 and more red, 80 to 89 orange, below blue).
QString GetUsageColor(int percent, int index);
// A byte count written as a decimal number, in the largest unit up to TB.
QString FormatSize(const QString& bytes, int decimals);
QString GetDiskName(int number);
QString FormatTemperature(int celsius);
QString GetVolumeDisplayName(const QString& id);
// ceil(used x 100 / total) within 0..100; 0 for a total of 0 or sizes that are no numbers.
int UsedPercent(const QString& usedSize, const QString& totalSize);

// One volume of the storage tab: a ring of its used percentage with the number in the
// middle, its name and coloured status, a description and its used and total size.
// The ring is painted once per percentage into the application's pixmap cache. Widget
// owned by its Qt parent; GUI thread.
class StorageCapacityWidget : public QWidget
{
    Q_OBJECT
public:
    explicit StorageCapacityWidget(QWidget* parent);
    ~StorageCapacityWidget() override;

    void SetTitle(const QString& name, const QString& status);
    void SetDescription(const QString& text);
    // Given once per card: the percentage labels are added, not replaced.
    void SetCapacity(const QString& usedSize, const QString& totalSize);

    int GetUsedPercent() const { return m_nPercent; }
    QLabel* GetTitleLabel() const { return m_pTitle; }
    QLabel* GetDescriptionLabel() const { return m_pDescription; }
    QLabel* GetCapacityLabel() const { return m_pCapacity; }
    QWidget* GetPieArea() const { return m_pPie; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void UpdatePercent(const QString& usedSize, const QString& totalSize);

    int m_nPercent = 0;
    QWidget* m_pPie;
    QHBoxLayout* m_pPieLayout;
    QLabel* m_pTitle;
    QLabel* m_pDescription;
    QLabel* m_pCapacity;
};
