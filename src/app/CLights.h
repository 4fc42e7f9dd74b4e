#pragma once

#include <QPixmap>
#include <QVector>
#include <QWidget>

// The row of start lamps. It only shows what the race engine's lights actions ask for; the
// countdown lights one lamp after the other from the left.
class CLights : public QWidget
{
    Q_OBJECT

public:
    static constexpr int maxLamps = 10;

    explicit CLights(int count, QWidget* parent = nullptr);

    void setNextRed();
    void setAllGreen();
    void setAllRed();
    void setAllYellow();
    void setAllOff();
    // Only while no countdown runs; afterwards setNextRed does nothing until a whole-row call.
    void setRed(int lamp);
    void setOff(int lamp);
    // One row operation per lights action of the race engine; an unknown action turns all off.
    void showLightsAction(int action);

    int count() const { return m_count; }
    // The lamp that the next setNextRed turns red (singleLampMarker after setRed).
    int nextLamp() const { return m_nextLamp; }
    static constexpr int singleLampMarker = 65535;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void setAll(const QPixmap& image);
    int clampLamp(int lamp) const;

    int m_count;
    int m_nextLamp = 0;
    QVector<QPixmap> m_lamps;
    QPixmap m_red;
    QPixmap m_yellow;
    QPixmap m_green;
    QPixmap m_off;
};
