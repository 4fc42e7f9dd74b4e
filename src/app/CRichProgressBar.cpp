/*
 * Draws a progress bar whose colours depend on its value. setValue compares the value with the red
 * threshold and picks the colours, and applyStyle turns them into a style sheet. setRedColor,
 * setRedThreshold and setSize only store their argument, which shows with a later restyling.
 */
#include "CRichProgressBar.h"

namespace {
const char* const normalTextColour = "#999999";
}

CRichProgressBar::CRichProgressBar(QWidget* parent) : QProgressBar(parent)
{
    m_font.setWeight(QFont::Normal);
    m_font.setPointSize(14);
    setFont(m_font);
}

void CRichProgressBar::setValue(int value)
{
    // The threshold itself still counts as normal: with 20, a value of 20 gets the bar colour and
    // 19 turns red.
    if (value >= m_redThreshold)
        applyStyle(QLatin1String(normalTextColour), m_color);
    else
        applyStyle(m_redColor, m_redColor);
    QProgressBar::setValue(value);
}

void CRichProgressBar::setColor(const QString& colour)
{
    m_color = colour;
    applyStyle(QLatin1String(normalTextColour), m_color);
    update();
}

void CRichProgressBar::setRedColor(const QString& colour)
{
    m_redColor = colour;
}

void CRichProgressBar::setRedThreshold(int value)
{
    m_redThreshold = value;
}

void CRichProgressBar::setSize(int value)
{
    if (value >= 1)
        m_sizeDivisor = value;
}

void CRichProgressBar::vSetHeight(int value)
{
    setMaximumHeight(value);
}

void CRichProgressBar::vSetSize(int value)
{
    if (value <= 0)
        return;
    m_font.setPointSize(value);
    setFont(m_font);
}

void CRichProgressBar::applyStyle(const QString& textColour, const QString& barColour)
{
    // The divisions drop the remainder: divisor 2 gives radius 2, border 1 and chunk radius 1;
    // from 3 on the border is 0.
    const int d = m_sizeDivisor;
    const QString style =
        QStringLiteral("QProgressBar {color: %1; border-radius: %2px; text-align: center; "
                       "border: %3px solid %4; } ")
            .arg(textColour)
            .arg(5 / d)
            .arg(2 / d)
            .arg(barColour) +
        QStringLiteral("QProgressBar::chunk { background-color: %1; margin: 0px; "
                       "border-radius: %2px;}")
            .arg(barColour)
            .arg(3 / d);
    if (style == m_appliedStyle)
        return;
    m_appliedStyle = style;
    setStyleSheet(style);
}
