#pragma once

#include <QString>
#include <QStringList>

// The program's command line. Parsing never ends the program: a bad option or value leaves
// isValid() false with the parser's message, and the help option leaves helpRequested().
class CCommandLineOptions
{
public:
    // The arguments with the program name first, as QCoreApplication::arguments() gives them.
    explicit CCommandLineOptions(const QStringList& arguments);

    bool isQuickRace() const { return m_quickRace; }
    bool isDisplayClient() const { return m_displayClient; }
    QString serverAddress() const { return m_serverAddress; }
    bool isWindowed() const { return m_windowed; }
    // 0 when no port was given: the server takes the port of the settings.
    quint16 listenPort() const { return m_listenPort; }
    QString language() const { return m_language; }

    bool isValid() const { return m_errorText.isEmpty(); }
    QString errorText() const { return m_errorText; }
    bool helpRequested() const { return m_helpRequested; }
    // --help-all: the help with Qt's own options, which only the running application knows.
    bool fullHelpRequested() const { return m_fullHelpRequested; }
    [[noreturn]] static void showFullHelpAndExit(const QStringList& arguments);
    QString helpText() const { return m_helpText; }

private:
    bool m_quickRace = false;
    bool m_displayClient = false;
    QString m_serverAddress;
    bool m_windowed = false;
    quint16 m_listenPort = 0;
    QString m_language;
    QString m_errorText;
    bool m_helpRequested = false;
    bool m_fullHelpRequested = false;
    QString m_helpText;
};
