/*
 * Runs a sequence of pages that sit in a stacked layout and are addressed by id. m_PageIndex maps
 * an id to its layout position, and m_History holds the ids visited so far, with the current page
 * last. Next validates the page, asks it for the following id, creates that page if needed and
 * appends it; Previous cleans the page up and drops it from the history. Pages share values
 * through m_Fields, filled by their SigFieldChanged signals. Closing clears history and fields, so
 * the next show starts from the beginning.
 */
#include "main/misc/Wizard/UlvoWizard.h"

#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Widget/UlvoStatusWidget.h"
#include "gui/Button/UlvoBaseButton.h"
#include "main/misc/Debug/DebugLogger.h"
#include "main/misc/Wizard/UlvoWizardPage.h"

#include <QHBoxLayout>
#include <QPropertyAnimation>
#include <QStackedLayout>

namespace {
const int kFormInvalidStatus = 0x103;
}

UlvoWizard::UlvoWizard() : UlvoBaseWindow(Json::Value())
{
    m_pBottomBar = new UlvoBottomBar(GetContentWidget());
    m_pPageContainer = new QWidget(GetContentWidget());
    m_pPageContainer->setObjectName(QStringLiteral("WizardPages"));
    m_pPageLayout = new QStackedLayout(m_pPageContainer);

    setMinimumSize(729, 555);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::MinimumExpanding);
    GetContentWidget()->layout()->setContentsMargins(20, 0, 20, 0);
    m_pPageContainer->setMinimumSize(400, 200);
    m_pPageContainer->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    AddContentWidget(m_pPageContainer);
    AddContentWidget(m_pBottomBar);

    m_pGeometryAnimation = new QPropertyAnimation(this, "geometry", this);
    m_pGeometryAnimation->setDuration(200);

    connect(this, &UlvoBaseWindow::SigCloseClicked, this, &UlvoWizard::SlotClose);
    connect(m_pBottomBar->GetButton(BOTTOM_BAR_PREVIOUS), &QPushButton::clicked, this, &UlvoWizard::SlotPrevious);
    connect(m_pBottomBar->GetButton(BOTTOM_BAR_NEXT), &QPushButton::clicked, this, &UlvoWizard::SlotNext);
    connect(m_pBottomBar->GetButton(BOTTOM_BAR_FINISH), &QPushButton::clicked, this, &UlvoWizard::SlotFinish);
    connect(m_pBottomBar->GetButton(BOTTOM_BAR_CANCEL), &QPushButton::clicked, this, &UlvoWizard::SlotClose);
}

// The base creates nothing. A derived wizard can build the page for the id here and register it
// with SetPage; both callers look the id up again afterwards.
void UlvoWizard::CreatePage(int) {}

UlvoWizardPage* UlvoWizard::CurrentPage() const
{
    return qobject_cast<UlvoWizardPage*>(m_pPageLayout->currentWidget());
}

UlvoWizardPage* UlvoWizard::GetPage(int id) const
{
    if (!m_PageIndex.contains(id))
        return nullptr;
    return qobject_cast<UlvoWizardPage*>(m_pPageLayout->widget(m_PageIndex.value(id)));
}

void UlvoWizard::SetPage(int id, UlvoWizardPage* page)
{
    if (!page) {
        ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_ERROR, "Page is null");
        return;
    }
    connect(page, &UlvoWizardPage::SigFieldChanged, this, &UlvoWizard::OnFieldChanged);
    // The count before adding is the position the new page will get: with two pages present, the
    // third is stored as 2. Removing a page from the layout would shift these positions and break
    // the mapping.
    m_PageIndex.insert(id, m_pPageLayout->count());
    m_pPageLayout->addWidget(page);
    page->SetWizard(this);
    GetContentWidget()->adjustSize();
}

void UlvoWizard::SetStartId(int id)
{
    // This is only a warning, because showEvent still gives CreatePage a chance to supply the
    // page.
    if (!m_PageIndex.contains(id))
        ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_WARN, "Start id not in page hash");
    m_StartId = id;
}

void UlvoWizard::SetWizardTitle(const QString& text)
{
    SetTitle(text);
}

void UlvoWizard::MakeCurrent(int index)
{
    m_pPageLayout->setCurrentIndex(index);
}

void UlvoWizard::showEvent(QShowEvent* event)
{
    UlvoBaseWindow::showEvent(event);
    if (!m_PageIndex.contains(m_StartId))
        CreatePage(m_StartId);
    if (m_pPageLayout->count() == 0) {
        ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_ERROR, "No wizard page is added to wizard");
        return;
    }
    adjustSize();
    // An empty history means a fresh start. When the window is merely shown again, the history
    // still has entries, so the current page is kept and not initialised a second time.
    if (m_History.isEmpty()) {
        // A start id without a page is reported and the wizard stays without a current
        // page, rather than silently starting on whatever page happens to come first.
        if (!m_PageIndex.contains(m_StartId)) {
            m_blStartMissing = true;
            ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_ERROR, "Start page id '%d' not in the mapping table", m_StartId);
            PrintMapping();
            m_pBottomBar->ClearButtons();
            m_pBottomBar->AddRight(BOTTOM_BAR_CANCEL);
            m_pBottomBar->ShowWarningByCode(kFormInvalidStatus, 0);
            // QStackedLayout makes its first page current by itself, so the page area is hidden to
            // keep that page out of sight. Only Cancel is offered.
            m_pPageContainer->hide();
            return;
        }
        m_blStartMissing = false;
        m_pPageContainer->show();
        m_History.append(m_StartId);
        MakeCurrent(m_PageIndex.value(m_StartId));
        ClearStatusAfter(0);
        if (UlvoWizardPage* page = CurrentPage())
            page->InitializePage();
    }
    UpdateButtons();
}

void UlvoWizard::GotoNextPage()
{
    UlvoWizardPage* current = CurrentPage();
    if (!current)
        return;
    const int id = current->NextId();
    // The id -1 marks the end of the sequence, so Next on such a page finishes the wizard even if
    // the button has not been changed to Finish.
    if (id == -1) {
        DoFinish();
        return;
    }
    if (!m_PageIndex.contains(id))
        CreatePage(id);
    if (!m_PageIndex.contains(id)) {
        ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_ERROR, "Next page id '%d' not in the mapping table", id);
        PrintMapping();
        return;
    }
    const int index = m_PageIndex.value(id);
    if (!m_pPageLayout->widget(index)) {
        ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_ERROR, "Page not found at index '%d'", index);
        return;
    }
    // The page is made current first because UpdateButtons reads the current page. InitializePage
    // comes last, so a status or mask it puts up is not wiped by the clearing before it.
    MakeCurrent(index);
    m_History.append(id);
    UpdateButtons();
    ClearStatusAfter(0);
    if (UlvoWizardPage* page = CurrentPage())
        page->InitializePage();
}

QVariant UlvoWizard::Field(const QString& name, const QVariant& defaultValue) const
{
    // The default is returned only for a name that was never stored; a stored null value comes
    // back as it is.
    return m_Fields.value(name, defaultValue);
}

bool UlvoWizard::HasField(const QString& name) const
{
    // A name that was never stored gives a null QVariant, so it fails the same test as a stored
    // null.
    const QVariant value = m_Fields.value(name);
    return !value.isNull() && value.canConvert<QString>();
}

void UlvoWizard::OnFieldChanged(QString Field, QVariant Value)
{
    m_Fields.insert(Field, Value);
}

void UlvoWizard::MaskWithStatus(int code)
{
    SlotMask(false);
    m_pBottomBar->ShowStatusByCode(code);
}

void UlvoWizard::UnmaskWithClear()
{
    m_pBottomBar->ClearStatusAfter(0);
    SlotUnmask();
}

void UlvoWizard::ShowStatusByCode(int code)
{
    m_pBottomBar->ShowStatusByCode(code);
}

void UlvoWizard::ClearStatusAfter(int ms)
{
    m_pBottomBar->ClearStatusAfter(ms);
}

void UlvoWizard::AnimateResize(const QSize& size)
{
    // Stopping first lets a new resize begin from the size reached so far. The top left corner
    // stays fixed, so the window grows or shrinks to the right and downwards.
    m_pGeometryAnimation->stop();
    m_pGeometryAnimation->setStartValue(geometry());
    m_pGeometryAnimation->setEndValue(QRect(geometry().topLeft(), size));
    m_pGeometryAnimation->start();
}

void UlvoWizard::SetStandardMargins(bool blStandard)
{
    // The bottom bar keeps the same left distance either way: 20 + 0 in the standard layout and 0
    // + 20 in the other, where only the page reaches the left edge.
    GetContentWidget()->layout()->setContentsMargins(blStandard ? 20 : 0, 0, 20, 0);
    SetLayoutLeftMargin(m_pBottomBar, blStandard ? 0 : 20);
}

void UlvoWizard::PrintMapping() const
{
    ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_DEBUG3, "===== page to layout item mapping =====");
    for (auto it = m_PageIndex.cbegin(); it != m_PageIndex.cend(); ++it)
        ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_DEBUG3, "(page id, layout item index) = (%d, %d)", it.key(),
                 it.value());
    ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_DEBUG3, "===== page to layout item mapping =====");
}

bool UlvoWizard::ValidateCurrentPage(int* result)
{
    UlvoWizardPage* page = CurrentPage();
    if (!page)
        return false;
    page->ValidatePage(result);
    return true;
}

void UlvoWizard::SlotNext()
{
    // The result starts as VALID, so a page that writes nothing to it is accepted.
    int result = UlvoWizardPage::VALID;
    if (!ValidateCurrentPage(&result))
        return;
    switch (result) {
    case UlvoWizardPage::VALID:
        GotoNextPage();
        break;
    case UlvoWizardPage::INVALID:
        ShowStatusByCode(kFormInvalidStatus);
        break;
    // The page stays current and the status line is left untouched. The remaining results also
    // stay on the page but clear the status.
    case UlvoWizardPage::PENDING_STATUS:
        break;
    default:
        ClearStatusAfter(0);
        break;
    }
}

void UlvoWizard::SlotFinish()
{
    int result = UlvoWizardPage::VALID;
    if (!ValidateCurrentPage(&result))
        return;
    switch (result) {
    case UlvoWizardPage::VALID:
        ClearStatusAfter(0);
        DoFinish();
        break;
    case UlvoWizardPage::INVALID:
        ShowStatusByCode(kFormInvalidStatus);
        break;
    case UlvoWizardPage::HANDLED:
        ClearStatusAfter(0);
        break;
    case UlvoWizardPage::PENDING_STATUS:
    // Unlike in SlotNext, PENDING_SELF keeps the status line here. Neither pending result finishes
    // the wizard.
    case UlvoWizardPage::PENDING_SELF:
        break;
    default:
        ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_ERROR, "Unahandled validate result from validate page [%d]", result);
        break;
    }
}

void UlvoWizard::SlotPrevious()
{
    ClearStatusAfter(0);
    if (UlvoWizardPage* page = CurrentPage())
        page->CleanupPage();
    // The last entry is the page being left. With a history of 1, 2, 5, dropping 5 leaves 2 as the
    // page to show.
    if (!m_History.isEmpty())
        m_History.removeLast();
    if (m_History.isEmpty()) {
        ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_ERROR, "No previous page index found");
        return;
    }
    MakeCurrent(m_PageIndex.value(m_History.last()));
    UpdateButtons();
    // Going back initialises the earlier page again, so a page that must keep its content has to
    // handle that itself, as ServerSelectPage does with its skip flag.
    if (UlvoWizardPage* page = CurrentPage())
        page->InitializePage();
}

void UlvoWizard::SlotClose()
{
    // An empty history makes the next showEvent begin at the start page and initialise it.
    m_History.clear();
    m_Fields.clear();
    close();
}

void UlvoWizard::UpdateButtons()
{
    UlvoWizardPage* page = CurrentPage();
    m_pBottomBar->ClearButtons();
    if (!page)
        return;
    const bool isStart =
        m_PageIndex.contains(m_StartId) && m_pPageLayout->currentIndex() == m_PageIndex.value(m_StartId);
    // NextId is asked here before the page's InitializePage has run, so it must be able to answer
    // by then. If its answer changes while the page is shown, the buttons need another call to
    // follow it.
    const bool isLast = page->NextId() == -1;
    if (!isStart)
        m_pBottomBar->AddLeft(BOTTOM_BAR_PREVIOUS);
    m_pBottomBar->AddRight(BOTTOM_BAR_CANCEL);
    m_pBottomBar->AddRight(isLast ? BOTTOM_BAR_FINISH : BOTTOM_BAR_NEXT);
}
