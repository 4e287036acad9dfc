#include "ui/Look.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFrame>
#include <QLabel>
#include <QPalette>

namespace Look {

namespace {

// Buttons are the only widgets that keep a style sheet: no palette role gives a
// border colour of its own, a hover border or a pressed fill. A sheet on the
// buttons alone leaves every other widget to the plain style, which makes windows
// quicker to build than one sheet over the whole application.
QString buttonSheet(int sidePadding)
{
    return QStringLiteral("QPushButton { background-color: %1; border: 1px solid rgb(190,190,180);"
                          " border-radius: 2px; padding: 2px %3px; }"
                          "QPushButton:hover { border-color: %2; }"
                          "QPushButton:pressed { background-color: %2; }"
                          "QPushButton:disabled { color: rgb(160,160,160); }")
        .arg(Background.name(), Pressed.name())
        .arg(sidePadding);
}

} // namespace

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
}

void styleButton(QPushButton *button)
{
    button->setStyleSheet(buttonSheet(6));
}

void outline(QFrame *frame, const QColor &line, const QColor &fill)
{
    frame->setFrameStyle(QFrame::Box | QFrame::Plain);
    frame->setLineWidth(1);
    QPalette p = frame->palette();
    p.setColor(QPalette::WindowText, line);
    if (fill.isValid()) {
        p.setColor(QPalette::Window, fill);
        frame->setAutoFillBackground(true);
    }
    frame->setPalette(p);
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
    // Picture buttons have the sizes their windows give them and draw their picture
    // and text centred, so the side padding only enters their size hint: the
    // narrower one keeps that hint within the width a translated text may use.
    setStyleSheet(Look::buttonSheet(4));
}
