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
    // The window's note on how its lanes fit the screen, in a line of its own below the
    // messages, so that neither hides the other; an empty note hides the line.
    void setScreenNote(const QString& text);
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
    QLabel* messageLine(QLabel* label, const QString& color);
    // Lines as wide as their longest, as far as the screen has room: each message keeps to as
    // few lines as it can, and the window knows their height before it lays them out.
    void keepLinesWhole(QLabel* label);
    void updateSize();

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
    QLabel* m_screenNote;
    QHBoxLayout* m_layout;
    CRaceSettings* m_raceSettings = nullptr;
};
