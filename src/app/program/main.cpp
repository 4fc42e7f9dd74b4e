#include "KurvomatTranslations.h"
#include "app/CCommandLineOptions.h"
#include "app/CKovexMain.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDebug>
#include <QLocale>
#include <QTranslator>

#include <QSocketNotifier>

#include <csignal>
#include <cstdio>
#include <memory>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int signalPipe[2] = {-1, -1};

void onTerminationSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &byte, 1);
}

// SIGTERM (a shutdown, a service manager) and SIGINT end the event loop, so that a running race
// is stopped and the database closed as when the window is closed.
void quitOnTerminationSignals(QObject* parent)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0)
        return;
    auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, parent);
    QObject::connect(notifier, &QSocketNotifier::activated, parent, [] {
        char byte = 0;
        [[maybe_unused]] const ssize_t read = ::read(signalPipe[0], &byte, 1);
        qDebug() << "Kurvomat: ending on a termination signal";
        QCoreApplication::quit();
    });
    struct sigaction action = {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

// The translation of the default locale, tried from its most to its least specific name.
bool loadTranslation(QTranslator& translator)
{
    KurvomatTranslations::initResources();
    return translator.load(QLocale(), QStringLiteral("Kurvomat"), QStringLiteral("_"),
                           QStringLiteral(":/languages/"));
}

// Help and a bad command line are answered on a machine without a display, too: the widget
// application then gets the offscreen platform, since none of its windows will be shown.
void needNoDisplayForMereAnswers(int argc, char* argv[])
{
    int count = argc;
    const QCoreApplication probe(count, argv);
    const CCommandLineOptions options(QCoreApplication::arguments());
    if (!options.isValid() || options.helpRequested() || options.fullHelpRequested())
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

} // namespace

int main(int argc, char* argv[])
{
    needNoDisplayForMereAnswers(argc, argv);
    auto application = std::make_unique<QApplication>(argc, argv);
    QApplication::setApplicationVersion(QStringLiteral("2.7.4"));

    auto options = std::make_unique<CCommandLineOptions>(QApplication::arguments());
    if (!options->language().isEmpty())
        QLocale::setDefault(QLocale(options->language()));

    auto translator = std::make_unique<QTranslator>();
    const bool translated = loadTranslation(*translator);
    if (translated) {
        qDebug() << QLocale().uiLanguages();
        QApplication::installTranslator(translator.get());
    } else if (QLocale().language() != QLocale::German) {
        qDebug() << "Couldn't load a language translation for" << QLocale()
                 << ". Application will be started with german user interface";
    }
    const QString language = translated ? translator->language() : QStringLiteral("de");
    // Qt's own widgets, boxes and file dialogs speak and write dates as the program's windows.
    QLocale::setDefault(KurvomatTranslations::interfaceLocale(language));
    auto qtTranslator = std::make_unique<QTranslator>();
    if (KurvomatTranslations::loadQt(*qtTranslator, language))
        QApplication::installTranslator(qtTranslator.get());
    // The help text in that language, Qt's own options with it.
    options = std::make_unique<CCommandLineOptions>(QApplication::arguments());

    if (options->fullHelpRequested())
        CCommandLineOptions::showFullHelpAndExit(QApplication::arguments());
    if (options->helpRequested()) {
        std::fputs(qPrintable(options->helpText()), stdout);
        return 0;
    }
    if (!options->isValid()) {
        std::fprintf(stderr, "%s\n\n%s", qPrintable(options->errorText()),
                     qPrintable(options->helpText()));
        return 1;
    }

    quitOnTerminationSignals(application.get());
    auto kovexMain = std::make_unique<CKovexMain>(application.get(), *options);
    QApplication::setQuitOnLastWindowClosed(true);
    const int exitCode = QApplication::exec();

    kovexMain.reset();
    qtTranslator.reset();
    translator.reset();
    options.reset();
    application.reset();
    return exitCode;
}
