/*
 * Draws and edits the grid's cells according to each column's kind, read from the table model.
 * Check-box columns get a centred indicator toggled by a left click on it or by Space, drop-down
 * columns an editable combo box over the column's item list, other columns the default editor.
 * Combo text passes acceptedText before it reaches the model; refused text raises textRefused
 * instead. The last editor created is kept so clearOpenEditor and editInPlace can act on it.
 */
#include "tables/GridDelegate.h"

#include "tables/AccessTableModel.h"
#include "tables/CellText.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>

namespace {

// Rows a drop-down's popup shows at once; more scroll.
constexpr int VisibleItems = 15;

// Dynamic property on a combo box: set when Enter is pressed in its text field, read and reset by
// commitAndClose.
constexpr const char *EnterPressed = "enterPressed";

const QStyle *styleOf(const QStyleOptionViewItem &option)
{
    return option.widget ? option.widget->style() : QApplication::style();
}

bool isCurrent(const QStyleOptionViewItem &option, const QModelIndex &index)
{
    const auto *view = qobject_cast<const QAbstractItemView *>(option.widget);
    // Only an item view has a current index; any other widget never counts as current.
    return view && view->currentIndex() == index;
}

} // namespace

GridDelegate::GridDelegate(const AccessTableModel &model, QObject *parent)
    : QStyledItemDelegate(parent), m_model(model)
{
}

bool GridDelegate::isCheck(const QModelIndex &index) const
{
    return m_model.kind(index.column()) == ColumnKind::CheckBox;
}

QRect GridDelegate::checkRect(const QStyleOptionViewItem &option) const
{
    const QStyle *style = styleOf(option);
    const QSize size(style->pixelMetric(QStyle::PM_IndicatorWidth, &option, option.widget),
                     style->pixelMetric(QStyle::PM_IndicatorHeight, &option, option.widget));
    return QStyle::alignedRect(option.direction, Qt::AlignCenter, size, option.rect);
}

void GridDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    // The current cell is drawn bold on FocusColour with selection and focus states cleared, so it
    // looks the same whether or not it is selected.
    if (isCurrent(option, index)) {
        opt.font.setBold(true);
        opt.backgroundBrush = FocusColour;
        opt.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
    }
    const QStyle *style = styleOf(opt);
    if (!isCheck(index)) {
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);
        return;
    }
    // The style puts an item's check box at its left edge: draw the cell without
    // it, then the indicator in the middle.
    const Qt::CheckState state = opt.checkState;
    opt.features &= ~QStyleOptionViewItem::HasCheckIndicator;
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);
    opt.rect = checkRect(opt);
    // Cleared for every check cell, so the indicator itself is never drawn selected.
    opt.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
    // The state saved before the feature was removed decides; a partial check draws as Off.
    opt.state |= state == Qt::Checked ? QStyle::State_On : QStyle::State_Off;
    style->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &opt, painter, opt.widget);
}

bool GridDelegate::editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                               const QModelIndex &index)
{
    if (!isCheck(index))
        return QStyledItemDelegate::editorEvent(event, model, option, index);
    if (!(model->flags(index) & Qt::ItemIsUserCheckable) || !(model->flags(index) & Qt::ItemIsEnabled))
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        // Other buttons and clicks outside the indicator fall through to the view's usual
        // selecting and editing.
        if (mouse->button() != Qt::LeftButton || !checkRect(option).contains(mouse->position().toPoint()))
            return false;
        if (event->type() != QEvent::MouseButtonRelease)
            return true; // the press and the double click only belong to the toggle
        break;
    }
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key != Qt::Key_Space && key != Qt::Key_Select)
            return false;
        break;
    }
    default:
        return false;
    }
    // Checked becomes Unchecked and any other state Checked; the model's setData result is
    // returned.
    const bool on = index.data(Qt::CheckStateRole).value<Qt::CheckState>() == Qt::Checked;
    return model->setData(index, on ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
}

QWidget *GridDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                    const QModelIndex &index) const
{
    const ColumnKind kind = m_model.kind(index.column());
    if (kind != ColumnKind::DropDown && kind != ColumnKind::EditableDropDown) {
        // Every editor is recorded, not only combo boxes, so clearOpenEditor and editInPlace can
        // reach it.
        m_editor = QStyledItemDelegate::createEditor(parent, option, index);
        return m_editor;
    }
    auto *combo = new QComboBox(parent);
    combo->setFrame(false);
    // The column's one item list; the combo box neither copies nor owns it.
    combo->setModel(m_model.items(index.column()));
    // Editable, so that typed keys build a whole text (and the popup keeps to
    // its visible items with a scroll bar in every style).
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setMaxVisibleItems(VisibleItems);
    // Choosing an item in the popup ends the edit, as in a plain drop-down list.
    // Enter also activates an item, but its edit ends as every editor's Enter does.
    connect(combo->lineEdit(), &QLineEdit::returnPressed, combo, [combo] { combo->setProperty(EnterPressed, true); });
    connect(combo, &QComboBox::activated, this, &GridDelegate::commitAndClose);
    m_editor = combo;
    return combo;
}

QWidget *GridDelegate::clearOpenEditor() const
{
    // A combo box is emptied and its line edit returned, the widget that takes typing; a line edit
    // is emptied and returned; any other editor is returned as it is.
    if (auto *combo = qobject_cast<QComboBox *>(m_editor.data())) {
        combo->clearEditText();
        return combo->lineEdit();
    }
    if (auto *line = qobject_cast<QLineEdit *>(m_editor.data()))
        line->clear();
    return m_editor;
}

void GridDelegate::editInPlace() const
{
    // Drops the selection the editor opens with and moves the cursor to the end without marking,
    // so typing adds to the text instead of replacing it.
    auto *line = qobject_cast<QLineEdit *>(m_editor.data());
    if (auto *combo = qobject_cast<QComboBox *>(m_editor.data()))
        line = combo->lineEdit();
    if (line) {
        line->deselect();
        line->end(false);
    }
}

void GridDelegate::commitAndClose()
{
    auto *editor = qobject_cast<QWidget *>(sender());
    // Enter's activation is skipped because that edit already ends through Enter; committing here
    // as well would commit and close twice. The flag is reset for the next activation.
    if (editor->property(EnterPressed).toBool()) {
        editor->setProperty(EnterPressed, false);
        return;
    }
    emit commitData(editor);
    emit closeEditor(editor, QAbstractItemDelegate::NoHint);
}

void GridDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    auto *combo = qobject_cast<QComboBox *>(editor);
    if (!combo) {
        QStyledItemDelegate::setEditorData(editor, index);
        return;
    }
    const QString text = index.data(Qt::EditRole).toString();
    // findText gives -1 when the text is not in the list, leaving no item chosen; setEditText
    // still shows the cell's text.
    combo->setCurrentIndex(combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
    combo->setEditText(text);
}

void GridDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    auto *combo = qobject_cast<QComboBox *>(editor);
    if (!combo) {
        QStyledItemDelegate::setModelData(editor, model, index);
        return;
    }
    const QString typed = combo->currentText();
    const std::optional<QString> text =
        acceptedText(m_model.kind(index.column()), m_model.items(index.column())->stringList(), typed);
    if (!text) {
        // Nothing is written, so the cell keeps its old text.
        emit textRefused(typed);
        return;
    }
    model->setData(index, *text, Qt::EditRole);
}
