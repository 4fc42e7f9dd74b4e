/*
 * Checks that CQrCodec gives back the exact text it encoded, from the clean image as well as from
 * a simulated camera picture, and that it returns an empty string where there is no code. The
 * `_data` slots supply named rows, and QtTest runs the slot of the same name once for each row.
 * The failure cases cover text too long to encode, the error mark, a blank frame and a null image.
 * The tests share no state, so their order does not matter.
 */
#include "qr/CQrCodec.h"
#include "qr/QrCodeTags.h"

#include <QPainter>
#include <QTransform>
#include <QtTest>

class TestQrCodec : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void overlongTextGivesNoImage();
    void errorMarkIsNoCode();
    void codeInCameraFrame_data();
    void codeInCameraFrame();
    void frameWithoutCode();
};

void TestQrCodec::roundTrip_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("ascii car") << qrCodeCarTag + "GT 40";
    QTest::newRow("umlauts") << qrCodeDriverTag + QString::fromUtf8("Jürgen Größe");
    QTest::newRow("beyond latin-1") << qrCodeDriverTag + QString::fromUtf8("Łukasz – Ćwik");
    QTest::newRow("emoji") << qrCodeCarTag + QString::fromUtf8("Blitz 🏎️🔥");
    QTest::newRow("html-like") << qrCodeCarTag + "A<B & C>D <img src=\"/etc/passwd\">";
    QTest::newRow("255 characters") << qrCodeDriverTag + QString(255, QChar(u'ß'));
    // Has no car or driver tag: decode() must return foreign codes unchanged, too, and leave
    // judging them to its caller.
    QTest::newRow("web address") << QStringLiteral("https://example.org/?a=1&b=2");
}

void TestQrCodec::roundTrip()
{
    QFETCH(QString, text);
    QString error;
    const QImage image = CQrCodec::encode(text, CQrCodec::imageSize, &error);
    QVERIFY2(!image.isNull(), qPrintable(error));
    QCOMPARE(image.width(), image.height());
    // `imageSize` is a lower bound, not the exact size; the image may come out larger but must
    // stay square.
    QVERIFY(image.width() >= CQrCodec::imageSize);
    QCOMPARE(CQrCodec::decode(image), text);
}

void TestQrCodec::overlongTextGivesNoImage()
{
    QString error;
    // Lower-case letters need the byte mode of a QR code, which ends at 2953 bytes, so 5000 of
    // them cannot fit.
    const QImage image = CQrCodec::encode(QString(5000, QChar(u'x')), CQrCodec::imageSize, &error);
    QVERIFY(image.isNull());
    QVERIFY(!error.isEmpty());
    // The error pointer may be left out, and the failure must then show in the null image alone.
    QVERIFY(CQrCodec::encode(QString(5000, QChar(u'x'))).isNull());
}

void TestQrCodec::errorMarkIsNoCode()
{
    // The mark has the nominal size of a code so that it can take a code's place, yet a reader
    // must find nothing in it.
    const QImage mark = CQrCodec::errorMark();
    QCOMPARE(mark.size(), QSize(CQrCodec::imageSize, CQrCodec::imageSize));
    QVERIFY(CQrCodec::decode(mark).isEmpty());
}

void TestQrCodec::codeInCameraFrame_data()
{
    QTest::addColumn<qreal>("angle");
    QTest::addColumn<bool>("inverted");
    QTest::newRow("upright") << 0.0 << false;
    QTest::newRow("upside down") << 180.0 << false;
    QTest::newRow("tilted and inverted") << 25.0 << true;
    QTest::newRow("quarter turn, inverted") << 90.0 << true;
}

// A webcam frame: grey ground, the code somewhere off centre, turned and possibly light on dark.
void TestQrCodec::codeInCameraFrame()
{
    QFETCH(qreal, angle);
    QFETCH(bool, inverted);
    const QString text = qrCodeCarTag + QString::fromUtf8("Porsche 917 – Łódź");
    QImage code = CQrCodec::encode(text);
    QVERIFY(!code.isNull());
    if (inverted)
        code.invertPixels();

    QImage frame(1280, 720, QImage::Format_RGB32);
    frame.fill(QColor(120, 120, 120));
    QPainter painter(&frame);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The code's centre lies 160 pixels right of and 60 above the frame's centre (640, 360), and
    // the turn is about that point.
    painter.translate(800, 300);
    painter.rotate(angle);
    painter.drawImage(-code.width() / 2, -code.height() / 2, code);
    // Painting has to be finished before the frame is read.
    painter.end();

    QCOMPARE(CQrCodec::decode(frame), text);
}

void TestQrCodec::frameWithoutCode()
{
    QImage frame(1280, 720, QImage::Format_RGB32);
    frame.fill(Qt::white);
    QCOMPARE(CQrCodec::decode(frame), QString());
    QCOMPARE(CQrCodec::decode(QImage()), QString());
}

// Only images are painted here and no text, so the tests run without a GUI application object.
QTEST_GUILESS_MAIN(TestQrCodec)
#include "tst_qrcodec.moc"
