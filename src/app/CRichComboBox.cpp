/*
 * Gives an eliding combo box its own font, a text colour for all palette groups and no visible
 * highlight. The constructor sets font, frame and highlight once; setPointSize and setColor change
 * font and colour afterwards. The size hints combine a fixed width of 50 with the height QComboBox
 * computes.
 */
#include "CRichComboBox.h"

#include <QPalette>

CRichComboBox::CRichComboBox(QWidget* parent) : CElidingComboBox(parent)
{
    m_font.setWeight(QFont::Normal);
    m_font.setPointSize(12);
    setFont(m_font);
    setFrame(false);
    QPalette pal = palette();
    for (int group = 0; group < QPalette::NColorGroups; ++group) {
        const auto g = static_cast<QPalette::ColorGroup>(group);
        // Highlight takes the Base brush in the active, inactive and disabled groups alike, so the
        // selected entry blends in.
        pal.setBrush(g, QPalette::Highlight, pal.brush(g, QPalette::Base));
    }
    setPalette(pal);
}

void CRichComboBox::setPointSize(int points)
{
    if (points <= 0)
        return;
    m_font.setPointSize(points);
    setFont(m_font);
    update();
}

void CRichComboBox::setColor(const QString& name)
{
    m_color = QColor(name);
    QPalette pal = palette();
    for (int group = 0; group < QPalette::NColorGroups; ++group) {
        const auto g = static_cast<QPalette::ColorGroup>(group);
        QBrush brush = pal.brush(g, QPalette::Text);
        brush.setColor(m_color);
        pal.setBrush(g, QPalette::Text, brush);
        // HighlightedText follows Text, or the selected entry would keep the old colour.
        pal.setBrush(g, QPalette::HighlightedText, brush);
    }
    setPalette(pal);
    setStyleSheet(QStringLiteral("color: ") + name + QStringLiteral("; selection-color: ") + name +
                  QStringLiteral(";"));
    update();
}

QSize CRichComboBox::sizeHint() const
{
    // QComboBox keeps its first minimum size hint through a change of font; its size hint
    // follows the point size.
    return {50, QComboBox::sizeHint().height()};
}

QSize CRichComboBox::minimumSizeHint() const
{
    return sizeHint();
}
