#pragma once

#include <QWidget>

class CRaceMember;
class CTrackSummaryModel;
class QGroupBox;
class QLabel;
class QTime;
class QTreeView;
class QVBoxLayout;

// One lane's panel of the race summary: driver, car, average lap time and a sortable table of
// every lap.
class CTrackSummary : public QWidget
{
    Q_OBJECT

public:
    explicit CTrackSummary(QWidget* parent = nullptr);

    void setTrackNumber(int number);
    // 1 to 3; takes effect with the next setRaceMember().
    void setNumberOfSectors(int sectors);
    int numberOfSectors() const { return m_sectors; }
    void setDriverName(const QString& text);
    void setCarName(const QString& text);
    void setAverageLapTime(const QString& text);
    void setRaceMember(const CRaceMember& member);
    void fillLapTable(const CRaceMember& member);
    void setLapTableHeader();

    static QString lapTimeText(int ms);
    static QString lapTimeText(const QTime& time);

    QGroupBox* groupBox() const { return m_groupBox; }
    QLabel* driverLabel() const { return m_driverLabel; }
    QLabel* carLabel() const { return m_carLabel; }
    QLabel* averageLabel() const { return m_averageLabel; }
    QTreeView* lapTable() const { return m_lapTable; }
    CTrackSummaryModel* lapModel() const { return m_lapModel; }

protected:
    // Cuts the names anew to each width their labels get.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static QString highlighted(const QString& prefix, const QString& text);
    // The name after its prefix, cut with "…" where the label is too narrow for it, the whole
    // name then as the label's tooltip.
    static void showName(QLabel* label, const QString& prefix, const QString& name);

    QVBoxLayout* m_outerLayout = nullptr;
    QVBoxLayout* m_innerLayout = nullptr;
    QGroupBox* m_groupBox = nullptr;
    QLabel* m_driverLabel = nullptr;
    QLabel* m_carLabel = nullptr;
    QLabel* m_averageLabel = nullptr;
    QTreeView* m_lapTable = nullptr;
    CTrackSummaryModel* m_lapModel = nullptr;
    int m_sectors = 0;
    QString m_driverName;
    QString m_carName;
};
