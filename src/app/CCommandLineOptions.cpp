/*
 * Turns the argument list into plain values, once, in the constructor. The options are registered
 * with a parser, its help text is taken, the list is parsed and the members are filled from the
 * result. An unknown option or an unusable port ends in an error text and an early return, so the
 * caller decides what to show. Ending the process is left to showFullHelpAndExit(), which
 * registers the same options with a second parser.
 */
#include "CCommandLineOptions.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdlib>

namespace {

// Filled by position in the return of addOptions(). The fields share one type, so a field moved
// here without moving its value there still compiles and swaps two options.
struct Options
{
    QCommandLineOption help;
    QCommandLineOption quickRace;
    QCommandLineOption windowed;
    QCommandLineOption connect;
    QCommandLineOption port;
    QCommandLineOption language;
};

// The program's options, registered with the parser in their order.
Options addOptions(QCommandLineParser& parser)
{
    parser.setApplicationDescription(QStringLiteral("Vel's Kurvomat"));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption quickRace(
        QStringLiteral("quickRace"),
        QCoreApplication::translate(
            "main", "startet direkt ein schnelles Rennen mit Default Einstellungen"));
    const QCommandLineOption windowed(
        QStringLiteral("windowed"),
        QCoreApplication::translate(
            "main", "startet das Programm als Fenster anstelle von Vollbild Modus."));
    const QCommandLineOption connect(
        QStringLiteral("connect"),
        QCoreApplication::translate(
            "main",
            "Startet als Anzeige für Daten von <server_adresse>. <server_adresse> muß die "
            "ip-Adresse oder der Hostname sein auf dem der Kurvomat ausgeführt wird. Alternativ "
            "kann auch <server_adresse>:<server_port> verwendet werden um auch den Port gezielt "
            "auswählen zu können."),
        QCoreApplication::translate("main", "server_adresse"));
    const QCommandLineOption port(
        QStringLiteral("port"),
        QCoreApplication::translate(
            "main", "Wartet auf <server_port> auf Verbindungen von zusätzlichen Anzeige Clients."),
        QStringLiteral("server_port"));
    const QCommandLineOption language(
        QStringLiteral("language"),
        QCoreApplication::translate("main",
                                    "Setzt die Sprache der Anwendung auf <locale> (zur Zeit werden "
                                    "nur \"de\" für deutsch und \"en\" für englisch unterstützt)"),
        QStringLiteral("locale"));
    parser.addOptions({quickRace, windowed, connect, port, language});
    return {help, quickRace, windowed, connect, port, language};
}

} // namespace

CCommandLineOptions::CCommandLineOptions(const QStringList& arguments)
{
    QCommandLineParser parser;
    const Options options = addOptions(parser);
    // Taken before parsing, so that the help is there even when the constructor returns early with
    // an error.
    m_helpText = parser.helpText();
    // parse() reports a failure by its result, where process() would print it and exit.
    if (!parser.parse(arguments)) {
        m_errorText = parser.errorText();
        return;
    }
    m_helpRequested = parser.isSet(options.help);
    // Asked by name, because addHelpOption() returns only the plain help option.
    m_fullHelpRequested = parser.isSet(QStringLiteral("help-all"));
    m_displayClient = parser.isSet(options.connect);
    m_serverAddress = parser.value(options.connect);
    // Being a display wins: with both --connect and --quickRace given, no quick race is asked for.
    m_quickRace = parser.isSet(options.quickRace) && !m_displayClient;
    m_windowed = parser.isSet(options.windowed);
    m_language = parser.value(options.language);

    const QString portText = parser.value(options.port).trimmed();
    if (!portText.isEmpty()) {
        bool ok = false;
        const uint value = portText.toUInt(&ok, 10);
        // "70000" converts well but is out of range, "abc" does not convert, and "0" is refused
        // because 0 stands for no port given. The upper bound also keeps the cast to quint16 below
        // from cutting the value.
        if (!ok || value < 1 || value > 65535) {
            m_errorText = QCoreApplication::translate(
                              "main", "Ungültiger Port \"%1\": erlaubt sind 1 bis 65535.")
                              .arg(portText);
            return;
        }
        m_listenPort = quint16(value);
    }
}

void CCommandLineOptions::showFullHelpAndExit(const QStringList& arguments)
{
    // Only the parser itself knows the application's Qt options: it prints them and ends.
    QCommandLineParser parser;
    addOptions(parser);
    parser.process(arguments);
    // Reached only if process() returns, which it does when no argument makes it print and exit;
    // it keeps the [[noreturn]] promise.
    std::exit(EXIT_SUCCESS);
}
