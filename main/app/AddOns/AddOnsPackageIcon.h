#pragma once
#include <QImage>
#include <QWidget>

// The 120 x 120 picture of an add-on package; draws nothing until an image is set.
class AddOnsPackageIcon : public QWidget
{
    Q_OBJECT
public:
    explicit AddOnsPackageIcon(QWidget* parent);

    // ":/AddOns/images/%x/Modules/<serviceName>.png" at the widget's size.
    void SetImage(const QString& serviceName);
    const QImage& GetImage() const { return m_image; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_image;
};
