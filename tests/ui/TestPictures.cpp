#include "ui/Pictures.h"

#include <QtTest>

namespace {

using MakeIcon = QIcon (*)();
const MakeIcon Made[] = {&Pictures::info, &Pictures::knxTable, &Pictures::ok};

} // namespace

// The button pictures render each size only when a request needs it, and must still
// give what an icon holding both renderings (32 and 64 pixels) gives, whatever size
// and scale is asked first.
class TestPictures : public QObject
{
    Q_OBJECT
private slots:
    void likeAnIconOfBothRenderings_data()
    {
        QTest::addColumn<int>("picture");
        QTest::newRow("info") << 0;
        QTest::newRow("knx table") << 1;
        QTest::newRow("ok") << 2;
    }
    void likeAnIconOfBothRenderings()
    {
        QFETCH(int, picture);
        const MakeIcon make = Made[picture];
        const QIcon reference = make();
        QIcon plain;
        plain.addPixmap(reference.pixmap(32));
        plain.addPixmap(reference.pixmap(64));
        QCOMPARE(plain.availableSizes(), (QList<QSize>{QSize(32, 32), QSize(64, 64)}));
        QCOMPARE(make().availableSizes(), plain.availableSizes());
        for (int size : {9, 16, 24, 32, 40, 48, 64, 80}) {
            for (qreal scale : {1.0, 1.5, 2.0}) {
                for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled}) {
                    const QPixmap got = make().pixmap(QSize(size, size), scale, mode); // a fresh icon each time
                    const QPixmap want = plain.pixmap(QSize(size, size), scale, mode);
                    const QString where = QStringLiteral("%1 px at %2, mode %3").arg(size).arg(scale).arg(mode);
                    QVERIFY2(!got.isNull() && got.toImage() == want.toImage(), qPrintable(where));
                    QCOMPARE(got.devicePixelRatio(), want.devicePixelRatio());
                }
            }
            QCOMPARE(make().actualSize(QSize(size, size)), plain.actualSize(QSize(size, size)));
        }
    }
};

QTEST_MAIN(TestPictures)
#include "TestPictures.moc"
