/*
 * Builds a small fixed-size window with an icon, three lines of text and a legal line, and keeps
 * at most one tracked at a time. ShowAboutDialog creates the window and holds it in a guarded
 * pointer, which turns null when closing has deleted the window, so the next call builds a new
 * one.
 */
#include "main/desktop/ApplicationMenu/AboutWindow.h"

#include "gui/Window/Host/UlvoScaleInfo.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/UlvoVersions.h"
#include "resources/desktop/UlvoDesktopResources.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace {
const int kMaker = 3687;
const int kProduct = 3231;
const int kVersion = 3324;
const int kAbout = 3327;
const QString kIcon = QStringLiteral(":/SystemTray/images/app_icon_512.png");

// The object name gives style sheets a handle on each label. The fixed heights matter, because the
// window's size is the sum of its parts.
QLabel* MakeLabel(QWidget* parent, const char* name, int height, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setFixedHeight(height);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}
} // namespace

AboutWindow::AboutWindow(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::WindowCloseButtonHint)
{
    InitDesktopResources();
    setFixedSize(450, 182);
    setWindowIcon(QIcon(kIcon));
    setWindowTitle(GetText(kAbout));
    // The window deletes itself on close, so it must be created with new and callers must not keep
    // a plain pointer to it.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::ApplicationModal);

    auto* root = new QWidget(this);
    root->setObjectName(QStringLiteral("AboutWindow"));
    root->setGeometry(0, 0, 450, 182);
    auto* rootLayout = new QVBoxLayout(root);
    rootLayout->setContentsMargins(0, 0, 0, 0);
    rootLayout->setSpacing(0);

    auto* upper = new QWidget(root);
    // The heights add up to the window: 154 here and 28 for the legal line make 182. Inside, 154
    // less the margins of 28 and 30 leaves exactly the icon's 96.
    upper->setFixedSize(450, 154);
    auto* upperLayout = new QHBoxLayout(upper);
    upperLayout->setContentsMargins(24, 28, 24, 30);
    upperLayout->setSpacing(0);
    auto* icon = new QLabel(upper);
    icon->setFixedSize(96, 96);
    icon->setPixmap(LoadScaledPixmap(kIcon, QSize(96, 96)));
    auto* column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(MakeLabel(upper, "LabelUlvo", 18, GetText(kMaker)));
    column->addWidget(MakeLabel(upper, "LabelTqc", 28, GetText(kProduct)));
    column->addSpacing(4);
    // The bold tags work because QLabel detects rich text by itself.
    column->addWidget(
        MakeLabel(upper, "LabelVersion", 24,
                  QStringLiteral("<b>%1:</b> %2").arg(GetText(kVersion), GetClientVersionWithBuild(false))));
    column->addStretch();
    upperLayout->addWidget(icon);
    upperLayout->addSpacing(24);
    upperLayout->addLayout(column);

    // The one-line legal notice under the upper part.
    QLabel* legal = MakeLabel(root, "LabelLegal", 28, QStringLiteral("\u00A9 %1").arg(GetText(kMaker)));
    rootLayout->addWidget(upper);
    rootLayout->addWidget(legal);
}

AboutWindow* ShowAboutDialog(QWidget* parent)
{
    // The parent counts only when a window is created; with one already open it is ignored.
    static QPointer<AboutWindow> window;
    if (!window) {
        window = new AboutWindow(parent);
        window->show();
    }
    window->raise();
    return window;
}
