/*
 * Checks three small wizard widgets on their own, without a wizard or hardware: the read-only hex
 * field, the pin chooser for inputs and the pin chooser for outputs. The tests set a value or
 * select an entry through the child controls and compare it with what the widget reports. Most of
 * them guard the mapping between a list position, its text and the stored mask or pin number.
 */
#include "io/CRacewayIo.h"
#include "io/CRacewayIoFactory.h"
#include "wizard/CInputPinWidget.h"
#include "wizard/CPortOutputWidget.h"
#include "wizard/CPortStatusWidget.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

// The widgets live on the stack of their test, so cleanup() finds no window left unless one was
// leaked.
class TestPortWidgets : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { QVERIFY(QApplication::topLevelWidgets().isEmpty()); }

    void statusValueAsHex_data()
    {
        // Unsigned throughout, so that the pattern with bit 31 set is neither shown nor returned
        // as negative. The digits are lower case and not padded.
        QTest::addColumn<uint>("value");
        QTest::addColumn<QString>("shown");
        QTest::newRow("open state") << 255u << "0xff";
        QTest::newRow("zero") << 0u << "0x0";
        QTest::newRow("all bits") << 0xFFFFFFFFu << "0xffffffff";
    }
    void statusValueAsHex()
    {
        QFETCH(uint, value);
        QFETCH(QString, shown);
        CPortStatusWidget widget;
        widget.setValue(value);
        QCOMPARE(widget.findChild<QLineEdit*>()->text(), shown);
        QCOMPARE(widget.value(), value);
    }

    void statusFieldIsReadOnly()
    {
        CPortStatusWidget widget;
        QCOMPARE(widget.value(), 255u);
        auto* field = widget.findChild<QLineEdit*>();
        QTest::keyClicks(field, "12");
        // The initial text has upper-case digits, unlike values written by setValue(), so the
        // comparison also shows that the field was not rewritten.
        QCOMPARE(field->text(), QStringLiteral("0xFF"));
        QSignalSpy clicked(&widget, &CPortStatusWidgetBase::clicked);
        QVERIFY(clicked.isValid());
        widget.findChild<QPushButton*>()->click();
        QCOMPARE(clicked.count(), 1);
    }

    void pinWidget()
    {
        CInputPinWidget widget;
        QCOMPARE(widget.value(), CInputPinWidget::noPin);
        // One entry for "no pin" and 54 pins, D0 to D53.
        QCOMPARE(widget.pinChoice()->count(), 55);
        widget.setValue(53);
        QCOMPARE(widget.pinChoice()->currentText(), QStringLiteral("D53"));
        widget.setValue(54); // no such pin
        // Both values are outside the list and must leave D53 selected; noPin, in contrast, is
        // accepted and selects the dashes.
        widget.setValue(255);
        QCOMPARE(widget.value(), 53u);
        widget.setValue(CInputPinWidget::noPin);
        QCOMPARE(widget.pinChoice()->currentText(), QStringLiteral("---"));
        widget.setButtonText(QStringLiteral("x"));
        QVERIFY(widget.buttonText().isEmpty());
    }

    void pinLists_data()
    {
        // The count includes the " ---" entry, so 16 pins give 17. Masks are single bits, as in
        // P1.7 with bit 15 or 0x8000, except for the AT2560, whose entries carry the pin number:
        // A15 is 15.
        QTest::addColumn<int>("list");
        QTest::addColumn<int>("entries");
        QTest::addColumn<QString>("lastText");
        QTest::addColumn<uint>("lastMask");
        QTest::newRow("none") << 0 << 1 << " ---" << 0xFFFFFFFFu;
        QTest::newRow("parallel port") << 1 << 9 << "Pin9 (D7)" << 128u;
        QTest::newRow("IO-Warrior 24") << 2 << 17 << "P1.7" << 0x8000u;
        QTest::newRow("IO-Warrior 40") << 3 << 33 << "P3.7" << 0x80000000u;
        QTest::newRow("IO-Warrior 56") << 4 << 33 << "P3.7" << 0x80000000u;
        QTest::newRow("IO-Warrior 28") << 5 << 20 << "P3.7" << 0x80000000u;
        QTest::newRow("IO-Warrior 100") << 6 << 28 << "P3.7" << 0x80000000u;
        QTest::newRow("AT2560") << 7 << 17 << "A15" << 15u;
    }
    void pinLists()
    {
        QFETCH(int, list);
        QFETCH(int, entries);
        QFETCH(QString, lastText);
        QFETCH(uint, lastMask);
        CPortOutputWidget widget;
        widget.fillPins(list);
        QComboBox* pins = widget.pinChoice();
        QCOMPARE(pins->count(), entries);
        QCOMPARE(pins->itemText(0), QStringLiteral(" ---"));
        // A freshly filled list starts on the entry without a pin.
        QCOMPARE(widget.mask(), 0xFFFFFFFFu);
        pins->setCurrentIndex(entries - 1);
        QCOMPARE(pins->currentText(), lastText);
        QCOMPARE(widget.mask(), lastMask);
    }

    void ioWarrior100LacksP13ToP17()
    {
        CPortOutputWidget widget;
        widget.fillPins(CPortOutputWidget::IoWarrior100Pins);
        // The entry without a pin and P0.0 to P0.7 take positions 0 to 8, so P1.2 is 11. With P1.3
        // to P1.7 left out, P2.0 follows at 12.
        QCOMPARE(widget.pinChoice()->findText(QStringLiteral("P1.2")), 11);
        QCOMPARE(widget.pinChoice()->findText(QStringLiteral("P1.3")), -1);
        QCOMPARE(widget.pinChoice()->itemText(12), QStringLiteral("P2.0"));
    }

    void unknownMaskKeepsSelection()
    {
        CPortOutputWidget widget;
        widget.fillPins(CPortOutputWidget::ParallelPortPins);
        widget.setSelection(4, true);
        QCOMPARE(widget.pinChoice()->currentText(), QStringLiteral("Pin4 (D2)"));
        QVERIFY(widget.isInverted());
        // Nothing may change on an unknown mask, including the inversion: false is passed, yet the
        // box stays checked.
        widget.setSelection(0, false); // no pin carries mask 0
        QCOMPARE(widget.mask(), 4u);
        QVERIFY(widget.isInverted());
    }

    void at2560ShowsTheStoredPinOnly()
    {
        std::unique_ptr<CRacewayIo> io(CRacewayIoFactory::createLtAt2560Io());
        io->setOutputMapping(14, 3, true);
        CRacewayIo* raw = io.get();
        CPortOutputWidget widget;
        widget.setOutputIndex(14);
        // Takes the address of a pointer, hence the separate variable next to the unique_ptr.
        widget.setupForIo(&raw);
        QCOMPARE(widget.pinChoice()->currentText(), QStringLiteral("A3"));
        QVERIFY(!widget.pinChoice()->isEnabled());
        QVERIFY(widget.isInverted());
        QCOMPARE(widget.mask(), 3u);
    }
};

QTEST_MAIN(TestPortWidgets)
#include "tst_portwidgets.moc"
