/*
 * Stores finished races in three linked tables and offers them again as models. A race row owns
 * participant rows through raceId, and each participant owns lap rows through participantId, so
 * storing works from the race down and deleting from the laps up, each inside one transaction.
 * Three separate models serve the three levels, which lets a view show races, participants and
 * laps side by side; a new call for one level replaces only that level's content. The models
 * depend on the database taken in the constructor and must be gone before it is released.
 */
#include "database/CRaceList.h"

#include "database/CDatabase.h"
#include "database/SqlRows.h"
#include "model/CRace.h"

#include <QDebug>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlRelationalTableModel>

namespace {

// A null QString would be bound as SQL NULL; this turns it into an empty text, so an invalid date
// or a missing name is still stored as text.
QString nonNull(const QString& text)
{
    return text.isNull() ? QStringLiteral("") : text;
}

// Reads the bits of the int as an unsigned number before widening, so a time beyond the int range
// is not stored as negative: -1 becomes 4294967295.
qlonglong milliseconds(int ms)
{
    return qlonglong(quint32(ms));
}

} // namespace

// Members are initialised in the order of their declaration, so the database is obtained before
// the participants model asks for its connection.
CRaceList::CRaceList(QObject* parent)
    : QObject(nullptr), m_database(CDatabase::instance()),
      m_racesModel(std::make_unique<QSqlQueryModel>()),
      m_lapsModel(std::make_unique<QSqlQueryModel>()),
      m_participantsModel(
          std::make_unique<QSqlRelationalTableModel>(nullptr, SqlRows::connection()))
{
    Q_UNUSED(parent);
}

CRaceList::~CRaceList()
{
    // All three models go before the database is released, since they hold queries or a connection
    // of it.
    m_racesModel.reset();
    m_lapsModel.reset();
    m_participantsModel.reset();
    CDatabase::release();
}

bool CRaceList::storeRace(const CRace& race, const QString& name)
{
    // The lambda reports success to the transaction, so each failed step must return false at
    // once; going on after an error could leave a race with some of its participants or laps
    // missing.
    const bool stored = SqlRows::inTransaction([&race, &name] {
        QSqlQuery raceRow;
        if (!SqlRows::run(
                raceRow,
                QStringLiteral("INSERT INTO races (date, name, settings) VALUES (?, ?, ?)"),
                {nonNull(race.dateTime().toString(Qt::ISODate)), nonNull(name),
                 nonNull(race.raceSettings().toString())}))
            return false;
        // The participants refer to this id, so the race row has to be inserted first, and without
        // a valid id there is nothing to link them to.
        const QVariant raceId = raceRow.lastInsertId();
        if (!raceId.isValid())
            return false;

        // Prepared once, bound per row: thousands of laps are stored in a few milliseconds.
        QSqlQuery participant;
        QSqlQuery lap;
        if (!participant.prepare(QStringLiteral("INSERT INTO raceParticipants (raceId, driverId, "
                                                "trackId, carId) VALUES (?, ?, ?, ?)")) ||
            !lap.prepare(QStringLiteral("INSERT INTO laps (participantId, lapNumber, time, "
                                        "sector1Time, sector2Time, sector3Time) VALUES (?, ?, ?, "
                                        "?, ?, ?)")))
            return false;
        for (int i = 0; i < race.numberOfRaceMembers(); ++i) {
            const CRaceMember member = race.raceMember(i);
            // Positions in bindValue() count from 0 and follow the column list of the prepared
            // statement. The same statement is executed again for each member with new values.
            participant.bindValue(0, raceId);
            participant.bindValue(1, member.driver().id());
            participant.bindValue(2, member.trackId());
            participant.bindValue(3, member.car().id());
            if (!participant.exec()) {
                qWarning().noquote()
                    << "CRaceList: participant not stored:" << participant.lastError().text();
                return false;
            }
            // Must be read after this participant's insert and before the next one, because the
            // laps below are linked through it.
            const QVariant participantId = participant.lastInsertId();
            for (int j = 0; j < member.numberOfLaps(); ++j) {
                const CLap completed = member.lap(j);
                lap.bindValue(0, participantId);
                // Lap numbers are stored from 1 while the index runs from 0, so the first lap, j =
                // 0, gets number 1.
                lap.bindValue(1, j + 1);
                lap.bindValue(2, milliseconds(completed.lapTime()));
                lap.bindValue(3, milliseconds(completed.sector1Time()));
                lap.bindValue(4, milliseconds(completed.sector2Time()));
                lap.bindValue(5, milliseconds(completed.sector3Time()));
                if (!lap.exec()) {
                    qWarning().noquote() << "CRaceList: lap not stored:" << lap.lastError().text();
                    return false;
                }
            }
        }
        return true;
    });
    if (!stored)
        qWarning().noquote() << "CRaceList: the race" << name << "was not stored";
    return stored;
}

bool CRaceList::removeRace(QModelIndex index)
{
    if (index.row() < 0)
        return false;
    // The sort order must equal that of racesModel(), or the row picked in a view would stand for
    // a different race. The id breaks ties between races with the same date.
    const QVariant id = SqlRows::firstValue(
        QStringLiteral("SELECT id FROM races ORDER BY date ASC, id ASC LIMIT 1 OFFSET ?"),
        {index.row()});
    if (!id.isValid())
        return false;
    return SqlRows::inTransaction([&id] {
        // The laps are found through the participants, so they must be deleted while the
        // participant rows still exist; the race row goes last.
        return SqlRows::run(QStringLiteral("DELETE FROM laps WHERE participantId IN (SELECT id "
                                           "FROM raceParticipants WHERE raceId = ?)"),
                            {id}) &&
               SqlRows::run(QStringLiteral("DELETE FROM raceParticipants WHERE raceId = ?"),
                            {id}) &&
               SqlRows::run(QStringLiteral("DELETE FROM races WHERE id = ?"), {id});
    });
}

int CRaceList::count()
{
    return SqlRows::firstValue(QStringLiteral("SELECT COUNT(*) FROM races")).toInt();
}

bool CRaceList::deleteAll()
{
    // Participants and laps of deleted races would never be shown again.
    return SqlRows::inTransaction([] {
        return SqlRows::run(QStringLiteral("DELETE FROM laps")) &&
               SqlRows::run(QStringLiteral("DELETE FROM raceParticipants")) &&
               SqlRows::run(QStringLiteral("DELETE FROM races"));
    });
}

QSqlQueryModel* CRaceList::racesModel()
{
    SqlRows::setQuery(m_racesModel.get(),
                      QStringLiteral("SELECT name, date, settings FROM races ORDER BY date ASC, "
                                     "id ASC"));
    m_racesModel->setHeaderData(0, Qt::Horizontal, tr("Name"));
    m_racesModel->setHeaderData(1, Qt::Horizontal, tr("date"));
    m_racesModel->setHeaderData(2, Qt::Horizontal, tr("settings"));
    return m_racesModel.get();
}

QSqlRelationalTableModel* CRaceList::participantsModel(int raceId)
{
    QSqlRelationalTableModel* model = m_participantsModel.get();
    // Setting the table clears the model, including relations left from an earlier call, and makes
    // its fields known. The column lookups and headers below therefore have to come after it.
    model->setTable(QStringLiteral("raceParticipants"));
    // A participant whose driver, car or track was deleted stays listed.
    model->setJoinMode(QSqlRelationalTableModel::LeftJoin);
    // The column is qualified with its table because the relations join other tables into the same
    // query.
    model->setFilter(QStringLiteral("raceParticipants.raceId = %1").arg(raceId));
    // The positions are looked up before the relations take effect, since select() replaces the id
    // columns with the related names and the fields may then be called differently.
    const int driverColumn = model->fieldIndex(QStringLiteral("driverId"));
    const int carColumn = model->fieldIndex(QStringLiteral("carId"));
    const int trackColumn = model->fieldIndex(QStringLiteral("trackId"));
    model->setRelation(driverColumn, QSqlRelation(QStringLiteral("driver"), QStringLiteral("id"),
                                                  QStringLiteral("name")));
    model->setRelation(carColumn, QSqlRelation(QStringLiteral("cars"), QStringLiteral("id"),
                                               QStringLiteral("name")));
    model->setRelation(trackColumn, QSqlRelation(QStringLiteral("tracks"), QStringLiteral("id"),
                                                 QStringLiteral("noOfTrack")));
    model->setHeaderData(trackColumn, Qt::Horizontal, tr("Spur"));
    model->setHeaderData(driverColumn, Qt::Horizontal, tr("Fahrer"));
    model->setHeaderData(carColumn, Qt::Horizontal, tr("Fahrzeug"));
    // The filter and relations take effect only with this call. A table model may load its rows in
    // portions, so the rest is fetched before the model is handed out.
    model->select();
    SqlRows::fetchAll(model);
    return model;
}

QSqlQueryModel* CRaceList::lapsModel(int participantId)
{
    SqlRows::setQuery(m_lapsModel.get(),
                      QStringLiteral("SELECT lapNumber, time, sector1Time, sector2Time, "
                                     "sector3Time FROM laps WHERE participantId = ? ORDER BY "
                                     "lapNumber ASC"),
                      {participantId});
    // The texts follow the column order of the query above; a column added there needs its header
    // at the same place.
    const QString headers[] = {tr("Runde"), tr("Zeit"), tr("Sektor 1"), tr("Sektor 2"),
                               tr("Sektor 3")};
    int column = 0;
    for (const QString& header : headers)
        m_lapsModel->setHeaderData(column++, Qt::Horizontal, header);
    return m_lapsModel.get();
}
