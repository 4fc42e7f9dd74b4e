#pragma once

#include <QWidget>

class CClickableLabel;
class CRaceSettings;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;

// The race information panel: raceway, the race's start, end and winning condition in words,
// the race time and a red line of messages that opens the race summary when clicked.
class CInfoFrame : public QWidget
{
    Q_OBJECT

public:
    explicit CInfoFrame(QWidget* parent = nullptr);
    ~CInfoFrame() override;

    void setRacewayName(const QString& name);
    void updateRaceInfo(CRaceSettings* settings);
    void setRaceTime(const QString& time);
    // An empty text hides the row's caption; the line itself keeps its height.
    void setAdditionalInfo(const QString& text);
    void setChildPalette(const QPalette& palette);

    static QString startConditionText(const CRaceSettings& settings);
    static QString endConditionText(const CRaceSettings& settings);
    static QString winningConditionText(const CRaceSettings& settings);

signals:
    void infoClicked();

public slots:
    void additionalInfoClicked();

private:
    QLabel* valueLabel();
    QLabel* captionLabel(const QString& text);

    QGroupBox* m_groupBox;
    QLabel* m_raceway;
    QLabel* m_startCondition;
    QLabel* m_endCondition;
    QLabel* m_winningCondition;
    QLabel* m_raceDuration;
    QGridLayout* m_grid;
    QLabel* m_racewayCaption;
    QLabel* m_startConditionCaption;
    QLabel* m_endConditionCaption;
    QLabel* m_winningConditionCaption;
    QLabel* m_raceDurationCaption;
    QLabel* m_additionalInfoCaption;
    CClickableLabel* m_additionalInfo;
    QHBoxLayout* m_layout;
    CRaceSettings* m_raceSettings = nullptr;
};
