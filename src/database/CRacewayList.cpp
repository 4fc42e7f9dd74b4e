/*
 * Stores raceways with their lanes and keeps track of which one is current. Callers address
 * raceways by row in name order; the row is translated into an id before anything is read or
 * changed, and lookups by id are translated back. The constructor and every removal restore two
 * conditions while the database is open: at least one raceway is to exist, and one is to carry the
 * current mark. A raceway and its lanes are written in one transaction, and lanes that a smaller
 * raceway no longer uses stay in the table but are skipped on loading.
 */
#include "database/CRacewayList.h"

#include "database/CDatabase.h"
#include "database/IoSettingsText.h"
#include "database/SqlRows.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlQueryModel>

namespace {

// This order defines what a row number means in the whole class. Every statement that turns rows
// into ids or ids into rows has to use it, and the id settles the order of raceways with equal
// names.
const char* const nameOrder = " ORDER BY name ASC, id ASC";
const char* const currentMark = "x";

// Gives the 13 values that the INSERT and the UPDATE have in common, in the order of their
// placeholders. The callers add the remaining values behind them, so a new entry here needs a new
// column at the same place in both statements and shifts the fixed positions 13 and 14 in
// addRaceway().
QVariantList racewayValues(const CRaceway& raceway)
{
    return {raceway.name(),
            raceway.scale(),
            raceway.numberOfTracks(),
            int(raceway.portOpenState()),
            int(raceway.chaosButtonState()),
            raceway.chaosButtonAvailable() ? 1 : 0,
            raceway.chaosPhaseOutputAvailable() ? 1 : 0,
            raceway.raceEndOutputAvailable() ? 1 : 0,
            raceway.pwrOffFeatureAvailable() ? 1 : 0,
            raceway.externalLightsAvailable() ? 1 : 0,
            raceway.fuelSensorSetup(),
            raceway.numberOfSectors(),
            IoSettingsText::encode(raceway.ioSettings())};
}

} // namespace

CRacewayList::CRacewayList(QObject* parent)
    : QObject(parent), m_database(CDatabase::instance()),
      m_queryModel(std::make_unique<QSqlQueryModel>())
{
    // The default raceway comes first, because a mark can only be set on a row that exists.
    ensureDefaultRaceway();
    ensureCurrentRaceway();
}

CRacewayList::~CRacewayList()
{
    m_queryModel.reset();
    CDatabase::release();
}

int CRacewayList::count()
{
    return SqlRows::firstValue(QStringLiteral("SELECT COUNT(*) FROM raceways")).toInt();
}

QSqlQueryModel* CRacewayList::simpleModel()
{
    SqlRows::setQuery(m_queryModel.get(),
                      QStringLiteral("SELECT currentRw, name, noOfTracks FROM raceways%1")
                          .arg(QLatin1String(nameOrder)));
    m_queryModel->setHeaderData(0, Qt::Horizontal, tr("Aktiv"));
    m_queryModel->setHeaderData(1, Qt::Horizontal, tr("Name"));
    m_queryModel->setHeaderData(2, Qt::Horizontal, tr("Slots"));
    return m_queryModel.get();
}

int CRacewayList::idOfRow(int row)
{
    if (row < 0)
        return 0;
    return SqlRows::firstValue(QStringLiteral("SELECT id FROM raceways%1 LIMIT 1 OFFSET ?")
                                   .arg(QLatin1String(nameOrder)),
                               {row})
        .toInt();
}

// An id that is not found gives row 0 instead of -1, so the callers always get a usable row
// number: the first raceway stands in for an unknown one.
int CRacewayList::rowOfId(int id)
{
    const int row = SqlRows::rowOfId(
        QStringLiteral("SELECT id FROM raceways%1").arg(QLatin1String(nameOrder)), id);
    return row < 0 ? 0 : row;
}

// Gives 0 when no raceway carries the mark, which ensureCurrentRaceway() takes as the sign to set
// one.
int CRacewayList::currentId()
{
    return SqlRows::firstValue(QStringLiteral("SELECT id FROM raceways WHERE currentRw = ?"),
                               {QLatin1String(currentMark)})
        .toInt();
}

int CRacewayList::currentRacewayRow()
{
    return rowOfId(currentId());
}

void CRacewayList::setCurrentRaceway(int row)
{
    const int id = idOfRow(row);
    // The old mark is cleared before the new one is set; in the reverse order the first
    // statement's condition would also match the new row and wipe its mark. The transaction keeps
    // the two steps together, so a failure between them does not leave the table without a mark.
    SqlRows::inTransaction([id] {
        return SqlRows::run(
                   QStringLiteral("UPDATE raceways SET currentRw = '' WHERE currentRw = ?"),
                   {QLatin1String(currentMark)}) &&
               SqlRows::run(QStringLiteral("UPDATE raceways SET currentRw = ? WHERE id = ?"),
                            {QLatin1String(currentMark), id});
    });
}

void CRacewayList::ensureCurrentRaceway()
{
    // A closed connection also yields id 0, so the id alone does not prove that the mark is
    // missing; nothing is written unless the database is open.
    if (currentId() != 0 || !SqlRows::connection().isOpen())
        return;
    const int first =
        SqlRows::firstValue(
            QStringLiteral("SELECT id FROM raceways%1 LIMIT 1").arg(QLatin1String(nameOrder)))
            .toInt();
    setCurrentRaceway(rowOfId(first));
}

void CRacewayList::ensureDefaultRaceway()
{
    // An empty table and a closed database can both give a count of 0, and only the first calls
    // for a new raceway.
    if (count() == 0 && SqlRows::connection().isOpen())
        addRaceway(CRaceway());
}

CRaceway CRacewayList::raceway(int row)
{
    return loadRaceway(idOfRow(row));
}

// Without a marked raceway, currentId() is 0 and rowOfId() turns that into row 0, so the first
// raceway by name is loaded.
CRaceway CRacewayList::currentRaceway()
{
    return raceway(currentRacewayRow());
}

// Builds the raceway from its own row and then adds its lanes. An unknown id gives a raceway with
// id 0, empty settings and no lanes, so callers can recognise it by the id.
CRaceway CRacewayList::loadRaceway(int id)
{
    CRaceway raceway;

    QSqlQuery row;
    row.setForwardOnly(true);
    // The fields below are read by position, so the order of this column list must match the
    // numbers passed to value(). The last column, the lane count, is number 15 and only limits the
    // lane query.
    const bool found =
        SqlRows::run(row,
                     QStringLiteral("SELECT id, name, scale, portOpenState, chaosButtonState, "
                                    "chaosButtonAvailable, chaosPhaseOutputAvailable, "
                                    "raceEndOutputAvailable, pwrOffFeatureAvailable, "
                                    "externalLightsAvailable, fuelSensorSetup, numberOfSectors, "
                                    "ioSettings, minTime, startAndEndSensorSeparate, noOfTracks "
                                    "FROM raceways WHERE id = ?"),
                     {id}) &&
        row.next();
    // Without a row every field reads as an empty value.
    auto value = [&row, found](int column) { return found ? row.value(column) : QVariant(); };
    raceway.setId(value(0).toInt());
    raceway.setName(value(1).toString());
    raceway.setScale(value(2).toInt());
    // The mask keeps the lower 16 bits of the stored number: 65535 stays 65535, while 70000 would
    // become 4464.
    raceway.setPortOpenState(quint16(value(3).toInt() & 0xFFFF));
    raceway.setChaosButtonState(quint16(value(4).toInt() & 0xFFFF));
    raceway.setChaosButtonAvailable(value(5).toInt() != 0);
    raceway.setChaosPhaseOutputAvailable(value(6).toInt() != 0);
    raceway.setRaceEndOutputAvailable(value(7).toInt() != 0);
    raceway.setPwrOffFeatureAvailable(value(8).toInt() != 0);
    raceway.setExternalLightsAvailable(value(9).toInt() != 0);
    raceway.setFuelSensorSetup(value(10).toInt());
    raceway.setNumberOfSectors(value(11).toInt());
    raceway.setIoSettings(IoSettingsText::decode(value(12).toString()));
    raceway.setMinTime(value(13).toInt());
    raceway.setStartAndEndSensorSeparate(value(14).toInt() != 0);
    // Starts with no lanes, so that the raceway ends up with exactly those read from the table.
    raceway.clearTracks();
    if (!found)
        return raceway;

    // Rows of lanes the raceway no longer has stay stored, for the fastest laps and races
    // driven on them and for the day the lanes come back; they are not part of the raceway.
    const QVariant lanes = value(15);
    QSqlQuery tracks;
    tracks.setForwardOnly(true);
    // The lane count is bound twice, once for the NULL test and once for the limit. With 6 stored
    // lanes and a count of 4, lanes 1 to 4 are loaded; with a NULL count all 6 are.
    if (!SqlRows::run(
            tracks,
            QStringLiteral("SELECT id, length, portClosedState, fuelSensorClosedState, "
                           "fuelFinishedSensorClosedState, sector2BeginSensorClosedState, "
                           "sector3BeginSensorClosedState, endSensorClosedState FROM "
                           "tracks WHERE racewayId = ? AND (? IS NULL OR noOfTrack <= ?) ORDER BY "
                           "noOfTrack ASC, id ASC"),
            {id, lanes, lanes}))
        return raceway;
    while (tracks.next()) {
        CRacewayTrack track;
        track.setId(tracks.value(0).toInt());
        track.setLength(tracks.value(1).toInt());
        track.setPortClosedState(tracks.value(2).toInt());
        track.setFuelSensorClosedState(tracks.value(3).toInt());
        track.setFuelFinishedSensorClosedState(tracks.value(4).toInt());
        track.setSector2BeginSensorClosedState(tracks.value(5).toInt());
        track.setSector3BeginSensorClosedState(tracks.value(6).toInt());
        track.setEndSensorClosedState(tracks.value(7).toInt());
        // The open state is stored once per raceway and copied into each lane, so it must have
        // been set on the raceway before this loop.
        track.setPortOpenState(raceway.portOpenState());
        // The power state has no column in the table; a loaded lane starts switched off.
        track.setTrackPower(false);
        raceway.addTrack(track);
    }
    return raceway;
}

// The number is the lane number counted from 1, not the index in the raceway. The callers run this
// inside their transaction and pass a failure on, so that no partial set of lanes is kept.
bool CRacewayList::insertTrack(int racewayId, int number, const CRacewayTrack& track)
{
    return SqlRows::run(
        QStringLiteral("INSERT INTO tracks (racewayId, noOfTrack, length, portClosedState, "
                       "fuelSensorClosedState, fuelFinishedSensorClosedState, "
                       "sector2BeginSensorClosedState, sector3BeginSensorClosedState, "
                       "endSensorClosedState) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {racewayId, number, track.length(), track.portClosedState(), track.fuelSensorClosedState(),
         track.fuelFinishedSensorClosedState(), track.sector2BeginSensorClosedState(),
         track.sector3BeginSensorClosedState(), track.endSensorClosedState()});
}

// Gives the id of the new raceway, or 0 when nothing was stored. The id inside the passed raceway
// is ignored.
int CRacewayList::addRaceway(const CRaceway& raceway)
{
    int newId = 0;
    const bool stored = SqlRows::inTransaction([&raceway, &newId] {
        QVariantList values = racewayValues(raceway);
        values.insert(13, QStringLiteral("")); // currentRw: an empty text, not current
        // After the 13 common values, the empty mark takes position 13 and the minimum time
        // position 14; the value appended next becomes the sixteenth, matching the 16
        // placeholders.
        values.insert(14, raceway.minTime());
        values.append(raceway.startAndEndSensorSeparate() ? 1 : 0);
        QSqlQuery insert;
        if (!SqlRows::run(insert,
                          QStringLiteral("INSERT INTO raceways (name, scale, noOfTracks, "
                                         "portOpenState, chaosButtonState, chaosButtonAvailable, "
                                         "chaosPhaseOutputAvailable, raceEndOutputAvailable, "
                                         "pwrOffFeatureAvailable, externalLightsAvailable, "
                                         "fuelSensorSetup, numberOfSectors, ioSettings, "
                                         "currentRw, minTime, startAndEndSensorSeparate) VALUES "
                                         "(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                          values))
            return false;
        // The lanes refer to this id, so the raceway row has to be inserted before them.
        newId = insert.lastInsertId().toInt();
        if (newId == 0)
            return false;
        for (int i = 0; i < raceway.numberOfTracks(); ++i) {
            if (!insertTrack(newId, i + 1, raceway.track(i)))
                return false;
        }
        return true;
    });
    // The id may already be set when a later lane fails, so the result of the transaction decides
    // and not the id.
    return stored ? newId : 0;
}

bool CRacewayList::updateRaceway(QModelIndex index, const CRaceway& raceway)
{
    const int id = idOfRow(index.row());
    if (id == 0)
        return false;
    return SqlRows::inTransaction([id, &raceway] {
        // Fewer lanes keep the rows of the others: their ids stay with the fastest laps and
        // races driven on them, and a lane that comes back takes its old row again.
        const int stored =
            SqlRows::firstValue(
                QStringLiteral("SELECT IFNULL(MAX(noOfTrack), 0) FROM tracks WHERE racewayId = ?"),
                {id})
                .toInt();
        const int n = raceway.numberOfTracks();
        // Adds only lanes beyond the highest stored number. With 4 stored and 6 wanted, k runs
        // over 4 and 5 and inserts lanes 5 and 6; with 6 stored and 4 wanted, nothing is inserted
        // and lanes 5 and 6 keep their rows.
        for (int k = stored; k < n; ++k) {
            if (!insertTrack(id, k + 1, raceway.track(k)))
                return false;
        }
        // Rows are matched by raceway and lane number, not by the id in the track object, so each
        // lane keeps its stored id and receives the new settings.
        for (int i = 0; i < n; ++i) {
            const CRacewayTrack& track = raceway.track(i);
            if (!SqlRows::run(
                    QStringLiteral("UPDATE tracks SET length = ?, portClosedState = ?, "
                                   "fuelSensorClosedState = ?, fuelFinishedSensorClosedState = ?, "
                                   "sector2BeginSensorClosedState = ?, "
                                   "sector3BeginSensorClosedState = ?, endSensorClosedState = ? "
                                   "WHERE racewayId = ? AND noOfTrack = ?"),
                    {track.length(), track.portClosedState(), track.fuelSensorClosedState(),
                     track.fuelFinishedSensorClosedState(), track.sector2BeginSensorClosedState(),
                     track.sector3BeginSensorClosedState(), track.endSensorClosedState(), id,
                     i + 1}))
                return false;
        }
        // The current mark is not among the columns updated here, so editing the current raceway
        // leaves it current. That is why the minimum time directly follows the common values,
        // unlike in addRaceway(), and the id for the WHERE clause comes last.
        QVariantList values = racewayValues(raceway);
        values.append(raceway.minTime());
        values.append(raceway.startAndEndSensorSeparate() ? 1 : 0);
        values.append(id);
        return SqlRows::run(
            QStringLiteral("UPDATE raceways SET name = ?, scale = ?, noOfTracks = ?, "
                           "portOpenState = ?, chaosButtonState = ?, chaosButtonAvailable = ?, "
                           "chaosPhaseOutputAvailable = ?, raceEndOutputAvailable = ?, "
                           "pwrOffFeatureAvailable = ?, externalLightsAvailable = ?, "
                           "fuelSensorSetup = ?, numberOfSectors = ?, ioSettings = ?, "
                           "minTime = ?, startAndEndSensorSeparate = ? WHERE id = ?"),
            values);
    });
}

// Deletes all lane rows of the raceway, including those beyond its present lane count, but leaves
// the fastest laps and races alone.
bool CRacewayList::removeRaceway(QModelIndex index)
{
    const int id = idOfRow(index.row());
    bool removed = false;
    if (id != 0) {
        removed = SqlRows::inTransaction([id] {
            return SqlRows::run(QStringLiteral("DELETE FROM tracks WHERE racewayId = ?"), {id}) &&
                   SqlRows::run(QStringLiteral("DELETE FROM raceways WHERE id = ?"), {id});
        });
    }
    // Removing the last raceway leaves the table empty, and removing the current one leaves no
    // mark. Both are put right here, in this order, even when nothing was removed; the result
    // still tells only about the removal.
    ensureDefaultRaceway();
    ensureCurrentRaceway();
    return removed;
}

// Also finds lanes beyond the raceway's present lane count, since their rows are kept. An unknown
// track gives 0.
int CRacewayList::racewayIdOfTrack(int trackId)
{
    return SqlRows::firstValue(QStringLiteral("SELECT racewayId FROM tracks WHERE id = ?"),
                               {trackId})
        .toInt();
}
