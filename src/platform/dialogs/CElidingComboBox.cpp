/*
 * Paints the box in two steps, frame then label, and shortens the text in between to the width the
 * style leaves for it.
 */
#include "CElidingComboBox.h"

#include <QLineEdit>
#include <QStyleOptionComboBox>
#include <QStylePainter>

void CElidingComboBox::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    // A visible line edit draws its own text.
    if (isEditable() && !lineEdit()->isHidden())
        return;
    const QRect field =
        style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    const QString whole = option.currentText;
    option.currentText = fontMetrics().elidedText(whole, Qt::ElideRight, field.width());
    // Styles leave out the label text of an editable box.
    option.editable = false;
    const QString tip = option.currentText == whole ? QString() : whole;
    if (toolTip() != tip)
        setToolTip(tip);
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}
