#pragma once

#include <QWidget>

class CRacewayIo;
class QCheckBox;
class QComboBox;
class QLabel;

// Assigns one logical output (1 to 16) to a pin of the current interface, with an invert flag.
// The bit-level interfaces offer their pins as bit masks, the AT2560 board its output pins A0 to
// A15 by number; " ---" is no pin (the all-ones mask).
class CPortOutputWidget : public QWidget
{
    Q_OBJECT

public:
    // Pin lists of fillPins.
    enum PinList
    {
        NoPins = 0,
        ParallelPortPins = 1,
        IoWarrior24Pins = 2,
        IoWarrior40Pins = 3,
        IoWarrior56Pins = 4,
        IoWarrior28Pins = 5,
        IoWarrior100Pins = 6,
        At2560Pins = 7
    };

    explicit CPortOutputWidget(QWidget* parent = nullptr);
    CPortOutputWidget(const QString& caption, QWidget* parent = nullptr);

    void setLabelText(const QString& text);
    QString labelText() const;
    void setOutputIndex(int output) { m_output = output; }
    int outputIndex() const { return m_output; }

    // Offers the pins of the object behind the handle and shows its stored assignment.
    void setupForIo(CRacewayIo** io);
    uint mask() const;
    bool isInverted() const;
    // Selects the entry of mask; an unknown mask changes nothing.
    void setSelection(uint mask, bool invert);
    void resetSelection();
    void fillPins(int list);
    // Neither the pin nor the invert box was changed since setupForIo: the stored assignment
    // stands, also one that no entry shows.
    bool isUnchanged() const;

    QComboBox* pinChoice() const { return m_pins; }
    QCheckBox* invertBox() const { return m_invert; }

signals:
    void valueChanged();

public slots:
    void vValueChanged(int index);
    void reactToInvert(bool on);

private:
    QComboBox* m_pins;
    QCheckBox* m_invert;
    QLabel* m_caption;
    int m_output = 0;
    int m_setupIndex = -1;
    bool m_setupInvert = false;
};
