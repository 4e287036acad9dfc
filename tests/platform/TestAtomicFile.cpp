#include "platform/AtomicFile.h"
#include "platform/GatewrightError.h"
#include "platform/Paths.h"

#include "TestFiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>
#include <optional>

#ifdef Q_OS_LINUX
#include <cerrno>
#include <cstring>
#include <sys/mount.h>
#include <unistd.h>
#endif

namespace {

// The text of the error a save raises; empty when it succeeds.
template <typename F>
QString failure(F &&save)
{
    try {
        save();
    } catch (const GatewrightError &e) {
        return e.text();
    }
    return QString();
}

#ifdef Q_OS_LINUX
// A small file system of its own (root only), for the failures a full or read-only
// disk gives. Unmounted when the test ends.
class SmallTmpfs
{
public:
    // Empty when mounted, else the reason it could not be.
    QString mount(const QString &options)
    {
        if (::geteuid() != 0)
            return QStringLiteral("mounting a small file system needs root");
        if (::mount("tmpfs", QFile::encodeName(m_dir.path()).constData(), "tmpfs", 0,
                    options.toLatin1().constData()) != 0)
            return QStringLiteral("tmpfs cannot be mounted here: ") + QString::fromLocal8Bit(std::strerror(errno));
        m_mounted = true;
        return QString();
    }
    void remountReadOnly()
    {
        QVERIFY(::mount(nullptr, QFile::encodeName(m_dir.path()).constData(), nullptr, MS_REMOUNT | MS_RDONLY,
                        nullptr) == 0);
    }
    QString path() const { return m_dir.path(); }
    ~SmallTmpfs()
    {
        if (m_mounted)
            ::umount2(QFile::encodeName(m_dir.path()).constData(), MNT_DETACH);
    }

private:
    QTemporaryDir m_dir;
    bool m_mounted = false;
};
#endif

} // namespace

class TestAtomicFile : public QObject
{
    Q_OBJECT
private slots:
    void replacesTheFile();
    void linkIsRefused_data();
    void linkIsRefused();
    void linkIsFollowedWhenAsked();
    void realFolder();
    void readOnlyFolder();
    void fullDisk();

private:
    QTemporaryDir m_inside;
    QTemporaryDir m_outside;
};

void TestAtomicFile::replacesTheFile()
{
    const QString path = m_inside.filePath(QStringLiteral("plain.xml"));
    writeFile(path, "an older and longer text");
    writeFileAtomic(path, "new");
    QCOMPARE(readFile(path), QByteArray("new"));
    QCOMPARE(QDir(m_inside.path()).entryList(QDir::Files), QStringList{QStringLiteral("plain.xml")});
}

void TestAtomicFile::linkIsRefused_data()
{
    QTest::addColumn<QString>("target");
    QTest::newRow("link to a file outside") << m_outside.filePath(QStringLiteral("victim"));
    QTest::newRow("dangling link") << m_outside.filePath(QStringLiteral("nothing"));
    QTest::newRow("link to a folder outside") << m_outside.path();
}

// A configuration folder may come from someone else: a link in place of one of the
// program's files is refused, and what it points to stays as it was.
void TestAtomicFile::linkIsRefused()
{
    QFETCH(QString, target);
    writeFile(m_outside.filePath(QStringLiteral("victim")), "outside");
    const QString link = m_inside.filePath(QStringLiteral("link.xml"));
    QFile::remove(link);
    QVERIFY(QFile::link(target, link));
    const QString text = failure([&] { writeFileAtomic(link, "new"); });
    QCOMPARE(text, QStringLiteral("Cannot write %1: it is a symbolic link; the program does not write through links")
                       .arg(QDir::toNativeSeparators(link)));
    QVERIFY(QFileInfo(link).isSymbolicLink());
    QCOMPARE(readFile(m_outside.filePath(QStringLiteral("victim"))), QByteArray("outside"));
    QVERIFY(!QFile::exists(m_outside.filePath(QStringLiteral("nothing"))));
    QCOMPARE(QDir(m_outside.path()).entryList(QDir::Files), QStringList{QStringLiteral("victim")});
}

// A path the user typed is written where it leads.
void TestAtomicFile::linkIsFollowedWhenAsked()
{
    const QString target = m_outside.filePath(QStringLiteral("chosen"));
    writeFile(target, "old");
    const QString link = m_inside.filePath(QStringLiteral("typed"));
    QVERIFY(QFile::link(target, link));
    writeFileAtomic(link, "new", LinkRule::Follow);
    QCOMPARE(readFile(target), QByteArray("new"));
}

void TestAtomicFile::realFolder()
{
    const QString made = m_inside.filePath(QStringLiteral("made"));
    makeRealFolder(made);
    QVERIFY(QFileInfo(made).isDir());
    makeRealFolder(made); // an existing folder is kept

    const QString link = m_inside.filePath(QStringLiteral("linked"));
    QVERIFY(QFile::link(m_outside.path(), link));
    QCOMPARE(failure([&] { makeRealFolder(link); }),
             QStringLiteral("Cannot write %1: it is a symbolic link; the program does not write through links")
                 .arg(QDir::toNativeSeparators(link)));

    const QString file = m_inside.filePath(QStringLiteral("file"));
    writeFile(file, "x");
    QCOMPARE(failure([&] { makeRealFolder(file); }),
             QStringLiteral("Cannot write %1: not a folder").arg(QDir::toNativeSeparators(file)));
}

// A folder the program may not write into: the system's reason is reported and
// the file stays whole. As root, permissions do not apply, so a read-only mount
// stands in for the folder.
void TestAtomicFile::readOnlyFolder()
{
#ifdef Q_OS_LINUX
    std::optional<SmallTmpfs> mount;
    QString folder;
    QString expected;
    if (::geteuid() == 0) {
        mount.emplace();
        if (const QString why = mount->mount(QStringLiteral("size=64k")); !why.isEmpty())
            QSKIP(qPrintable(why));
        folder = mount->path();
        expected = QStringLiteral("Read-only file system");
    } else {
        folder = m_inside.filePath(QStringLiteral("read-only"));
        QVERIFY(QDir().mkdir(folder));
        expected = QStringLiteral("Permission denied");
    }
    const QString path = pathJoin(folder, QStringLiteral("ParGen.xml"));
    writeFile(path, "old");
    if (mount)
        mount->remountReadOnly();
    else
        QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    const QString text = failure([&] { writeFileAtomic(path, "new"); });
    if (!mount)
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QVERIFY2(text.startsWith(QStringLiteral("Cannot write %1: ").arg(QDir::toNativeSeparators(path))), qPrintable(text));
    QVERIFY2(text.contains(expected), qPrintable(text));
    QCOMPARE(readFile(path), QByteArray("old"));
#else
    QSKIP("made with Linux mounts and permissions");
#endif
}

// A full disk is reported with the system's reason, and the file stays whole.
void TestAtomicFile::fullDisk()
{
#ifdef Q_OS_LINUX
    SmallTmpfs disk;
    if (const QString why = disk.mount(QStringLiteral("size=64k")); !why.isEmpty())
        QSKIP(qPrintable(why));
    const QString path = pathJoin(disk.path(), QStringLiteral("bank.bin"));
    writeFile(path, "old");
    const QString text = failure([&] { writeFileAtomic(path, QByteArray(256 * 1024, 'x')); });
    QCOMPARE(text, QStringLiteral("Cannot write %1: No space left on device").arg(QDir::toNativeSeparators(path)));
    QCOMPARE(readFile(path), QByteArray("old"));
    QCOMPARE(QDir(disk.path()).entryList(QDir::Files), QStringList{QStringLiteral("bank.bin")});
#else
    QSKIP("made with a Linux tmpfs");
#endif
}

QTEST_GUILESS_MAIN(TestAtomicFile)
#include "TestAtomicFile.moc"
