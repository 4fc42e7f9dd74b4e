#pragma once

#include <QColor>
#include <QComboBox>
#include <QFont>

// A frameless choice with its own point size and text colour; the selected entry shows no
// highlight background. It asks for little width, so the layout decides it, and elides what
// does not fit.
class CRichComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit CRichComboBox(QWidget* parent = nullptr);

    void setPointSize(int points);
    void setColor(const QString& name);
    QColor color() const { return m_color; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    // A name wider than the box is cut at its end, the whole name in the tooltip; an editable
    // box whose line edit is hidden (the display client's) shows its text the same way.
    void paintEvent(QPaintEvent* event) override;

private:
    QFont m_font;
    QColor m_color;
};
