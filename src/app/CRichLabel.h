#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QWidget>

// A label of fixed size that paints its text centred in its own font and colour, with nothing
// around it, so the parent's background shows. The text is drawn as plain text.
class CRichLabel : public QWidget
{
    Q_OBJECT

public:
    explicit CRichLabel(QWidget* parent = nullptr);

    void setText(const QString& text);
    QString text() const { return m_text; }

    // Remembers the size as the base of scaleFontSize and resetFontSize.
    void setFontSize(int points);
    // percent of the remembered size, truncated.
    void scaleFontSize(int percent);
    void resetFontSize();

    void setColor(const QColor& color);
    void setColorName(const QString& name);
    QColor color() const { return m_color; }

    void setFont(const QFont& font);
    QFont font() const { return m_font; }

    void setWidth(int width);
    void setHeight(int height);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The font the text is painted in: the label's own, smaller where the text would not fit.
    const QFont& paintFont();
    void invalidatePaintFont() { m_paintFontValid = false; }

    int m_rememberedPointSize = 10;
    QColor m_color;
    QString m_text;
    QFont m_font;
    int m_width = 182;
    int m_height = 85;
    QFont m_paintFont;
    bool m_paintFontValid = false;
};
