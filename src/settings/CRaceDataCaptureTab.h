#pragma once

#include <QWidget>

class CRaceSettings;
class QCheckBox;

// Tab "Datenerfassung" of the race settings dialog: whether a finished race updates the cars'
// driven distances and the stored fastest laps.
class CRaceDataCaptureTab : public QWidget
{
    Q_OBJECT

public:
    explicit CRaceDataCaptureTab(QWidget* parent = nullptr);

    void fill(const CRaceSettings& settings);
    void copyBack(CRaceSettings& settings) const;

private:
    QCheckBox* m_distance;
    QCheckBox* m_fastestLap;
};
