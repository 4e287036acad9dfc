/*
 * Builds and runs the Set Communication dialog, which edits the communication parameters file.
 * FormCreate makes every widget at a fixed geometry. Set_Lang sets the translated texts and moves
 * fields right of long labels. Move_GroupBoxs stacks the two group boxes and the buttons and sizes
 * the window. exec calls FormShow, which loads the file into the fields through showValues and
 * then clears Is_Change; edits and the checkbox set it again. OK reads the fields back with
 * currentValues, checks them with Controllo_Dati and saves before accepting; Cancel and Escape ask
 * before changes are dropped.
 */
#include "comm/UParGen.h"

#include "shell/Msg.h"
#include "shell/Application.h"
#include "ui/Look.h"
#include "comm/ParGenFile.h"
#include "platform/Guard.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScreen>
#include <QStyle>

#include <algorithm>
#include <utility>

namespace {

// The layout rules below assume this edit height; fixing it keeps the
// dialog's geometry the same under every style.
constexpr int EditHeight = 21;
constexpr int ClientWidth = 312;
constexpr int BoxLeft = 8;
constexpr int BoxWidth = 296;
// A collapsed box is just tall enough for its title and for the fold buttons, which span y 10 to
// 21.
constexpr int CollapsedHeight = 26;
// Left edges of the four octet fields of a row. Each field is 60 wide and leaves a 6-pixel gap,
// where octetRow puts the dot label at left + 61.
constexpr int OctetLefts[4] = {16, 82, 148, 214};
constexpr int OctetWidth = 60;
constexpr int FieldRight = 274; // right edge of the fields beside a label
constexpr int LabelGap = 6;

// A 9 x 9 picture for the collapse ("-") and expand ("+") buttons.
QIcon foldIcon(bool expand)
{
    // The picture has a transparent background, a square border and a horizontal bar; expand adds
    // the vertical bar to make a plus.
    QPixmap pm(9, 9);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setPen(QColor(90, 90, 90));
    p.drawRect(0, 0, 8, 8);
    p.drawLine(2, 4, 6, 4);
    if (expand)
        p.drawLine(4, 2, 4, 6);
    return QIcon(pm);
}

PictureButton *foldButton(QGroupBox *box, const QString &name, bool expand)
{
    auto *b = new PictureButton(box, name, foldIcon(expand));
    // The padding is removed so that the 9 x 9 picture fits the 11 x 11 button.
    b->setStyleSheet(b->styleSheet() + QStringLiteral("QPushButton { padding: 0px; }"));
    b->setIconSize(QSize(9, 9));
    // Both fold buttons of a box sit at the same spot in its top right, and the collapse and
    // expand handlers keep one of them hidden.
    b->setGeometry(280, 10, 11, 11);
    b->setAutoDefault(false);
    return b;
}

int bottom(const QWidget *w) { return w->y() + w->height(); }

// Fields that follow labels start at `left`, or further right where a label is
// longer (a translation), and end at FieldRight.
void placeFields(int left, std::initializer_list<const QLabel *> labels, std::initializer_list<QWidget *> fields)
{
    // For example, a label at x 16 that is 100 wide pushes the fields to 122, which narrows them
    // to 152.
    for (const QLabel *l : labels)
        left = std::max(left, l->x() + l->width() + LabelGap);
    for (QWidget *f : fields)
        f->setGeometry(left, f->y(), FieldRight - left, EditHeight);
}

} // namespace

// The window flags ask for a title bar with only a close button.
TFParGen::TFParGen(Application &app, Prompter &prompter, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint)
    , m_app(app)
    , m_prompter(prompter)
{
    setObjectName(QStringLiteral("FParGen"));
    setFont(Look::baseFont());
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Look::Background);
    setPalette(pal);
    // Filling the background is needed for the Window colour of the palette to be painted.
    setAutoFillBackground(true);
    FormCreate();
}

QLineEdit *TFParGen::lineEdit(QWidget *parent, const QString &name, int left, int top, int width,
                          const QString &initial)
{
    auto *e = new QLineEdit(initial, parent);
    e->setObjectName(name);
    e->setGeometry(left, top, width, EditHeight);
    // Every edit field reports its text changes to On_Change, including the changes showValues
    // makes.
    connect(e, &QLineEdit::textChanged, this, &TFParGen::On_Change);
    return e;
}

void TFParGen::octetRow(const QString &prefix, int top, const std::array<ParGenElement, 4> &elements)
{
    // Three dot labels fill the gaps between the four octets.
    for (int i = 0; i < 3; ++i) {
        QLabel *dot = Look::label(GB_Modbus_TCP_Master,
                                  QStringLiteral("L_Dot_%1%2").arg(prefix).arg(i + 1),
                                  OctetLefts[i] + OctetWidth + 1, top + 3);
        dot->setText(QStringLiteral("."));
        dot->adjustSize();
    }
    for (int i = 0; i < 4; ++i) {
        QLineEdit *e = lineEdit(GB_Modbus_TCP_Master,
                            QStringLiteral("E_%1%2_Modbus_TCP_Master").arg(prefix).arg(i + 1),
                            OctetLefts[i], top, OctetWidth, QString::fromLatin1(elements[i].defaultText));
        e->installEventFilter(this);
        // Octets are appended in call order: IP fields at 0 to 3, subnet mask at 4 to 7, gateway
        // at 8 to 11. textFields and the tab order rely on this order.
        m_octets << e;
    }
}

void TFParGen::FormCreate()
{
    L_SW_Code = Look::codeLabel(this, m_app.State.SW_Code);
    L_SW_Desc = Look::descLabel(this, QStringLiteral("L_SW_Desc"));

    GB_KNX = new QGroupBox(this);
    GB_KNX->setObjectName(QStringLiteral("GB_KNX"));
    GB_KNX->setGeometry(BoxLeft, 70, BoxWidth, 91);
    L_KNX_Type = Look::label(GB_KNX, QStringLiteral("L_KNX_Type"), 16, 24);
    CB_KNX_Type = new QComboBox(GB_KNX);
    CB_KNX_Type->setObjectName(QStringLiteral("CB_KNX_Type"));
    CB_KNX_Type->addItems({QStringLiteral("KNX TP"), QStringLiteral("KNXnet/IP")});
    CB_KNX_Type->setGeometry(82, 21, 192, EditHeight);
    // The medium cannot be chosen here; the loaded value is kept in m_knxType and written back
    // unchanged.
    CB_KNX_Type->setEnabled(false);
    connect(CB_KNX_Type, &QComboBox::currentIndexChanged, this, &TFParGen::On_Change);
    L_KNX_ID_Dev = Look::label(GB_KNX, QStringLiteral("L_KNX_ID_Dev"), 16, 58);
    // The "0" is only the first text; FormShow replaces it with the loaded value.
    E_ID_DEV_KNX = lineEdit(GB_KNX, QStringLiteral("E_ID_DEV_KNX"), 82, 55, 192, QStringLiteral("0"));
    Btn_KNX_Collapse = foldButton(GB_KNX, QStringLiteral("Btn_KNX_Collapse"), false);
    Btn_KNX_Expande = foldButton(GB_KNX, QStringLiteral("Btn_KNX_Expande"), true);

    GB_Modbus_TCP_Master = new QGroupBox(this);
    GB_Modbus_TCP_Master->setObjectName(QStringLiteral("GB_Modbus_TCP_Master"));
    GB_Modbus_TCP_Master->setGeometry(BoxLeft, 167, BoxWidth, 258);
    QGroupBox *mb = GB_Modbus_TCP_Master;
    L_Modbus_TCP_Master_IP_Add = Look::label(mb, QStringLiteral("L_Modbus_TCP_Master_IP_Add"), 16, 24);
    octetRow(QStringLiteral("IP"), 43, ParGenSchema::Ip);
    L_Modbus_TCP_Master_SM_Add = Look::label(mb, QStringLiteral("L_Modbus_TCP_Master_SM_Add"), 16, 79);
    octetRow(QStringLiteral("SM"), 98, ParGenSchema::Sm);
    CB_En_GAT_Modbus_TCP_Master = new QCheckBox(mb);
    CB_En_GAT_Modbus_TCP_Master->setObjectName(QStringLiteral("CB_En_GAT_Modbus_TCP_Master"));
    CB_En_GAT_Modbus_TCP_Master->move(16, 134);
    connect(CB_En_GAT_Modbus_TCP_Master, &QCheckBox::clicked, this, &TFParGen::On_Click);
    octetRow(QStringLiteral("GAT"), 154, ParGenSchema::Gat);
    L_ModbusTCPMaster_TimeOut = Look::label(mb, QStringLiteral("L_ModbusTCPMaster_TimeOut"), 16, 191);
    E_TO_Modbus_TCP_Master = lineEdit(mb, QStringLiteral("E_TO_Modbus_TCP_Master"), 148, 188, 126,
                                  QStringLiteral("0"));
    L_ModbusTCPMaster_CyclicDelay =
        Look::label(mb, QStringLiteral("L_ModbusTCPMaster_CyclicDelay"), 16, 225);
    E_CD_Modbus_TCP_Master = lineEdit(mb, QStringLiteral("E_CD_Modbus_TCP_Master"), 148, 222, 126,
                                  QStringLiteral("0"));
    Btn_Modbus_TCP_Master_Collapse = foldButton(mb, QStringLiteral("Btn_Modbus_TCP_Master_Collapse"), false);
    Btn_Modbus_TCP_Master_Expande = foldButton(mb, QStringLiteral("Btn_Modbus_TCP_Master_Expande"), true);

    Btn_OK = new PictureButton(this, QStringLiteral("Btn_OK"),
                               style()->standardIcon(QStyle::SP_DialogOkButton));
    Btn_Cancel = new PictureButton(this, QStringLiteral("Btn_Cancel"),
                                   style()->standardIcon(QStyle::SP_DialogCancelButton));
    for (PictureButton *b : {Btn_OK, Btn_Cancel}) {
        b->resize(112, 28);
        // Enter in an edit field must not confirm or cancel the dialog.
        b->setAutoDefault(false);
    }

    connect(Btn_OK, &QPushButton::clicked, this, &TFParGen::Btn_OKClick);
    connect(Btn_Cancel, &QPushButton::clicked, this, &TFParGen::Btn_CancelClick);
    connect(Btn_KNX_Collapse, &QPushButton::clicked, this, [this] { Btn_GB_Collapse(GB_KNX); });
    connect(Btn_KNX_Expande, &QPushButton::clicked, this, [this] { Btn_GB_Expande(GB_KNX); });
    connect(Btn_Modbus_TCP_Master_Collapse, &QPushButton::clicked, this,
            [this] { Btn_GB_Collapse(GB_Modbus_TCP_Master); });
    connect(Btn_Modbus_TCP_Master_Expande, &QPushButton::clicked, this,
            [this] { Btn_GB_Expande(GB_Modbus_TCP_Master); });

    // The tab order starts at OK, where FormShow puts the focus, and ends with the Modbus fold
    // buttons.
    QList<QWidget *> tabs{Btn_OK, Btn_Cancel, E_ID_DEV_KNX, Btn_KNX_Collapse, Btn_KNX_Expande,
                          CB_KNX_Type, E_TO_Modbus_TCP_Master, E_CD_Modbus_TCP_Master};
    for (int i = 0; i < m_octets.size(); ++i) {
        // The gateway checkbox comes just before the first gateway octet, index 8.
        if (i == 8)
            tabs << CB_En_GAT_Modbus_TCP_Master;
        tabs << m_octets[i];
    }
    tabs << Btn_Modbus_TCP_Master_Collapse << Btn_Modbus_TCP_Master_Expande;
    for (int i = 1; i < tabs.size(); ++i)
        setTabOrder(tabs[i - 1], tabs[i]);

    // Collapse_Expand_Creation: both boxes start expanded.
    GB_KNX_Visible = true;
    GB_Modbus_TCP_Master_Visible = true;
    Btn_KNX_Expande->hide();
    Btn_Modbus_TCP_Master_Expande->hide();

    // Set_Lang changes only widths, so the vertical layout computed here stays valid.
    Move_GroupBoxs();
    Set_Lang();
}

void TFParGen::Set_Lang()
{
    const MessageTable &m = m_app.Messages;
    setWindowTitle(m[Msg::ParGenTitle]);
    L_SW_Desc->setText(m[Msg::ParGenDescription]);
    Btn_OK->setText(m[Msg::ParGenOk]);
    Btn_Cancel->setText(m[Msg::ParGenCancel]);
    GB_KNX->setTitle(m[Msg::KnxGroupBox]);
    L_KNX_Type->setText(m[Msg::KnxTypeLabel]);
    L_KNX_ID_Dev->setText(m[Msg::KnxIdDeviceLabel]);
    GB_Modbus_TCP_Master->setTitle(m[Msg::ModbusGroupBox]);
    L_Modbus_TCP_Master_IP_Add->setText(m[Msg::IpAddressLabel]);
    L_Modbus_TCP_Master_SM_Add->setText(m[Msg::SubnetMaskLabel]);
    CB_En_GAT_Modbus_TCP_Master->setText(m[Msg::GatewayCheckBox]);
    L_ModbusTCPMaster_TimeOut->setText(m[Msg::TimeOutLabel]);
    L_ModbusTCPMaster_CyclicDelay->setText(m[Msg::CyclicDelayLabel]);
    Btn_KNX_Collapse->setToolTip(m[Msg::Collapse]);
    Btn_Modbus_TCP_Master_Collapse->setToolTip(m[Msg::Collapse]);
    Btn_KNX_Expande->setToolTip(m[Msg::Expand]);
    Btn_Modbus_TCP_Master_Expande->setToolTip(m[Msg::Expand]);

    for (QLabel *l : {L_SW_Desc, L_KNX_Type, L_KNX_ID_Dev, L_Modbus_TCP_Master_IP_Add,
                      L_Modbus_TCP_Master_SM_Add, L_ModbusTCPMaster_TimeOut,
                      L_ModbusTCPMaster_CyclicDelay})
        l->adjustSize();
    // The checkbox keeps a width of 97 whatever its text; only its height follows the style.
    CB_En_GAT_Modbus_TCP_Master->resize(97, CB_En_GAT_Modbus_TCP_Master->sizeHint().height());
    // Fields start at 82 in the KNX box and at 148 for the time-out and the delay, or further
    // right when a label is longer.
    placeFields(82, {L_KNX_Type, L_KNX_ID_Dev}, {CB_KNX_Type, E_ID_DEV_KNX});
    placeFields(148, {L_ModbusTCPMaster_TimeOut, L_ModbusTCPMaster_CyclicDelay},
                 {E_TO_Modbus_TCP_Master, E_CD_Modbus_TCP_Master});
}

int TFParGen::exec()
{
    // The file is read on every opening, before the dialog runs modally.
    FormShow();
    return QDialog::exec();
}

void TFParGen::FormShow()
{
    // A file that cannot be read is reported and the fields keep what they hold.
    guarded(m_prompter, [&] { showValues(Load_ParGen(m_app.State.File_ParGen)); });
    Move_GroupBoxs();
    // Every opening starts at the first control of the tab order.
    Btn_OK->setFocus();
    if (QScreen *s = screen()) {
        const QRect area = s->availableGeometry();
        // Centres the dialog in the available area of its screen.
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
    // Last: filling the fields above reports changes like typing does.
    Is_Change = false;
}

void TFParGen::FormActivate()
{
    // When the window is activated with its top above y 0, it is moved down to 0.
    if (pos().y() < 0)
        move(pos().x(), 0);
}

bool TFParGen::event(QEvent *e)
{
    if (e->type() == QEvent::WindowActivate)
        FormActivate();
    return QDialog::event(e);
}

void TFParGen::keyPressEvent(QKeyEvent *e)
{
    // Escape acts as the Cancel button, question included, so typed values are
    // never dropped unasked by a stray key.
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        Btn_CancelClick();
        return;
    }
    QDialog::keyPressEvent(e);
}

void TFParGen::Move_GroupBoxs()
{
    GB_KNX->move(BoxLeft, 70);
    // A collapsed box keeps the height set by Btn_GB_Collapse. An expanded box ends 15 pixels
    // below its last field: the KNX edit at y 55, 21 high, gives 91, and the delay edit at 222
    // gives 258.
    if (GB_KNX_Visible)
        GB_KNX->resize(BoxWidth, bottom(E_ID_DEV_KNX) + 15);
    GB_KNX->show();

    // The Modbus box starts 6 pixels below the KNX box, at 70 + 91 + 6 = 167 when both boxes are
    // expanded.
    GB_Modbus_TCP_Master->move(BoxLeft, bottom(GB_KNX) + 6);
    if (GB_Modbus_TCP_Master_Visible)
        GB_Modbus_TCP_Master->resize(BoxWidth, bottom(E_CD_Modbus_TCP_Master) + 15);
    GB_Modbus_TCP_Master->show();

    const int buttonsTop = bottom(GB_Modbus_TCP_Master) + 13;
    Btn_OK->move(71, buttonsTop);
    Btn_Cancel->move(192, buttonsTop);
    // The buttons sit 13 pixels below the Modbus box and the client area ends 54 below it; with
    // both boxes expanded that is 167 + 258 + 54 = 479.
    Look::fixClientSize(this, ClientWidth, bottom(GB_Modbus_TCP_Master) + 54);
}

void TFParGen::Btn_GB_Collapse(QGroupBox *box)
{
    // The shrunk box clips its children below the title area from view.
    box->resize(box->width(), CollapsedHeight);
    if (box == GB_KNX) {
        L_KNX_Type->hide();
        CB_KNX_Type->hide();
        Btn_KNX_Collapse->hide();
        Btn_KNX_Expande->show();
        GB_KNX_Visible = false;
    } else {
        L_Modbus_TCP_Master_IP_Add->hide();
        Btn_Modbus_TCP_Master_Collapse->hide();
        Btn_Modbus_TCP_Master_Expande->show();
        GB_Modbus_TCP_Master_Visible = false;
    }
    Move_GroupBoxs();
}

void TFParGen::Btn_GB_Expande(QGroupBox *box)
{
    if (box == GB_KNX) {
        L_KNX_Type->show();
        CB_KNX_Type->show();
        Btn_KNX_Collapse->show();
        Btn_KNX_Expande->hide();
        GB_KNX_Visible = true;
    } else {
        L_Modbus_TCP_Master_IP_Add->show();
        Btn_Modbus_TCP_Master_Collapse->show();
        Btn_Modbus_TCP_Master_Expande->hide();
        GB_Modbus_TCP_Master_Visible = true;
    }
    Move_GroupBoxs();
}

// Is_Change is only ever set true here and in On_Click; FormShow resets it.
void TFParGen::On_Change() { Is_Change = true; }

void TFParGen::On_Click() { Is_Change = true; }

bool TFParGen::eventFilter(QObject *watched, QEvent *e)
{
    if (e->type() == QEvent::KeyPress) {
        auto *field = qobject_cast<QLineEdit *>(watched);
        // Only the twelve octet fields are handled; key presses in other widgets pass on.
        if (field && m_octets.contains(field))
            return octetKeyPress(field, static_cast<QKeyEvent *>(e));
    }
    return QDialog::eventFilter(watched, e);
}

bool TFParGen::octetKeyPress(QLineEdit *field, QKeyEvent *key)
{
    // Any key other than a dot reaches the field as usual.
    if (key->text() != QLatin1String("."))
        return false;
    const qsizetype next = m_octets.indexOf(field) + 1;
    // A dot is always swallowed, so it is never typed into an octet. In the last gateway octet, or
    // when the next field is hidden or disabled, the focus stays where it is.
    if (next < m_octets.size()) {
        QLineEdit *target = m_octets[next];
        if (target->isVisible() && target->isEnabled())
            target->setFocus(Qt::TabFocusReason);
    }
    return true;
}

QList<std::pair<QString ParGen::*, QLineEdit *>> TFParGen::textFields() const
{
    namespace S = ParGenSchema;
    // Pairs each text member with its edit. The IP, subnet mask and gateway order must match the
    // order in which octetRow filled m_octets.
    QList<std::pair<QString ParGen::*, QLineEdit *>> fields{
        {S::KnxIdDev.text, E_ID_DEV_KNX},
        {S::TimeOut.text, E_TO_Modbus_TCP_Master},
        {S::Cyclic.text, E_CD_Modbus_TCP_Master},
    };
    qsizetype octet = 0;
    for (const auto *row : {&S::Ip, &S::Sm, &S::Gat}) {
        for (const ParGenElement &e : *row)
            fields.append({e.text, m_octets[octet++]});
    }
    return fields;
}

void TFParGen::showValues(const ParGen &p)
{
    m_knxType = p.KNX_TYPE;
    // A KNX_TYPE outside the combo's items, such as 5, selects no item, while m_knxType still
    // keeps the value so that it is saved unchanged.
    CB_KNX_Type->setCurrentIndex(p.KNX_TYPE >= 0 && p.KNX_TYPE < CB_KNX_Type->count() ? p.KNX_TYPE : -1);
    for (const auto &[member, edit] : textFields())
        edit->setText(p.*member);
    CB_En_GAT_Modbus_TCP_Master->setChecked(p.Modbus_TCP_Master_EN_GAT);
}

ParGen TFParGen::currentValues() const
{
    ParGen p;
    // KNX_TYPE comes from the loaded value, not from the disabled combo box.
    p.KNX_TYPE = m_knxType;
    for (const auto &[member, edit] : textFields())
        p.*member = edit->text();
    p.Modbus_TCP_Master_EN_GAT = CB_En_GAT_Modbus_TCP_Master->isChecked();
    return p;
}

void TFParGen::Btn_OKClick()
{
    const ParGen values = currentValues();
    // Only the first failing check is shown; nothing is saved and the dialog stays open.
    if (const int message = Controllo_Dati(values)) {
        m_prompter.error(m_app.Messages[message]);
        return;
    }
    // The dialog closes only when saving succeeds; on a failure, guarded reports it and the values
    // stay editable.
    if (guarded(m_prompter, [&] { Save_ParGen(values, m_app.State.File_ParGen); }))
        accept();
}

void TFParGen::Btn_CancelClick()
{
    // Without changes, Cancel closes at once; with changes, it closes only when the question is
    // confirmed.
    if (Is_Change && !m_prompter.ask(m_app.Messages[Msg::ExitWithoutSaving]))
        return;
    reject();
}
