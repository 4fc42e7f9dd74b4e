#pragma once

#include "model/CSettingsData.h"

#include <QStringList>
#include <QWidget>

#include <array>

class QCheckBox;
class QComboBox;
class QPushButton;
class QRadioButton;

// The "Anzeige" tab: what each lane display shows, the speed unit, display type and size, and
// the colours of the lanes and of best lap, status and fuel reserve. Chosen colours stay in the
// tab until store(), so Cancel leaves the record as it was.
class CSettingsDisplayTab : public QWidget
{
    Q_OBJECT

public:
    explicit CSettingsDisplayTab(QWidget* parent = nullptr);

    // A display size or type outside its choices is shown as the first choice and written back
    // into the record at once.
    void fill(CSettingsData& settings);
    void store(CSettingsData& settings) const;

    QPushButton* laneColorButton(int lane) const { return m_laneColorButtons.at(lane); }
    QPushButton* bestLapColorButton() const { return m_bestLapColorButton; }
    QString laneColor(int lane) const { return m_laneColors.value(lane); }
    QString bestLapColor() const { return m_bestLapColor; }

public slots:
    void vUpdateDisplayShowIntermediateTimes(int state);
    void vUpdateDisplaySpeedType(int state);
    // Lane index 0 to 7; any other index does nothing.
    void vSelectColorSlotX(int lane);
    void vSelectColorBestLapAndStatus();

private:
    static void styleColorButton(QPushButton* button, const QString& color);
    // The chosen colour's name, or an empty text when the chooser was cancelled.
    QString chooseColor(const QString& current);

    QCheckBox* m_showPosition;
    QCheckBox* m_showLaps;
    QCheckBox* m_showLapTime;
    QCheckBox* m_showBestLapTime;
    QCheckBox* m_showStatus;
    QCheckBox* m_showAverageLapTime;
    QCheckBox* m_showSectorTimes;
    QCheckBox* m_showIntermediateTimes;
    QCheckBox* m_showSpeed;
    QRadioButton* m_kmh;
    QRadioButton* m_ms;
    QRadioButton* m_mph;
    QCheckBox* m_showFuel;
    QComboBox* m_displayType;
    QComboBox* m_displaySize;
    std::array<QPushButton*, CSettingsData::numberOfTrackColors> m_laneColorButtons;
    QPushButton* m_bestLapColorButton;
    QStringList m_laneColors;
    QString m_bestLapColor;
};
