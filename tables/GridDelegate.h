#pragma once

#include <QPointer>
#include <QStyledItemDelegate>

class AccessTableModel;

// Draws and edits the cells of an access grid: the current cell bold on #B6CAEA,
// check boxes centred and toggled in place, drop-down and editable drop-down
// cells edited with a combo box over the column's shared item list, whose line
// takes the whole typed text. A drop-down stores a typed text only when it is
// one of the items (acceptedText); otherwise the cell keeps its value and
// textRefused tells why. An editor exists only while a cell is being edited.
class GridDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    GridDelegate(const AccessTableModel &model, QObject *parent);

    static inline const QColor FocusColour{0xB6, 0xCA, 0xEA};

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;

    // The editor opened last, while it is open.
    QWidget *openEditor() const { return m_editor; }
    // Puts the open editor's cursor after its text, nothing selected (editing in place).
    void editInPlace() const;
    // The view closed the open editor.
    void forgetEditor() { m_editor = nullptr; }
    // Empties the open editor, so that typing replaces the cell's text, and
    // returns the widget that takes its keys (nullptr when none is open).
    QWidget *clearOpenEditor() const;

signals:
    // A typed text the cell's column does not take.
    void textRefused(const QString &text) const;

protected:
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

private:
    void commitAndClose();
    bool isCheck(const QModelIndex &index) const;
    QRect checkRect(const QStyleOptionViewItem &option) const;

    const AccessTableModel &m_model;
    mutable QPointer<QWidget> m_editor;
};
