// Shows a base window with each basic field type of the widget library on a stand-in
// desktop, so that the look can be checked on screen or in a screenshot; --items shows
// the item views instead, --fields the filter fields, --pos the POS data definition page,
// --pos-edit and --pos-add the POS device edit window and add wizard.
#include "gui/Button/UlvoButtons.h"
#include "gui/Button/UlvoMenuButton.h"
#include "gui/Button/UlvoSpecialButtons.h"
#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/Panel/UlvoFieldSet.h"
#include "gui/Panel/UlvoHintPanel.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "gui/Widget/UlvoLabels.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "gui/Widget/Paint/UlvoStatusIcons.h"
#include "gui/Widget/UlvoTextEdit.h"
#include "gui/Window/Host/UlvoDesktopHost.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "gui/Window/Host/UlvoScaleInfo.h"
#include "gui/Window/UlvoWindow.h"
#include "gui/Window/UlvoWindowHeader.h"
#include "lib/Language/UlvoLanguage.h"
#include "lib/Text/TextKeyTable.h"
#include "resources/gui/UlvoGuiResources.h"
#include "resources/translations/TranslationResources.h"
#include "tools/gallery/GalleryFields.h"
#include "tools/gallery/GalleryItemViews.h"
#include "tools/gallery/GalleryPanels.h"
#include "tools/gallery/GalleryPos.h"
#include "tools/gallery/GallerySources.h"

#include <QApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QTimer>

namespace {
// The gallery's own desktop: a grey main widget whose whole area is the desktop.
class GalleryDesktop : public UlvoDesktopHost
{
public:
    // The area and relay are set before SetDesktopHost registers this object, so whoever reaches
    // the host through that registration never reads an unset pointer. Keep the registration last
    // if more members are added.
    GalleryDesktop()
    {
        m_main.resize(1100, 740);
        m_main.setWindowTitle(QStringLiteral("Widget gallery"));
        // The selector matches by object name, so the grey stays on the main widget and is not
        // inherited by the windows and fields inside it. The name set below has to stay the same
        // as the one in the selector.
        m_main.setStyleSheet(QStringLiteral("QWidget#GalleryDesktop{background-color: #5A6B78;}"));
        m_main.setObjectName(QStringLiteral("GalleryDesktop"));
        m_main.setAttribute(Qt::WA_StyledBackground, true);
        m_area = new QWidget(&m_main);
        // The size is copied once from the main widget, which is why the resize to 1100 by 740 has
        // to come first. No layout ties the two together.
        m_area->setGeometry(m_main.rect());
        m_relay = new UlvoAppEventRelay(&m_main);
        SetDesktopHost(this);
    }
    // A destructor body runs before the members are destroyed, so the host is unregistered while
    // m_main still exists. Widgets left under m_main are then deleted with no host registered.
    ~GalleryDesktop() override { SetDesktopHost(nullptr); }
    // m_main is held by value and is therefore const inside a const method; the cast gives callers
    // the mutable widget that the interface asks for. GetDesktopArea needs no cast because it
    // returns a stored pointer.
    QWidget* GetMainWidget() const override { return const_cast<QWidget*>(&m_main); }
    QWidget* GetDesktopArea() const override { return m_area; }
    bool IsStandaloneApp() const override { return false; }
    int GetStandaloneAppType() const override { return 0; }
    void RaiseDesktopWin(UlvoBaseWindow* window) override { window->raise(); }
    void OpenDesktopWin(UlvoBaseWindow* window) override
    {
        window->show();
        window->raise();
    }
    UlvoAppEventRelay* GetEventRelay() const override { return m_relay; }
    // Left empty because this host reports that it is not a standalone app, so there are no such
    // buttons to wire.
    void ConnectStandaloneButtons(QAbstractButton*, QAbstractButton*, QObject*) override {}

    QWidget m_main;
    // Child of m_main, which deletes it; the desktop must not delete it as well.
    QWidget* m_area;
    UlvoAppEventRelay* m_relay;
};

// Lays the fields out in a four-column grid: columns 0 and 1 hold the caption and field of the
// left half, columns 2 and 3 those of the right half. The row counter is advanced by hand after
// both halves are placed.
QWidget* BuildFields(QWidget* parent)
{
    auto* fields = new QWidget(parent);
    auto* form = new QGridLayout(fields);
    form->setContentsMargins(0, 12, 0, 12);
    form->setHorizontalSpacing(16);
    form->setVerticalSpacing(10);
    int row = 0;
    // Row is captured by reference, so each call uses its current value, and two calls without
    // ++row between them share a grid row. Column 1, for example, puts the label in grid column 2
    // and the field in grid column 3.
    const auto addRow = [&](const QString& caption, QWidget* field, int column = 0) {
        auto* label = new UlvoLabel(caption, fields);
        form->addWidget(label, row, column * 2);
        form->addWidget(field, row, column * 2 + 1);
    };

    auto* name = new UlvoLineEdit(fields, 1, false, -1, true);
    name->setText(QStringLiteral("Front door camera"));
    addRow(QStringLiteral("Name"), name);
    auto* ip = new UlvoLineEdit(fields, 3, false, -1, true);
    ip->setText(QStringLiteral("127.0.0.1"));
    ip->Validate();
    addRow(QStringLiteral("IP address"), ip, 1);
    ++row;

    auto* port = new UlvoLineEdit(fields, 6, false, -1, true);
    // The range is set before the text, and 5000 lies inside 1 to 65535, so the field starts with
    // an acceptable value.
    port->SetRange(1, 65535, true);
    port->setText(QStringLiteral("5000"));
    addRow(QStringLiteral("Port"), port);
    auto* search = new UlvoLineEdit(fields, 0, true, -1, true);
    search->SetClearButtonEnabled(true);
    search->setText(QStringLiteral("search text"));
    addRow(QStringLiteral("Search"), search, 1);
    ++row;

    auto* combo = new UlvoComboBox(fields);
    combo->AddItem(QStringLiteral("H.264"), 1);
    combo->AddItem(QStringLiteral("H.265"), 2);
    combo->AddItem(QStringLiteral("MJPEG"), 3);
    // This is a position, not the number given to AddItem: index 0 selects H.264, which was added
    // with 1.
    combo->setCurrentIndex(0);
    addRow(QStringLiteral("Codec"), combo);
    // Gets no items on purpose of display: it shows how a combo box looks with nothing to choose,
    // next to a filled one.
    auto* empty = new UlvoComboBox(fields);
    addRow(QStringLiteral("Profile"), empty, 1);
    ++row;

    auto* check = new UlvoCheckBox(QStringLiteral("Enable recording"), fields);
    check->setChecked(true);
    // The check box carries its own text, so it goes straight into field column 1 without addRow,
    // and label column 0 stays empty in this row.
    form->addWidget(check, row, 1);
    // addRow takes one widget per cell, so both radio buttons are wrapped in a container. Its
    // margins are zero to keep them in line with the other fields.
    auto* radioRow = new QWidget(fields);
    auto* radios = new QHBoxLayout(radioRow);
    radios->setContentsMargins(0, 0, 0, 0);
    auto* r1 = new UlvoRadioButton(QStringLiteral("Continuous"), radioRow);
    auto* r2 = new UlvoRadioButton(QStringLiteral("On motion"), radioRow);
    r1->setChecked(true);
    radios->addWidget(r1);
    radios->addWidget(r2);
    addRow(QStringLiteral("Mode"), radioRow, 1);
    ++row;

    auto* wrap = new UlvoWordWrapCheckBox(
        QStringLiteral("Keep the recordings of this camera when the storage is full. Older recordings of other "
                       "cameras are removed first."),
        fields, true);
    wrap->SetInfoToolTip(QStringLiteral("Info"));
    // Spans columns 1 to 3, which gives the long text the width of both halves before it has to
    // wrap.
    form->addWidget(wrap, row, 1, 1, 3);
    ++row;

    auto* elide =
        new UlvoElideLabel(QStringLiteral("A value label that is elided when the column is narrow"), fields, true);
    // The fixed width is what makes the elision visible; in a stretching column the whole text
    // might fit.
    elide->setFixedWidth(220);
    addRow(QStringLiteral("Elided value"), elide);
    auto* note = new UlvoNoteLabel(fields);
    note->setText(QStringLiteral("Note label text"));
    addRow(QStringLiteral("Note"), note, 1);
    ++row;

    auto* text = new UlvoTextEdit(fields, 0, 1, false);
    text->setText(QStringLiteral("http://camera.example/cgi-bin/event?id=1"));
    text->setFixedHeight(56);
    addRow(QStringLiteral("Action URL"), text);
    auto* progress = new UlvoProgressBar(fields);
    progress->setValue(64);
    addRow(QStringLiteral("Progress"), progress, 1);
    ++row;

    auto* buttons = new QWidget(fields);
    auto* buttonRow = new QHBoxLayout(buttons);
    buttonRow->setContentsMargins(0, 0, 0, 0);
    buttonRow->setSpacing(10);
    auto* plain = new UlvoButton(QStringLiteral("Test"), buttons);
    auto* blue = new UlvoBlueButton(buttons);
    blue->SetElidedText(QStringLiteral("Apply"));
    auto* black = new UlvoBlackButton(buttons);
    black->SetElidedText(QStringLiteral("Reset"));
    auto* red = new UlvoRedButton(buttons);
    red->SetElidedText(QStringLiteral("Delete"));
    auto* disabled = new UlvoBlueButton(buttons);
    disabled->SetElidedText(QStringLiteral("Disabled"));
    disabled->setEnabled(false);
    auto* menu = new UlvoMenuButton(QStringLiteral("More"), buttons);
    menu->InitMenu({new UlvoTickButton(QStringLiteral("List view"), nullptr), nullptr,
                    new UlvoBaseButton(QStringLiteral("Export"), nullptr)});
    auto* split = new UlvoMenuButton(buttons);
    split->SetButtonType(2);
    split->SetItemList({0, 1});
    split->InitMenu({new UlvoBaseButton(QStringLiteral("Thumbnails"), nullptr)});
    // The casts give the braced list a single element type; with the different button classes the
    // type of the list could not be deduced. The fixed size policy keeps each button at its size
    // hint, and the stretch added after the loop takes the remaining width.
    for (QWidget* b : {static_cast<QWidget*>(plain), static_cast<QWidget*>(blue), static_cast<QWidget*>(black),
                       static_cast<QWidget*>(red), static_cast<QWidget*>(disabled), static_cast<QWidget*>(menu),
                       static_cast<QWidget*>(split)}) {
        b->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        buttonRow->addWidget(b);
    }
    buttonRow->addStretch(1);
    form->addWidget(buttons, row, 0, 1, 4);
    // Both field columns get the same stretch and the caption columns none, so extra width is
    // split evenly between the two halves and the captions stay as narrow as their text.
    form->setColumnStretch(1, 1);
    form->setColumnStretch(3, 1);
    return fields;
}

// Values shown in narrow columns: the eliding labels and the audio buttons.
QWidget* BuildAudioFields(QWidget* parent)
{
    // Called once for the audio set and once for the folded schedule set. Each call builds new
    // widgets, since a widget can have only one parent.
    auto* fields = new QWidget(parent);
    auto* form = new QGridLayout(fields);
    form->setContentsMargins(0, 8, 0, 8);
    form->setHorizontalSpacing(16);
    form->addWidget(new UlvoLabel(QStringLiteral("Audio source"), fields), 0, 0);
    auto* source = new UlvoAutoElideLabel(
        QStringLiteral("Built-in microphone of the entrance camera, line input 2 (left channel)"), fields, true);
    source->setFixedWidth(200);
    form->addWidget(source, 0, 1);
    auto* mic = new UlvoAudioButton(fields);
    mic->setFixedSize(32, 32);
    mic->SetBtnState(0);
    form->addWidget(mic, 0, 2);
    auto* talk = new UlvoImgToggleButton(fields, 1);
    talk->setChecked(true);
    form->addWidget(talk, 0, 3);
    auto* preview = new UlvoImgToggleButton(fields, 0);
    form->addWidget(preview, 0, 4);
    // Column 5 holds nothing and absorbs the spare width, so the controls in columns 0 to 4 stay
    // packed to the left.
    form->setColumnStretch(5, 1);
    return fields;
}

// The field sets of the default page.
void AddFieldSets(UlvoWindow* window)
{
    // Each set follows the same steps: the content is created with the set's content area as its
    // parent, handed to the set, and the set is then added to the window. The order of the
    // AddContentWidget calls is the order on the page.
    auto* general = new UlvoFieldSet(window->GetContentWidget());
    general->SetTitle(QStringLiteral("General"));
    general->SetContentWidget(BuildFields(general->GetContentArea()));
    window->AddContentWidget(general);
    auto* audio = new UlvoFieldSet(window->GetContentWidget());
    audio->SetTitle(QStringLiteral("Audio & talk"));
    audio->SetInfoTip(QStringLiteral("Two-way audio needs a camera with a speaker."));
    audio->SetContentWidget(BuildAudioFields(audio->GetContentArea()));
    window->AddContentWidget(audio);
    auto* schedule = new UlvoFieldSet(window->GetContentWidget());
    schedule->SetTitle(QStringLiteral("Schedule"));
    schedule->SetSubTitle(QStringLiteral("folded"));
    // Animation is turned off before SetCollapsed, so the set starts out folded instead of being
    // caught halfway in a screenshot.
    schedule->SetAnimated(false);
    schedule->SetContentWidget(BuildAudioFields(schedule->GetContentArea()));
    schedule->SetCollapsed(true);
    window->AddContentWidget(schedule);
    // Added after the last set so that spare height collects below the sets instead of being
    // spread between them.
    window->AddContentStretch(1);
}
} // namespace

// Sets up resources, language and style first, then the desktop and its main window, then the
// optional windows and the optional screenshot. The page options exclude each other, with --items
// winning over --fields, while the later options are tested independently and can be combined.
int main(int argc, char** argv)
{
    // As the client does, the scale is fixed before the application exists (1 unless given).
    if (!qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
        qputenv("QT_SCALE_FACTOR", "1");
    QApplication app(argc, argv);
    // Resources have to be registered before ReadStyleSheet below, because a path that begins with
    // :/ is looked up among them.
    InitGuiResources();
    InitTranslationResources();
    // installTranslator does not take ownership, so the translator is a local of main that stays
    // alive until the event loop has ended.
    LanguageTranslator translator(QStringLiteral("enu"));
    QCoreApplication::installTranslator(&translator);
    InitTextKeyTable();
    app.setFont(GetUiFont());
    app.setStyleSheet(ReadStyleSheet(QStringLiteral(":/gui/UlvoStyleSheet.qss")));

    const QStringList args = app.arguments();
    const int shotIndex = args.indexOf(QStringLiteral("--screenshot"));
    // The path is the argument after --screenshot. With "gallery --screenshot out.png" the index
    // is 1 and 2 is below the size 3, so the path is out.png. If the option comes last, the test
    // fails, the path stays empty and the gallery simply runs on screen.
    const QString shotPath = shotIndex >= 0 && shotIndex + 1 < args.size() ? args.at(shotIndex + 1) : QString();

    // Created after the application and before the first window: the host is registered when
    // windows are built, and its widgets are destroyed while the QApplication still exists.
    GalleryDesktop desktop;
    auto* window = new UlvoWindow(Json::Value());
    window->SetTitle(QStringLiteral("Camera settings"));
    window->AddWindowFlags(WIN_FLAG_MAXIMIZE | WIN_FLAG_MINIMIZE | WIN_FLAG_HELP | WIN_FLAG_RESIZABLE);
    if (args.contains(QStringLiteral("--items"))) {
        window->SetTitle(QStringLiteral("Cameras"));
        window->AddContentWidget(BuildItemViews(window->GetContentWidget()));
    } else if (args.contains(QStringLiteral("--fields"))) {
        window->SetTitle(QStringLiteral("Recording filter"));
        window->AddContentWidget(BuildFieldsPage(window->GetContentWidget()));
    } else {
        AddFieldSets(window);
    }
    window->AddRight(BOTTOM_BAR_SAVE);
    window->AddRight(BOTTOM_BAR_CANCEL);
    window->GetBottomBar()->ShowStatusByCode(STATUS_PRESS_SAVE);
    window->setGeometry(40, 20, 1000, 680);
    desktop.m_main.show();
    window->show();
    window->SlotMoveWindow(QPoint(40, 20));

    // Each optional window is raised after it is shown, so when several options are given, the one
    // tested later ends up above the earlier ones.
    if (args.contains(QStringLiteral("--panels"))) {
        UlvoWindow* panels = BuildPanelGallery();
        panels->setGeometry(80, 60, 900, 560);
        panels->show();
        panels->raise();
        panels->SlotMoveWindow(QPoint(80, 60));
    }

    if (args.contains(QStringLiteral("--sources"))) {
        UlvoWindow* sources = BuildSourceGallery();
        sources->setGeometry(30, 30, 1040, 620);
        sources->show();
        sources->raise();
        sources->SlotMoveWindow(QPoint(30, 30));
    }

    // The list compares whole arguments, so --pos-edit and --pos-add do not trigger this branch.
    if (args.contains(QStringLiteral("--pos"))) {
        UlvoWindow* pos = BuildPosGallery();
        pos->setGeometry(10, 10, 1080, 700);
        pos->show();
        pos->raise();
        pos->SlotMoveWindow(QPoint(10, 10));
    }

    // Unlike the gallery windows above, the edit window and the add wizard are given no geometry
    // here; they keep the size they set themselves and are merely moved.
    if (args.contains(QStringLiteral("--pos-edit"))) {
        UlvoBaseWindow* edit = BuildPosEditGallery();
        edit->show();
        edit->raise();
        edit->SlotMoveWindow(QPoint(120, 50));
    }

    if (args.contains(QStringLiteral("--pos-add"))) {
        UlvoBaseWindow* add = BuildPosAddGallery();
        add->show();
        add->raise();
        add->SlotMoveWindow(QPoint(120, 60));
    }

    if (args.contains(QStringLiteral("--message")))
        ShowMsgBox(window, QStringLiteral("Discard the changes of this camera?<br/>They cannot be restored."),
                   MSG_ICON_QUESTION, MSG_BUTTONS_YES_NO, true);

    if (!shotPath.isEmpty()) {
        // The delay gives the windows time to be laid out and painted. It must stay longer than
        // the 600 ms after which BuildPosEditGallery delivers its picture, or a shot of --pos-edit
        // would miss it. Capturing by reference works because the locals of main live until exec
        // returns.
        QTimer::singleShot(800, &app, [&]() {
            const bool saved = desktop.m_main.grab().save(shotPath);
            // The exit code tells a calling script whether the picture was written: 0 when save
            // succeeded, 1 when it failed, for instance on a folder that does not exist.
            app.exit(saved ? 0 : 1);
        });
    }
    return app.exec();
}
