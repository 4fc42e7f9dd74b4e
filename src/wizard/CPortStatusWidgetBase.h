#pragma once

#include <QWidget>

// What a page that learns an input shows: a caption and the value standing for the input. A page
// holds it through this base, so it can swap the learned-word kind for the board-pin kind when
// the hardware interface changes.
class CPortStatusWidgetBase : public QWidget
{
    Q_OBJECT

public:
    explicit CPortStatusWidgetBase(QWidget* parent = nullptr) : QWidget(parent) {}

    virtual void setText(const QString& text) = 0;
    virtual QString text() const = 0;
    virtual void setValue(uint value) = 0;
    virtual uint value() const = 0;
    virtual void setButtonText(const QString& text) = 0;
    virtual QString buttonText() const = 0;

signals:
    void valueChanged();
    // The operator asks to learn the input now.
    void clicked();
};
