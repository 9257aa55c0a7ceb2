// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

// Whether a screen reader is running, as the caller asks the desktop: the
// accessibility bus's org.a11y.Status ScreenReaderEnabled, served here by
// the test itself on a session bus of its own (run under dbus-run-session).

#include "ScreenReaderStatus.h"

#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QTest>

#include <optional>

namespace {

// The one property of the accessibility bus the caller reads.
class StatusAdaptor : public QDBusAbstractAdaptor
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.a11y.Status")
    Q_PROPERTY(bool ScreenReaderEnabled READ screenReaderEnabled)

public:
    explicit StatusAdaptor(QObject* parent) : QDBusAbstractAdaptor(parent) {}
    bool screenReaderEnabled() const
    {
        ++reads;
        return enabled;
    }
    bool enabled = false;
    mutable int reads = 0;
};

const QString Service = QStringLiteral("org.a11y.Bus");
const QString Path = QStringLiteral("/org/a11y/bus");

// What ask() answers, waited for.
std::optional<bool> asked()
{
    QObject context;
    std::optional<bool> answer;
    ScreenReaderStatus::ask(&context, [&](bool running) { answer = running; });
    if (answer)
        qWarning("answered inside the call");
    if (!QTest::qWaitFor([&] { return answer.has_value(); }, 10000))
        return std::nullopt;
    return answer;
}

} // namespace

class TestScreenReader : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY2(QDBusConnection::sessionBus().isConnected(), "no session bus"); }

    void answersWhatTheBusSays_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::newRow("screen reader on") << true;
        QTest::newRow("screen reader off") << false;
    }
    void answersWhatTheBusSays()
    {
        QFETCH(bool, enabled);
        QObject bus;
        auto* status = new StatusAdaptor(&bus);
        status->enabled = enabled;
        QDBusConnection session = QDBusConnection::sessionBus();
        QVERIFY(session.registerObject(Path, &bus, QDBusConnection::ExportAdaptors));
        QVERIFY(session.registerService(Service));
        const std::optional<bool> answer = asked();
        session.unregisterService(Service);
        session.unregisterObject(Path);
        QVERIFY(answer);
        QCOMPARE(*answer, enabled);
        QCOMPARE(status->reads, 1);
    }

    // No accessibility bus on the session: no screen reader to tell of.
    void noAccessibilityBus()
    {
        QVERIFY(!QDBusConnection::sessionBus().interface()->isServiceRegistered(Service));
        const std::optional<bool> answer = asked();
        QVERIFY(answer);
        QCOMPARE(*answer, false);
    }
};

QTEST_MAIN(TestScreenReader)
#include "tst_screenreader.moc"
