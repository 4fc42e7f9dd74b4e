#pragma once

#include <QDialog>
#include <QList>

class QHBoxLayout;
class QPushButton;
class QVBoxLayout;
class WizardPage;

// A dialog of pages without a fixed order: each page names its successor, and the history of
// the pages visited takes Back along the path actually taken. The pages are child widgets of the
// subclass; the history does not own them.
class ComplexWizard : public QDialog
{
    Q_OBJECT

public:
    explicit ComplexWizard(QWidget* parent = nullptr);

    WizardPage* currentPage() const;
    QList<WizardPage*> history() const { return m_history; }

    QPushButton* cancelButton() const { return m_cancelButton; }
    QPushButton* backButton() const { return m_backButton; }
    QPushButton* nextButton() const { return m_nextButton; }
    QPushButton* finishButton() const { return m_finishButton; }

    // The screen area the wizard keeps inside instead of its screen's available area; an empty
    // size gives the screen's back. For tests, which cannot choose their screen.
    static void setScreenAreaForTest(const QSize& area);

public slots:
    void backButtonClicked();
    void nextButtonClicked();
    void completeStateChanged();

protected:
    void setFirstPage(WizardPage* page);
    void showEvent(QShowEvent* event) override;

private:
    void switchPage(WizardPage* oldPage);
    void takeOutOfLayout(WizardPage* page);
    void fitToPage();

    QList<WizardPage*> m_history;
    QPushButton* m_cancelButton;
    QPushButton* m_backButton;
    QPushButton* m_nextButton;
    QPushButton* m_finishButton;
    QHBoxLayout* m_buttonLayout;
    QVBoxLayout* m_mainLayout;
};
