#include "KurvomatTranslations.h"
#include "app/CCommandLineOptions.h"
#include "app/CKovexMain.h"

#include <QApplication>
#include <QDebug>
#include <QLocale>
#include <QTranslator>

#include <cstdio>
#include <memory>

namespace {

// The translation of the default locale, tried from its most to its least specific name.
bool loadTranslation(QTranslator& translator)
{
    KurvomatTranslations::initResources();
    return translator.load(QLocale(), QStringLiteral("Kurvomat"), QStringLiteral("_"),
                           QStringLiteral(":/languages/"));
}

} // namespace

int main(int argc, char* argv[])
{
    auto application = std::make_unique<QApplication>(argc, argv);
    QApplication::setApplicationVersion(QStringLiteral("2.7.4"));

    auto options = std::make_unique<CCommandLineOptions>(QApplication::arguments());
    if (!options->language().isEmpty())
        QLocale::setDefault(QLocale(options->language()));

    auto translator = std::make_unique<QTranslator>();
    if (loadTranslation(*translator)) {
        qDebug() << QLocale().uiLanguages();
        QApplication::installTranslator(translator.get());
        // The help text in the chosen language.
        options = std::make_unique<CCommandLineOptions>(QApplication::arguments());
    } else if (QLocale().language() != QLocale::German) {
        qDebug() << "Couldn't load a language translation for" << QLocale()
                 << ". Application will be started with german user interface";
    }

    if (options->helpRequested()) {
        std::fputs(qPrintable(options->helpText()), stdout);
        return 0;
    }
    if (!options->isValid()) {
        std::fprintf(stderr, "%s\n\n%s", qPrintable(options->errorText()),
                     qPrintable(options->helpText()));
        return 1;
    }

    auto kovexMain = std::make_unique<CKovexMain>(application.get(), *options);
    QApplication::setQuitOnLastWindowClosed(true);
    const int exitCode = QApplication::exec();

    kovexMain.reset();
    translator.reset();
    options.reset();
    application.reset();
    return exitCode;
}
