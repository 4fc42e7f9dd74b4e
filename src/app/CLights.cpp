/*
 * Paints a row of lamps, each stored as the pixmap it currently shows. Whole-row calls go through
 * setAll, which also resets m_nextLamp to 0, so the next setNextRed starts at the left again.
 */
#include "CLights.h"

#include "AppResources.h"

#include "race/LightsAction.h"

#include <QPainter>

// The count is held between 1 and 10, so sizeHint can rely on m_lamps[0].
CLights::CLights(int count, QWidget* parent) : QWidget(parent), m_count(qBound(1, count, maxLamps))
{
    AppResources::init();
    m_red.load(QStringLiteral(":/images/ampel_rot.bmp"));
    m_green.load(QStringLiteral(":/images/ampel_gruen.bmp"));
    m_yellow.load(QStringLiteral(":/images/ampel_gelb.bmp"));
    m_off.load(QStringLiteral(":/images/ampel_aus.bmp"));
    m_lamps.fill(m_off, m_count);
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
}

void CLights::setNextRed()
{
    // singleLampMarker (65535) is above any possible count, so this test also stops the countdown
    // after setRed.
    if (m_nextLamp < m_count) {
        m_lamps[m_nextLamp] = m_red;
        ++m_nextLamp;
    }
    update();
}

void CLights::setAllGreen()
{
    setAll(m_green);
}

void CLights::setAllRed()
{
    setAll(m_red);
}

void CLights::setAllYellow()
{
    setAll(m_yellow);
}

void CLights::setAllOff()
{
    setAll(m_off);
}

void CLights::setRed(int lamp)
{
    // After the first setNextRed m_nextLamp is 1, and single lamps are refused until setAll resets
    // it.
    if (m_nextLamp != 0 && m_nextLamp != singleLampMarker)
        return;
    m_lamps[clampLamp(lamp)] = m_red;
    m_nextLamp = singleLampMarker;
    update();
}

void CLights::setOff(int lamp)
{
    m_lamps[clampLamp(lamp)] = m_off;
    update();
}

void CLights::showLightsAction(int action)
{
    switch (action) {
    case LightsAction::NextRedOn:
        setNextRed();
        break;
    case LightsAction::GreenOn:
        setAllGreen();
        break;
    case LightsAction::AllRed:
        setAllRed();
        break;
    case LightsAction::Pause:
        setAllYellow();
        break;
    default:
        setAllOff();
        break;
    }
}

QSize CLights::sizeHint() const
{
    return {m_count * m_lamps[0].width(), m_lamps[0].height()};
}

void CLights::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    for (int i = 0; i < m_count; ++i)
        painter.drawPixmap(i * m_lamps[i].width(), 0, m_lamps[i]);
}

void CLights::setAll(const QPixmap& image)
{
    m_lamps.fill(image);
    m_nextLamp = 0;
    update();
}

// In a row of five, lamp 7 becomes 4 and lamp -1 becomes 0.
int CLights::clampLamp(int lamp) const
{
    return qBound(0, lamp, m_count - 1);
}
