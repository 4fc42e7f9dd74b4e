/*
 * Checks that the ten numbered show flags and titles of the car editor survive each way they are
 * reached or stored: numbered accessors, access by index, the settings store and the data stream.
 * Tables of member pointers let loops run over the numbered accessors, and sampleConfig() uses
 * them to build the configuration that the tests start from or compare with. The settings store is
 * the state the tests share: save() and load() go through it, store() opens it for direct
 * inspection, and cleanup() empties it after each test.
 */
#include "StreamHelpers.h"

#include "model/CCarEditorConfig.h"
#include "model/SettingsStore.h"

#include <QtTest>

#include <memory>

namespace {

using StreamHelpers::written;

// Each call asks for a new settings object, which the caller owns. The tests use it to look at
// what save() wrote without going through load().
std::unique_ptr<QSettings> store()
{
    return std::unique_ptr<QSettings>(SettingsStore::create());
}

using ShowGetter = bool (CCarEditorConfig::*)() const;
using TitleGetter = QString (CCarEditorConfig::*)() const;
using ShowSetter = void (CCarEditorConfig::*)(bool);
using TitleSetter = void (CCarEditorConfig::*)(const QString&);

// In this table and the three below, the position is the field number. An entry out of order would
// make the loops address the wrong field.
const ShowGetter showGetters[] = {
    &CCarEditorConfig::showFreeField0, &CCarEditorConfig::showFreeField1,
    &CCarEditorConfig::showFreeField2, &CCarEditorConfig::showFreeField3,
    &CCarEditorConfig::showFreeField4, &CCarEditorConfig::showFreeField5,
    &CCarEditorConfig::showFreeField6, &CCarEditorConfig::showFreeField7,
    &CCarEditorConfig::showFreeField8, &CCarEditorConfig::showFreeField9};
const TitleGetter titleGetters[] = {
    &CCarEditorConfig::titleFreeField0, &CCarEditorConfig::titleFreeField1,
    &CCarEditorConfig::titleFreeField2, &CCarEditorConfig::titleFreeField3,
    &CCarEditorConfig::titleFreeField4, &CCarEditorConfig::titleFreeField5,
    &CCarEditorConfig::titleFreeField6, &CCarEditorConfig::titleFreeField7,
    &CCarEditorConfig::titleFreeField8, &CCarEditorConfig::titleFreeField9};
const ShowSetter showSetters[] = {
    &CCarEditorConfig::setShowFreeField0, &CCarEditorConfig::setShowFreeField1,
    &CCarEditorConfig::setShowFreeField2, &CCarEditorConfig::setShowFreeField3,
    &CCarEditorConfig::setShowFreeField4, &CCarEditorConfig::setShowFreeField5,
    &CCarEditorConfig::setShowFreeField6, &CCarEditorConfig::setShowFreeField7,
    &CCarEditorConfig::setShowFreeField8, &CCarEditorConfig::setShowFreeField9};
const TitleSetter titleSetters[] = {
    &CCarEditorConfig::setTitleFreeField0, &CCarEditorConfig::setTitleFreeField1,
    &CCarEditorConfig::setTitleFreeField2, &CCarEditorConfig::setTitleFreeField3,
    &CCarEditorConfig::setTitleFreeField4, &CCarEditorConfig::setTitleFreeField5,
    &CCarEditorConfig::setTitleFreeField6, &CCarEditorConfig::setTitleFreeField7,
    &CCarEditorConfig::setTitleFreeField8, &CCarEditorConfig::setTitleFreeField9};

// Odd fields shown, every field titled after its number, except field 2 which is empty.
CCarEditorConfig sampleConfig()
{
    // The alternating flags and numbered titles make neighbouring fields differ: field 1 is shown
    // as "Feld 1", field 2 is hidden without a title, field 3 is shown as "Feld 3". An accessor
    // wired to the field next to it is thus noticed.
    CCarEditorConfig config;
    for (int field = 0; field < 10; ++field) {
        (config.*showSetters[field])(field % 2 == 1);
        (config.*titleSetters[field])(field == 2 ? QString()
                                                 : QStringLiteral("Feld %1").arg(field));
    }
    return config;
}

} // namespace

class TestCarEditorConfig : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this after each test function, also after a failed one, so values saved by one
    // test do not replace the defaults another one expects.
    void cleanup() { store()->clear(); }

    void numberedAccessorsReachTheirOwnField()
    {
        const CCarEditorConfig config = sampleConfig();
        for (int field = 0; field < 10; ++field) {
            QCOMPARE((config.*showGetters[field])(), field % 2 == 1);
            QCOMPARE(config.showFreeField(field), field % 2 == 1);
            // This only shows that the two ways of reading agree; the literal title of field 9
            // below ties them to a known value.
            QCOMPARE((config.*titleGetters[field])(), config.titleFreeField(field));
        }
        QCOMPARE(config.titleFreeField9(), QStringLiteral("Feld 9"));
        // An index outside 0 to 9 is allowed and reads as a hidden field with an empty title.
        QVERIFY(!config.showFreeField(10));
        QCOMPARE(config.titleFreeField(-1), QString());
    }

    void unloadedAndEmptyStore()
    {
        // Construction alone brings no defaults; the titles checked further down appear only after
        // load().
        const CCarEditorConfig unloaded;
        for (int field = 0; field < 10; ++field) {
            QVERIFY(!unloaded.showFreeField(field));
            QVERIFY(unloaded.titleFreeField(field).isEmpty());
        }

        // Loading starts from a filled configuration on purpose. Field 0 was hidden and field 3
        // was shown as "Feld 3", so the checks hold only if load() replaces the old values even
        // where the store has no entry.
        CCarEditorConfig loaded = sampleConfig();
        loaded.load();
        QVERIFY(loaded.showFreeField0());
        QVERIFY(loaded.showFreeField1());
        QVERIFY(loaded.showFreeField2());
        QCOMPARE(loaded.titleFreeField0(), QStringLiteral("Farbe"));
        QCOMPARE(loaded.titleFreeField1(), QStringLiteral("Reifen"));
        QCOMPARE(loaded.titleFreeField2(), QStringLiteral("Modifikationen"));
        for (int field = 3; field < 10; ++field) {
            QVERIFY(!loaded.showFreeField(field));
            QVERIFY(loaded.titleFreeField(field).isEmpty());
        }
    }

    void saveAndLoadRoundTrip()
    {
        const CCarEditorConfig config = sampleConfig();
        config.save();
        CCarEditorConfig loaded;
        loaded.load();
        // Field 2 was set to a null string. QString treats null and empty as equal, so it does not
        // matter here which of the two comes back.
        QVERIFY(loaded == config);
        // The stored false and empty values win over the defaults of fields 0 to 2.
        QVERIFY(!loaded.showFreeField0());
        QVERIFY(loaded.titleFreeField2().isEmpty());

        // The literal keys pin the stored names. Renaming them consistently in save() and load()
        // would still pass the round trip above but would lose settings that users already have.
        auto s = store();
        QCOMPARE(s->value("uiConfig/uiCarEditorDialog/ShowFreeField1").toBool(), true);
        QCOMPARE(s->value("uiConfig/uiCarEditorDialog/TitleFreeField3").toString(),
                 QStringLiteral("Feld 3"));
        // Ten flags and ten titles make 20 keys; childKeys() counts only those directly inside the
        // group.
        s->beginGroup("uiConfig/uiCarEditorDialog");
        QCOMPARE(s->childKeys().size(), 20);
    }

    void dataStreamForm()
    {
        const CCarEditorConfig config = sampleConfig();
        const QByteArray bytes = written(config);
        {
            // Reads the stream by hand to fix its layout: flag and title alternate, field by
            // field, starting with field 0. The round trip below could not notice a change made to
            // both stream operators alike.
            QDataStream in(bytes);
            for (int field = 0; field < 10; ++field) {
                bool show = false;
                QString title;
                in >> show >> title;
                QCOMPARE(show, config.showFreeField(field));
                QCOMPARE(title, config.titleFreeField(field));
            }
            // Nothing may follow the last title, or a record read after this one would start at
            // the wrong byte.
            QVERIFY(in.atEnd());
        }
        QDataStream in(bytes);
        CCarEditorConfig read;
        in >> read;
        QCOMPARE(in.status(), QDataStream::Ok);
        QVERIFY(read == config);
    }
};

QTEST_GUILESS_MAIN(TestCarEditorConfig)
#include "tst_careditorconfig.moc"
