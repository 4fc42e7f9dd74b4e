#pragma once

#include <QDialog>

#include <array>

class CRace;
class CTrackSummary;
class QGridLayout;
class QHBoxLayout;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

// The result of the current race, one panel per member with every lap; offers to store the race
// as a CSV file.
class CRaceSummaryDialog : public QDialog
{
    Q_OBJECT

public:
    static constexpr int maxPanels = 8;

    explicit CRaceSummaryDialog(QWidget* parent = nullptr);
    ~CRaceSummaryDialog() override;

    QSize sizeHint() const override;
    // Runs modally and returns its result; 0 without showing for a race without members.
    int showRace(CRace* race);
    void setRace(CRace* race);

    CTrackSummary* panel(int i) const;
    QPushButton* csvButton() const { return m_csvButton; }
    QPushButton* closeButton() const { return m_closeButton; }

signals:
    void storeToCSVTriggered();

public slots:
    void triggerCSVStorage();

private:
    QVBoxLayout* m_mainLayout = nullptr;
    QScrollArea* m_panelArea = nullptr;
    QGridLayout* m_panelGrid = nullptr;
    QHBoxLayout* m_buttonRow = nullptr;
    QPushButton* m_closeButton = nullptr;
    QPushButton* m_csvButton = nullptr;
    std::array<CTrackSummary*, maxPanels> m_panels{};
};
