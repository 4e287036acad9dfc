// Runs the built gatewright-cli as a user would: its options, its verb table and the
// data folders it chooses, per user or portable.

#include "TestFiles.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

struct Run
{
    int status = -1;
    QString out;
    QString err;
};

// Starts the built program as its own process. When dataHome is given, XDG_DATA_HOME is replaced
// so any per-user data lands under the test's temporary folder. A run that does not finish within
// 30 seconds, or that crashes, returns the default Run, whose status of -1 fails every status
// comparison.
Run run(const QString &program, const QStringList &args, const QString &dataHome = QString())
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!dataHome.isEmpty())
        env.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
    p.setProcessEnvironment(env);
    p.start(program, args);
    if (!p.waitForFinished(30'000) || p.exitStatus() != QProcess::NormalExit)
        return {};
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

// A copy of the program in folder, as an install there would place it.
QString installCopy(const QString &folder)
{
    // The program picks its layout from where its executable sits, so tests copy the built binary
    // named by CLI_PATH into a folder of their own. An empty string is returned when the folder
    // cannot be made or the copy fails, and callers stop on that.
    const QString copy = QDir(folder).filePath(QStringLiteral("gatewright-cli"));
    if (!QDir().mkpath(folder) || !QFile::copy(QStringLiteral(CLI_PATH), copy))
        return QString();
    return copy;
}

// The program prints paths with native separators, so expected paths are converted the same way
// before comparing.
QString native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

} // namespace

class TestCliProgram : public QObject
{
    Q_OBJECT
private slots:
    void help_data();
    void help();
    void version();
    void usageErrors_data();
    void usageErrors();
    void pathsPerUser();
    void pathsPortable();
    void languagesFromShippedAndUserFolders();
};

void TestCliProgram::help_data()
{
    QTest::addColumn<QString>("option");
    QTest::newRow("--help") << QStringLiteral("--help");
    QTest::newRow("-h") << QStringLiteral("-h");
}

void TestCliProgram::help()
{
    QFETCH(QString, option);
    // Help goes to stdout with status 0, and nothing goes to stderr.
    const Run r = run(QStringLiteral(CLI_PATH), {option});
    QCOMPARE(r.status, 0);
    QVERIFY(r.out.startsWith(QStringLiteral("usage: gatewright-cli <verb> [arguments]\n")));
    // One line per verb: the name with its arguments, then what it does.
    for (const char *line : {"  lng-template ", "  check <folder> [--all] ", "  compile <folder> [-o <file>] ",
                             "  dump <image> [--json] ", "  paths ", "  languages "}) {
        // The pattern requires each verb's prefix, then whitespace, then at least one non-space
        // character, so a description must follow on the same line. Exactly one line must match,
        // which also rules out a verb listed twice.
        const QStringList matching = r.out.split(u'\n').filter(QRegularExpression(
            u'^' + QRegularExpression::escape(QLatin1String(line)) + QStringLiteral("\\s*\\S.*$")));
        QVERIFY2(matching.size() == 1, line);
    }
    QVERIFY(r.err.isEmpty());
}

void TestCliProgram::version()
{
    const Run r = run(QStringLiteral(CLI_PATH), {QStringLiteral("--version")});
    QCOMPARE(r.status, 0);
    QCOMPARE(r.out, QStringLiteral("gatewright-cli 1.104\n"));
}

void TestCliProgram::usageErrors_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("firstLine");
    QTest::newRow("no verb") << QStringList() << QStringLiteral("usage: gatewright-cli <verb> [arguments]");
    QTest::newRow("unknown verb") << QStringList{QStringLiteral("frobnicate")}
                                  << QStringLiteral("gatewright-cli: unknown verb 'frobnicate'");
    QTest::newRow("paths with an argument") << QStringList{QStringLiteral("paths"), QStringLiteral("x")}
                                            << QStringLiteral("usage: gatewright-cli paths");
}

void TestCliProgram::usageErrors()
{
    QFETCH(QStringList, args);
    QFETCH(QString, firstLine);
    // Gives the run a temporary data home, so nothing the program creates ends up in the real one.
    QTemporaryDir home;
    const Run r = run(QStringLiteral(CLI_PATH), args, home.path());
    QCOMPARE(r.status, 2);
    // Only the first line of stderr is compared; more lines may follow it.
    QCOMPARE(r.err.section(u'\n', 0, 0), firstLine);
    QVERIFY(r.out.isEmpty());
}

void TestCliProgram::pathsPerUser()
{
    QTemporaryDir root;
    // No marker file sits beside this copy, so it runs in the per-user layout.
    const QString program = installCopy(root.filePath(QStringLiteral("usr/bin")));
    QVERIFY(!program.isEmpty());
    // The per-user data folder is Gatewright inside XDG_DATA_HOME, which the run sets to
    // root/home.
    const QString data = native(root.filePath(QStringLiteral("home/Gatewright")));
    const Run r = run(program, {QStringLiteral("paths")}, root.filePath(QStringLiteral("home")));
    QCOMPARE(r.status, 0);
    // SkipEmptyParts drops the empty entry after the final newline. value(0) gives an empty string
    // when there is no output, so the comparison fails instead of indexing out of range.
    const QStringList lines = r.out.split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.value(0), QStringLiteral("layout: per-user"));
    QVERIFY(lines.contains(QStringLiteral("data: ") + data));
    // Shipped languages are looked up in share/gatewright/LANGUAGE beside the executable's bin
    // folder, whether or not that folder exists.
    QVERIFY(lines.contains(QStringLiteral("shipped languages: ")
                           + native(root.filePath(QStringLiteral("usr/share/gatewright/LANGUAGE")))));
    QVERIFY(lines.contains(QStringLiteral("settings: ") + native(data + QStringLiteral("/Gatewright.xml"))));
    QVERIFY(lines.contains(QStringLiteral("updater: ") + native(data + QStringLiteral("/Ethernet_Update"))));
    // The paths verb creates the PROJECTS, LANGUAGE and MASTER subfolders in the data folder.
    for (const char *sub : {"PROJECTS", "LANGUAGE", "MASTER"})
        QVERIFY2(QFileInfo(data + u'/' + QLatin1String(sub)).isDir(), sub);
    // Nothing is made beside the executable.
    QCOMPARE(QDir(root.filePath(QStringLiteral("usr/bin"))).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("gatewright-cli")});
}

void TestCliProgram::pathsPortable()
{
    QTemporaryDir root;
    const QString folder = root.filePath(QStringLiteral("Gatewright"));
    const QString program = installCopy(folder);
    QVERIFY(!program.isEmpty());
    // An empty Gatewright.portable beside the executable switches to the portable layout, where
    // the data folder is the executable's own folder.
    writeFile(QDir(folder).filePath(QStringLiteral("Gatewright.portable")), "");
    const Run r = run(program, {QStringLiteral("paths")}, root.filePath(QStringLiteral("home")));
    QCOMPARE(r.status, 0);
    const QStringList lines = r.out.split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.value(0), QStringLiteral("layout: portable"));
    QVERIFY(lines.contains(QStringLiteral("data: ") + native(folder)));
    // The portable layout prints no shipped languages line.
    QVERIFY(lines.filter(QStringLiteral("shipped languages")).isEmpty());
    QVERIFY(QFileInfo(folder + QStringLiteral("/PROJECTS")).isDir());
    // The per-user data folder under the given XDG_DATA_HOME must not be created in the portable
    // layout.
    QVERIFY(!QFileInfo::exists(root.filePath(QStringLiteral("home/Gatewright"))));
}

void TestCliProgram::languagesFromShippedAndUserFolders()
{
    QTemporaryDir root;
    const QString program = installCopy(root.filePath(QStringLiteral("usr/bin")));
    QVERIFY(!program.isEmpty());
    const QString shipped = root.filePath(QStringLiteral("usr/share/gatewright/LANGUAGE"));
    QVERIFY(QDir().mkpath(shipped));
    // Language files hold lines of the form KEY = text, ending in CRLF.
    writeFile(shipped + QStringLiteral("/English.lng"), "STR0 = Begin\r\n");
    writeFile(shipped + QStringLiteral("/Italiano.lng"), "STR0 = Inizio\r\n");
    const QString home = root.filePath(QStringLiteral("home"));
    // Each listed language is its name, a tab, the file's native path and a newline; the expected
    // output is ordered by name across both folders.
    const auto line = [](const QString &name, const QString &path) { return name + u'\t' + native(path) + u'\n'; };

    Run r = run(program, {QStringLiteral("languages")}, home);
    QCOMPARE(r.status, 0);
    QCOMPARE(r.out, line(QStringLiteral("English"), shipped + QStringLiteral("/English.lng"))
                        + line(QStringLiteral("Italiano"), shipped + QStringLiteral("/Italiano.lng")));

    // The user's own file of a shipped name wins; one that cannot be decoded is
    // listed, marked, and fails the run.
    const QString user = root.filePath(QStringLiteral("home/Gatewright/LANGUAGE"));
    writeFile(user + QStringLiteral("/Italiano.lng"), "STR0 = Mio inizio\r\n");
    writeFile(user + QStringLiteral("/Broken.lng"), QByteArray::fromHex("efbbbf5354523020 3d20ff"));
    r = run(program, {QStringLiteral("languages")}, home);
    // A language file that cannot be read gives status 1, but the run still lists every language.
    QCOMPARE(r.status, 1);
    QCOMPARE(r.out, native(user + QStringLiteral("/Broken.lng")).prepend(QStringLiteral("Broken\t"))
                        + QStringLiteral("\t(cannot be read)\n")
                        + line(QStringLiteral("English"), shipped + QStringLiteral("/English.lng"))
                        + line(QStringLiteral("Italiano"), user + QStringLiteral("/Italiano.lng")));
}

QTEST_GUILESS_MAIN(TestCliProgram)
#include "TestCliProgram.moc"
