// Settings propagation, storing a race as CSV, and the about box of the main window.
#include "app/CKovexMainDialog.h"

#include "app/CInfoFrame.h"
#include "app/CKovexPortSimulator.h"
#include "app/CSoundHandler.h"
#include "app/CTrackDisplay.h"
#include "database/CRacewayList.h"
#include "model/CRace.h"
#include "model/CRaceMember.h"
#include "model/CRaceSettings.h"
#include "model/CSettingsData.h"
#include "platform/dialogs/CDialogs.h"
#include "qr/CQrCodeReaderDialog.h"
#include "settings/CKovexRaceAnalyzer.h"
#include "settings/CKovexRaceSettings.h"
#include "settings/CKovexSettings.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QUrl>

#include <algorithm>

namespace {

// Limit for a single file name, without its folder, and counted in bytes rather than characters.
constexpr int maxFileNameBytes = 255;

// Size in bytes, which differs from QString::size(): "ü" is one unit in the string but two bytes
// in UTF-8.
int utf8Size(const QString& text)
{
    return static_cast<int>(text.toUtf8().size());
}

// The longest start of the text of at most maxBytes bytes in UTF-8 that ends on a whole
// character.
QString leftUtf8(const QString& text, int maxBytes)
{
    // bytes counts UTF-8 bytes and end counts UTF-16 units. For "Jürgen" and 2 bytes, "J" takes
    // one, "ü" would bring the sum to 3, and the result is "J".
    int bytes = 0;
    int end = 0;
    while (end < text.size()) {
        // A character outside the basic plane fills two QChars. They are measured and taken
        // together, since half a pair is no valid character.
        const bool pair = text.at(end).isHighSurrogate() && end + 1 < text.size() &&
                          text.at(end + 1).isLowSurrogate();
        const int length = pair ? 2 : 1;
        const int size = utf8Size(text.mid(end, length));
        if (bytes + size > maxBytes)
            break;
        bytes += size;
        end += length;
    }
    return text.left(end);
}

} // namespace

// The action is disabled at these times too; the check here also covers calls that do not come
// from it.
void CKovexMainDialog::showSettings()
{
    if (m_clientMode || m_raceRunning)
        return;
    applySettingsDialogResult(m_settingsDialog->execDialog());
}

void CKovexMainDialog::applySettingsDialogResult(int result)
{
    // The window adapts itself first and then tells the others, so listeners find the lanes
    // already rebuilt. Both signals go out because applySettings() covers the race settings as
    // well.
    if (result == QDialog::Accepted) {
        applySettings();
        emit settingsChanged();
        emit raceSettingsChanged();
        return;
    }
    // Drivers and cars may have been added or removed before the dialog was cancelled: the lanes
    // must list what is stored now, each keeping its choice by id.
    publishDriverAndCarModelToTrackDisplays();
}

// Unlike the general settings, a cancelled dialog needs no refresh here.
void CKovexMainDialog::showRaceSettings()
{
    if (m_clientMode || m_raceRunning)
        return;
    if (m_raceSettingsDialog->execDialog() != QDialog::Accepted)
        return;
    applyRaceSettings();
    emit raceSettingsChanged();
}

void CKovexMainDialog::applySettings()
{
    onSettingsChanged();
    onRaceSettingsChanged();
}

// Rebuilding the lanes is needed only if the raceway differs from the one they were built for. If
// just the race data changed, updating the info area is enough.
void CKovexMainDialog::applyRaceSettings()
{
    if (!(m_raceSettings->raceway() == m_lanesRaceway))
        onRaceSettingsChanged();
    else
        m_infoFrame->updateRaceInfo(m_raceSettings);
}

// Available during a race, unlike the settings. It shares the QR reader dialog with the main
// window.
void CKovexMainDialog::showRaceAnalyzer()
{
    if (m_clientMode)
        return;
    m_raceAnalyzer->execDialog(m_settings, m_qrReaderDialog);
}

// Passes the general settings on to sounds, QR reader, lane size and lane lists. What depends on
// the raceway is left to onRaceSettingsChanged().
void CKovexMainDialog::onSettingsChanged()
{
    setEffectFiles();
    connectQrReaderTriggers();
    fitLanesToScreen();
    publishDriverAndCarModelToTrackDisplays();
    vPublishDriversAndCarsToTrackDisplays();
    m_qrReaderDialog->setSettings(m_settings);
}

void CKovexMainDialog::onRaceSettingsChanged()
{
    adaptToRaceway(m_raceSettings->raceway());
    m_infoFrame->setRacewayName(m_raceSettings->raceway().name());
    m_infoFrame->updateRaceInfo(m_raceSettings);
}

// Brings lanes, simulator and power menu to the same raceway. racewayChanged() comes last, so a
// listener does not meet lanes of the old one.
void CKovexMainDialog::adaptToRaceway(const CRaceway& raceway)
{
    // Remembered for the comparison in applyRaceSettings().
    m_lanesRaceway = raceway;
    rebuildTrackDisplays(raceway.numberOfTracks(), raceway.numberOfSectors());
    m_simulator->adaptToRaceway(raceway);
    updateLanePowerMenu(raceway);
    emit racewayChanged();
}

void CKovexMainDialog::newRacewaySelected()
{
    // Must precede the call below, which reads the raceway back from m_raceSettings.
    m_raceSettings->setRaceway(m_racewayList->currentRaceway());
    onRaceSettingsChanged();
}

// Replaces each slash and control character by "_", so "A/B" becomes "A_B". A slash left in a
// driver's name would be read as a folder.
QString CKovexMainDialog::safeFileNamePart(const QString& name)
{
    QString safe;
    safe.reserve(name.size());
    for (const QChar c : name) {
        // NUL is a control character too.
        const bool allowed = c != QLatin1Char('/') && c.category() != QChar::Other_Control;
        safe.append(allowed ? c : QLatin1Char('_'));
    }
    return safe;
}

QString CKovexMainDialog::makeCsvFileName() const
{
    // The members are whom the race logic raced and stored, whatever the lanes show since.
    QStringList names;
    // Cleaned before csvFileName() measures and shortens them, in the order of the race members.
    for (int i = 0; i < m_race->numberOfRaceMembers(); ++i)
        names.append(safeFileNamePart(m_race->raceMember(i).driver().name()));
    return csvFileName(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_hhmmss")),
                       names);
}

// Joins time, names and extension within maxFileNameBytes by shortening the longest names first. A
// time of 15 bytes and ".csv" leave 236 bytes for the names and their underscores.
QString CKovexMainDialog::csvFileName(const QString& dateTime, const QStringList& names)
{
    const QString extension = QStringLiteral(".csv");
    // Each name takes a "_" before it.
    const int budget = maxFileNameBytes - utf8Size(dateTime) - utf8Size(extension);
    QVector<int> sizes;
    for (const QString& name : names)
        sizes.append(utf8Size(name));
    // Size of the name part if no name may exceed limit bytes; the 1 is the underscore.
    const auto namesSize = [&sizes](int limit) {
        int total = 0;
        for (int size : sizes)
            total += 1 + std::min(size, limit);
        return total;
    };
    // Starts at the longest name, where nothing is cut, and lowers the common limit until the sum
    // fits. Names of 200 and 50 bytes end at 184: 185 + 51 = 236, so only the first is shortened.
    // Without names the limit is 0 and the loop is skipped.
    int limit = sizes.isEmpty() ? 0 : *std::max_element(sizes.cbegin(), sizes.cend());
    while (limit > 0 && namesSize(limit) > budget)
        --limit;
    QString fileName = dateTime;
    // leftUtf8() may stay below the limit to keep a character whole, so the sum can only get
    // smaller.
    for (const QString& name : names)
        fileName += QLatin1Char('_') + leftUtf8(name, limit);
    return fileName + extension;
}

// An empty result tells raceStoreTrigger() that there is no default folder. The separator is added
// only if missing, so "/data" and "/data/" both give "/data/a.csv".
QString CKovexMainDialog::defaultFolderPath(const QString& folder, const QString& fileName)
{
    if (folder.isEmpty())
        return QString();
    QString path = QDir::toNativeSeparators(folder);
    if (!path.endsWith(QDir::separator()))
        path += QDir::separator();
    return path + fileName;
}

void CKovexMainDialog::raceStoreTrigger()
{
    if (m_clientMode || m_raceRunning)
        return;
    const QString name = makeCsvFileName();
    // An empty default folder would mean the root folder: ask instead.
    const QString path = m_settings->storageApproach() != 0
                             ? defaultFolderPath(m_settings->storageDefaultPath(), name)
                             : QString();
    // A usable default path stores without asking. Storage approach 0 and a missing folder both
    // leave it empty and lead to the file dialog.
    if (!path.isEmpty()) {
        emit raceStoreToCsv(path);
        return;
    }
    const QString chosen = CDialogs::instance().saveFileName(this, tr("Rennen speichern als ..."),
                                                             name, tr("CSV-Datei (*.csv)"));
    // Cancelling the dialog returns an empty string, and nothing is stored.
    if (!chosen.isEmpty())
        emit raceStoreToCsv(chosen);
}

void CKovexMainDialog::raceStoreFinished(bool success, QString message)
{
    Q_UNUSED(success)
    setAdditionalInfo(message);
}

QString CKovexMainDialog::aboutText() const
{
    // Template for the links: %1 is the target and %2 the text. Both are filled by one arg() call,
    // so a percent sign within a target is not taken for a place marker.
    const QString link = QStringLiteral("<a href=\"%1\" style=\"color: #FF9933\">%2</a>");
    const QString manual = tr("Bedienungsanleitung.pdf");
    // The manual is looked up in the current directory, the README below in the program's own.
    const QString manualUrl =
        QUrl::fromLocalFile(QDir::current().absoluteFilePath(manual)).toString();
    QString text = tr("<h1>Über den Kurvomat</h1><hr>");
    text += tr("<p><b>Version:</b> %1<br>").arg(QLatin1String(version));
    text += tr("<b>Autor:</b>") + QStringLiteral(" Vel<br>");
    // The build and the installation put the README beside the program; a copy without it gets
    // no link to nowhere.
    const QString readme =
        QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(QStringLiteral("README.md"));
    // Either branch closes the paragraph that the version line opened.
    if (QFileInfo::exists(readme))
        text +=
            tr("<b>Weitere Informationen:</b> %1</p>")
                .arg(link.arg(QUrl::fromLocalFile(readme).toString(), QStringLiteral("README.md")));
    else
        text += QStringLiteral("</p>");
    if (QFileInfo::exists(manual))
        text += tr("<p>Eine ausführliche Bedienungsanleitung finden Sie in der Datei <a "
                   "href=\"%1\" style=\"color: #FF9933\">Bedienungsanleitung.pdf</a>, welche "
                   "diesem Programm beiliegt</p>")
                    .arg(manualUrl);
    else
        text +=
            tr("<p>Die Bedienungsanleitung (%1) liegt diesem Programm nicht bei.</p>").arg(manual);
    // qVersion() gives the version of the Qt library loaded at run time, which may differ from the
    // one used for building.
    text += tr("<p>Diese Software basiert auf dem Qt Framework in der Version %1. Nähere "
               "Informationen dazu finden Sie unter %2. Die Qt Bibliotheken werden auf Basis der "
               "%3 verwendet.</p>")
                .arg(QLatin1String(qVersion()),
                     link.arg(QStringLiteral("https://www.qt.io"), QStringLiteral("www.qt.io")),
                     link.arg(QStringLiteral("https://www.gnu.org/licenses/lgpl-3.0.html"),
                              tr("LGPL Lizenz")));
    text += tr("<p>Zur QR Code Erstellung und Erkennung wird die Bibliothek zxing-cpp verwendet. "
               "Diese steht unter der %1.</p>")
                .arg(link.arg(QStringLiteral("https://www.apache.org/licenses/LICENSE-2.0"),
                              tr("Apache Lizenz")));
    text += tr("<p>Die Anbindung der Rennbahn-Hardware (Parallelport, IO-Warrior, Carrera "
               "Control Unit, RaceControl, Light &amp; Time) ist eine eigene Umsetzung dieses "
               "Programms.</p>");
    return text;
}

void CKovexMainDialog::showAboutDialog()
{
    QMessageBox box(this);
    box.setWindowTitle(tr("Über den Kurvomat"));
    // Set explicitly, so that Qt does not have to guess from the text whether it is HTML.
    box.setTextFormat(Qt::RichText);
    box.setText(aboutText());
    box.setIcon(QMessageBox::NoIcon);
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

void CKovexMainDialog::showUserManual()
{
    const QString manual = QStringLiteral("Bedienungsanleitung.pdf");
    // Checked first so that the user gets a message naming the file instead of a failed attempt to
    // open it.
    if (!QFileInfo::exists(manual)) {
        CDialogs::instance().information(this, tr("Bedienungsanleitung"),
                                         tr("Die Datei %1 wurde nicht gefunden.").arg(manual));
        return;
    }
    // A file URL needs an absolute path, so the relative name is resolved against the current
    // directory, the same one exists() used.
    QDesktopServices::openUrl(QUrl::fromLocalFile(QDir::current().absoluteFilePath(manual)));
}
