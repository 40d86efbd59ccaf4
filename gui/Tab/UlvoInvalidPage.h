#pragma once
#include <QList>

#include <functional>

class QWidget;

// Where a refused Save points. Editors spread their fields over tab pages; a refusal that only
// says "Some of your settings are invalid" leaves the operator hunting when the field at fault is
// on a page out of view. These helpers bring that page forward, through every tab widget that
// holds it, and give the first field marked not legal (its "Legal" property false) the focus.
// GUI thread only; nothing is owned.
namespace UlvoInvalidPage {

struct Page
{
    QWidget* widget = nullptr;
    // Validates the page's fields (marking those at fault) and tells whether all are legal.
    std::function<bool()> validate;
};

// The first field of the page, in the order the page holds them, that is shown within the page
// and marked not legal; null when none is.
QWidget* FirstIllegalField(QWidget* page);

// Brings the page forward in each tab widget between it and its window, outermost first, and
// scrolls to and focuses its first field marked not legal.
void BringForward(QWidget* page);

// As BringForward, and shows beside that field what it asks for (its own tool tip: the range
// of a number, the form of an address), which a refusal's general warning does not say.
void PointAtFault(QWidget* page);

// Runs the pages' checks, the current page's first (so the page in view keeps the focus when it
// is at fault), then the others in order, stopping at the first that fails; that page is
// brought forward. True when every check passes.
bool CheckPages(const QList<Page>& pages, QWidget* current);

// Validates each page once, so that values loaded from the server that the fields' own rules
// refuse show their marks as soon as the editor opens; returns whether all were legal.
bool MarkLoadedValues(const QList<Page>& pages);

} // namespace UlvoInvalidPage
