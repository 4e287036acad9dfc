#pragma once

#include <QColor>
#include <QPushButton>

class QApplication;
class QFrame;
class QLabel;
class QWidget;

// The look every window shares: background (248, 247, 237), Verdana 8 points
// (DejaVu Sans where Verdana is not installed), grey labels, flat buttons that
// turn orange while pressed, and the software code in a large label.
namespace Look {

inline const QColor Background(248, 247, 237);
inline const QColor Pressed(255, 128, 0);
inline const QColor LabelGrey(128, 128, 128);

// Font and palette for the whole program.
void install(QApplication &app);

// The program's button look: flat on the background, a thin rounded border that
// turns orange under the mouse, orange while pressed. Every push button gets it,
// through PictureButton or this call.
void styleButton(QPushButton *button);

// A plain frame of one pixel in line, filled with fill when that is valid.
void outline(QFrame *frame, const QColor &line, const QColor &fill = QColor());

// The base font: Verdana, else a close substitute, at the given point size.
QFont baseFont(qreal pointSize = 8);

// The software code label at (16, 8): grey, 32 pixels high (24 points).
QLabel *codeLabel(QWidget *parent, const QString &code);

// A grey bold description label at (16, 42).
QLabel *descLabel(QWidget *parent, const QString &objectName);

// A plain label with an object name, at a position.
QLabel *label(QWidget *parent, const QString &objectName, int left, int top);

// Fixes a dialog's client size and disables resizing.
void fixClientSize(QWidget *window, int width, int height);

} // namespace Look

// A flat button with an optional picture that turns orange while pressed.
class PictureButton : public QPushButton
{
    Q_OBJECT
public:
    PictureButton(QWidget *parent, const QString &objectName, const QIcon &icon = QIcon());
};
