/*
 * Leads through the pages by keeping a history whose last entry is the page shown. Next asks the
 * current page for its successor and appends it, Back drops the last entry, and both end in
 * switchPage, which swaps the widgets, sets the buttons and adjusts the window size. The history
 * must hold a page before switchPage runs, which its callers see to.
 */
#include "wizard/ComplexWizard.h"

#include "wizard/WizardPage.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

// A default QSize counts as empty, so the real screen is used until a test sets an area.
QSize s_screenAreaForTest;

} // namespace

ComplexWizard::ComplexWizard(QWidget* parent) : QDialog(parent)
{
    m_cancelButton = new QPushButton(tr("Abbrechen"), this);
    m_backButton = new QPushButton(tr("< &Zurück"), this);
    m_nextButton = new QPushButton(tr("Weiter >"), this);
    m_finishButton = new QPushButton(tr("&Fertigstellen"), this);

    connect(m_cancelButton, &QPushButton::clicked, this, &ComplexWizard::reject);
    connect(m_backButton, &QPushButton::clicked, this, &ComplexWizard::backButtonClicked);
    connect(m_nextButton, &QPushButton::clicked, this, &ComplexWizard::nextButtonClicked);
    connect(m_finishButton, &QPushButton::clicked, this, &ComplexWizard::accept);

    m_buttonLayout = new QHBoxLayout;
    m_buttonLayout->addStretch(1);
    m_buttonLayout->addWidget(m_cancelButton);
    m_buttonLayout->addWidget(m_backButton);
    m_buttonLayout->addWidget(m_nextButton);
    m_buttonLayout->addWidget(m_finishButton);

    m_mainLayout = new QVBoxLayout(this);
    // The buttons stay at the bottom because switchPage inserts each page at index 0, above them.
    m_mainLayout->addLayout(m_buttonLayout);
}

void ComplexWizard::setScreenAreaForTest(const QSize& area)
{
    s_screenAreaForTest = area;
}

void ComplexWizard::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A page set before the dialog was visible has not been fitted yet, since fitToPage returns
    // early then.
    fitToPage();
}

// A wrapped text needs a height that depends on its width, which the layout's minimum size leaves
// out: the wizard grows until the shown page has all its lines, wider where it would not fit the
// screen's height, and never beyond the screen. It does not shrink for a smaller page.
void ComplexWizard::fitToPage()
{
    if (!isVisible())
        return;
    const QSize area =
        s_screenAreaForTest.isEmpty() ? screen()->availableGeometry().size() : s_screenAreaForTest;
    const QSize frame = frameGeometry().size() - geometry().size();
    const int maxWidth = qMax(minimumWidth(), area.width() - frame.width());
    const int maxHeight = qMax(minimumHeight(), area.height() - frame.height());
    const auto neededHeight = [this](int width) {
        return m_mainLayout->hasHeightForWidth() ? m_mainLayout->totalHeightForWidth(width)
                                                 : m_mainLayout->totalMinimumSize().height();
    };
    QSize size = this->size().boundedTo(QSize(maxWidth, maxHeight));
    int needed = neededHeight(size.width());
    // Widening lets wrapped text take fewer lines. With a limit of 800 and a start of 700, the
    // widths tried are 740, 780 and 800, ending as soon as the height fits.
    while (needed > maxHeight && size.width() < maxWidth) {
        size.setWidth(qMin(maxWidth, size.width() + 40));
        needed = neededHeight(size.width());
    }
    size.setHeight(qMin(qMax(size.height(), needed), maxHeight));
    if (size != this->size())
        resize(size);
}

WizardPage* ComplexWizard::currentPage() const
{
    return m_history.isEmpty() ? nullptr : m_history.last();
}

void ComplexWizard::setFirstPage(WizardPage* page)
{
    page->resetPage();
    if (!m_history.isEmpty()) {
        takeOutOfLayout(m_history.last());
        m_history.clear();
    }
    m_history.append(page);
    // The former page is already out of the layout, so there is no old page to pass.
    switchPage(nullptr);
}

void ComplexWizard::backButtonClicked()
{
    if (m_history.size() < 2)
        return;
    // Taken off first, because switchPage shows whatever is last. Only the page being left is
    // reset; the one returned to keeps its entries.
    WizardPage* oldPage = m_history.takeLast();
    oldPage->resetPage();
    switchPage(oldPage);
}

void ComplexWizard::nextButtonClicked()
{
    WizardPage* oldPage = currentPage();
    if (!oldPage || oldPage->isLastPage())
        return;
    WizardPage* newPage = oldPage->nextPage();
    if (!newPage)
        return; // the page keeps the operator where he is
    newPage->resetPage();
    m_history.append(newPage);
    switchPage(oldPage);
}

void ComplexWizard::completeStateChanged()
{
    WizardPage* page = currentPage();
    if (!page)
        return;
    if (page->isLastPage())
        m_finishButton->setEnabled(page->isComplete());
    else
        m_nextButton->setEnabled(page->isComplete());
}

void ComplexWizard::takeOutOfLayout(WizardPage* page)
{
    page->hide();
    m_mainLayout->removeWidget(page);
    // Without this, a page no longer shown could still change the buttons, and a second visit
    // would connect it twice.
    disconnect(page, &WizardPage::completeStateChanged, this, &ComplexWizard::completeStateChanged);
}

void ComplexWizard::switchPage(WizardPage* oldPage)
{
    if (oldPage)
        takeOutOfLayout(oldPage);

    WizardPage* newPage = m_history.last();
    m_mainLayout->insertWidget(0, newPage);
    newPage->show();
    newPage->setFocus();
    connect(newPage, &WizardPage::completeStateChanged, this, &ComplexWizard::completeStateChanged);

    m_backButton->setEnabled(m_history.size() > 1);
    if (newPage->isLastPage()) {
        m_nextButton->setEnabled(false);
        m_finishButton->setDefault(true);
        m_nextButton->setDefault(false);
    } else {
        m_nextButton->setDefault(true);
        m_finishButton->setDefault(false);
        m_finishButton->setEnabled(false);
    }
    // The branches above switch off the button that does not apply; this call sets the other one
    // from isComplete.
    completeStateChanged();
    fitToPage();
}
