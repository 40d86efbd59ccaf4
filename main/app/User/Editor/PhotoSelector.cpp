/*
 * Arranges a delete and an upload button above a framed photo widget and forwards the form's
 * operations to it. The photo state, including the committed one, lives in that widget. SetUser
 * loads a record and commits it, while the two slots change the photo without committing, so the
 * form can still see and revert the change.
 */
#include "main/app/User/Editor/PhotoSelector.h"

#include "gui/Button/UlvoButtons.h"
#include "gui/Button/UlvoSpecialButtons.h"
#include "lib/Text/TextLookup.h"
#include "main/app/User/UserController.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {
const QString kDefaultPhoto = QStringLiteral(":/User/images/%x/Thumb/icon_thumb_user_l.png");
}

PhotoSelector::PhotoSelector(UserController* controller, const QSize& pictureSize, QWidget* parent)
    : QWidget(parent), m_pController(controller), m_pictureSize(pictureSize)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(5);
    m_pDelete = new UlvoButton(this);
    m_pUpload = new UlvoFileButton(QString(), this);
    m_pUpload->SetFilter(QStringLiteral("Images (*.png *.jpg *.jpeg *.gif *.bmp)"));
    buttons->addWidget(m_pDelete);
    buttons->addWidget(m_pUpload);
    buttons->addStretch();
    layout->addLayout(buttons);

    auto* pictureRow = new QHBoxLayout;
    m_pFrame = new QWidget(this);
    // The frame has a fixed size, so the row keeps its room whatever picture is shown.
    m_pFrame->setFixedSize(pictureSize);
    m_pPicture = new UlvoPhotoWidget(m_pFrame);
    m_pPicture->SetDefaultImagePath(kDefaultPhoto, QSize(120, 90));
    m_pPicture->SetShrinkOnlyWithin(pictureSize);
    // The file's header is read first, so that a huge or hostile picture is refused before
    // it is decoded; the same limits hold when it is uploaded.
    m_pPicture->SetFileCheck(&UserController::IsPhotoFileAcceptable);
    // The controller may be null; the photo widget then gets no photo manager.
    m_pPicture->SetPhotoManager(controller ? controller->GetPhotoManager() : nullptr);
    pictureRow->addWidget(m_pFrame);
    pictureRow->addStretch();
    layout->addLayout(pictureRow);
    layout->addStretch();
    // The buttons are created without text, and this call gives them their first labels, so it has
    // to follow their creation.
    Retranslate();

    connect(m_pUpload, &UlvoFileButton::SigPathSelected, this, &PhotoSelector::SlotLoadLocalPhoto);
    connect(m_pDelete, &QAbstractButton::clicked, this, [this] { SlotDeleteSelection(); });
    connect(m_pPicture, &UlvoPhotoWidget::SigPhotoShown, m_pDelete, &QWidget::setEnabled);
    // Runs after the connections, so that a SigPhotoShown it sends reaches the delete button and
    // sets whether it is enabled.
    m_pPicture->Refresh();
}

void PhotoSelector::Retranslate()
{
    m_pDelete->setText(GetTextByKey(QStringLiteral("tq_common_common_delete")));
    m_pUpload->setText(GetTextByKey(QStringLiteral("tq_common_common_upload")));
}

QSize PhotoSelector::sizeHint() const
{
    // The 5 here and the 10 below repeat the spacings set in the constructor and must change with
    // them. With a picture of 120 x 90 and buttons 80 and 70 wide and 28 high, the hint is 155 x
    // 128.
    const int buttonsWidth = m_pUpload->sizeHint().width() + m_pDelete->sizeHint().width() + 5;
    const int buttonsHeight = qMax(m_pUpload->sizeHint().height(), m_pDelete->sizeHint().height());
    return QSize(qMax(m_pictureSize.width(), buttonsWidth), m_pictureSize.height() + buttonsHeight + 10);
}

// A record without a photo name clears the picture. Otherwise the form mode decides whether the
// name is a local path or a photo on the server, which is requested together with its timestamp.
void PhotoSelector::SetUser(const UserData& user, int formMode)
{
    const QString name = user.GetPhotoName();
    if (name.isEmpty())
        m_pPicture->ClearPhoto();
    else if (formMode == 0)
        // The add wizard keeps the chosen local file's path in the record.
        m_pPicture->LoadFile(name);
    else
        m_pPicture->SetServerPhoto(name, user.GetPhotoTmstmp());
    // Makes the photo just set the reference state, so that filling the form does not count as a
    // user's change.
    Commit();
}

void PhotoSelector::SlotLoadLocalPhoto(QString strFile)
{
    m_pPicture->LoadFile(strFile);
}

// Clears the shown photo without a Commit, so Revert still has the earlier one to return to.
void PhotoSelector::SlotDeleteSelection()
{
    m_pPicture->ClearPhoto();
}

void PhotoSelector::ResetToDefault()
{
    m_pPicture->ResetToDefault();
}

void PhotoSelector::Revert()
{
    m_pPicture->Revert();
}

bool PhotoSelector::IsDirty()
{
    return m_pPicture->IsDirty();
}

bool PhotoSelector::IsDefault()
{
    return m_pPicture->IsDefault();
}

void PhotoSelector::Commit()
{
    m_pPicture->Commit();
}
