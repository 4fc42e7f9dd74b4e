// Writes PNGs of a printed sheet, of the reader dialog (German and English) and of the reader
// button into the folder given as the first argument.

#include "CFakeFrameSource.h"
#include "SheetHelpers.h"

#include "KurvomatTranslations.h"
#include "database/CCarList.h"
#include "model/CSettingsData.h"
#include "qr/CQrCodeGenerator.h"
#include "qr/CQrCodeReaderDialog.h"
#include "qr/CQrCodec.h"
#include "qr/CQrReaderButton.h"
#include "qr/QrCodeTags.h"

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QProcess>
#include <QSqlQueryModel>
#include <QTimer>
#include <QTranslator>

namespace {

// A 1280 by 720 picture with one car code, turned 12 degrees, in its middle.
QImage cameraFrame()
{
    QImage frame(1280, 720, QImage::Format_RGB32);
    frame.fill(QColor(110, 100, 90));
    QPainter painter(&frame);
    // The origin moves to the middle of the frame before the turn, so the code turns about its own
    // centre. Drawing it at minus half its width and height puts that centre on the origin.
    painter.translate(640, 360);
    painter.rotate(12);
    const QImage code = CQrCodec::encode(qrCodeCarTag + "Porsche 917");
    painter.drawImage(-code.width() / 2, -code.height() / 2, code);
    return frame;
}

// Saves the dialog as it looks right after opening or, with `withFrame`, after one camera picture.
void renderDialog(const QString& file, bool withFrame)
{
    CSettingsData settings;
    settings.setQrCodeHandlingCamera("Webcam");
    CFakeFrameSource* source = nullptr;
    // The factory has to be in place before the dialog asks for a source. `source` keeps a plain
    // pointer to the fake, while the returned unique_ptr hands over the ownership.
    CQrCodeReaderDialog::setFrameSourceFactory([&](const QString& description) {
        auto fake = std::make_unique<CFakeFrameSource>(description);
        source = fake.get();
        return std::unique_ptr<CQrFrameSource>(std::move(fake));
    });
    CQrCodeReaderDialog dialog(&settings);
    dialog.show();
    // The fake's own `frames` list stays empty, so its timer plays nothing and the picture comes
    // only from this emit. It needs the factory to have run by now, since `source` is null until
    // then.
    if (withFrame)
        emit source->frameAvailable(cameraFrame());
    QApplication::processEvents();
    dialog.grab().save(file);
    // The lambda holds a reference to the local `source`, so it must not stay installed after this
    // function returns.
    CQrCodeReaderDialog::setFrameSourceFactory({});
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QDir out(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath());

    // The sheet of a car list; the list is a kurvomat.db in the current folder.
    CCarList list;
    list.deleteAll();
    const QStringList names = {"Porsche 917", "A<B & C>D", QString::fromUtf8("Łukasz – Ćwik"),
                               "Ford GT 40", QString(3000, QChar(u'x'))};
    // One entry is still in the list after deleteAll(), so the first car overwrites row 0 and the
    // other four are added. The 3000 letters of the last name exceed the 2953 bytes that the
    // largest QR code holds.
    for (int i = 0; i < names.size(); ++i) {
        CCar car;
        car.setName(names.at(i));
        car.setOriginalManufacturer("Hersteller");
        car.setOriginalType("Typ <b>");
        if (i == 0)
            list.updateCar(list.carNameModel()->index(0, 0), car);
        else
            list.addCar(car);
    }
    CQrCodeGenerator generator;
    // This call fills the document that both render() and writePdf() draw from, so it comes first.
    generator.generateCarCodes(QString(), &list);
    SheetHelpers::render(generator.document(), 1.0).save(out.filePath("sheet.png"));
    const QString pdf = out.filePath("sheet.pdf");
    if (generator.writePdf(pdf))
        // The printed page at a readable size.
        QProcess::execute("pdftoppm",
                          {"-r", "100", "-png", "-singlefile", pdf, out.filePath("sheet-pdf")});

    // The German pictures have to be taken before the translator is installed. Each call builds a
    // new dialog, so the later ones pick up the English texts.
    renderDialog(out.filePath("dialog-de-start.png"), false);
    renderDialog(out.filePath("dialog-de.png"), true);
    QTranslator translator;
    KurvomatTranslations::load(translator, "en");
    app.installTranslator(&translator);
    renderDialog(out.filePath("dialog-en-start.png"), false);
    renderDialog(out.filePath("dialog-en.png"), true);

    CQrReaderButton button;
    // The button is never shown in a layout, so it gets its size here before it is grabbed.
    button.resize(button.sizeHint());
    button.grab().scaled(button.size() * 4).save(out.filePath("button.png"));
    return 0;
}
