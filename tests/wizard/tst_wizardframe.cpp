/*
 * Clicks through a three-page wizard by its own buttons and checks the current page, the history,
 * the page resets and the state of the buttons. Every test that needs a wizard builds a fresh one
 * on the stack, with its pages linked 0 to 1 to 2, and steers it by changing what a page answers
 * when asked for its successor or its completeness. Cleanup then requires that no top-level widget
 * has survived the test.
 */
#include "wizard/ComplexWizard.h"
#include "wizard/WizardPage.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace {

// A page whose successor, completeness and resets the test sets.
class TestPage : public WizardPage
{
public:
    explicit TestPage(QWidget* parent) : WizardPage(parent) {}

    void resetPage() override { ++resets; }
    WizardPage* nextPage() override { return next; }
    bool isLastPage() override { return last; }
    bool isComplete() override { return complete; }

    // The signal is what announces the change; assigning the field alone would notify nobody, and
    // the button checks that follow would see the old state.
    void setComplete(bool on)
    {
        complete = on;
        emit completeStateChanged();
    }

    WizardPage* next = nullptr;
    bool last = false;
    bool complete = true;
    int resets = 0;
};

class TestWizard : public ComplexWizard
{
public:
    TestWizard()
    {
        for (int i = 0; i < 3; ++i)
            pages.append(new TestPage(this));
        // The links are in place before setFirstPage() makes page 0 current, so the pages can
        // already answer for their successors.
        pages[0]->next = pages[1];
        pages[1]->next = pages[2];
        pages[2]->last = true;
        setFirstPage(pages[0]);
    }
    using ComplexWizard::setFirstPage;

    QList<TestPage*> pages;
};

} // namespace

class TestWizardFrame : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { QVERIFY(QApplication::topLevelWidgets().isEmpty()); }

    void backFollowsTheHistory()
    {
        TestWizard wizard;
        QVERIFY(!wizard.backButton()->isEnabled());
        wizard.nextButton()->click();
        QCOMPARE(wizard.currentPage(), wizard.pages[1]);
        QVERIFY(wizard.backButton()->isEnabled());
        wizard.backButton()->click();
        QCOMPARE(wizard.currentPage(), wizard.pages[0]);
        QVERIFY(!wizard.backButton()->isEnabled());
    }

    void resetsOnEnteringAndLeaving()
    {
        TestWizard wizard;
        // Taken as a baseline, because building the wizard may already have reset the first page.
        const int firstResets = wizard.pages[0]->resets;
        wizard.nextButton()->click();
        QCOMPARE(wizard.pages[1]->resets, 1); // entered forwards
        wizard.backButton()->click();
        QCOMPARE(wizard.pages[1]->resets, 2);           // left backwards
        QCOMPARE(wizard.pages[0]->resets, firstResets); // returned to: keeps its entries
    }

    void incompletePageHoldsNext()
    {
        TestWizard wizard;
        wizard.pages[0]->setComplete(false);
        QVERIFY(!wizard.nextButton()->isEnabled());
        // Clicking a disabled button does nothing in Qt, so the page must stay.
        wizard.nextButton()->click();
        QCOMPARE(wizard.currentPage(), wizard.pages[0]);
        wizard.pages[0]->setComplete(true);
        QVERIFY(wizard.nextButton()->isEnabled());
    }

    void lastPageOffersFinish()
    {
        TestWizard wizard;
        wizard.nextButton()->click();
        wizard.nextButton()->click();
        QVERIFY(!wizard.nextButton()->isEnabled());
        QVERIFY(wizard.finishButton()->isEnabled());
        QVERIFY(wizard.finishButton()->isDefault());
        wizard.pages[2]->setComplete(false);
        QVERIFY(!wizard.finishButton()->isEnabled());
        wizard.pages[2]->setComplete(true);
        // exec() blocks, so the click is queued first and fires once its event loop runs. The page
        // must be complete again by then, as a disabled button would never end the dialog.
        QTimer::singleShot(0, wizard.finishButton(), &QPushButton::click);
        QCOMPARE(wizard.exec(), 1);
    }

    void pageWithoutSuccessorStays()
    {
        TestWizard wizard;
        wizard.pages[0]->next = nullptr;
        wizard.nextButton()->click();
        QCOMPARE(wizard.history().size(), 1);
        QCOMPARE(wizard.currentPage(), wizard.pages[0]);
    }

    void firstPageRestartsTheRun()
    {
        TestWizard wizard;
        // A child of a hidden window is never visible, so without show() the check on page 0 would
        // fail and the one on page 2 would prove nothing.
        wizard.show();
        wizard.nextButton()->click();
        wizard.nextButton()->click();
        wizard.setFirstPage(wizard.pages[0]);
        QCOMPARE(wizard.history().size(), 1);
        QVERIFY(!wizard.pages[2]->isVisible());
        QVERIFY(wizard.pages[0]->isVisible());
        QVERIFY(!wizard.finishButton()->isEnabled());
    }

    void cancelRejects()
    {
        TestWizard wizard;
        // Queued before exec() for the same reason as in the finish test; here the result is 0, a
        // rejected dialog.
        QTimer::singleShot(0, wizard.cancelButton(), &QPushButton::click);
        QCOMPARE(wizard.exec(), 0);
    }
};

QTEST_MAIN(TestWizardFrame)
#include "tst_wizardframe.moc"
