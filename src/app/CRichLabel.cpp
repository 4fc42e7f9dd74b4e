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
    if (text == m_text)
        return;
    m_text = text;
    invalidatePaintFont();
    update();
}

void CRichLabel::setFontSize(int points)
{
    if (points <= 0)
        return; // QFont rejects it with a warning; keep the last size
    m_rememberedPointSize = points;
    m_font.setPointSize(points);
    invalidatePaintFont();
    update();
}

void CRichLabel::scaleFontSize(int percent)
{
    const int points = percent * m_rememberedPointSize / 100;
    if (points > 0)
        m_font.setPointSize(points);
    invalidatePaintFont();
    update();
}

void CRichLabel::resetFontSize()
{
    m_font.setPointSize(m_rememberedPointSize);
    invalidatePaintFont();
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
    invalidatePaintFont();
    update();
}

void CRichLabel::setWidth(int width)
{
    m_width = width;
    invalidatePaintFont();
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

const QFont& CRichLabel::paintFont()
{
    if (m_paintFontValid)
        return m_paintFont;
    // A value wider than the label (a font with wider digits than Arial, a long translation) is
    // drawn smaller rather than cut off; the label's own font stays as it was set.
    // Measured for this widget: its resolution can differ from the default one, and the painter
    // draws at the widget's.
    m_paintFont = m_font;
    QFontMetrics metrics(m_paintFont, this);
    const int room = m_width - 4; // the glyphs' ink reaches a little past their advance
    while (metrics.horizontalAdvance(m_text) > room && m_paintFont.pointSize() > 4) {
        m_paintFont.setPointSize(m_paintFont.pointSize() - 1);
        metrics = QFontMetrics(m_paintFont, this);
    }
    m_paintFontValid = true;
    return m_paintFont;
}

void CRichLabel::paintEvent(QPaintEvent*)
{
    if (size() != sizeHint())
        resize(sizeHint());
    const QFont& font = paintFont();
    const QFontMetrics metrics(font, this);
    const QRect box(0, 0, metrics.horizontalAdvance(m_text), metrics.height());
    QPainter painter(this);
    painter.translate((m_width - box.width()) / 2, (m_height - box.height()) / 2);
    painter.setPen(m_color);
    painter.setFont(font);
    painter.drawText(box, Qt::AlignCenter, m_text);
}
