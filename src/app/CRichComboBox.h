#pragma once

#include "platform/dialogs/CElidingComboBox.h"

#include <QColor>
#include <QFont>

// A frameless choice with its own point size and text colour; the selected entry shows no
// highlight background. It asks for little width, so the layout decides it, and elides what
// does not fit.
class CRichComboBox : public CElidingComboBox
{
    Q_OBJECT

public:
    explicit CRichComboBox(QWidget* parent = nullptr);

    void setPointSize(int points);
    void setColor(const QString& name);
    QColor color() const { return m_color; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    QFont m_font;
    QColor m_color;
};
