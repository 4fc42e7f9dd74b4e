#include "CRichLabel.h"

#include <QFontMetrics>
#include <QPainter>

CRichLabel::CRichLabel(QWidget* parent)
    : QWidget(parent), m_font(QStringLiteral("Arial"), 10, QFont::Bold, false)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void CRichLabel::setText(const QString& text)
{
    m_text = text;
    update();
}

void CRichLabel::setFontSize(int points)
{
    if (points <= 0)
        return; // QFont rejects it with a warning; keep the last size
    m_rememberedPointSize = points;
    m_font.setPointSize(points);
    update();
}

void CRichLabel::scaleFontSize(int percent)
{
    const int points = percent * m_rememberedPointSize / 100;
    if (points > 0)
        m_font.setPointSize(points);
    update();
}

void CRichLabel::resetFontSize()
{
    m_font.setPointSize(m_rememberedPointSize);
    update();
}

void CRichLabel::setColor(const QColor& color)
{
    m_color = color;
    update();
}

void CRichLabel::setColorName(const QString& name)
{
    setColor(QColor(name));
}

void CRichLabel::setFont(const QFont& font)
{
    m_font = font;
    update();
}

void CRichLabel::setWidth(int width)
{
    m_width = width;
    updateGeometry();
    update();
}

void CRichLabel::setHeight(int height)
{
    m_height = height;
    updateGeometry();
    update();
}

QSize CRichLabel::sizeHint() const
{
    return {m_width, m_height};
}

QSize CRichLabel::minimumSizeHint() const
{
    return sizeHint();
}

void CRichLabel::paintEvent(QPaintEvent*)
{
    if (size() != sizeHint())
        resize(sizeHint());
    const QFontMetrics metrics(m_font);
    const QRect box(0, 0, metrics.horizontalAdvance(m_text), metrics.height());
    QPainter painter(this);
    painter.translate((m_width - box.width()) / 2, (m_height - box.height()) / 2);
    painter.setPen(m_color);
    painter.setFont(m_font);
    painter.drawText(box, Qt::AlignCenter, m_text);
}
