/*
 * Stores tournaments as one row with the settings plus one row per participant, and builds
 * CTournament records from them again. Callers address a tournament either by its id or by its row
 * in ascending id order; idOfRow turns the second into the first. The writing methods wrap their
 * statements in SqlRows::inTransaction, and a false from the lambda makes the whole store fail.
 * Loading can open a message box, because a participant's car is looked up by id and may be gone.
 */
#include "CTournamentList.h"

#include "database/CCarList.h"
#include "database/CDatabase.h"
#include "database/CDriverList.h"
#include "database/CRacewayList.h"
#include "database/SqlRows.h"
#include "platform/dialogs/CDialogs.h"

#include <QSqlQuery>
#include <QVariant>

namespace {

// Used for writing and for parsing, so both sides have to change together: 90 seconds are stored
// as 01:30 and read back with the same pattern.
const QString durationFormat = QStringLiteral("mm:ss");

// The values follow the order of the placeholders in both the INSERT of addTournament and the
// UPDATE of writeTournament. A new column has to go into all three at the same position, or values
// land in the wrong columns.
QVariantList tournamentValues(const CTournament& tournament)
{
    return {tournament.name(),
            tournament.tournamentMode(),
            tournament.trainingMode(),
            tournament.trainingNumberOfLaps(),
            tournament.trainingDuration().toString(durationFormat),
            tournament.raceSettings().toString(),
            tournament.raceway().id(),
            tournament.isInProgress()};
}

} // namespace

CTournamentList::CTournamentList(QObject* parent)
    : QObject(parent), m_database(CDatabase::instance()), m_raceways(new CRacewayList(this))
{}

CTournamentList::~CTournamentList()
{
    // Deleted by hand although it is a child: QObject would delete it only after this body, when
    // the database taken in the constructor has already been released.
    delete m_raceways;
    CDatabase::release();
}

// Inserts the participants in list order, which tournament() relies on when it reads them back by
// ascending id. It opens no transaction of its own, so it belongs inside the one of its caller;
// the first failing insert ends the loop.
bool CTournamentList::writeParticipants(int tournamentId, const CTournament& tournament)
{
    for (int i = 0; i < tournament.driverCount(); ++i) {
        // One car entry per participant; a missing car is stored as -1.
        const int carId =
            i < tournament.carCount() && tournament.car(i).id() > 0 ? tournament.car(i).id() : -1;
        if (!SqlRows::run(QStringLiteral("INSERT INTO tournamentParticipants (tournamentId, "
                                         "driverId, carId) VALUES (?, ?, ?)"),
                          {tournamentId, tournament.driver(i).id(), carId}))
            return false;
    }
    return true;
}

bool CTournamentList::writeTournament(int id, const CTournament& tournament)
{
    QVariantList values = tournamentValues(tournament);
    values << id;
    QSqlQuery query(SqlRows::connection());
    // The WHERE id is the ninth placeholder, hence the id appended after the shared values. An id
    // without a row affects 0 rows, and the store fails before the participants are touched.
    if (!SqlRows::run(query,
                      QStringLiteral("UPDATE tournaments SET name = ?, tournamentMode = ?, "
                                     "trainingMode = ?, trainingNumberOfLaps = ?, "
                                     "trainingDuration = ?, tournamentRaceSettings = ?, "
                                     "racewayId = ?, inProgress = ? WHERE id = ?"),
                      values) ||
        query.numRowsAffected() != 1)
        return false;
    // Participants are replaced as a whole rather than compared: old rows go first, then the
    // current list is inserted, so removed and reordered drivers need no handling of their own.
    return SqlRows::run(QStringLiteral("DELETE FROM tournamentParticipants WHERE tournamentId = ?"),
                        {id}) &&
           writeParticipants(id, tournament);
}

bool CTournamentList::addTournament(CTournament& tournament)
{
    int newId = 0;
    const bool stored = SqlRows::inTransaction([&]() {
        QSqlQuery query(SqlRows::connection());
        if (!SqlRows::run(query,
                          QStringLiteral("INSERT INTO tournaments (name, tournamentMode, "
                                         "trainingMode, trainingNumberOfLaps, trainingDuration, "
                                         "tournamentRaceSettings, racewayId, inProgress) "
                                         "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                          tournamentValues(tournament)))
            return false;
        // The id of this very insert, never that of an earlier row.
        newId = query.lastInsertId().toInt();
        return newId > 0 && writeParticipants(newId, tournament);
    });
    // newId may already be set when a participant insert fails, so the result of the transaction
    // decides, not newId. The record then gets id 0, which updateTournament refuses.
    tournament.setId(stored ? newId : 0);
    return stored;
}

int CTournamentList::idOfRow(int row)
{
    // An invalid QModelIndex has row -1. It ends here as id 0, which the callers treat as no
    // tournament. With the stored ids 3, 5 and 9, row 1 gives 5.
    if (row < 0)
        return 0;
    return SqlRows::firstValue(
               QStringLiteral("SELECT id FROM tournaments ORDER BY id ASC LIMIT 1 OFFSET ?"), {row})
        .toInt();
}

CTournament CTournamentList::tournament(int row)
{
    CTournament tournament;
    const int id = idOfRow(row);
    if (id <= 0)
        return tournament;

    QSqlQuery query(SqlRows::connection());
    if (!SqlRows::run(query,
                      QStringLiteral("SELECT id, name, tournamentMode, trainingMode, "
                                     "trainingNumberOfLaps, trainingDuration, inProgress, "
                                     "tournamentRaceSettings, racewayId FROM tournaments "
                                     "WHERE id = ?"),
                      {id}) ||
        !query.next())
        return tournament;
    // The positions are those of the SELECT above, where inProgress comes before the race settings
    // and the raceway; that differs from the order in tournamentValues.
    tournament.setId(query.value(0).toInt());
    tournament.setName(query.value(1).toString());
    tournament.setTournamentMode(CTournament::tournamentModeFromInt(query.value(2).toInt()));
    tournament.setTrainingMode(CTournament::trainingModeFromInt(query.value(3).toInt()));
    tournament.setTrainingNumberOfLaps(query.value(4).toInt());
    tournament.setTrainingDuration(QTime::fromString(query.value(5).toString(), durationFormat));
    tournament.setInProgress(query.value(6).toBool());
    CRaceSettings settings;
    settings.fromString(query.value(7).toString());
    tournament.setRaceSettings(settings);
    tournament.setRaceway(m_raceways->loadRaceway(query.value(8).toInt()));

    QSqlQuery participants(SqlRows::connection());
    SqlRows::run(participants,
                 QStringLiteral("SELECT driverId, carId FROM tournamentParticipants "
                                "WHERE tournamentId = ? ORDER BY id ASC"),
                 {id});
    while (participants.next()) {
        const int driverId = participants.value(0).toInt();
        const int carId = participants.value(1).toInt();
        CDriver driver = CDriverList::driverWithId(driverId);
        // The id is compared with the one asked for, so a different driver coming back counts as
        // missing too. An id of 0, as written when such a placeholder is stored again, takes the
        // same path.
        if (driver.id() != driverId || driverId <= 0) {
            // A deleted driver stays a participant, without a name.
            driver = CDriver();
            driver.setId(0);
            driver.setName(QString());
        }
        tournament.addDriver(driver);
        CCar car = carId > 0 ? CCarList::carWithId(carId) : CCar();
        if (car.id() <= 0 || car.id() != carId) {
            CDialogs::instance().information(
                nullptr, tr("Fahrzeug nicht in Datenbank"),
                tr("Das in einer Wettkampfkonfiguration angegebene Fahrzeug konnte nicht in der "
                   "Datenbank gefunden werden. Bitte überprüfe Deine Wettkampfeinstellungen."));
            // A placeholder keeps every later participant with its own car.
            car = CCar();
        }
        // Added once per pass like the driver, so driver(i) and car(i) stay a pair, as
        // writeParticipants expects.
        tournament.addCar(car);
    }
    return tournament;
}

bool CTournamentList::updateTournament(const CTournament& tournament)
{
    if (tournament.id() <= 0)
        return false;
    return SqlRows::inTransaction([&]() { return writeTournament(tournament.id(), tournament); });
}

bool CTournamentList::updateTournamentAt(const QModelIndex& index, const CTournament& tournament)
{
    // The row decides which tournament is overwritten; the id inside the given record is not
    // looked at.
    const int id = idOfRow(index.row());
    if (id <= 0)
        return false;
    return SqlRows::inTransaction([&]() { return writeTournament(id, tournament); });
}

int CTournamentList::count()
{
    return SqlRows::countRows(QStringLiteral("SELECT id FROM tournaments"));
}

int CTournamentList::rowOfTournament(const CTournament& tournament)
{
    const int row = SqlRows::rowOfId(QStringLiteral("SELECT id FROM tournaments ORDER BY id ASC"),
                                     tournament.id());
    return row < 0 ? 0 : row;
}

int CTournamentList::rowOfTournamentName(const QString& name)
{
    return SqlRows::rowOfText(QStringLiteral("SELECT name FROM tournaments ORDER BY id ASC"), name);
}

bool CTournamentList::removeTournament(const QModelIndex& index)
{
    const int id = idOfRow(index.row());
    if (id <= 0)
        return false;
    return SqlRows::inTransaction([&]() {
        return SqlRows::run(QStringLiteral("DELETE FROM tournaments WHERE id = ?"), {id});
    });
}

bool CTournamentList::deleteAll()
{
    // Both tables are emptied in one transaction, so a failure in the second statement keeps the
    // tournaments as well.
    return SqlRows::inTransaction([]() {
        return SqlRows::run(QStringLiteral("DELETE FROM tournaments")) &&
               SqlRows::run(QStringLiteral("DELETE FROM tournamentParticipants"));
    });
}
