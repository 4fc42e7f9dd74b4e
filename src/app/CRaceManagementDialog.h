#pragma once

#include <QDialog>

#include <array>

class CRace;
class CRaceManagementProgress;
class CSettingsData;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;

// The question after a finished phase: a text, up to three answers (continue, repeat, abort) and
// optionally the members' result positions in their lane colours. Non-modal; the race engine
// waits for an answer, so the dialog closes only with one or when the race stops.
class CRaceManagementDialog : public QDialog
{
    Q_OBJECT

public:
    static constexpr int maxRows = 8;

    explicit CRaceManagementDialog(QWidget* parent = nullptr);
    // An empty button text hides that button. settings (not owned) gives the lane colours.
    CRaceManagementDialog(const QString& title, const QString& yesText, const QString& noText,
                          const QString& abortText, const QString& labelText,
                          CSettingsData* settings, QWidget* parent, bool showResults);
    ~CRaceManagementDialog() override;

    void showDialog(const CRaceManagementProgress& progress);
    // Closes without an answer, when the race stops.
    void closeDialog();
    void showResults(CRace* race);

    QPushButton* yesButton() const { return m_yesButton; }
    QPushButton* noButton() const { return m_noButton; }
    QPushButton* abortButton() const { return m_abortButton; }
    QLabel* textLabel() const { return m_textLabel; }
    // column 0 position, 1 driver, 2 car.
    QLabel* resultLabel(int row, int column) const;

signals:
    void yesButtonClicked();
    void noButtonClicked();
    void abortButtonClicked();

public slots:
    void onYesButtonClicked();
    void onNoButtonClicked();
    void onAbortButtonClicked();
    // Escape asks for no answer: ignored while the question is open.
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void setupUi();
    void hideEmptyButtons();

    QPushButton* m_yesButton = nullptr;
    QPushButton* m_noButton = nullptr;
    QPushButton* m_abortButton = nullptr;
    QLabel* m_textLabel = nullptr;
    QVBoxLayout* m_mainLayout = nullptr;
    QGridLayout* m_resultGrid = nullptr;
    QHBoxLayout* m_buttonRow = nullptr;
    std::array<std::array<QLabel*, 3>, maxRows> m_resultLabels{};
    bool m_showResults = false;
    CSettingsData* m_settings = nullptr;
    // Set while the dialog closes itself, after an answer or when the race stops.
    bool m_closing = false;
};
