/*
 * Checks the QR reader button's icon, its background colour within the style sheet and that one
 * click gives one signal.
 */
#include "qr/CQrReaderButton.h"

#include <QSignalSpy>
#include <QtTest>

class TestQrReaderButton : public QObject
{
    Q_OBJECT

private slots:
    void iconAndColour();
};

void TestQrReaderButton::iconAndColour()
{
    CQrReaderButton button;
    const QImage icon(QStringLiteral(":/images/QR_Icon4.png"));
    QCOMPARE(icon.size(), QSize(32, 32));
    QVERIFY(icon.hasAlphaChannel());
    QVERIFY(!button.icon().isNull());
    // The whole style sheet is compared, so the padding has to survive a change of colour as well.
    QCOMPARE(button.styleSheet(), QStringLiteral("background-color: #FFC80A; padding: 0px;"));
    button.setBackgroundColor("red");
    QCOMPARE(button.styleSheet(), QStringLiteral("background-color: red; padding: 0px;"));

    QSignalSpy clicked(&button, &QToolButton::clicked);
    QVERIFY(clicked.isValid());
    button.click();
    QCOMPARE(clicked.count(), 1);
}

QTEST_MAIN(TestQrReaderButton)
#include "tst_qrreaderbutton.moc"
