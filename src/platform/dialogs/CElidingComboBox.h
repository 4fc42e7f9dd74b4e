#pragma once

#include <QComboBox>

// A choice whose shown entry, where wider than the box, is cut at its end with "…", the whole
// text then in the tooltip; an editable box whose line edit is hidden shows its text the same
// way.
class CElidingComboBox : public QComboBox
{
public:
    using QComboBox::QComboBox;

protected:
    void paintEvent(QPaintEvent* event) override;
};
