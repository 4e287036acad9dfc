#include "ui/Look.h"

#include <QApplication>
#include <QFontDatabase>
#include <QLabel>
#include <QPalette>

namespace Look {

QFont baseFont(qreal pointSize)
{
    QFont f;
    const QStringList families = QFontDatabase::families();
    for (const char *name : {"Verdana", "DejaVu Sans", "Sans Serif"}) {
        if (families.contains(QLatin1String(name))) {
            f.setFamily(QLatin1String(name));
            break;
        }
    }
    f.setPointSizeF(pointSize);
    return f;
}

void install(QApplication &app)
{
    app.setFont(baseFont());
    QPalette p = app.palette();
    p.setColor(QPalette::Window, Background);
    p.setColor(QPalette::Button, Background);
    app.setPalette(p);
    app.setStyleSheet(QStringLiteral(
        "QPushButton { background-color: %1; border: 1px solid rgb(190,190,180);"
        " border-radius: 2px; padding: 2px 6px; }"
        "QPushButton:hover { border-color: %2; }"
        "QPushButton:pressed { background-color: %2; }"
        "QPushButton:disabled { color: rgb(160,160,160); }").arg(Background.name(), Pressed.name()));
}

QLabel *codeLabel(QWidget *parent, const QString &code)
{
    auto *l = new QLabel(code, parent);
    l->setObjectName(QStringLiteral("L_SW_Code"));
    QFont f = baseFont();
    f.setPixelSize(32);
    l->setFont(f);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, LabelGrey);
    l->setPalette(p);
    l->move(16, 8);
    l->adjustSize();
    return l;
}

QLabel *descLabel(QWidget *parent, const QString &objectName)
{
    QLabel *l = label(parent, objectName, 16, 42);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

QLabel *label(QWidget *parent, const QString &objectName, int left, int top)
{
    auto *l = new QLabel(parent);
    l->setObjectName(objectName);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, LabelGrey);
    l->setPalette(p);
    l->move(left, top);
    return l;
}

void fixClientSize(QWidget *window, int width, int height)
{
    window->setFixedSize(width, height);
}

} // namespace Look

PictureButton::PictureButton(QWidget *parent, const QString &objectName, const QIcon &icon)
    : QPushButton(parent)
{
    setObjectName(objectName);
    setFlat(true);
    setAutoFillBackground(true);
    if (!icon.isNull())
        setIcon(icon);
    setFocusPolicy(Qt::StrongFocus);
}
