/*
 * Runs the checks of an editor's pages and leads the user to the first field at fault. CheckPages
 * stops at a failing page and hands it to BringForward, which finds the field through its "Legal"
 * property, switches the tab widgets above it, scrolls and sets the focus.
 */
#include "gui/Tab/UlvoInvalidPage.h"

#include "gui/Tab/UlvoLeftTabWidget.h"

#include <QPoint>
#include <QScrollArea>
#include <QTabWidget>
#include <QToolTip>
#include <QVariant>
#include <QWidget>

namespace UlvoInvalidPage {

QWidget* FirstIllegalField(QWidget* page)
{
    if (!page)
        return nullptr;
    for (QWidget* child : page->findChildren<QWidget*>()) {
        const QVariant legal = child->property("Legal");
        // A widget without the property is no candidate. Visibility is judged relative to the
        // page, so a page on a hidden tab can still be searched.
        if (legal.isValid() && !legal.toBool() && child->isVisibleTo(page))
            return child;
    }
    return nullptr;
}

void BringForward(QWidget* page)
{
    if (!page)
        return;
    QWidget* field = FirstIllegalField(page);
    // The chain from the field (or the page) up to its window; tab widgets on it are switched
    // to the member of the chain they hold, the outermost first so inner ones are shown.
    QList<QWidget*> chain;
    for (QWidget* w = field ? field : page; w; w = w->parentWidget()) {
        chain << w;
        if (w->isWindow())
            break;
    }
    for (int i = chain.size() - 1; i > 0; --i) {
        QWidget* holder = chain.at(i);
        // The member is often not the direct child: QTabWidget keeps its pages in an inner stack,
        // so the search goes on down the chain until the holder knows one.
        for (int j = i - 1; j >= 0; --j) {
            QWidget* member = chain.at(j);
            if (auto* tabs = qobject_cast<QTabWidget*>(holder)) {
                if (tabs->indexOf(member) >= 0) {
                    tabs->setCurrentWidget(member);
                    break;
                }
            } else if (auto* left = qobject_cast<UlvoLeftTabWidget*>(holder)) {
                if (left->GetTabBtn(member)) {
                    if (left->GetCurrentPage() != member)
                        left->ClickPageTab(member);
                    break;
                }
            } else {
                break;
            }
        }
    }
    if (!field)
        return;
    // Only the nearest scroll area around the field is moved.
    for (QWidget* w = field->parentWidget(); w && w != page->window(); w = w->parentWidget())
        if (auto* scroll = qobject_cast<QScrollArea*>(w)) {
            scroll->ensureWidgetVisible(field);
            break;
        }
    field->setFocus(Qt::OtherFocusReason);
}

void PointAtFault(QWidget* page)
{
    BringForward(page);
    QWidget* field = FirstIllegalField(page);
    // The tip is placed at the field's lower left corner, and only if the field is really on
    // screen.
    if (field && field->isVisible() && !field->toolTip().isEmpty())
        QToolTip::showText(field->mapToGlobal(QPoint(0, field->height())), field->toolTip(), field);
}

bool CheckPages(const QList<Page>& pages, QWidget* current)
{
    for (const Page& page : pages)
        if (page.widget == current && page.validate && !page.validate()) {
            BringForward(page.widget);
            return false;
        }
    // A current page that passed is checked again here, so a check must bear being repeated.
    for (const Page& page : pages)
        if (page.validate && !page.validate()) {
            BringForward(page.widget);
            return false;
        }
    return true;
}

bool MarkLoadedValues(const QList<Page>& pages)
{
    bool legal = true;
    for (const Page& page : pages)
        if (page.validate)
            legal = page.validate() && legal;
    return legal;
}

} // namespace UlvoInvalidPage
